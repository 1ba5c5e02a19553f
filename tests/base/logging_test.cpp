/*
 * Tests the log filter, the colour style words and the line format written to standard error.
 * parse_filter turns a comma-separated spec into directives, and max_level picks the level for a
 * target from them. init sets the filter and style that later log calls read, so each output test
 * calls init before capturing. The colour test sets the style back to never at its end so that
 * later tests see plain text.
 */
#include <gtest/gtest.h>

#include <regex>

#include "src/base/logging.hpp"

namespace ruvo::base::log {
namespace {

struct FilterCase {
  const char* spec;
  const char* target;
  Level expected;
};

// A directive covers its target and names below it at :: boundaries, and the longest match wins.
// So ruvo_desktop=debug covers ruvo_desktop::updater, but it does not cover ruvo_desktop_other,
// which gets Off because no bare level is given. An empty spec also yields Off.
TEST(LogFilter, TheMostSpecificDirectiveDecides) {
  const FilterCase cases[] = {
      {"warn", "ruvo_desktop", Level::Warn},
      {"warn", "ruvo_desktop::session", Level::Warn},
      {"warn,ruvo_desktop::session=info", "ruvo_desktop::session", Level::Info},
      {"warn,ruvo_desktop::session=info", "ruvo_desktop", Level::Warn},
      {"ruvo_desktop=debug", "ruvo_desktop::updater", Level::Debug},
      {"ruvo_desktop=debug", "ruvo_desktop_other", Level::Off},
      {"ruvo_desktop=debug,ruvo_desktop::updater=error", "ruvo_desktop::updater", Level::Error},
      {"INFO", "anything", Level::Info},
      {" trace , ruvo_desktop = off ", "ruvo_desktop", Level::Off},
      {"", "ruvo_desktop", Level::Off},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_filter(c.spec).max_level(c.target), c.expected) << c.spec << " for " << c.target;
  }
}

TEST(LogFilter, InvalidDirectivesAreCollectedAndIgnored) {
  // A bad level name, an empty target and a target with a space are each kept in invalid, and the
  // bare info at the end still applies.
  auto filter = parse_filter("loud,=warn,ruvo_desktop=loud,ruvo desktop=info,info");
  EXPECT_EQ(filter.invalid, (std::vector<std::string>{"loud", "=warn", "ruvo_desktop=loud", "ruvo desktop=info"}));
  EXPECT_EQ(filter.max_level("ruvo_desktop"), Level::Info);
}

TEST(LogStyle, OnlyTheTwoWordsChooseAStyle) {
  EXPECT_EQ(parse_style("always"), Style::Always);
  EXPECT_EQ(parse_style("never"), Style::Never);
  EXPECT_EQ(parse_style("auto"), Style::Auto);
  EXPECT_EQ(parse_style("Always"), Style::Auto);
  EXPECT_EQ(parse_style(std::nullopt), Style::Auto);
}

TEST(LogOutput, WithoutAFilterOnlyErrorsAreWritten) {
  // With no filter spec only Error lines pass; never turns colour off so that the regex sees plain
  // text.
  init(std::nullopt, std::string("never"));
  testing::internal::CaptureStderr();
  warn(kShell, "ruvo window-state write failed: nope");
  error(kShell, "something broke");
  auto out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.find("window-state"), std::string::npos);
  EXPECT_TRUE(std::regex_search(
      out, std::regex(R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ ERROR ruvo_desktop\] something broke\n$)")))
      << out;
}

TEST(LogOutput, ALineCarriesUtcTimeLevelAndTargetInBracketsThenTheMessage) {
  init(std::string("warn,ruvo_desktop::session=info"), std::string("never"));
  testing::internal::CaptureStderr();
  warn(kShell, "ruvo tray icon setup failed: no tray");
  info(kSession, "restored");
  info(kShell, "hidden");
  auto out = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::regex_search(
      out,
      std::regex(R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ WARN  ruvo_desktop\] ruvo tray icon setup failed: no tray\n)")))
      << out;
  // Level names are padded to five characters, hence two spaces after INFO and after WARN.
  EXPECT_NE(out.find("INFO  ruvo_desktop::session] restored"), std::string::npos) << out;
  EXPECT_EQ(out.find("hidden"), std::string::npos) << out;
}

TEST(LogOutput, AnInvalidDirectiveIsReportedOnStandardError) {
  testing::internal::CaptureStderr();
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
  init(std::string("warn"), std::string("never"));
}

}  // namespace
}  // namespace ruvo::base::log
