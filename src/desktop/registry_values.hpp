// The Windows form of a URL-scheme registration: the values written under HKEY_CURRENT_USER, in the
// order they are written. Pure, so that the Windows back end and the tests share one definition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/platform/scheme_registration.hpp"

namespace ruvo::desktop {

struct RegistryValue {
  std::string key;   // below HKEY_CURRENT_USER
  std::string name;  // empty: the key's default value
  std::string data;  // a REG_SZ string
};

// Software\Classes\<scheme> with its description and "URL Protocol", DefaultIcon "<exe>,0", and
// shell\open\command "\"<exe>\" \"%1\"".
std::vector<RegistryValue> scheme_registry_values(const platform::SchemeRegistration& registration);

// A Windows path in its ordinary form: the long-path prefix \\?\ (or \\?\UNC\) is dropped when the
// path means the same without it.
std::string ordinary_windows_path(std::string_view path);

}  // namespace ruvo::desktop
