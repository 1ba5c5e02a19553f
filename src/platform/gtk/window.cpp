/*
 * Wraps a GTK toplevel window around an existing web view and serves the shell's window methods
 * from it. GTK signals become events for one sink: configure events become Resized or Moved only
 * on change, delete becomes a CloseRequested the sink can veto, and destroy becomes a single
 * Destroyed. Once destroyed_ is set, the Result-returning methods fail, apart from the two monitor
 * listings. url and eval then do nothing. Sizes and positions leave as physical pixels, GTK's
 * logical values times the integer scale factor, and come in divided by it.
 */
#include "src/platform/gtk/window.hpp"

#include <cmath>

namespace ruvo::platform::gtk {
namespace {

// Monitor geometry from GDK is logical, so it is scaled up: 1920x1080 at scale 2 becomes
// 3840x2160.
Monitor to_monitor(GdkMonitor* monitor) {
  GdkRectangle geometry;
  gdk_monitor_get_geometry(monitor, &geometry);
  double scale = gdk_monitor_get_scale_factor(monitor);
  return Monitor{
      .position = {static_cast<std::int32_t>(geometry.x * scale), static_cast<std::int32_t>(geometry.y * scale)},
      .size = {static_cast<std::int32_t>(geometry.width * scale), static_cast<std::int32_t>(geometry.height * scale)},
      .scale_factor = scale,
  };
}

}  // namespace

GtkAppWindow::GtkAppWindow(const context::WindowConfig& config, WebKitWebView* view, const context::DefaultIcon& icon,
                           EventSink sink)
    : label_(config.label), view_(view), sink_(std::move(sink)) {
  // ref_sink takes the floating reference, so window_ owns the window until the destructor.
  window_.reset(GTK_WINDOW(g_object_ref_sink(gtk_window_new(GTK_WINDOW_TOPLEVEL))));
  gtk_window_set_title(window_.get(), config.title.c_str());
  gtk_window_set_default_size(window_.get(), static_cast<int>(config.width), static_cast<int>(config.height));
  // Hints are set only when some minimum is set. If only one dimension is set, the other minimum
  // is passed as 0.
  if (config.min_width > 0 || config.min_height > 0) {
    GdkGeometry hints{};
    hints.min_width = static_cast<int>(config.min_width);
    hints.min_height = static_cast<int>(config.min_height);
    gtk_window_set_geometry_hints(window_.get(), nullptr, &hints, GDK_HINT_MIN_SIZE);
  }
  if (config.center) gtk_window_set_position(window_.get(), GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(window_.get(), config.resizable);
  gtk_window_set_decorated(window_.get(), config.decorations);
  gtk_window_set_deletable(window_.get(), config.closable);
  gtk_window_set_keep_above(window_.get(), config.always_on_top);
  gtk_window_set_skip_taskbar_hint(window_.get(), config.skip_taskbar);

  // This pixbuf borrows icon.rgba with no destroy function. The copy below owns its pixels, so the
  // window's icon does not depend on icon outliving the window.
  GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                        context::DefaultIcon::kWidth, context::DefaultIcon::kHeight,
                                                        context::DefaultIcon::kWidth * 4, nullptr, nullptr));
  GObjectPtr<GdkPixbuf> owned(gdk_pixbuf_copy(pixbuf.get()));
  gtk_window_set_icon(window_.get(), owned.get());

