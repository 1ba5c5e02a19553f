// A bare WebKitGTK window that loads the start page from the same embedded table as the program, with
// none of the shell around it: the baseline of the start-up benchmark. Prints when the page has loaded.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

#include "context/app_context.hpp"
#include "src/assets/app_origin.hpp"
#include "src/platform/gtk/app_scheme.hpp"

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  static auto context = ruvo::context::build_app_context(ruvo::context::embedded_assets());
  WebKitWebContext* web_context = webkit_web_context_new();
  ruvo::platform::gtk::register_app_scheme(web_context, context);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, nullptr));
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer) {
                     if (event == WEBKIT_LOAD_FINISHED) {
                       std::fprintf(stderr, "page load finished\n");
                       std::fflush(stderr);
                     }
                   }),
                   nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), ruvo::assets::app_url("index.html").c_str());
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
