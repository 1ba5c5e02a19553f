/*
 * Table test of open_rule_accepts for mail, telephone, text-message and web targets. Telephone and
 * sms numbers are accepted as plain digits with at most one leading plus. An empty number, a lone
 * plus and numbers with brackets, spaces or dashes are refused, as are other schemes, upper-case
 * schemes, leading spaces and a one-character web host.
 */
#include "src/ipc/open_rule.hpp"

#include <gtest/gtest.h>

namespace ruvo::platform {
namespace {

TEST(IpcOpenRule, AcceptsMailTelephoneAndWebTargetsOnly) {
  struct Case {
    std::string_view target;
    bool accepted;
  };
  const Case cases[] = {
      {"https://ruvo.ai/help", true},
      {"http://example.com", true},
      {"mailto:owner@example.com", true},
      {"tel:4155550100", true},
      {"tel:+14155550100", true},
      {"tel:+", false},
      {"tel:++1415", false},
      {"sms:+14155550100", true},
      {"sms:4155550100", true},
      {"sms:", false},
      {"sms:+", false},
      {"sms:(555) 123-4567", false},
      {"tel:(555) 123-4567", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"ftp://example.com", false},
      {"HTTPS://example.com", false},
      {"  https://example.com", false},
      {"data:text/html,x", false},
      {"", false},
      {"https://x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ipc::open_rule_accepts(c.target), c.accepted) << c.target;
}

}  // namespace
}  // namespace ruvo::platform
