// Page events: which page listens to which event, and how an emitted event reaches those listeners
// (by running the listener's callback in the page). Used on the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::ipc {

// Event names are made of letters, digits and `-/:_` ("deep-link://new-url").
bool valid_event_name(std::string_view name);

class EventHub {
 public:
  // Registers the page callback `handler` of window `window` for `event`; returns the listener's id.
  std::uint32_t listen(std::string window, std::string event, std::string handler);
  void unlisten(std::string_view event, std::uint32_t id);
  // A page that navigates or reloads loses its callbacks; so do its listeners.
  void forget_window(std::string_view window);

  // Whether a page of `window` listens for `event` now.
  bool has_listener(std::string_view window, std::string_view event) const;
  // Called after every new listener with its window and event (one observer; main thread).
  void on_listen(std::function<void(std::string_view window, std::string_view event)> observer) {
    on_listen_ = std::move(observer);
  }

  struct Delivery {
    std::string window;
    std::string script;  // runs the listener's callback with {event, id, payload}
  };
  // What emitting `event` means: one script per listener, for every window or only `target`.
  std::vector<Delivery> deliveries(std::string_view event, const base::Json& payload,
                                   std::optional<std::string_view> target = std::nullopt) const;

 private:
  struct Listener {
    std::uint32_t id;
    std::string window;
    std::string event;
    std::string handler;
  };
  std::vector<Listener> listeners_;
  std::uint32_t next_id_ = 1;
  std::function<void(std::string_view, std::string_view)> on_listen_;
};

// Runs every delivery in its window's top-level document; windows that are gone are skipped.
void deliver(platform::AppHandle& app, const std::vector<EventHub::Delivery>& deliveries);

}  // namespace ruvo::ipc
