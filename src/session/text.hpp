// What the session module needs to know about a payload's text.
#pragma once

#include <string_view>

namespace ruvo::session {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// Empty, or Unicode white space only. A payload that is not valid UTF-8 is not blank.
bool is_blank(std::string_view payload);

}  // namespace ruvo::session
