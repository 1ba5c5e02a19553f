// A notification service that records what it shows and closes, and lets a test play the user.
#pragma once

#include <vector>

#include "src/platform/notification_service.hpp"

namespace ruvo::platform::testing {

class FakeNotificationService final : public NotificationService {
 public:
  void set_handlers(ActionHandler on_action, ClosedHandler on_closed) override;
  void query_available(std::function<void(bool)> done) override;
  void show(const NotificationContent& content, std::function<void(base::Result<Id>)> done) override;
  void close(Id id) override;

  // While unavailable, queries answer false and shows fail.
  void set_available(bool available) { available_ = available; }
  // What the user does: clicks `action` on notification `id`, or dismisses it.
  void perform(Id id, std::string action);
  void dismiss(Id id);

  const std::vector<NotificationContent>& shown() const { return shown_; }
  const std::vector<Id>& closed() const { return closed_; }

 private:
  bool available_ = true;
  Id next_id_ = 1;
  std::vector<NotificationContent> shown_;
  std::vector<Id> closed_;
  ActionHandler on_action_;
  ClosedHandler on_closed_;
};

}  // namespace ruvo::platform::testing
