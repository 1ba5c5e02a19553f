// A downloaded package on disk: written piece by piece as it arrives into a new file of the update's
// own folder, then mapped read-only for its checks, so that a package never has to fit in memory.
#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ruvo::updater {

class PackageFile {
 public:
  // Creates the file; it must not exist yet (a link or an earlier file there is never written through).
  static std::expected<PackageFile, std::string> create(std::filesystem::path path);

  PackageFile(PackageFile&& other) noexcept;
  PackageFile& operator=(PackageFile&&) = delete;
  PackageFile(const PackageFile&) = delete;
  ~PackageFile();

  // Adds bytes at the end; false when the disk refuses them.
  bool append(std::string_view bytes);
  // Ends the writing and maps what was written, for bytes() and text().
  std::expected<void, std::string> finish();

  std::span<const std::byte> bytes() const;
  std::string_view text() const;
  const std::filesystem::path& path() const { return path_; }

 private:
  PackageFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}

  std::filesystem::path path_;
  int fd_ = -1;
  void* map_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace ruvo::updater
