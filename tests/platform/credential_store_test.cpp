// The session store against the real Secret Service (gnome-keyring on a private session bus, started
// by with_keyring.sh) and a temporary LOCALAPPDATA, checked from outside with secret-tool. The
// SessionNoKeyring cases run without any session bus.
#include <sys/wait.h>

#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/platform/credential_store.hpp"
#include "src/session/session_store.hpp"
#include "tests/session/session_test_support.hpp"

namespace ruvo::session {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace ruvo::session::testing;

constexpr const char* kSecretToolAttributes = "service ai.ruvo.desktop user dashboard_session";

struct CommandResult {
  int status = -1;
  std::string out;
};

CommandResult run(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// What the keyring holds for the session, read by secret-tool.
std::optional<std::string> keyring_secret() {
  auto result = run(std::string("secret-tool lookup ") + kSecretToolAttributes + " 2>/dev/null");
  if (result.status != 0) return std::nullopt;
  return result.out;
}

// Puts a value into the keyring with secret-tool, as another program would.
void keyring_put(const std::string& secret) {
  const auto path = std::filesystem::temp_directory_path() / "ruvo-secret-input";
  write_file(path, secret);
  auto result = run("secret-tool store --label=test " + std::string(kSecretToolAttributes) + " < " + path.string());
  std::filesystem::remove(path);
  ASSERT_EQ(result.status, 0) << result.out;
}

class SessionKeyring : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.set("LOCALAPPDATA", (dir_.path() / "local").string());
    run(std::string("secret-tool clear ") + kSecretToolAttributes);
    ASSERT_EQ(keyring_secret(), std::nullopt);
  }
  void TearDown() override { run(std::string("secret-tool clear ") + kSecretToolAttributes); }

  std::filesystem::path file() const { return dir_.path() / "local" / "ai.ruvo.desktop" / "dashboard_session.json"; }

  TempDir dir_;
  EnvGuard env_;
  LogCapture log_;
  SessionStore store_{platform::make_system_credential_store()};
};

TEST_F(SessionKeyring, PayloadAtTheLimitGoesToBothStores) {
  const std::string payload = payload_of_units(1280);
  ASSERT_TRUE(store_.store_session(payload));
  EXPECT_EQ(keyring_secret(), payload);
  EXPECT_EQ(read_file(file()), payload);
  EXPECT_EQ(store_.load_session(), payload);
  EXPECT_THAT(log_.take(), IsEmpty());
}

TEST_F(SessionKeyring, PayloadOverTheLimitGoesToTheFileAndStillLoads) {
  const std::string payload = payload_of_units(1281);
  ASSERT_TRUE(store_.store_session(payload));
  EXPECT_THAT(log_.take(), ElementsAre("warning session: keyring persist failed (Attribute 'password encoded as "
                                       "UTF-16' is longer than platform limit of 2560 chars); file backup written"));
  EXPECT_EQ(keyring_secret(), std::nullopt);
  EXPECT_EQ(read_file(file()), payload);
  EXPECT_EQ(store_.load_session(), payload);
  EXPECT_THAT(log_.take(), ElementsAre("info session: restored from app data file",
                                       StartsWith("warning session: could not rehydrate keyring from file: ")));
}

TEST_F(SessionKeyring, PayloadOverTheLimitReplacesAnOlderKeyringSession) {
  ASSERT_TRUE(store_.store_session("older session"));
  ASSERT_EQ(keyring_secret(), "older session");
  const std::string payload = payload_of_units(1281);
  ASSERT_TRUE(store_.store_session(payload));
  EXPECT_EQ(keyring_secret(), std::nullopt);
  EXPECT_EQ(store_.load_session(), payload);
  EXPECT_EQ(read_file(file()), payload);
}

TEST_F(SessionKeyring, OnlyTheFileRecreatesTheCredentialOnce) {
  write_file(file(), "file session");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_THAT(log_.take(), ElementsAre("info session: restored from app data file"));
  EXPECT_EQ(keyring_secret(), "file session");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_THAT(log_.take(), IsEmpty());
}

TEST_F(SessionKeyring, OnlyTheCredentialRecreatesTheFileSilently) {
  keyring_put("keyring session \xE2\x82\xAC");
  EXPECT_EQ(store_.load_session(), "keyring session \xE2\x82\xAC");
  EXPECT_EQ(read_file(file()), "keyring session \xE2\x82\xAC");
  EXPECT_THAT(log_.take(), IsEmpty());
}

TEST_F(SessionKeyring, BlankCredentialGivesWayToTheFile) {
  keyring_put("   ");
  write_file(file(), "file session");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_EQ(keyring_secret(), "file session");
}

TEST_F(SessionKeyring, BlankPayloadAndClearingEmptyBothStores) {
  ASSERT_TRUE(store_.store_session("session"));
  ASSERT_TRUE(store_.store_session("   "));
  EXPECT_EQ(keyring_secret(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(file()));

  ASSERT_TRUE(store_.store_session("session"));
  EXPECT_TRUE(store_.clear_session());
  EXPECT_TRUE(store_.clear_session());
  EXPECT_EQ(keyring_secret(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(store_.load_session(), std::nullopt);
}

TEST_F(SessionKeyring, WithoutLocalAppDataTheDataHomeHoldsTheFile) {
  env_.unset("LOCALAPPDATA");
  env_.set("XDG_DATA_HOME", (dir_.path() / "data").string());
  ASSERT_TRUE(store_.store_session("session"));
  EXPECT_EQ(read_file(dir_.path() / "data" / "ai.ruvo.desktop" / "dashboard_session.json"), "session");

  // With no folder at all, the keyring alone carries the session.
  env_.unset("XDG_DATA_HOME");
  env_.unset("HOME");
  ASSERT_TRUE(store_.store_session("keyring only"));
  EXPECT_THAT(log_.take(), ElementsAre("warning session: file persist failed (no app-data directory for session "
                                       "file); keyring written"));
  EXPECT_EQ(keyring_secret(), "keyring only");
  EXPECT_EQ(store_.load_session(), "keyring only");
}

class SessionNoKeyring : public SessionKeyring {
 protected:
  void SetUp() override {
    env_.set("LOCALAPPDATA", (dir_.path() / "local").string());
    ASSERT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr) << "this case needs a process without a bus";
  }
  void TearDown() override {}
};

TEST_F(SessionNoKeyring, UnreachableKeyringLeavesTheFileInCharge) {
  ASSERT_TRUE(store_.store_session("file session"));
  auto lines = log_.take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], StartsWith("warning session: keyring persist failed (Couldn't access platform secure "
                                   "storage: "));
  EXPECT_THAT(lines[0], ::testing::EndsWith("); file backup written"));
  EXPECT_THAT(lines[1], StartsWith("warning session: could not remove outdated keyring entry: "));
  EXPECT_EQ(read_file(file()), "file session");

  EXPECT_EQ(store_.load_session(), "file session");
  lines = log_.take();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], StartsWith("warning session: keyring read failed: Couldn't access platform secure storage: "));
  EXPECT_EQ(lines[1], "info session: restored from app data file");
  EXPECT_THAT(lines[2], StartsWith("warning session: could not rehydrate keyring from file: "));

  auto cleared = store_.clear_session();
  ASSERT_FALSE(cleared);
  EXPECT_THAT(cleared.error(), StartsWith("Couldn't access platform secure storage: "));
}

}  // namespace
}  // namespace ruvo::session
