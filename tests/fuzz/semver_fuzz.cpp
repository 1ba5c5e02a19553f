// Semantic versions. Precedence is a total order on what reads: reflexive, antisymmetric, and a build
// part never changes it.
#include "src/updater/semver.hpp"
#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string first = input.ConsumeRandomLengthString(64);
  const std::string second = input.ConsumeRemainingBytesAsString();
  auto a = ruvo::updater::parse_semver(first);
  auto b = ruvo::updater::parse_semver(second);
  if (a) {
    RUVO_FUZZ_CHECK((*a <=> *a) == 0);
    if (a->build.empty()) {
      auto built = ruvo::updater::parse_semver(first + "+build.7");
      RUVO_FUZZ_CHECK(built && (*built <=> *a) == 0);
    }
  }
  if (a && b) RUVO_FUZZ_CHECK((*a <=> *b) == (0 <=> (*b <=> *a)));
  return 0;
}
