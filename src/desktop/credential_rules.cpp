#include "src/desktop/credential_rules.hpp"

namespace ruvo::desktop {

std::size_t utf16_length(std::string_view utf8) {
  std::size_t units = 0;
  for (unsigned char byte : utf8) {
    if ((byte & 0xC0) != 0x80) ++units;  // every lead byte starts a character
    if (byte >= 0xF0) ++units;           // four-byte characters need a surrogate pair
  }
  return units;
}

base::Result<> check_credential_secret(std::string_view secret) {
  if (utf16_length(secret) * 2 > kCredentialSecretMaxBytes) {
    return std::unexpected(std::string(kCredentialTooLongError));
  }
  return {};
}

std::string windows_credential_target(const platform::CredentialKey& key) { return key.user + "." + key.service; }

}  // namespace ruvo::desktop
