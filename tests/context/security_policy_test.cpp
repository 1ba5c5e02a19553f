#include <array>
#include <string>

#include <gtest/gtest.h>

#include "context/security_policy.hpp"

namespace ruvo::context {
namespace {

// The hosts of one deployment, spelled out so that every expected policy can name them.
DeploymentSettings test_deployment() {
  return {
      .ipc_origin = "https://ipc.localhost",
      .web_domain = "ruvo.ai",
      .api_host = "api.ruvo.ai",
      .cloud_platform_domain = "onrender.com",
      .payment_api_host = "api.stripe.com",
      .geocoder_host = "nominatim.openstreetmap.org",
      .tile_domain = "tile.openstreetmap.org",
  };
}

TEST(ContentSecurityPolicy, HasTheEightDirectivesInOrderWithTheDeploymentsHosts) {
  EXPECT_EQ(content_security_policy(test_deployment()),
            "default-src 'self' ipc: https://ipc.localhost; "
            "img-src 'self' data: blob: https:; "
            "font-src 'self' data:; "
            "script-src 'self' 'unsafe-inline' 'unsafe-eval' ipc: https://ipc.localhost; "
            "style-src 'self' 'unsafe-inline'; "
            "worker-src 'self' blob:; "
            "connect-src 'self' ipc: https://ipc.localhost https://ruvo.ai https://*.ruvo.ai https://api.ruvo.ai "
            "https://*.onrender.com wss://api.ruvo.ai wss://*.onrender.com https://api.stripe.com "
            "https://nominatim.openstreetmap.org "
            "https://*.tile.openstreetmap.org; "
            "frame-src 'self' https://ruvo.ai https://*.ruvo.ai; media-src 'self' blob: data: https://api.ruvo.ai; "
            "form-action 'self'");
}

// Call recordings and voice previews play from the API service and from blob: addresses, the example
// recording from a data: address; no other outside address may serve media.
TEST(MediaPolicy, MediaComesFromTheApplicationBlobDataAndTheApiServiceOnly) {
  const std::string policy = content_security_policy(test_deployment());
  const std::string directive = "media-src 'self' blob: data: https://api.ruvo.ai";
  auto at = policy.find(directive);
  ASSERT_NE(at, std::string::npos) << policy;
  const auto end = at + directive.size();
  EXPECT_TRUE(end == policy.size() || policy.compare(end, 1, ";") == 0) << policy;
  EXPECT_TRUE(at == 0 || policy.compare(at - 2, 2, "; ") == 0) << policy;
  EXPECT_EQ(policy.find("media-src", end), std::string::npos) << policy;
}

// The live console talks to the API service over a WebSocket: an https source never matches a wss: address, so
// the service's host and its platform's subdomains are listed in both forms, and no other host gets a socket.
TEST(ConnectPolicy, TheApiServiceHostsAcceptSecureSockets) {
  const std::string policy = content_security_policy(test_deployment());
  const auto start = policy.find("connect-src ");
  ASSERT_NE(start, std::string::npos) << policy;
  const std::string connect = policy.substr(start, policy.find(';', start) - start);
  for (const char* source :
       {" https://api.ruvo.ai", " wss://api.ruvo.ai", " https://*.onrender.com", " wss://*.onrender.com"}) {
    EXPECT_NE(connect.find(std::string(source) + " "), std::string::npos) << source << " in " << connect;
  }
  std::size_t sockets = 0;
  for (auto at = connect.find("wss:"); at != std::string::npos; at = connect.find("wss:", at + 1)) ++sockets;
  EXPECT_EQ(sockets, 2u) << connect;
  EXPECT_EQ(connect.find("ws://"), std::string::npos) << connect;
}

TEST(PolicyWithScriptHashes, AppendsToScriptSrcAndKeepsEveryOtherDirective) {
  const std::array<std::string_view, 2> hashes = {"'sha256-AAAA'", "'sha256-BBBB'"};
  const struct {
    std::string_view policy;
    std::string_view expected;
  } cases[] = {
      {"default-src 'self'; script-src 'self' 'unsafe-inline'; style-src 'self'",
       "default-src 'self'; script-src 'self' 'unsafe-inline' 'sha256-AAAA' 'sha256-BBBB'; style-src 'self'"},
      // Spacing and empty directives are normalised; names keep their spelling.
      {"  default-src   'self' ;;Script-Src 'self'\t;  ",
       "default-src 'self'; Script-Src 'self' 'sha256-AAAA' 'sha256-BBBB'"},
      // Only the first of repeated directives counts, as in the browser.
      {"script-src a; script-src b", "script-src a 'sha256-AAAA' 'sha256-BBBB'; script-src b"},
      // A directive without sources.
      {"upgrade-insecure-requests; script-src", "upgrade-insecure-requests; script-src 'sha256-AAAA' 'sha256-BBBB'"},
      // Without script-src, the added one keeps what default-src allowed.
      {"default-src 'self' ipc:; img-src *",
       "default-src 'self' ipc:; img-src *; script-src 'self' ipc: 'sha256-AAAA' 'sha256-BBBB'"},
      {"", "script-src 'sha256-AAAA' 'sha256-BBBB'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(policy_with_script_hashes(c.policy, hashes), c.expected) << "policy: " << c.policy;
  }
  EXPECT_EQ(policy_with_script_hashes("script-src 'self'; img-src *", {}), "script-src 'self'; img-src *");
}

}  // namespace
}  // namespace ruvo::context
