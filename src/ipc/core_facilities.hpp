// The facilities the window shell itself provides to pages: `app` (who the application is), `window`
// (the calling window's getters and actions) and `event` (emit, emit to, listen, unlisten). Which of
// their commands a page may call is the capability table's business, not theirs.
#pragma once

#include <memory>

#include "src/ipc/events.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::ipc {

std::unique_ptr<platform::Facility> make_app_facility();
std::unique_ptr<platform::Facility> make_window_facility();
// `hub` must outlive the facility.
std::unique_ptr<platform::Facility> make_event_facility(EventHub& hub);

}  // namespace ruvo::ipc
