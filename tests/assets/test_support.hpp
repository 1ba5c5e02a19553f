// Helpers shared by the asset tests: the fixture export on disk and programs run from a test.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace ruvo::testing {

inline std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the fixture export by its table key.
inline std::map<std::string, std::string> fixture_files() {
  std::map<std::string, std::string> files;
  const std::filesystem::path root = RUVO_FIXTURE_EXPORT;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      std::string key(1, '/');
      key += entry.path().lexically_relative(root).generic_string();
      files[key] = read_bytes(entry.path());
    }
  }
  return files;
}

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

inline CommandResult run_command(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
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

}  // namespace ruvo::testing
