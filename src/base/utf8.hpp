// UTF-8 checking and repair for texts that arrive from outside the process.
#pragma once

#include <string>
#include <string_view>

namespace ruvo::base {

bool is_valid_utf8(std::string_view bytes);

// Replaces every maximal invalid subsequence with U+FFFD, as the Unicode standard recommends.
std::string utf8_lossy(std::string_view bytes);

}  // namespace ruvo::base
