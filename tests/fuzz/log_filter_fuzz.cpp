// The log directive list (RUVO_LOG). Any text reads as a filter; every directive is either kept or
// reported as invalid, and a filter answers for any target.
#include <algorithm>
#include "src/base/logging.hpp"

#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string target = input.ConsumeRandomLengthString(64);
  const std::string style = input.ConsumeRandomLengthString(16);
  const std::string spec = input.ConsumeRemainingBytesAsString();
  auto filter = ruvo::base::log::parse_filter(spec);
  (void)filter.max_level(target);
  (void)filter.max_level("ruvo_desktop::ipc");
  (void)ruvo::base::log::parse_style(style);
  const auto pieces = static_cast<std::size_t>(std::count(spec.begin(), spec.end(), ',')) + 1;
  RUVO_FUZZ_CHECK(filter.directives.size() + filter.invalid.size() <= pieces);
  return 0;
}
