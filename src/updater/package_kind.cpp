/*
 * Identifies a package from its leading magic bytes and decides whether the target platform can
 * install it. A Linux target accepts only an ELF file, while the other targets accept a
 * compound-file installer, an MZ executable or any of four zip signatures. package_extension maps
 * each kind to the suffix its temporary file gets.
 */
#include "src/updater/package_kind.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ruvo::updater {
namespace {

template <std::size_t N>
bool starts_with(std::span<const std::byte> data, const std::array<std::uint8_t, N>& magic) {
  // The length test comes first, so a short buffer never reads past its end. std::equal then
  // compares each magic value as a std::byte.
  return data.size() >= N && std::equal(magic.begin(), magic.end(), data.begin(),
                                        [](std::uint8_t m, std::byte b) { return std::byte{m} == b; });
}

constexpr std::array<std::uint8_t, 8> kCompoundFile{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::array<std::uint8_t, 2> kMz{'M', 'Z'};
constexpr std::array<std::uint8_t, 4> kZipLocal{'P', 'K', 0x03, 0x04};
constexpr std::array<std::uint8_t, 4> kZipEmpty{'P', 'K', 0x05, 0x06};
constexpr std::array<std::uint8_t, 4> kZipSpanned{'P', 'K', 0x07, 0x08};
constexpr std::array<std::uint8_t, 8> kZipSpannedMarker{'P', 'K', '0', '0', 'P', 'K', 0x03, 0x04};
constexpr std::array<std::uint8_t, 4> kElf{0x7F, 'E', 'L', 'F'};

}  // namespace

std::expected<PackageKind, std::string> detect_package_kind(std::span<const std::byte> package, Target target) {
  auto invalid = std::unexpected(std::string(kInvalidPackageFormat));
  // Anything shorter than 4 bytes is refused before any signature test, even though the MZ test
  // alone would need only 2 bytes.
  if (package.size() < 4) return invalid;
  // On a Linux target only ELF counts, so a Windows installer or zip is reported as an invalid
  // format rather than recognised.
  if (target == Target::LinuxX86_64) {
    if (starts_with(package, kElf)) return PackageKind::ElfExecutable;
    return invalid;
  }
  // The 8-byte compound-file test runs before the 2-byte MZ test. Because their first bytes
  // differ, the order does not change the result.
  if (starts_with(package, kCompoundFile)) return PackageKind::WindowsInstaller;
  if (starts_with(package, kMz)) return PackageKind::InstallerExecutable;
  if (starts_with(package, kZipLocal) || starts_with(package, kZipEmpty) || starts_with(package, kZipSpanned) ||
      starts_with(package, kZipSpannedMarker)) {
    return PackageKind::ZipArchive;
  }
  return invalid;
}

std::string_view package_extension(PackageKind kind) {
  switch (kind) {
    case PackageKind::WindowsInstaller: return "msi";
    case PackageKind::InstallerExecutable: return "exe";
    case PackageKind::ZipArchive: return "zip";
    // ELF gets an empty extension, so its temporary file has no suffix.
    case PackageKind::ElfExecutable: return "";
  }
  // This is reached only for a value outside the enumerators, and it also yields no extension.
  return "";
}

}  // namespace ruvo::updater
