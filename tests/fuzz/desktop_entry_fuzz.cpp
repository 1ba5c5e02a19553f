// The scheme registration's files, read back by GLib's key-file reader as the desktop does: the desktop
// entry keeps each value, and a rewritten mimeapps.list names the program as the scheme's handler while
// keeping every other group and key.
#include <glib.h>

#include <memory>
#include <optional>

#include "src/desktop/desktop_entry.hpp"
#include "tests/fuzz/fuzz_input.hpp"

namespace {

struct KeyFile {
  std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> file{g_key_file_new(), &g_key_file_free};
  bool load(const std::string& text) {
    return g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_NONE, nullptr);
  }
  std::optional<std::string> get(const char* group, const char* key) const {
    char* value = g_key_file_get_string(file.get(), group, key, nullptr);
    if (!value) return std::nullopt;
    std::string out(value);
    g_free(value);
    return out;
  }
};

// What GLib keeps of a value as written: no leading white space; nothing from a zero byte on. (The
// values the shell writes are its own names, which start with neither.)
bool keeps_as_written(const std::string& value) {
  return value.find('\0') == std::string::npos && (value.empty() || !g_ascii_isspace(value.front()));
}

constexpr const char* kMime = "x-scheme-handler/ruvo";
constexpr const char* kDesktopId = "ai.ruvo.desktop.desktop";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  ruvo::platform::SchemeRegistration registration{
      .scheme = "ruvo",
      .product_name = input.ConsumeRandomLengthString(64),
      .identifier = "ai.ruvo.desktop",
      .description = input.ConsumeRandomLengthString(64),
      .executable = input.ConsumeRandomLengthString(128),
  };
  if (auto entry = ruvo::desktop::desktop_entry_text(registration)) {
    KeyFile read;
    RUVO_FUZZ_CHECK(read.load(*entry));
    if (keeps_as_written(registration.product_name))
      RUVO_FUZZ_CHECK(read.get("Desktop Entry", "Name") == registration.product_name);
    if (keeps_as_written(registration.description))
      RUVO_FUZZ_CHECK(read.get("Desktop Entry", "Comment") == registration.description);
    RUVO_FUZZ_CHECK(read.get("Desktop Entry", "MimeType") == std::string(kMime) + ";");
  }

  const std::string mimeapps = input.ConsumeRemainingBytesAsString();
  // The file is UTF-8 text; GLib reads broken bytes and zero bytes in ways of its own (a header followed
  // by a stray continuation byte is still a header to it), which no other reader shares.
  if (!g_utf8_validate_len(mimeapps.data(), mimeapps.size(), nullptr)) return 0;
  KeyFile before;
  // GLib reads a last line without its line break differently from the same line with one; the rewrite
  // ends every line, so the reference is the file with its last line ended.
  if (!before.load(mimeapps.empty() || mimeapps.back() == '\n' ? mimeapps : mimeapps + "\n")) return 0;
  const std::string rewritten = ruvo::desktop::with_default_handler(mimeapps, kMime, kDesktopId);
  KeyFile after;
  RUVO_FUZZ_CHECK(after.load(rewritten));
  RUVO_FUZZ_CHECK(after.get("Default Applications", kMime) == kDesktopId);
  gsize groups = 0;
  std::unique_ptr<char*, decltype(&g_strfreev)> names(g_key_file_get_groups(before.file.get(), &groups), &g_strfreev);
  for (gsize g = 0; g < groups; ++g) {
    gsize keys = 0;
    std::unique_ptr<char*, decltype(&g_strfreev)> key_names(
        g_key_file_get_keys(before.file.get(), names.get()[g], &keys, nullptr), &g_strfreev);
    for (gsize k = 0; k < keys; ++k) {
      const char* group = names.get()[g];
      const char* key = key_names.get()[k];
      if (std::string_view(group) == "Default Applications" && std::string_view(key) == kMime) continue;
      RUVO_FUZZ_CHECK(after.get(group, key) == before.get(group, key));
    }
  }
  return 0;
}
