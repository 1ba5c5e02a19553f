// How an answer travels back to the page: the reply of the fetch channel (status, headers, body) and
// the script that runs the page's callback for the message channel.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::ipc {

struct IpcReply {
  bool ok = true;
  std::string body;  // JSON: the value on success, the error (a JSON string) on failure
};

IpcReply success_reply(const base::Json& value);
IpcReply error_reply(const base::Json& error);

// Every answered request has status 200; this header says which of the two it is, and the page may
// read it because the reply exposes it.
std::vector<std::pair<std::string, std::string>> reply_headers(const IpcReply& reply);

// Runs the page's success or error callback with the reply's value (the message channel's answer).
// The ids came from the page and are written into the script as JSON strings, never as code.
std::string callback_script(const std::string& callback, const std::string& error_callback, const IpcReply& reply);
// The answer of a message channel with its own reply: the JSON text `[ok, value]`, which the page's bridge
// parses and hands to the success or the error callback.
std::string message_reply_text(const IpcReply& reply);
// The script that calls the page callback `id` with the JSON text `value_json`.
std::string run_callback_script(const std::string& id, const std::string& value_json);

// `value` as JSON text that is safe inside a script: ASCII only, invalid UTF-8 replaced, never throws.
std::string json_for_script(const base::Json& value);

}  // namespace ruvo::ipc
