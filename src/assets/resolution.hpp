// Which file of the export answers a request path: the fallback chain of the application origin.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::assets {

struct Resolution {
  // The key that answers, or empty when not even the root page is there.
  std::string key;
  // The keys tried and missed before it, in order.
  std::vector<std::string> misses;
};

// Tries, in order: the target's key, key + ".html", key + "/index.html"; then, for a route whose last
// segment is a value, the document exported for its placeholder segment ("_" or "__placeholder") in
// that place (for "/reset/<token>" the key "/reset/__placeholder/index.html", for
// "/reset/<token>/index.txt" the key "/reset/__placeholder/index.txt"); finally "/index.html". The
// value stays in the address, for the page to read. Segments are taken from the target as sent, so a
// value holding an encoded "/" is one segment.
Resolution resolve_asset(std::string_view target, const std::function<bool(std::string_view)>& has);

}  // namespace ruvo::assets
