/*
 * Computes SHA-256 digests with libsodium and renders them two ways: lower-case hex for cache file
 * names, and a quoted, padded standard-Base64 content security policy source.
 */
#include "tools/embed/digests.hpp"

#include <array>

#include <sodium.h>

namespace ruvo::embed {
namespace {

std::array<unsigned char, crypto_hash_sha256_BYTES> sha256(std::string_view bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return digest;
}

}  // namespace

std::string sha256_hex(std::string_view bytes) {
  const auto digest = sha256(bytes);
  // The 32-byte digest is 64 hex characters, plus the terminating NUL that sodium_bin2hex writes.
  std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  return hex.data();
}

std::string script_hash_source(std::string_view text) {
  const auto digest = sha256(text);
  // libsodium's length macro counts the NUL. The 32 bytes encode to 44 characters, so "'sha256-"
  // (8), the Base64 (44) and the closing quote (1) make 53.
  std::array<char, sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)> base64{};
  sodium_bin2base64(base64.data(), base64.size(), digest.data(), digest.size(), sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-" + std::string(base64.data()) + "'";
}

}  // namespace ruvo::embed
