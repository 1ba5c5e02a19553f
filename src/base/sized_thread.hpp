// A thread with a chosen stack size and name, whose body hands a value back through the join.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::base {

// How a thread's body ended: its value, or the report of the failure that ended it abnormally.
template <typename T>
using ThreadOutcome = std::expected<T, std::string>;

class SizedThread {
 public:
  // Starts `body` on a new thread; fails with the system's error text when the thread cannot be made.
  static std::expected<SizedThread, std::string> spawn(std::string name, std::size_t stack_bytes,
                                                       std::function<void()> body);
  SizedThread(SizedThread&&) noexcept;
  SizedThread& operator=(SizedThread&&) noexcept;
  ~SizedThread();

  // Waits for the body to end. The error holds the failure report when the body ended abnormally.
  std::expected<void, std::string> join();

  struct State;

 private:
  explicit SizedThread(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Runs `build` on a sized thread and returns its value through the join.
template <typename T>
std::expected<ThreadOutcome<T>, std::string> run_on_sized_thread(std::string name, std::size_t stack_bytes,
                                                                 std::function<T()> build) {
  auto slot = std::make_shared<std::optional<T>>();
  auto thread =
      SizedThread::spawn(std::move(name), stack_bytes, [slot, build = std::move(build)] { slot->emplace(build()); });
  if (!thread) return std::unexpected(thread.error());
  if (auto joined = thread->join(); !joined) return ThreadOutcome<T>(std::unexpected(joined.error()));
  return ThreadOutcome<T>(std::move(**slot));
}

}  // namespace ruvo::base
