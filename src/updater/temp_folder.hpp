// A new, empty folder of its own for one downloaded package.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "src/platform/random_source.hpp"

namespace ruvo::updater {

// The folder's name is random, drawn from `random`.
std::expected<std::filesystem::path, std::string> make_temp_folder(const std::filesystem::path& parent,
                                                                   platform::RandomSource& random);

}  // namespace ruvo::updater
