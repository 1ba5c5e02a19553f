/*
 * Checks the session text helpers: which strings count as blank, and which byte sequences are
 * accepted as valid UTF-8.
 */
#include "src/session/text.hpp"

#include <gtest/gtest.h>

namespace ruvo::session {
namespace {

TEST(SessionText, BlankAndUtf8Rules) {
  EXPECT_TRUE(is_blank(""));
  EXPECT_TRUE(is_blank(" \t\n\xC2\x85\xE1\x9A\x80\xE2\x80\x8A\xE2\x80\xAF\xE2\x81\x9F"));
  EXPECT_FALSE(is_blank(" x "));
  EXPECT_FALSE(is_blank("\xE2\x80\x8B"));  // zero-width space
  EXPECT_FALSE(is_blank(" \xFF"));
  EXPECT_TRUE(is_valid_utf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"));
  // Each of these sequences must be rejected; streaming it into the message shows which case
  // failed.
  for (const char* bad : {"\xC0\x80", "\xE0\x80\x80", "\xED\xBF\xBF", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"}) {
    EXPECT_FALSE(is_valid_utf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace ruvo::session
