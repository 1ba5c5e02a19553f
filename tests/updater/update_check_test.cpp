// check_for_updates against a loopback HTTPS update service.
#include <gtest/gtest.h>

#include "src/platform/linux/http_client.hpp"
#include "src/platform/linux/process.hpp"
#include "src/platform/linux/random_source.hpp"
#include "src/platform/testing/fake_random_source.hpp"
#include "src/platform/testing/http_client_fake.hpp"
#include "src/platform/testing/process_fake.hpp"
#include "src/updater/update_commands.hpp"
#include "tests/updater/update_test_env.hpp"
#include "tests/updater/updater_context.hpp"

namespace ruvo::updater::testing {
namespace {

// This is the path the endpoint template expands to for the Linux target and the running version
// 1.0.40.
constexpr const char* kCheckPath = "/api/updates/linux-x86_64/1.0.40";

// The shipped settings, aimed at `base_url`.
base::Json settings_for(const std::string& base_url) {
  base::Json settings = shipped_updater_settings();
  // Only the endpoint changes; active, pubkey and the Windows install mode stay as shipped.
  settings["endpoints"] = {base_url + "/api/updates/{{target}}/{{current_version}}"};
  return settings;
}

// The release lists both Linux and Windows, so the check has to pick its own platform. notes is
// left out unless it is given, and the reply then shows it as null.
std::string release_json(const std::string& version, std::optional<std::string> notes = std::nullopt) {
  nlohmann::json release = {{"version", version},
                            {"pub_date", "2026-12-01T10:00:00Z"},
                            {"platforms",
                             {{"linux-x86_64", {{"url", "https://127.0.0.1:1/p"}, {"signature", "c2ln"}}},
                              {"windows-x86_64", {{"url", "https://127.0.0.1:1/w"}, {"signature", "c2ln"}}}}}};
  if (notes) release["notes"] = *notes;
  return release.dump();
}

// Each check builds a new handle and a real HTTPS client against the loopback server. The routes
// set on server_ before the call decide the answer.
class UpdateCheck : public ::testing::Test {
 protected:
  // The answer of one check with the current routes; exactly one answer is expected.
  std::shared_ptr<RecordingResolver> check(const base::Json& settings) {
    FakeAppHandle app(updater_context(settings));
    auto resolver = std::make_shared<RecordingResolver>();
    auto http = platform::linux::make_https_client();
    auto process = platform::linux::make_process();
    check_for_updates_using(
        UpdaterServices{.http = *http, .process = *process, .random = platform::linux::system_random()}, app, resolver);
    // The answer has to be recorded by the time check_for_updates_using returns, and there must be
    // exactly one.
    EXPECT_EQ(resolver->reply_count(), 1);
    return resolver;
  }
  std::shared_ptr<RecordingResolver> check() { return check(settings_for(server_.base_url())); }

