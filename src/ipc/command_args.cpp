/*
 * Reads named values out of a command's JSON arguments and builds the error text a page gets when
 * one is missing or of the wrong type. find_arg and string_arg locate a value; the invalid_args
 * family wraps a key and command; describe_unexpected, with shortest_float_text, names what was
 * sent instead.
 */
#include "src/ipc/command_args.hpp"

#include <charconv>
#include <cstdint>

namespace ruvo::ipc {

const base::Json* find_arg(const base::Json& args, std::string_view key) {
  // Arrays, strings and other non-object arguments have no keys, so every lookup on them finds
  // nothing.
  if (!args.is_object()) return nullptr;
  std::string k(key);
  // A top-level key wins; the `value` wrapper is searched only when the key is absent at the top.
  if (auto it = args.find(k); it != args.end()) return &*it;
  if (auto v = args.find("value"); v != args.end() && v->is_object()) {
    if (auto it = v->find(k); it != v->end()) return &*it;
  }
  return nullptr;
}

std::string invalid_args(std::string_view key, std::string_view command) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`";
}

std::string invalid_args(std::string_view key, std::string_view command, std::string_view detail) {
  return invalid_args(key, command) + ": " + std::string(detail);
}

std::string missing_required_key(std::string_view key, std::string_view command) {
  // The command and key appear twice. With key `path` and command `open` the text is "invalid args
  // `path` for command `open`: command open missing required key path".
  return invalid_args(key, command, "command " + std::string(command) + " missing required key " + std::string(key));
}

std::string shortest_float_text(double value) {
  char buffer[64];
  // Without a precision, scientific to_chars writes the shortest digits that read back as the same
  // double, e.g. "1.5e+00". The rest of the function only moves the decimal point.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  std::string out;
  if (text.front() == '-') {
    out = "-";
    text.remove_prefix(1);
  }
  const auto e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::string_view exponent_text = text.substr(e + 1);
  // from_chars does not accept a leading `+`, so it is dropped; a `-` stays and parses as a
  // negative exponent.
  if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

  if (digits == "0") return out + "0.0";
  const int length = static_cast<int>(digits.size());
  const int point = exponent + 1;  // digits before the decimal point
  // 2.0 gives digits "2" and point 1, so "2" + "" + ".0". 1.5 gives "15" and point 1, so "1.5".
  // 0.001 gives "1" and point -2, so "0." + "00" + "1". 1e16 has point 17 and falls through to
  // "1e16".
  if (point >= length && point <= 16) {
    out += digits + std::string(static_cast<std::size_t>(point - length), '0') + ".0";
  } else if (point > 0 && point <= 16) {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  } else if (point > -5 && point <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (length > 1) out += "." + digits.substr(1);
    out += "e" + std::to_string(point - 1);
  }
  return out;
}

std::string describe_unexpected(const base::Json& value) {
  switch (value.type()) {
    case base::Json::value_t::null: return "null";
    case base::Json::value_t::boolean: return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case base::Json::value_t::number_unsigned: return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case base::Json::value_t::number_integer: return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case base::Json::value_t::number_float: return "floating point `" + shortest_float_text(value.get<double>()) + "`";
    case base::Json::value_t::string: return "string " + value.dump();
    case base::Json::value_t::array: return "sequence";
    case base::Json::value_t::binary: return "byte array";
    default: return "map";
  }
}

base::Result<std::string> string_arg(const platform::InvokeRequest& request, std::string_view key) {
  const base::Json* value = nullptr;
  if (request.args.is_object()) {
    // Unlike find_arg, this lookup never looks inside a `value` wrapper.
    if (auto it = request.args.find(std::string(key)); it != request.args.end()) value = &*it;
  }
  if (value == nullptr) {
    return std::unexpected(missing_required_key(key, request.command));
  }
  if (!value->is_string()) {
    return std::unexpected(
        invalid_args(key, request.command, "invalid type: " + describe_unexpected(*value) + ", expected a string"));
  }
  return value->get<std::string>();
}

}  // namespace ruvo::ipc
