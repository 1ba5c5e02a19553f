/*
 * Tests z85_encode: eight bytes give ten characters matching the published example, and a length
 * not divisible by four gives no value.
 */
#include <gtest/gtest.h>

#include <array>

#include "src/base/z85.hpp"

namespace ruvo::platform {
namespace {

TEST(Z85, EncodesThePublishedVector) {
  const std::array<std::uint8_t, 8> hello{0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  EXPECT_EQ(base::z85_encode(hello).value(), "HelloWorld");
}

TEST(Z85, RefusesALengthThatIsNotAMultipleOfFour) {
  const std::array<std::uint8_t, 3> odd{1, 2, 3};
  EXPECT_FALSE(base::z85_encode(odd).has_value());
}

}  // namespace
}  // namespace ruvo::platform
