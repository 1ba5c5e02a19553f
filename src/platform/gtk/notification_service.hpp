// The notification service of the freedesktop.org desktop: org.freedesktop.Notifications on the
// session bus, reached the first time it is needed.
#pragma once

#include <memory>

#include "src/platform/notification_service.hpp"

namespace ruvo::platform::gtk {

std::unique_ptr<NotificationService> make_notification_service();

}  // namespace ruvo::platform::gtk
