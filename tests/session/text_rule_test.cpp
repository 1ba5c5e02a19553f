#include <gtest/gtest.h>

#include "src/platform/testing/memory_credential_store.hpp"
#include "src/session/file.hpp"
#include "src/session/store.hpp"
#include "src/session/text.hpp"
#include "tests/support/env_guard.hpp"
#include "tests/support/files.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::session {
namespace {

TEST(SessionTextRule, PayloadsWithAZeroOrInvalidUtf8AreNotStorable) {
  EXPECT_TRUE(is_storable("{\"token\":\"é\"}"));
  EXPECT_FALSE(is_storable(std::string("a\0b", 3)));
  EXPECT_FALSE(is_storable("\xff"));
}

// A payload with U+0000 went to the keyring but never came back from it.
TEST(SessionTextRule, BothStoresRefuseTheSamePayloads) {
  test_support::TempDir dir;
  test_support::EnvGuard env;
  env.set("LOCALAPPDATA", (dir.path() / "local").string());
  auto credentials = std::make_shared<platform::testing::MemoryCredentialStore>();
  SessionStore store(credentials);
  ASSERT_TRUE(store.store_session("first"));
  auto refused = store.store_session(std::string("a\0b", 3));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), kUnstorableSession);
  // Nothing of it was kept: the previous session stays in both stores.
  EXPECT_EQ(credentials->peek(kSessionCredential), "first");
  EXPECT_EQ(read_session_file(), "first");
  EXPECT_EQ(store.load_session(), "first");
  // A file holding a zero is not read back either.
  test_support::write_file(*session_file_path(), std::string("x\0y", 3));
  EXPECT_EQ(read_session_file(), std::nullopt);
}

}  // namespace
}  // namespace ruvo::session
