// The credential store of the freedesktop.org desktop: the Secret Service through libsecret.
#pragma once

#include <memory>

#include "src/platform/credential_store.hpp"

namespace ruvo::platform::gtk {

std::unique_ptr<CredentialStore> make_libsecret_credential_store();

}  // namespace ruvo::platform::gtk
