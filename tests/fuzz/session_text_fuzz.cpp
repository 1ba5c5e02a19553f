// The session payload's text rule, against GLib's UTF-8 check: both refuse overlong forms, surrogates
// and anything above U+10FFFF; a payload is storable when it is such text without U+0000.
#include <algorithm>

#include "src/session/text.hpp"
#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool valid = ruvo::session::is_valid_utf8(text);
  RUVO_FUZZ_CHECK(valid == ruvo::fuzz::glib_utf8_valid(text));
  const bool has_zero = std::find(text.begin(), text.end(), '\0') != text.end();
  RUVO_FUZZ_CHECK(ruvo::session::is_storable(text) == (valid && !has_zero));
  if (ruvo::session::is_blank(text)) RUVO_FUZZ_CHECK(valid);
  return 0;
}
