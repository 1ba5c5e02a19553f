// Desktop notifications through the desktop's notification service on the session bus
// (org.freedesktop.Notifications). A page's `extra` data stays here, beside the id the service gave
// the notification, and comes back to the page's action listeners when the notification is clicked.
#include <gio/gio.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "src/platform/gtk/facilities.hpp"
#include "src/platform/ipc_router.hpp"
#include "src/platform/logging.hpp"

namespace ruvo::platform::gtk {
namespace {

constexpr const char* kBusName = "org.freedesktop.Notifications";
constexpr const char* kObjectPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMs = 5000;
// The page event an action listener receives.
constexpr std::string_view kActionEvent = "notification://action-performed";
constexpr std::string_view kActionListenerEvent = "actionPerformed";

struct Shown {
  Json id;  // the page's id, or the service's when the page gave none
  std::string title;
  std::string body;
  Json extra;
  bool auto_cancel = false;
};

bool icon_name(const std::string& s) {
  return !s.empty() && std::ranges::all_of(s, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; });
}

std::string text_of(const Json& options, const char* key) {
  auto it = options.find(key);
  return it != options.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The ids a page names: a list of ids, or of records with an `id`.
std::vector<Json> ids_of(const Json& args) {
  std::vector<Json> ids;
  auto list = args.is_object() ? args.find("notifications") : args.end();
  if (list == args.end() || !list->is_array()) return ids;
  for (const auto& item : *list) ids.push_back(item.is_object() && item.contains("id") ? item["id"] : item);
  return ids;
}

class NotificationFacility final : public Facility {
 public:
  ~NotificationFacility() override {
    if (bus_) {
      if (signal_id_) g_dbus_connection_signal_unsubscribe(bus_, signal_id_);
      g_object_unref(bus_);
    }
  }

  std::string_view name() const override { return "notification"; }

  Result<> setup(AppHandle& app, const Json&) override {
    app_ = &app;
    return {};
  }

  bool invoke(AppHandle&, std::string_view command, InvokeRequest& request,
              std::shared_ptr<Resolver>& resolver) override {
    const Json& args = request.args.is_object() ? request.args : empty_;
    if (command == "is_permission_granted") {
      query_permission([resolver](bool granted) { resolver->resolve(granted); });
    } else if (command == "request_permission" || command == "permission_state" || command == "check_permissions") {
      query_permission([resolver](bool granted) { resolver->resolve(granted ? "granted" : "denied"); });
    } else if (command == "notify") {
      auto options = args.find("options");
      notify(options != args.end() ? *options : args, resolver);
    } else if (command == "batch") {
      auto list = args.find("notifications");
      if (list == args.end() || !list->is_array()) return reject_args(resolver, "notifications", "batch");
      for (const auto& options : *list) notify(options, nullptr);
      resolver->resolve(nullptr);
    } else if (command == "cancel" || command == "remove_active") {
      for (const auto& id : ids_of(args)) close_by_page_id(id);
      resolver->resolve(nullptr);
    } else if (command == "get_pending") {
      // Nothing is ever scheduled for later: every notification is shown at once.
      resolver->resolve(Json::array());
    } else if (command == "get_active") {
      Json list = Json::array();
      for (const auto& [server_id, shown] : shown_) list.push_back(page_record(shown));
      resolver->resolve(list);
    } else if (command == "register_action_types") {
      register_action_types(args, resolver);
    } else if (command == "register_listener") {
      if (text_of(args, "event") != kActionListenerEvent) {
        resolver->reject("unknown notification event: only `actionPerformed` can be listened to");
      } else {
        listeners_.push_back(next_listener_);
        resolver->resolve(next_listener_++);
      }
    } else if (command == "remove_listener") {
      auto id = args.find("id");
      if (id != args.end() && id->is_number_integer()) std::erase(listeners_, id->get<std::int64_t>());
      resolver->resolve(nullptr);
    } else if (command == "create_channel") {
      std::string id = text_of(args, "id");
      if (id.empty()) return reject_args(resolver, "id", "create_channel");
      channels_[id] = args;
      resolver->resolve(nullptr);
    } else if (command == "delete_channel") {
      channels_.erase(text_of(args, "id"));
      resolver->resolve(nullptr);
    } else if (command == "list_channels") {
      Json list = Json::array();
      for (const auto& [id, channel] : channels_) list.push_back(channel);
      resolver->resolve(list);
    } else {
      return false;
    }
    return true;
  }

 private:
  static bool reject_args(const std::shared_ptr<Resolver>& resolver, std::string_view key, std::string_view command) {
    resolver->reject("invalid args `" + std::string(key) + "` for command `" + std::string(command) +
                     "`: command " + std::string(command) + " missing required key " + std::string(key));
    return true;
  }

  GDBusConnection* bus() {
    if (bus_) return bus_;
    GError* error = nullptr;
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus_) {
      log::warn(kIpcLogTarget, std::string("ruvo notifications unavailable: ") + (error ? error->message : "no bus"));
      if (error) g_error_free(error);
      return nullptr;
    }
    signal_id_ = g_dbus_connection_signal_subscribe(bus_, kBusName, kInterface, nullptr, kObjectPath, nullptr,
                                                    G_DBUS_SIGNAL_FLAGS_NONE, on_signal, this, nullptr);
    return bus_;
  }

  // Granted while the desktop's notification service answers.
  void query_permission(std::function<void(bool)> done) {
    GDBusConnection* connection = bus();
    if (!connection) return done(false);
    auto* callback = new std::function<void(bool)>(std::move(done));
    g_dbus_connection_call(connection, kBusName, kObjectPath, kInterface, "GetServerInformation", nullptr,
                           G_VARIANT_TYPE("(ssss)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
                           [](GObject* source, GAsyncResult* result, gpointer data) {
                             std::unique_ptr<std::function<void(bool)>> done(static_cast<std::function<void(bool)>*>(data));
                             GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
                             if (reply) g_variant_unref(reply);
                             (*done)(reply != nullptr);
                           },
                           callback);
  }

  void register_action_types(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    auto types = args.find("types");
    if (types == args.end() || !types->is_array()) {
      reject_args(resolver, "types", "register_action_types");
      return;
    }
    for (const auto& type : *types) {
      std::string id = text_of(type, "id");
      if (id.empty()) continue;
      std::vector<std::pair<std::string, std::string>> actions;
      if (auto list = type.find("actions"); list != type.end() && list->is_array()) {
        for (const auto& action : *list) actions.emplace_back(text_of(action, "id"), text_of(action, "title"));
      }
      action_types_[id] = std::move(actions);
    }
    resolver->resolve(nullptr);
  }

  void notify(const Json& options, std::shared_ptr<Resolver> resolver) {
    GDBusConnection* connection = options.is_object() ? bus() : nullptr;
    if (!connection) {
      if (resolver) resolver->reject(options.is_object() ? "the desktop notification service is unavailable"
                                                         : "invalid args `options` for command `notify`");
      return;
    }
    Shown shown{.id = options.contains("id") ? options["id"] : Json(nullptr),
                .title = text_of(options, "title"),
                .body = text_of(options, "body"),
                .extra = options.contains("extra") ? options["extra"] : Json::object(),
                .auto_cancel = options.value("autoCancel", false)};
    std::string icon = text_of(options, "icon");

    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    // Clicking the notification itself is the "default" action; an action type adds its buttons.
    g_variant_builder_add(&actions, "s", "default");
    g_variant_builder_add(&actions, "s", "Open");
    if (auto type = action_types_.find(text_of(options, "actionTypeId")); type != action_types_.end()) {
      for (const auto& [id, title] : type->second) {
        g_variant_builder_add(&actions, "s", id.c_str());
        g_variant_builder_add(&actions, "s", title.c_str());
      }
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string("ai.ruvo.desktop"));

    GVariant* parameters = g_variant_new("(susssasa{sv}i)", "Ruvo", 0u, icon_name(icon) ? icon.c_str() : "",
                                         shown.title.c_str(), shown.body.c_str(), &actions, &hints, -1);
    struct Pending {
      NotificationFacility* self;
      Shown shown;
      std::shared_ptr<Resolver> resolver;
    };
    auto* pending = new Pending{this, std::move(shown), std::move(resolver)};
    g_dbus_connection_call(connection, kBusName, kObjectPath, kInterface, "Notify", parameters, G_VARIANT_TYPE("(u)"),
                           G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
                           [](GObject* source, GAsyncResult* result, gpointer data) {
                             std::unique_ptr<Pending> p(static_cast<Pending*>(data));
                             GError* error = nullptr;
                             GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
                             if (!reply) {
                               std::string message = std::string("notification failed: ") + (error ? error->message : "");
                               if (error) g_error_free(error);
                               if (p->resolver) p->resolver->reject(message);
                               return;
                             }
                             guint32 server_id = 0;
                             g_variant_get(reply, "(u)", &server_id);
                             g_variant_unref(reply);
                             if (p->shown.id.is_null()) p->shown.id = server_id;
                             p->self->shown_[server_id] = std::move(p->shown);
                             if (p->resolver) p->resolver->resolve(nullptr);
                           },
                           pending);
  }

  static Json page_record(const Shown& shown) {
    return {{"id", shown.id}, {"title", shown.title}, {"body", shown.body}, {"extra", shown.extra}};
  }

  void close(guint32 server_id) {
    if (!bus_) return;
    g_dbus_connection_call(bus_, kBusName, kObjectPath, kInterface, "CloseNotification", g_variant_new("(u)", server_id),
                           nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr, nullptr);
  }

  void close_by_page_id(const Json& id) {
    for (auto it = shown_.begin(); it != shown_.end();) {
      if (it->second.id == id) {
        close(it->first);
        it = shown_.erase(it);
      } else {
        ++it;
      }
    }
  }

  static void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal,
                        GVariant* parameters, gpointer data) {
    auto* self = static_cast<NotificationFacility*>(data);
    std::string_view name(signal);
    if (name == "ActionInvoked" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
      guint32 server_id = 0;
      const gchar* action = nullptr;
      g_variant_get(parameters, "(u&s)", &server_id, &action);
      self->on_action(server_id, action ? action : "");
    } else if (name == "NotificationClosed" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
      guint32 server_id = 0, reason = 0;
      g_variant_get(parameters, "(uu)", &server_id, &reason);
      self->shown_.erase(server_id);
    }
  }

  void on_action(guint32 server_id, std::string action) {
    auto it = shown_.find(server_id);
    if (it == shown_.end()) return;  // not one of ours
    Json payload = {{"actionId", action == "default" ? "tap" : action}, {"notification", page_record(it->second)}};
    if (it->second.auto_cancel) {
      close(server_id);
      shown_.erase(it);
    }
    if (app_ && !listeners_.empty()) app_->emit(kActionEvent, payload);
  }

  AppHandle* app_ = nullptr;
  GDBusConnection* bus_ = nullptr;
  guint signal_id_ = 0;
  const Json empty_ = Json::object();
  std::map<guint32, Shown> shown_;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> action_types_;
  std::map<std::string, Json> channels_;
  std::vector<std::int64_t> listeners_;
  std::int64_t next_listener_ = 1;
};

}  // namespace

std::unique_ptr<Facility> make_notification_facility() { return std::make_unique<NotificationFacility>(); }

}  // namespace ruvo::platform::gtk
