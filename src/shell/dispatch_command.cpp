#include "src/shell/dispatch_command.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "src/shell/reveal_main_window.hpp"
#include "src/ipc/command_args.hpp"
#include "src/ipc/command_reply.hpp"
#include "src/ipc/router.hpp"
#include "src/base/task_runtime.hpp"

namespace ruvo::shell {
namespace {

using base::Json;
using ipc::reply_error;
using ipc::reply_nothing;
using ipc::reply_optional_text;
using ipc::reply_outcome;

// The shortest text that reads back as `value`: plain digits with a decimal point while the point
// stays within 16 digits of the start (and a few places after it), scientific notation beyond that,
// e.g. 1.5, 2.0, 0.001, 1e16, 1.5e-7.
std::string shortest_float_text(double value) {
  char buffer[64];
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
  if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

  if (digits == "0") return out + "0.0";
  const int length = static_cast<int>(digits.size());
  const int point = exponent + 1;  // digits before the decimal point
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

// How a JSON value is named when it is not of the type a command expects.
std::string describe_unexpected(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_unsigned:
      return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case Json::value_t::number_integer:
      return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case Json::value_t::number_float:
      return "floating point `" + shortest_float_text(value.get<double>()) + "`";
    case Json::value_t::string:
      return "string " + value.dump();
    case Json::value_t::array:
      return "sequence";
    case Json::value_t::binary:
      return "byte array";
    default:
      return "map";
  }
}

// The string argument `key` of `command`, or the argument error the page receives.
base::Result<std::string> string_arg(const platform::InvokeRequest& request, std::string_view key) {
  const Json* value = nullptr;
  if (request.args.is_object()) {
    if (auto it = request.args.find(std::string(key)); it != request.args.end()) value = &*it;
  }
  if (value == nullptr) {
    return std::unexpected(ipc::missing_required_key(key, request.command));
  }
  if (!value->is_string()) {
    return std::unexpected(ipc::invalid_args(
        key, request.command, "invalid type: " + describe_unexpected(*value) + ", expected a string"));
  }
  return value->get<std::string>();
}

void spawn_update_task(const UpdateEntryPoints::Task& task, platform::AppHandle& app,
                       std::shared_ptr<platform::Resolver> resolver) {
  base::task_runtime().spawn(
      [task, app = &app, resolver = std::move(resolver)]() mutable { task(*app, std::move(resolver)); });
}

}  // namespace

UpdateEntryPoints update_entry_points(platform::WindowShell& shell) {
  return {.check_for_updates = [&shell](platform::AppHandle& app, std::shared_ptr<platform::Resolver> resolver) {
            updater::check_for_updates(shell, app, std::move(resolver));
          },
          .check_and_install_updates =
              [&shell](platform::AppHandle& app, std::shared_ptr<platform::Resolver> resolver) {
                updater::check_and_install_updates(shell, app, std::move(resolver));
              },
          .relaunch_app = &updater::relaunch_app};
}

bool dispatch_command(const CommandServices& services, platform::AppHandle& app,
                      const platform::InvokeRequest& request, std::shared_ptr<platform::Resolver> resolver) {
  const std::string_view command = request.command;
  if (command == "show_main_window") {
    reveal_main_window(app);
    reply_nothing(*resolver);
  } else if (command == "load_dashboard_session") {
    reply_optional_text(*resolver, services.sessions.load_session());
  } else if (command == "store_dashboard_session") {
    auto payload = string_arg(request, "payload");
    if (!payload) {
      reply_error(*resolver, payload.error());
    } else {
      reply_outcome(*resolver, services.sessions.store_session(*payload));
    }
  } else if (command == "clear_dashboard_session") {
    reply_outcome(*resolver, services.sessions.clear_session());
  } else if (command == "check_for_updates") {
    spawn_update_task(services.updates.check_for_updates, app, std::move(resolver));
  } else if (command == "check_and_install_updates") {
    spawn_update_task(services.updates.check_and_install_updates, app, std::move(resolver));
  } else if (command == "relaunch_app") {
    services.updates.relaunch_app(app);  // ends the process; nothing is answered
  } else {
    return false;
  }
  return true;
}

platform::CommandHandler command_handler(CommandServices services) {
  return [services = std::move(services)](platform::AppHandle& app, platform::InvokeRequest request,
                                          std::shared_ptr<platform::Resolver> resolver) {
    if (!dispatch_command(services, app, request, resolver)) {
      reply_error(*resolver, ipc::command_not_found(request.command));
    }
  };
}

}  // namespace ruvo::shell
