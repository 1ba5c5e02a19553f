// Keeps a window's top-level document on the application origin, and sends new-window requests to the
// system's default handler (only for targets the open rule accepts) instead of opening windows.
#pragma once

#include <webkit2/webkit2.h>

namespace ruvo::platform::gtk {

void install_navigation_lock(WebKitWebView* view);

}  // namespace ruvo::platform::gtk
