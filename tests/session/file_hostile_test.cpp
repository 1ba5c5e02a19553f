/*
 * Checks that writing the session file never follows a symbolic link, neither at its temporary
 * name nor at its own, and leaves an owner-only regular file, and that reading returns no session
 * for a file over kMaxSessionFileBytes or a link to a device. Each test points LOCALAPPDATA into
 * its own temporary folder and creates the file's parent folder first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "src/session/file.hpp"
#include "tests/support/env_guard.hpp"
#include "tests/support/files.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::session {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

class SessionFileHostile : public ::testing::Test {
 protected:
  // LOCALAPPDATA is pointed at dir_/local so the session code resolves the same path that file()
  // builds by hand.
  void SetUp() override {
    env_.set("LOCALAPPDATA", (dir_.path() / "local").string());
    fs::create_directories(file().parent_path());
  }
  fs::path file() const { return dir_.path() / "local" / "ai.ruvo.desktop" / "dashboard_session.json"; }

  test_support::TempDir dir_;
  test_support::EnvGuard env_;
};

// A link at the old temporary name made the token land in the link's target.
TEST_F(SessionFileHostile, WritesNeverGoThroughLinks) {
  const fs::path user = dir_.path() / "user.txt";
  write_file(user, "precious");
  // A link at the .tmp name beside the file: the write must not follow it, so user.txt keeps
  // "precious" and the token lands in the real file.
  fs::create_symlink(user, fs::path(file().string() + ".tmp"));
  ASSERT_TRUE(write_session_file("token"));
  EXPECT_EQ(read_file(user), "precious");
  EXPECT_EQ(read_session_file(), "token");
  fs::remove(file());
  // Now the file itself is a link: after the write it is a regular owner-only file and the link's
  // target is untouched.
  fs::create_symlink(user, file());
  ASSERT_TRUE(write_session_file("token 2"));
  EXPECT_EQ(read_file(user), "precious");
  EXPECT_FALSE(fs::is_symlink(file()));
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A huge file took minutes and gigabytes; a link to a device never ended.
TEST_F(SessionFileHostile, HugeFilesLinksAndDevicesAreNotRead) {
  {
    std::ofstream out(file(), std::ios::binary);
    // Seeking to kMaxSessionFileBytes + 1 and writing one byte gives a file of
    // kMaxSessionFileBytes + 2 bytes, just over the limit, without writing the bytes before it.
    out.seekp(static_cast<std::streamoff>(kMaxSessionFileBytes) + 1);
    out << 'x';
  }
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(read_session_file(), std::nullopt);
  // The one-second bound means the size has to be judged before the content is read.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  fs::remove(file());
  fs::create_symlink("/dev/zero", file());
  EXPECT_EQ(read_session_file(), std::nullopt);
}

}  // namespace
}  // namespace ruvo::session
