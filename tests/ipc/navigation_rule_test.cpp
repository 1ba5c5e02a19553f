/*
 * Checks navigation_allowed(uri, domain) against a table. The application scheme and host, the
 * srcdoc about-page, blob addresses under the application, and https addresses on the given domain
 * or its subdomains without a port are allowed. Everything else is refused, including the blank
 * about-page, plain http, lookalike hosts, userinfo before the host, blob addresses under other
 * origins, and an empty address.
 */
#include "src/ipc/navigation_rule.hpp"

#include <gtest/gtest.h>

namespace ruvo::platform {
namespace {

TEST(IpcNavigationRule, OnlyTheApplicationAndTheMakersSiteMayBeNavigatedTo) {
  struct Case {
    std::string_view uri;
    bool allowed;
  };
  const Case cases[] = {
      {"app://localhost/index.html", true},
      {"app://localhost", true},
      {"about:srcdoc", true},
      {"blob:app://localhost/5b1c", true},
      {"https://ruvo.ai/embed", true},
      {"https://help.ruvo.ai/a", true},
      {"about:blank", false},
      {"about:blank#x", false},
      {"http://127.0.0.1:8080/", false},
      {"https://example.com/", false},
      {"http://ruvo.ai/", false},
      {"https://ruvo.ai:8443/", false},
      {"https://evilruvo.ai/", false},
      {"https://evil.com@ruvo.ai/", false},
      {"https://.ruvo.ai/", false},
      {"blob:https://example.com/1", false},
      {"data:text/html,<b>x</b>", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"app://localhost.example.com/", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ipc::navigation_allowed(c.uri, "ruvo.ai"), c.allowed) << c.uri;
  // With an empty domain argument, even an https address is refused.
  EXPECT_FALSE(ipc::navigation_allowed("https://ruvo.ai/", ""));
}

}  // namespace
}  // namespace ruvo::platform
