// Reading a command's arguments, and the error text a page receives when they do not fit:
// "invalid args `<key>` for command `<command>`: <detail>".
#pragma once

#include <string>
#include <string_view>

#include "src/base/json.hpp"

namespace ruvo::ipc {

// `args[key]`, or `args.value[key]` for callers that wrap their arguments; null when neither is there.
const base::Json* find_arg(const base::Json& args, std::string_view key);

// "invalid args `<key>` for command `<command>`".
std::string invalid_args(std::string_view key, std::string_view command);
// The same, followed by ": <detail>".
std::string invalid_args(std::string_view key, std::string_view command, std::string_view detail);
// The error for an argument that is not there: "... : command <command> missing required key <key>".
std::string missing_required_key(std::string_view key, std::string_view command);

}  // namespace ruvo::ipc
