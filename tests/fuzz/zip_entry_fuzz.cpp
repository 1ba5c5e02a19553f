// The installer inside a ZIP package. Any archive is answered; what is extracted is never larger than
// deflate can make of the archive's own bytes.
#include "src/updater/zip_installer_entry.hpp"
#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view archive(reinterpret_cast<const char*>(data), size);
  auto entry = ruvo::updater::zip_installer_entry(archive);
  if (entry) RUVO_FUZZ_CHECK(entry->content.size() <= size * 1032);
  return 0;
}
