// Registers a URL scheme for the current user the freedesktop.org way: a desktop entry in the user's
// applications folder, made the scheme's default handler in mimeapps.list.
#pragma once

#include <expected>
#include <string>

#include "src/platform/scheme_registration.hpp"

namespace ruvo::platform::linux {

struct XdgDirs {
  std::string data_home;    // $XDG_DATA_HOME, else ~/.local/share
  std::string config_home;  // $XDG_CONFIG_HOME, else ~/.config
};

XdgDirs xdg_dirs_from_environment();

// Writes <data_home>/applications/<identifier>.desktop, then the default-handler line in
// <config_home>/mimeapps.list, stopping at the first failure. Both files are replaced whole.
std::expected<void, std::string> register_scheme_xdg(const SchemeRegistration& registration, const XdgDirs& dirs);

}  // namespace ruvo::platform::linux
