// Which targets the opening-links facility hands to the system's default handler: e-mail links,
// telephone links and http(s) addresses. Telephone numbers in international form start with `+`
// ("tel:+14155550100"), so the rule takes an optional `+` after "tel:".
#pragma once

#include <string_view>

namespace ruvo::ipc {

inline constexpr std::string_view kOpenRule = R"(^((mailto:\w+)|(tel:\+?\w+)|(https?://\w+)).+)";

bool open_rule_accepts(std::string_view target);

// The validation error for a refused target.
inline constexpr std::string_view kOpenRefused = "the path is not allowed to be opened by the open rule";

}  // namespace ruvo::ipc
