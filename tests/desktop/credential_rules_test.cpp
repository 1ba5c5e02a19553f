// The credential size rule and the credential's Windows form.
#include <gtest/gtest.h>

#include "src/desktop/credential_rules.hpp"
#include "tests/support/utf16_payload.hpp"

namespace ruvo::platform {
namespace {

using test_support::payload_of_units;

TEST(CredentialStoreRules, SecretLimitIsInUtf16Units) {
  EXPECT_EQ(desktop::utf16_length(""), 0u);
  EXPECT_EQ(desktop::utf16_length("a\xC3\xA9\xE2\x82\xAC"), 3u);  // a é €: one unit each
  EXPECT_EQ(desktop::utf16_length("\xF0\x9F\x98\x80"), 2u);       // 😀: a surrogate pair
  EXPECT_EQ(desktop::utf16_length(payload_of_units(1281)), 1281u);

  EXPECT_TRUE(desktop::check_credential_secret(payload_of_units(1280)));
  EXPECT_TRUE(desktop::check_credential_secret(std::string(1280, 'a')));
  auto refused = desktop::check_credential_secret(payload_of_units(1281));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Attribute 'password encoded as UTF-16' is longer than platform limit of 2560 chars");
  // 640 emoji are 2,560 bytes of UTF-8 as well as 2,560 of UTF-16; one more is over in both.
  std::string emoji;
  for (int i = 0; i < 641; ++i) emoji += "\xF0\x9F\x98\x80";
  EXPECT_FALSE(desktop::check_credential_secret(emoji));
  // 1,280 three-byte characters are 3,840 bytes of UTF-8 but only 2,560 of UTF-16.
  std::string euros;
  for (int i = 0; i < 1280; ++i) euros += "\xE2\x82\xAC";
  EXPECT_TRUE(desktop::check_credential_secret(euros));
}

TEST(CredentialStoreRules, WindowsTargetIsUserDotService) {
  EXPECT_EQ(desktop::windows_credential_target({"ai.ruvo.desktop", "dashboard_session"}),
            "dashboard_session.ai.ruvo.desktop");
}

}  // namespace
}  // namespace ruvo::platform
