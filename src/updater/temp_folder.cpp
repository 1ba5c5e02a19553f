/*
 * Creates a new subfolder with a random hexadecimal name under the parent folder. Each of at most
 * eight tries draws 8 random bytes for a 16-digit name. A name that is already taken leads to
 * another draw, and any other filesystem error or random-source failure ends the attempts at once.
 */
#include "src/updater/temp_folder.hpp"

#include <array>
#include <cstdint>

namespace ruvo::updater {

std::expected<std::filesystem::path, std::string> make_temp_folder(const std::filesystem::path& parent,
                                                                   platform::RandomSource& random_source) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // A random name that does not exist yet, so nothing else can have prepared the folder's content.
  for (int attempt = 0; attempt < 8; ++attempt) {
    // The 8 bytes become 16 lowercase hex digits after the fixed prefix.
    std::array<std::uint8_t, 8> random{};
    if (auto ok = random_source.fill(random); !ok) return std::unexpected(ok.error());
    std::string name = "ruvo-desktop-update-";
    for (auto byte : random) {
      name += kDigits[byte >> 4];
      name += kDigits[byte & 0xF];
    }
    std::error_code error;
    auto folder = parent / name;
    // create_directory returns false without setting an error when the name already exists, and
    // that case moves on to the next draw.
    if (std::filesystem::create_directory(folder, error)) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
      return folder;
    }
    // A real error, such as a missing parent or a denied permission, is not retried.
    if (error)
      return std::unexpected("cannot create a temporary folder in " + parent.string() + ": " + error.message());
  }
  // This is reached only after eight names in a row were already taken.
  return std::unexpected("cannot create a temporary folder in " + parent.string());
}

}  // namespace ruvo::updater
