// A resolver that records the reply of one command call, for tests. Replies may come from any
// thread; wait_for_reply blocks until one has arrived or the time is up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::testing {

struct Reply {
  bool ok = false;   // resolved (true) or rejected (false)
  base::Json value;  // the resolved value or the error
};

class RecordingResolver final : public Resolver {
 public:
  void resolve(const base::Json& value) override;
  void reject(const base::Json& error) override;

  // The first reply, if any has arrived.
  std::optional<Reply> reply() const;
  // How many times the resolver was answered (a correct caller answers once).
  int reply_count() const;
  std::optional<Reply> wait_for_reply(std::chrono::milliseconds timeout) const;

 private:
  void record(bool ok, const base::Json& value);

  mutable std::mutex mutex_;
  mutable std::condition_variable replied_;
  std::optional<Reply> reply_;
  int count_ = 0;
};

}  // namespace ruvo::platform::testing
