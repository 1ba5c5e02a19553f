// The Ruvo desktop program: the shell on the gtk back end with the dashboard compiled in.
#include "context/app_context.hpp"
#include "src/platform/gtk/window_shell.hpp"
#include "src/shell/start.hpp"

int main(int argc, char** argv) {
  auto window_shell = ruvo::platform::gtk::make_window_shell(argc, argv);
  return ruvo::shell::start_shell(*window_shell,
                                  [] { return ruvo::context::build_app_context(ruvo::context::embedded_assets()); });
}
