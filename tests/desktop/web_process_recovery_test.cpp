// What the window does when its web process ends: reload, or the error page when it ended a moment ago.
#include <gtest/gtest.h>

#include "src/desktop/web_process_recovery.hpp"

namespace ruvo::desktop {
namespace {

using Step = WebProcessRecovery::Step;
using std::chrono::seconds;

TEST(WebProcessRecovery, ReloadsUnlessTheLastEndWasAMomentAgo) {
  WebProcessRecovery recovery;
  const auto start = WebProcessRecovery::Clock::time_point{} + std::chrono::hours(1);
  struct Case {
    seconds at;
    Step step;
  };
  const Case cases[] = {
      {seconds(0), Step::Reload},          // the first end
      {seconds(5), Step::ShowErrorPage},   // again at once: no loop of reloads
      {seconds(30), Step::ShowErrorPage},  // ending again after the user's reload
      {seconds(90), Step::Reload},         // a minute after the last end
      {seconds(149), Step::ShowErrorPage}, {seconds(300), Step::Reload},
  };
  for (const Case& c : cases) EXPECT_EQ(recovery.on_ended(start + c.at), c.step) << c.at.count();
}

TEST(WebProcessRecovery, TheErrorPageIsPlainWithAReloadButton) {
  const std::string page = web_process_error_page();
  EXPECT_NE(page.find("<button type=\"button\" id=\"reload\" autofocus"), std::string::npos);
  EXPECT_NE(page.find(">Reload</button>"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("src="), std::string::npos);
}

}  // namespace
}  // namespace ruvo::desktop
