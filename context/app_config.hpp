// The application's configuration: every value is a constant of the build.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ruvo::context {

inline constexpr std::string_view kProductName = "Ruvo";
inline constexpr std::string_view kVersion = "1.0.40";
inline constexpr std::string_view kIdentifier = "ai.ruvo.desktop";

struct PackageInfo {
  std::string name;
  std::string version;
  std::string authors;
  std::string description;
  std::string crate_name;  // the package name, `ruvo-desktop`
};

struct WindowConfig {
  std::string label;
  std::string url;  // an application page, served from the embedded table
  std::string title;
  double width = 0;
  double height = 0;
  double min_width = 0;
  double min_height = 0;
  bool center = false;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool decorations = true;
  bool visible = true;
  bool focus = true;
  bool fullscreen = false;
  bool maximized = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
};

// Which page objects the shell injects into every page.
struct PageScripts {
  bool global_object = true;  // the public global scripting object
  bool deep_link_api = true;
  bool notification_api = true;
  bool shell_api = true;
  bool updater_api = true;
};

// Each facility's settings, as handed to it at registration.
struct FacilitySettings {
  nlohmann::ordered_json deep_link;
  nlohmann::ordered_json updater;
  nlohmann::ordered_json shell;
  nlohmann::ordered_json notification;
  nlohmann::ordered_json single_instance;
};

struct SecurityConfig {
  std::string csp;
  std::vector<std::string> capabilities;  // by name
  bool freeze_prototype = false;
};

struct AppConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  PackageInfo package;
  std::vector<WindowConfig> windows;
  PageScripts page_scripts;
  FacilitySettings facilities;
  SecurityConfig security;
};

// The window icon: 32 × 32 RGBA pixels, rows top to bottom.
struct DefaultIcon {
  static constexpr int kWidth = 32;
  static constexpr int kHeight = 32;
  std::array<std::uint8_t, kWidth * kHeight * 4> rgba{};
};

// The update address template on the maker's site, before the updater fills its two fields.
std::string update_endpoint_template();

AppConfig app_config();
DefaultIcon default_icon();

}  // namespace ruvo::context
