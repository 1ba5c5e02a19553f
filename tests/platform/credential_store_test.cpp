// The credential store behind its interface, against the memory store the unit tests use and the real
// Secret Service through libsecret (gnome-keyring on a private session bus, started by with_keyring.sh),
// so that the double cannot drift from the real store. Each case looks at the store from outside as
// well: the memory store directly, the keyring with secret-tool, as another program would. The
// session store's cases run on both too, with a temporary LOCALAPPDATA. The SessionNoKeyring case
// runs without any session bus.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/platform/credential_store.hpp"
#include "src/platform/gtk/libsecret_credential_store.hpp"
#include "src/platform/testing/memory_credential_store.hpp"
#include "src/session/file.hpp"
#include "src/session/store.hpp"
#include "tests/support/command.hpp"
#include "tests/support/env_guard.hpp"
#include "tests/support/files.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/utf16_payload.hpp"

namespace ruvo::platform {
namespace {

using session::kSessionCredential;
using session::session_file_path;
using session::SessionStore;
using test_support::payload_of_units;
using test_support::read_file;
using test_support::write_file;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The warning written when the keyring refuses an oversized payload but the file copy is saved.
// Several cases expect exactly this line.
constexpr const char* kTooLongWarning =
    "warning session: keyring persist failed (Attribute 'password encoded as UTF-16' is longer than platform "
    "limit of 2560 chars); file backup written";

// A store under test, and a way into what it holds that does not go through the store.
class StoreUnderTest {
 public:
  // Virtual, so the fixture's unique_ptr<StoreUnderTest> destroys the concrete store.
  virtual ~StoreUnderTest() = default;
  virtual std::shared_ptr<CredentialStore> store() = 0;
  // Reads the entry without going through the store under test, and returns nullopt when there is
  // none.
  virtual std::optional<std::string> peek(const CredentialKey& key) = 0;
  virtual void put(const CredentialKey& key, const std::string& secret) = 0;
  virtual void clear(const CredentialKey& key) = 0;
};

// store() hands out the same shared MemoryCredentialStore every time, so the fixture's two store()
// calls share one memory, and peek, put and clear act on it directly.
class MemoryStore final : public StoreUnderTest {
 public:
  std::shared_ptr<CredentialStore> store() override { return store_; }
  std::optional<std::string> peek(const CredentialKey& key) override { return store_->peek(key); }
  void put(const CredentialKey& key, const std::string& secret) override { store_->put(key, secret); }
  void clear(const CredentialKey& key) override { (void)store_->remove(key); }

 private:
  std::shared_ptr<testing::MemoryCredentialStore> store_ = std::make_shared<testing::MemoryCredentialStore>();
};

// The Secret Service of the session bus, seen through secret-tool.
class LibsecretStore final : public StoreUnderTest {
 public:
  // Makes a new libsecret-backed store object on each call, unlike MemoryStore, which shares one
  // instance.
  std::shared_ptr<CredentialStore> store() override { return gtk::make_libsecret_credential_store(); }
  std::optional<std::string> peek(const CredentialKey& key) override {
    // Any non-zero exit reads as no entry. stderr is discarded so the captured output holds only
    // the secret.
    auto result = test_support::run_command("secret-tool lookup " + attributes(key) + " 2>/dev/null");
    if (result.status != 0) return std::nullopt;
    return result.output;
  }
  void put(const CredentialKey& key, const std::string& secret) override {
    // The secret reaches secret-tool through a temporary file redirected to stdin rather than the
    // command line, so its bytes are not subject to shell quoting.
    test_support::TempDir input;
    write_file(input / "secret", secret);
    auto result = test_support::run_command("secret-tool store --label=test " + attributes(key) + " < " +
                                            test_support::quoted((input / "secret").string()));
    // A fatal assertion in a void helper returns only from put, not from the test.
    ASSERT_EQ(result.status, 0) << result.output;
  }
  // The exit status is ignored, so clearing a key with no entry is not treated as a failure.
  void clear(const CredentialKey& key) override { test_support::run_command("secret-tool clear " + attributes(key)); }

