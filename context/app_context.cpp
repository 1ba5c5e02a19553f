/*
 * Combines the build's configuration and icon with the given asset tables.
 */
#include "context/app_context.hpp"

namespace ruvo::context {

AppContext build_app_context(EmbeddedAssets assets) {
  return AppContext{
      .config = app_config(),
      .assets = std::move(assets),
      .icon = default_icon(),
  };
}

}  // namespace ruvo::context
