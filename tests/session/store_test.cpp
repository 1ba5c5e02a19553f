// The session store's rules when a store fails, against the in-memory credential store that can be told
// to, and the session file itself. Its rules on a working store run on every credential store in
// tests/platform/credential_store_test.cpp.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/platform/testing/memory_credential_store.hpp"
#include "src/session/file.hpp"
#include "src/session/store.hpp"
#include "tests/support/env_guard.hpp"
#include "tests/support/files.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::session {
namespace {

using test_support::read_file;
using test_support::write_file;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SessionStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { env_.set("LOCALAPPDATA", (dir_.path() / "local").string()); }

  std::filesystem::path file() const { return dir_.path() / "local" / "ai.ruvo.desktop" / "dashboard_session.json"; }
  std::optional<std::string> credential() const { return credentials_->peek(kSessionCredential); }

  test_support::TempDir dir_;
  test_support::EnvGuard env_;
  test_support::LogCapture log_{base::log::kSession};
  std::shared_ptr<platform::testing::MemoryCredentialStore> credentials_ =
      std::make_shared<platform::testing::MemoryCredentialStore>();
  SessionStore store_{credentials_};
};

TEST_F(SessionStoreTest, KeyringReadFailureFallsBackToTheFile) {
  write_file(file(), "file session");
  credentials_->fail_reads("Couldn't access platform secure storage: no bus");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_THAT(log_.take(),
              ElementsAre("warning session: keyring read failed: Couldn't access platform secure storage: no bus",
                          "info session: restored from app data file"));
}

TEST_F(SessionStoreTest, OneFailingStoreIsLoggedAndTheOtherCarriesTheSession) {
  // Credential write fails: the file holds the session and the older credential is removed.
  credentials_->put(kSessionCredential, "older");
  credentials_->fail_writes("Platform secure storage failure: locked");
  ASSERT_TRUE(store_.store_session("newer"));
  EXPECT_THAT(log_.take(), ElementsAre("warning session: keyring persist failed (Platform secure storage failure: "
                                       "locked); file backup written"));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(read_file(file()), "newer");
  credentials_->fail_writes(std::nullopt);

  // File write fails (its folder cannot be made): the credential holds the session.
  write_file(dir_.path() / "blocker", "a file where a folder should be");
  env_.set("LOCALAPPDATA", (dir_.path() / "blocker").string());
  ASSERT_TRUE(store_.store_session("keyring only"));
  EXPECT_THAT(log_.take(), ElementsAre("warning session: file persist failed (Not a directory); keyring written"));
  EXPECT_EQ(credential(), "keyring only");
}

TEST_F(SessionStoreTest, BothStoresFailingReturnsTheCredentialErrorAndKeepsThePreviousCopies) {
  ASSERT_TRUE(store_.store_session("previous"));
  write_file(dir_.path() / "blocker", "x");
  env_.set("LOCALAPPDATA", (dir_.path() / "blocker").string());
  credentials_->fail_writes("Platform secure storage failure: denied");
  auto stored = store_.store_session("next");
  ASSERT_FALSE(stored);
  EXPECT_EQ(stored.error(), "Platform secure storage failure: denied");
  EXPECT_THAT(log_.take(), IsEmpty());
  EXPECT_EQ(credential(), "previous");
  EXPECT_EQ(read_file(file()), "previous");
}

TEST_F(SessionStoreTest, ClearingTwiceSucceedsAndReportsOnlyCredentialFailures) {
  ASSERT_TRUE(store_.store_session("session"));
  EXPECT_TRUE(store_.clear_session());
  EXPECT_TRUE(store_.clear_session());
  EXPECT_FALSE(std::filesystem::exists(file()));

  ASSERT_TRUE(store_.store_session("session"));
  credentials_->fail_removals("Platform secure storage failure: denied");
  auto cleared = store_.clear_session();
  ASSERT_FALSE(cleared);
  EXPECT_EQ(cleared.error(), "Platform secure storage failure: denied");
  EXPECT_FALSE(std::filesystem::exists(file()));  // the file goes even so
}

TEST_F(SessionStoreTest, SessionFileIsOwnerOnlyAndReplacedWhole) {
  ASSERT_TRUE(write_session_file("first"));
  struct stat info {};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(file().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(file().parent_path().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);  // missing ancestors too

  // A file left readable by others (an older build) is replaced by an owner-only one.
  std::filesystem::permissions(file(), std::filesystem::perms::all);
  ASSERT_TRUE(write_session_file("second"));
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(read_file(file()), "second");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(names, ElementsAre("dashboard_session.json"));  // no temporary file left behind
}

}  // namespace
}  // namespace ruvo::session
