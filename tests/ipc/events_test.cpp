/*
 * Tests the page event facility against a fake app with two windows, "main" and "other". Each call
 * wraps a command into a "plugin:event|" request, runs it through the facility with a recording
 * resolver and returns the answer. Listeners are kept per window in the shared EventHub; emit and
 * emit_to turn them into callback scripts, which the tests read back from each fake window, while
 * unlisten and forget_window remove them.
 */
#include "src/ipc/events.hpp"

#include <gtest/gtest.h>

#include "src/ipc/core_facilities.hpp"
#include "src/platform/testing/fake_app_handle.hpp"
#include "src/platform/testing/recording_resolver.hpp"

namespace ruvo::platform {
namespace {

using testing::FakeAppHandle;
using testing::RecordingResolver;

struct Events {
  Events() {
    app.add_window("main");
    app.add_window("other");
  }
  // Expects the facility to claim the command, and returns the resolved or rejected value, or null
  // Json when nothing answered; ok is set only when a pointer is passed.
  base::Json call(std::string_view command, base::Json args, std::string window = "main", bool* ok = nullptr) {
    InvokeRequest request{
        .command = "plugin:event|" + std::string(command), .args = std::move(args), .window_label = std::move(window)};
    auto recorder = std::make_shared<RecordingResolver>();
    std::shared_ptr<Resolver> resolver = recorder;
    EXPECT_TRUE(facility->invoke(app, command, request, resolver));
    auto reply = recorder->reply();
    if (ok) *ok = reply && reply->ok;
    return reply ? reply->value : base::Json();
  }
  std::vector<std::string> scripts(std::string_view window) {
    // The cast relies on the fake app handing out FakeWindow objects.
    return static_cast<testing::FakeWindow*>(app.get_window(window))->evaluated_scripts();
  }
  FakeAppHandle app;
  ipc::EventHub hub;
  std::unique_ptr<Facility> facility = ipc::make_event_facility(hub);
};

TEST(PageEvents, EmitReachesEveryListenerOfTheEventAndUnlistenStopsIt) {
  Events e;
  // listen answers with the event id, which the delivered script carries and unlisten takes.
  auto first = e.call("listen", {{"event", "deep-link://new-url"}, {"handler", "7"}});
  e.call("listen", {{"event", "deep-link://new-url"}, {"handler", 8}}, "other");
  e.call("listen", {{"event", "something-else"}, {"handler", "9"}});
  e.call("emit", {{"event", "deep-link://new-url"}, {"payload", {"ruvo://x"}}});
  ASSERT_EQ(e.scripts("main").size(), 1u);
  EXPECT_EQ(e.scripts("main")[0],
            R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("7",{"event":"deep-link://new-url","id":)" +
                first.dump() + R"(,"payload":["ruvo://x"]}))");
  EXPECT_EQ(e.scripts("other").size(), 1u);

  // An emit_to whose target names a WebviewWindow reaches only the window with that label.
  e.call("emit_to", {{"target", {{"kind", "WebviewWindow"}, {"label", "other"}}}, {"event", "deep-link://new-url"}});
  EXPECT_EQ(e.scripts("main").size(), 1u);
  EXPECT_EQ(e.scripts("other").size(), 2u);

  // With main's listener removed and everything for "other" forgotten, delivering the event again
  // runs no script in either window.
  e.call("unlisten", {{"event", "deep-link://new-url"}, {"eventId", first}});
  e.hub.forget_window("other");
  ipc::deliver(e.app, e.hub.deliveries("deep-link://new-url", nullptr));
  EXPECT_EQ(e.scripts("main").size(), 1u);
  EXPECT_EQ(e.scripts("other").size(), 2u);
}

TEST(PageEvents, RefuseNamesAndHandlersThatAreNotData) {
  Events e;
  bool ok = true;
  // A quote in the event name, an object as a handler and an emit without an event are each
  // rejected.
  e.call("listen", {{"event", "a'b"}, {"handler", "1"}}, "main", &ok);
  EXPECT_FALSE(ok);
  e.call("listen", {{"event", "ok"}, {"handler", base::Json::object()}}, "main", &ok);
  EXPECT_FALSE(ok);
  e.call("emit", {{"payload", 1}}, "main", &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ipc::valid_event_name("deep-link://new-url"));
  EXPECT_FALSE(ipc::valid_event_name(""));
}

}  // namespace
}  // namespace ruvo::platform