  gtk_container_add(GTK_CONTAINER(window_.get()), GTK_WIDGET(view_));
  // Every handler gets this as its data, which lets the destructor disconnect them all in one
  // call.
  g_signal_connect(window_.get(), "configure-event", G_CALLBACK(on_configure), this);
  g_signal_connect(window_.get(), "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(window_.get(), "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(window_.get(), "window-state-event", G_CALLBACK(on_window_state), this);
  g_signal_connect(window_.get(), "focus-in-event", G_CALLBACK(on_focus_in), this);
  g_signal_connect(window_.get(), "focus-out-event", G_CALLBACK(on_focus_out), this);
  // These run after the signals are connected, so the resulting window-state-event is recorded in
  // state_.
  if (config.maximized) gtk_window_maximize(window_.get());
  if (config.fullscreen) gtk_window_fullscreen(window_.get());
}

GtkAppWindow::~GtkAppWindow() {
  if (window_) {
    // Disconnecting first keeps the destroy below from reaching on_destroy and emitting into an
    // object being torn down. If GTK already destroyed the window, destroying it again is skipped.
    g_signal_handlers_disconnect_by_data(window_.get(), this);
    if (!destroyed_) gtk_widget_destroy(GTK_WIDGET(window_.get()));
  }
}

void GtkAppWindow::load(const std::string& uri) { webkit_web_view_load_uri(view_, uri.c_str()); }

void GtkAppWindow::present_initially(bool visible) {
  // show_all also marks the view visible. Hiding only the window afterwards keeps that mark, so a
  // later show() of the window alone reveals the content.
  gtk_widget_show_all(GTK_WIDGET(window_.get()));
  if (!visible) gtk_widget_hide(GTK_WIDGET(window_.get()));
}

void GtkAppWindow::emit(const WindowEvent& event) {
  // Only CloseRequested can be vetoed. For every other event the sink's choice is dropped.
  CloseRequest ignored;
  if (sink_) sink_(*this, event, ignored);
}

base::Result<> GtkAppWindow::alive() const {
  if (destroyed_) return std::unexpected("window was destroyed");
  return {};
}

gboolean GtkAppWindow::on_configure(GtkWidget*, GdkEventConfigure*, gpointer data) {
  auto* self = static_cast<GtkAppWindow*>(data);
  auto size = self->inner_size();
  auto position = self->outer_position();
  // The two events are compared separately against the last emitted values, so a move emits only
  // Moved and a pure resize emits only Resized. FALSE lets GTK go on handling the event.
  if (size && (size->width != self->last_size_.width || size->height != self->last_size_.height)) {
    self->last_size_ = *size;
    self->emit({.kind = WindowEvent::Kind::Resized, .size = *size});
  }
  if (position && (position->x != self->last_position_.x || position->y != self->last_position_.y)) {
    self->last_position_ = *position;
    self->emit({.kind = WindowEvent::Kind::Moved, .position = *position});
  }
  return FALSE;
}

gboolean GtkAppWindow::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* self = static_cast<GtkAppWindow*>(data);
  CloseRequest close;
  if (self->sink_) self->sink_(*self, {.kind = WindowEvent::Kind::CloseRequested}, close);
  // TRUE stops GTK from destroying the window, so a prevented close leaves it open.
  return close.prevented() ? TRUE : FALSE;
}

void GtkAppWindow::on_destroy(GtkWidget*, gpointer data) {
  auto* self = static_cast<GtkAppWindow*>(data);
  // The guard keeps Destroyed to a single emission.
  if (self->destroyed_) return;
  self->destroyed_ = true;
  self->emit({.kind = WindowEvent::Kind::Destroyed});
}

gboolean GtkAppWindow::on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  // is_minimized reads this cache, so it reflects only the last window-state-event received.
  static_cast<GtkAppWindow*>(data)->state_ = event->new_window_state;
  return FALSE;
}

gboolean GtkAppWindow::on_focus_in(GtkWidget*, GdkEvent*, gpointer data) {
  static_cast<GtkAppWindow*>(data)->emit({.kind = WindowEvent::Kind::Focused, .focused = true});
  return FALSE;
}

gboolean GtkAppWindow::on_focus_out(GtkWidget*, GdkEvent*, gpointer data) {
  static_cast<GtkAppWindow*>(data)->emit({.kind = WindowEvent::Kind::Focused, .focused = false});
  return FALSE;
}

base::Result<> GtkAppWindow::show() {
  if (auto ok = alive(); !ok) return ok;
  gtk_widget_show(GTK_WIDGET(window_.get()));
  return {};
}

base::Result<> GtkAppWindow::hide() {
  if (auto ok = alive(); !ok) return ok;
  gtk_widget_hide(GTK_WIDGET(window_.get()));
  return {};
}

base::Result<> GtkAppWindow::set_focus() {
  if (auto ok = alive(); !ok) return ok;
  // GDK_CURRENT_TIME is used because no user event time is at hand here.
  gtk_window_present_with_time(window_.get(), GDK_CURRENT_TIME);
  return {};
}

base::Result<> GtkAppWindow::unminimize() {
  if (auto ok = alive(); !ok) return ok;
  gtk_window_deiconify(window_.get());
  return {};
}

base::Result<> GtkAppWindow::minimize() {
  if (auto ok = alive(); !ok) return ok;
  gtk_window_iconify(window_.get());
  return {};
}

base::Result<> GtkAppWindow::maximize() {
  if (auto ok = alive(); !ok) return ok;
  gtk_window_maximize(window_.get());
  return {};
}

base::Result<> GtkAppWindow::unmaximize() {
  if (auto ok = alive(); !ok) return ok;
  gtk_window_unmaximize(window_.get());
  return {};
}

base::Result<> GtkAppWindow::close() {
  if (auto ok = alive(); !ok) return ok;
  // gtk_window_close goes through delete-event, so on_delete lets the sink veto this close just as
  // it does a title-bar close.
  gtk_window_close(window_.get());
  return {};
}

base::Result<> GtkAppWindow::set_title(std::string_view title) {
  if (auto ok = alive(); !ok) return ok;
  gtk_window_set_title(window_.get(), std::string(title).c_str());
  return {};
}

