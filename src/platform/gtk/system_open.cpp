/*
 * Opens a URI with the desktop's default application through GIO, and reports a failure as an
 * error string.
 */
#include "src/platform/gtk/system_open.hpp"

#include <gio/gio.h>

#include <string>

#include "src/platform/gtk/gobject_ptr.hpp"

namespace ruvo::platform::gtk {

base::Result<> open_with_system(std::string_view uri) {
  GError* error = nullptr;
  const bool launched = g_app_info_launch_default_for_uri(std::string(uri).c_str(), nullptr, &error);
  GErrorPtr failure(error);
  if (!launched) {
    // When no GError is set, the message reads 'no handler'.
    return std::unexpected("failed to open " + std::string(uri) + ": " + (failure ? failure->message : "no handler"));
  }
  return {};
}

}  // namespace ruvo::platform::gtk
