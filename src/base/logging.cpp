/*
 * Filters and writes the shell's log lines. A filter spec of comma-separated directives, each
 * either a bare level or target=level, is parsed into a Filter kept in one process-wide state
 * guarded by a mutex, and every write first asks enabled whether that target's level passes.
 * Loggers are made on first use, one per target, registered with spdlog and sharing one stderr
 * sink whose colour mode init sets. They pass every level and flush each line, so the Filter alone
 * decides what is written. Until init or init_from_environment runs, the filter is "error".
 */
#include "src/base/logging.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace ruvo::base::log {
namespace {

// Trims spaces and tabs only; an all-blank part becomes empty, and parse_filter skips it.
std::string trim(std::string_view s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// Case-insensitive, so "DEBUG" and "Debug" both parse; any other word gives nullopt, and the part
// is reported as invalid.
std::optional<Level> parse_level(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "off") return Level::Off;
  if (lower == "error") return Level::Error;
  if (lower == "warn") return Level::Warn;
  if (lower == "info") return Level::Info;
  if (lower == "debug") return Level::Debug;
  if (lower == "trace") return Level::Trace;
  return std::nullopt;
}

// At least one character, each a letter, digit, '_', ':', '-' or '.', as in "ruvo::shell".
bool valid_target(std::string_view target) {
  if (target.empty()) return false;
  return std::all_of(target.begin(), target.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_' || c == ':' || c == '-' || c == '.'; });
}

// A directive target covers a log target when it equals it or names one of its parent modules.
bool covers(std::string_view directive, std::string_view target) {
  // E.g. "ruvo" covers "ruvo" and "ruvo::shell" but not "ruvox".
  if (!target.starts_with(directive)) return false;
  return target.size() == directive.size() || target.substr(directive.size()).starts_with("::");
}

spdlog::level::level_enum to_spdlog(Level level) {
  switch (level) {
    case Level::Error: return spdlog::level::err;
    case Level::Warn: return spdlog::level::warn;
    case Level::Info: return spdlog::level::info;
    case Level::Debug: return spdlog::level::debug;
    case Level::Trace: return spdlog::level::trace;
    case Level::Off: break;
  }
  return spdlog::level::off;
}

// Writes the level as an upper-case word, padded to the longest one.
class UpperLevelFlag : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
    // Indexed by spdlog's level value, in the order trace, debug, info, warn, err, critical, off;
    // critical shares the ERROR word.
    static constexpr std::string_view names[] = {"TRACE", "DEBUG", "INFO ", "WARN ", "ERROR", "ERROR", "OFF  "};
    auto name = names[static_cast<int>(msg.level)];
    dest.append(name.data(), name.data() + name.size());
  }
  // spdlog clones custom flags when it copies a formatter, so each clone needs an instance of its
  // own.
  std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<UpperLevelFlag>(); }
};

struct LoggerState {
  std::mutex mutex;
  // Before init runs, only error-level lines pass, for every target.
  Filter filter = parse_filter("error");
  // Created by whichever of init or logger_for runs first, then shared by every logger.
  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> sink;
};

LoggerState& state() {
  static LoggerState s;
  return s;
}

std::shared_ptr<spdlog::logger> logger_for(std::string_view target) {
  auto name = std::string(target);
  // Loggers live in spdlog's registry under the target's name, so each target gets one logger that
  // is reused afterwards.
  if (auto existing = spdlog::get(name)) return existing;
  auto& s = state();
  if (!s.sink) s.sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>(spdlog::color_mode::automatic);
  auto logger = std::make_shared<spdlog::logger>(name, s.sink);
  // Timestamps are in UTC; %^ and %$ bracket the coloured range, which %* fills with the padded
  // upper-case level.
  auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::utc);
  formatter->add_flag<UpperLevelFlag>('*').set_pattern("[%Y-%m-%dT%H:%M:%SZ %^%*%$ %n] %v");
  logger->set_formatter(std::move(formatter));
  // Every level passes and every line is flushed at once; the filtering has already happened in
  // enabled.
  logger->set_level(spdlog::level::trace);
  logger->flush_on(spdlog::level::trace);
  spdlog::register_logger(logger);
  return logger;
}

}  // namespace

