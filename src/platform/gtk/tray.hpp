// The tray icon on GTK: a GtkStatusIcon, which any XEmbed tray host shows.
#pragma once

#include <gtk/gtk.h>

#include <memory>

#include "src/platform/gtk/gobject_ptr.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

class GtkTray;

// Creates the icon and its menu. Fails when the display has no tray host to show it in (there is
// then nowhere to click it, so the window must not hide into it).
base::Result<std::unique_ptr<GtkTray>> create_tray(AppHandle& app, TrayIconOptions options);

class GtkTray final : public TrayIcon {
 public:
  GtkTray(AppHandle& app, TrayIconOptions options);
  ~GtkTray() override;
  GtkTray(const GtkTray&) = delete;
  GtkTray& operator=(const GtkTray&) = delete;

  const std::string& id() const override { return options_.id; }
  AppHandle& app() override { return app_; }

 private:
  static gboolean on_button(GtkStatusIcon*, GdkEventButton* event, gpointer self);
  static void on_item(GtkMenuItem* item, gpointer self);
  void popup_menu(GdkEventButton* event);
  void name_icon_window();

  AppHandle& app_;
  TrayIconOptions options_;
  GObjectPtr<GtkStatusIcon> icon_;
  GObjectPtr<GtkWidget> menu_;
};

}  // namespace ruvo::platform::gtk
