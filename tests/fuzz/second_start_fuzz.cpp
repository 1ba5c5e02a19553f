// The payload a second start hands to the running instance. Any payload decodes; what was decoded
// (with its program path) encodes into a payload that decodes to the same working folder and arguments.
#include "src/desktop/single_instance.hpp"
#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  auto start = ruvo::desktop::decode_second_start(payload);
  // A start always sends its program path; an empty list and a list of one empty argument are one payload.
  if (start.args.empty()) return 0;
  auto again = ruvo::desktop::decode_second_start(ruvo::desktop::encode_second_start(start.working_dir, start.args));
  RUVO_FUZZ_CHECK(again.working_dir == start.working_dir);
  RUVO_FUZZ_CHECK(again.args == start.args);
  return 0;
}
