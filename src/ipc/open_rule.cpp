#include "src/ipc/open_rule.hpp"

#include <array>

namespace ruvo::ipc {
namespace {

// `\w` of the rule: ASCII letters, digits and `_`.
bool word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// `.` of the rule: any character but a line end.
bool any_char(char c) { return c != '\n' && c != '\r'; }

constexpr std::size_t kDisplayLength = 120;

}  // namespace

bool open_rule_accepts(std::string_view target) {
  if (target.size() > kMaxOpenTarget) return false;
  static constexpr std::array<std::string_view, 5> kPrefixes{"mailto:", "tel:", "sms:", "http://", "https://"};
  for (std::string_view prefix : kPrefixes) {
    if (!target.starts_with(prefix)) continue;
    std::size_t at = prefix.size();
    if ((prefix == "tel:" || prefix == "sms:") && at < target.size() && target[at] == '+') ++at;
    // `\w+.+`: one word character at least, then one more character that is no line end. A longer run
    // of word characters only helps when its next character is such a one, so the shortest run decides.
    return at + 1 < target.size() && word_char(target[at]) && any_char(target[at + 1]);
  }
  return false;
}

std::string target_for_display(std::string_view target) {
  if (target.size() <= kDisplayLength) return std::string(target);
  return std::string(target.substr(0, kDisplayLength)) + "… (" + std::to_string(target.size()) + " bytes)";
}

}  // namespace ruvo::ipc
