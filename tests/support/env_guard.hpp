// Sets or unsets environment variables for the length of a test and restores them afterwards.
#pragma once

#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

namespace ruvo::test_support {

// The class cannot be copied, so no two guards restore the same saved values.
class EnvGuard {
 public:
  EnvGuard() = default;
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  // Each variable touched is put back to its value from before its first change: it is set again
  // if it existed, and unset if it did not.
  ~EnvGuard() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  void set(const std::string& name, const std::string& value) {
    save(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  void unset(const std::string& name) {
    save(name);
    ::unsetenv(name.c_str());
  }

 private:
  void save(const std::string& name) {
    // Only the first save of a name is kept, so repeated set and unset calls still restore the
    // original value.
    if (saved_.contains(name)) return;
    const char* value = ::getenv(name.c_str());
    // nullopt marks a variable that was absent, which is distinct from one set to an empty string.
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace ruvo::test_support
