/*
 * Builds three TableFacility instances, each a table from command name to a handler that takes the
 * app, the request and a shared resolver. Window commands go through window_action or
 * window_query: these pick the target window, reject when it is gone, and pass the result on to
 * reply_outcome. Event commands first check the event name. They then either change the EventHub's
 * listeners or turn the hub's deliveries into scripts run in the listening windows. Argument
 * errors use the invalid_args text, so the page sees the key and command that failed.
 */
#include "src/ipc/core_facilities.hpp"

#include "src/ipc/command_args.hpp"
#include "src/ipc/command_reply.hpp"
#include "src/ipc/table_facility.hpp"

#include <functional>

namespace ruvo::ipc {
namespace {

using Handler = TableFacility::Handler;
using Commands = TableFacility::Commands;
using ResolverPtr = std::shared_ptr<platform::Resolver>;

base::Result<std::int32_t> int_arg(const platform::InvokeRequest& request, std::string_view key,
                                   std::string_view command) {
  const base::Json* value = find_arg(request.args, key);
  if (!value) return std::unexpected(invalid_args(key, command, "missing required key " + std::string(key)));
  if (!value->is_number()) return std::unexpected(invalid_args(key, command, "expected a number"));
  double d = value->get<double>();
  if (d < -1e6 || d > 1e6) return std::unexpected(invalid_args(key, command, "out of range"));
  return static_cast<std::int32_t>(d);
}

base::Json monitor_json(const platform::Monitor& m) {
  return {{"position", {{"x", m.position.x}, {"y", m.position.y}}},
          {"size", {{"width", m.size.width}, {"height", m.size.height}}},
          {"scaleFactor", m.scale_factor}};
}

base::Json optional_monitor_json(const std::optional<platform::Monitor>& m) {
  // An absent monitor is sent as JSON null rather than as an error.
  return m ? monitor_json(*m) : base::Json(nullptr);
}

// The window a command acts on: the one named by `label`, else the calling window.
platform::Window* target_window(platform::AppHandle& app, const platform::InvokeRequest& request) {
  const base::Json* label = find_arg(request.args, "label");
  // A label that is absent or not a string falls back to the calling window's label, so `{label:
  // 3}` acts on the caller.
  return app.get_window(label && label->is_string() ? label->get<std::string>() : request.window_label);
}

using WindowAction = std::function<base::Result<>(platform::Window&, const platform::InvokeRequest&)>;
using WindowQuery = std::function<base::Result<base::Json>(const platform::Window&)>;

Handler window_action(WindowAction action) {
  return [action = std::move(action)](platform::AppHandle& app, platform::InvokeRequest& request,
                                      const ResolverPtr& resolver) {
    platform::Window* window = target_window(app, request);
    // The rejection is the bare text, not an invalid_args message, and the action never runs.
    if (!window) return resolver->reject("window not found");
    reply_outcome(*resolver, action(*window, request));
  };
}

Handler window_query(WindowQuery query) {
  return [query = std::move(query)](platform::AppHandle& app, platform::InvokeRequest& request,
                                    const ResolverPtr& resolver) {
    platform::Window* window = target_window(app, request);
    if (!window) return resolver->reject("window not found");
    reply_outcome(*resolver, query(*window));
  };
}

template <typename T>
base::Result<base::Json> as_json(base::Result<T> result) {
  if (!result) return std::unexpected(result.error());
  return base::Json(*result);
}

Handler config_value(std::function<std::string(const context::AppConfig&)> field) {
  // The request's arguments are ignored; the reply is the configured string, and this handler
  // never rejects.
  return [field = std::move(field)](platform::AppHandle& app, platform::InvokeRequest&, const ResolverPtr& resolver) {
    resolver->resolve(field(app.context().config));
  };
}

}  // namespace

std::unique_ptr<platform::Facility> make_app_facility() {
  return std::make_unique<TableFacility>(
      "app", Commands{
                 {"version", config_value([](const context::AppConfig& c) { return c.version; })},
                 {"name", config_value([](const context::AppConfig& c) { return c.product_name; })},
                 {"identifier", config_value([](const context::AppConfig& c) { return c.identifier; })},
             });
}

std::unique_ptr<platform::Facility> make_window_facility() {
  Commands commands{
      {"show", window_action([](platform::Window& w, const platform::InvokeRequest&) { return w.show(); })},
      {"hide", window_action([](platform::Window& w, const platform::InvokeRequest&) { return w.hide(); })},
      {"set_focus", window_action([](platform::Window& w, const platform::InvokeRequest&) { return w.set_focus(); })},
      {"maximize", window_action([](platform::Window& w, const platform::InvokeRequest&) { return w.maximize(); })},
      {"unmaximize", window_action([](platform::Window& w, const platform::InvokeRequest&) { return w.unmaximize(); })},
      {"unminimize", window_action([](platform::Window& w, const platform::InvokeRequest&) { return w.unminimize(); })},
      {"minimize", window_action([](platform::Window& w, const platform::InvokeRequest&) { return w.minimize(); })},
      {"close", window_action([](platform::Window& w, const platform::InvokeRequest&) { return w.close(); })},
      {"set_title", window_action([](platform::Window& w, const platform::InvokeRequest& r) -> base::Result<> {
         // A missing title and a non-string title give the same error.
         const base::Json* title = find_arg(r.args, "title");
         if (!title || !title->is_string())
           return std::unexpected(invalid_args("title", "set_title", "expected a string"));
         return w.set_title(title->get<std::string>());
       })},
      {"set_size", window_action([](platform::Window& w, const platform::InvokeRequest& r) -> base::Result<> {
         // Width is read and checked before height, so when both are missing the page sees only
         // the width error.
         auto width = int_arg(r, "width", "set_size");
         if (!width) return std::unexpected(width.error());
         auto height = int_arg(r, "height", "set_size");
         if (!height) return std::unexpected(height.error());
         // The sign check runs after both reads and reports under `width` whichever size is zero
         // or negative. int_arg has already truncated, so 0.5 arrives here as 0 and is refused.
         if (*width <= 0 || *height <= 0) return std::unexpected(invalid_args("width", "set_size", "must be positive"));
         return w.set_size({*width, *height});
       })},
      {"set_position", window_action([](platform::Window& w, const platform::InvokeRequest& r) -> base::Result<> {
         auto x = int_arg(r, "x", "set_position");
         if (!x) return std::unexpected(x.error());
         auto y = int_arg(r, "y", "set_position");
         if (!y) return std::unexpected(y.error());
         // Positions have no sign check; negative coordinates within int_arg's range are passed
         // on.
         return w.set_position({*x, *y});
       })},
      {"title", window_query([](const platform::Window& w) { return as_json(w.title()); })},
      {"is_visible", window_query([](const platform::Window& w) { return as_json(w.is_visible()); })},
      {"is_minimized", window_query([](const platform::Window& w) { return as_json(w.is_minimized()); })},
      {"is_maximized", window_query([](const platform::Window& w) { return as_json(w.is_maximized()); })},
      {"is_focused", window_query([](const platform::Window& w) { return as_json(w.is_focused()); })},
      {"scale_factor", window_query([](const platform::Window& w) { return as_json(w.scale_factor()); })},
      {"inner_size", window_query([](const platform::Window& w) -> base::Result<base::Json> {
         auto s = w.inner_size();
         if (!s) return std::unexpected(s.error());
         // Sizes are sent as {width, height} and positions as {x, y}, the same shapes monitor_json
         // uses.
         return base::Json{{"width", s->width}, {"height", s->height}};
       })},
      {"outer_position", window_query([](const platform::Window& w) -> base::Result<base::Json> {
         auto p = w.outer_position();
         if (!p) return std::unexpected(p.error());
         return base::Json{{"x", p->x}, {"y", p->y}};
       })},
      {"current_monitor", window_query([](const platform::Window& w) -> base::Result<base::Json> {
         auto m = w.current_monitor();
         if (!m) return std::unexpected(m.error());
         // The getter can succeed and still hold no monitor, which becomes null.
         return optional_monitor_json(*m);
       })},
      {"primary_monitor", window_query([](const platform::Window& w) -> base::Result<base::Json> {
         auto m = w.primary_monitor();
         if (!m) return std::unexpected(m.error());
         return optional_monitor_json(*m);
       })},
      {"available_monitors", window_query([](const platform::Window& w) -> base::Result<base::Json> {
         auto ms = w.available_monitors();
         if (!ms) return std::unexpected(ms.error());
         // Starts as an empty array, so having no monitors replies [] rather than null.
         base::Json list = base::Json::array();
         for (const auto& m : *ms) list.push_back(monitor_json(m));
         return list;
       })},
  };
  return std::make_unique<TableFacility>("window", std::move(commands));
}

std::unique_ptr<platform::Facility> make_event_facility(EventHub& hub) {
  // Shared by every event command. The name must be a string that valid_event_name accepts, and
  // the error names the calling command.
  auto event_name = [](const platform::InvokeRequest& r, std::string_view command) -> base::Result<std::string> {
    const base::Json* event = find_arg(r.args, "event");
    if (!event || !event->is_string()) return std::unexpected(invalid_args("event", command, "expected a string"));
    auto name = event->get<std::string>();
    if (!valid_event_name(name)) {
      return std::unexpected(invalid_args("event", command, "event names may only hold letters, digits, `-/:_`"));
    }
    return name;
  };
  auto payload = [](const platform::InvokeRequest& r) {
    const base::Json* p = find_arg(r.args, "payload");
    // An absent payload is delivered as null.
    return p ? *p : base::Json(nullptr);
  };
  Commands commands{
      {"listen",
       [&hub, event_name](platform::AppHandle&, platform::InvokeRequest& r, const ResolverPtr& resolver) {
         auto name = event_name(r, "listen");
         if (!name) return resolver->reject(name.error());
         const base::Json* handler = find_arg(r.args, "handler");
         // A handler id is either a string or a non-negative integer; both are kept as text, so 42
         // becomes "42".
         const bool numeric = handler && handler->is_number_integer() && handler->get<std::int64_t>() >= 0;
         if (!handler || !(handler->is_string() || numeric)) {
           return resolver->reject(invalid_args("handler", "listen", "expected a callback id"));
         }
         std::string id =
             handler->is_string() ? handler->get<std::string>() : std::to_string(handler->get<std::int64_t>());
         // The listener belongs to the calling window. Its new numeric id is the reply, which the
         // page later sends back as `eventId`.
         resolver->resolve(hub.listen(r.window_label, *name, std::move(id)));
       }},
      {"unlisten",
       [&hub, event_name](platform::AppHandle&, platform::InvokeRequest& r, const ResolverPtr& resolver) {
         auto name = event_name(r, "unlisten");
         if (!name) return resolver->reject(name.error());
         const base::Json* id = find_arg(r.args, "eventId");
         // Negative and non-integer ids are refused before the unsigned conversion.
         if (!id || !id->is_number_integer() || id->get<std::int64_t>() < 0)
           return resolver->reject(invalid_args("eventId", "unlisten", "expected a listener id"));
         // Only a listener with both this id and this event name is removed; an id that matches
         // nothing still resolves null.
         hub.unlisten(*name, id->get<std::uint32_t>());
         resolver->resolve(nullptr);
       }},
      {"emit",
       [&hub, event_name, payload](platform::AppHandle& app, platform::InvokeRequest& r, const ResolverPtr& resolver) {
         auto name = event_name(r, "emit");
         if (!name) return resolver->reject(name.error());
         // The hub builds the scripts first and they are then run, one per listener of the event
         // in any window.
         deliver(app, hub.deliveries(*name, payload(r)));
         resolver->resolve(nullptr);
       }},
      {"emit_to",
       [&hub, event_name, payload](platform::AppHandle& app, platform::InvokeRequest& r, const ResolverPtr& resolver) {
         auto name = event_name(r, "emit_to");
         if (!name) return resolver->reject(name.error());
         const base::Json* target = find_arg(r.args, "target");
         // The target may be a label string or an object with a `label` field, so {label: "main"}
         // acts as "main".
         if (target && target->is_object() && target->contains("label")) target = &(*target)["label"];
         if (!target || !target->is_string())
           return resolver->reject(invalid_args("target", "emit_to", "expected a window label"));
         // Only listeners of that window receive the event; an unknown label delivers nothing and
         // still resolves null.
         deliver(app, hub.deliveries(*name, payload(r), target->get<std::string>()));
         resolver->resolve(nullptr);
       }},
  };
  return std::make_unique<TableFacility>("event", std::move(commands));
}

}  // namespace ruvo::ipc
