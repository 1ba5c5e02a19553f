#include "src/desktop/user_folders.hpp"

#include <cstdlib>

namespace ruvo::desktop {
namespace {

// An empty value counts as unset everywhere: it would otherwise turn into a folder relative to the
// working directory.
std::optional<std::string> non_empty(const EnvReader& env, std::string_view name) {
  auto value = env(name);
  if (!value || value->empty()) return std::nullopt;
  return value;
}

// XDG base-directory variables must hold absolute paths; anything else is ignored.
std::optional<std::filesystem::path> xdg_dir(const EnvReader& env, std::string_view name,
                                             std::string_view home_fallback) {
  if (auto value = non_empty(env, name)) {
    std::filesystem::path path(*value);
    if (path.is_absolute()) return path;
  }
  if (auto home = non_empty(env, "HOME")) return std::filesystem::path(*home) / home_fallback;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> process_env(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> local_data_dir(const EnvReader& env) {
  if (auto value = non_empty(env, "LOCALAPPDATA")) return std::filesystem::path(*value);
  return xdg_dir(env, "XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> roaming_data_dir(const EnvReader& env) {
  return xdg_dir(env, "XDG_CONFIG_HOME", ".config");
}

}  // namespace ruvo::desktop
