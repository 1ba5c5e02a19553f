#include "src/platform/gtk/tray.hpp"

#include <X11/Xutil.h>
#include <gdk/gdkx.h>

#include <string>

namespace ruvo::platform::gtk {
namespace {

constexpr const char* kItemIdKey = "ruvo-tray-item-id";

// A tray host owns the selection _NET_SYSTEM_TRAY_S<screen> of the X display.
base::Result<> tray_host_present() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display || !GDK_IS_X11_DISPLAY(display)) return std::unexpected("the display has no system tray");
  Display* xdisplay = gdk_x11_display_get_xdisplay(display);
  int screen = XDefaultScreen(xdisplay);
  std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
  Atom selection = XInternAtom(xdisplay, name.c_str(), False);
  if (XGetSelectionOwner(xdisplay, selection) == None) return std::unexpected("no system tray host is running");
  return {};
}

TrayIconEvent::Button button_of(guint button) {
  if (button == 3) return TrayIconEvent::Button::Right;
  if (button == 2) return TrayIconEvent::Button::Middle;
  return TrayIconEvent::Button::Left;
}

}  // namespace

base::Result<std::unique_ptr<GtkTray>> create_tray(AppHandle& app, TrayIconOptions options) {
  if (auto present = tray_host_present(); !present) return std::unexpected(present.error());
  return std::make_unique<GtkTray>(app, std::move(options));
}

G_GNUC_BEGIN_IGNORE_DEPRECATIONS

GtkTray::GtkTray(AppHandle& app, TrayIconOptions options) : app_(app), options_(std::move(options)) {
  menu_.reset(GTK_WIDGET(g_object_ref_sink(gtk_menu_new())));
  for (const auto& item : options_.menu) {
    GtkWidget* widget = gtk_menu_item_new_with_label(item.text.c_str());
    gtk_widget_set_sensitive(widget, item.enabled);
    g_object_set_data_full(G_OBJECT(widget), kItemIdKey, g_strdup(item.id.c_str()), g_free);
    g_signal_connect(widget, "activate", G_CALLBACK(on_item), this);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_.get()), widget);
  }
  gtk_widget_show_all(menu_.get());

  icon_.reset(gtk_status_icon_new());
  if (options_.icon) {
    auto& rgba = options_.icon->rgba;
    GObjectPtr<GdkPixbuf> view(gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                        context::DefaultIcon::kWidth, context::DefaultIcon::kHeight,
                                                        context::DefaultIcon::kWidth * 4, nullptr, nullptr));
    gtk_status_icon_set_from_pixbuf(icon_.get(), view.get());
  }
  name_icon_window();
  // Clicks are read from the button events themselves, so that a release (not a press) reveals and
  // the menu opens when the right button comes up.
  g_signal_connect(icon_.get(), "button-press-event", G_CALLBACK(on_button), this);
  g_signal_connect(icon_.get(), "button-release-event", G_CALLBACK(on_button), this);
  gtk_status_icon_set_visible(icon_.get(), TRUE);
}

GtkTray::~GtkTray() {
  if (icon_) {
    g_signal_handlers_disconnect_by_data(icon_.get(), this);
    gtk_status_icon_set_visible(icon_.get(), FALSE);
    icon_.reset();
  }
  if (menu_) gtk_widget_destroy(menu_.get());
}

gboolean GtkTray::on_button(GtkStatusIcon*, GdkEventButton* event, gpointer data) {
  auto* self = static_cast<GtkTray*>(data);
  TrayIconEvent tray_event;
  tray_event.button = button_of(event->button);
  if (event->type == GDK_2BUTTON_PRESS || event->type == GDK_3BUTTON_PRESS) {
    tray_event.kind = TrayIconEvent::Kind::DoubleClick;
  } else {
    tray_event.kind = TrayIconEvent::Kind::Click;
    tray_event.state =
        event->type == GDK_BUTTON_RELEASE ? TrayIconEvent::ButtonState::Up : TrayIconEvent::ButtonState::Down;
  }
  const bool opens_menu = tray_event.kind == TrayIconEvent::Kind::Click &&
                          tray_event.state == TrayIconEvent::ButtonState::Up &&
                          (tray_event.button == TrayIconEvent::Button::Right ||
                           (self->options_.menu_on_left_click && tray_event.button == TrayIconEvent::Button::Left));
  if (opens_menu) self->popup_menu(event);
  if (self->options_.on_icon_event) self->options_.on_icon_event(*self, tray_event);
  return TRUE;
}

// The icon's window carries the id as its class, by which tray hosts sort and find it. The class is
// written on the window as it is: gtk_status_icon_set_name would unrealize the already embedded
// icon and map it again, and GDK then thaws updates it never froze (a Gdk-CRITICAL on every start).
void GtkTray::name_icon_window() {
  Display* xdisplay = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  std::string name = options_.id;
  XClassHint hint{name.data(), name.data()};
  XSetClassHint(xdisplay, gtk_status_icon_get_x11_window_id(icon_.get()), &hint);
}

// Opened on a release, when no button is held any more: hence button 0.
void GtkTray::popup_menu(GdkEventButton* event) {
  gtk_menu_popup(GTK_MENU(menu_.get()), nullptr, nullptr, gtk_status_icon_position_menu, icon_.get(), 0, event->time);
}

void GtkTray::on_item(GtkMenuItem* item, gpointer data) {
  auto* self = static_cast<GtkTray*>(data);
  const char* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), kItemIdKey));
  if (self->options_.on_menu_event && id) self->options_.on_menu_event(self->app_, TrayMenuEvent{id});
}

G_GNUC_END_IGNORE_DEPRECATIONS

}  // namespace ruvo::platform::gtk
