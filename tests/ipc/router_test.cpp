/*
 * Tests IpcRouter end to end through the Bridge fixture. Bridge builds a router from the run key,
 * the capabilities resolved from "default-window" and a shell-command handler, adds the window,
 * event and app facilities, and holds a fake app with one main window. Each call builds a passing
 * Fetch request, lets the test alter it, routes it and captures at most one reply. Tests then
 * check the reply, the handler's recorded calls, the fake window's recorded requests, the scripts
 * it evaluated, and the router's dropped and reached counters.
 */
#include "src/ipc/router.hpp"

#include <gtest/gtest.h>

#include "src/ipc/core_facilities.hpp"
#include "src/platform/testing/fake_app_handle.hpp"

namespace ruvo::platform {
namespace {

using testing::FakeAppHandle;
using testing::FakeWindow;

constexpr std::string_view kKey = "0123456789abcdefghij";

// A router as the shell sets it up, with a command handler that records what reaches it.
struct Bridge {
  Bridge()
      : router(std::string(kKey), capabilities(), [this](AppHandle&, InvokeRequest r, std::shared_ptr<Resolver> res) {
          shell_calls.push_back(r);
          if (r.command == "echo") return res->resolve(r.args);
          if (r.command == "fail") return res->reject("it failed");
          res->reject(ipc::command_not_found(r.command));
        }) {
    app.add_window("main");
    // Facilities are added only after the router is constructed, in the constructor body.
    for (auto* f : {window.get(), events.get(), app_facility.get()}) router.add_facility(*f);
  }
  // Static because the constructor's initializer list calls it before any member exists.
  static std::vector<const context::Capability*> capabilities() {
    std::vector<std::string> names{"default-window"};
    return context::resolve_capabilities(names);
  }

  std::optional<ipc::IpcReply> call(std::string command, std::string body = "{}",
                                    std::function<void(ipc::IpcRequest&)> change = {}) {
    ipc::IpcRequest request{.channel = ipc::IpcChannel::Fetch,
                            .command = std::move(command),
                            .content_type = "application/json",
                            .body = std::move(body),
                            .invoke_key = std::string(kKey),
                            .origin = "app://localhost",
                            .view_url = "app://localhost/index.html",
                            .window_label = "main"};
    if (change) change(request);
    std::optional<ipc::IpcReply> reply;
    // Counts reply callbacks. A dropped request gets none, so reply stays empty. A second answer
    // fails the EXPECT_LE below.
    int answers = 0;
    router.route(app, std::move(request), [&](ipc::IpcReply r) {
      ++answers;
      reply = std::move(r);
    });
    EXPECT_LE(answers, 1);
    return reply;
  }
  // Casts the looked-up window to FakeWindow. The "main" window is added in the constructor.
  FakeWindow& main() { return *static_cast<FakeWindow*>(app.get_window("main")); }
  static context::AppContext versioned() {
    context::AppContext context;
    context.config.version = "1.0.40";
    return context;
  }

