#include <gtest/gtest.h>

#include "src/desktop/single_instance.hpp"

namespace ruvo::desktop {
namespace {

using Strings = std::vector<std::string>;

// A link holding "|" was split in two on its way to the running instance.
TEST(HandoverPayloadEscape, BarsAndBackslashesInsideArgumentsSurvive) {
  using namespace std::string_literals;
  const Strings args{"/opt/ruvo", "ruvo://dashboard?q=a|b", "C:\\dir\\", "\\|", "|", ""};
  const std::string payload = encode_second_start("/home/a|b\\c", args);
  EXPECT_EQ(payload, "/home/a\\|b\\\\c|/opt/ruvo|ruvo://dashboard?q=a\\|b|C:\\\\dir\\\\|\\\\\\||\\||\0"s);
  auto start = decode_second_start(payload);
  EXPECT_EQ(start.working_dir, "/home/a|b\\c");
  EXPECT_EQ(start.args, args);
  // A backslash before anything else is itself.
  auto plain = decode_second_start("/w|a\\b|c\\\0"s);
  EXPECT_EQ(plain.args, (Strings{"a\\b", "c\\"}));
}

}  // namespace
}  // namespace ruvo::desktop
