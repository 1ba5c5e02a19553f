/*
 * Tests read_settings_file and replace_file_atomically in a temporary directory. Reading returns
 * the text, returns an error string for a file over the byte cap, a link, a FIFO or a device, and
 * returns a falsy result for a missing path. Replacing puts a new file where a link stood instead
 * of writing through it, and it sets the file's mode.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "src/base/whole_file.hpp"
#include "tests/support/files.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::base {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempDir;

TEST(SettingsFile, ReadsRegularFilesUpToTheCap) {
  TempDir dir;
  std::ofstream(dir / "a.json") << "{\"width\":1}";
  EXPECT_EQ(read_settings_file((dir / "a.json").string(), 64), "{\"width\":1}");
  // A cap below the file's 11 bytes gives an error naming the cap instead of a shortened read.
  EXPECT_EQ(read_settings_file((dir / "a.json").string(), 4).error(), "larger than 4 bytes");
  EXPECT_FALSE(read_settings_file((dir / "missing").string(), 64));
}

// A FIFO blocked start-up for good; a link to /dev/zero grew memory without end.
TEST(SettingsFile, NeverBlocksFollowsLinksOrReadsDevices) {
  TempDir dir;
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(read_settings_file(fifo, 1 << 20).error(), "not a regular file");
  // A plain open of a FIFO for reading waits for a writer; the two-second bound shows that the
  // call returns without waiting.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  fs::create_symlink("/dev/zero", dir / "zero");
  EXPECT_EQ(read_settings_file((dir / "zero").string(), 1 << 20).error(), "a link, not a file");
  EXPECT_EQ(read_settings_file("/dev/zero", 1 << 20).error(), "not a regular file");
  std::ofstream(dir / "user.txt") << "user data";
  fs::create_symlink(dir / "user.txt", dir / "link.json");
  EXPECT_EQ(read_settings_file((dir / "link.json").string(), 1 << 20).error(), "a link, not a file");
}

// A link where the file lives was written through, and destroyed the file it pointed at.
TEST(ReplaceFileAtomically, ReplacesALinkInsteadOfWritingThroughIt) {
  TempDir dir;
  std::ofstream(dir / "user.txt") << "precious";
  fs::create_symlink(dir / "user.txt", dir / "state.json");
  // Whatever lies beside it under a guessable temporary name is left alone too.
  fs::create_symlink(dir / "user.txt", dir / "state.json.tmp");
  ASSERT_TRUE(replace_file_atomically((dir / "state.json").string(), "new"));
  EXPECT_EQ(read_file((dir / "user.txt").string()), "precious");
  EXPECT_FALSE(fs::is_symlink(dir / "state.json"));
  EXPECT_EQ(read_file((dir / "state.json").string()), "new");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  // The three are user.txt, state.json and state.json.tmp, which is still the link it was.
  EXPECT_EQ(files, 3);  // no temporary file left behind
}

TEST(ReplaceFileAtomically, GivesTheFileItsMode) {
  TempDir dir;
  const std::string path = (dir / "secret").string();
  ASSERT_TRUE(replace_file_atomically(path, "s", 0600));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  ASSERT_TRUE(replace_file_atomically(path, "s"));
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // Without a mode argument the file gets 0644 again, so the mode is set on each write and not
  // kept from the old file.
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace ruvo::base
