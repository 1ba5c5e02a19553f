#include "src/platform/gtk/system_open.hpp"

#include <gio/gio.h>

#include <string>

namespace ruvo::platform::gtk {

base::Result<> open_with_system(std::string_view uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(std::string(uri).c_str(), nullptr, &error)) {
    std::string message = error ? error->message : "no handler";
    if (error) g_error_free(error);
    return std::unexpected("failed to open " + std::string(uri) + ": " + message);
  }
  return {};
}

}  // namespace ruvo::platform::gtk
