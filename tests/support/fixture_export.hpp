// The small fixture export on disk (tests/fixtures/export), as the embedded table of the fixture
// programs holds it, and its script hashes computed independently of the embed tool.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/command.hpp"
#include "tests/support/files.hpp"

namespace ruvo::test_support {

// Every file of the fixture export by its table key.
inline std::map<std::string, std::string> fixture_files() {
  std::map<std::string, std::string> files;
  const std::filesystem::path root = RUVO_FIXTURE_EXPORT;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      std::string key(1, '/');
      key += entry.path().lexically_relative(root).generic_string();
      files[key] = read_file(entry.path());
    }
  }
  return files;
}

// The script hashes of the fixture export as Python's HTML parser and hashlib compute them.
struct IndependentHashes {
  std::vector<std::string> global;
  std::map<std::string, std::vector<std::string>> pages;
};

inline IndependentHashes independent_hashes() {
  const CommandResult run =
      run_command(quoted(RUVO_PYTHON) + " " + quoted(RUVO_INDEPENDENT_HASHES) + " " + quoted(RUVO_FIXTURE_EXPORT));
  IndependentHashes hashes;
  std::size_t start = 0;
  for (std::size_t end; (end = run.output.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = run.output.substr(start, end - start);
    if (line.starts_with("global ")) {
      hashes.global.push_back(line.substr(7));
    } else if (line.starts_with("page ")) {
      const std::size_t space = line.rfind(' ');
      hashes.pages[line.substr(5, space - 5)].push_back(line.substr(space + 1));
    }
  }
  return hashes;
}

}  // namespace ruvo::test_support
