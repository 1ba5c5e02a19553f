/*
 * Tests how deep links are taken from start arguments and delivered to the main page. The scheme
 * list comes from the desktop settings, and `link_from_args` picks a link out of the arguments
 * using that list. A `DeepLinkInbox` is built from the schemes, a send callback and a "page is
 * listening" predicate: `take_args` sends a valid link at once when the page listens and otherwise
 * holds it, and `main_page_listens` sends the held link once. The event hub's listen notice, per
 * window and event, is what lets a held link follow a new listener.
 */
#include <gtest/gtest.h>

#include "src/desktop/deep_link.hpp"
#include "src/ipc/events.hpp"

namespace ruvo::platform {
namespace {

using Strings = std::vector<std::string>;

// Only the "desktop" entry's "schemes" are read and the mobile entry is ignored; "Other" comes
// back as "other", so schemes are kept in lower case.
TEST(DeepLinks, TheSchemeListComesFromTheDesktopSettings) {
  EXPECT_EQ(desktop::deep_link_schemes(
                {{"desktop", {{"schemes", {"ruvo", "Other"}}}}, {"mobile", nlohmann::ordered_json::array()}}),
            (Strings{"ruvo", "other"}));
  // Settings with no desktop entry give an empty list, not an error.
  EXPECT_EQ(desktop::deep_link_schemes(nlohmann::ordered_json::object()), Strings{});
}

// A link is taken only when the arguments are the program and exactly one more, in a configured
// scheme. The scheme is lowercased, surrounding spaces are trimmed and a line break is dropped. A
// second argument, another scheme, a bare path, a space in the host, a port above 65535 or one
// that is not numeric, and a scheme that starts with a digit all give nullopt.
TEST(DeepLinks, AStartCarriesALinkOnlyAsItsOneArgumentInAConfiguredScheme) {
  const Strings schemes{"ruvo"};
  struct Case {
    Strings args;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {{"ruvo-desktop", "ruvo://dashboard"}, "ruvo://dashboard"},
      {{"ruvo-desktop", "ruvo://dashboard/settings/integrations?oauth=connected"},
       "ruvo://dashboard/settings/integrations?oauth=connected"},
      {{"ruvo-desktop", "RUVO:dashboard"}, "ruvo:dashboard"},
      {{"ruvo-desktop", " ruvo://dash\nboard "}, "ruvo://dashboard"},
      {{"ruvo-desktop", "ruvo://host:8080/x"}, "ruvo://host:8080/x"},
      {{"ruvo-desktop", "ruvo://dashboard", "--second"}, std::nullopt},
      {{"ruvo-desktop"}, std::nullopt},
      {{"ruvo-desktop", "https://ruvo.ai/"}, std::nullopt},
      {{"ruvo-desktop", "dashboard/settings"}, std::nullopt},
      {{"ruvo-desktop", "/tmp/ruvo:x"}, std::nullopt},
      {{"ruvo-desktop", "ruvo://bad host/"}, std::nullopt},
      {{"ruvo-desktop", "ruvo://host:99999/"}, std::nullopt},
      {{"ruvo-desktop", "ruvo://host:port/"}, std::nullopt},
      {{"ruvo-desktop", "1ruvo://x"}, std::nullopt},
  };
  // The last argument names the failing case.
  for (const auto& c : cases) EXPECT_EQ(desktop::link_from_args(c.args, schemes), c.want) << c.args.back();
}

TEST(DeepLinks, TheInboxHoldsLinksUntilTheMainPageListensThenSendsEachAtOnce) {
  std::vector<std::string> sent;
  bool listening = false;
  desktop::DeepLinkInbox inbox(
      {"ruvo"},
      [&](std::string_view event, const nlohmann::ordered_json& payload) {
        sent.push_back(std::string(event) + " " + payload.dump());
      },
      [&] { return listening; });
  // `listening` is still false, so the link becomes current but is not sent.
  inbox.take_args({"ruvo-desktop", "ruvo://dashboard"});
  EXPECT_EQ(inbox.current(), "ruvo://dashboard");
  EXPECT_TRUE(sent.empty());
  listening = true;
  // The predicate is now true, so the held link goes out as the payload of the deep-link event.
  inbox.main_page_listens();
  EXPECT_EQ(sent, (Strings{R"(deep-link://new-url ["ruvo://dashboard"])"}));
  // The held link was already delivered, so nothing is sent again.
  inbox.main_page_listens();  // a second listener does not get it again
  // Three arguments are refused: nothing is sent and the current link stays the same.
  inbox.take_args({"ruvo-desktop", "ruvo://dashboard/settings", "x"});
  EXPECT_EQ(sent.size(), 1u);
  // While the page listens, a valid link is sent at once and becomes current.
  inbox.take_args({"ruvo-desktop", "ruvo://dashboard/settings"});
  EXPECT_EQ(sent.back(), R"(deep-link://new-url ["ruvo://dashboard/settings"])");
  EXPECT_EQ(inbox.current(), "ruvo://dashboard/settings");

  listening = false;  // the page reloads: a link waits for its new listener
  inbox.take_args({"ruvo-desktop", "ruvo://dashboard/calls"});
  EXPECT_EQ(sent.size(), 2u);
  listening = true;
  inbox.main_page_listens();
  EXPECT_EQ(sent.back(), R"(deep-link://new-url ["ruvo://dashboard/calls"])");

  // This inbox's only start has an extra argument, so it keeps no link and `main_page_listens` has
  // nothing to send; the shared log stays at three entries.
  desktop::DeepLinkInbox nothing(
      {"ruvo"}, [&](std::string_view, const nlohmann::ordered_json&) { sent.push_back("x"); }, [] { return true; });
  nothing.take_args({"ruvo-desktop", "ruvo://dashboard", "second"});
  nothing.main_page_listens();
  EXPECT_EQ(nothing.current(), std::nullopt);
  EXPECT_EQ(sent.size(), 3u);
}

TEST(DeepLinks, TheEventHubTellsWhoListensSoHeldLinksCanFollow) {
  ipc::EventHub hub;
  std::vector<std::string> told;
  // `on_listen` reports the window and event of every `listen`, in call order, whatever the event.
  hub.on_listen([&](std::string_view window, std::string_view event) {
    told.push_back(std::string(window) + " " + std::string(event));
  });
  EXPECT_FALSE(hub.has_listener("main", desktop::kDeepLinkEvent));
  auto id = hub.listen("main", std::string(desktop::kDeepLinkEvent), "7");
  hub.listen("other", "x", "8");
  EXPECT_EQ(told, (Strings{"main deep-link://new-url", "other x"}));
  EXPECT_TRUE(hub.has_listener("main", desktop::kDeepLinkEvent));
  // `has_listener` needs both the window and the event to match.
  EXPECT_FALSE(hub.has_listener("other", desktop::kDeepLinkEvent));
  // `unlisten` takes the event name with the id that `listen` returned.
  hub.unlisten(desktop::kDeepLinkEvent, id);
  EXPECT_FALSE(hub.has_listener("main", desktop::kDeepLinkEvent));
}

}  // namespace
}  // namespace ruvo::platform
