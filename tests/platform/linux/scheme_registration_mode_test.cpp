// The rewritten mimeapps.list keeps the mode its owner gave it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "src/platform/linux/scheme_registration.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scheme_registration.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::platform {
namespace {

using test_support::registration;
using test_support::TempDir;

// Returns the permission and special bits (mask 07777) of path, or 0 when stat fails, so a missing
// file can never match the 0600 the test expects.
unsigned mode_of(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The list is set to 0600 before registering; after register_scheme_xdg rewrites it and adds the
// handler's desktop entry name, the mode must still read 0600.
TEST(XdgSchemeRegistrationMode, TheRewrittenListKeepsItsMode) {
  TempDir home;
  const platform::linux::XdgDirs dirs{.data_home = home / "data", .config_home = home / "config"};
  std::filesystem::create_directories(dirs.config_home);
  const std::string list = dirs.config_home + "/mimeapps.list";
  std::ofstream(list) << "[Default Applications]\ntext/html=firefox.desktop\n";
  ::chmod(list.c_str(), 0600);
  ASSERT_TRUE(platform::linux::register_scheme_xdg(registration("/opt/one/ruvo-desktop"), dirs));
  EXPECT_NE(test_support::read_file(list).find("ai.ruvo.desktop.desktop"), std::string::npos);
  EXPECT_EQ(mode_of(list), 0600u);
}

// A list that is no regular file (a FIFO here) is refused at once, not waited on.
TEST(XdgSchemeRegistrationMode, AListThatIsNoFileIsRefused) {
  TempDir home;
  const platform::linux::XdgDirs dirs{.data_home = home / "data", .config_home = home / "config"};
  std::filesystem::create_directories(dirs.config_home);
  const std::string list = dirs.config_home + "/mimeapps.list";
  // A named pipe sits at the list's path; reading it would block until a writer appears, so the
  // call must fail and its error text must contain "not a regular file".
  ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0);
  auto registered = platform::linux::register_scheme_xdg(registration("/opt/one/ruvo-desktop"), dirs);
  ASSERT_FALSE(registered);
  EXPECT_NE(registered.error().find("not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace ruvo::platform
