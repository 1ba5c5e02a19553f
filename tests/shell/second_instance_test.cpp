// A second start handed over to the running instance, and revealing the main window.
#include <gtest/gtest.h>

#include <memory>

#include "src/desktop/deep_link.hpp"
#include "src/shell/reveal_main_window.hpp"
#include "tests/shell/shell_handlers.hpp"
#include "tests/shell/window_changes.hpp"

namespace ruvo::shell {
namespace {

using platform::testing::FakeAppHandle;
using platform::testing::FakeWindow;
using testing::changes;
using testing::ShellHandlers;
using Strings = std::vector<std::string>;

// The handle has no window labelled "main". Neither call is checked for any effect, so the test
// passes as long as both return normally.
TEST_F(ShellHandlers, RevealAndSecondStartWithoutAMainWindowDoNothing) {
  FakeAppHandle empty;
  reveal_main_window(empty);
  on_second_instance(empty, {"ruvo-desktop"}, "/");
}

TEST_F(ShellHandlers, SecondStartRevealsTheWindowAsTheTrayDoesWhateverItsState) {
  struct Case {
    bool visible, minimized;
  };
  // The loop covers all four combinations of visible and minimised. Each case builds its own
  // handle so that requests from one case never reach the next. Every case expects the same three
  // requests in the same order.
  for (const auto& c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    FakeAppHandle local;
    auto& window = local.add_window("main");
    set(window, [&](auto& s) {
      s.visible = c.visible;
      s.minimized = c.minimized;
    });
    on_second_instance(local, {"/opt/Ruvo/ruvo-desktop", "ruvo://dashboard"}, "/home/u");
    EXPECT_EQ(changes(window), (Strings{"unminimize", "show", "set_focus"})) << c.visible << c.minimized;
    EXPECT_TRUE(window.state().visible);
    EXPECT_FALSE(window.state().minimized);
  }
}

// The second start carries no link, so only the first start emits an event. Both starts reveal the
// window, which is why the three requests appear twice.
TEST_F(ShellHandlers, SecondStartPassesItsLinkToTheDeepLinkInbox) {
  auto inbox = std::make_shared<desktop::DeepLinkInbox>(
      Strings{"ruvo"}, [this](std::string_view e, const base::Json& p) { app.emit(e, p); }, [] { return true; });
  app.state().manage(inbox);
  on_second_instance(app, {"/opt/Ruvo/ruvo-desktop", "ruvo://dashboard/settings/integrations?oauth=connected"}, "/");
  on_second_instance(app, {"/opt/Ruvo/ruvo-desktop"}, "/");
  auto emitted = app.emitted();
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].first, "deep-link://new-url");
  // The payload is a JSON array that holds the one URL passed on the command line, unchanged.
  EXPECT_EQ(emitted[0].second.dump(), R"(["ruvo://dashboard/settings/integrations?oauth=connected"])");
  EXPECT_EQ(changes(main), (Strings{"unminimize", "show", "set_focus", "unminimize", "show", "set_focus"}));
}

}  // namespace
}  // namespace ruvo::shell
