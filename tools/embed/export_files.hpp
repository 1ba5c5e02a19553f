// The files of a static export, as the table will hold them.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace ruvo::embed {

struct ExportFile {
  std::string key;    // "/" + the path inside the export, "/" as separator
  std::string bytes;  // the file's contents
};

// Every regular file under `root`, sorted by key. Fails when `root` is not a folder, when a file cannot
// be read, or when the export has no root page `/index.html` (every unknown path is answered with it).
std::expected<std::vector<ExportFile>, std::string> read_export(const std::filesystem::path& root);

}  // namespace ruvo::embed
