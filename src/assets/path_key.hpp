// How a request path of the application origin becomes a key of the embedded file table.
#pragma once

#include <string>
#include <string_view>

namespace ruvo::assets {

// Percent-decodes `text` byte by byte, then reads the bytes as UTF-8. A "%" that is not followed by two
// hex digits stays as it is (as browsers treat it); bytes that do not form valid UTF-8 become U+FFFD,
// one per maximal invalid subsequence.
std::string percent_decode_lossy(std::string_view text);

// The table key for a request target: query and fragment dropped, one trailing "/" removed,
// percent-decoded, the empty path read as "index.html", then "/" + the non-empty components joined by
// "/". "." and ".." are kept as they are: the table is only ever looked up by exact key, so nothing
// outside it can be named.
std::string asset_key_for_target(std::string_view target);

}  // namespace ruvo::assets
