// The request path of the application origin: its table key and the fallback chain. Every key names a
// path under the table's root, the decoded text is valid UTF-8 (GLib agrees), and the chain only ever
// answers with a key the table has.
#include <set>

#include "src/assets/path_key.hpp"
#include "src/assets/resolution.hpp"
#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view target(reinterpret_cast<const char*>(data), size);

  const std::string decoded = ruvo::assets::percent_decode_lossy(target);
  RUVO_FUZZ_CHECK(ruvo::fuzz::glib_utf8_valid(decoded));

  const std::string key = ruvo::assets::asset_key_for_target(target);
  RUVO_FUZZ_CHECK(key.starts_with("/"));
  RUVO_FUZZ_CHECK(key.find("//") == std::string::npos);

  static const std::set<std::string, std::less<>> table = {"/index.html",
                                                           "/login.html",
                                                           "/dashboard/index.html",
                                                           "/reset/__placeholder/index.html",
                                                           "/dashboard/conversations/_/index.html",
                                                           "/dashboard/conversations/_/index.txt"};
  std::size_t lookups = 0;
  auto resolution = ruvo::assets::resolve_asset(target, [&](std::string_view k) {
    ++lookups;
    return table.contains(k);
  });
  RUVO_FUZZ_CHECK(table.contains(resolution.key));
  RUVO_FUZZ_CHECK(resolution.misses.size() < lookups);
  RUVO_FUZZ_CHECK(!table.contains(resolution.misses.empty() ? std::string("#") : resolution.misses.front()));

  auto nothing = ruvo::assets::resolve_asset(target, [](std::string_view) { return false; });
  RUVO_FUZZ_CHECK(nothing.key.empty());
  return 0;
}
