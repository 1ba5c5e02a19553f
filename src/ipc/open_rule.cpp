#include "src/ipc/open_rule.hpp"

#include <regex>
#include <string>

namespace ruvo::ipc {

bool open_rule_accepts(std::string_view target) {
  static const std::regex rule(std::string(kOpenRule), std::regex::ECMAScript);
  return std::regex_search(target.begin(), target.end(), rule);
}

}  // namespace ruvo::ipc
