/*
 * Tests resolve_capabilities and is_granted for the default-window capability.
 * resolve_capabilities maps names to known capabilities and drops unknown ones. is_granted allows
 * a facility command only when a resolved capability covers the calling window label and a local
 * page, and lists that exact facility and command pair.
 */
#include "context/capabilities.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::context {
namespace {

// Resolves the one capability name that the application config lists.
std::vector<const Capability*> configured() {
  std::vector<std::string> names{"default-window"};
  return resolve_capabilities(names);
}

struct GrantCase {
  std::string_view facility;
  std::string_view command;
  bool granted;
};

TEST(Capabilities, GrantExactlyTheListedFacilityCommandsToMain) {
  const GrantCase cases[] = {
      // The eight window actions, and the window's getters.
      {"window", "hide", true},
      {"window", "maximize", true},
      {"window", "set_focus", true},
      {"window", "set_position", true},
      {"window", "set_size", true},
      {"window", "show", true},
      {"window", "unmaximize", true},
      {"window", "unminimize", true},
      {"window", "inner_size", true},
      {"window", "is_visible", true},
      {"window", "title", true},
      // No other window action.
      {"window", "close", false},
      {"window", "minimize", false},
      {"window", "set_title", false},
      {"window", "destroy", false},
      {"window", "set_fullscreen", false},
      // Events: the four of their default set.
      {"event", "emit", true},
      {"event", "emit_to", true},
      {"event", "listen", true},
      {"event", "unlisten", true},
      // Opening links: open only.
      {"shell", "open", true},
      {"shell", "execute", false},
      {"shell", "spawn", false},
      {"shell", "kill", false},
      // Notifications: all sixteen.
      {"notification", "is_permission_granted", true},
      {"notification", "request_permission", true},
      {"notification", "notify", true},
      {"notification", "register_listener", true},
      {"notification", "list_channels", true},
      // Updates: four; deep links: get_current only.
      {"updater", "check", true},
      {"updater", "download", true},
      {"updater", "install", true},
      {"updater", "download_and_install", true},
      {"deep-link", "get_current", true},
      {"deep-link", "register", false},
      {"deep-link", "unregister", false},
      {"deep-link", "is_registered", false},
      // Nothing of a facility that is not registered; names are exact.
      {"opener", "open_url", false},
      {"fs", "read_file", false},
      {"Window", "show", false},
      {"window", "Show", false},
      {"window", "show ", false},
      {"", "", false},
  };
  auto caps = configured();
  // Each case is checked from the main window on a local page, the context the capability covers,
  // so a false result here means the command is not listed.
  for (const auto& c : cases) {
    EXPECT_EQ(is_granted(caps, {.window_label = "main", .local_page = true}, c.facility, c.command), c.granted)
        << c.facility << "|" << c.command;
  }
}

TEST(Capabilities, CountsOfTheGrantedSets) {
  auto caps = configured();
  ASSERT_EQ(caps.size(), 1u);
  // Returns the command count of the first grant for a facility, or 0 when there is none; a
  // facility with several grants would have only its first one counted.
  auto count = [&](std::string_view facility) {
    for (const auto& g : caps[0]->grants)
      if (g.facility == facility) return g.commands.size();
    return std::size_t{0};
  };
  EXPECT_EQ(count("notification"), 16u);
  EXPECT_EQ(count("updater"), 4u);
  EXPECT_EQ(count("shell"), 1u);
  EXPECT_EQ(count("deep-link"), 1u);
  // These facilities must be granted something, but their exact command lists are not pinned here.
  for (auto facility : {"app", "event", "image", "menu", "path", "resources", "tray", "webview", "window"}) {
    EXPECT_GT(count(facility), 0u) << facility;
  }
}

TEST(Capabilities, ApplyOnlyToLocalPagesOfTheMainWindow) {
  auto caps = configured();
  // Each context differs from main-and-local in one respect, and each is refused; an empty
  // capability list refuses even the right context.
  EXPECT_FALSE(is_granted(caps, {.window_label = "main", .local_page = false}, "window", "show"));
  EXPECT_FALSE(is_granted(caps, {.window_label = "other", .local_page = true}, "window", "show"));
  EXPECT_FALSE(is_granted(caps, {.window_label = "", .local_page = true}, "window", "show"));
  EXPECT_FALSE(is_granted({}, {.window_label = "main", .local_page = true}, "window", "show"));
}

TEST(Capabilities, UnknownNamesResolveToNothing) {
  // Unknown names, including a differently cased one, are dropped without failing the whole list,
  // and the known one is kept.
  std::vector<std::string> names{"nope", "default-window", "Default-Window"};
  auto caps = resolve_capabilities(names);
  ASSERT_EQ(caps.size(), 1u);
  EXPECT_EQ(caps[0]->identifier, "default-window");
}

}  // namespace
}  // namespace ruvo::context
