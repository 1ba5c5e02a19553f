#include "src/desktop/notifications.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "src/ipc/command_args.hpp"

namespace ruvo::desktop {
namespace {

using base::Json;
using platform::AppHandle;
using platform::InvokeRequest;
using platform::NotificationService;
using platform::Resolver;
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

class NotificationFacility final : public platform::Facility {
 public:
  explicit NotificationFacility(std::unique_ptr<NotificationService> service) : service_(std::move(service)) {
    service_->set_handlers([this](NotificationService::Id id, std::string action) { on_action(id, std::move(action)); },
                           [this](NotificationService::Id id) { shown_.erase(id); });
  }

  std::string_view name() const override { return "notification"; }

  base::Result<> setup(AppHandle& app, const Json&) override {
    app_ = &app;
    return {};
  }

  bool invoke(AppHandle&, std::string_view command, InvokeRequest& request,
              std::shared_ptr<Resolver>& resolver) override {
    const Json& args = request.args.is_object() ? request.args : empty_;
    if (command == "is_permission_granted") {
      service_->query_available([resolver](bool granted) { resolver->resolve(granted); });
    } else if (command == "request_permission" || command == "permission_state" || command == "check_permissions") {
      service_->query_available([resolver](bool granted) { resolver->resolve(granted ? "granted" : "denied"); });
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
    resolver->reject(ipc::missing_required_key(key, command));
    return true;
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
    if (!options.is_object()) {
      if (resolver) resolver->reject(ipc::invalid_args("options", "notify"));
      return;
    }
    Shown shown{.id = options.contains("id") ? options["id"] : Json(nullptr),
                .title = text_of(options, "title"),
                .body = text_of(options, "body"),
                .extra = options.contains("extra") ? options["extra"] : Json::object(),
                .auto_cancel = options.value("autoCancel", false)};
    std::string icon = text_of(options, "icon");
    platform::NotificationContent content{
        .title = shown.title, .body = shown.body, .icon = icon_name(icon) ? icon : std::string()};
    // An action type adds its buttons after the click on the notification itself.
    if (auto type = action_types_.find(text_of(options, "actionTypeId")); type != action_types_.end()) {
      content.actions = type->second;
    }
    service_->show(content, [this, shown = std::move(shown), resolver = std::move(resolver)](
                                base::Result<NotificationService::Id> id) mutable {
      if (!id) {
        if (resolver) resolver->reject(id.error());
        return;
      }
      if (shown.id.is_null()) shown.id = *id;
      shown_[*id] = std::move(shown);
      if (resolver) resolver->resolve(nullptr);
    });
  }

  static Json page_record(const Shown& shown) {
    return {{"id", shown.id}, {"title", shown.title}, {"body", shown.body}, {"extra", shown.extra}};
  }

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

  void on_action(NotificationService::Id server_id, std::string action) {
    auto it = shown_.find(server_id);
    if (it == shown_.end()) return;  // not one of ours
    Json payload = {{"actionId", action == platform::kNotificationClicked ? "tap" : action}, {"notification", page_record(it->second)}};
    if (it->second.auto_cancel) {
      service_->close(server_id);
      shown_.erase(it);
    }
    if (app_ && !listeners_.empty()) app_->emit(kActionEvent, payload);
  }

  std::unique_ptr<NotificationService> service_;
  AppHandle* app_ = nullptr;
  const Json empty_ = Json::object();
  std::map<NotificationService::Id, Shown> shown_;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> action_types_;
  std::map<std::string, Json> channels_;
  std::vector<std::int64_t> listeners_;
  std::int64_t next_listener_ = 1;
};

}  // namespace

std::unique_ptr<platform::Facility> make_notification_facility(std::unique_ptr<NotificationService> service) {
  return std::make_unique<NotificationFacility>(std::move(service));
}

}  // namespace ruvo::desktop
