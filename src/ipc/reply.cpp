/*
 * Turns a command's outcome into what each channel sends back: a JSON body marked ok or error, the
 * fetch reply's headers, the `[ok, value]` text of a message reply, or a script that runs a page
 * callback. Every JSON text here goes through json_for_script, so each body is ASCII-only and
 * encoding never throws on bad UTF-8.
 */
#include "src/ipc/reply.hpp"

#include "src/assets/app_origin.hpp"
#include "src/ipc/request.hpp"

namespace ruvo::ipc {

std::string json_for_script(const base::Json& value) {
  // The arguments mean: no indentation (-1), ensure_ascii on, and invalid UTF-8 replaced instead
  // of throwing.
  return value.dump(-1, ' ', true, base::Json::error_handler_t::replace);
}

IpcReply success_reply(const base::Json& value) { return {.ok = true, .body = json_for_script(value)}; }

IpcReply error_reply(const base::Json& error) { return {.ok = false, .body = json_for_script(error)}; }

std::vector<std::pair<std::string, std::string>> reply_headers(const IpcReply& reply) {
  return {
      {"Content-Type", "application/json"},
      {std::string(kHeaderResponse), reply.ok ? "ok" : "error"},
      {"Access-Control-Allow-Origin", std::string(assets::kAppOrigin)},
      {"Access-Control-Expose-Headers", std::string(kHeaderResponse)},
      {"Cache-Control", "no-store"},
  };
}

std::string callback_script(const std::string& callback, const std::string& error_callback, const IpcReply& reply) {
  return run_callback_script(reply.ok ? callback : error_callback, reply.body);
}

// The body is already JSON, so it is spliced in unquoted: a success with value 5 gives "[true,5]",
// and an error "x" gives "[false,\"x\"]".
std::string message_reply_text(const IpcReply& reply) { return (reply.ok ? "[true," : "[false,") + reply.body + "]"; }

std::string run_callback_script(const std::string& id, const std::string& value_json) {
  // The `__RUVO_IPC__&&` guard makes the script do nothing in a page without the bridge. The id is
  // encoded as a JSON string, so a quote inside it cannot end the literal.
  return "window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback(" + json_for_script(base::Json(id)) + "," + value_json +
         ")";
}

}  // namespace ruvo::ipc