base::Result<> GtkAppWindow::set_size(PhysicalSize size) {
  if (auto ok = alive(); !ok) return ok;
  double scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_.get()));
  // Physical size is turned into logical size and rounded to at least 1. For example, 2560x1440 at
  // scale 2 becomes 1280x720, and width 1 at scale 2 becomes lround(0.5) = 1.
  int width = std::max(1, static_cast<int>(std::lround(size.width / scale)));
  int height = std::max(1, static_cast<int>(std::lround(size.height / scale)));
  // Never larger than the work area of the window's monitor: a huge window makes the web process fail
  // to draw and end, and its size would be saved and restored on every later start.
  if (GdkRectangle area{}; work_area(area)) {
    width = std::min(width, std::max(1, area.width));
    height = std::min(height, std::max(1, area.height));
  }
  gtk_window_resize(window_.get(), width, height);
  return {};
}

// Chooses the monitor holding the window, then the primary one, then the first. It returns false
// when there is no monitor or the area is empty. Before the window is realized there is no
// GdkWindow, so the fallbacks decide.
bool GtkAppWindow::work_area(GdkRectangle& area) const {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_.get()));
  if (!display) return false;
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_.get()));
  GdkMonitor* monitor = gdk_window ? gdk_display_get_monitor_at_window(display, gdk_window) : nullptr;
  if (!monitor) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return false;
  gdk_monitor_get_workarea(monitor, &area);
  return area.width > 0 && area.height > 0;
}

base::Result<> GtkAppWindow::set_position(PhysicalPosition position) {
  if (auto ok = alive(); !ok) return ok;
  double scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_.get()));
  // Unlike set_size, the position is not clamped, and negative or off-screen values are passed on
  // as given.
  gtk_window_move(window_.get(), static_cast<int>(std::lround(position.x / scale)),
                  static_cast<int>(std::lround(position.y / scale)));
  return {};
}

base::Result<std::string> GtkAppWindow::title() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  const char* t = gtk_window_get_title(window_.get());
  return std::string(t ? t : "");
}

base::Result<PhysicalSize> GtkAppWindow::inner_size() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  int w = 0, h = 0;
  gtk_window_get_size(window_.get(), &w, &h);
  int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_.get()));
  // Logical size times the integer scale factor: 800x600 at scale 2 gives 1600x1200.
  return PhysicalSize{w * scale, h * scale};
}

base::Result<PhysicalPosition> GtkAppWindow::outer_position() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  int x = 0, y = 0;
  gtk_window_get_position(window_.get(), &x, &y);
  int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_.get()));
  return PhysicalPosition{x * scale, y * scale};
}

base::Result<bool> GtkAppWindow::is_visible() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  return static_cast<bool>(gtk_widget_get_visible(GTK_WIDGET(window_.get())));
}

base::Result<bool> GtkAppWindow::is_minimized() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  // Read from the cached state rather than asked of GDK.
  return (state_ & GDK_WINDOW_STATE_ICONIFIED) != 0;
}

base::Result<bool> GtkAppWindow::is_maximized() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  return static_cast<bool>(gtk_window_is_maximized(window_.get()));
}

base::Result<bool> GtkAppWindow::is_focused() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  return static_cast<bool>(gtk_window_is_active(window_.get()));
}

base::Result<double> GtkAppWindow::scale_factor() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  return static_cast<double>(gtk_widget_get_scale_factor(GTK_WIDGET(window_.get())));
}

base::Result<std::optional<Monitor>> GtkAppWindow::current_monitor() const {
  if (auto ok = alive(); !ok) return std::unexpected(ok.error());
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_.get()));
  // A window that is not realized yet has no monitor, which gives an empty optional rather than an
  // error.
  if (!gdk_window) return std::optional<Monitor>{};
  GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(gdk_window), gdk_window);
  if (!monitor) return std::optional<Monitor>{};
  return std::optional<Monitor>(to_monitor(monitor));
}

base::Result<std::vector<Monitor>> GtkAppWindow::available_monitors() const {
  // This does not check alive, so it still lists monitors after the window is destroyed, as
  // primary_monitor does.
  std::vector<Monitor> monitors;
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return monitors;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    monitors.push_back(to_monitor(gdk_display_get_monitor(display, i)));
  }
  return monitors;
}

base::Result<std::optional<Monitor>> GtkAppWindow::primary_monitor() const {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return std::optional<Monitor>{};
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  // Some displays report no primary monitor, so the first monitor stands in for it.
  if (!monitor && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return std::optional<Monitor>{};
  return std::optional<Monitor>(to_monitor(monitor));
}

std::string GtkAppWindow::url() const {
  if (destroyed_) return {};
  const char* uri = webkit_web_view_get_uri(view_);
  // Returns an empty string when the view has no address yet.
  return uri ? uri : "";
}

void GtkAppWindow::eval(std::string_view script) {
  if (destroyed_) return;
  // With no cancellable and no callback, the script's result and any error are dropped.
  webkit_web_view_evaluate_javascript(view_, script.data(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

}  // namespace ruvo::platform::gtk
