// How deep JSON text nests, measured on the text itself before anything parses or copies it: copying,
// comparing and printing a value recurse once per level, so a page's deeply nested arguments would
// otherwise end the program.
#pragma once

#include <cstddef>
#include <string_view>

namespace ruvo::base {

// The deepest nesting any JSON the shell takes from outside may have.
inline constexpr std::size_t kMaxJsonNesting = 512;

// Whether no object or array in `text` lies more than `cap` levels deep (brackets inside strings do
// not count). Text that is not JSON at all is left to the parser to refuse.
bool json_nesting_within(std::string_view text, std::size_t cap = kMaxJsonNesting);

}  // namespace ruvo::base
