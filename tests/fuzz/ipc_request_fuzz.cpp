// One request from a page, as either channel carries it: the checks, the command name, and the router
// with the window, event and app facilities behind it. A request is answered at most once, and none that
// fails a check reaches a command.
#include "src/ipc/core_facilities.hpp"
#include "src/ipc/events.hpp"
#include "src/ipc/request.hpp"
#include "src/ipc/router.hpp"
#include "src/platform/testing/fake_app_handle.hpp"
#include "tests/fuzz/fuzz_input.hpp"

namespace {

// The key the router is built with; requests carry it or random bytes, so the key check both
// passes and fails.
constexpr std::string_view kKey = "0123456789abcdefghij";

// A router holding the window, event and app facilities, whose shell handler counts every call,
// resolves "echo" with its arguments and rejects any other command as not found.
struct Bridge {
  Bridge()
      : router(std::string(kKey), capabilities(),
               [this](ruvo::platform::AppHandle&, ruvo::platform::InvokeRequest r,
                      std::shared_ptr<ruvo::platform::Resolver> res) {
                 // Every request that reaches the shell handler is counted; the last check relies
                 // on this to prove a dropped request ran no command.
                 ++shell_calls;
                 if (r.command == "echo") return res->resolve(r.args);
                 res->reject(ruvo::ipc::command_not_found(r.command));
               }) {
    // Requests whose window label is "main" find a window here; any other label finds none.
    app.add_window("main");
    for (auto* f : {window.get(), events.get(), app_facility.get()}) router.add_facility(*f);
  }
  // The router gets the capabilities resolved from the single name "default-window".
  static std::vector<const ruvo::context::Capability*> capabilities() {
    std::vector<std::string> names{"default-window"};
    return ruvo::context::resolve_capabilities(names);
  }
  // Gives "plugin:app|version" a configured version to answer with.
  static ruvo::context::AppContext versioned() {
    ruvo::context::AppContext context;
    context.config.version = "1.0.40";
    return context;
  }

  ruvo::platform::testing::FakeAppHandle app{versioned()};
  ruvo::ipc::EventHub hub;
  std::unique_ptr<ruvo::platform::Facility> window = ruvo::ipc::make_window_facility();
  std::unique_ptr<ruvo::platform::Facility> events = ruvo::ipc::make_event_facility(hub);
  std::unique_ptr<ruvo::platform::Facility> app_facility = ruvo::ipc::make_app_facility();
  int shell_calls = 0;
  // Declared last, so the app, the hub, the facilities and shell_calls are all constructed before
  // the router and its lambda that uses them, and the facilities exist when the constructor body
  // adds them.
  ruvo::ipc::IpcRouter router;
};

// Commands worth reaching often; the input may name any other.
constexpr const char* kCommands[] = {"echo",
                                     "plugin:event|listen",
                                     "plugin:event|emit",
                                     "plugin:event|emit_to",
                                     "plugin:event|unlisten",
                                     "plugin:window|set_size",
                                     "plugin:window|set_title",
                                     "plugin:app|version",
                                     "plugin:nothing|here"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  using ruvo::ipc::IpcRequest;
  // Most fields choose between a known good value and random bytes, so inputs both pass and fail
  // each check; fields take input bytes in declaration order, and the body takes the rest.
  IpcRequest request{
      .channel = input.ConsumeBool() ? ruvo::ipc::IpcChannel::Fetch : ruvo::ipc::IpcChannel::Message,
      .command =
          input.ConsumeBool() ? std::string(input.PickValueInArray(kCommands)) : input.ConsumeRandomLengthString(64),
      .content_type = input.ConsumeBool() ? "application/json" : input.ConsumeRandomLengthString(32),
      .invoke_key = input.ConsumeBool() ? std::string(kKey) : input.ConsumeRandomLengthString(32),
      .callback = input.ConsumeRandomLengthString(16),
      .error_callback = input.ConsumeRandomLengthString(16),
      .origin = input.ConsumeBool() ? "app://localhost" : input.ConsumeRandomLengthString(48),
      .view_url = input.ConsumeBool() ? "app://localhost/index.html" : input.ConsumeRandomLengthString(64),
      .window_label = input.ConsumeBool() ? "main" : input.ConsumeRandomLengthString(8),
      .origin_proven = input.ConsumeBool(),
  };
  request.body = input.ConsumeRemainingBytesAsString();

  (void)ruvo::ipc::origin_of(request.view_url);
  // The command name is parsed on its own; a name read as a facility command must carry the
  // "plugin:" prefix.
  auto name = ruvo::ipc::parse_command_name(request.command);
  if (name.facility_command) RUVO_FUZZ_CHECK(request.command.starts_with("plugin:"));
  // The verdict is taken before the request is moved into route, and route's own result must equal
  // it.
  const auto verdict = ruvo::ipc::check_request(request, kKey);

  // A bridge of its own for each input, so that no input's listeners or windows change the next one.
  Bridge bridge;
  // Taken after the bridge is built, so only calls made while routing this request count.
  const int calls_before = bridge.shell_calls;
  int answers = 0;
  // The reply callback only counts answers; the count must stay at most one, and at zero for a
  // dropped request.
  auto dropped = bridge.router.route(bridge.app, std::move(request), [&](ruvo::ipc::IpcReply) { ++answers; });
  RUVO_FUZZ_CHECK(dropped == verdict);
  RUVO_FUZZ_CHECK(answers <= 1);
  if (dropped) RUVO_FUZZ_CHECK(answers == 0 && bridge.shell_calls == calls_before);
  return 0;
}