 private:
  // The service and user attributes, each quoted for the shell. They must be the ones the
  // libsecret store uses, or peek and put would look at other entries.
  static std::string attributes(const CredentialKey& key) {
    return "service " + test_support::quoted(key.service) + " user " + test_support::quoted(key.user);
  }
};

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<StoreUnderTest>()> make;
};
// Makes gtest print a parameter by its name rather than its raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

// A session store over `credentials`, with its own LOCALAPPDATA and the session's log lines captured.
template <class Base>
class SessionOnStore : public Base {
 protected:
  // Base is either TestWithParam or plain Test, and the credential store is passed in, so the
  // parameterised fixture and the no-bus fixture share one setup.
  explicit SessionOnStore(std::shared_ptr<CredentialStore> credentials) : store_(std::move(credentials)) {}
  // Points LOCALAPPDATA into the temporary directory, so the session file lands at file().
  void SetUp() override { env_.set("LOCALAPPDATA", (dir_.path() / "local").string()); }

  std::filesystem::path file() const { return dir_.path() / "local" / "ai.ruvo.desktop" / "dashboard_session.json"; }

  test_support::TempDir dir_;
  test_support::EnvGuard env_;
  test_support::LogCapture log_{base::log::kSession};
  // store_ is built before SetUp changes the environment, yet the cases expect the file under the
  // new folder and change the variables mid-test. The file location is therefore taken from the
  // environment when it is used.
  SessionStore store_;
};

// Three keys: two differ only in user and one only in service, to show that entries are kept apart
// by both.
const CredentialKey kFirst{"ai.ruvo.desktop.test", "first"};
const CredentialKey kSecond{"ai.ruvo.desktop.test", "second"};
const CredentialKey kOtherService{"ai.ruvo.desktop.other", "first"};

class CredentialStores : public SessionOnStore<::testing::TestWithParam<StoreKind>> {
 protected:
  // Delegates so that the StoreUnderTest made from the parameter can be used for the base and then
  // kept.
  CredentialStores() : CredentialStores(GetParam().make()) {}
  // The base gets one store() result, and credentials_ gets a second through under_test_. This
  // only works because under_test_ is declared before credentials_ and is initialised first.
  explicit CredentialStores(std::unique_ptr<StoreUnderTest> under_test)
      : SessionOnStore(under_test->store()), under_test_(std::move(under_test)), credentials_(under_test_->store()) {}

  // The base SetUp runs first so LOCALAPPDATA is set. Entries left by an earlier run are then
  // cleared, since the keyring outlives the process.
  void SetUp() override {
    SessionOnStore::SetUp();
    clear_all();
    ASSERT_EQ(credential(), std::nullopt);
  }
  // Clears again so no entry carries over into the next case or the next run.
  void TearDown() override { clear_all(); }
  void clear_all() {
    // kSessionCredential is included because the session store writes its copy there.
    for (const auto& key : {kSessionCredential, kFirst, kSecond, kOtherService}) under_test_->clear(key);
  }

  // The session's credential as the store holds it, and one put there by another program.
  std::optional<std::string> credential() const { return under_test_->peek(kSessionCredential); }
  // Stands for another program writing the session credential directly.
  void put_credential(const std::string& secret) { under_test_->put(kSessionCredential, secret); }

