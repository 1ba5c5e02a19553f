/*
 * Keeps secrets in a map keyed by service and user, behind one mutex. read, write and remove each
 * count toward operation_count, failed calls included, and each checks its armed error before
 * touching the map. peek and put skip the counter, the errors and the size rule.
 */
#include "src/platform/testing/memory_credential_store.hpp"

#include "src/desktop/credential_rules.hpp"

namespace ruvo::platform::testing {

base::Result<std::optional<std::string>> MemoryCredentialStore::read(const CredentialKey& key) {
  std::lock_guard lock(mutex_);
  ++operations_;
  if (read_error_) return std::unexpected(*read_error_);
  auto it = entries_.find(id(key));
  // A missing key is a success with an empty optional, not an error.
  if (it == entries_.end()) return std::optional<std::string>();
  return std::optional<std::string>(it->second);
}

base::Result<> MemoryCredentialStore::write(const CredentialKey& key, std::string_view secret) {
  std::lock_guard lock(mutex_);
  ++operations_;
  if (write_error_) return std::unexpected(*write_error_);
  // The armed write error wins over the secret check; a rejected secret leaves any old entry in
  // place.
  if (auto allowed = desktop::check_credential_secret(secret); !allowed) return allowed;
  entries_[id(key)] = std::string(secret);
  return {};
}

base::Result<bool> MemoryCredentialStore::remove(const CredentialKey& key) {
  std::lock_guard lock(mutex_);
  ++operations_;
  if (remove_error_) return std::unexpected(*remove_error_);
  // True only when an entry existed; removing a missing key succeeds with false.
  return entries_.erase(id(key)) > 0;
}

void MemoryCredentialStore::fail_reads(std::optional<std::string> error) {
  std::lock_guard lock(mutex_);
  read_error_ = std::move(error);
}

void MemoryCredentialStore::fail_writes(std::optional<std::string> error) {
  std::lock_guard lock(mutex_);
  write_error_ = std::move(error);
}

void MemoryCredentialStore::fail_removals(std::optional<std::string> error) {
  std::lock_guard lock(mutex_);
  remove_error_ = std::move(error);
}

std::optional<std::string> MemoryCredentialStore::peek(const CredentialKey& key) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(id(key));
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void MemoryCredentialStore::put(const CredentialKey& key, std::string secret) {
  std::lock_guard lock(mutex_);
  entries_[id(key)] = std::move(secret);
}

int MemoryCredentialStore::operation_count() const {
  std::lock_guard lock(mutex_);
  return operations_;
}

}  // namespace ruvo::platform::testing
