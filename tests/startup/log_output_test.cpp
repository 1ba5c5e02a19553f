/*
 * These tests check the stderr logger configured by init with a filter and a colour mode. With no
 * filter only errors pass, and a filter directive can raise one target's level. An invalid
 * directive is reported while the valid ones still apply, and "always" forces escape codes into
 * piped output. Each line has the form "[UTC time LEVEL target] message".
 */
#include <gtest/gtest.h>

#include <regex>

#include "src/base/logging.hpp"

namespace ruvo::base::log {
namespace {

TEST(LogOutput, WithoutAFilterOnlyErrorsAreWritten) {
  init(std::nullopt, std::string("never"));
  testing::internal::CaptureStderr();
  warn(kShell, "ruvo window-state write failed: nope");
  error(kShell, "something broke");
  auto out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.find("window-state"), std::string::npos);
  // The anchors ^ and $ make the whole capture exactly one error line, which proves the warning
  // wrote nothing.
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ ERROR ruvo_desktop\] something broke\n$)")))
      << out;
}

TEST(LogOutput, ALineCarriesUtcTimeLevelAndTargetInBracketsThenTheMessage) {
  // The default level is warn, but the session target is raised to info, so the info line for
  // kShell is dropped.
  init(std::string("warn,ruvo_desktop::session=info"), std::string("never"));
  testing::internal::CaptureStderr();
  warn(kShell, "ruvo tray icon setup failed: no tray");
  info(kSession, "restored");
  info(kShell, "hidden");
  auto out = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::regex_search(
      out, std::regex(R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ WARN  ruvo_desktop\] ruvo tray icon setup failed: no tray\n)")))
      << out;
  // The level is padded to five characters, so "INFO" and "WARN" are each followed by two spaces.
  EXPECT_NE(out.find("INFO  ruvo_desktop::session] restored"), std::string::npos) << out;
  EXPECT_EQ(out.find("hidden"), std::string::npos) << out;
}

TEST(LogOutput, AnInvalidDirectiveIsReportedOnStandardError) {
  testing::internal::CaptureStderr();
  // "shout" is not a valid directive. It is named in quotes on stderr, and the "warn" directive
  // still takes effect.
  init(std::string("warn,shout"), std::string("never"));
  auto out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("'shout'"), std::string::npos) << out;
  EXPECT_TRUE(enabled(Level::Warn, kShell));
}

TEST(LogOutput, AlwaysColoursEvenWhenWritingToAPipe) {
  init(std::string("warn"), std::string("always"));
  testing::internal::CaptureStderr();
  warn(kShell, "coloured");
  auto out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("\x1b["), std::string::npos);
  // init changes logger state for the whole process, so colour is reset to "never" for the tests
  // that follow.
  init(std::string("warn"), std::string("never"));
}

}  // namespace
}  // namespace ruvo::base::log
