#include "src/desktop/registry_values.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace ruvo::desktop {
namespace {

// The classic Windows path limit; a shortened path must stay below it.
constexpr std::size_t kMaxPath = 260;

std::string upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

// Compares the part before the first dot with trailing spaces dropped, ignoring case: "nul.txt"
// and "Com3 .log" match, "COM0" and "COM10" do not.
bool reserved_device_name(std::string_view component) {
  std::string stem = upper(component.substr(0, component.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  static constexpr std::array<std::string_view, 4> plain = {"CON", "PRN", "AUX", "NUL"};
  if (std::find(plain.begin(), plain.end(), stem) != plain.end()) return true;
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
}

// Whether every component after the root would be read the same way without the prefix.
bool components_survive_without_prefix(std::string_view rest) {
  std::size_t begin = 0;
  // Running to begin == size reaches a final empty piece, so a trailing backslash ("a\") passes
  // while an empty piece inside ("a\\b") fails; an empty rest passes.
  while (begin <= rest.size()) {
    auto end = rest.find('\\', begin);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view c = rest.substr(begin, end - begin);
    if (c.empty() && end != rest.size()) return false;  // "\\" inside the path
    if (!c.empty()) {
      if (c == "." || c == "..") return false;
      // Ordinary parsing trims a trailing dot or space, so such a name would point elsewhere.
      if (c.back() == '.' || c.back() == ' ') return false;
      for (char ch : c) {
        if (static_cast<unsigned char>(ch) < 0x20 || std::string_view("<>:\"/|?*").find(ch) != std::string_view::npos) {
          return false;
        }
      }
      if (reserved_device_name(c)) return false;
    }
    begin = end + 1;
  }
  return true;
}

}  // namespace

std::string ordinary_windows_path(std::string_view path) {
  constexpr std::string_view kVerbatim = "\\\\?\\";
  constexpr std::string_view kVerbatimUnc = "\\\\?\\UNC\\";
  if (path.starts_with(kVerbatimUnc)) {
    // For example \\?\UNC\server\share\x becomes \\server\share\x.
    std::string plain = "\\\\" + std::string(path.substr(kVerbatimUnc.size()));
    if (plain.size() < kMaxPath && components_survive_without_prefix(path.substr(kVerbatimUnc.size()))) return plain;
    return std::string(path);
  }
  if (path.starts_with(kVerbatim)) {
    std::string_view rest = path.substr(kVerbatim.size());
    bool drive =
        rest.size() >= 3 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':' && rest[2] == '\\';
    // Only drive forms like "C:\..." are shortened; any other verbatim path is kept as given.
    if (drive && rest.size() < kMaxPath && components_survive_without_prefix(rest.substr(3))) return std::string(rest);
  }
  return std::string(path);
}

// The description is the key's default value and the empty "URL Protocol" value marks it as a
// scheme handler; the command quotes both the program and the link.
std::vector<RegistryValue> scheme_registry_values(const platform::SchemeRegistration& r) {
  const std::string key = "Software\\Classes\\" + r.scheme;
  const std::string exe = ordinary_windows_path(r.executable);
  return {
      {.key = key, .name = "", .data = r.description},
      {.key = key, .name = "URL Protocol", .data = ""},
      {.key = key + "\\DefaultIcon", .name = "", .data = exe + ",0"},
      {.key = key + "\\shell\\open\\command", .name = "", .data = "\"" + exe + "\" \"%1\""},
  };
}

}  // namespace ruvo::desktop
