// What a downloaded package is, recognised by its first bytes, and which kinds this platform installs.
#pragma once

#include <cstddef>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "src/updater/update_target.hpp"

namespace ruvo::updater {

enum class PackageKind {
  WindowsInstaller,     // a compound file, run by msiexec
  InstallerExecutable,  // "MZ", runs itself
  ZipArchive,           // holds one of the two above
  ElfExecutable,        // Linux: a single-file build of the application
};

inline constexpr std::string_view kInvalidPackageFormat = "invalid updater binary format";

// Fails with kInvalidPackageFormat for anything the target cannot install and for fewer than four bytes.
std::expected<PackageKind, std::string> detect_package_kind(std::span<const std::byte> package, Target target);

// The extension of the temporary file the package is written to ("msi", "exe", "zip"; none for ELF).
std::string_view package_extension(PackageKind kind);

}  // namespace ruvo::updater
