/*
 * Checks the Windows install commands built for MSI and executable packages in each install mode,
 * the fallback without a system root, and how arguments are quoted for the Windows command line.
 */
#include <gtest/gtest.h>

#include "src/updater/windows_installer_command.hpp"

namespace ruvo::updater {
namespace {

// The space in the second argument forces quoting in both command forms.
const std::vector<std::string> kArgs{"--minimized", "ruvo://open?page=a b"};

TEST(WindowsInstallerCommand, EachKindAndInstallMode) {
  const std::string msi = R"(C:\Users\Ann Lee\AppData\Local\Temp\ruvo-desktop-update-1\ruvo-desktop-update.msi)";
  const std::string exe = R"(C:\Users\Ann Lee\AppData\Local\Temp\ruvo-desktop-update-1\ruvo-desktop-update.exe)";
  const std::string msiexec = R"(C:\Windows\System32\msiexec.exe)";
  const std::string launch = R"(LAUNCHAPPARGS="--minimized ""ruvo://open?page=a b""")";
  struct Case {
    bool is_msi;
    InstallMode mode;
    std::string program;
    std::string parameters;
  } cases[] = {
      {true, InstallMode::Passive, msiexec, "/i \"" + msi + "\" /passive /promptrestart AUTOLAUNCHAPP=True " + launch},
      {true, InstallMode::BasicUi, msiexec, "/i \"" + msi + "\" /qb+ /promptrestart AUTOLAUNCHAPP=True " + launch},
      {true, InstallMode::Quiet, msiexec, "/i \"" + msi + "\" /quiet /promptrestart AUTOLAUNCHAPP=True " + launch},
      {false, InstallMode::Passive, exe, R"(/P /R /UPDATE /ARGS --minimized "ruvo://open?page=a b")"},
      {false, InstallMode::BasicUi, exe, R"(/UPDATE /ARGS --minimized "ruvo://open?page=a b")"},
      {false, InstallMode::Quiet, exe, R"(/S /R /UPDATE /ARGS --minimized "ruvo://open?page=a b")"},
  };
  for (const auto& c : cases) {
    // Given the system root C:\Windows, the MSI program becomes C:\Windows\System32\msiexec.exe.
    // The executable is run as the program itself, with only flags in its parameters.
    auto command = c.is_msi ? msi_install_command(msi, c.mode, kArgs, std::string_view(R"(C:\Windows)"))
                            : executable_install_command(exe, c.mode, kArgs);
    EXPECT_EQ(command.program, c.program);
    EXPECT_EQ(command.parameters, c.parameters);
  }
}

TEST(WindowsInstallerCommand, WithoutSystemRootOrArguments) {
  auto msi = msi_install_command(R"(C:\t\u.msi)", InstallMode::Passive, {}, std::nullopt);
  EXPECT_EQ(msi.program, "msiexec.exe");
  // With no arguments, LAUNCHAPPARGS is an empty quoted value, and the executable's parameters end
  // at /ARGS with no trailing space.
  EXPECT_EQ(msi.parameters, R"(/i "C:\t\u.msi" /passive /promptrestart AUTOLAUNCHAPP=True LAUNCHAPPARGS="")");
  auto exe = executable_install_command(R"(C:\t\u.exe)", InstallMode::Passive, {});
  EXPECT_EQ(exe.parameters, "/P /R /UPDATE /ARGS");
}

TEST(WindowsInstallerCommand, ArgumentsSurviveTheRuntimesSplitting) {
  struct Case {
    std::string argument;
    std::string quoted;
  } cases[] = {
      {"plain", "plain"},
      {"", R"("")"},
      {"two words", R"("two words")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(C:\dir\)", R"(C:\dir\)"},
      {R"(C:\my dir\)", R"("C:\my dir\\")"},
      {R"(a\"b)", R"("a\\\"b")"},
  };
  for (const auto& c : cases) EXPECT_EQ(quote_windows_argument(c.argument), c.quoted) << c.argument;
}

}  // namespace
}  // namespace ruvo::updater
