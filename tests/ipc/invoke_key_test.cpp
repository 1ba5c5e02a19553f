/*
 * Checks that invoke keys are 20 characters, differ between two draws from the system source, and
 * come out fixed from a fixed source.
 */
#include <gtest/gtest.h>

#include "src/ipc/invoke_key.hpp"
#include "src/platform/linux/random_source.hpp"

namespace ruvo::platform {
namespace {

// Fills every byte with 0xFF, so every four-byte group encodes to the same five characters.
class FixedRandom final : public RandomSource {
 public:
  std::expected<void, std::string> fill(std::span<std::uint8_t> out) override {
    for (auto& b : out) b = 0xFF;
    return {};
  }
};

TEST(InvokeKey, IsTwentyZ85CharactersFreshForEveryRun) {
  auto a = ipc::make_invoke_key(platform::linux::system_random()).value();
  auto b = ipc::make_invoke_key(platform::linux::system_random()).value();
  EXPECT_EQ(a.size(), 20u);
  EXPECT_NE(a, b);
  FixedRandom fixed;
  // 0xFFFFFFFF is the largest group: "%nSc0" in the Z85 alphabet.
  EXPECT_EQ(ipc::make_invoke_key(fixed).value(), "%nSc0%nSc0%nSc0%nSc0");
}

}  // namespace
}  // namespace ruvo::platform
