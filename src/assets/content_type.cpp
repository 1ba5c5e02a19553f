/*
 * Picks the content type for an embedded file. Known signatures in its leading bytes are tried
 * first, then the file extension of its key, and application/octet-stream is the fallback. Because
 * the bytes win over the name, a file whose extension disagrees with its contents is served as
 * what its bytes show.
 */
#include "src/assets/content_type.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace ruvo::assets {
namespace {

// Reads the byte as unsigned, so comparisons with constants such as 0xFF hold whether char is
// signed or not.
std::uint8_t byte_at(std::string_view bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

// MPEG audio frame header: 11 sync bits, a version other than "reserved" and a layer other than
// "reserved" (which is also what tells it apart from an ADTS AAC header).
bool is_mpeg_audio_frame(std::string_view b) {
  // E.g. FF FB passes: FB & E0 is E0, the version bits FB & 18 are 18, and the layer bits FB & 06
  // are 02.
  return b.size() >= 2 && byte_at(b, 0) == 0xFF && (byte_at(b, 1) & 0xE0) == 0xE0 && (byte_at(b, 1) & 0x18) != 0x08 &&
         (byte_at(b, 1) & 0x06) != 0x00;
}

std::string_view type_from_signature(std::string_view b) {
  // Each prefix is compared at offset zero, and the first match wins; a buffer shorter than a
  // prefix never matches it. The last entry gives its length explicitly because a string_view
  // built from a literal stops at the first NUL.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kPrefixes{{
      {"\x89PNG\r\n\x1a\n", "image/png"},
      {"\xFF\xD8\xFF", "image/jpeg"},
      {"GIF87a", "image/gif"},
      {"GIF89a", "image/gif"},
      {"wOF2", "font/woff2"},
      {"wOFF", "font/woff"},
      {"ID3", "audio/mpeg"},
      {"OggS", "audio/ogg"},
      {"\x1A\x45\xDF\xA3", "video/webm"},
      {"%PDF-", "application/pdf"},
      {std::string_view("\0asm", 4), "application/wasm"},
  }};
  for (const auto& [prefix, type] : kPrefixes) {
    if (b.starts_with(prefix)) return type;
  }
  // RIFF files name their form at offset 8; the size check keeps the four-byte substr inside the
  // data. Other RIFF forms fall through to the later tests.
  if (b.size() >= 12 && b.starts_with("RIFF")) {
    if (b.substr(8, 4) == "WEBP") return "image/webp";
    if (b.substr(8, 4) == "WAVE") return "audio/wav";
  }
  // An ftyp box at offset 4 carries its major brand at offset 8; any brand not tested here, e.g.
  // "isom", is served as video/mp4.
  if (b.size() >= 12 && b.substr(4, 4) == "ftyp") {
    const std::string_view brand = b.substr(8, 4);
    if (brand == "avif" || brand == "avis") return "image/avif";
    if (brand == "M4A ") return "audio/mp4";
    return "video/mp4";
  }
  // Tested after the prefixes, so an MPEG stream that starts with a bare frame and no ID3 tag
  // still maps to audio/mpeg.
  if (is_mpeg_audio_frame(b)) return "audio/mpeg";
  return {};
}

std::string_view type_from_extension(std::string_view key) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kExtensions{{
      {"html", "text/html"},       {"htm", "text/html"},
      {"js", "text/javascript"},   {"mjs", "text/javascript"},
      {"css", "text/css"},         {"json", "application/json"},
      {"map", "application/json"}, {"webmanifest", "application/manifest+json"},
      {"svg", "image/svg+xml"},    {"txt", "text/plain"},
      {"xml", "application/xml"},  {"vtt", "text/vtt"},
      {"woff2", "font/woff2"},     {"woff", "font/woff"},
      {"ttf", "font/ttf"},         {"otf", "font/otf"},
      {"png", "image/png"},        {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},      {"gif", "image/gif"},
      {"webp", "image/webp"},      {"avif", "image/avif"},
      {"ico", "image/x-icon"},     {"mp3", "audio/mpeg"},
      {"wav", "audio/wav"},        {"ogg", "audio/ogg"},
      {"mp4", "video/mp4"},        {"webm", "video/webm"},
  }};
  // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole key is the name. Taking
  // the name first keeps a dot in a directory from counting.
  const std::string_view name = key.substr(key.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  // E.g. "/fonts/A.WOFF2" gives "WOFF2", lowered to "woff2", which maps to font/woff2. A name
  // ending in "." gives an empty extension that matches nothing.
  std::string extension(name.substr(dot + 1));
  std::ranges::transform(extension, extension.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  for (const auto& [ext, type] : kExtensions) {
    if (ext == extension) return type;
  }
  return {};
}

}  // namespace

std::string_view content_type_for(std::string_view key, std::string_view bytes) {
  if (std::string_view type = type_from_signature(bytes); !type.empty()) return type;
  if (std::string_view type = type_from_extension(key); !type.empty()) return type;
  return "application/octet-stream";
}

}  // namespace ruvo::assets
