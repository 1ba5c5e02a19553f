/*
 * Talks to the desktop notification daemon over the D-Bus session bus. `bus()` connects lazily on
 * first use and subscribes to the daemon's signals at the same time. `ActionInvoked` and
 * `NotificationClosed` then reach the handlers stored by `set_handlers`. `query_available` and
 * `show` are asynchronous: each moves its completion callback to the heap and frees it in the
 * reply callback. `close` sends its request without waiting for a reply. Ids returned by `Notify`
 * are the same ids passed to the handlers and to `close`.
 */
#include "src/platform/gtk/notification_service.hpp"

#include <gio/gio.h>

#include <string_view>

#include "src/base/logging.hpp"
#include "src/platform/gtk/gobject_ptr.hpp"

namespace ruvo::platform::gtk {
namespace {

constexpr const char* kBusName = "org.freedesktop.Notifications";
constexpr const char* kObjectPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// Per call, after which the reply callback sees a failure (null reply).
constexpr int kCallTimeoutMs = 5000;

class DbusNotificationService final : public NotificationService {
 public:
  ~DbusNotificationService() override {
    // `signal_id_` is nonzero only after `bus()` has subscribed, so nothing is unsubscribed if the
    // bus was never reached.
    if (bus_ && signal_id_) g_dbus_connection_signal_unsubscribe(bus_.get(), signal_id_);
  }

  void set_handlers(ActionHandler on_action, ClosedHandler on_closed) override {
    on_action_ = std::move(on_action);
    on_closed_ = std::move(on_closed);
  }

  // Available while the desktop's notification service answers.
  void query_available(std::function<void(bool)> done) override {
    GDBusConnection* connection = bus();
    // With no bus, `done` runs synchronously before returning.
    if (!connection) return done(false);
    // The C callback receives only a pointer, so the callback lives on the heap; the `unique_ptr`
    // in the reply callback frees it exactly once.
    auto* callback = new std::function<void(bool)>(std::move(done));
    g_dbus_connection_call(
        connection, kBusName, kObjectPath, kInterface, "GetServerInformation", nullptr, G_VARIANT_TYPE("(ssss)"),
        G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          std::unique_ptr<std::function<void(bool)>> done(static_cast<std::function<void(bool)>*>(data));
          // Any failure, including a timeout or no daemon owning the name, gives a null reply and
          // so `false`; the error itself is discarded.
          GVariantPtr reply(g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr));
          (*done)(reply != nullptr);
        },
        callback);
  }

  void show(const NotificationContent& content, std::function<void(base::Result<Id>)> done) override {
    GDBusConnection* connection = bus();
    if (!connection) return done(std::unexpected("the desktop notification service is unavailable"));

    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    // Clicking the notification itself is the "default" action.
    g_variant_builder_add(&actions, "s", std::string(kNotificationClicked).c_str());
    // Actions are flat pairs of identifier then label, so the default action gets the label
    // "Open".
    g_variant_builder_add(&actions, "s", "Open");
    for (const auto& [id, title] : content.actions) {
      g_variant_builder_add(&actions, "s", id.c_str());
      g_variant_builder_add(&actions, "s", title.c_str());
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string("ai.ruvo.desktop"));

    // Arguments are app name, replaces-id 0 (a new notification), icon, summary, body, actions,
    // hints and an expire timeout of -1, which leaves the duration to the daemon.
    GVariant* parameters = g_variant_new("(susssasa{sv}i)", "Ruvo", 0u, content.icon.c_str(), content.title.c_str(),
                                         content.body.c_str(), &actions, &hints, -1);
    auto* pending = new std::function<void(base::Result<Id>)>(std::move(done));
    g_dbus_connection_call(
        connection, kBusName, kObjectPath, kInterface, "Notify", parameters, G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          std::unique_ptr<std::function<void(base::Result<Id>)>> done(
              static_cast<std::function<void(base::Result<Id>)>*>(data));
          GError* error = nullptr;
          GVariantPtr reply(g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error));
          // Owns the error so it is freed on both the success and failure paths.
          GErrorPtr failure(error);
          if (!reply) {
            return (*done)(std::unexpected(std::string("notification failed: ") + (failure ? failure->message : "")));
          }
          guint32 server_id = 0;
          // The daemon's id for this notification, later matched against the signals' first
          // argument.
          g_variant_get(reply.get(), "(u)", &server_id);
          (*done)(server_id);
        },
        pending);
  }

  void close(Id id) override {
    // With no connection there is no notification of ours to close.
    if (!bus_) return;
    g_dbus_connection_call(bus_.get(), kBusName, kObjectPath, kInterface, "CloseNotification", g_variant_new("(u)", id),
                           nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr, nullptr);
  }

 private:
  GDBusConnection* bus() {
    // A failed connection leaves `bus_` null, so the next call tries again and logs again.
    if (bus_) return bus_.get();
    GError* error = nullptr;
    bus_.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
    GErrorPtr failure(error);
    if (!bus_) {
      base::log::warn(base::log::kIpc,
                      std::string("ruvo notifications unavailable: ") + (failure ? failure->message : "no bus"));
      return nullptr;
    }
    // Filters on sender, interface and path, with any member; `this` is the user data until the
    // destructor unsubscribes.
    signal_id_ = g_dbus_connection_signal_subscribe(bus_.get(), kBusName, kInterface, nullptr, kObjectPath, nullptr,
                                                    G_DBUS_SIGNAL_FLAGS_NONE, on_signal, this, nullptr);
    return bus_.get();
  }

  static void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal,
                        GVariant* parameters, gpointer data) {
    auto* self = static_cast<DbusNotificationService*>(data);
    std::string_view name(signal);
    // The type checks skip signals whose arguments do not match the expected shape, so
    // `g_variant_get` never reads the wrong layout.
    if (name == "ActionInvoked" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
      guint32 server_id = 0;
      const gchar* action = nullptr;
      // `&s` borrows the string from `parameters` without copying; it is valid only during this
      // call.
      g_variant_get(parameters, "(u&s)", &server_id, &action);
      if (self->on_action_) self->on_action_(server_id, action ? action : "");
    } else if (name == "NotificationClosed" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
      guint32 server_id = 0, reason = 0;
      // The close reason is read but not passed to the handler.
      g_variant_get(parameters, "(uu)", &server_id, &reason);
      if (self->on_closed_) self->on_closed_(server_id);
    }
  }

  GObjectPtr<GDBusConnection> bus_;
  guint signal_id_ = 0;
  ActionHandler on_action_;
  ClosedHandler on_closed_;
};

}  // namespace

std::unique_ptr<NotificationService> make_notification_service() { return std::make_unique<DbusNotificationService>(); }

}  // namespace ruvo::platform::gtk