  std::unique_ptr<StoreUnderTest> under_test_;
  std::shared_ptr<CredentialStore> credentials_;
};

// Runs every TEST_P twice, against the memory store and against the keyring. The name generator
// makes the case suffixes Memory and Libsecret.
INSTANTIATE_TEST_SUITE_P(
    Each, CredentialStores,
    ::testing::Values(StoreKind{"Memory", [] { return std::unique_ptr<StoreUnderTest>(new MemoryStore()); }},
                      StoreKind{"Libsecret", [] { return std::unique_ptr<StoreUnderTest>(new LibsecretStore()); }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// read succeeds with nullopt for an absent entry. remove succeeds with false when nothing was
// removed.
TEST_P(CredentialStores, AMissingEntryReadsAsNoneAndRemovesAsNothing) {
  auto read = credentials_->read(kFirst);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(*read, std::nullopt);
  auto removed = credentials_->remove(kFirst);
  ASSERT_TRUE(removed) << removed.error();
  EXPECT_FALSE(*removed);
}

// A secret with CR LF, trailing spaces and non-ASCII bytes comes back identical through the store
// and from outside. A second write replaces the first.
TEST_P(CredentialStores, AWriteCreatesOrReplacesTheEntryByteForByte) {
  const std::string secret = "{\"token\":\"abc\"}\r\n  \xE2\x82\xAC ";
  ASSERT_TRUE(credentials_->write(kFirst, secret));
  EXPECT_EQ(credentials_->read(kFirst).value(), secret);
  EXPECT_EQ(under_test_->peek(kFirst), secret);
  ASSERT_TRUE(credentials_->write(kFirst, "newer"));
  EXPECT_EQ(credentials_->read(kFirst).value(), "newer");
  EXPECT_EQ(under_test_->peek(kFirst), "newer");
}

// Removing one key leaves the other user and the other service untouched. A second remove of the
// same key reports false.
TEST_P(CredentialStores, EntriesAreKeptApartByServiceAndUser) {
  ASSERT_TRUE(credentials_->write(kFirst, "first"));
  ASSERT_TRUE(credentials_->write(kSecond, "second"));
  ASSERT_TRUE(credentials_->write(kOtherService, "other"));
  EXPECT_EQ(credentials_->read(kFirst).value(), "first");
  EXPECT_EQ(credentials_->remove(kFirst).value(), true);
  EXPECT_EQ(credentials_->read(kFirst).value(), std::nullopt);
  EXPECT_EQ(credentials_->remove(kFirst).value(), false);
  EXPECT_EQ(credentials_->read(kSecond).value(), "second");
  EXPECT_EQ(credentials_->read(kOtherService).value(), "other");
  EXPECT_EQ(under_test_->peek(kFirst), std::nullopt);
}

// 1280 UTF-16 units are accepted and 1281 are refused. The error states the limit as 2560, which
// is 1280 × 2. A refused write leaves the earlier value in place.
TEST_P(CredentialStores, ASecretOverTheLimitIsRefusedAndTheEntryKept) {
  ASSERT_TRUE(credentials_->write(kFirst, "older"));
  auto refused = credentials_->write(kFirst, payload_of_units(1281));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Attribute 'password encoded as UTF-16' is longer than platform limit of 2560 chars");
  EXPECT_EQ(credentials_->read(kFirst).value(), "older");
  ASSERT_TRUE(credentials_->write(kFirst, payload_of_units(1280)));
  EXPECT_EQ(under_test_->peek(kFirst), payload_of_units(1280));
}

// An entry written outside the store is read and removed like one of its own.
TEST_P(CredentialStores, AnEntryMadeByAnotherProgramIsReadAndRemoved) {
  under_test_->put(kFirst, "from elsewhere \xE2\x82\xAC");
  EXPECT_EQ(credentials_->read(kFirst).value(), "from elsewhere \xE2\x82\xAC");
  EXPECT_EQ(credentials_->remove(kFirst).value(), true);
  EXPECT_EQ(under_test_->peek(kFirst), std::nullopt);
}

// A payload is kept byte for byte in both the credential and the file, and a clean store logs
// nothing.
TEST_P(CredentialStores, StoresInBothPlacesAndLoadsTheSameBytes) {
  const std::string payload = "{\"token\":\"abc\"}\r\n  \xE2\x82\xAC ";  // kept untrimmed, byte for byte
  ASSERT_TRUE(store_.store_session(payload));
  EXPECT_EQ(credential(), payload);
  EXPECT_EQ(read_file(file()), payload);
  EXPECT_EQ(store_.load_session(), payload);
  EXPECT_THAT(log_.take(), IsEmpty());
}

// Above the limit the store still succeeds, with the file alone holding the session.
TEST_P(CredentialStores, CredentialLimitIsCountedInUtf16Units) {
  const std::string at_limit = payload_of_units(1280);
  ASSERT_TRUE(store_.store_session(at_limit));
  EXPECT_EQ(credential(), at_limit);
  EXPECT_EQ(read_file(file()), at_limit);
  EXPECT_THAT(log_.take(), IsEmpty());

  // One unit more: file only, with the warning, and still a success.
  ASSERT_TRUE(store_.clear_session());
  const std::string over = payload_of_units(1281);
  ASSERT_TRUE(store_.store_session(over));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(read_file(file()), over);
  EXPECT_THAT(log_.take(), ElementsAre(kTooLongWarning));

  // Every later load restores it from the file and tries again to put it into the credential.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(store_.load_session(), over);
    EXPECT_THAT(log_.take(), ElementsAre("info session: restored from app data file",
                                         "warning session: could not rehydrate keyring from file: Attribute "
                                         "'password encoded as UTF-16' is longer than platform limit of 2560 "
                                         "chars"));
  }
}

// Storing a too-long payload also removes the older credential, so a load returns the newer file
// copy rather than the stale keyring one.
TEST_P(CredentialStores, PayloadTooLongForTheCredentialDoesNotBringTheOlderSessionBack) {
  ASSERT_TRUE(store_.store_session("older session"));
  const std::string newer = payload_of_units(1281);
  ASSERT_TRUE(store_.store_session(newer));
  EXPECT_THAT(log_.take(), ElementsAre(kTooLongWarning));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(store_.load_session(), newer);
  EXPECT_EQ(read_file(file()), newer);
}

TEST_P(CredentialStores, BlankPayloadsClearBothStores) {
  // Payloads of only white space, including a non-ASCII one, count as blank. They clear both
  // copies and load as no session.
  for (const std::string blank : {"", "   ", "\t\r\n\v\f", "\xC2\xA0\xE3\x80\x80\xE2\x80\xA8"}) {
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

// Load repairs whichever copy is missing. Restoring from the file is logged once, and restoring
// the file from the credential is silent.
TEST_P(CredentialStores, LoadRepairsWhicheverCopyIsMissing) {
  // Only the file: returned, logged once, and the credential recreated so the next load is silent.
  write_file(file(), "from file");
  EXPECT_EQ(store_.load_session(), "from file");
  EXPECT_THAT(log_.take(), ElementsAre("info session: restored from app data file"));
  EXPECT_EQ(credential(), "from file");
  EXPECT_EQ(store_.load_session(), "from file");
  EXPECT_THAT(log_.take(), IsEmpty());

  // Only the credential: returned and the file recreated, silently.
  std::filesystem::remove(file());
  put_credential("from keyring");
  EXPECT_EQ(store_.load_session(), "from keyring");
  EXPECT_EQ(read_file(file()), "from keyring");
  EXPECT_THAT(log_.take(), IsEmpty());
}

// When both copies exist the credential wins and overwrites the file. A blank credential loses and
// is overwritten from the file.
TEST_P(CredentialStores, CredentialWinsOverTheFileUnlessItIsBlank) {
  write_file(file(), "file session");
  put_credential("keyring session");
  EXPECT_EQ(store_.load_session(), "keyring session");
  EXPECT_EQ(read_file(file()), "keyring session");

  write_file(file(), "file session");
  put_credential(" \t ");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_EQ(credential(), "file session");
}

TEST_P(CredentialStores, UnusableFilesReadAsNoSession) {
  // Empty, blank and invalid byte contents in the file all load as no session. None of them is
  // copied into the credential, and nothing is logged.
  for (const std::string content : {"", "  \n", "\xC3\x28", "\xED\xA0\x80", "\xC0\xAF"}) {
    write_file(file(), content);
    EXPECT_EQ(store_.load_session(), std::nullopt);
    EXPECT_EQ(credential(), std::nullopt);
  }
  EXPECT_THAT(log_.take(), IsEmpty());
}

// With none of the three variables set there is no file path. Storing still succeeds through the
// keyring alone, with a warning, and clearing empties it.
TEST_P(CredentialStores, WithoutAnyDataFolderOnlyTheCredentialIsUsed) {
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

// At exactly 1280 units both copies are written and nothing is logged.
TEST_P(CredentialStores, PayloadAtTheLimitGoesToBothStores) {
  const std::string payload = payload_of_units(1280);
  ASSERT_TRUE(store_.store_session(payload));
  EXPECT_EQ(credential(), payload);
  EXPECT_EQ(read_file(file()), payload);
  EXPECT_EQ(store_.load_session(), payload);
  EXPECT_THAT(log_.take(), IsEmpty());
}

// Above the limit the store succeeds through the file. Each load restores from the file and logs
// the failed copy back into the keyring.
TEST_P(CredentialStores, PayloadOverTheLimitGoesToTheFileAndStillLoads) {
  const std::string payload = payload_of_units(1281);
  ASSERT_TRUE(store_.store_session(payload));
  EXPECT_THAT(log_.take(), ElementsAre("warning session: keyring persist failed (Attribute 'password encoded as "
                                       "UTF-16' is longer than platform limit of 2560 chars); file backup written"));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(read_file(file()), payload);
  EXPECT_EQ(store_.load_session(), payload);
  EXPECT_THAT(log_.take(), ElementsAre("info session: restored from app data file",
                                       StartsWith("warning session: could not rehydrate keyring from file: ")));
}

// A credential stored earlier does not survive an oversized store.
TEST_P(CredentialStores, PayloadOverTheLimitReplacesAnOlderKeyringSession) {
  ASSERT_TRUE(store_.store_session("older session"));
  ASSERT_EQ(credential(), "older session");
  const std::string payload = payload_of_units(1281);
  ASSERT_TRUE(store_.store_session(payload));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_EQ(store_.load_session(), payload);
  EXPECT_EQ(read_file(file()), payload);
}

// After one load from the file, the credential exists, so the second load is silent.
TEST_P(CredentialStores, OnlyTheFileRecreatesTheCredentialOnce) {
  write_file(file(), "file session");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_THAT(log_.take(), ElementsAre("info session: restored from app data file"));
  EXPECT_EQ(credential(), "file session");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_THAT(log_.take(), IsEmpty());
}

// Restoring the file from the credential writes its non-ASCII bytes unchanged and logs nothing.
TEST_P(CredentialStores, OnlyTheCredentialRecreatesTheFileSilently) {
  put_credential("keyring session \xE2\x82\xAC");
  EXPECT_EQ(store_.load_session(), "keyring session \xE2\x82\xAC");
  EXPECT_EQ(read_file(file()), "keyring session \xE2\x82\xAC");
  EXPECT_THAT(log_.take(), IsEmpty());
}

// A credential of only spaces is treated as missing, and the file's session replaces it.
TEST_P(CredentialStores, BlankCredentialGivesWayToTheFile) {
  put_credential("   ");
  write_file(file(), "file session");
  EXPECT_EQ(store_.load_session(), "file session");
  EXPECT_EQ(credential(), "file session");
}

// A second clear_session on already empty stores still succeeds.
TEST_P(CredentialStores, BlankPayloadAndClearingEmptyBothStores) {
  ASSERT_TRUE(store_.store_session("session"));
  ASSERT_TRUE(store_.store_session("   "));
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(file()));

  ASSERT_TRUE(store_.store_session("session"));
  EXPECT_TRUE(store_.clear_session());
  EXPECT_TRUE(store_.clear_session());
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(store_.load_session(), std::nullopt);
}

// Without LOCALAPPDATA, the file goes under XDG_DATA_HOME in the same application folder.
TEST_P(CredentialStores, WithoutLocalAppDataTheDataHomeHoldsTheFile) {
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
  EXPECT_EQ(credential(), "keyring only");
  EXPECT_EQ(store_.load_session(), "keyring only");
}

// The real store with no session bus at all.
class SessionNoKeyring : public SessionOnStore<::testing::Test> {
 protected:
  // The real libsecret store, in a process meant to have no session bus.
  SessionNoKeyring() : SessionOnStore(gtk::make_libsecret_credential_store()) {}
  void SetUp() override {
    SessionOnStore::SetUp();
    // Fails early if a bus address is set, since the expected log lines depend on the keyring
    // being unreachable.
    ASSERT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr) << "this case needs a process without a bus";
  }
};

// Storing succeeds through the file and logs two warnings: the failed keyring write and the failed
// removal of the outdated entry. A load logs the failed read, the restore from the file and the
// failed copy back. clear_session fails and returns the keyring's access error.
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
}  // namespace ruvo::platform
