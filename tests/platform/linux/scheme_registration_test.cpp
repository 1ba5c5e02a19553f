// The freedesktop.org files of the registration, and what xdg-mime reads from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "src/platform/linux/scheme_registration.hpp"
#include "tests/support/command.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scheme_registration.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::platform {
namespace {

using test_support::read_file;
using test_support::registration;
using test_support::run_command;
using test_support::TempDir;

// Runs xdg-mime in an emptied environment (env -i) with HOME, XDG_DATA_HOME and XDG_CONFIG_HOME
// inside the temp folder and XDG_DATA_DIRS at a path that does not exist, so only the test's files
// can answer; stderr is merged so an error shows up in the compared output.
std::string xdg_mime_default(const TempDir& home) {
  const std::string folder = home.path().string();
  return run_command("env -i PATH=/usr/bin:/bin HOME='" + folder + "' XDG_DATA_HOME='" + folder +
                     "/data' XDG_CONFIG_HOME='" + folder +
                     "/config' XDG_DATA_DIRS=/nonexistent xdg-mime query default x-scheme-handler/ruvo 2>&1")
      .output;
}

// Registers twice with different executable paths: the entry's Exec line follows the latest path
// with the %u argument, while mimeapps.list keeps its earlier line and holds exactly one scheme
// handler line.
TEST(XdgSchemeRegistration, XdgMimeNamesTheEntryAndASecondStartRepointsIt) {
  TempDir home;
  const platform::linux::XdgDirs dirs{.data_home = home / "data", .config_home = home / "config"};
  std::filesystem::create_directories(dirs.config_home);
  // An existing line for another type must survive both rewrites unchanged and stay first.
  std::ofstream(dirs.config_home + "/mimeapps.list") << "[Default Applications]\ntext/html=firefox.desktop\n";

  ASSERT_TRUE(platform::linux::register_scheme_xdg(registration("/opt/one/ruvo-desktop"), dirs));
  EXPECT_EQ(xdg_mime_default(home), "ai.ruvo.desktop.desktop\n");
  const std::string entry = dirs.data_home + "/applications/ai.ruvo.desktop.desktop";
  EXPECT_NE(read_file(entry).find("Exec=/opt/one/ruvo-desktop %u\n"), std::string::npos);

  ASSERT_TRUE(platform::linux::register_scheme_xdg(registration("/opt/two/ruvo-desktop"), dirs));
  EXPECT_NE(read_file(entry).find("Exec=/opt/two/ruvo-desktop %u\n"), std::string::npos);
  EXPECT_EQ(read_file(dirs.config_home + "/mimeapps.list"),
            "[Default Applications]\ntext/html=firefox.desktop\nx-scheme-handler/ruvo=ai.ruvo.desktop.desktop\n");
  EXPECT_EQ(xdg_mime_default(home), "ai.ruvo.desktop.desktop\n");
}

// A plain file at the data home makes creating data/applications beneath it fail; the error must
// carry that path so the message names the folder.
TEST(XdgSchemeRegistration, AFolderThatCannotBeMadeFailsWithItsPath) {
  TempDir home;
  std::ofstream(home / "data") << "a file where the folder should be";
  auto result = platform::linux::register_scheme_xdg(registration("/opt/ruvo"),
                                                     {.data_home = home / "data", .config_home = home / "c"});
  ASSERT_FALSE(result);
  // The streamed error prints the whole message when the check fails.
  EXPECT_NE(result.error().find(home / "data/applications"), std::string::npos) << result.error();
}

}  // namespace
}  // namespace ruvo::platform
