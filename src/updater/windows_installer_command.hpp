// The command lines that start a Windows update installer so that it replaces the application and
// starts it again with the arguments of the running process. Pure functions, for the Windows back end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/platform/process.hpp"
#include "src/updater/settings.hpp"

namespace ruvo::updater {

// One argument quoted the way the Windows C runtime splits a command line back into arguments.
std::string quote_windows_argument(std::string_view argument);

// %SYSTEMROOT%\System32\msiexec.exe (plain msiexec.exe without SYSTEMROOT) with /i, the package, the
// mode's switch, /promptrestart, AUTOLAUNCHAPP=True and LAUNCHAPPARGS="<the running arguments>".
platform::ShellOpenCommand msi_install_command(std::string_view package_path, InstallMode mode,
                                               const std::vector<std::string>& running_args,
                                               std::optional<std::string_view> system_root);

// The installer executable itself with the mode's switches, /UPDATE, then /ARGS and the running arguments.
platform::ShellOpenCommand executable_install_command(std::string_view package_path, InstallMode mode,
                                                      const std::vector<std::string>& running_args);

}  // namespace ruvo::updater
