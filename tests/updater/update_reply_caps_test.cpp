// Replies of a hostile update server: a small compressed reply that decodes into a huge body, a huge
// body of invalid JSON. The check fails at the cap, with a short error.
#include <gtest/gtest.h>

#include <cstdlib>

#include "src/platform/linux/http_client.hpp"
#include "src/platform/linux/process.hpp"
#include "src/platform/linux/random_source.hpp"
#include "src/updater/update_commands.hpp"
#include "src/updater/updater.hpp"
#include "tests/updater/update_test_env.hpp"
#include "tests/updater/updater_context.hpp"

namespace ruvo::updater::testing {
namespace {

constexpr const char* kCheckPath = "/api/updates/linux-x86_64/1.0.40";

class UpdateReplyCaps : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingResolver> check() {
    base::Json settings = shipped_updater_settings();
    settings["endpoints"] = {server_.base_url() + "/api/updates/{{target}}/{{current_version}}"};
    FakeAppHandle app(updater_context(settings));
    auto resolver = std::make_shared<RecordingResolver>();
    auto http = platform::linux::make_https_client();
    auto process = platform::linux::make_process();
    check_for_updates_using(
        UpdaterServices{.http = *http, .process = *process, .random = platform::linux::system_random()}, app, resolver);
    EXPECT_EQ(resolver->reply_count(), 1);
    return resolver;
  }

  TempDir temp_;
  UpdateServer server_{temp_.path()};
};

TEST_F(UpdateReplyCaps, ACompressedReplyIsCappedAfterDecoding) {
  // 64 MiB of zeros, about 64 KiB on the wire.
  const std::string bomb = (server_.folder() / "bomb.gz").string();
  ASSERT_EQ(std::system(("head -c 67108864 /dev/zero | gzip -1 > '" + bomb + "'").c_str()), 0);
  server_.route_file(kCheckPath, 200, "bomb.gz", {{"Content-Encoding", "gzip"}, {"Content-Type", "application/json"}});
  auto answer = check();
  ASSERT_TRUE(rejected(*answer));
  const std::string error = rejected(*answer)->get<std::string>();
  EXPECT_NE(error.find(platform::reply_too_large(kMaxReleaseReplyBytes)), std::string::npos) << error;
  EXPECT_LT(error.size(), 200u);
}

TEST_F(UpdateReplyCaps, AHugeInvalidBodyIsCappedWithAShortError) {
  server_.route(kCheckPath, 200, std::string(kMaxReleaseReplyBytes + 1, '{'));
  auto answer = check();
  ASSERT_TRUE(rejected(*answer));
  const std::string error = rejected(*answer)->get<std::string>();
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;
  EXPECT_LT(error.size(), 200u);
  // Below the cap, invalid JSON is refused by the parser, and its error does not echo the body.
  server_.route(kCheckPath, 200, std::string(kMaxReleaseReplyBytes - 1, '{'));
  auto parsed = check();
  ASSERT_TRUE(rejected(*parsed));
  EXPECT_LT(rejected(*parsed)->get<std::string>().size(), 300u);
}

}  // namespace
}  // namespace ruvo::updater::testing
