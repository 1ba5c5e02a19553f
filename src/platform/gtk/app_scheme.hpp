// Serves the application origin from the embedded table.
#pragma once

#include <webkit2/webkit2.h>

#include "context/app_context.hpp"

namespace ruvo::platform::gtk {

// `context` must outlive the web context.
void register_app_scheme(WebKitWebContext* web_context, const context::AppContext& context);

}  // namespace ruvo::platform::gtk