// The longest covering target wins, and the later of two equal lengths; failing that, the last
// bare level; failing that, Off. E.g. "warn,ruvo=info,ruvo::shell=debug" gives debug for
// "ruvo::shell::ipc", info for "ruvo::net" and warn for "other".
Level Filter::max_level(std::string_view target) const {
  std::optional<Level> fallback;
  const Directive* best = nullptr;
  for (const auto& d : directives) {
    if (!d.target) {
      fallback = d.level;
    } else if (covers(*d.target, target) && (!best || d.target->size() >= best->target->size())) {
      best = &d;
    }
  }
  if (best) return best->level;
  return fallback.value_or(Level::Off);
}

Filter parse_filter(std::string_view spec) {
  Filter filter;
  std::size_t start = 0;
  // <= lets the empty part after a trailing comma be visited; empty parts are skipped, and the
  // break below ends the loop.
  while (start <= spec.size()) {
    auto comma = spec.find(',', start);
    auto part = trim(spec.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (!part.empty()) {
      auto eq = part.find('=');
      if (eq == std::string::npos) {
        if (auto level = parse_level(part)) {
          filter.directives.push_back({std::nullopt, *level});
        } else {
          // Unrecognised parts are kept rather than dropped, so that init can report them.
          filter.invalid.push_back(part);
        }
      } else {
        auto target = trim(std::string_view(part).substr(0, eq));
        auto level = parse_level(trim(std::string_view(part).substr(eq + 1)));
        // Both halves must be valid; "ruvo=loud" or "=info" is recorded whole as invalid.
        if (valid_target(target) && level) {
          filter.directives.push_back({target, *level});
        } else {
          filter.invalid.push_back(part);
        }
      }
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return filter;
}

Style parse_style(std::optional<std::string_view> value) {
  // An absent value compares unequal to both words, so it means Auto, as does any other text.
  if (value == "always") return Style::Always;
  if (value == "never") return Style::Never;
  return Style::Auto;
}

void init(std::optional<std::string> filter_spec, std::optional<std::string> style) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // A missing spec means "error"; an empty one gives no directives, so max_level returns Off for
  // every target.
  s.filter = parse_filter(filter_spec.value_or("error"));
  for (const auto& bad : s.filter.invalid) {
    std::fprintf(stderr, "warning: invalid log filter directive '%s', ignoring it\n", bad.c_str());
  }
  auto mode = spdlog::color_mode::automatic;
  switch (parse_style(style)) {
    case Style::Always: mode = spdlog::color_mode::always; break;
    case Style::Never: mode = spdlog::color_mode::never; break;
    case Style::Auto: break;
  }
  // A sink that logger_for already made with automatic colour gets the chosen mode set below; a
  // new sink starts with that mode.
  if (!s.sink) s.sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>(mode);
  s.sink->set_color_mode(mode);
}

void init_from_environment() {
  auto read = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
  init(read(kFilterVariable), read(kStyleVariable));
}

// Off is never enabled, whatever the filter says; any other level passes when it compares <= the
// target's maximum in Level's declared order.
bool enabled(Level level, std::string_view target) {
  if (level == Level::Off) return false;
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return level <= s.filter.max_level(target);
}

void write(Level level, std::string_view target, std::string_view message) {
  // enabled takes and releases the lock before the logger lookup locks it again; the log call runs
  // outside the lock, and the _mt sink does its own locking.
  if (!enabled(level, target)) return;
  std::shared_ptr<spdlog::logger> logger;
  {
    std::lock_guard lock(state().mutex);
    logger = logger_for(target);
  }
  logger->log(to_spdlog(level), "{}", message);
}

}  // namespace ruvo::base::log
