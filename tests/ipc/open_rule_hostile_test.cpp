/*
 * Tests open_rule_accepts and target_for_display with inputs far larger than normal, and checks
 * the hand-written matcher against the kOpenRule pattern run through std::regex. Length is capped
 * by kMaxOpenTarget. Display shortens a long target to its start followed by its size in bytes.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "src/ipc/open_rule.hpp"

namespace ruvo::platform {
namespace {

TEST(IpcOpenRuleHostile, LongAddressesAreRefusedWithoutExhaustingTheStack) {
  // A backtracking matcher recursed once per character here and ended the program.
  const std::string long_web = "https://" + std::string(30000, 'a');
  EXPECT_FALSE(ipc::open_rule_accepts(long_web));
  EXPECT_FALSE(ipc::open_rule_accepts("mailto:" + std::string(1 << 20, 'x')));
  EXPECT_TRUE(ipc::open_rule_accepts("https://" + std::string(ipc::kMaxOpenTarget - 8, 'a')));
  EXPECT_FALSE(ipc::open_rule_accepts("https://" + std::string(ipc::kMaxOpenTarget - 7, 'a')));
}

TEST(IpcOpenRuleHostile, LongTargetsAreShownByTheirStartOnly) {
  const std::string long_web = "https://" + std::string(30000, 'a');
  const std::string shown = ipc::target_for_display(long_web);
  EXPECT_LT(shown.size(), 200u);
  EXPECT_TRUE(shown.starts_with("https://aaaa"));
  // The 8-byte scheme prefix plus 30000 letters gives the 30008 that the display text reports.
  EXPECT_NE(shown.find("30008 bytes"), std::string::npos);
  EXPECT_EQ(ipc::target_for_display("tel:+1"), "tel:+1");
}

// The hand-made matcher agrees with the rule's pattern on short targets built from the characters
// that matter to it.
TEST(IpcOpenRuleHostile, AgreesWithThePattern) {
  // regex_search matches anywhere in the target unless the pattern anchors itself, and the matcher
  // must give the same yes or no.
  const std::regex pattern(std::string(ipc::kOpenRule), std::regex::ECMAScript);
  const std::string pieces[] = {"mailto:", "tel:", "sms:", "http://", "https://", "+", "a", "_", "1",
                                "\n",      "\r",   " ",    "/",       ":",        "é", "-", "",  "Z"};
  // A fixed seed makes the 20000 random targets the same on every run, so any failure can be
  // reproduced.
  std::mt19937 random(27);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  // Between zero and six pieces, so the empty target is among those tried.
  std::uniform_int_distribution<int> count(0, 6);
  for (int i = 0; i < 20000; ++i) {
    std::string target;
    for (int n = count(random); n > 0; --n) target += pieces[pick(random)];
    const bool expected = std::regex_search(target, pattern);
    EXPECT_EQ(ipc::open_rule_accepts(target), expected) << target;
  }
  // Fixed targets with line breaks, trailing text and underscores are checked on every run,
  // whatever the random draws produced.
  for (const char* target : {"tel:+1\n", "tel:+1x", "mailto:a\nb", "https://a\rb", "http://a_", "http://_\n"}) {
    EXPECT_EQ(ipc::open_rule_accepts(target), std::regex_search(target, pattern)) << target;
  }
}

}  // namespace
}  // namespace ruvo::platform
