// Splitting one fuzz input into the several values a parser takes.
#pragma once

#include <FuzzedDataProvider.h>

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::fuzz {

// Up to `max` strings, each of at most `max_length` bytes.
inline std::vector<std::string> strings(FuzzedDataProvider& input, std::size_t max, std::size_t max_length = 256) {
  std::vector<std::string> out;
  while (out.size() < max && input.remaining_bytes() > 0) out.push_back(input.ConsumeRandomLengthString(max_length));
  return out;
}

// GLib's UTF-8 check, which refuses every U+0000 (as a C string would end there), applied to the
// pieces between them: U+0000 itself is valid UTF-8.
bool glib_utf8_valid(std::string_view text);

// Ends the run with a message when a property of the code under test does not hold.
[[noreturn]] void property_failed(const char* what);

#define RUVO_FUZZ_CHECK(condition)                                                 \
  do {                                                                             \
    if (!(condition)) ::ruvo::fuzz::property_failed(#condition " (" __FILE__ ")"); \
  } while (false)

}  // namespace ruvo::fuzz
