// Lets WebKitWebDriver drive the main window's own view (the page the user sees, with the shell's page
// objects), but only when the driver started the program.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>

namespace ruvo::platform::gtk {

// A driver that starts the program sets WEBKIT_INSPECTOR_SERVER.
bool automation_requested();

// Must run before any view exists. `main_view` answers the session's request for a browsing context.
void enable_automation(WebKitWebContext* web_context, std::function<WebKitWebView*()> main_view);

}  // namespace ruvo::platform::gtk
