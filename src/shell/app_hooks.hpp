// The shell's handlers, installed on the window shell at start-up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::shell {

// Every window event of every window.
void on_main_window_event(platform::Window& window, const platform::WindowEvent& event, platform::CloseRequest& close);

// Once, after the main window exists. Never fails: what goes wrong inside is logged.
base::Result<> setup_app(platform::AppHandle& app);

// A second start handed its arguments and working folder over.
void on_second_instance(platform::AppHandle& app, std::vector<std::string> args, std::string working_dir);

}  // namespace ruvo::shell
