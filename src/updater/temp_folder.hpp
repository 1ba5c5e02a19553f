// A new, empty folder of its own for one downloaded package.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace ruvo::updater {

std::expected<std::filesystem::path, std::string> make_temp_folder(const std::filesystem::path& parent);

}  // namespace ruvo::updater
