// The shell's page objects (ipc/page_bridge.hpp) as a WebKitGTK user script: injected at document
// start into every document of the application origin, before any page script.
#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "context/app_config.hpp"

namespace ruvo::platform::gtk {

// The message channel cannot tell which frame sent a message, so the sender proves its origin: a script
// in a world of its own, run in the top frame of application documents only, makes a random proof per
// document, sends it to the shell on a handler of that world, and hands it out on request (a DOM event
// on the top document, which both worlds see). Only documents that may reach the top document, the
// top frame's and same-origin frames', can ask; a sandboxed or foreign frame cannot.
inline constexpr const char* kFrameProofWorld = "ruvo-frame";
inline constexpr std::string_view kFrameProofHandler = "ruvoFrame";
inline constexpr std::string_view kFrameProofRequestEvent = "ruvo-frame-proof-request";
inline constexpr std::string_view kFrameProofEvent = "ruvo-frame-proof";

// The top frame's proof script.
std::string frame_proof_script();

// The page bridge with WebKitGTK's message channel.
std::string page_script(std::string_view invoke_key, const context::PageScripts& enabled);

// Adds the script (and the proof script) to the shared content manager for application documents only.
void install_page_scripts(WebKitUserContentManager* manager, const std::string& script);

}  // namespace ruvo::platform::gtk
