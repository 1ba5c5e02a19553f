// What the session module needs to know about a payload's text.
#pragma once

#include <string_view>

namespace ruvo::session {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// The one rule both stores keep a payload by: valid UTF-8 without U+0000 (the keyring ends a secret at
// a zero byte, so such a payload would be stored but never read back the same).
bool is_storable(std::string_view payload);
inline constexpr std::string_view kUnstorableSession =
    "the session payload holds U+0000 or is not UTF-8 text, so it cannot be stored";

// Empty, or Unicode white space only. A payload that is not valid UTF-8 is not blank.
bool is_blank(std::string_view payload);

}  // namespace ruvo::session
