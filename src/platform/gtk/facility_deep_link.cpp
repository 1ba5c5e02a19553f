#include "src/platform/gtk/facility_deep_link.hpp"

#include "src/platform/deep_link.hpp"
#include "src/platform/gtk/gtk_app.hpp"

namespace ruvo::platform::gtk {
namespace {

class DeepLinkFacility final : public Facility {
 public:
  std::string_view name() const override { return "deep-link"; }

  Result<> setup(AppHandle& app, const Json& settings) override {
    auto inbox = std::make_shared<DeepLinkInbox>(
        deep_link_schemes(settings),
        [&app](std::string_view event, const nlohmann::ordered_json& payload) { app.emit(event, payload); });
    inbox->take_args(app.args());
    app.state().manage(inbox);
    if (auto* shell_app = dynamic_cast<GtkShellApp*>(&app)) {
      std::weak_ptr<DeepLinkInbox> weak = inbox;
      shell_app->add_page_load_listener([weak](Window& window) {
        if (window.label() != "main") return;
        if (auto held = weak.lock()) held->main_page_loaded();
      });
    }
    return {};
  }
};

}  // namespace

std::unique_ptr<Facility> make_deep_link_facility() { return std::make_unique<DeepLinkFacility>(); }

}  // namespace ruvo::platform::gtk
