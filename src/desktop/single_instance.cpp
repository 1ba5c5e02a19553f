#include "src/desktop/single_instance.hpp"

#include "src/base/utf8.hpp"

namespace ruvo::desktop {

SingleInstanceNames single_instance_names(std::string_view identifier) {
  std::string id(identifier);
  return {.lock = id + "-sim", .window_class = id + "-sic", .window_title = id + "-siw"};
}

std::string encode_second_start(std::string_view working_dir, const std::vector<std::string>& args) {
  std::string payload(base::is_valid_utf8(working_dir) ? working_dir : std::string_view());
  payload += '|';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) payload += '|';
    payload += args[i];
  }
  payload += '\0';
  return payload;
}

SecondStart decode_second_start(std::string_view payload) {
  auto end = payload.find('\0');
  std::string text = base::utf8_lossy(payload.substr(0, end));
  SecondStart start;
  std::size_t begin = 0;
  bool first = true;
  while (true) {
    auto bar = text.find('|', begin);
    std::string piece = text.substr(begin, bar == std::string::npos ? std::string::npos : bar - begin);
    if (first) {
      start.working_dir = std::move(piece);
      first = false;
    } else {
      start.args.push_back(std::move(piece));
    }
    if (bar == std::string::npos) break;
    begin = bar + 1;
  }
  return start;
}

}  // namespace ruvo::desktop
