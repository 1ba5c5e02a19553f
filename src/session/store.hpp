// The dashboard's session kept outside the web view, in two copies that back each other up: the
// credential store entry (service ai.ruvo.desktop, user dashboard_session) and the session file.
// Loading prefers the credential and repairs whichever copy is missing; storing writes both and
// succeeds when either write did. The payload is opaque and kept byte for byte; a blank payload is
// no session. Nothing is kept in memory between calls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "context/app_config.hpp"
#include "src/platform/credential_store.hpp"

namespace ruvo::session {

inline const platform::CredentialKey kSessionCredential{std::string(context::kIdentifier), "dashboard_session"};

class SessionStore {
 public:
  explicit SessionStore(std::shared_ptr<platform::CredentialStore> credentials)
      : credentials_(std::move(credentials)) {}

  // The stored payload, or nullopt when there is none. Never fails: store failures are logged and
  // read as no session.
  std::optional<std::string> load_session() const;
  // A blank payload clears the session. Fails only when both stores failed, with the credential
  // store's error text.
  base::Result<> store_session(std::string_view payload) const;
  // Deletes both copies; only a credential-store failure is reported.
  base::Result<> clear_session() const;

 private:
  std::shared_ptr<platform::CredentialStore> credentials_;
};

}  // namespace ruvo::session
