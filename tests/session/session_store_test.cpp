// The session store's rules, against the in-memory credential store and a real session file.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/platform/testing/memory_credential_store.hpp"
#include "src/session/file.hpp"
#include "src/session/store.hpp"
#include "src/session/text.hpp"
#include "tests/session/session_test_support.hpp"

namespace ruvo::session {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace ruvo::session::testing;

// The exact warning store_session logs when the credential refuses a payload for its length; the
// file copy is still written and the store still succeeds.
constexpr const char* kTooLongWarning =
    "warning session: keyring persist failed (Attribute 'password encoded as UTF-16' is longer than platform "
    "limit of 2560 chars); file backup written";

// Each test gets its own temp folder as LOCALAPPDATA, a log capture and a fresh in-memory
// credential store, shared between the test (to peek, seed or make fail) and the SessionStore
// under test.
class SessionStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { env_.set("LOCALAPPDATA", (dir_.path() / "local").string()); }

  std::filesystem::path file() const { return dir_.path() / "local" / "ai.ruvo.desktop" / "dashboard_session.json"; }
  // Reads the credential straight from the fake, past SessionStore, so tests see what was really
  // persisted.
  std::optional<std::string> credential() const { return credentials_->peek(kSessionCredential); }

  TempDir dir_;
  EnvGuard env_;
  LogCapture log_;
  std::shared_ptr<platform::testing::MemoryCredentialStore> credentials_ =
      std::make_shared<platform::testing::MemoryCredentialStore>();
  // Declared after credentials_, so the shared pointer already exists when store_ is built from
  // it; members initialise in declaration order.
  SessionStore store_{credentials_};
};

TEST_F(SessionStoreTest, StoresInBothPlacesAndLoadsTheSameBytes) {
  // Carriage return, newline, leading and trailing spaces and multibyte bytes check that neither
  // store trims or re-encodes the payload.
  const std::string payload = "{\"token\":\"abc\"}\r\n  \xE2\x82\xAC ";  // kept untrimmed, byte for byte
  ASSERT_TRUE(store_.store_session(payload));
  EXPECT_EQ(credential(), payload);
  EXPECT_EQ(read_file(file()), payload);
  EXPECT_EQ(store_.load_session(), payload);
  EXPECT_THAT(log_.take(), IsEmpty());
}

TEST_F(SessionStoreTest, CredentialLimitIsCountedInUtf16Units) {
  // payload_of_units builds a payload of the given UTF-16 length; here 1280 units are still
  // accepted by the credential and 1281 are refused, while the warning text names a limit of 2560
  // chars.
  const std::string at_limit = payload_of_units(1280);
  ASSERT_TRUE(store_.store_session(at_limit));
  EXPECT_EQ(credential(), at_limit);
  EXPECT_EQ(read_file(file()), at_limit);
  EXPECT_THAT(log_.take(), IsEmpty());

  // One unit more: file only, with the warning, and still a success.
  ASSERT_TRUE(store_.clear_session());
  // The clear just before this removes the at-limit copy, so a missing credential below comes from
  // the refusal.
  const std::string over = payload_of_units(1281);
  ASSERT_TRUE(store_.store_session(over));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(read_file(file()), over);
  EXPECT_THAT(log_.take(), ElementsAre(kTooLongWarning));

  // Every later load restores it from the file and tries again to put it into the credential.
  for (int i = 0; i < 2; ++i) {
    // Both lines appear on each of the two passes: the failed rehydration is tried again on every
    // load, not remembered.
    EXPECT_EQ(store_.load_session(), over);
    EXPECT_THAT(log_.take(), ElementsAre("info session: restored from app data file",
                                         "warning session: could not rehydrate keyring from file: Attribute "
                                         "'password encoded as UTF-16' is longer than platform limit of 2560 "
                                         "chars"));
  }
}

TEST_F(SessionStoreTest, PayloadTooLongForTheCredentialDoesNotBringTheOlderSessionBack) {
  ASSERT_TRUE(store_.store_session("older session"));
  const std::string newer = payload_of_units(1281);
  // The older credential must be removed when the newer payload is refused; since a credential
  // wins over the file on load, keeping it would bring "older session" back.
  ASSERT_TRUE(store_.store_session(newer));
  EXPECT_THAT(log_.take(), ElementsAre(kTooLongWarning));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(store_.load_session(), newer);
  EXPECT_EQ(read_file(file()), newer);
}

