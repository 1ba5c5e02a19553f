// The remembered window geometry file. What reads back encodes again, and reads back as the same record.
#include "src/shell/window_state.hpp"
#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto saved = ruvo::shell::parse_saved_window(text);
  if (!saved) return 0;
  auto encoded = ruvo::shell::encode_saved_window(*saved);
  RUVO_FUZZ_CHECK(encoded.has_value());
  RUVO_FUZZ_CHECK(ruvo::shell::parse_saved_window(*encoded) == saved);
  auto restored = ruvo::shell::restored_size(*saved);
  RUVO_FUZZ_CHECK(restored.width >= ruvo::shell::kMinWindowWidth && restored.height >= ruvo::shell::kMinWindowHeight);
  return 0;
}
