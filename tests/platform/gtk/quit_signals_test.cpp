/*
 * Checks that QuitSignals turns SIGTERM, SIGINT and SIGHUP into a call of its quit callback from
 * the GLib main loop, once for each signal delivered, and that once the object is destroyed the
 * signal ends the process again.
 */
#include "src/platform/gtk/quit_signals.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

namespace ruvo::platform::gtk {
namespace {

class QuitSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignalsTest, ASignalRunsTheQuitOnTheMainLoopOncePerSignal) {
  int quits = 0;
  QuitSignals signals([&] { ++quits; });
  ASSERT_EQ(kill(getpid(), GetParam()), 0);
  // The process lives on: the signal only wakes the loop, which runs the quit.
  EXPECT_EQ(quits, 0);
  while (quits == 0) g_main_context_iteration(nullptr, TRUE);
  EXPECT_EQ(quits, 1);
  // A second signal shows the handling stays in place after the first delivery has run the quit.
  ASSERT_EQ(kill(getpid(), GetParam()), 0);
  while (quits == 1) g_main_context_iteration(nullptr, TRUE);
  EXPECT_EQ(quits, 2);
}

TEST_P(QuitSignalsTest, OnceTheyAreGoneTheSignalEndsTheProcessAtOnce) {
  // EXPECT_EXIT runs the block in a child process, so the fatal signal ends only that child; the
  // inner scope destroys QuitSignals before kill.
  EXPECT_EXIT(
      {
        {
          QuitSignals signals([] {});
        }
        kill(getpid(), GetParam());
        // Reached only when something still caught the signal.
        _exit(0);
      },
      ::testing::KilledBySignal(GetParam()), "");
}

// Names each instantiation after its signal; every value other than SIGTERM and SIGINT is labelled
// SIGHUP, which holds for the three values passed below.
std::string signal_name(const ::testing::TestParamInfo<int>& info) {
  switch (info.param) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "SIGHUP";
  }
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, QuitSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP), signal_name);

}  // namespace
}  // namespace ruvo::platform::gtk
