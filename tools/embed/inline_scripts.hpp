// Finds a page's inline scripts the way a browser's HTML tokenizer does, so that their hashes match
// the ones the browser computes when it checks the page's content security policy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::embed {

// The text of every script element without a src attribute, in document order, exactly as it stands
// between the opening and the closing tag once the browser has read the page: line breaks normalised
// to "\n" and NUL characters read as U+FFFD. Comments, and the contents of elements whose text is not
// markup (style, textarea, title, ...), hold no scripts. A script left open at the end runs to the end.
std::vector<std::string> inline_scripts(std::string_view html);

}  // namespace ruvo::embed
