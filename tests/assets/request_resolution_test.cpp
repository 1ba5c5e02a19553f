// The fallback chain against the table of cases that the dashboard's browser harness runs too.
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "src/assets/resolution.hpp"
#include "src/base/json.hpp"

namespace ruvo::assets {
namespace {

// Reads the whole file named by the build-time RUVO_REQUEST_RESOLUTION_CASES path and parses it as
// JSON.
base::Json cases_file() {
  std::ifstream in(RUVO_REQUEST_RESOLUTION_CASES);
  std::stringstream text;
  text << in.rdbuf();
  return base::Json::parse(text.str());
}

TEST(ResolveAsset, ServesWhatTheSharedTableOfCasesSays) {
  const base::Json table = cases_file();
  std::set<std::string, std::less<>> keys;
  // The export list names the keys that exist, and the has lookup answers true only for those.
  for (const auto& key : table.at("export")) keys.insert(key.get<std::string>());
  const auto has = [&](std::string_view key) { return keys.contains(key); };
  // The minimum count makes the test fail if the table loads but has lost its cases; otherwise it
  // would pass with nothing checked.
  ASSERT_GE(table.at("cases").size(), 30u);
  for (const auto& c : table.at("cases")) {
    const std::string target = c.at(0).get<std::string>();
    // Each case is a pair: the request target, then the key that must be served.
    EXPECT_EQ(resolve_asset(target, has).key, c.at(1).get<std::string>()) << target;
  }
}

TEST(ResolveAsset, RecordsEachMissBeforeTheKeyItFound) {
  const std::set<std::string, std::less<>> keys = {"/index.html", "/login/index.html",
                                                   "/reset/__placeholder/index.txt"};
  const auto has = [&](std::string_view key) { return keys.contains(key); };
  // Misses are the candidates tried before the hit, in order. For /login, the exact key and the
  // .html form fail and /login/index.html is found, so the found key is not listed.
  EXPECT_EQ(resolve_asset("/login", has).misses, (std::vector<std::string>{"/login", "/login.html"}));
  EXPECT_EQ(resolve_asset("/nope", has).misses, (std::vector<std::string>{"/nope", "/nope.html", "/nope/index.html"}));
  // The trace shows _ tried before __placeholder at each position, and the last component replaced
  // before the one above it.
  const Resolution payload = resolve_asset("/reset/t/index.txt", has);
  EXPECT_EQ(payload.key, "/reset/__placeholder/index.txt");
  EXPECT_EQ(payload.misses, (std::vector<std::string>{"/reset/t/index.txt", "/reset/t/index.txt.html",
                                                      "/reset/t/index.txt/index.html", "/reset/t/_/index.html",
                                                      "/reset/t/__placeholder/index.html", "/reset/_/index.txt"}));
  // When no candidate exists, the resolved key is empty.
  EXPECT_EQ(resolve_asset("/x", [](std::string_view) { return false; }).key, "");
}

}  // namespace
}  // namespace ruvo::assets
