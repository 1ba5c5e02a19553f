// The message channel: window.webkit.messageHandlers.ruvoIpc.postMessage({cmd, callback, error,
// invokeKey, contentType, payload}), a handler with reply: the engine's promise of the post settles with
// the answer, which the page's bridge hands to the callback. Answering through the engine's own reply
// costs no script to compile and run per call, and the answer goes to the frame that asked. The content
// manager is shared by the views and a message does not say which view sent it, so messages are taken
// as the main window's and checked against the main window's view.
#include "src/platform/gtk/gobject_ptr.hpp"
#include "src/platform/gtk/ipc_bridge.hpp"
#include "src/platform/gtk/page_scripts.hpp"

#include <jsc/jsc.h>

#include "src/base/json_nesting.hpp"

namespace ruvo::platform::gtk {
namespace {

std::string text_field(const base::Json& message, const char* name) {
  auto it = message.find(name);
  return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The payload: JSON text, or for raw bytes a list of byte values.
std::string payload_of(const base::Json& message, bool binary) {
  auto it = message.find("payload");
  if (it == message.end()) return {};
  if (!binary) return it->is_string() ? it->get<std::string>() : std::string();
  std::string bytes;
  if (!it->is_array()) return bytes;
  bytes.reserve(it->size());
  for (const auto& b : *it) {
    if (b.is_number_integer()) bytes.push_back(static_cast<char>(b.get<int>() & 0xff));
  }
  return bytes;
}

// A reply held until the command answers, with the script context its answer is made in.
struct PendingReply {
  PendingReply(WebKitScriptMessageReply* r, JSCContext* c) : reply(webkit_script_message_reply_ref(r)), context(c) {
    g_object_ref(context);
  }
  ~PendingReply() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;

  WebKitScriptMessageReply* reply;
  JSCContext* context;
};

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  auto& bridge = *static_cast<GtkIpcBridge*>(data);
  if (!value) {
    webkit_script_message_reply_return_error_message(reply, "");
    return TRUE;
  }
  GCharsPtr text(jsc_value_to_json(value, 0));
  // A message nested past the cap is read as an empty one (and so dropped by the checks).
  const bool shallow = text && base::json_nesting_within(text.get());
  base::Json message = shallow ? base::Json::parse(text.get(), nullptr, false) : base::Json();
  if (!message.is_object()) message = base::Json::object();

  const std::string label(ipc::kMainWindow);
  WebKitWebView* view = bridge.view_of(label);
  const char* view_uri = view ? webkit_web_view_get_uri(view) : nullptr;
  std::string content_type = text_field(message, "contentType");
  bool binary = content_type.starts_with("application/octet-stream");
  ipc::IpcRequest ipc{
      .channel = ipc::IpcChannel::Message,
      .command = text_field(message, "cmd"),
      .content_type = content_type,
      .body = payload_of(message, binary),
      .invoke_key = text_field(message, "invokeKey"),
      .callback = text_field(message, "callback"),
      .error_callback = text_field(message, "error"),
      .origin = {},
      .view_url = view_uri ? view_uri : "",
      .window_label = view ? label : std::string(),
      .origin_proven =
          !bridge.main_frame_proof().empty() && text_field(message, "frameProof") == bridge.main_frame_proof(),
  };
  // Held until the answer is written, and let go on the main thread (the router may answer from any thread).
  auto* pending = new PendingReply(reply, jsc_value_get_context(value));
  AppHandle& app = bridge.app();
  auto dropped = bridge.router().route(app, std::move(ipc), [&app, pending](ipc::IpcReply answer) {
    on_main_thread(app, [pending, text = ipc::message_reply_text(answer)] {
      GObjectPtr<JSCValue> reply_value(jsc_value_new_string(pending->context, text.c_str()));
      webkit_script_message_reply_return_value(pending->reply, reply_value.get());
      delete pending;
    });
  });
  if (dropped) {
    // Dropped: nothing ran, and the page learns nothing beyond the refusal itself.
    webkit_script_message_reply_return_error_message(pending->reply, "");
    delete pending;
  }
  return TRUE;
}

// The top frame's proof, from the proof script's world: the latest document's replaces the one before.
void on_frame_proof(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!value || !jsc_value_is_string(value)) return;
  GCharsPtr text(jsc_value_to_string(value));
  static_cast<GtkIpcBridge*>(data)->set_main_frame_proof(text ? text.get() : "");
}

}  // namespace

void register_message_channel(WebKitUserContentManager* manager, GtkIpcBridge& bridge) {
  const std::string proof_name(kFrameProofHandler);
  g_signal_connect(manager, ("script-message-received::" + proof_name).c_str(), G_CALLBACK(on_frame_proof), &bridge);
  webkit_user_content_manager_register_script_message_handler_in_world(manager, proof_name.c_str(), kFrameProofWorld);
  std::string name(ipc::kMessageHandlerName);
  // Connect before registering, so that no early message is lost.
  g_signal_connect(manager, ("script-message-with-reply-received::" + name).c_str(), G_CALLBACK(on_message), &bridge);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, name.c_str(), nullptr);
}

}  // namespace ruvo::platform::gtk
