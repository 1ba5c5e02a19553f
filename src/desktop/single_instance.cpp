#include "src/desktop/single_instance.hpp"

#include "src/base/utf8.hpp"

namespace ruvo::desktop {

SingleInstanceNames single_instance_names(std::string_view identifier) {
  std::string id(identifier);
  return {.lock = id + "-sim", .window_class = id + "-sic", .window_title = id + "-siw"};
}

namespace {

// A "|" inside a piece is sent as "\|" and a backslash as "\\", so that a bar in an argument (a
// link's query) is not taken for the separator.
void append_escaped(std::string& payload, std::string_view piece) {
  for (char c : piece) {
    if (c == '|' || c == '\\') payload += '\\';
    payload += c;
  }
}

}  // namespace

std::string encode_second_start(std::string_view working_dir, const std::vector<std::string>& args) {
  std::string payload;
  append_escaped(payload, base::is_valid_utf8(working_dir) ? working_dir : std::string_view());
  payload += '|';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) payload += '|';
    append_escaped(payload, args[i]);
  }
  payload += '\0';
  return payload;
}

SecondStart decode_second_start(std::string_view payload) {
  auto end = payload.find('\0');
  std::string text = base::utf8_lossy(payload.substr(0, end));
  SecondStart start;
  std::string piece;
  bool first = true;
  auto finish = [&] {
    if (first) {
      start.working_dir = std::move(piece);
      first = false;
    } else {
      start.args.push_back(std::move(piece));
    }
    piece.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A backslash escapes a bar or a backslash; before anything else it is itself.
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '|' || text[i + 1] == '\\')) {
      piece += text[++i];
    } else if (c == '|') {
      finish();
    } else {
      piece += c;
    }
  }
  if (!text.empty() || !first) finish();
  return start;
}

}  // namespace ruvo::desktop
