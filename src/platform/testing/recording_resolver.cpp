/*
 * Keeps the first answer under a mutex and wakes waiters through the condition variable; later
 * answers only raise the count.
 */
#include "src/platform/testing/recording_resolver.hpp"

namespace ruvo::platform::testing {

void RecordingResolver::resolve(const base::Json& value) { record(true, value); }

void RecordingResolver::reject(const base::Json& error) { record(false, error); }

void RecordingResolver::record(bool ok, const base::Json& value) {
  {
    std::lock_guard lock(mutex_);
    // A second resolve or reject never overwrites the first reply.
    if (!reply_) reply_ = Reply{ok, value};
    ++count_;
  }
  replied_.notify_all();
}

std::optional<Reply> RecordingResolver::reply() const {
  std::lock_guard lock(mutex_);
  return reply_;
}

int RecordingResolver::reply_count() const {
  std::lock_guard lock(mutex_);
  return count_;
}

std::optional<Reply> RecordingResolver::wait_for_reply(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The predicate guards against spurious wakeups; if time runs out first, reply_ is still empty
  // and nullopt is returned.
  replied_.wait_for(lock, timeout, [this] { return reply_.has_value(); });
  return reply_;
}

}  // namespace ruvo::platform::testing
