// The update commands the dashboard calls. The two checks run on the task runtime and answer through
// the resolver; relaunch runs on the main thread and ends the process instead of answering.
#pragma once

#include <memory>

#include "src/platform/window_shell.hpp"
#include "src/updater/updater.hpp"

namespace ruvo::updater {

void check_for_updates(platform::WindowShell& shell, platform::AppHandle& app,
                       std::shared_ptr<platform::Resolver> resolver);
void check_and_install_updates(platform::WindowShell& shell, platform::AppHandle& app,
                               std::shared_ptr<platform::Resolver> resolver);
void relaunch_app(platform::AppHandle& app);

// The same two commands on the given services; the ones above use the window shell's HTTPS client,
// process and random source.
void check_for_updates_using(const UpdaterServices& services, platform::AppHandle& app,
                             std::shared_ptr<platform::Resolver> resolver);
void check_and_install_updates_using(const UpdaterServices& services, platform::AppHandle& app,
                                     std::shared_ptr<platform::Resolver> resolver);

}  // namespace ruvo::updater
