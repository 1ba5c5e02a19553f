#include <gtest/gtest.h>

#include "src/platform/logging.hpp"

namespace ruvo::log {
namespace {

struct FilterCase {
  const char* spec;
  const char* target;
  Level expected;
};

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
  auto filter = parse_filter("loud,=warn,ruvo_desktop=loud,ruvo desktop=info,info");
  EXPECT_EQ(filter.invalid,
            (std::vector<std::string>{"loud", "=warn", "ruvo_desktop=loud", "ruvo desktop=info"}));
  EXPECT_EQ(filter.max_level("ruvo_desktop"), Level::Info);
}

TEST(LogStyle, OnlyTheTwoWordsChooseAStyle) {
  EXPECT_EQ(parse_style("always"), Style::Always);
  EXPECT_EQ(parse_style("never"), Style::Never);
  EXPECT_EQ(parse_style("auto"), Style::Auto);
  EXPECT_EQ(parse_style("Always"), Style::Auto);
  EXPECT_EQ(parse_style(std::nullopt), Style::Auto);
}

}  // namespace
}  // namespace ruvo::log
