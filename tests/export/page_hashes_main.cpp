// Prints the page hash table compiled into the program as JSON: {"/page/index.html": ["'sha256-…'", …]}.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "context/asset_table.hpp"

int main() {
  auto embedded = ruvo::context::embedded_assets();
  // A page that is not in the table gets only the global hashes. The loop treats them as the start
  // of every page's list and keeps what follows.
  auto globals = embedded.csp_hashes.hashes("/no-such-page");
  nlohmann::ordered_json pages = nlohmann::ordered_json::object();
  for (const auto& entry : embedded.assets.entries()) {
    // Only .html keys are pages.
    if (!entry.key.ends_with(".html")) continue;
    auto all = embedded.csp_hashes.hashes(entry.key);
    nlohmann::ordered_json own = nlohmann::ordered_json::array();
    for (auto i = globals.size(); i < all.size(); ++i) own.push_back(std::string(all[i]));
    pages[std::string(entry.key)] = own;
  }
  // The table is printed as one line of JSON.
  std::puts(pages.dump().c_str());
  return 0;
}
