/*
 * Tests json_nesting_within: depth up to kMaxJsonNesting passes, one more level fails, and a
 * second argument sets a smaller cap; brackets inside strings are skipped.
 */
#include "src/base/json_nesting.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::base {
namespace {

std::string nested(std::size_t levels, char open = '[', char close = ']') {
  return std::string(levels, open) + std::string(levels, close);
}

TEST(JsonNesting, AcceptsUpToTheCapAndRefusesBeyond) {
  EXPECT_TRUE(json_nesting_within("{}"));
  EXPECT_TRUE(json_nesting_within(""));
  EXPECT_TRUE(json_nesting_within(nested(kMaxJsonNesting)));
  EXPECT_FALSE(json_nesting_within(nested(kMaxJsonNesting + 1)));
  EXPECT_FALSE(json_nesting_within(nested(50000, '{', '}')));
  EXPECT_FALSE(json_nesting_within(std::string(50000, '[')));
  // Siblings do not add up: only the depth counts.
  std::string wide;
  for (int i = 0; i < 2000; ++i) wide += "[[1]],";
  EXPECT_TRUE(json_nesting_within("[" + wide + "0]", 3));
}

TEST(JsonNesting, BracketsInsideStringsDoNotCount) {
  EXPECT_TRUE(json_nesting_within("{\"a\":\"" + std::string(1000, '[') + "\"}", 2));
  EXPECT_TRUE(json_nesting_within(R"(["\"[[[["])", 1));
  // The string holds one escaped backslash, so its closing quote is real and the following [[]]
  // reaches depth 3, above the cap of 2.
  EXPECT_FALSE(json_nesting_within(R"(["\\", [[]]])", 2));
}

}  // namespace
}  // namespace ruvo::base
