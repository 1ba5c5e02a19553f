// The freedesktop.org forms of a URL-scheme registration: the desktop entry that starts the program
// with the link, and the default-handler line in mimeapps.list.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "src/platform/scheme_registration.hpp"

namespace ruvo::desktop {

// "<identifier>.desktop"
std::string desktop_file_id(std::string_view identifier);

// "x-scheme-handler/<scheme>"
std::string scheme_mime_type(std::string_view scheme);

// One Exec argument: in double quotes, with the characters the Exec rules reserve escaped.
std::string quote_exec_argument(std::string_view argument);

// One Exec argument as plain as the Exec rules allow: quoted only when it holds a reserved character
// (openers that split the line at blanks, like the generic one of xdg-utils, cannot run a quoted
// program), and every "%" doubled in any case.
std::string exec_argument(std::string_view argument);

// The whole entry. Fails when a value cannot be written into a desktop entry (not UTF-8).
std::expected<std::string, std::string> desktop_entry_text(const platform::SchemeRegistration& registration);

// `mimeapps` (the file's content, possibly empty) with `mime_type` pointing at `desktop_id` in its
// [Default Applications] group; every other line is kept as it was.
std::string with_default_handler(std::string_view mimeapps, std::string_view mime_type, std::string_view desktop_id);

}  // namespace ruvo::desktop
