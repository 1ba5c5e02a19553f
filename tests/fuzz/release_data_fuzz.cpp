// The update service's answer to a check. A release read from it names a version that reads again as
// itself, for either target.
#include "src/updater/release_data.hpp"
#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  for (auto target : {ruvo::updater::Target::LinuxX86_64, ruvo::updater::Target::WindowsX86_64}) {
    auto release = ruvo::updater::parse_release(body, target);
    if (!release) continue;
    auto version = ruvo::updater::parse_semver(release->version);
    RUVO_FUZZ_CHECK(version && *version == release->semver);
  }
  return 0;
}
