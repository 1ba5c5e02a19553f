// The requests a fake window received that change it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "src/platform/testing/fake_window.hpp"

namespace ruvo::shell::testing {

// The requests that change the window, in order (its queries left out), with sizes and positions
// spelled out: "set_size 1200x720", "set_position 100,40".
inline std::vector<std::string> changes(const platform::testing::FakeWindow& window) {
  static const std::vector<std::string> changing = {"show",      "hide",     "set_focus",   "unminimize",
                                                    "minimize",  "maximize", "unmaximize",  "close",
                                                    "set_title", "set_size", "set_position"};
  std::vector<std::string> out;
  auto state = window.state();
  for (const auto& request : window.requests()) {
    if (std::find(changing.begin(), changing.end(), request) == changing.end()) continue;
    if (request == "set_size") {
      out.push_back(request + " " + std::to_string(state.size.width) + "x" + std::to_string(state.size.height));
    } else if (request == "set_position") {
      out.push_back(request + " " + std::to_string(state.position.x) + "," + std::to_string(state.position.y));
    } else {
      out.push_back(request);
    }
  }
  return out;
}

}  // namespace ruvo::shell::testing
