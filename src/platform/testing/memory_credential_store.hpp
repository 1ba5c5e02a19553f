// A credential store in memory for unit tests. It applies the same size rule as the real stores and
// can be told to fail the next reads, writes or removals with a given text.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "src/platform/credential_store.hpp"

namespace ruvo::platform::testing {

class MemoryCredentialStore final : public CredentialStore {
 public:
  base::Result<std::optional<std::string>> read(const CredentialKey& key) override;
  base::Result<> write(const CredentialKey& key, std::string_view secret) override;
  base::Result<bool> remove(const CredentialKey& key) override;

  // Every later operation of that kind fails with `error` until the failure is set to nullopt.
  void fail_reads(std::optional<std::string> error);
  void fail_writes(std::optional<std::string> error);
  void fail_removals(std::optional<std::string> error);

  // Direct access for arranging and checking, bypassing failures and the size rule.
  std::optional<std::string> peek(const CredentialKey& key) const;
  void put(const CredentialKey& key, std::string secret);
  int operation_count() const;

 private:
  using Id = std::pair<std::string, std::string>;
  static Id id(const CredentialKey& key) { return {key.service, key.user}; }

  mutable std::mutex mutex_;
  std::map<Id, std::string> entries_;
  std::optional<std::string> read_error_;
  std::optional<std::string> write_error_;
  std::optional<std::string> remove_error_;
  int operations_ = 0;
};

}  // namespace ruvo::platform::testing
