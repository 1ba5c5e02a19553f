/*
 * Runs a body on a pthread created with a requested stack size and name, and catches whatever the
 * body throws. spawn puts the name, body, failure report and handle in a heap State and passes its
 * address to thread_main. Moving a SizedThread moves only the unique_ptr, so that address stays
 * valid for the thread. join, or else the destructor, waits for the thread, and join then hands
 * back the recorded failure.
 */
#include "src/base/sized_thread.hpp"

#include <pthread.h>

#include <cstring>
#include <exception>
#include <optional>

namespace ruvo::base {

struct SizedThread::State {
  std::string name;
  std::function<void()> body;
  std::optional<std::string> failure;
  pthread_t handle{};
  bool joinable = false;
};

namespace {

void* thread_main(void* arg) {
  auto* state = static_cast<SizedThread::State*>(arg);
  // The system keeps at most 15 bytes of a thread's name.
  pthread_setname_np(pthread_self(), state->name.substr(0, 15).c_str());
  try {
    state->body();
  } catch (const std::exception& e) {
    state->failure = e.what();
  } catch (...) {
    state->failure = "unknown failure";
  }
  if (state->failure) {
    std::fprintf(stderr, "thread '%s' failed: %s\n", state->name.c_str(), state->failure->c_str());
  }
  return nullptr;
}

}  // namespace

SizedThread::SizedThread(std::unique_ptr<State> state) : state_(std::move(state)) {}
SizedThread::SizedThread(SizedThread&&) noexcept = default;
SizedThread& SizedThread::operator=(SizedThread&&) noexcept = default;

SizedThread::~SizedThread() {
  if (state_ && state_->joinable) pthread_join(state_->handle, nullptr);
}

std::expected<SizedThread, std::string> SizedThread::spawn(std::string name, std::size_t stack_bytes,
                                                           std::function<void()> body) {
  auto state = std::make_unique<State>();
  state->name = std::move(name);
  state->body = std::move(body);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  int rc = pthread_attr_setstacksize(&attr, stack_bytes);
  if (rc == 0) rc = pthread_create(&state->handle, &attr, thread_main, state.get());
  pthread_attr_destroy(&attr);
  // pthread calls return the error number instead of setting errno, so rc goes to strerror; the
  // State is freed here, since no thread was started with it.
  if (rc != 0) return std::unexpected(std::string(std::strerror(rc)));
  state->joinable = true;
  return SizedThread(std::move(state));
}

std::expected<void, std::string> SizedThread::join() {
  if (state_->joinable) {
    pthread_join(state_->handle, nullptr);
    state_->joinable = false;
  }
  // failure is written by the thread, and pthread_join orders that write before this read; later
  // calls skip the join and return the same report.
  if (state_->failure) return std::unexpected(*state_->failure);
  return {};
}

}  // namespace ruvo::base
