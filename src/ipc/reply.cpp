#include "src/platform/ipc_reply.hpp"

#include "src/platform/app_origin.hpp"
#include "src/platform/ipc_request.hpp"

namespace ruvo::platform {

std::string json_for_script(const Json& value) {
  return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

IpcReply success_reply(const Json& value) { return {.ok = true, .body = json_for_script(value)}; }

IpcReply error_reply(const Json& error) { return {.ok = false, .body = json_for_script(error)}; }

std::vector<std::pair<std::string, std::string>> reply_headers(const IpcReply& reply) {
  return {
      {"Content-Type", "application/json"},
      {std::string(kHeaderResponse), reply.ok ? "ok" : "error"},
      {"Access-Control-Allow-Origin", std::string(kAppOrigin)},
      {"Access-Control-Expose-Headers", std::string(kHeaderResponse)},
      {"Cache-Control", "no-store"},
  };
}

std::string callback_script(const std::string& callback, const std::string& error_callback, const IpcReply& reply) {
  return run_callback_script(reply.ok ? callback : error_callback, reply.body);
}

std::string run_callback_script(const std::string& id, const std::string& value_json) {
  return "window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback(" + json_for_script(Json(id)) + "," + value_json +
         ")";
}

}  // namespace ruvo::platform
