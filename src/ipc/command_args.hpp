// Reading a command's arguments, and the error text a page receives when they do not fit:
// "invalid args `<key>` for command `<command>`: <detail>".
#pragma once

#include <string>
#include <string_view>

#include "src/base/json.hpp"
#include "src/base/result.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::ipc {

// `args[key]`, or `args.value[key]` for callers that wrap their arguments; null when neither is there.
const base::Json* find_arg(const base::Json& args, std::string_view key);

// "invalid args `<key>` for command `<command>`".
std::string invalid_args(std::string_view key, std::string_view command);
// The same, followed by ": <detail>".
std::string invalid_args(std::string_view key, std::string_view command, std::string_view detail);
// The error for an argument that is not there: "... : command <command> missing required key <key>".
std::string missing_required_key(std::string_view key, std::string_view command);

// The string argument `key` of the request's command, from `args[key]` only; when it is missing or of
// another type, the argument error the page receives, naming what it sent instead.
base::Result<std::string> string_arg(const platform::InvokeRequest& request, std::string_view key);

// How a JSON value is named when it is not of the type a command expects: null, boolean `true`,
// integer `3`, floating point `1.5`, string "text", sequence, byte array, map.
std::string describe_unexpected(const base::Json& value);

// The shortest text that reads back as `value`: plain digits with a decimal point while the point
// stays within 16 digits of the start (and a few places after it), scientific notation beyond that,
// e.g. 1.5, 2.0, 0.001, 1e16, 1.5e-7.
std::string shortest_float_text(double value);

}  // namespace ruvo::ipc
