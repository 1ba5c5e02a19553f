// SHA-256 digests of the build step: the form in which a content security policy allows one script by
// its contents, and the hex names of the compression cache.
#pragma once

#include <string>
#include <string_view>

namespace ruvo::embed {

// "'sha256-" + Base64 (standard alphabet, padded) of the SHA-256 digest of `text` + "'": 53 characters.
std::string script_hash_source(std::string_view text);

// The SHA-256 digest of `bytes` in lower-case hex.
std::string sha256_hex(std::string_view bytes);

}  // namespace ruvo::embed
