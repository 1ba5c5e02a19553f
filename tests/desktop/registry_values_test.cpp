// The registration's Windows registry values.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "src/desktop/registry_values.hpp"
#include "tests/support/scheme_registration.hpp"

namespace ruvo::platform {
namespace {

using test_support::registration;

// The long-path prefix is removed from the icon and the command. The command quotes the path and
// passes the link as a quoted "%1". The icon names the executable followed by ",0". The first two
// values make the key a URL scheme.
TEST(SchemeRegistryValues, FourValuesInWritingOrderWithTheOrdinaryPath) {
  auto values = desktop::scheme_registry_values(registration("\\\\?\\C:\\Apps\\Ruvo\\Ruvo.exe"));
  ASSERT_EQ(values.size(), 4u);
  const desktop::RegistryValue want[] = {
      {"Software\\Classes\\ruvo", "", "URL:ai.ruvo.desktop protocol"},
      {"Software\\Classes\\ruvo", "URL Protocol", ""},
      {"Software\\Classes\\ruvo\\DefaultIcon", "", "C:\\Apps\\Ruvo\\Ruvo.exe,0"},
      {"Software\\Classes\\ruvo\\shell\\open\\command", "", "\"C:\\Apps\\Ruvo\\Ruvo.exe\" \"%1\""},
  };
  // Key, value name and data are compared one by one, in the order the values are written.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(values[i].key, want[i].key) << i;
    EXPECT_EQ(values[i].name, want[i].name) << i;
    EXPECT_EQ(values[i].data, want[i].data) << i;
  }
}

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
  // The input path is printed with a failure to name the case.
  for (const auto& [in, out] : cases) EXPECT_EQ(desktop::ordinary_windows_path(in), out) << in;
}

}  // namespace
}  // namespace ruvo::platform
