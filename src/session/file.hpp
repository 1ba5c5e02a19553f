// The file half of the session store: the payload, byte for byte, in
// <local app data>/ai.ruvo.desktop/dashboard_session.json. The file holds a bearer token, so its
// folder is created owner-only and the file is owner-only, and it is replaced whole through a
// temporary file so that a crash never leaves a truncated session behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "src/platform/window_shell.hpp"

namespace ruvo::session {

inline constexpr std::string_view kSessionFileName = "dashboard_session.json";
// A session is a few KiB; a larger file is not one and is not read.
inline constexpr std::size_t kMaxSessionFileBytes = 4 * 1024 * 1024;
inline constexpr std::string_view kNoSessionFileError = "no app-data directory for session file";

// Nullopt when no local application-data folder can be found.
std::optional<std::filesystem::path> session_file_path();

// Creates the folder and every missing ancestor (mode 0700), then replaces the file (mode 0600). The
// error is kNoSessionFileError or the system's text.
base::Result<> write_session_file(std::string_view payload);

// The file's content when it exists, can be read and is UTF-8 text; nullopt otherwise.
std::optional<std::string> read_session_file();

// Deletes the file; a missing or undeletable file is not an error here.
void remove_session_file();

}  // namespace ruvo::session
