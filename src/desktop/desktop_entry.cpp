#include "src/desktop/desktop_entry.hpp"

#include <optional>
#include <vector>

#include "src/base/utf8.hpp"

namespace ruvo::desktop {
namespace {

constexpr std::string_view kDefaultGroup = "[Default Applications]";

// The escapes of a desktop entry's string values.
std::string escape_value(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// The white space desktop readers skip around group headers and keys (GLib's ASCII set, which leaves out the
// vertical tab): a header or key that only they see as one would otherwise leave the handler line in the wrong
// group, or a second handler line beside it.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool is_group_header(std::string_view line) { return trim(line).starts_with('['); }

bool is_key_line(std::string_view line, std::string_view key) {
  auto eq = line.find('=');
  return eq != std::string_view::npos && trim(line.substr(0, eq)) == key;
}

}  // namespace

std::string desktop_file_id(std::string_view identifier) { return std::string(identifier) + ".desktop"; }

std::string scheme_mime_type(std::string_view scheme) { return "x-scheme-handler/" + std::string(scheme); }

std::string quote_exec_argument(std::string_view argument) {
  std::string out = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    if (c == '%') out += '%';  // a literal percent sign, not a field code
    out += c;
  }
  out += '"';
  return out;
}

std::string exec_argument(std::string_view argument) {
  // The characters that make an argument need quotes.
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  if (argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos) {
    return quote_exec_argument(argument);
  }
  std::string out;
  for (char c : argument) {
    if (c == '%') out += '%';  // a literal percent sign, not a field code
    out += c;
  }
  return out;
}

std::expected<std::string, std::string> desktop_entry_text(const platform::SchemeRegistration& r) {
  for (const std::string* value : {&r.product_name, &r.description, &r.executable, &r.scheme}) {
    if (!base::is_valid_utf8(*value)) return std::unexpected("\"" + base::utf8_lossy(*value) + "\" is not valid UTF-8");
  }
  std::string text = "[Desktop Entry]\n";
  text += "Type=Application\n";
  text += "Name=" + escape_value(r.product_name) + "\n";
  text += "Comment=" + escape_value(r.description) + "\n";
  text += "Exec=" + escape_value(exec_argument(r.executable) + " %u") + "\n";
  text += "Terminal=false\n";
  text += "NoDisplay=true\n";
  text += "MimeType=" + escape_value(scheme_mime_type(r.scheme)) + ";\n";
  return text;
}

std::string with_default_handler(std::string_view mimeapps, std::string_view mime_type, std::string_view desktop_id) {
  std::vector<std::string> lines;
  for (std::size_t begin = 0; begin < mimeapps.size();) {
    auto end = mimeapps.find('\n', begin);
    if (end == std::string_view::npos) end = mimeapps.size();
    lines.emplace_back(mimeapps.substr(begin, end - begin));
    begin = end + 1;
  }
  const std::string entry = std::string(mime_type) + "=" + std::string(desktop_id);

  std::vector<std::string> out;
  bool in_default = false, written = false;
  std::optional<std::size_t> default_end;  // where a line joins the first default group
  for (const auto& line : lines) {
    if (is_group_header(line)) {
      if (in_default && !default_end) default_end = out.size();
      in_default = trim(line) == kDefaultGroup;
    } else if (in_default && is_key_line(line, mime_type)) {
      if (!written) out.push_back(entry);
      written = true;
      continue;
    }
    out.push_back(line);
  }
  if (in_default && !default_end) default_end = out.size();
  if (!written) {
    if (default_end) {
      // Before the blank lines that end the group.
      std::size_t at = *default_end;
      while (at > 0 && trim(out[at - 1]).empty()) --at;
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), entry);
    } else {
      if (!out.empty() && !trim(out.back()).empty()) out.emplace_back();
      out.emplace_back(kDefaultGroup);
      out.push_back(entry);
    }
  }
  std::string text;
  for (const auto& line : out) text += line + "\n";
  return text;
}

}  // namespace ruvo::desktop
