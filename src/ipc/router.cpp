/*
 * Routes each checked request to the shell's command handler or to a registered facility, and
 * counts dropped and reached requests. route runs check_request, turns the body into an
 * InvokeRequest, and then picks the target from the command name. Facility commands must also pass
 * the capability check. Every answer passes through a ReplyResolver, which hands the first reply
 * to the channel's callback and ignores any later one, even when a command answers from another
 * thread.
 */
#include "src/ipc/router.hpp"

#include <mutex>

#include "src/base/json_nesting.hpp"
#include "src/base/logging.hpp"

namespace ruvo::ipc {
namespace {

class ReplyResolver final : public platform::Resolver {
 public:
  explicit ReplyResolver(std::function<void(IpcReply)> answer) : answer_(std::move(answer)) {}
  void resolve(const base::Json& value) override { finish(success_reply(value)); }
  void reject(const base::Json& error) override { finish(error_reply(error)); }

 private:
  // The callback is taken under the lock but run outside it. A second resolve or reject therefore
  // finds it empty and does nothing, and the callback never runs while the mutex is held.
  void finish(IpcReply reply) {
    std::function<void(IpcReply)> answer;
    {
      std::lock_guard lock(mutex_);
      answer = std::move(answer_);
      // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly.
      answer_ = nullptr;
    }
    if (answer) answer(std::move(reply));
  }

  std::mutex mutex_;
  std::function<void(IpcReply)> answer_;
};

// The arguments as the command sees them: a JSON object (an empty body reads as `{}`), or raw bytes.
base::Result<platform::InvokeRequest> to_invoke_request(IpcRequest& request) {
  platform::InvokeRequest invoke{
      .command = request.command, .args = nullptr, .raw_body = {}, .window_label = request.window_label};
  // A prefix test, so a content type with parameters still counts as raw bytes. In that case the
  // body is moved out and args stays null.
  if (request.content_type.starts_with("application/octet-stream")) {
    invoke.raw_body = std::move(request.body);
    return invoke;
  }
  // An empty body becomes `{}`, so a command without arguments still receives an object.
  if (request.body.empty()) {
    invoke.args = base::Json::object();
    return invoke;
  }
  // Refused before parsing: nothing may copy a value nested deeper than the cap.
  if (!base::json_nesting_within(request.body)) {
    return std::unexpected("invalid args for command " + request.command + ": the arguments nest deeper than " +
                           std::to_string(base::kMaxJsonNesting) + " levels");
  }
  // With exceptions disabled, bad JSON yields a discarded value instead of throwing.
  invoke.args = base::Json::parse(request.body, nullptr, false);
  if (invoke.args.is_discarded())
    return std::unexpected("invalid args for command " + request.command + ": the request body is not valid JSON");
  return invoke;
}

}  // namespace

// For example, ("window", "show", "main", true) gives "window.show not allowed on window main: the
// capabilities do not grant it".
std::string permission_error(std::string_view facility, std::string_view command, std::string_view window_label,
                             bool facility_registered) {
  std::string text =
      std::string(facility) + "." + std::string(command) + " not allowed on window " + std::string(window_label) + ": ";
  text += facility_registered ? "the capabilities do not grant it" : "the command is unknown";
  return text;
}

std::string command_not_found(std::string_view name) { return "Command " + std::string(name) + " not found"; }

std::shared_ptr<platform::Resolver> make_reply_resolver(std::function<void(IpcReply)> answer) {
  return std::make_shared<ReplyResolver>(std::move(answer));
}

IpcRouter::IpcRouter(std::string invoke_key, std::vector<const context::Capability*> capabilities,
                     platform::CommandHandler shell_commands)
    : invoke_key_(std::move(invoke_key)),
      capabilities_(std::move(capabilities)),
      shell_commands_(std::move(shell_commands)) {}

void IpcRouter::add_facility(platform::Facility& facility) { facilities_[std::string(facility.name())] = &facility; }

std::optional<DropReason> IpcRouter::route(platform::AppHandle& app, IpcRequest request,
                                           std::function<void(IpcReply)> answer) {
  if (auto reason = check_request(request, invoke_key_)) {
    // A dropped request is counted and logged, and its reason is returned. `answer` is never
    // called and is destroyed with this call.
    dropped_.fetch_add(1);
    base::log::warn(base::log::kIpc, "ruvo ipc request dropped: " + std::string(describe(*reason)));
    return reason;
  }
  reached_.fetch_add(1);
  if (base::log::enabled(base::log::Level::Debug, base::log::kIpc)) {
    base::log::debug(base::log::kIpc, "ruvo ipc command " + request.command +
                                          (request.channel == IpcChannel::Fetch ? " by fetch" : " by message"));
  }

  // The resolver is made before the arguments are converted, so even argument errors answer
  // through the same once-only path.
  auto resolver = make_reply_resolver(std::move(answer));
  auto invoke = to_invoke_request(request);
  if (!invoke) {
    resolver->reject(invoke.error());
    return std::nullopt;
  }
  auto name = parse_command_name(invoke->command);
  if (!name.facility_command) {
    // Without a shell handler, every non-facility name is rejected as "Command <name> not found".
    if (shell_commands_) {
      shell_commands_(app, std::move(*invoke), resolver);
    } else {
      resolver->reject(command_not_found(invoke->command));
    }
    return std::nullopt;
  }

  auto facility = facilities_.find(name.facility);
  const bool registered = facility != facilities_.end();
  // local_page is true because check_request has already confirmed that the page is of the
  // application origin in the main window.
  const context::CallSite site{.window_label = invoke->window_label, .local_page = true};
  // The grant is checked before existence, so an ungranted name is refused with a permission error
  // even for an unregistered facility. `registered` changes only the wording.
  if (!context::is_granted(capabilities_, site, name.facility, name.command)) {
    resolver->reject(permission_error(name.facility, name.command, invoke->window_label, registered));
    return std::nullopt;
  }
  // The name is copied first, because the facility receives the request by reference and may move
  // from it.
  std::string full_name = invoke->command;
  // A facility that returns false (the command is not its own) gets the same not-found answer as a
  // missing facility.
  if (!registered || !facility->second->invoke(app, name.command, *invoke, resolver)) {
    resolver->reject(command_not_found(full_name));
  }
  return std::nullopt;
}

}  // namespace ruvo::ipc
