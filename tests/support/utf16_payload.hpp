// Text whose length in UTF-16 code units differs from its length in UTF-8 bytes.
#pragma once

#include <cstddef>
#include <string>

namespace ruvo::test_support {

// A payload of exactly `units` UTF-16 code units, mixing characters of one, two, three and four
// UTF-8 bytes so that byte counts and unit counts differ.
inline std::string payload_of_units(std::size_t units) {
  std::string payload;
  std::size_t count = 0;
  const char* pieces[] = {"\xF0\x9F\x98\x80", "a", "\xC3\xA9", "\xE2\x82\xAC"};  // 😀 (2 units), a, é, €
  const std::size_t piece_units[] = {2, 1, 1, 1};
  for (std::size_t i = 0; count < units; i = (i + 1) % 4) {
    if (count + piece_units[i] > units) continue;
    payload += pieces[i];
    count += piece_units[i];
  }
  return payload;
}

}  // namespace ruvo::test_support
