// `plugin:notification|…`: desktop notifications for pages. The facility keeps what a page gave
// (its id, `extra` data, action types, channels, listeners) beside the id the desktop's service gave
// the notification, and hands that back to the page's action listeners when the notification is
// clicked. Showing and closing is the platform's notification service.
#pragma once

#include <memory>

#include "src/platform/notification_service.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::desktop {

std::unique_ptr<platform::Facility> make_notification_facility(std::unique_ptr<platform::NotificationService> service);

}  // namespace ruvo::desktop
