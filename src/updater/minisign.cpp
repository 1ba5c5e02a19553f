/*
 * Verifies a minisign signature over a package's bytes with libsodium. The public key and the
 * signature both arrive as Base64 of whole minisign text files. read_public_key and read_signature
 * decode the outer Base64, split the text into lines, check each line's shape and decode the inner
 * Base64 lines into fixed-size structs. verify_minisign then requires matching key ids and checks
 * the Ed25519 signature, either over the data or over its BLAKE2b-512 hash. Last, it checks the
 * global signature over the signature plus the trusted comment, and either failure rejects the
 * package. Both public entry points start libsodium before any of this runs.
 */
#include "src/updater/minisign.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <sodium.h>

namespace ruvo::updater {
namespace {

constexpr std::size_t kKeyIdBytes = 8;
constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

struct PublicKey {
  std::array<unsigned char, kKeyIdBytes> key_id;
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key;
};

struct Signature {
  bool prehashed = false;
  std::array<unsigned char, kKeyIdBytes> key_id;
  std::array<unsigned char, crypto_sign_BYTES> sig;
  std::string trusted_comment;
  std::array<unsigned char, crypto_sign_BYTES> global_sig;
};

std::optional<std::vector<unsigned char>> decode_base64(std::string_view text) {
  // This is an upper bound on the decoded length, with slack: 8 Base64 characters give room for 9
  // bytes, of which 6 are used. Ignored whitespace only makes the text longer, so the bound still
  // holds.
  std::vector<unsigned char> out(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // A non-null end pointer lets decoding stop at the first character it cannot use. Comparing that
  // pointer with the text's end rejects any trailing garbage instead of silently dropping it.
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r\n", &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

// The lines of a decoded file, without their line ends; a final empty line is dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view as_text(const std::vector<unsigned char>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string hex_id(const std::array<unsigned char, kKeyIdBytes>& id) {
  // minisign prints the id little-endian, most significant byte first.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // The index runs down from size-1 to 0. The `i-- > 0` test stops the unsigned index before it
  // wraps.
  for (std::size_t i = id.size(); i-- > 0;) {
    out += kDigits[id[i] >> 4];
    out += kDigits[id[i] & 0xF];
  }
  return out;
}

std::expected<PublicKey, std::string> read_public_key(std::string_view pubkey_base64) {
  auto invalid = [] { return std::unexpected(std::string("the update public key is not a minisign public key")); };
  auto file = decode_base64(pubkey_base64);
  if (!file) return invalid();
  auto lines = lines_of(as_text(*file));
  // A key file is exactly the comment line and the key line. A single trailing newline adds no
  // third line, but a blank line after it does, and that is rejected.
  if (lines.size() != 2 || !lines[0].starts_with(kUntrustedPrefix)) return invalid();
  auto key = decode_base64(lines[1]);
  // A key is 42 bytes: the 2-byte algorithm tag, the 8-byte key id and the 32-byte Ed25519 key.
  // Only the legacy tag is accepted for keys.
  if (!key || key->size() != 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES || (*key)[0] != 'E' || (*key)[1] != 'd') {
    return invalid();
  }
  PublicKey out;
  std::memcpy(out.key_id.data(), key->data() + 2, kKeyIdBytes);
  std::memcpy(out.key.data(), key->data() + 2 + kKeyIdBytes, out.key.size());
  return out;
}

std::expected<Signature, std::string> read_signature(std::string_view signature_base64) {
  auto invalid = [] { return std::unexpected(std::string("the package signature is not a minisign signature")); };
  auto file = decode_base64(signature_base64);
  if (!file) return invalid();
  auto lines = lines_of(as_text(*file));
  if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix)) {
    return invalid();
  }
  auto sig = decode_base64(lines[1]);
  // A signature line is 74 bytes: the 2-byte tag, the 8-byte key id and the 64-byte Ed25519
  // signature. Only the first tag byte is checked here; the second one picks the algorithm below.
  if (!sig || sig->size() != 2 + kKeyIdBytes + crypto_sign_BYTES || (*sig)[0] != 'E') return invalid();
  Signature out;
  // "ED" means the signature covers the BLAKE2b-512 hash of the data, and "Ed" means it covers the
  // raw data. Any other second byte gets its own error message.
  if ((*sig)[1] == 'D') {
    out.prehashed = true;
  } else if ((*sig)[1] != 'd') {
    return std::unexpected(std::string("the package signature uses an unknown algorithm"));
  }
  std::memcpy(out.key_id.data(), sig->data() + 2, kKeyIdBytes);
  std::memcpy(out.sig.data(), sig->data() + 2 + kKeyIdBytes, out.sig.size());
  // Only the text after the prefix is kept, because that is what the global signature covers.
  out.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  auto global = decode_base64(lines[3]);
  // The fourth line is a bare 64-byte signature, with no tag or key id in front of it.
  if (!global || global->size() != crypto_sign_BYTES) return invalid();
  std::memcpy(out.global_sig.data(), global->data(), out.global_sig.size());
  return out;
}

}  // namespace

std::expected<void, std::string> check_minisign_public_key(std::string_view pubkey_base64) {
  // sodium_init returns 1 when libsodium is already started, so calling this repeatedly does not
  // fail.
  if (sodium_init() < 0) return std::unexpected(std::string("the signature library could not start"));
  auto key = read_public_key(pubkey_base64);
  if (!key) return std::unexpected(key.error());
  return {};
}

std::expected<void, std::string> verify_minisign(std::span<const std::byte> data, std::string_view signature_base64,
                                                 std::string_view pubkey_base64) {
  if (sodium_init() < 0) return std::unexpected(std::string("the signature library could not start"));
  auto key = read_public_key(pubkey_base64);
  if (!key) return std::unexpected(key.error());
  auto sig = read_signature(signature_base64);
  if (!sig) return std::unexpected(sig.error());
  // The ids are compared before any cryptography so that a wrong key gives a readable message. The
  // ids themselves prove nothing; the signature checks below do.
  if (sig->key_id != key->key_id) {
    return std::unexpected("the package was signed with key " + hex_id(sig->key_id) + ", not with the update key " +
                           hex_id(key->key_id));
  }

  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  int verified;
  if (sig->prehashed) {
    // An unkeyed crypto_generichash with crypto_generichash_BYTES_MAX (64) output is BLAKE2b-512,
    // the hash the prehashed algorithm signs.
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash;
    crypto_generichash(hash.data(), hash.size(), bytes, data.size(), nullptr, 0);
    verified = crypto_sign_verify_detached(sig->sig.data(), hash.data(), hash.size(), key->key.data());
  } else {
    verified = crypto_sign_verify_detached(sig->sig.data(), bytes, data.size(), key->key.data());
  }
  if (verified != 0) return std::unexpected(std::string("the package signature does not match its content"));

  // The global signature covers the 64 signature bytes followed directly by the trusted comment
  // text, with no separator. It is checked only after the data signature has passed.
  std::vector<unsigned char> signed_comment(sig->sig.begin(), sig->sig.end());
  signed_comment.insert(signed_comment.end(), sig->trusted_comment.begin(), sig->trusted_comment.end());
  if (crypto_sign_verify_detached(sig->global_sig.data(), signed_comment.data(), signed_comment.size(),
                                  key->key.data()) != 0) {
    return std::unexpected(std::string("the package signature's trusted comment has been altered"));
  }
  return {};
}

}  // namespace ruvo::updater
