#include "src/session/store.hpp"

#include "src/base/logging.hpp"
#include "src/session/file.hpp"
#include "src/session/text.hpp"

namespace ruvo::session {

std::optional<std::string> SessionStore::load_session() const {
  auto credential = credentials_->read(kSessionCredential);
  if (!credential) {
    base::log::warn(base::log::kSession, "session: keyring read failed: " + credential.error());
  } else if (*credential && !is_blank(**credential) && is_storable(**credential)) {
    // Repairs a missing or outdated file; a failure shows again on the next store.
    (void)write_session_file(**credential);
    return *credential;
  }

  auto content = read_session_file();
  if (!content || is_blank(*content)) return std::nullopt;
  base::log::info(base::log::kSession, "session: restored from app data file");
  if (auto rehydrated = credentials_->write(kSessionCredential, *content); !rehydrated) {
    base::log::warn(base::log::kSession, "session: could not rehydrate keyring from file: " + rehydrated.error());
  }
  return content;
}

base::Result<> SessionStore::store_session(std::string_view payload) const {
  if (is_blank(payload)) return clear_session();
  if (!is_storable(payload)) return std::unexpected(std::string(kUnstorableSession));

  auto credential = credentials_->write(kSessionCredential, payload);
  auto file = write_session_file(payload);
  if (credential && file) return {};
  if (credential) {
    base::log::warn(base::log::kSession, "session: file persist failed (" + file.error() + "); keyring written");
    return {};
  }
  if (file) {
    base::log::warn(base::log::kSession,
                    "session: keyring persist failed (" + credential.error() + "); file backup written");
    // The credential still holds the previous payload and would win over the newer file on the next
    // load, handing the user an older session back. Without it, the file is what loads.
    if (auto removed = credentials_->remove(kSessionCredential); !removed) {
      base::log::warn(base::log::kSession, "session: could not remove outdated keyring entry: " + removed.error());
    }
    return {};
  }
  return std::unexpected(credential.error());
}

base::Result<> SessionStore::clear_session() const {
  remove_session_file();
  if (auto removed = credentials_->remove(kSessionCredential); !removed) {
    return std::unexpected(removed.error());
  }
  return {};
}

}  // namespace ruvo::session
