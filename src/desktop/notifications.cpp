/*
 * Gives pages desktop notifications through a table of named commands, each reading the page's
 * argument object and answering through a Resolver. Showing goes to the platform
 * NotificationService; once its callback reports the service's id, the page's record (its own id,
 * title, body, extra, autoCancel) is stored in shown_ under that id. The two handlers set in the
 * constructor route the service's action reports to on_action, which finds that record and emits
 * it to pages, and drop the record of any notification the service reports gone. No action reaches
 * a page before setup, because app_ stays null until then.
 */
#include "src/desktop/notifications.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "src/ipc/command_args.hpp"
#include "src/ipc/table_facility.hpp"

namespace ruvo::desktop {
namespace {

using base::Json;
using platform::AppHandle;
using platform::InvokeRequest;
using platform::NotificationService;
using platform::Resolver;
// The page event an action listener receives.
constexpr std::string_view kActionEvent = "notification://action-performed";
// The only event register_listener accepts; listener ids only decide whether kActionEvent is
// emitted at all, and the payload goes out in a single emit however many listeners there are.
constexpr std::string_view kActionListenerEvent = "actionPerformed";

// Keyed in shown_ by the service's id, so one page id can sit under several service ids, and
// cancel closes every one of them.
struct Shown {
  Json id;  // the page's id, or the service's when the page gave none
  std::string title;
  std::string body;
  Json extra;
  bool auto_cancel = false;
};

// Only a bare name of letters, digits, '-', '_' and '.' passes, so "dialog-information" or
// "app.png" is kept while a value with '/' or ':' (a path or a URL) leaves the icon empty.
bool icon_name(const std::string& s) {
  return !s.empty() &&
         std::ranges::all_of(s, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; });
}

// A missing key or a value that is not a string gives an empty string, which every caller treats
// as absent.
std::string text_of(const Json& options, const char* key) {
  auto it = options.find(key);
  return it != options.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The ids a page names: a list of ids, or of records with an `id`.
std::vector<Json> ids_of(const Json& args) {
  // For example {"notifications":[3,{"id":"a"}]} gives [3,"a"]; arguments without that array give
  // no ids, so cancel then closes nothing and still resolves.
  std::vector<Json> ids;
  auto list = args.is_object() ? args.find("notifications") : args.end();
  if (list == args.end() || !list->is_array()) return ids;
  for (const auto& item : *list) ids.push_back(item.is_object() && item.contains("id") ? item["id"] : item);
  return ids;
}

class NotificationFacility final : public ipc::TableFacility {
 public:
  explicit NotificationFacility(std::unique_ptr<NotificationService> service)
      : TableFacility("notification", commands(this)), service_(std::move(service)) {
    // The second handler erases the record when the service reports the notification gone, so
    // get_active lists only notifications still on screen.
    service_->set_handlers([this](NotificationService::Id id, std::string action) { on_action(id, std::move(action)); },
                           [this](NotificationService::Id id) { shown_.erase(id); });
  }

  // Keeps the app only to emit action events; the setup arguments are not read.
  base::Result<> setup(AppHandle& app, const Json&) override {
    app_ = &app;
    return {};
  }

 private:
  // A command reads the page's arguments: an object, or an empty one when the page sent none.
  using Command = void (NotificationFacility::*)(const Json& args, const std::shared_ptr<Resolver>& resolver);

  static Commands commands(NotificationFacility* self) {
    // Binds a member command into a Handler; arguments that are not an object are replaced by one
    // shared empty object, so every command can call find without a type check.
    auto run = [self](Command command) -> Handler {
      return [self, command](AppHandle&, InvokeRequest& request, const std::shared_ptr<Resolver>& resolver) {
        static const Json empty = Json::object();
        (self->*command)(request.args.is_object() ? request.args : empty, resolver);
      };
    };
    // Several names share one method: request_permission asks for nothing and only reports what
    // the service says is available.
    return {
        {"is_permission_granted", run(&NotificationFacility::is_permission_granted)},
        {"request_permission", run(&NotificationFacility::permission_state)},
        {"permission_state", run(&NotificationFacility::permission_state)},
        {"check_permissions", run(&NotificationFacility::permission_state)},
        {"notify", run(&NotificationFacility::notify_one)},
        {"batch", run(&NotificationFacility::notify_batch)},
        {"cancel", run(&NotificationFacility::cancel)},
        {"remove_active", run(&NotificationFacility::cancel)},
        {"get_pending", run(&NotificationFacility::get_pending)},
        {"get_active", run(&NotificationFacility::get_active)},
        {"register_action_types", run(&NotificationFacility::register_action_types)},
        {"register_listener", run(&NotificationFacility::register_listener)},
        {"remove_listener", run(&NotificationFacility::remove_listener)},
        {"create_channel", run(&NotificationFacility::create_channel)},
        {"delete_channel", run(&NotificationFacility::delete_channel)},
        {"list_channels", run(&NotificationFacility::list_channels)},
    };
  }

  // Resolves with the service's availability as a boolean, once its callback runs.
  void is_permission_granted(const Json&, const std::shared_ptr<Resolver>& resolver) {
    service_->query_available([resolver](bool granted) { resolver->resolve(granted); });
  }

  // The same availability as "granted" or "denied".
  void permission_state(const Json&, const std::shared_ptr<Resolver>& resolver) {
    service_->query_available([resolver](bool granted) { resolver->resolve(granted ? "granted" : "denied"); });
  }

  // The options may sit under "options" or be the arguments themselves.
  void notify_one(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    auto options = args.find("options");
    notify(options != args.end() ? *options : args, resolver);
  }

  // Each notification is shown without a resolver, so a failed one is not reported, and the batch
  // resolves before the service's callbacks may have run.
  void notify_batch(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    auto list = args.find("notifications");
    if (list == args.end() || !list->is_array()) return reject_args(resolver, "notifications", "batch");
    for (const auto& options : *list) notify(options, nullptr);
    resolver->resolve(nullptr);
  }

  // Unknown ids are passed over, so cancel always resolves.
  void cancel(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    for (const auto& id : ids_of(args)) close_by_page_id(id);
    resolver->resolve(nullptr);
  }

  // Nothing is ever scheduled for later: every notification is shown at once.
  void get_pending(const Json&, const std::shared_ptr<Resolver>& resolver) { resolver->resolve(Json::array()); }

  void get_active(const Json&, const std::shared_ptr<Resolver>& resolver) {
    Json list = Json::array();
    for (const auto& [server_id, shown] : shown_) list.push_back(page_record(shown));
    resolver->resolve(list);
  }

  // Ids count up from 1 and are never handed out twice, even after removal.
  void register_listener(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    if (text_of(args, "event") != kActionListenerEvent) {
      return resolver->reject("unknown notification event: only `actionPerformed` can be listened to");
    }
    listeners_.push_back(next_listener_);
    resolver->resolve(next_listener_++);
  }

  // A missing, non-integer or unknown id still resolves.
  void remove_listener(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    auto id = args.find("id");
    if (id != args.end() && id->is_number_integer()) std::erase(listeners_, id->get<std::int64_t>());
    resolver->resolve(nullptr);
  }

  // The page's object is kept whole and replaces any channel with the same id; only list_channels
  // reads it back.
  void create_channel(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    std::string id = text_of(args, "id");
    if (id.empty()) return reject_args(resolver, "id", "create_channel");
    channels_[id] = args;
    resolver->resolve(nullptr);
  }

  void delete_channel(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    channels_.erase(text_of(args, "id"));
    resolver->resolve(nullptr);
  }

  void list_channels(const Json&, const std::shared_ptr<Resolver>& resolver) {
    Json list = Json::array();
    for (const auto& [id, channel] : channels_) list.push_back(channel);
    resolver->resolve(list);
  }

  static void reject_args(const std::shared_ptr<Resolver>& resolver, std::string_view key, std::string_view command) {
    resolver->reject(ipc::missing_required_key(key, command));
  }

  // A type without an id is skipped and one with a known id replaces the old actions; an action
  // missing its id or title gets an empty string there.
  void register_action_types(const Json& args, const std::shared_ptr<Resolver>& resolver) {
    auto types = args.find("types");
    if (types == args.end() || !types->is_array()) return reject_args(resolver, "types", "register_action_types");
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

  // The resolver is null for batch entries, so every answer is guarded.
  void notify(const Json& options, std::shared_ptr<Resolver> resolver) {
    if (!options.is_object()) {
      if (resolver) resolver->reject(ipc::invalid_args("options", "notify"));
      return;
    }
    // Every option is read by its type; one of another type is the argument error, never an exception.
    auto auto_cancel = options.find("autoCancel");
    // A null autoCancel counts as false, like a missing one.
    if (auto_cancel != options.end() && !auto_cancel->is_boolean() && !auto_cancel->is_null()) {
      if (resolver) {
        resolver->reject(
            ipc::invalid_args("autoCancel", "notify",
                              "invalid type: " + ipc::describe_unexpected(*auto_cancel) + ", expected a boolean"));
      }
      return;
    }
    // A missing page id stays null until the service's id is known.
    Shown shown{.id = options.contains("id") ? options["id"] : Json(nullptr),
                .title = text_of(options, "title"),
                .body = text_of(options, "body"),
                .extra = options.contains("extra") ? options["extra"] : Json::object(),
                .auto_cancel = auto_cancel != options.end() && auto_cancel->is_boolean() && auto_cancel->get<bool>()};
    std::string icon = text_of(options, "icon");
    platform::NotificationContent content{
        .title = shown.title, .body = shown.body, .icon = icon_name(icon) ? icon : std::string()};
    // An action type adds its buttons after the click on the notification itself.
    if (auto type = action_types_.find(text_of(options, "actionTypeId")); type != action_types_.end()) {
      content.actions = type->second;
    }
    // The record moves into the callback and is stored only when the service reports an id; on
    // failure nothing is kept.
    service_->show(content, [this, shown = std::move(shown),
                             resolver = std::move(resolver)](base::Result<NotificationService::Id> id) mutable {
      if (!id) {
        if (resolver) resolver->reject(id.error());
        return;
      }
      // A page that gave no id gets the service's, so cancel and action payloads can name it.
      if (shown.id.is_null()) shown.id = *id;
      shown_[*id] = std::move(shown);
      if (resolver) resolver->resolve(nullptr);
    });
  }

  static Json page_record(const Shown& shown) {
    return {{"id", shown.id}, {"title", shown.title}, {"body", shown.body}, {"extra", shown.extra}};
  }

  // Matches by JSON equality, so a page id 1 does not match "1".
  void close_by_page_id(const Json& id) {
    for (auto it = shown_.begin(); it != shown_.end();) {
      if (it->second.id == id) {
        service_->close(it->first);
        it = shown_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // A click on the notification body becomes "tap"; the record goes into the payload before
  // autoCancel erases it.
  void on_action(NotificationService::Id server_id, std::string action) {
    auto it = shown_.find(server_id);
    if (it == shown_.end()) return;  // not one of ours
    Json payload = {{"actionId", action == platform::kNotificationClicked ? "tap" : action},
                    {"notification", page_record(it->second)}};
    if (it->second.auto_cancel) {
      service_->close(server_id);
      shown_.erase(it);
    }
    // With no page listener or before setup the click is dropped, though autoCancel still closes
    // the notification.
    if (app_ && !listeners_.empty()) app_->emit(kActionEvent, payload);
  }

  std::unique_ptr<NotificationService> service_;
  AppHandle* app_ = nullptr;
  // Ordered by the service's id, which is the order get_active lists them in.
  std::map<NotificationService::Id, Shown> shown_;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> action_types_;
  std::map<std::string, Json> channels_;
  std::vector<std::int64_t> listeners_;
  // The id the next register_listener hands out.
  std::int64_t next_listener_ = 1;
};

}  // namespace

std::unique_ptr<platform::Facility> make_notification_facility(std::unique_ptr<NotificationService> service) {
  return std::make_unique<NotificationFacility>(std::move(service));
}

}  // namespace ruvo::desktop
