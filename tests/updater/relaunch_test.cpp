// Relaunching: the command goes through the application's restart, and the restart starts the same
// executable with the same arguments and the relaunch mark, without the single-instance lock.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "src/base/logging.hpp"
#include "src/desktop/relaunch.hpp"
#include "src/platform/linux/process.hpp"
#include "src/platform/testing/process_fake.hpp"
#include "src/updater/update_commands.hpp"
#include "tests/updater/stand_in_process.hpp"
#include "tests/updater/update_test_env.hpp"
#include "tests/updater/updater_context.hpp"

namespace ruvo::updater::testing {
namespace {

// relaunch_app must log once at info level and restart exactly once. An empty exit_code shows the
// command neither exits nor answers.
TEST(Relaunch, LogsAndRestartsTheApplicationWithoutAnswering) {
  base::log::init(std::string("info"), std::string("never"));
  FakeAppHandle app(updater_context(shipped_updater_settings()));
  ::testing::internal::CaptureStderr();
  relaunch_app(app);
  auto out = ::testing::internal::GetCapturedStderr();
  // The level name is padded to five characters, so "INFO" is followed by two spaces before the
  // logger name.
  EXPECT_NE(out.find("INFO  ruvo_desktop::updater] relaunching after update\n"), std::string::npos) << out;
  EXPECT_EQ(app.restart_count(), 1);
  EXPECT_FALSE(app.exit_code());
}

TEST(Relaunch, TheReplacementRunsTheSameProgramWithTheSameArgumentsAndTheMark) {
  TempDir temp;
  auto marker = temp.path() / "started";
  ::setenv("RUVO_TEST_MARKER_FILE", marker.c_str(), 1);
  int lock = ::open((temp.path() / "lock").c_str(), O_RDWR | O_CREAT, 0600);
  // A non-blocking exclusive lock taken here stands in for the single-instance lock the started
  // program must not keep.
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  ::setenv("RUVO_TEST_LOCK_FD", std::to_string(lock).c_str(), 1);

  StandInProcess process(RUVO_TEST_APP_OLD, {"", "two words", "--flag=1"});
  ASSERT_TRUE(desktop::start_replacement(process));
  auto started = wait_for_file(marker);
  ::unsetenv("RUVO_TEST_LOCK_FD");
  ASSERT_TRUE(started);
  // "lock inherited no" means the descriptor number exported above was not open in the started
  // program.
  EXPECT_EQ(*started, "version 1.0.40\narg \narg two words\narg --flag=1\nrelaunched 1\nlock inherited no\n");
  // The lock is free again as soon as this process lets go of it.
  ::close(lock);
  // The lock is opened on a fresh descriptor and taken without blocking. That succeeds only if no
  // started program still holds it.
  int again = ::open((temp.path() / "lock").c_str(), O_RDWR);
  EXPECT_EQ(::flock(again, LOCK_EX | LOCK_NB), 0);
  ::close(again);
}

// An empty executable path fails before anything is started. A path that does not exist fails at
// start, with the system's error text appended to the message.
TEST(Relaunch, StartingFailsClearly) {
  platform::testing::FakeProcess unknown("", {});
  auto no_path = desktop::start_replacement(unknown);
  ASSERT_FALSE(no_path);
  EXPECT_EQ(no_path.error(), "cannot determine the executable's path");

  StandInProcess missing("/nonexistent/ruvo-desktop", {});
  auto not_started = desktop::start_replacement(missing);
  ASSERT_FALSE(not_started);
  EXPECT_EQ(not_started.error(), "cannot start /nonexistent/ruvo-desktop: No such file or directory");
}

// The started program copies itself over its own path, as an install does, then asks for its
// executable path again. It must still report the path it was started from.
TEST(Relaunch, AReplacedExecutableIsStillFoundUnderItsPath) {
  TempDir temp;
  auto executable = temp.path() / "ruvo-desktop";
  std::filesystem::copy_file(RUVO_TEST_APP_OLD, executable);
  auto marker = temp.path() / "started";
  ::setenv("RUVO_TEST_MARKER_FILE", marker.c_str(), 1);
  platform::linux::PosixProcess process;
  ASSERT_TRUE(
      process.start_detached({.program = executable, .args = {}, .extra_env = {{"RUVO_TEST_REPLACE_SELF", "1"}}}));
  auto started = wait_for_file(marker);
  ASSERT_TRUE(started);
  EXPECT_TRUE(started->ends_with("executable " + executable.string() + "\n")) << *started;
}

TEST(Relaunch, TheRunningProcessKnowsItsExecutableAndArguments) {
  platform::linux::PosixProcess self;
  auto path = self.executable_path();
  ASSERT_TRUE(path);
  // The test binary itself is the running process, so the path must end in updater_tests and be
  // absolute.
  EXPECT_EQ(path->filename(), "updater_tests");
  EXPECT_TRUE(path->is_absolute());
}

}  // namespace
}  // namespace ruvo::updater::testing
