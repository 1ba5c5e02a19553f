// The log lines of one target, captured as "<level> <text>" while the object lives.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "src/base/logging.hpp"

namespace ruvo::test_support {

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

// Registers the logger of `target` with a capturing sink, every level enabled.
class LogCapture {
 public:
  explicit LogCapture(std::string_view target) : target_(target), sink_(std::make_shared<LineSink>()) {
    ruvo::base::log::init(std::string("trace"), std::string("never"));
    spdlog::drop(target_);
    auto logger = std::make_shared<spdlog::logger>(target_, sink_);
    logger->set_level(spdlog::level::trace);
    spdlog::register_logger(logger);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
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

}  // namespace ruvo::test_support
