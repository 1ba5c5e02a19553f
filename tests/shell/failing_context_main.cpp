// The program with a context builder that fails the way an allocation failure would.
#include <new>

#include "src/platform/gtk/window_shell.hpp"
#include "src/shell/start.hpp"

int main(int argc, char** argv) {
  auto window_shell = ruvo::platform::gtk::make_window_shell(argc, argv);
  return ruvo::shell::start_shell(*window_shell, []() -> ruvo::context::AppContext { throw std::bad_alloc(); });
}
