/*
 * Builds the two user scripts for application documents and installs them on a content manager.
 * page_script's send function asks the top document for the frame proof and attaches it to every
 * message. frame_proof_script makes that proof in an isolated world and answers the requests for
 * it.
 */
#include "src/platform/gtk/page_scripts.hpp"

#include "src/assets/app_origin.hpp"
#include "src/ipc/page_bridge.hpp"
#include "src/platform/gtk/gobject_ptr.hpp"

namespace ruvo::platform::gtk {

// The send function uses the frame's own document when reading window.top.document throws, as it
// does in a cross-origin frame. No proof listener runs there, so proof stays ''. dispatchEvent
// runs listeners synchronously, so proof is set before the listener is removed and the message is
// posted.
std::string page_script(std::string_view invoke_key, const context::PageScripts& enabled) {
  // Every message carries the proof the top frame's own script (in a world of its own) hands out to
  // documents that can reach the top document: the top frame's, and frames of the same origin.
  return ipc::page_script(invoke_key, enabled,
                          "(function (m) {\n"
                          "      var proof = '', doc = document;\n"
                          "      try { if (window.top !== window) doc = window.top.document; } catch (e) {}\n"
                          "      function take(e) { proof = String(e.detail); }\n"
                          "      doc.addEventListener('" +
                              std::string(kFrameProofEvent) +
                              "', take);\n"
                              "      doc.dispatchEvent(new CustomEvent('" +
                              std::string(kFrameProofRequestEvent) +
                              "'));\n"
                              "      doc.removeEventListener('" +
                              std::string(kFrameProofEvent) +
                              "', take);\n"
                              "      m.frameProof = proof;\n"
                              "      return window.webkit.messageHandlers[config.handler].postMessage(m);\n"
                              "    })");
}

std::string frame_proof_script() {
  // The origin is quoted as a JavaScript string literal. The script stops unless it is the top
  // frame and both location.origin and window.origin equal it. Each of the 16 random bytes becomes
  // two hex digits: 10 gives '0a', and 255 gives '0ff'.slice(-2) = 'ff'. The proof therefore has
  // 32 characters.
  const std::string app = "'" + std::string(assets::kAppOrigin) + "'";
  return "(function () {\n"
         "  'use strict';\n"
         "  if (window.top !== window || location.origin !== " +
         app + " || window.origin !== " + app +
         ") return;\n"
         "  var bytes = new Uint8Array(16);\n"
         "  crypto.getRandomValues(bytes);\n"
         "  var proof = Array.from(bytes, function (b) { return ('0' + b.toString(16)).slice(-2); }).join('');\n"
         "  window.webkit.messageHandlers." +
         std::string(kFrameProofHandler) +
         ".postMessage(proof);\n"
         "  document.addEventListener('" +
         std::string(kFrameProofRequestEvent) +
         "', function () {\n"
         "    document.dispatchEvent(new CustomEvent('" +
         std::string(kFrameProofEvent) +
         "', { detail: proof }));\n"
         "  });\n"
         "})();\n";
}

void install_page_scripts(WebKitUserContentManager* manager, const std::string& script) {
  const std::string pattern = std::string(assets::kAppOrigin) + "/*";
  // Both scripts share this NULL-terminated allow list, so neither is injected outside the
  // application origin.
  const gchar* allow[] = {pattern.c_str(), nullptr};
  std::unique_ptr<WebKitUserScript, ReleaseWith<webkit_user_script_unref>> user_script(
      webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr));
  webkit_user_content_manager_add_script(manager, user_script.get());
  // The proof script runs in the top frame only, in a world no page script reaches.
  const std::string proof_script = frame_proof_script();
  std::unique_ptr<WebKitUserScript, ReleaseWith<webkit_user_script_unref>> proof(
      webkit_user_script_new_for_world(proof_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kFrameProofWorld, allow, nullptr));
  webkit_user_content_manager_add_script(manager, proof.get());
}

}  // namespace ruvo::platform::gtk
