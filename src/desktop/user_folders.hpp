// The per-user base folders the shell writes under, from the environment. The application's own
// folder is the identifier below one of these.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::desktop {

// Reads one environment variable; nullopt when it is not set.
using EnvReader = std::function<std::optional<std::string>(std::string_view name)>;

std::optional<std::string> process_env(std::string_view name);

// Local (non-roaming) application data: LOCALAPPDATA when set, else $XDG_DATA_HOME, else
// ~/.local/share. Nullopt when none of them can be found.
std::optional<std::filesystem::path> local_data_dir(const EnvReader& env = process_env);

// Roaming application data: $XDG_CONFIG_HOME, else ~/.config.
std::optional<std::filesystem::path> roaming_data_dir(const EnvReader& env = process_env);

}  // namespace ruvo::desktop
