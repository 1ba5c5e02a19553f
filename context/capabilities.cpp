/*
 * Holds the fixed capability table and decides whether a call from a given window and page may run
 * a facility command. Names from the configuration are resolved to table entries once; is_granted
 * then checks each resolved capability against the call site's window label and whether the page
 * is local, and grants looks the command up in that capability's list for the facility. All lists
 * are namespace-scope constexpr arrays, so resolved pointers stay valid for the program's life.
 */
#include "context/capabilities.hpp"

#include <algorithm>
#include <string>

namespace ruvo::context {
namespace {

// The window shell's default sets: read-only getters and each facility's own bookkeeping.
constexpr std::string_view kApp[] = {"version", "name", "identifier"};
constexpr std::string_view kEvent[] = {"listen", "unlisten", "emit", "emit_to"};
constexpr std::string_view kImage[] = {"new", "from_bytes", "from_path", "rgba", "size"};
constexpr std::string_view kMenu[] = {"new", "items", "get", "text", "is_enabled", "is_checked"};
constexpr std::string_view kPath[] = {"resolve_directory", "resolve", "normalize", "join",
                                      "dirname",           "extname", "basename",  "is_absolute"};
constexpr std::string_view kResources[] = {"close"};
constexpr std::string_view kTray[] = {"get_by_id"};
constexpr std::string_view kWebview[] = {"get_all_webviews", "webview_position", "webview_size"};
// The window's default getters plus exactly eight actions: no close, minimize or title change.
constexpr std::string_view kWindow[] = {
    "scale_factor",       "inner_size",   "outer_position", "title",           "is_visible",
    "is_minimized",       "is_maximized", "is_focused",     "current_monitor", "primary_monitor",
    "available_monitors", "hide",         "maximize",       "set_focus",       "set_position",
    "set_size",           "show",         "unmaximize",     "unminimize"};
constexpr std::string_view kShell[] = {"open"};
constexpr std::string_view kNotification[] = {"is_permission_granted",
                                              "request_permission",
                                              "permission_state",
                                              "check_permissions",
                                              "notify",
                                              "batch",
                                              "cancel",
                                              "get_pending",
                                              "get_active",
                                              "remove_active",
                                              "register_action_types",
                                              "register_listener",
                                              "remove_listener",
                                              "create_channel",
                                              "delete_channel",
                                              "list_channels"};
constexpr std::string_view kUpdater[] = {"check", "download", "install", "download_and_install"};
constexpr std::string_view kDeepLink[] = {"get_current"};

// Each facility appears once; grants stops at the first entry for a facility, so a second entry
// under the same name would never be consulted.
constexpr FacilityGrant kDefaultWindowGrants[] = {
    {"app", kApp},
    {"event", kEvent},
    {"image", kImage},
    {"menu", kMenu},
    {"path", kPath},
    {"resources", kResources},
    {"tray", kTray},
    {"webview", kWebview},
    {"window", kWindow},
    {"shell", kShell},
    {"notification", kNotification},
    {"updater", kUpdater},
    {"deep-link", kDeepLink},
};

// Matches the label of the main window in app_config.
constexpr std::string_view kMainOnly[] = {"main"};

// local_only makes is_granted refuse this capability to any page that is not local.
constexpr Capability kCapabilities[] = {
    {.identifier = "default-window", .windows = kMainOnly, .local_only = true, .grants = kDefaultWindowGrants},
};

// Returns at the first grant whose facility matches, and false for a facility with no grant:
// ("window", "close") finds the window list, lacks "close", and is refused.
bool grants(const Capability& capability, std::string_view facility, std::string_view command) {
  for (const auto& grant : capability.grants) {
    if (grant.facility != facility) continue;
    return std::ranges::find(grant.commands, command) != grant.commands.end();
  }
  return false;
}

}  // namespace

std::span<const Capability> capability_table() { return kCapabilities; }

// Names with no table entry are dropped without error; order is kept and a repeated name yields
// the same pointer twice.
std::vector<const Capability*> resolve_capabilities(std::span<const std::string> names) {
  std::vector<const Capability*> resolved;
  for (const auto& name : names) {
    auto it = std::ranges::find(kCapabilities, std::string_view(name), &Capability::identifier);
    if (it != std::end(kCapabilities)) resolved.push_back(&*it);
  }
  return resolved;
}

// True when at least one capability passes all three checks; an empty list refuses everything. A
// remote page in "main" asking ("shell", "open") is refused by default-window because it is
// local-only.
bool is_granted(std::span<const Capability* const> capabilities, CallSite site, std::string_view facility,
                std::string_view command) {
  return std::ranges::any_of(capabilities, [&](const Capability* capability) {
    if (capability->local_only && !site.local_page) return false;
    // The window label must be listed exactly; there is no wildcard.
    if (std::ranges::find(capability->windows, site.window_label) == capability->windows.end()) return false;
    return grants(*capability, facility, command);
  });
}

}  // namespace ruvo::context
