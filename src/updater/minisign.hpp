// Minisign signature verification. The public key is the Base64 text of a minisign public-key file
// (an untrusted comment, then the key line); the signature is the Base64 text of a `.minisig` file.
// Both the legacy algorithm (Ed25519 over the data) and the pre-hashed one (Ed25519 over the data's
// BLAKE2b-512 hash) are accepted, and the trusted comment must carry a valid global signature.
#pragma once

#include <cstddef>
#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace ruvo::updater {

// Whether the text is a usable minisign public key.
std::expected<void, std::string> check_minisign_public_key(std::string_view pubkey_base64);

std::expected<void, std::string> verify_minisign(std::span<const std::byte> data, std::string_view signature_base64,
                                                 std::string_view pubkey_base64);

}  // namespace ruvo::updater
