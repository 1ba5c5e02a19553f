// The shell's page objects (ipc/page_bridge.hpp) as a WebKitGTK user script: injected at document
// start into every document of the application origin, before any page script.
#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "context/app_config.hpp"

namespace ruvo::platform::gtk {

// The page bridge with WebKitGTK's message channel.
std::string page_script(std::string_view invoke_key, const context::PageScripts& enabled);

// Adds the script to the shared content manager for application documents only.
void install_page_scripts(WebKitUserContentManager* manager, const std::string& script);

}  // namespace ruvo::platform::gtk
