// The desktop's notification service: the per-platform part of notifications. The notification
// facility (src/desktop/notifications.hpp) keeps the page's records and answers the page's commands;
// the service only shows, closes and reports what the user did. Every call and callback happens on the
// main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/base/result.hpp"

namespace ruvo::platform {

// The action a service reports when the user clicks the notification itself rather than a button.
inline constexpr std::string_view kNotificationClicked = "default";

struct NotificationContent {
  std::string title;
  std::string body;
  std::string icon;  // an icon name, or empty
  // The buttons, as (action id, label) pairs, after the click on the notification itself.
  std::vector<std::pair<std::string, std::string>> actions;
};

class NotificationService {
 public:
  using Id = std::uint32_t;
  // The user chose `action` (kNotificationClicked or a button's id) on notification `id`.
  using ActionHandler = std::function<void(Id id, std::string action)>;
  // Notification `id` is gone from the desktop.
  using ClosedHandler = std::function<void(Id id)>;

  virtual ~NotificationService() = default;
  // Handlers for what the user does; set once, before the first notification.
  virtual void set_handlers(ActionHandler on_action, ClosedHandler on_closed) = 0;
  // Tells `done` whether the desktop's service answers.
  virtual void query_available(std::function<void(bool)> done) = 0;
  // Shows a notification; `done` receives the service's id for it, or the error text.
  virtual void show(const NotificationContent& content, std::function<void(base::Result<Id>)> done) = 0;
  // Removes a shown notification from the desktop.
  virtual void close(Id id) = 0;
};

}  // namespace ruvo::platform
