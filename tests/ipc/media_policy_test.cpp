#include <gtest/gtest.h>

#include "context/security_policy.hpp"

namespace ruvo::context {
namespace {

// Call recordings and voice previews play from the API service and from blob: addresses, the example
// recording from a data: address; no other outside address may serve media.
TEST(MediaPolicy, MediaComesFromTheApplicationBlobDataAndTheApiServiceOnly) {
  const DeploymentSettings deployment{
      .ipc_origin = "https://ipc.localhost",
      .web_domain = "example.test",
      .api_host = "api.example.test",
      .cloud_platform_domain = "cloud.test",
      .payment_api_host = "pay.test",
      .geocoder_host = "geo.test",
      .tile_domain = "tiles.test",
  };
  const std::string policy = content_security_policy(deployment);
  const std::string directive = "media-src 'self' blob: data: https://api.example.test";
  auto at = policy.find(directive);
  ASSERT_NE(at, std::string::npos) << policy;
  const auto end = at + directive.size();
  EXPECT_TRUE(end == policy.size() || policy.compare(end, 1, ";") == 0) << policy;
  EXPECT_TRUE(at == 0 || policy.compare(at - 2, 2, "; ") == 0) << policy;
  EXPECT_EQ(policy.find("media-src", end), std::string::npos) << policy;
}

}  // namespace
}  // namespace ruvo::context
