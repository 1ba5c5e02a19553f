/*
 * Writes a downloaded package to a newly created file and then maps it read-only. create opens the
 * file, append writes chunks and counts them in size_, and finish maps exactly that many bytes.
 * bytes() and text() are empty until finish succeeds, and the destructor unmaps and closes
 * whatever is held.
 */
#include "src/updater/package_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace ruvo::updater {

std::expected<PackageFile, std::string> PackageFile::create(std::filesystem::path path) {
  // O_EXCL together with O_NOFOLLOW makes the open fail if anything, a symlink included, already
  // exists at the path. Mode 0600 keeps the file to its owner.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::unexpected("cannot create " + path.string() + ": " + std::strerror(errno));
  return PackageFile(std::move(path), fd);
}

// The moved-from object is left with fd -1 and no map, so its destructor releases nothing twice.
PackageFile::PackageFile(PackageFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      map_(std::exchange(other.map_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

PackageFile::~PackageFile() {
  if (map_) ::munmap(map_, size_);
  if (fd_ >= 0) ::close(fd_);
}

bool PackageFile::append(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    // A write interrupted by a signal is retried. Any other error, or a zero-byte write, stops the
    // append.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    // size_ counts only the bytes accepted by the disk, and finish maps exactly that many.
    size_ += static_cast<std::size_t>(written);
  }
  return true;
}

std::expected<void, std::string> PackageFile::finish() {
  if (size_ == 0) return {};  // nothing to map; bytes() is empty
  // MAP_PRIVATE with PROT_READ gives a read-only view of the file; later writes through fd_ are
  // not needed.
  void* map = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
  if (map == MAP_FAILED) return std::unexpected("cannot read " + path_.string() + ": " + std::strerror(errno));
  map_ = map;
  return {};
}

std::span<const std::byte> PackageFile::bytes() const {
  // Before finish, or after an empty download, the map is null and the length is forced to 0.
  return {static_cast<const std::byte*>(map_), map_ ? size_ : 0};
}

std::string_view PackageFile::text() const { return {static_cast<const char*>(map_), map_ ? size_ : 0}; }

}  // namespace ruvo::updater
