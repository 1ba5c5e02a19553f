#include <gtest/gtest.h>

#include <array>
#include <set>

#include "src/platform/invoke_key.hpp"
#include "src/platform/z85.hpp"

namespace ruvo::platform {
namespace {

TEST(Z85, EncodesThePublishedVector) {
  const std::array<std::uint8_t, 8> hello{0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  EXPECT_EQ(z85_encode(hello).value(), "HelloWorld");
}

TEST(Z85, RefusesALengthThatIsNotAMultipleOfFour) {
  const std::array<std::uint8_t, 3> odd{1, 2, 3};
  EXPECT_FALSE(z85_encode(odd).has_value());
}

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
