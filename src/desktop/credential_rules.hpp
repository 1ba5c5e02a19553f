// Rules every credential store follows, so that a secret behaves the same on every platform: the
// Windows Credential Manager's size limit applies everywhere, and the Windows form of an entry is
// derived here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "src/platform/credential_store.hpp"

namespace ruvo::desktop {

// The Credential Manager keeps at most 2,560 bytes of secret, and secrets are stored as UTF-16.
inline constexpr std::size_t kCredentialSecretMaxBytes = 2560;
inline constexpr std::string_view kCredentialTooLongError =
    "Attribute 'password encoded as UTF-16' is longer than platform limit of 2560 chars";

// Number of UTF-16 code units of a UTF-8 text (a character outside the Basic Multilingual Plane
// counts twice).
std::size_t utf16_length(std::string_view utf8);

// Fails with kCredentialTooLongError when the secret's UTF-16 form exceeds the limit.
base::Result<> check_credential_secret(std::string_view secret);

// How an entry is kept in the Windows Credential Manager: a generic credential named
// "<user>.<service>", persisted for the enterprise (it roams with the profile), whose blob is the
// secret as UTF-16 little-endian without a terminator.
inline constexpr std::uint32_t kWindowsCredTypeGeneric = 1;        // CRED_TYPE_GENERIC
inline constexpr std::uint32_t kWindowsCredPersistEnterprise = 3;  // CRED_PERSIST_ENTERPRISE

std::string windows_credential_target(const platform::CredentialKey& key);

}  // namespace ruvo::desktop
