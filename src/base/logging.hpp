// The shell's logger: filtered by a directive list, coloured by a style, writing to standard error.
// Each line carries the UTC time to the second, the level and the target, then the message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::base::log {

enum class Level { Off = 0, Error, Warn, Info, Debug, Trace };

// The targets the shell's modules write under.
inline constexpr std::string_view kShell = "ruvo_desktop";
inline constexpr std::string_view kSession = "ruvo_desktop::session";
inline constexpr std::string_view kUpdater = "ruvo_desktop::updater";
inline constexpr std::string_view kIpc = "ruvo_desktop::ipc";

struct Directive {
  std::optional<std::string> target;  // none: the default level for every target
  Level level = Level::Error;
};

struct Filter {
  std::vector<Directive> directives;
  std::vector<std::string> invalid;  // directives that could not be read, as written

  // The most specific directive whose target is a module-path prefix of `target` decides; a level alone
  // applies to every other target; without either nothing is written.
  Level max_level(std::string_view target) const;
};

// A comma-separated list of directives, each a level alone or `target=level`.
Filter parse_filter(std::string_view spec);

enum class Style { Auto, Always, Never };
Style parse_style(std::optional<std::string_view> value);

// Sets the logger up from the values of the filter and style variables (nullopt when unset). Without a
// filter only errors are written. Invalid directives are reported on standard error and ignored.
void init(std::optional<std::string> filter, std::optional<std::string> style);

// Reads the two variables from the environment and calls init.
void init_from_environment();

bool enabled(Level level, std::string_view target);
void write(Level level, std::string_view target, std::string_view message);

inline void error(std::string_view target, std::string_view message) { write(Level::Error, target, message); }
inline void warn(std::string_view target, std::string_view message) { write(Level::Warn, target, message); }
inline void info(std::string_view target, std::string_view message) { write(Level::Info, target, message); }
inline void debug(std::string_view target, std::string_view message) { write(Level::Debug, target, message); }

// The names of the two environment variables.
inline constexpr const char* kFilterVariable = "RUVO_LOG";
inline constexpr const char* kStyleVariable = "RUVO_LOG_STYLE";

}  // namespace ruvo::base::log
