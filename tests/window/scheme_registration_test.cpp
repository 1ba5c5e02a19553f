// The registration's Windows values, its freedesktop.org files, and what xdg-mime reads from them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/shell/url_scheme.hpp"
#include "src/desktop/desktop_entry.hpp"
#include "src/desktop/registry_values.hpp"
#include "src/platform/testing/fake_app_handle.hpp"
#include "src/platform/linux/scheme_registration.hpp"
#include "tests/window/test_support.hpp"

namespace ruvo::platform {
namespace {

using testing_support::read_file;

// Builds the registration the tests share. Only the executable path varies, so each test can
// follow that one field into the Windows values, the desktop entry or the XDG files.
SchemeRegistration registration(std::string exe) {
  return {.scheme = "ruvo", .product_name = "Ruvo", .identifier = "ai.ruvo.desktop",
          .description = "URL:ai.ruvo.desktop protocol", .executable = std::move(exe)};
}

// The shell fills the fixed fields itself and takes the executable from the app's paths.
TEST(SchemeRegistration, TheShellDescribesTheRunningExecutable) {
  testing::FakeAppHandle app(context::build_app_context({}));
  app.set_paths(AppPaths{.executable = "/opt/Ruvo/ruvo-desktop"});
  auto r = shell::scheme_registration(app);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->scheme, "ruvo");
  EXPECT_EQ(r->product_name, "Ruvo");
  EXPECT_EQ(r->description, "URL:ai.ruvo.desktop protocol");
  EXPECT_EQ(r->executable, "/opt/Ruvo/ruvo-desktop");
  // An empty AppPaths has no executable, so the shell gives no registration rather than one with a
  // blank path.
  app.set_paths(AppPaths{});
  EXPECT_FALSE(shell::scheme_registration(app));
}

// The input carries the "\\?\" long-path prefix. The expected DefaultIcon and command values show
// it removed, the icon given the ",0" suffix, and both the path and "%1" quoted in the command.
TEST(SchemeRegistryValues, FourValuesInWritingOrderWithTheOrdinaryPath) {
  auto values = desktop::scheme_registry_values(registration("\\\\?\\C:\\Apps\\Ruvo\\Ruvo.exe"));
  ASSERT_EQ(values.size(), 4u);
  const desktop::RegistryValue want[] = {
      {"Software\\Classes\\ruvo", "", "URL:ai.ruvo.desktop protocol"},
      {"Software\\Classes\\ruvo", "URL Protocol", ""},
      {"Software\\Classes\\ruvo\\DefaultIcon", "", "C:\\Apps\\Ruvo\\Ruvo.exe,0"},
      {"Software\\Classes\\ruvo\\shell\\open\\command", "", "\"C:\\Apps\\Ruvo\\Ruvo.exe\" \"%1\""},
  };
  // Each failure is tagged with the index of the value that differs.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(values[i].key, want[i].key) << i;
    EXPECT_EQ(values[i].name, want[i].name) << i;
    EXPECT_EQ(values[i].data, want[i].data) << i;
  }
}

// Each pair is an input and the path expected back. The prefix is removed from a drive path and
// turned into "\\server\share" for UNC. It is kept where the path would read differently without
// it: a device name such as CON, a folder name ending in a dot, a '|', a 270-character folder
// name, and a Volume path. A path with no prefix comes back unchanged.
TEST(SchemeRegistryValues, TheLongPathPrefixGoesOnlyWhereThePathMeansTheSameWithoutIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Apps\\Ruvo.exe", "C:\\Apps\\Ruvo.exe"},
      {"\\\\?\\C:\\Apps\\Ruvo.exe", "C:\\Apps\\Ruvo.exe"},
      {"\\\\?\\UNC\\server\\share\\Ruvo.exe", "\\\\server\\share\\Ruvo.exe"},
      {"\\\\?\\C:\\Apps\\CON\\Ruvo.exe", "\\\\?\\C:\\Apps\\CON\\Ruvo.exe"},
      {"\\\\?\\C:\\Apps\\trailing.\\Ruvo.exe", "\\\\?\\C:\\Apps\\trailing.\\Ruvo.exe"},
      {"\\\\?\\C:\\Apps\\a|b\\Ruvo.exe", "\\\\?\\C:\\Apps\\a|b\\Ruvo.exe"},
      {"\\\\?\\C:\\" + std::string(270, 'a') + "\\Ruvo.exe", "\\\\?\\C:\\" + std::string(270, 'a') + "\\Ruvo.exe"},
      {"\\\\?\\Volume{0}\\Ruvo.exe", "\\\\?\\Volume{0}\\Ruvo.exe"},
  };
  // The input is streamed after a failure so the case can be identified.
  for (const auto& [in, out] : cases) EXPECT_EQ(desktop::ordinary_windows_path(in), out) << in;
}

