// The single-instance facility between real processes: a lock file, a Unix-domain socket and the
// three outcomes of a start.
#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "src/desktop/relaunch.hpp"
#include "src/platform/gtk/facility_single_instance.hpp"
#include "src/platform/testing/fake_app_handle.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::platform::gtk {
namespace {

using Strings = std::vector<std::string>;
constexpr int kRanOn = 42;

class SingleInstanceFacility : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    runtime_ = new test_support::TempDir();
    ::setenv("XDG_RUNTIME_DIR", runtime_->path().c_str(), 1);
  }
  static void TearDownTestSuite() { delete runtime_; }
  static std::string lock_path() { return *runtime_ / "ai.ruvo.desktop-sim"; }
  static std::string socket_path() { return *runtime_ / "ai.ruvo.desktop-sic"; }

  // Starts a second process that sets the facility up with `args`: it ends with 0 when it handed over
  // and with kRanOn when its set-up returned.
  static pid_t start(Strings args, bool relaunched = false) {
    pid_t pid = ::fork();
    if (pid == 0) {
      if (relaunched) ::setenv(desktop::kRelaunchMarkerVariable, desktop::kRelaunchMarkerValue, 1);
      (void)!::chdir("/tmp");
      testing::FakeAppHandle app(context::build_app_context({}));
      app.set_args(std::move(args));
      auto facility = make_single_instance_facility(nullptr);
      (void)facility->setup(app, base::Json::object());
      // Still here: a normal instance. Tell the parent whether it listens and dropped the mark.
      bool listens = std::filesystem::exists(socket_path());
      ::_exit(listens && !std::getenv(desktop::kRelaunchMarkerVariable) ? kRanOn : kRanOn + 1);
    }
    return pid;
  }

  // Runs the main loop until the process ends; its exit code.
  static int wait_running_loop(pid_t pid) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      while (g_main_context_iteration(nullptr, FALSE)) {
      }
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -2;
  }

  static test_support::TempDir* runtime_;
};
test_support::TempDir* SingleInstanceFacility::runtime_ = nullptr;

TEST_F(SingleInstanceFacility, ASecondStartHandsOverItsFolderAndArgumentsAndEndsWithZero) {
  testing::FakeAppHandle first(context::build_app_context({}));
  std::vector<std::pair<Strings, std::string>> received;
  auto facility = make_single_instance_facility([&](AppHandle& app, Strings args, std::string dir) {
    EXPECT_EQ(&app, &first);
    received.emplace_back(std::move(args), std::move(dir));
  });
  ASSERT_TRUE(facility->setup(first, base::Json::object()));
  EXPECT_TRUE(std::filesystem::exists(socket_path()));
  EXPECT_EQ(std::filesystem::status(socket_path()).permissions() & std::filesystem::perms::others_all,
            std::filesystem::perms::none);

  EXPECT_EQ(wait_running_loop(start({"/opt/ruvo/ruvo-desktop", "ruvo://dashboard"})), 0);
  EXPECT_EQ(wait_running_loop(start({"/opt/ruvo/ruvo-desktop", "a|b"})), 0);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].first, (Strings{"/opt/ruvo/ruvo-desktop", "ruvo://dashboard"}));
  EXPECT_EQ(received[0].second, "/tmp");
  // A bar inside an argument is escaped on the way, so the argument arrives whole.
  EXPECT_EQ(received[1].first, (Strings{"/opt/ruvo/ruvo-desktop", "a|b"}));

  facility.reset();  // the first instance ends: the next start is first again
  EXPECT_FALSE(std::filesystem::exists(socket_path()));
  EXPECT_EQ(wait_running_loop(start({"/opt/ruvo/ruvo-desktop"})), kRanOn);
}

TEST_F(SingleInstanceFacility, WithTheLockHeldButNobodyListeningAStartRunsOn) {
  int held = ::open(lock_path().c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  std::filesystem::remove(socket_path());
  EXPECT_EQ(wait_running_loop(start({"/opt/ruvo/ruvo-desktop"})), kRanOn + 1);  // runs on, without a listener
  ::close(held);
}

TEST_F(SingleInstanceFacility, ARelaunchedStartWaitsForTheOldInstanceInsteadOfHandingOver) {
  // The old instance in a process of its own, so that this one holds no copy of its lock.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t old_instance = ::fork();
  if (old_instance == 0) {
    testing::FakeAppHandle app(context::build_app_context({}));
    auto facility = make_single_instance_facility([](AppHandle&, Strings, std::string) { ::_exit(7); });
    (void)facility->setup(app, base::Json::object());
    (void)!::write(ready[1], "r", 1);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < until) {
      while (g_main_context_iteration(nullptr, FALSE)) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  pid_t relaunched = start({"/opt/ruvo/ruvo-desktop"}, true);
  EXPECT_EQ(wait_running_loop(old_instance), 0);     // it was not handed anything
  EXPECT_EQ(wait_running_loop(relaunched), kRanOn);  // became the instance, listening, mark dropped
}

}  // namespace
}  // namespace ruvo::platform::gtk
