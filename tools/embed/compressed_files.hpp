// Brotli streams for the export's files, compressed in parallel and kept in a cache folder keyed by
// each file's contents, so that a build over an unchanged export compresses nothing.
#pragma once

#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "tools/embed/export_files.hpp"

namespace ruvo::embed {

// One Brotli stream per file, in the order of `files`. Cache entries no file uses any more are removed.
std::expected<std::vector<std::string>, std::string> compress_files(std::span<const ExportFile> files, int quality,
                                                                    const std::filesystem::path& cache_dir);

}  // namespace ruvo::embed
