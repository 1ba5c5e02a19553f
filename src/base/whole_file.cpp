/*
 * Wraps POSIX open, read, write, fsync and rename to read or write a file whole, turning failures
 * into the strerror text of errno. Reads loop until read returns 0 and writes until every byte is
 * taken, both retrying on EINTR. Where a close follows a failed call, errno is saved and restored
 * around it, so the reported text is that of the first failure.
 */
#include "src/base/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace ruvo::base {
namespace {

std::unexpected<std::string> system_error() { return std::unexpected(std::string(std::strerror(errno))); }

// write may take fewer bytes than asked, so the written prefix is dropped and the rest is written
// again until nothing is left.
std::expected<void, std::string> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return system_error();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// close always runs, but its error is reported only when the write succeeded, so a write failure
// is never hidden by a close failure.
std::expected<void, std::string> write_and_close(int fd, std::string_view bytes) {
  auto ok = write_all(fd, bytes);
  int saved = errno;
  if (::close(fd) != 0 && ok) return system_error();
  errno = saved;
  return ok;
}

}  // namespace

std::expected<std::string, std::string> read_whole_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return system_error();
  std::string content;
  char buffer[8192];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      errno = saved;
      return system_error();
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

std::expected<std::string, std::string> read_settings_file(const std::string& path, std::size_t max_bytes) {
  // O_NOFOLLOW makes a symbolic link as the last path component fail with ELOOP; O_NONBLOCK keeps
  // opening a FIFO that has no writer from blocking.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) return std::unexpected(std::string("a link, not a file"));
    return system_error();
  }
  struct stat info {};
  std::string error;
  if (::fstat(fd, &info) != 0) {
    error = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
  } else if (static_cast<std::uint64_t>(info.st_size) > max_bytes) {
    error = "larger than " + std::to_string(max_bytes) + " bytes";
  }
  if (!error.empty()) {
    ::close(fd);
    return std::unexpected(error);
  }
  std::string content;
  char buffer[8192];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      break;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (content.size() > max_bytes) {
      error = "larger than " + std::to_string(max_bytes) + " bytes";
      break;
    }
  }
  ::close(fd);
  if (!error.empty()) return std::unexpected(error);
  return content;
}

std::expected<void, std::string> write_whole_file(const std::string& path, std::string_view bytes) {
  // O_TRUNC empties an existing file first, so a failed write leaves it short or empty; the
  // process umask narrows 0666.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return system_error();
  return write_and_close(fd, bytes);
}

std::expected<void, std::string> replace_file_atomically(const std::string& path, std::string_view bytes,
                                                         unsigned mode) {
  // mkostemp replaces the six X characters in temp's buffer, so temp then names the file it
  // created.
  std::string temp = path + ".XXXXXX";
  // O_CREAT | O_EXCL under a fresh name: never an existing file, never through a link.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return system_error();
  ::fchmod(fd, static_cast<mode_t>(mode));
  auto written = write_all(fd, bytes);
  // fsync runs before the rename, so the content reaches the disk before the new name points to
  // it.
  if (written && ::fsync(fd) != 0) written = system_error();
  if (::close(fd) != 0 && written) written = system_error();
  if (!written) {
    ::unlink(temp.c_str());
    return written;
  }
  // rename swaps path to the new file in one step; on failure the temporary file is removed so
  // that none is left beside path.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return system_error();
  }
  return {};
}

std::expected<void, std::string> create_folders(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing.
  std::filesystem::create_directories(path, ec);
  if (ec) return std::unexpected(ec.message());
  return {};
}

}  // namespace ruvo::base
