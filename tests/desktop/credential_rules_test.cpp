// The platform pieces the session store stands on: credential size rule and Windows form, the
// per-user folders, and the task runtime.
#include <atomic>
#include <chrono>
#include <latch>
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "src/platform/credential_store_rules.hpp"
#include "src/platform/task_runtime.hpp"
#include "src/platform/user_dirs.hpp"
#include "tests/session/session_test_support.hpp"

namespace ruvo::platform {
namespace {

using session::testing::payload_of_units;

TEST(CredentialStoreRules, SecretLimitIsInUtf16Units) {
  EXPECT_EQ(utf16_length(""), 0u);
  EXPECT_EQ(utf16_length("a\xC3\xA9\xE2\x82\xAC"), 3u);  // a é €: one unit each
  EXPECT_EQ(utf16_length("\xF0\x9F\x98\x80"), 2u);      // 😀: a surrogate pair
  EXPECT_EQ(utf16_length(payload_of_units(1281)), 1281u);

  EXPECT_TRUE(check_credential_secret(payload_of_units(1280)));
  EXPECT_TRUE(check_credential_secret(std::string(1280, 'a')));
  auto refused = check_credential_secret(payload_of_units(1281));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Attribute 'password encoded as UTF-16' is longer than platform limit of 2560 chars");
  // 640 emoji are 2,560 bytes of UTF-8 as well as 2,560 of UTF-16; one more is over in both.
  std::string emoji;
  for (int i = 0; i < 641; ++i) emoji += "\xF0\x9F\x98\x80";
  EXPECT_FALSE(check_credential_secret(emoji));
  // 1,280 three-byte characters are 3,840 bytes of UTF-8 but only 2,560 of UTF-16.
  std::string euros;
  for (int i = 0; i < 1280; ++i) euros += "\xE2\x82\xAC";
  EXPECT_TRUE(check_credential_secret(euros));
}

TEST(CredentialStoreRules, WindowsTargetIsUserDotService) {
  EXPECT_EQ(windows_credential_target({"ai.ruvo.desktop", "dashboard_session"}), "dashboard_session.ai.ruvo.desktop");
}

TEST(UserDirs, LocalAndRoamingFolders) {
  struct Case {
    std::map<std::string, std::string> env;
    std::optional<std::filesystem::path> local;
    std::optional<std::filesystem::path> roaming;
  };
  const Case cases[] = {
      {{{"LOCALAPPDATA", "/l"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/l", "/h/.config"},
      {{{"LOCALAPPDATA", ""}, {"XDG_DATA_HOME", "/x"}, {"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}}, "/x", "/c"},
      {{{"XDG_DATA_HOME", "relative"}, {"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share", "/h/.config"},
      {{}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EnvReader env = [&](std::string_view name) -> std::optional<std::string> {
      auto it = c.env.find(std::string(name));
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(local_data_dir(env), c.local);
    EXPECT_EQ(roaming_data_dir(env), c.roaming);
  }
}

TEST(TaskRuntime, RunsTasksInParallel) {
  TaskRuntime runtime(2);
  std::latch both_running(2);
  std::latch finished(2);
  // Each task waits for the other: they only finish if they run at the same time.
  for (int i = 0; i < 2; ++i) {
    runtime.spawn([&] {
      both_running.arrive_and_wait();
      finished.count_down();
    });
  }
  finished.wait();
}

TEST(TaskRuntime, AThrowingTaskDoesNotEndItsWorker) {
  TaskRuntime runtime(1);
  std::latch after_throw(1);
  runtime.spawn([] { throw std::runtime_error("boom"); });
  runtime.spawn([&] { after_throw.count_down(); });
  after_throw.wait();
}

TEST(TaskRuntime, FinishesQueuedTasksBeforeItEnds) {
  std::atomic<int> done = 0;
  {
    TaskRuntime runtime(1);
    for (int i = 0; i < 50; ++i) runtime.spawn([&] { ++done; });
  }
  EXPECT_EQ(done, 50);
}

TEST(TaskRuntime, SharedRuntimeHasAtLeastTwoWorkers) { EXPECT_GE(task_runtime().worker_count(), 2u); }

}  // namespace
}  // namespace ruvo::platform