  // The context carries the configured version, which plugin:app|version returns as its answer.
  FakeAppHandle app{versioned()};
  ipc::EventHub hub;
  std::unique_ptr<Facility> window = ipc::make_window_facility();
  std::unique_ptr<Facility> events = ipc::make_event_facility(hub);
  std::unique_ptr<Facility> app_facility = ipc::make_app_facility();
  std::vector<InvokeRequest> shell_calls;
  // Declared last, so the router is built after everything it or its handler uses, such as the
  // facilities, the hub and shell_calls, and is destroyed before them.
  ipc::IpcRouter router;
};

// Four changes times two commands make eight requests, and every one is dropped. dropped() reads
// 8, reached() reads 0, and neither the handler nor the window sees anything.
TEST(IpcRouter, DroppedRequestsReachNoCommandAndGetNoAnswer) {
  Bridge bridge;
  const std::function<void(ipc::IpcRequest&)> changes[] = {
      [](ipc::IpcRequest& r) { r.invoke_key.clear(); },
      [](ipc::IpcRequest& r) { r.invoke_key = "AAAAAAAAAAAAAAAAAAAA"; },
      [](ipc::IpcRequest& r) { r.origin = "https://evil.example"; },
      [](ipc::IpcRequest& r) { r.view_url = "https://evil.example/"; },
  };
  for (const auto& change : changes) {
    EXPECT_FALSE(bridge.call("echo", "{}", change));
    EXPECT_FALSE(bridge.call("plugin:window|show", "{}", change));
  }
  EXPECT_TRUE(bridge.shell_calls.empty());
  EXPECT_TRUE(bridge.main().requests().empty());
  EXPECT_EQ(bridge.router.dropped(), 8u);
  EXPECT_EQ(bridge.router.reached(), 0u);
}

// Facility commands run only with a grant. Granted ones reach the window and answer with its
// result, null for actions and JSON for sizes. A known command without a grant is refused with the
// grant reason, and an unknown one as unknown. A granted name that no facility provides falls
// through to "not found".
TEST(IpcRouter, FacilityCommandsRunOnlyWhenGranted) {
  struct Case {
    std::string command;
    bool ok;
    std::string body;
  };
  const Case cases[] = {
      {"plugin:window|set_focus", true, "null"},
      {"plugin:window|unminimize", true, "null"},
      {"plugin:window|close", false, R"("window.close not allowed on window main: the capabilities do not grant it")"},
      {"plugin:window|minimize", false,
       R"("window.minimize not allowed on window main: the capabilities do not grant it")"},
      {"plugin:window|set_title", false,
       R"("window.set_title not allowed on window main: the capabilities do not grant it")"},
      {"plugin:fs|read_file", false, R"("fs.read_file not allowed on window main: the command is unknown")"},
      {"plugin:opener|open_url", false, R"("opener.open_url not allowed on window main: the command is unknown")"},
      // Granted, but no facility of this shell provides it.
      {"plugin:path|join", false, R"("Command plugin:path|join not found")"},
      {"plugin:app|version", true, R"("1.0.40")"},
      {"plugin:window|inner_size", true, R"({"width":800,"height":600})"},
  };
  Bridge bridge;
  for (const auto& c : cases) {
    auto reply = bridge.call(c.command);
    ASSERT_TRUE(reply) << c.command;
    EXPECT_EQ(reply->ok, c.ok) << c.command;
    EXPECT_EQ(reply->body, c.body) << c.command;
  }
  // Only the three granted window commands reached the window, in call order. No facility command
  // went to the shell handler.
  EXPECT_EQ(bridge.main().requests(), (std::vector<std::string>{"set_focus", "unminimize", "inner_size"}));
  EXPECT_TRUE(bridge.shell_calls.empty());
}

// The JSON body is parsed into args, and an empty body reads as an empty object. With another
// content type, args stay null and the bytes arrive unchanged in raw_body. Malformed JSON is
// refused. reached() counts all six calls, the malformed one included.
TEST(IpcRouter, ShellCommandsGoToTheHandlerWithTheirArguments) {
  Bridge bridge;
  auto echoed = bridge.call("echo", R"({"payload":"x"})");
  ASSERT_TRUE(echoed);
  EXPECT_TRUE(echoed->ok);
  EXPECT_EQ(echoed->body, R"({"payload":"x"})");
  auto empty = bridge.call("echo", "");
  EXPECT_EQ(empty->body, "{}");
  auto failed = bridge.call("fail");
  EXPECT_FALSE(failed->ok);
  EXPECT_EQ(failed->body, R"("it failed")");
  auto nope = bridge.call("nope");
  EXPECT_EQ(nope->body, R"("Command nope not found")");
  auto raw = bridge.call("echo", std::string("\x00\x01\xff", 3),
                         [](ipc::IpcRequest& r) { r.content_type = "application/octet-stream"; });
  EXPECT_EQ(bridge.shell_calls.back().raw_body, std::string("\x00\x01\xff", 3));
  EXPECT_TRUE(bridge.shell_calls.back().args.is_null());
  EXPECT_EQ(bridge.shell_calls.back().window_label, "main");
  auto bad = bridge.call("echo", "{not json");
  EXPECT_FALSE(bad->ok);
  EXPECT_EQ(bridge.router.reached(), 6u);
}

// set_size reads a tagged size under "value", while set_position reads x and y at the top level. A
// set_size missing its height fails and names the key. A show for a label with no window fails.
// Only the successful calls reach the window, which keeps the last size and position.
TEST(IpcRouter, WindowActionsReadTheirArguments) {
  Bridge bridge;
  EXPECT_TRUE(bridge.call("plugin:window|set_size", R"({"value":{"type":"Physical","width":1300,"height":800}})")->ok);
  EXPECT_TRUE(bridge.call("plugin:window|set_position", R"({"x":5,"y":-6})")->ok);
  auto missing = bridge.call("plugin:window|set_size", R"({"width":1300})");
  EXPECT_FALSE(missing->ok);
  EXPECT_EQ(missing->body, R"("invalid args `height` for command `set_size`: missing required key height")");
  EXPECT_FALSE(bridge.call("plugin:window|show", R"({"label":"gone"})")->ok);
  EXPECT_EQ(bridge.main().requests(), (std::vector<std::string>{"set_size", "set_position"}));
  EXPECT_EQ(bridge.main().state().size.width, 1300);
  EXPECT_EQ(bridge.main().state().size.height, 800);
  EXPECT_EQ(bridge.main().state().position.y, -6);
}

TEST(IpcRouter, ArgumentsNestedPastTheCapAreRefusedBeforeAnyCommand) {
  Bridge bridge;
  // A listener is registered first, so a deep emit that got through would show up as an evaluated
  // script in main.
  auto listening = bridge.call("plugin:event|listen", R"({"event":"deep","handler":7})");
  ASSERT_TRUE(listening && listening->ok);
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // The nesting cap is applied to facility and shell commands alike, and refusals name the command
  // and the 512-level limit.
  for (const std::string command : {"plugin:event|emit", "plugin:event|emit_to", "echo"}) {
    auto reply = bridge.call(command, R"({"event":"deep","target":"main","payload":)" + deep + "}");
    ASSERT_TRUE(reply) << command;
    EXPECT_FALSE(reply->ok) << command;
    EXPECT_EQ(reply->body, "\"invalid args for command " + command + ": the arguments nest deeper than 512 levels\"");
  }
  EXPECT_TRUE(bridge.shell_calls.empty());
  EXPECT_TRUE(bridge.main().evaluated_scripts().empty());
  // At the cap the payload is delivered.
  const std::string at_cap = std::string(510, '[') + std::string(510, ']');
  auto delivered = bridge.call("plugin:event|emit", R"({"event":"deep","payload":)" + at_cap + "}");
  ASSERT_TRUE(delivered);
  EXPECT_TRUE(delivered->ok);
  // Exactly one script: the emit at the cap reached the listener, and the refused emits added
  // nothing.
  EXPECT_EQ(bridge.main().evaluated_scripts().size(), 1u);
}

TEST(IpcRouter, ResolverAnswersOnceFromAnyCaller) {
  int answers = 0;
  // Only the first answer reaches the callback. The later resolve and reject calls are ignored.
  auto resolver = ipc::make_reply_resolver([&](ipc::IpcReply) { ++answers; });
  resolver->resolve(1);
  resolver->reject("late");
  resolver->resolve(2);
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace ruvo::platform
