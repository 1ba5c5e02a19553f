/*
 * Tests that utf8_lossy puts one U+FFFD in place of each maximal invalid subsequence, and that
 * is_valid_utf8 holds exactly for the inputs it leaves unchanged.
 */
#include <gtest/gtest.h>

#include "src/base/utf8.hpp"

namespace ruvo::platform {
namespace {

TEST(Utf8Lossy, ReplacesEachMaximalInvalidSubsequenceOnce) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"a\x80"
       "b",
       "a" + r + "b"},
      {"\xe2\x82", r},  // truncated three-byte sequence: one replacement
      {"\xe2\x82"
       "a",
       r + "a"},
      {"\xf0\x9f\x98", r},
      {"\xc0\xaf", r + r},                  // overlong: each byte on its own
      {"\xed\xa0\x80", r + r + r},          // surrogate
      {"\xf4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xff", r},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base::utf8_lossy(c.in), c.out) << c.in;
    // Valid input comes back as it is, so equality of input and output stands in for validity.
    EXPECT_EQ(base::is_valid_utf8(c.in), c.in == c.out) << c.in;
  }
}

}  // namespace
}  // namespace ruvo::platform
