/*
 * Tests the page event facility against a recording app with windows "main" and "other". Each call
 * sends a "plugin:event|" command through the facility and captures its answer with a resolver
 * that writes into the caller's variables. Listeners are kept per window in the shared EventHub;
 * emit and emit_to turn them into callback scripts stored on each recording window, while unlisten
 * and forget_window remove them.
 */
#include "src/platform/ipc_events.hpp"

#include <gtest/gtest.h>

#include "src/platform/ipc_core_facilities.hpp"
#include "tests/ipc/ipc_fakes.hpp"

namespace ruvo::platform {
namespace {

using testing::RecordingApp;
using testing::RecordingWindow;

struct Events {
  Events() {
    // Windows are found by label through this map, so the labels here are the ones requests name.
    app.windows.emplace("main", RecordingWindow("main"));
    app.windows.emplace("other", RecordingWindow("other"));
  }
  // Expects the facility to claim the command; returns what was resolved or rejected, or null Json
  // when nothing answered, and sets ok only when a pointer is given.
  Json call(std::string_view command, Json args, std::string window = "main", bool* ok = nullptr) {
    InvokeRequest request{.command = "plugin:event|" + std::string(command), .args = std::move(args),
                          .window_label = std::move(window)};
    Json out;
    bool succeeded = false;
    // The shared pointer owns the recorder, which writes through references into out and
    // succeeded; with no answer they stay null and false.
    auto resolver = std::shared_ptr<Resolver>(make_recorder(out, succeeded));
    EXPECT_TRUE(facility->invoke(app, command, request, resolver));
    if (ok) *ok = succeeded;
    return out;
  }
  static Resolver* make_recorder(Json& out, bool& ok) {
    struct R final : Resolver {
      R(Json& o, bool& k) : out(o), ok(k) {}
      void resolve(const Json& v) override { out = v; ok = true; }
      void reject(const Json& e) override { out = e; ok = false; }
      Json& out;
      bool& ok;
    };
    return new R(out, ok);
  }
  RecordingApp app;
  EventHub hub;
  std::unique_ptr<Facility> facility = make_event_facility(hub);
};

TEST(PageEvents, EmitReachesEveryListenerOfTheEventAndUnlistenStopsIt) {
  Events e;
  // listen answers with the event id, which the delivered script carries and unlisten takes.
  auto first = e.call("listen", {{"event", "deep-link://new-url"}, {"handler", "7"}});
  e.call("listen", {{"event", "deep-link://new-url"}, {"handler", 8}}, "other");
  e.call("listen", {{"event", "something-else"}, {"handler", "9"}});
  e.call("emit", {{"event", "deep-link://new-url"}, {"payload", {"ruvo://x"}}});
  ASSERT_EQ(e.app.windows.at("main").scripts.size(), 1u);
  EXPECT_EQ(e.app.windows.at("main").scripts[0],
            R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("7",{"event":"deep-link://new-url","id":)" +
                first.dump() + R"(,"payload":["ruvo://x"]}))");
  EXPECT_EQ(e.app.windows.at("other").scripts.size(), 1u);

  // An emit_to whose target names a WebviewWindow reaches only the window with that label.
  e.call("emit_to", {{"target", {{"kind", "WebviewWindow"}, {"label", "other"}}}, {"event", "deep-link://new-url"}});
  EXPECT_EQ(e.app.windows.at("main").scripts.size(), 1u);
  EXPECT_EQ(e.app.windows.at("other").scripts.size(), 2u);

  // With main's listener removed and everything for "other" forgotten, delivering the event again
  // adds no script to either window.
  e.call("unlisten", {{"event", "deep-link://new-url"}, {"eventId", first}});
  e.hub.forget_window("other");
  deliver(e.app, e.hub.deliveries("deep-link://new-url", nullptr));
  EXPECT_EQ(e.app.windows.at("main").scripts.size(), 1u);
  EXPECT_EQ(e.app.windows.at("other").scripts.size(), 2u);
}

TEST(PageEvents, RefuseNamesAndHandlersThatAreNotData) {
  Events e;
  bool ok = true;
  // A quote in the event name, an object as a handler and an emit without an event are each
  // rejected.
  e.call("listen", {{"event", "a'b"}, {"handler", "1"}}, "main", &ok);
  EXPECT_FALSE(ok);
  e.call("listen", {{"event", "ok"}, {"handler", Json::object()}}, "main", &ok);
  EXPECT_FALSE(ok);
  e.call("emit", {{"payload", 1}}, "main", &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(valid_event_name("deep-link://new-url"));
  EXPECT_FALSE(valid_event_name(""));
}

}  // namespace
}  // namespace ruvo::platform
