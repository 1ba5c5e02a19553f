/*
 * Builds the deep-link inbox during set-up, giving it the configured schemes, a way to emit events
 * through the application and a check on whether the main page listens for the deep-link event.
 * The start's arguments go into the inbox, and the inbox goes into the managed state.
 * `get_current` reads the link it holds.
 */
#include "src/platform/gtk/facility_deep_link.hpp"

#include "src/desktop/deep_link.hpp"
#include "src/platform/gtk/app.hpp"

namespace ruvo::platform::gtk {
namespace {

constexpr std::string_view kMainWindow = "main";

class DeepLinkFacility final : public Facility {
 public:
  std::string_view name() const override { return "deep-link"; }

  base::Result<> setup(AppHandle& app, const base::Json& settings) override {
    // Page listeners exist only on the GTK shell application. With another handle, or before the
    // bridge exists, `events` is null and the inbox sees no listener.
    auto* shell_app = dynamic_cast<GtkShellApp*>(&app);
    ipc::EventHub* events = shell_app ? shell_app->page_events() : nullptr;
    inbox_ = std::make_shared<desktop::DeepLinkInbox>(
        desktop::deep_link_schemes(settings),
        [&app](std::string_view event, const nlohmann::ordered_json& payload) { app.emit(event, payload); },
        [events] { return events && events->has_listener(ipc::kMainWindow, desktop::kDeepLinkEvent); });
    if (events) {
      // The weak pointer keeps the listener from holding the inbox alive, so once the inbox is
      // gone the callback does nothing.
      std::weak_ptr<desktop::DeepLinkInbox> weak = inbox_;
      events->on_listen([weak](std::string_view window, std::string_view event) {
        if (window != ipc::kMainWindow || event != desktop::kDeepLinkEvent) return;
        if (auto inbox = weak.lock()) inbox->main_page_listens();
      });
    }
    inbox_->take_args(app.args());
    app.state().manage(inbox_);
    return {};
  }

  // `get_current`: the link held, as a list of link texts, or null.
  bool invoke(AppHandle&, std::string_view command, InvokeRequest&, std::shared_ptr<Resolver>& resolver) override {
    if (command != "get_current") return false;
    std::optional<std::string> current = inbox_ ? inbox_->current() : std::nullopt;
    resolver->resolve(current ? base::Json::array({*current}) : base::Json(nullptr));
    return true;
  }

 private:
  std::shared_ptr<desktop::DeepLinkInbox> inbox_;
};

}  // namespace

std::unique_ptr<Facility> make_deep_link_facility() { return std::make_unique<DeepLinkFacility>(); }

}  // namespace ruvo::platform::gtk