  // temp_ is declared before server_, so it exists when the server is built from its path and is
  // destroyed after the server.
  TempDir temp_;
  UpdateServer server_{temp_.path()};
};

TEST_F(UpdateCheck, NoContentMeansNoUpdate) {
  server_.route(kCheckPath, 204);
  auto answer = check();
  ASSERT_TRUE(resolved(*answer));
  // A 204 resolves as no update, with version and notes both null.
  EXPECT_EQ(resolved(*answer)->dump(), R"({"available":false,"version":null,"notes":null})");
  // The running version and the platform target are filled into the address.
  auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["path"], kCheckPath);
}

TEST_F(UpdateCheck, OffersOnlyANewerVersion) {
  struct Case {
    std::string version;
    std::optional<std::string> notes;
    std::string reply;
  } cases[] = {
      {"1.2.0", std::nullopt, R"({"available":true,"version":"1.2.0","notes":null})"},
      {"1.2.0", "Faster start", R"({"available":true,"version":"1.2.0","notes":"Faster start"})"},
      {"1.0.41-rc.1", std::nullopt, R"({"available":true,"version":"1.0.41-rc.1","notes":null})"},
      {"1.0.40", "same", R"({"available":false,"version":null,"notes":null})"},
      {"1.0.40+build.9", "same", R"({"available":false,"version":null,"notes":null})"},
      {"1.0.40-beta.3", "older", R"({"available":false,"version":null,"notes":null})"},
      {"1.0.39", "older", R"({"available":false,"version":null,"notes":null})"},
  };
  for (const auto& c : cases) {
    // Routing the same path again replaces the previous case's answer.
    server_.route(kCheckPath, 200, release_json(c.version, c.notes));
    auto answer = check();
    ASSERT_TRUE(resolved(*answer)) << c.version << ": " << rejected(*answer).value_or(nullptr).dump();
    EXPECT_EQ(resolved(*answer)->dump(), c.reply) << c.version;
  }
}

TEST_F(UpdateCheck, TopLevelPackageWhenThereIsNoPlatformTable) {
  // Without a platforms table, the top-level url and signature describe the package.
  server_.route(
      kCheckPath, 200,
      R"({"version":"1.3.0","notes":"n","pub_date":"2026-12-01T10:00:00Z","url":"https://x/p","signature":"c2ln"})");
  auto answer = check();
  ASSERT_TRUE(resolved(*answer));
  EXPECT_EQ(resolved(*answer)->dump(), R"({"available":true,"version":"1.3.0","notes":"n"})");
}

TEST_F(UpdateCheck, FailuresOfTheServiceReject) {
  struct Case {
    int status;
    std::string body;
    std::string error;
  } cases[] = {
      {500, "oops", "update check failed: update endpoint did not respond with a successful status code"},
      {404, "", "update check failed: update endpoint did not respond with a successful status code"},
      {200, "{not json", "update check failed: the release data is not valid JSON"},
      {200, R"({"version":"1.2.0","platforms":{"windows-x86_64":{"url":"https://x","signature":"s"}}})",
       "update check failed: the release data has no entry for the platform linux-x86_64"},
      {200, R"({"version":"1.2.0"})", "update check failed: the release data has no `url` for the package"},
      {200, R"({"version":"next","url":"https://x","signature":"s"})",
       "update check failed: the release data's invalid version `next`"},
  };
  for (const auto& c : cases) {
    server_.route(kCheckPath, c.status, c.body);
    auto answer = check();
    ASSERT_TRUE(rejected(*answer)) << c.body;
    EXPECT_EQ(*rejected(*answer), c.error) << c.body;
  }
}

TEST_F(UpdateCheck, AServerWhoseCertificateIsNotTrustedIsNotAsked) {
  server_.route(kCheckPath, 204);
  ::unsetenv("SSL_CERT_FILE");  // back to the system's trusted certificates only
  auto answer = check();
  ASSERT_TRUE(rejected(*answer));
  EXPECT_TRUE(rejected(*answer)->get<std::string>().starts_with("update check failed: http request failed: "))
      << *rejected(*answer);
  EXPECT_TRUE(server_.requests().empty());
}

// Each case breaks one setting of a known good set. The rejection must name the problem, and no
// HTTP request may be made.
TEST(UpdaterSettings, UnusableSettingsMeanTheUpdaterIsNotConfigured) {
  base::Json good = settings_for("https://127.0.0.1:1");
  auto without = [&](const char* key) {
    auto s = good;
    s.erase(key);
    return s;
  };
  auto with = [&](const char* key, base::Json value) {
    auto s = good;
    s[key] = std::move(value);
    return s;
  };
  struct Case {
    base::Json settings;
    std::string error;
  } cases[] = {
      {with("endpoints", {"http://127.0.0.1:1/api/updates/{{target}}/{{current_version}}"}),
       "updater not configured: update endpoint is not an https address: "
       "http://127.0.0.1:1/api/updates/linux-x86_64/1.0.40"},
      {with("endpoints", base::Json::array()), "updater not configured: no update endpoint is configured"},
      {without("pubkey"), "updater not configured: `pubkey` is missing"},
      {with("pubkey", "bm90IGEga2V5"), "updater not configured: the update public key is not a minisign public key"},
      {with("active", false), "updater not configured: the updater is not active"},
      {with("windows", {{"installMode", "loud"}}), "updater not configured: unknown install mode \"loud\""},
      {base::Json(nullptr), "updater not configured: the updater has no settings"},
  };
  // Fake HTTP, process and random sources are enough here, because a bad setting stops the check
  // before any of them is used.
  for (const auto& c : cases) {
    FakeAppHandle app(updater_context(c.settings));
    platform::testing::FakeHttpClient http;
    platform::testing::FakeProcess process("/opt/ruvo/ruvo-desktop", {});
    platform::testing::FakeRandomSource random;
    auto resolver = std::make_shared<RecordingResolver>();
    check_for_updates_using(UpdaterServices{.http = http, .process = process, .random = random}, app, resolver);
    ASSERT_TRUE(rejected(*resolver)) << c.settings.dump();
    EXPECT_EQ(*rejected(*resolver), c.error);
    EXPECT_TRUE(http.requests().empty()) << "nothing is asked without a working updater";
  }
}

TEST(UpdaterSettings, TheBuiltInSettingsMakeAWorkingUpdater) {
  // The shipped configuration, untouched: its key must be a minisign key and its address https.
  FakeAppHandle app(updater_context(shipped_updater_settings()));
  platform::testing::FakeHttpClient http;
  platform::testing::FakeProcess process("/opt/ruvo/ruvo-desktop", {});
  platform::testing::FakeRandomSource random;
  auto resolver = std::make_shared<RecordingResolver>();
  check_for_updates_using(UpdaterServices{.http = http, .process = process, .random = random}, app, resolver);
  ASSERT_TRUE(rejected(*resolver));  // the fake reaches nobody
  EXPECT_TRUE(rejected(*resolver)->get<std::string>().starts_with("update check failed: "));
  ASSERT_EQ(http.requests().size(), 1u);
  EXPECT_TRUE(http.requests()[0].url.ends_with("/api/updates/linux-x86_64/1.0.40")) << http.requests()[0].url;
}

}  // namespace
}  // namespace ruvo::updater::testing
