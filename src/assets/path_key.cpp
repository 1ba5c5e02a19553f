/*
 * Turns a request target into a key of the embedded table in two stages. First the bytes are
 * percent-decoded; then they are read as UTF-8, with each maximal invalid run replaced by U+FFFD,
 * so the decoded text is always valid UTF-8. asset_key_for_target then splits that text on "/" and
 * rebuilds it with the empty components dropped.
 */
#include "src/assets/path_key.hpp"

#include <algorithm>
#include <cstdint>

namespace ruvo::assets {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percent_decode_bytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' needs two following hex digits; "%zz", or a '%' among the last two bytes, is copied as
    // is. E.g. "%41" gives 'A' and "%2F" gives '/'.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or the length of its maximal
// invalid prefix as a negative number (at least one byte).
int utf8_sequence(std::string_view bytes) {
  // Callers pass a non-empty view; the loop in percent_decode_lossy stops once the view is empty.
  const auto b0 = static_cast<std::uint8_t>(bytes[0]);
  if (b0 < 0x80) return 1;
  int length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;   // no overlong forms
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    // A stray continuation byte, C0, C1, or any byte from F5 up is invalid as a lead byte and
    // consumes one byte.
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<std::size_t>(i) >= bytes.size()) return -i;
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    // Only the second byte has the tightened range, which then resets to 80-BF. -i counts the lead
    // plus the i-1 good continuations, so "E2 82 41" gives -2 and one U+FFFD before the "A".
    if (b < low || b > high) return -i;
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

std::string percent_decode_lossy(std::string_view text) {
  const std::string bytes = percent_decode_bytes(text);
  std::string out;
  out.reserve(bytes.size());
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const int n = utf8_sequence(rest);
    if (n > 0) {
      out.append(rest.substr(0, static_cast<std::size_t>(n)));
      rest.remove_prefix(static_cast<std::size_t>(n));
    } else {
      out.append(kReplacement);
      rest.remove_prefix(static_cast<std::size_t>(-n));
    }
  }
  return out;
}

std::string asset_key_for_target(std::string_view target) {
  // Query and fragment are cut before decoding, so an encoded "%3F" stays part of the path.
  std::string_view path = target.substr(0, target.find_first_of("?#"));
  if (path.ends_with('/')) path.remove_suffix(1);
  // Decoding before splitting lets "%2F" split a component: "/a%2Fb/" becomes the key "/a/b".
  const std::string decoded = percent_decode_lossy(path);
  std::string_view rest = decoded;
  // Both "/" and the empty target end up as "/index.html".
  if (rest.empty()) rest = "index.html";
  std::string key;
  key.reserve(rest.size() + 1);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('/'), rest.size());
    if (end > 0) {
      key += '/';
      key.append(rest.substr(0, end));
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  // A path made only of slashes, e.g. "//", leaves no components and gives "/".
  if (key.empty()) key.push_back('/');
  return key;
}

}  // namespace ruvo::assets
