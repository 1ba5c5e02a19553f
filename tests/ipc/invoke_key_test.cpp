#include <gtest/gtest.h>

#include "src/platform/invoke_key.hpp"

namespace ruvo::platform {
namespace {

class FixedRandom final : public RandomSource {
 public:
  std::expected<void, std::string> fill(std::span<std::uint8_t> out) override {
    for (auto& b : out) b = 0xFF;
    return {};
  }
};

TEST(InvokeKey, IsTwentyZ85CharactersFreshForEveryRun) {
  auto a = make_invoke_key(system_random()).value();
  auto b = make_invoke_key(system_random()).value();
  EXPECT_EQ(a.size(), 20u);
  EXPECT_NE(a, b);
  FixedRandom fixed;
  // 0xFFFFFFFF is the largest group: "%nSc0" in the Z85 alphabet.
  EXPECT_EQ(make_invoke_key(fixed).value(), "%nSc0%nSc0%nSc0%nSc0");
}

}  // namespace
}  // namespace ruvo::platform
