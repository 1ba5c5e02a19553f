#include "tools/embed/inline_scripts.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace ruvo::embed {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f'; }
bool ends_tag_name(char c) { return is_space(c) || c == '/' || c == '>'; }

bool equals_ignoring_case(std::string_view text, std::string_view lower_word) {
  return text.size() == lower_word.size() &&
         std::ranges::equal(text, lower_word, [](char a, char b) { return to_lower(a) == b; });
}

// A browser reads "\r\n" and a lone "\r" as "\n" before it tokenizes anything.
std::string normalise_newlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return out;
}

std::string nul_as_replacement(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\0') {
      out += "\xEF\xBF\xBD";
    } else {
      out += c;
    }
  }
  return out;
}

struct Tag {
  std::string name;  // lower case
  bool has_src = false;
  std::size_t end = 0;  // just past the closing '>'
};

// Reads a start or end tag whose name begins at `i`, attributes and all. Nothing when the page ends
// inside the tag (a browser then drops it).
std::optional<Tag> read_tag(std::string_view doc, std::size_t i) {
  const std::size_t n = doc.size();
  Tag tag;
  for (; i < n && !ends_tag_name(doc[i]); ++i) tag.name += to_lower(doc[i]);
  while (true) {
    while (i < n && (is_space(doc[i]) || doc[i] == '/')) ++i;
    if (i >= n) return std::nullopt;
    if (doc[i] == '>') {
      tag.end = i + 1;
      return tag;
    }
    std::string attribute(1, to_lower(doc[i++]));  // a leading '=' belongs to the name
    for (; i < n && !ends_tag_name(doc[i]) && doc[i] != '='; ++i) attribute += to_lower(doc[i]);
    if (attribute == "src") tag.has_src = true;
    while (i < n && is_space(doc[i])) ++i;
    if (i >= n || doc[i] != '=') continue;
    ++i;
    while (i < n && is_space(doc[i])) ++i;
    if (i >= n) return std::nullopt;
    if (doc[i] == '"' || doc[i] == '\'') {
      const std::size_t close = doc.find(doc[i], i + 1);
      if (close == npos) return std::nullopt;
      i = close + 1;
    } else {
      while (i < n && !is_space(doc[i]) && doc[i] != '>') ++i;
    }
  }
}

// `doc[i]` starts "</name" followed by what ends a tag name.
bool is_end_tag(std::string_view doc, std::size_t i, std::string_view name) {
  const std::size_t after = i + 2 + name.size();
  return after < doc.size() && doc.compare(i, 2, "</") == 0 &&
         equals_ignoring_case(doc.substr(i + 2, name.size()), name) && ends_tag_name(doc[after]);
}

// Where a script's text that starts at `i` ends: at the '<' of its end tag, or at the end of the page.
// These are the tokenizer's script-data states: inside "<!--" a "<script" opens a nested escape in
// which "</script" does not end the element until "-->" or a matching "</script" closes it again.
std::size_t script_text_end(std::string_view doc, std::size_t i) {
  enum class State { Data, Escaped, EscapedDash, EscapedDashDash, Double, DoubleDash, DoubleDashDash };
  State state = State::Data;
  const std::size_t n = doc.size();
  auto is_double_escape_start = [&](std::size_t at) {
    return at + 7 < n && equals_ignoring_case(doc.substr(at + 1, 6), "script") && ends_tag_name(doc[at + 7]);
  };
  while (i < n) {
    const char c = doc[i];
    switch (state) {
      case State::Data:
        if (c == '<' && is_end_tag(doc, i, "script")) return i;
        if (doc.compare(i, 4, "<!--") == 0) {
          state = State::EscapedDashDash;
          i += 4;
          continue;
        }
        break;
      case State::Escaped:
      case State::EscapedDash:
      case State::EscapedDashDash:
        if (c == '-') {
          state = state == State::Escaped ? State::EscapedDash : State::EscapedDashDash;
        } else if (c == '<' && is_end_tag(doc, i, "script")) {
          return i;
        } else if (c == '<' && is_double_escape_start(i)) {
          state = State::Double;
          i += 8;
          continue;
        } else if (c == '>' && state == State::EscapedDashDash) {
          state = State::Data;
        } else {
          state = State::Escaped;
        }
        break;
      case State::Double:
      case State::DoubleDash:
      case State::DoubleDashDash:
        if (c == '-') {
          state = state == State::Double ? State::DoubleDash : State::DoubleDashDash;
        } else if (c == '<' && is_end_tag(doc, i, "script")) {
          state = State::Escaped;
          i += 9;
          continue;
        } else if (c == '>' && state == State::DoubleDashDash) {
          state = State::Data;
        } else {
          state = State::Double;
        }
        break;
    }
    ++i;
  }
  return n;
}

