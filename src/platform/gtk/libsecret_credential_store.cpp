// The credential store of the gtk back end: the Secret Service (gnome-keyring, KWallet, ...) through
// libsecret. Entries carry the attributes `service` and `user`, so that
// `secret-tool lookup service <service> user <user>` finds them, and they are looked up and removed by
// those two attributes alone, whoever stored them.
#include <libsecret/secret.h>

#include <memory>
#include <string>

#include "src/desktop/credential_rules.hpp"
#include "src/platform/gtk/gobject_ptr.hpp"
#include "src/platform/gtk/libsecret_credential_store.hpp"

namespace ruvo::platform::gtk {
namespace {

constexpr std::string_view kAccessError = "Couldn't access platform secure storage: ";
constexpr std::string_view kFailureError = "Platform secure storage failure: ";

const SecretSchema* credential_schema() {
  static const SecretSchema schema = {
      "org.freedesktop.Secret.Generic",
      SECRET_SCHEMA_DONT_MATCH_NAME,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
  };
  return &schema;
}

// Takes `error` over.
std::string error_text(std::string_view prefix, GError* error) {
  GErrorPtr owned(error);
  std::string text(prefix);
  text += owned != nullptr && owned->message != nullptr ? owned->message : "unknown error";
  return text;
}

// Each call holds one reference of the service and of its attribute table.
using ServicePtr = GObjectPtr<SecretService>;
using AttributesPtr = GHashTablePtr;
using SecretValuePtr = std::unique_ptr<SecretValue, ReleaseWith<secret_value_unref>>;

AttributesPtr attributes_for(const CredentialKey& key) {
  return AttributesPtr(
      secret_attributes_build(credential_schema(), "service", key.service.c_str(), "user", key.user.c_str(), nullptr));
}

base::Result<ServicePtr> connect() {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (service == nullptr) return std::unexpected(error_text(kAccessError, error));
  return ServicePtr(service);
}

class LibsecretCredentialStore final : public CredentialStore {
 public:
  base::Result<std::optional<std::string>> read(const CredentialKey& key) override {
    auto service = connect();
    if (!service) return std::unexpected(service.error());
    auto attributes = attributes_for(key);
    GError* error = nullptr;
    SecretValuePtr value(
        secret_service_lookup_sync(service->get(), credential_schema(), attributes.get(), nullptr, &error));
    if (error != nullptr) return std::unexpected(error_text(kFailureError, error));
    if (value == nullptr) return std::optional<std::string>();
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    std::string secret(bytes, length);
    if (!g_utf8_validate(secret.data(), static_cast<gssize>(secret.size()), nullptr)) {
      return std::unexpected(std::string(kFailureError) + "the stored secret is not UTF-8 text");
    }
    return std::optional<std::string>(std::move(secret));
  }

  base::Result<> write(const CredentialKey& key, std::string_view secret) override {
    if (auto allowed = desktop::check_credential_secret(secret); !allowed) return allowed;
    auto service = connect();
    if (!service) return std::unexpected(service.error());
    auto attributes = attributes_for(key);
    SecretValuePtr value(secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
    const std::string label = key.user + "@" + key.service;
    GError* error = nullptr;
    // Stored without a schema, the entry carries exactly the two attributes, as secret-tool's do, so
    // that storing replaces an entry made by either.
    const gboolean stored =
        secret_service_store_sync(service->get(), nullptr, attributes.get(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                  value.get(), nullptr, &error);
    if (!stored) return std::unexpected(error_text(kFailureError, error));
    return {};
  }

  base::Result<bool> remove(const CredentialKey& key) override {
    auto service = connect();
    if (!service) return std::unexpected(service.error());
    auto attributes = attributes_for(key);
    GError* error = nullptr;
    const gboolean removed =
        secret_service_clear_sync(service->get(), credential_schema(), attributes.get(), nullptr, &error);
    if (error != nullptr) return std::unexpected(error_text(kFailureError, error));
    return removed != FALSE;
  }
};

}  // namespace

std::unique_ptr<CredentialStore> make_libsecret_credential_store() {
  return std::make_unique<LibsecretCredentialStore>();
}

}  // namespace ruvo::platform::gtk
