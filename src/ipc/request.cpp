/*
 * Decides whether a page's request may reach any command, and splits command names into shell and
 * facility parts. check_request runs its tests in a fixed order and returns the first that fails,
 * which describe turns into log text. origin_of and the length-only-timed key comparison serve
 * those tests.
 */
#include "src/ipc/request.hpp"

#include "src/assets/app_origin.hpp"

namespace ruvo::ipc {
namespace {

// Compares in time that depends only on the lengths, so the key cannot be guessed byte by byte.
bool same_key(std::string_view a, std::string_view b) {
  // A length mismatch returns at once, so timing reveals only whether the lengths differ.
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Differences are ORed over every byte with no early exit, so the loop always runs the full
  // length.
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

std::string_view describe(DropReason reason) {
  switch (reason) {
    case DropReason::ForeignOrigin: return "the request's origin is not the application's";
    case DropReason::ForeignView: return "the sending view does not show an application page";
    case DropReason::NotMainWindow: return "the sending view is not the main window's";
    case DropReason::MissingKey: return "the request carries no invoke key";
    case DropReason::WrongKey: return "the request carries another invoke key";
    case DropReason::ForeignFrame: return "the request comes from a frame of another origin";
  }
  // Reached only for a value outside the listed enumerators, such as an integer cast to
  // DropReason.
  return "unknown";
}

std::string origin_of(std::string_view url) {
  auto scheme_end = url.find("://");
  // "://x" has an empty scheme and yields an empty origin, which never equals the application
  // origin.
  if (scheme_end == std::string_view::npos || scheme_end == 0) return {};
  auto authority_end = url.find_first_of("/?#", scheme_end + 3);
  return std::string(url.substr(0, authority_end));
}

std::optional<DropReason> check_request(const IpcRequest& request, std::string_view invoke_key) {
  // Only the fetch channel carries an Origin value. The message channel is instead checked through
  // origin_proven, last.
  if (request.channel == IpcChannel::Fetch && request.origin != assets::kAppOrigin) return DropReason::ForeignOrigin;
  if (origin_of(request.view_url) != assets::kAppOrigin) return DropReason::ForeignView;
  if (request.window_label != kMainWindow) return DropReason::NotMainWindow;
  if (request.invoke_key.empty()) return DropReason::MissingKey;
  if (!same_key(request.invoke_key, invoke_key)) return DropReason::WrongKey;
  if (request.channel == IpcChannel::Message && !request.origin_proven) return DropReason::ForeignFrame;
  return std::nullopt;
}

CommandName parse_command_name(std::string_view name) {
  static constexpr std::string_view kPrefix = "plugin:";
  // The returned views point into `name`, which must outlive them. For example,
  // "store_dashboard_session" becomes a shell command with the whole name.
  if (!name.starts_with(kPrefix)) return {.facility_command = false, .command = name};
  auto rest = name.substr(kPrefix.size());
  auto bar = rest.find('|');
  // "plugin:window" with no bar gives facility "window" and an empty command.
  if (bar == std::string_view::npos) return {.facility_command = true, .facility = rest, .command = {}};
  // The split is at the first bar: "plugin:window|show" gives "window" and "show", and any later
  // bars stay in the command.
  return {.facility_command = true, .facility = rest.substr(0, bar), .command = rest.substr(bar + 1)};
}

}  // namespace ruvo::ipc
