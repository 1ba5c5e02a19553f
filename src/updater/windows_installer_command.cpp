/*
 * Builds the Windows command lines that start an update installer. Each running argument is quoted
 * by the C runtime's splitting rules, and the quoted arguments are joined with spaces. The joined
 * text goes either inside msiexec's LAUNCHAPPARGS property with its quotes doubled, or straight
 * after /ARGS for an executable installer. The install mode picks the switches.
 */
#include "src/updater/windows_installer_command.hpp"

namespace ruvo::updater {
namespace {

std::string join_arguments(const std::vector<std::string>& args) {
  std::string out;
  for (const auto& arg : args) {
    if (!out.empty()) out += ' ';
    out += quote_windows_argument(arg);
  }
  return out;
}

// A value outside the three modes falls back to /passive.
std::string_view msi_switch(InstallMode mode) {
  switch (mode) {
    case InstallMode::Passive: return "/passive";
    case InstallMode::BasicUi: return "/qb+";
    case InstallMode::Quiet: return "/quiet";
  }
  return "/passive";
}

// BasicUi adds no switch to an executable installer, and neither does a value outside the three
// modes.
std::string_view executable_switches(InstallMode mode) {
  switch (mode) {
    case InstallMode::Passive: return "/P /R";
    case InstallMode::Quiet: return "/S /R";
    case InstallMode::BasicUi: return "";
  }
  return "";
}

}  // namespace

std::string quote_windows_argument(std::string_view argument) {
  // A non-empty argument without whitespace or quotes passes unchanged. An empty argument becomes
  // "" so that it still counts as an argument.
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos) {
    return std::string(argument);
  }
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only before a quote: double them there, and escape the quote.
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  out += '"';
  return out;
}

platform::ShellOpenCommand msi_install_command(std::string_view package_path, InstallMode mode,
                                               const std::vector<std::string>& running_args,
                                               std::optional<std::string_view> system_root) {
  platform::ShellOpenCommand command;
  command.program = system_root ? std::string(*system_root) + "\\System32\\msiexec.exe" : "msiexec.exe";
  // A property value is one quoted text for msiexec, which escapes a quote inside it by doubling it.
  std::string launch_args;
  for (char c : join_arguments(running_args)) {
    launch_args += c;
    if (c == '"') launch_args += '"';
  }
  command.parameters = "/i \"" + std::string(package_path) + "\" " + std::string(msi_switch(mode)) +
                       " /promptrestart AUTOLAUNCHAPP=True LAUNCHAPPARGS=\"" + launch_args + "\"";
  return command;
}

platform::ShellOpenCommand executable_install_command(std::string_view package_path, InstallMode mode,
                                                      const std::vector<std::string>& running_args) {
  platform::ShellOpenCommand command;
  command.program = std::string(package_path);
  std::string switches(executable_switches(mode));
  // For example, Passive with arguments {a b} gives /P /R /UPDATE /ARGS "a b", while BasicUi with
  // no arguments gives just /UPDATE /ARGS.
  command.parameters = (switches.empty() ? "" : switches + " ") + "/UPDATE /ARGS";
  if (!running_args.empty()) command.parameters += " " + join_arguments(running_args);
  return command;
}

}  // namespace ruvo::updater
