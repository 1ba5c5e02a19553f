// The per-user folders, from the environment.
#include <map>

#include <gtest/gtest.h>

#include "src/desktop/user_folders.hpp"

namespace ruvo::platform {
namespace {

TEST(UserDirs, LocalAndRoamingFolders) {
  struct Case {
    std::map<std::string, std::string> env;
    std::optional<std::filesystem::path> local;
    std::optional<std::filesystem::path> roaming;
  };
  // For the local folder, a non-empty LOCALAPPDATA wins, then XDG_DATA_HOME if it is absolute,
  // then HOME/.local/share. For the roaming folder, a non-empty XDG_CONFIG_HOME wins, else
  // HOME/.config; LOCALAPPDATA does not count. With nothing set, both are nullopt.
  const Case cases[] = {
      {{{"LOCALAPPDATA", "/l"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/l", "/h/.config"},
      {{{"LOCALAPPDATA", ""}, {"XDG_DATA_HOME", "/x"}, {"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}}, "/x", "/c"},
      {{{"XDG_DATA_HOME", "relative"}, {"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share", "/h/.config"},
      {{}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // An unset variable reads as nullopt, which is not the same as the empty values some cases
    // set.
    desktop::EnvReader env = [&](std::string_view name) -> std::optional<std::string> {
      auto it = c.env.find(std::string(name));
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(desktop::local_data_dir(env), c.local);
    EXPECT_EQ(desktop::roaming_data_dir(env), c.roaming);
  }
}

}  // namespace
}  // namespace ruvo::platform