// Where a comment whose text starts at `i` (just past "<!--") ends.
std::size_t comment_end(std::string_view doc, std::size_t i) {
  if (doc.compare(i, 1, ">") == 0) return i + 1;
  if (doc.compare(i, 2, "->") == 0) return i + 2;
  for (std::size_t dashes = doc.find("--", i); dashes != npos; dashes = doc.find("--", dashes + 1)) {
    if (doc.compare(dashes + 2, 1, ">") == 0) return dashes + 3;
    if (doc.compare(dashes + 2, 2, "!>") == 0) return dashes + 4;
  }
  return doc.size();
}

std::size_t past_next_gt(std::string_view doc, std::size_t i) {
  const std::size_t gt = doc.find('>', i);
  return gt == npos ? doc.size() : gt + 1;
}

// Elements whose contents are text, not markup, while scripting is on.
bool has_text_contents(std::string_view name) {
  constexpr std::array<std::string_view, 8> kNames = {"style",  "textarea", "title",    "xmp",
                                                      "iframe", "noembed",  "noframes", "noscript"};
  return std::ranges::find(kNames, name) != kNames.end();
}

std::size_t find_end_tag(std::string_view doc, std::size_t i, std::string_view name) {
  for (i = doc.find("</", i); i != npos; i = doc.find("</", i + 1)) {
    if (is_end_tag(doc, i, name)) return i;
  }
  return npos;
}

}  // namespace

std::vector<std::string> inline_scripts(std::string_view html) {
  const std::string text = normalise_newlines(html);
  const std::string_view doc = text;
  const std::size_t n = doc.size();
  std::vector<std::string> scripts;
  std::size_t i = 0;
  while ((i = doc.find('<', i)) != npos) {
    if (doc.compare(i, 4, "<!--") == 0) {
      i = comment_end(doc, i + 4);
    } else if (doc.compare(i, 2, "<!") == 0 || doc.compare(i, 2, "<?") == 0) {
      i = past_next_gt(doc, i + 2);  // doctype, CDATA and other bogus comments
    } else if (doc.compare(i, 2, "</") == 0) {
      if (i + 2 < n && is_alpha(doc[i + 2])) {
        const std::optional<Tag> tag = read_tag(doc, i + 2);
        if (!tag) break;
        i = tag->end;
      } else {
        i = past_next_gt(doc, i + 2);
      }
    } else if (i + 1 < n && is_alpha(doc[i + 1])) {
      const std::optional<Tag> tag = read_tag(doc, i + 1);
      if (!tag) break;
      i = tag->end;
      if (tag->name == "script") {
        const std::size_t end = script_text_end(doc, i);
        if (!tag->has_src) scripts.push_back(nul_as_replacement(doc.substr(i, end - i)));
        i = end;
      } else if (has_text_contents(tag->name)) {
        i = find_end_tag(doc, i, tag->name);
      } else if (tag->name == "plaintext") {
        break;
      }
    } else {
      ++i;
    }
  }
  return scripts;
}

}  // namespace ruvo::embed
