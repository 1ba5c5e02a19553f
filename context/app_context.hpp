// The application context: built once at start-up from constants of the build, read-only afterwards.
#pragma once

#include "context/app_config.hpp"
#include "context/asset_table.hpp"

namespace ruvo::context {

struct AppContext {
  AppConfig config;
  EmbeddedAssets assets;
  DefaultIcon icon;
};

// Pure construction: no input or output, no side effects.
AppContext build_app_context(EmbeddedAssets assets);

}  // namespace ruvo::context
