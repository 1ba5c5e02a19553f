// Which targets the opening-links facility hands to the system's default handler: e-mail links,
// telephone and text-message links and http(s) addresses. Numbers in international form start with `+`
// ("tel:+14155550100", "sms:+14155550100"), so the rule takes an optional `+` after "tel:" and "sms:".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruvo::ipc {

// The rule as a pattern, for the record; it is matched by hand (a backtracking regex recurses once per
// character and a long address would exhaust the stack).
inline constexpr std::string_view kOpenRule = R"(^((mailto:\w+)|(tel:\+?\w+)|(sms:\+?\w+)|(https?://\w+)).+)";

// The longest address the rule accepts; anything longer is refused whatever it holds.
inline constexpr std::size_t kMaxOpenTarget = 8192;

bool open_rule_accepts(std::string_view target);

// The validation error for a refused target.
inline constexpr std::string_view kOpenRefused = "the path is not allowed to be opened by the open rule";

// A target as it may appear in a log line or an error: its start only, when it is long.
std::string target_for_display(std::string_view target);

}  // namespace ruvo::ipc
