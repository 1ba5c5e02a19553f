// The installer inside a ZIP package: the first entry whose name ends in `.exe` or `.msi`.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "src/updater/package_kind.hpp"

namespace ruvo::updater {

struct ZipInstallerEntry {
  PackageKind kind = PackageKind::InstallerExecutable;  // InstallerExecutable or WindowsInstaller
  std::string content;
};

// Reads the archive's central directory and extracts the entry (stored or deflated, CRC checked).
std::expected<ZipInstallerEntry, std::string> zip_installer_entry(std::string_view archive);

}  // namespace ruvo::updater
