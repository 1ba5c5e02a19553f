/*
 * Plays the desktop notification service for tests: shows are recorded and given ids counting up
 * from 1, and perform and dismiss call the handlers set by the code under test, as a user would.
 */
#include "src/platform/testing/fake_notification_service.hpp"

namespace ruvo::platform::testing {

void FakeNotificationService::set_handlers(ActionHandler on_action, ClosedHandler on_closed) {
  on_action_ = std::move(on_action);
  on_closed_ = std::move(on_closed);
}

void FakeNotificationService::query_available(std::function<void(bool)> done) { done(available_); }

void FakeNotificationService::show(const NotificationContent& content, std::function<void(base::Result<Id>)> done) {
  // An unavailable service records nothing and uses up no id.
  if (!available_) return done(std::unexpected("the desktop notification service is unavailable"));
  shown_.push_back(content);
  done(next_id_++);
}

void FakeNotificationService::close(Id id) { closed_.push_back(id); }

void FakeNotificationService::perform(Id id, std::string action) {
  if (on_action_) on_action_(id, std::move(action));
}

void FakeNotificationService::dismiss(Id id) {
  if (on_closed_) on_closed_(id);
}

}  // namespace ruvo::platform::testing