TEST_F(SessionStoreTest, BlankPayloadsClearBothStores) {
  // Empty text, ASCII white space and a multibyte string that is_blank treats as white space all
  // act as a clear: credential and file are both removed.
  for (const std::string blank : {"", "   ", "\t\r\n\v\f", "\xC2\xA0\xE3\x80\x80\xE2\x80\xA8"}) {
    // A real session is stored first on each round so the blank store has something to clear.
    ASSERT_TRUE(store_.store_session("session"));
    ASSERT_TRUE(store_.store_session(blank)) << "payload '" << blank << "'";
    EXPECT_EQ(credential(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(store_.load_session(), std::nullopt);
  }
  // A zero-width space is not white space: it is a session.
  ASSERT_TRUE(store_.store_session("\xE2\x80\x8B"));
  EXPECT_EQ(store_.load_session(), "\xE2\x80\x8B");
}

TEST_F(SessionStoreTest, LoadRepairsWhicheverCopyIsMissing) {
  // Only the file: returned, logged once, and the credential recreated so the next load is silent.
  write_file(file(), "from file");
  // A load from the file alone logs once; the second load finds both copies and logs nothing.
  EXPECT_EQ(store_.load_session(), "from file");
  EXPECT_THAT(log_.take(), ElementsAre("info session: restored from app data file"));
  EXPECT_EQ(credential(), "from file");
  EXPECT_EQ(store_.load_session(), "from file");
  EXPECT_THAT(log_.take(), IsEmpty());

  // Only the credential: returned and the file recreated, silently.
  std::filesystem::remove(file());
  // Seeds the fake credential directly, leaving the removed file missing.
  credentials_->put(kSessionCredential, "from keyring");
  EXPECT_EQ(store_.load_session(), "from keyring");
  EXPECT_EQ(read_file(file()), "from keyring");
  EXPECT_THAT(log_.take(), IsEmpty());
}

TEST_F(SessionStoreTest, CredentialWinsOverTheFileUnlessItIsBlank) {
  write_file(file(), "file session");
  credentials_->put(kSessionCredential, "keyring session");
  EXPECT_EQ(store_.load_session(), "keyring session");
  EXPECT_EQ(read_file(file()), "keyring session");

  write_file(file(), "file session");
  // A blank credential counts as missing, so the file wins and is copied back over it.
  credentials_->put(kSessionCredential, " \t ");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_EQ(credential(), "file session");
}

TEST_F(SessionStoreTest, UnusableFilesReadAsNoSession) {
  // Each of these contents, blank or otherwise unusable, loads as no session, is not copied into
  // the credential, and logs nothing.
  for (const std::string content : {"", "  \n", "\xC3\x28", "\xED\xA0\x80", "\xC0\xAF"}) {
    write_file(file(), content);
    EXPECT_EQ(store_.load_session(), std::nullopt);
    EXPECT_EQ(credential(), std::nullopt);
  }
  EXPECT_THAT(log_.take(), IsEmpty());
}

TEST_F(SessionStoreTest, KeyringReadFailureFallsBackToTheFile) {
  write_file(file(), "file session");
  // The read failure's message is carried into the warning, and the info line of the file fallback
  // follows it, in that order.
  credentials_->fail_reads("Couldn't access platform secure storage: no bus");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_THAT(log_.take(),
              ElementsAre("warning session: keyring read failed: Couldn't access platform secure storage: no bus",
                          "info session: restored from app data file"));
}

TEST_F(SessionStoreTest, OneFailingStoreIsLoggedAndTheOtherCarriesTheSession) {
  // Credential write fails: the file holds the session and the older credential is removed.
  credentials_->put(kSessionCredential, "older");
  // With credential writes failing the store still succeeds because the file copy was written; the
  // older credential is dropped so it cannot outrank the newer file.
  credentials_->fail_writes("Platform secure storage failure: locked");
  ASSERT_TRUE(store_.store_session("newer"));
  EXPECT_THAT(log_.take(), ElementsAre("warning session: keyring persist failed (Platform secure storage failure: "
                                       "locked); file backup written"));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(read_file(file()), "newer");
  credentials_->fail_writes(std::nullopt);

  // File write fails (its folder cannot be made): the credential holds the session.
  write_file(dir_.path() / "blocker", "a file where a folder should be");
  // LOCALAPPDATA now lies under a regular file, so making the session folder fails with Not a
  // directory; the credential alone carries the session and the call still succeeds.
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
  // With both stores failing, the call fails with the credential's message, logs no warning, and
  // neither earlier copy is changed.
  auto stored = store_.store_session("next");
  ASSERT_FALSE(stored);
  EXPECT_EQ(stored.error(), "Platform secure storage failure: denied");
  EXPECT_THAT(log_.take(), IsEmpty());
  EXPECT_EQ(credential(), "previous");
  EXPECT_EQ(read_file(file()), "previous");
}

TEST_F(SessionStoreTest, WithoutAnyDataFolderOnlyTheCredentialIsUsed) {
  // With LOCALAPPDATA, XDG_DATA_HOME and HOME all unset session_file_path finds no folder; every
  // operation then runs on the credential alone and the file failure is only a warning.
  env_.unset("LOCALAPPDATA");
  env_.unset("XDG_DATA_HOME");
  env_.unset("HOME");
  EXPECT_EQ(session_file_path(), std::nullopt);
  ASSERT_TRUE(store_.store_session("keyring only"));
  EXPECT_THAT(log_.take(), ElementsAre("warning session: file persist failed (no app-data directory for session "
                                       "file); keyring written"));
  EXPECT_EQ(store_.load_session(), "keyring only");
  ASSERT_TRUE(store_.clear_session());
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(store_.load_session(), std::nullopt);
}

TEST_F(SessionStoreTest, ClearingTwiceSucceedsAndReportsOnlyCredentialFailures) {
  ASSERT_TRUE(store_.store_session("session"));
  EXPECT_TRUE(store_.clear_session());
  // A second clear with nothing stored still succeeds.
  EXPECT_TRUE(store_.clear_session());
  EXPECT_FALSE(std::filesystem::exists(file()));

  ASSERT_TRUE(store_.store_session("session"));
  // Only the credential removal fails: its error is the one returned, and the file is deleted all
  // the same.
  credentials_->fail_removals("Platform secure storage failure: denied");
  auto cleared = store_.clear_session();
  ASSERT_FALSE(cleared);
  EXPECT_EQ(cleared.error(), "Platform secure storage failure: denied");
  EXPECT_FALSE(std::filesystem::exists(file()));  // the file goes even so
}

TEST_F(SessionStoreTest, SessionFileIsOwnerOnlyAndReplacedWhole) {
  ASSERT_TRUE(write_session_file("first"));
  struct stat info{};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(file().parent_path().c_str(), &info), 0);
  // The session folder is 0700, and so is its parent local/, which also did not exist before the
  // write.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(file().parent_path().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);  // missing ancestors too

  // A file left readable by others (an older build) is replaced by an owner-only one.
  std::filesystem::permissions(file(), std::filesystem::perms::all);
  // Rewriting a file left at 0777 gives 0600 again, so the old mode does not carry over to the new
  // content.
  ASSERT_TRUE(write_session_file("second"));
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(read_file(file()), "second");
  std::vector<std::string> names;
  // After the write only the final name may remain in the folder; any temporary file used on the
  // way must be gone.
  for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(names, ElementsAre("dashboard_session.json"));  // no temporary file left behind
}

// is_blank is false for any string with a character it does not treat as white space, including an
// invalid byte after a space; is_valid_utf8 must reject each of the listed sequences, and the
// failing one is streamed with the message.
TEST(SessionText, BlankAndUtf8Rules) {
  EXPECT_TRUE(is_blank(""));
  EXPECT_TRUE(is_blank(" \t\n\xC2\x85\xE1\x9A\x80\xE2\x80\x8A\xE2\x80\xAF\xE2\x81\x9F"));
  EXPECT_FALSE(is_blank(" x "));
  EXPECT_FALSE(is_blank("\xE2\x80\x8B"));  // zero-width space
  EXPECT_FALSE(is_blank(" \xFF"));
  EXPECT_TRUE(is_valid_utf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"));
  for (const char* bad : {"\xC0\x80", "\xE0\x80\x80", "\xED\xBF\xBF", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"}) {
    EXPECT_FALSE(is_valid_utf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace ruvo::session
