// The package travels to disk as it arrives: it is never gathered in memory first, and a package that
// does not install leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "src/platform/linux/random_source.hpp"
#include "src/platform/testing/process_fake.hpp"
#include "src/updater/updater.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/updater/updater_context.hpp"

namespace ruvo::updater::testing {
namespace {

using test_support::TempDir;

// Serves the package in pieces and, after each piece, looks at what the update's folder holds.
class ObservingClient final : public platform::HttpClient {
 public:
  ObservingClient(std::filesystem::path temp_dir, std::string package)
      : temp_dir_(std::move(temp_dir)), package_(std::move(package)) {}

  // Hands the package to on_body in 1000-byte slices. After each slice it records how many bytes
  // the regular files under the folder hold. A false from on_body ends the transfer with
  // kBodyNotStored. Without on_body the whole package comes back as the body, and kept_in_memory_
  // records that case.
  std::expected<platform::HttpResponse, std::string> get(const platform::HttpRequest& request) override {
    kept_in_memory_ = !request.on_body;
    constexpr std::size_t kPiece = 1000;
    for (std::size_t at = 0; at < package_.size(); at += kPiece) {
      if (request.on_body && !request.on_body(std::string_view(package_).substr(at, kPiece))) {
        return std::unexpected(std::string(platform::kBodyNotStored));
      }
      on_disk_.push_back(bytes_on_disk());
    }
    return platform::HttpResponse{.status = 200, .body = request.on_body ? "" : package_};
  }

  std::uintmax_t bytes_on_disk() const {
    std::uintmax_t total = 0;
    // The folder is walked recursively because the update may write its package inside a subfolder
    // of the temp dir.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp_dir_)) {
      if (entry.is_regular_file()) total += entry.file_size();
    }
    return total;
  }

  bool kept_in_memory_ = false;
  std::vector<std::uintmax_t> on_disk_;

 private:
  std::filesystem::path temp_dir_;
  std::string package_;
};

// 10,500 bytes in 1000-byte pieces give 11 pieces, and the last piece holds 500 bytes. The
// expected totals on disk are therefore 1000, 2000, … 10000, then 10500, with min() capping the
// last one.
TEST(PackageDownload, ThePackageIsWrittenToItsFolderAsItArrivesAndRemovedWhenItFails) {
  TempDir temp;
  const std::string package(10'500, 'p');
  ObservingClient client(temp.path(), package);
  platform::testing::FakeProcess process(temp.path() / "ruvo-desktop", {});
  auto updater = Updater::create(
      updater_context(shipped_updater_settings()),
      UpdaterServices{
          .http = client, .process = process, .random = platform::linux::system_random(), .temp_dir = temp.path()});
  ASSERT_TRUE(updater) << updater.error();
  // The signature does not verify, so the install fails only after the whole download. That lets
  // the test check both the streaming and the cleanup after a failure.
  Release release{.version = "1.2.0", .url = "https://updates.example/package", .signature = "bm90IGEgc2lnbmF0dXJl"};

  auto installed = updater->download_and_install(release);
  ASSERT_FALSE(installed);
  // The updater must pass on_body, so no complete copy of the package is ever returned in the
  // response body.
  EXPECT_FALSE(client.kept_in_memory_);
  ASSERT_EQ(client.on_disk_.size(), 11u);
  for (std::size_t piece = 0; piece < client.on_disk_.size(); ++piece) {
    EXPECT_EQ(client.on_disk_[piece], std::min<std::uintmax_t>((piece + 1) * 1000, package.size())) << piece;
  }
  // The temp dir must be empty, not merely free of the package, so any per-update subfolder has to
  // be removed as well.
  EXPECT_TRUE(std::filesystem::is_empty(temp.path())) << "the update's folder is removed with its package";
}

}  // namespace
}  // namespace ruvo::updater::testing
