// One IPC request as it reaches the shell from a page, whichever channel carried it, and the checks
// every request passes before anything runs.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::ipc {

// The two ways a page reaches the shell: a POST to the IPC origin, or a message through the web view.
enum class IpcChannel { Fetch, Message };

// The header (and message field) names the page bridge sends and the shell answers with.
inline constexpr std::string_view kIpcScheme = "ipc";
inline constexpr std::string_view kIpcOrigin = "ipc://localhost";
inline constexpr std::string_view kMessageHandlerName = "ruvoIpc";
inline constexpr std::string_view kHeaderInvokeKey = "Ruvo-Invoke-Key";
inline constexpr std::string_view kHeaderCallback = "Ruvo-Callback";
inline constexpr std::string_view kHeaderError = "Ruvo-Error";
inline constexpr std::string_view kHeaderResponse = "Ruvo-Response";
inline constexpr std::string_view kMainWindow = "main";

struct IpcRequest {
  IpcChannel channel = IpcChannel::Fetch;
  std::string command;
  std::string content_type;  // "application/json", or "application/octet-stream" for raw bytes
  std::string body;
  std::string invoke_key;
  std::string callback;  // ids of the page's success and error callbacks
  std::string error_callback;
  // Who sent it: the Origin the page's request carried (the fetch channel) and the address of the
  // document the sending view shows, as the shell knows it. Empty when unknown.
  std::string origin;
  std::string view_url;
  std::string window_label;  // empty when the view belongs to no window of the shell
  // Whether the sending document proved to be of the application origin: the message channel does not
  // say who sent a message, so the sender proves it (the fetch channel's Origin header names it).
  bool origin_proven = true;
};

// Why a request was dropped without reaching a command.
enum class DropReason { ForeignOrigin, ForeignView, NotMainWindow, MissingKey, WrongKey, ForeignFrame };
std::string_view describe(DropReason reason);

// The origin of an address ("app://localhost/a/b?c" -> "app://localhost"); empty when it has none.
std::string origin_of(std::string_view url);

// The checks, in order: the page is of the application origin in the window `main` (for the fetch
// channel both the Origin header and the view's address must say so), then the run's key, then (for
// the message channel) the sender's proof of its origin.
std::optional<DropReason> check_request(const IpcRequest& request, std::string_view invoke_key);

// A command name: `plugin:<facility>|<command>` addresses a facility; every other name is the shell's.
struct CommandName {
  bool facility_command = false;
  std::string_view facility;  // facility commands only
  std::string_view command;   // the facility's command, or the whole name for the shell's commands
};
CommandName parse_command_name(std::string_view name);

}  // namespace ruvo::ipc
