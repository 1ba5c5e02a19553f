#include "src/ipc/command_args.hpp"

namespace ruvo::ipc {

const base::Json* find_arg(const base::Json& args, std::string_view key) {
  if (!args.is_object()) return nullptr;
  std::string k(key);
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
  return invalid_args(key, command,
                      "command " + std::string(command) + " missing required key " + std::string(key));
}

}  // namespace ruvo::ipc
