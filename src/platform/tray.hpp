// The tray icon with its menu, as application code describes it to the window shell. The shell keeps
// the icon for the life of the application once it has been added.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "context/app_config.hpp"

namespace ruvo::platform {

class AppHandle;

struct TrayMenuItem {
  std::string id;
  std::string text;
  bool enabled = true;
};

struct TrayMenuEvent {
  std::string id;  // the id of the chosen item
};

struct TrayIconEvent {
  enum class Kind { Click, DoubleClick, Enter, Move, Leave };
  enum class Button { Left, Right, Middle };
  enum class ButtonState { Up, Down };
  Kind kind = Kind::Click;
  Button button = Button::Left;
  ButtonState state = ButtonState::Up;
};

// The icon as its event handler sees it.
class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  virtual const std::string& id() const = 0;
  virtual AppHandle& app() = 0;
};

struct TrayIconOptions {
  std::string id;
  std::vector<TrayMenuItem> menu;  // in display order
  // Off: the left button never opens the menu; the right button opens it when released.
  bool menu_on_left_click = false;
  std::optional<context::DefaultIcon> icon;  // none: no image is set
  std::function<void(AppHandle&, const TrayMenuEvent&)> on_menu_event;
  std::function<void(TrayIcon&, const TrayIconEvent&)> on_icon_event;
};

}  // namespace ruvo::platform
