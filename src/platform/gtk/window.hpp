// A native window holding one web view.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "src/platform/gtk/gobject_ptr.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

// Implements the shell's Window interface over one GtkWindow and a WebKitWebView handed in by the
// caller. GTK state changes reach the instance through the static callbacks below, and emit passes
// them on to the sink.
class GtkAppWindow final : public Window {
 public:
  using EventSink = std::function<void(GtkAppWindow&, const WindowEvent&, CloseRequest&)>;

  // Creates the window and its view (not yet shown); `view` is made by the caller so that it can be
  // created for automation when a driver controls the program.
  GtkAppWindow(const context::WindowConfig& config, WebKitWebView* view, const context::DefaultIcon& icon,
               EventSink sink);
  ~GtkAppWindow() override;

  void load(const std::string& uri);
  void present_initially(bool visible);
  // A plain pointer, unlike window_, which is held through a GObjectPtr.
  WebKitWebView* view() const { return view_; }
  // Keeps a non-owning pointer; app() returns null until attach has been called, and the AppHandle
  // must outlive this window.
  void attach(AppHandle& app) { app_ = &app; }
  AppHandle* app() override { return app_; }
  // The pointer belongs to window_ and is valid only while this object lives.
  GtkWindow* native() const { return window_.get(); }

  const std::string& label() const override { return label_; }
  base::Result<> show() override;
  base::Result<> hide() override;
  base::Result<> set_focus() override;
  base::Result<> unminimize() override;
  base::Result<> minimize() override;
  base::Result<> maximize() override;
  base::Result<> unmaximize() override;
  base::Result<> close() override;
  base::Result<> set_title(std::string_view title) override;
  base::Result<> set_size(PhysicalSize size) override;
  base::Result<> set_position(PhysicalPosition position) override;
  base::Result<std::string> title() const override;
  base::Result<PhysicalSize> inner_size() const override;
  base::Result<PhysicalPosition> outer_position() const override;
  base::Result<bool> is_visible() const override;
  base::Result<bool> is_minimized() const override;
  base::Result<bool> is_maximized() const override;
  base::Result<bool> is_focused() const override;
  base::Result<double> scale_factor() const override;
  base::Result<std::optional<Monitor>> current_monitor() const override;
  base::Result<std::vector<Monitor>> available_monitors() const override;
  base::Result<std::optional<Monitor>> primary_monitor() const override;
  std::string url() const override;
  void eval(std::string_view script) override;

 private:
  // GTK signals take plain C function pointers, so these handlers are static and reach the window
  // through the `self` user data. Returning TRUE from an event handler stops GTK from handling
  // that event further.
  static gboolean on_configure(GtkWidget*, GdkEventConfigure*, gpointer self);
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static gboolean on_window_state(GtkWidget*, GdkEventWindowState*, gpointer self);
  static gboolean on_focus_in(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean on_focus_out(GtkWidget*, GdkEvent*, gpointer self);
  void emit(const WindowEvent& event);
  base::Result<> alive() const;
  // The work area (in the window's own units) of the monitor the window is on, else the primary one.
  bool work_area(GdkRectangle& area) const;

  std::string label_;
  GObjectPtr<GtkWindow> window_;
  WebKitWebView* view_ = nullptr;
  EventSink sink_;
  AppHandle* app_ = nullptr;
  // Starts with no GDK window-state flags set.
  GdkWindowState state_ = GdkWindowState(0);
  // Both last_size_ and last_position_ stay zero until they are recorded.
  PhysicalSize last_size_{};
  PhysicalPosition last_position_{};
  // False from construction onward.
  bool destroyed_ = false;
};

}  // namespace ruvo::platform::gtk
