// Shared pieces of the session tests: a throwaway folder, environment changes undone at the end of a
// test, and the session module's log lines captured as "<level> <text>".
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "src/base/logging.hpp"

namespace ruvo::session::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ruvo-session-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Sets or unsets variables for the length of a test and restores them afterwards.
class EnvGuard {
 public:
  ~EnvGuard() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  void set(const std::string& name, const std::string& value) {
    save(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  void unset(const std::string& name) {
    save(name);
    ::unsetenv(name.c_str());
  }

 private:
  void save(const std::string& name) {
    if (saved_.contains(name)) return;
    const char* value = std::getenv(name.c_str());
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

class LineSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines_.push_back(std::string(spdlog::level::to_string_view(msg.level).data()) + " " +
                     std::string(msg.payload.data(), msg.payload.size()));
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

// Registers the logger of `target` with a capturing sink for the life of the object.
class LogCapture {
 public:
  explicit LogCapture(const char* target = "ruvo_desktop::session")
      : target_(target), sink_(std::make_shared<LineSink>()) {
    ruvo::base::log::init(std::string("trace"), std::string("never"));
    spdlog::drop(target_);
    auto logger = std::make_shared<spdlog::logger>(target_, sink_);
    logger->set_level(spdlog::level::trace);
    spdlog::register_logger(logger);
  }
  ~LogCapture() { spdlog::drop(target_); }
  // The lines logged since the last call.
  std::vector<std::string> take() {
    auto all = sink_->lines();
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }

 private:
  std::string target_;
  std::shared_ptr<LineSink> sink_;
  std::size_t seen_ = 0;
};

inline std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A payload of exactly `units` UTF-16 code units, mixing characters of one, two, three and four
// UTF-8 bytes so that byte counts and unit counts differ.
inline std::string payload_of_units(std::size_t units) {
  std::string payload;
  std::size_t count = 0;
  const char* pieces[] = {"\xF0\x9F\x98\x80", "a", "\xC3\xA9", "\xE2\x82\xAC"};  // 😀 (2 units), a, é, €
  const std::size_t piece_units[] = {2, 1, 1, 1};
  for (std::size_t i = 0; count < units; i = (i + 1) % 4) {
    if (count + piece_units[i] > units) continue;
    payload += pieces[i];
    count += piece_units[i];
  }
  return payload;
}

}  // namespace ruvo::session::testing
