/*
 * Checks UTF-8 by decoding one code point at a time with next_code_point; is_valid_utf8 and
 * is_blank both walk the text this way, and is_storable also bans NUL bytes. A malformed sequence
 * makes text both invalid and not blank.
 */
#include "src/session/text.hpp"

#include <cstddef>
#include <optional>

namespace ruvo::session {
namespace {

// Decodes the character at `pos` and moves past it; nullopt on a malformed sequence.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    // Continuation bytes, 0xC0, 0xC1 and leads above 0xF4 land here.
    return std::nullopt;
  }
  // The callers' loops keep pos below size, so this cannot underflow; a sequence cut short at the
  // end fails here.
  if (text.size() - pos < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte & 0x3F);
  }
  // Rejects overlong forms, values above U+10FFFF and surrogates: E0 80 80 decodes to 0, below the
  // minimum 0x800.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  pos += length;
  return code;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (!next_code_point(text, pos)) return false;
  }
  return true;
}

bool is_blank(std::string_view payload) {
  for (std::size_t pos = 0; pos < payload.size();) {
    auto code = next_code_point(payload, pos);
    // Empty text counts as blank because the loop never runs.
    if (!code || !is_white_space(*code)) return false;
  }
  return true;
}

bool is_storable(std::string_view payload) {
  // A NUL byte is valid one-byte UTF-8, so it needs its own check.
  return payload.find('\0') == std::string_view::npos && is_valid_utf8(payload);
}

}  // namespace ruvo::session
