// Plays the application executable in install and relaunch tests. When started it writes, to the
// file named by RUVO_TEST_MARKER_FILE, its version, its arguments, the relaunch mark it found and
// whether the descriptor named by RUVO_TEST_LOCK_FD was still open in it. With RUVO_TEST_REPLACE_SELF
// set it first replaces its own file, as an install would, and reports the executable path it then sees.
#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "src/platform/linux/process.hpp"

int main(int argc, char** argv) {
  const char* marker = std::getenv("RUVO_TEST_MARKER_FILE");
  if (!marker) return 2;
  std::string text = std::string("version ") + RUVO_TEST_APP_VERSION + "\n";
  for (int i = 1; i < argc; ++i) text += std::string("arg ") + argv[i] + "\n";
  const char* relaunched = std::getenv("RUVO_RELAUNCHED");
  text += std::string("relaunched ") + (relaunched ? relaunched : "-") + "\n";
  if (const char* fd = std::getenv("RUVO_TEST_LOCK_FD")) {
    text += std::string("lock inherited ") + (fcntl(std::atoi(fd), F_GETFD) != -1 ? "yes" : "no") + "\n";
  }
  if (std::getenv("RUVO_TEST_REPLACE_SELF")) {
    ruvo::platform::linux::PosixProcess self;
    auto path = self.executable_path();
    std::filesystem::path copy = path->string() + ".copy";
    std::filesystem::copy_file(*path, copy);
    std::filesystem::rename(copy, *path);
    text += "executable " + self.executable_path().value_or("?").string() + "\n";
  }
  // Written under another name and renamed, so a test never reads half of it.
  std::string partial = std::string(marker) + ".partial";
  std::ofstream(partial) << text;
  std::rename(partial.c_str(), marker);
  return 0;
}
