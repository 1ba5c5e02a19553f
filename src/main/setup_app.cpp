/*
 * Finishes application setup at once with success, doing no work.
 */
#include "src/main/app_hooks.hpp"

namespace ruvo::shell {

platform::Result<> setup_app(platform::AppHandle&) { return {}; }

}  // namespace ruvo::shell
