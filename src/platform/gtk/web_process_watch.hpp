// Keeps a view alive when its web process ends (a crash, the memory limit, a kill): the end is logged
// as an error and the page reloaded, or the error page shown when it ended a moment ago as well.
#pragma once

#include <webkit2/webkit2.h>

namespace ruvo::platform::gtk {

// For the life of `view`.
void watch_web_process(WebKitWebView* view);

}  // namespace ruvo::platform::gtk
