/*
 * Keeps page event listeners in one vector, each tied to a window, an event name and a page
 * callback id. It turns an emitted event into one script per matching listener, which deliver then
 * runs in the app's windows.
 */
#include "src/ipc/events.hpp"

#include <algorithm>
#include <cctype>

#include "src/ipc/reply.hpp"

namespace ruvo::ipc {

bool valid_event_name(std::string_view name) {
  // The cast to unsigned char keeps isalnum defined for bytes above 127.
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_';
  });
}

std::uint32_t EventHub::listen(std::string window, std::string event, std::string handler) {
  // Ids come from a counter starting at 1; unlisten and forget_window never lower it.
  std::uint32_t id = next_id_++;
  listeners_.push_back({id, std::move(window), std::move(event), std::move(handler)});
  // The observer runs after the push, so has_listener already sees the new listener while it runs.
  if (on_listen_) {
    const Listener& added = listeners_.back();
    on_listen_(added.window, added.event);
  }
  return id;
}

bool EventHub::has_listener(std::string_view window, std::string_view event) const {
  return std::ranges::any_of(listeners_, [&](const Listener& l) { return l.window == window && l.event == event; });
}

void EventHub::unlisten(std::string_view event, std::uint32_t id) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.id == id && l.event == event; });
}

void EventHub::forget_window(std::string_view window) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.window == window; });
}

std::vector<EventHub::Delivery> EventHub::deliveries(std::string_view event, const base::Json& payload,
                                                     std::optional<std::string_view> target) const {
  std::vector<Delivery> out;
  for (const auto& l : listeners_) {
    if (l.event != event || (target && l.window != *target)) continue;
    // Each listener's message carries its own id, so one page can tell apart two listeners for the
    // same event.
    base::Json message = {{"event", l.event}, {"id", l.id}, {"payload", payload}};
    out.push_back({l.window, run_callback_script(l.handler, json_for_script(message))});
  }
  return out;
}

void deliver(platform::AppHandle& app, const std::vector<EventHub::Delivery>& deliveries) {
  for (const auto& d : deliveries) {
    if (platform::Window* window = app.get_window(d.window)) window->eval(d.script);
  }
}

}  // namespace ruvo::ipc
