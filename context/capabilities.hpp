// Which facility commands a page may call: the capability table, and the check the IPC bridge makes
// before a `plugin:<facility>|<command>` call runs. The shell's own commands are not in the table.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace ruvo::context {

struct FacilityGrant {
  std::string_view facility;  // as named in `plugin:<facility>|…`
  std::span<const std::string_view> commands;
};

struct Capability {
  std::string_view identifier;
  std::span<const std::string_view> windows;  // window labels the capability applies to
  bool local_only = true;                     // pages served by the application itself only
  std::span<const FacilityGrant> grants;
};

// Every capability the build knows, by identifier.
std::span<const Capability> capability_table();

// The capabilities the configuration names; unknown names are skipped.
std::vector<const Capability*> resolve_capabilities(std::span<const std::string> names);

struct CallSite {
  std::string_view window_label;
  bool local_page = false;  // the calling page is of the application origin
};

// True when one of `capabilities` grants `facility`'s `command` to a page at `site`.
bool is_granted(std::span<const Capability* const> capabilities, CallSite site, std::string_view facility,
                std::string_view command);

}  // namespace ruvo::context
