#include "src/platform/gtk/page_scripts.hpp"

#include "src/assets/app_origin.hpp"
#include "src/ipc/page_bridge.hpp"
#include "src/platform/gtk/gobject_ptr.hpp"

namespace ruvo::platform::gtk {

std::string page_script(std::string_view invoke_key, const context::PageScripts& enabled) {
  return ipc::page_script(invoke_key, enabled, "window.webkit.messageHandlers[config.handler].postMessage");
}

void install_page_scripts(WebKitUserContentManager* manager, const std::string& script) {
  const std::string pattern = std::string(assets::kAppOrigin) + "/*";
  const gchar* allow[] = {pattern.c_str(), nullptr};
  std::unique_ptr<WebKitUserScript, ReleaseWith<webkit_user_script_unref>> user_script(
      webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr));
  webkit_user_content_manager_add_script(manager, user_script.get());
}

}  // namespace ruvo::platform::gtk