// The whole entry is compared: Exec starts the executable with %u, and MimeType declares the
// scheme's handler type.
TEST(DesktopEntry, StartsTheExecutableWithTheLink) {
  auto text = desktop::desktop_entry_text(registration("/opt/Ruvo/ruvo-desktop"));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "[Desktop Entry]\nType=Application\nName=Ruvo\nComment=URL:ai.ruvo.desktop protocol\n"
            "Exec=/opt/Ruvo/ruvo-desktop %u\nTerminal=false\nNoDisplay=true\nMimeType=x-scheme-handler/ruvo;\n");
  // Reserved characters of the path cannot change the command.
  EXPECT_EQ(desktop::quote_exec_argument("/a b/\"x\"/$HOME/`id`/100%/back\\slash"),
            "\"/a b/\\\"x\\\"/\\$HOME/\\`id\\`/100%%/back\\\\slash\"");
  // A backslash in the path is doubled by the Exec quoting and doubled again by the desktop-file
  // value escaping, so one backslash becomes four in the file. The newline is written as the two
  // characters backslash and n.
  auto escaped = desktop::desktop_entry_text(registration("/odd\\dir/line\nbreak"));
  ASSERT_TRUE(escaped);
  EXPECT_NE(escaped->find("Exec=\"/odd\\\\\\\\dir/line\\nbreak\" %u\n"), std::string::npos) << *escaped;
  // A path holding a lone 0xFF byte is not valid UTF-8, so no entry text is produced at all.
  EXPECT_FALSE(desktop::desktop_entry_text(registration("/opt/\xff/ruvo")));
}

// Each case pairs a mimeapps.list text with the text expected after setting the default. Empty
// input becomes just the section. A missing section is appended after a blank line. An existing
// section gets the line after its last entry, ahead of the blank line. An old value for the key is
// replaced in place, even with spaces around '='. A missing final newline is added, and the same
// key under Added Associations is left alone.
TEST(DesktopEntry, TheDefaultHandlerLineIsSetAndEverythingElseKept) {
  const std::string line = "x-scheme-handler/ruvo=ai.ruvo.desktop.desktop";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"", "[Default Applications]\n" + line + "\n"},
      {"[Added Associations]\ntext/plain=a.desktop;\n",
       "[Added Associations]\ntext/plain=a.desktop;\n\n[Default Applications]\n" + line + "\n"},
      {"[Default Applications]\ntext/html=b.desktop\n\n[Added Associations]\nx=y\n",
       "[Default Applications]\ntext/html=b.desktop\n" + line + "\n\n[Added Associations]\nx=y\n"},
      {"# mine\n[Default Applications]\nx-scheme-handler/ruvo = old.desktop\ntext/html=b.desktop",
       "# mine\n[Default Applications]\n" + line + "\ntext/html=b.desktop\n"},
      {"[Added Associations]\nx-scheme-handler/ruvo=other.desktop;\n[Default Applications]\n",
       "[Added Associations]\nx-scheme-handler/ruvo=other.desktop;\n[Default Applications]\n" + line + "\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(desktop::with_default_handler(c.in, "x-scheme-handler/ruvo", "ai.ruvo.desktop.desktop"), c.out) << c.in;
  }
}

// Runs the real xdg-mime in an emptied environment. Its home, data and config folders point into
// the temp folder and its system data folders point nowhere, so only files the test wrote can
// answer. Stderr is merged into the output, so any error text appears in a failed comparison.
std::string xdg_mime_default(const testing_support::TempDir& home) {
  std::string command = "env -i PATH=/usr/bin:/bin HOME='" + home.path() + "' XDG_DATA_HOME='" + home.path() +
                        "/data' XDG_CONFIG_HOME='" + home.path() +
                        "/config' XDG_DATA_DIRS=/nonexistent xdg-mime query default x-scheme-handler/ruvo 2>&1";
  // If popen fails, the result stays empty and the caller's comparison reports it.
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

TEST(XdgSchemeRegistration, XdgMimeNamesTheEntryAndASecondStartRepointsIt) {
  testing_support::TempDir home;
  const platform::linux::XdgDirs dirs{.data_home = home / "data", .config_home = home / "config"};
  std::filesystem::create_directories(dirs.config_home);
  // An unrelated default is written first, so the test can see it survive both registrations.
  std::ofstream(dirs.config_home + "/mimeapps.list") << "[Default Applications]\ntext/html=firefox.desktop\n";

  // The first registration writes the entry and adds the scheme's default to the existing list.
  ASSERT_TRUE(platform::linux::register_scheme_xdg(registration("/opt/one/ruvo-desktop"), dirs));
  EXPECT_EQ(xdg_mime_default(home), "ai.ruvo.desktop.desktop\n");
  const std::string entry = dirs.data_home + "/applications/ai.ruvo.desktop.desktop";
  EXPECT_NE(read_file(entry).find("Exec=/opt/one/ruvo-desktop %u\n"), std::string::npos);

  // The second registration, from another install path, must rewrite the Exec line in place.
  ASSERT_TRUE(platform::linux::register_scheme_xdg(registration("/opt/two/ruvo-desktop"), dirs));
  EXPECT_NE(read_file(entry).find("Exec=/opt/two/ruvo-desktop %u\n"), std::string::npos);
  // The list holds one default line for the scheme, not two, and the firefox line is kept.
  EXPECT_EQ(read_file(dirs.config_home + "/mimeapps.list"),
            "[Default Applications]\ntext/html=firefox.desktop\nx-scheme-handler/ruvo=ai.ruvo.desktop.desktop\n");
  EXPECT_EQ(xdg_mime_default(home), "ai.ruvo.desktop.desktop\n");
}

// A plain file stands where the data folder belongs, so the applications folder under it cannot be
// created.
TEST(XdgSchemeRegistration, AFolderThatCannotBeMadeFailsWithItsPath) {
  testing_support::TempDir home;
  std::ofstream(home / "data") << "a file where the folder should be";
  auto result = platform::linux::register_scheme_xdg(registration("/opt/ruvo"), {.data_home = home / "data", .config_home = home / "c"});
  ASSERT_FALSE(result);
  // The error text must name the folder that could not be made.
  EXPECT_NE(result.error().find(home / "data/applications"), std::string::npos) << result.error();
}

}  // namespace
}  // namespace ruvo::platform
