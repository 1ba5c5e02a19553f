// The operating system's credential store: secrets kept per service and user name, outside the
// application's own files. Each back end supplies the real store; src/platform/testing has one in
// memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/base/result.hpp"

namespace ruvo::platform {

struct CredentialKey {
  std::string service;
  std::string user;
};

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // The stored secret, or nullopt when there is no entry for the key. The error is the store's text.
  virtual base::Result<std::optional<std::string>> read(const CredentialKey& key) = 0;
  // Creates or replaces the entry. A secret over the size limit (credential_store_rules.hpp) is
  // refused and nothing is written.
  virtual base::Result<> write(const CredentialKey& key, std::string_view secret) = 0;
  // Removes the entry; true when there was one to remove.
  virtual base::Result<bool> remove(const CredentialKey& key) = 0;
};

}  // namespace ruvo::platform
