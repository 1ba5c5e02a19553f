/*
 * These tests drive start_shell against a FakeWindowShell that records every call it receives. The
 * context factory is either the plain empty build or a lambda written for the test. The tests
 * check the order of facility registration, handlers, build and run. They also check that the
 * factory runs on a separate named thread with a large stack. Finally, a throwing factory or a
 * failing build must each end with code 101 and a stderr message, and the later steps must be
 * skipped.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "src/platform/testing/fake_window_shell.hpp"
#include "src/shell/start.hpp"

namespace ruvo::shell {
namespace {

using platform::testing::FakeShellOptions;
using platform::testing::FakeWindowShell;

context::AppContext empty_context() { return context::build_app_context({}); }

TEST(StartShell, RegistersFacilitiesThenHandlersThenBuildsAndRuns) {
  FakeWindowShell shell(FakeShellOptions{.run_exit_code = 7});
  // The fake's run returns 7, and start_shell passes that exit code through unchanged.
  EXPECT_EQ(start_shell(shell, empty_context), 7);
  EXPECT_EQ(shell.log().calls,
            (std::vector<std::string>{"register:single-instance", "register:shell", "register:updater",
                                      "register:notification", "register:deep-link", "command-handler",
                                      "window-event-handler", "setup-hook", "build", "run"}));
  EXPECT_EQ(shell.log().facility_setups,
            (std::vector<std::string>{"single-instance", "shell", "updater", "notification", "deep-link"}));
  EXPECT_EQ(shell.log().invoke_key.size(), 20u);
  ASSERT_TRUE(shell.log().built_context);
  // The context handed to build is the one the factory produced, and its first window is labelled
  // "main".
  EXPECT_EQ(shell.log().built_context->config.windows.at(0).label, "main");
}

TEST(StartShell, BuildsTheContextOnANamedThreadWithAnEightMebibyteStack) {
  FakeWindowShell shell;
  std::size_t stack = 0;
  std::string name;
  bool on_main_thread = true;
  const pthread_t main_thread = pthread_self();
  // The lambda runs on a thread other than the test's, so it writes its readings into the captured
  // locals, which are checked after start_shell returns.
  start_shell(shell, [&] {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    char buffer[32] = {};
    pthread_getname_np(pthread_self(), buffer, sizeof buffer);
    name = buffer;
    on_main_thread = pthread_equal(pthread_self(), main_thread);
    return empty_context();
  });
  EXPECT_FALSE(on_main_thread);
  // The check uses at least rather than equal, because the thread library may round a requested
  // stack size up.
  EXPECT_GE(stack, kContextThreadStackBytes);
  // Linux thread names hold at most 15 characters plus the terminator, so the expected name is cut
  // to 15 characters.
  EXPECT_EQ(name, std::string(kContextThreadName).substr(0, 15));
}

TEST(StartShell, AFailingContextEndsWith101AndNoApplication) {
  FakeWindowShell shell;
  testing::internal::CaptureStderr();
  // The exception text must reach stderr alongside the fixed message about the context.
  int code = start_shell(shell, []() -> context::AppContext { throw std::runtime_error("out of tables"); });
  auto err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 101);
  EXPECT_NE(err.find("out of tables"), std::string::npos) << err;
  EXPECT_NE(err.find("the generated application context failed during its creation\n"), std::string::npos) << err;
  // Because the context never existed, build was never called.
  EXPECT_EQ(std::count(shell.log().calls.begin(), shell.log().calls.end(), "build"), 0);
}

TEST(StartShell, AnApplicationThatCannotBeBuiltEndsWith101) {
  // build_error makes the fake's build fail, so run must never be reached.
  FakeWindowShell shell(FakeShellOptions{.build_error = "no display"});
  testing::internal::CaptureStderr();
  int code = start_shell(shell, empty_context);
  auto err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 101);
  EXPECT_NE(err.find("error while running Ruvo desktop application: no display\n"), std::string::npos) << err;
  EXPECT_EQ(std::count(shell.log().calls.begin(), shell.log().calls.end(), "run"), 0);
}

}  // namespace
}  // namespace ruvo::shell
