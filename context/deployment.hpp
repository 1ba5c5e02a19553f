// The deployment settings the shell needs, fixed when the program is built from deployment.json.
#pragma once

#include <string_view>

namespace ruvo::context {

struct DeploymentSettings {
  std::string_view web_site;              // the maker's web site, e.g. https://ruvo.ai
  std::string_view update_endpoint_base;  // where the update service answers
  std::string_view update_pubkey;         // Base64 of a two-line minisign public-key file
  std::string_view ipc_origin;            // https origin of the shell's local IPC host
  std::string_view web_domain;            // the maker's web domain
  std::string_view api_host;              // the maker's API service host
  std::string_view cloud_platform_domain;
  std::string_view payment_api_host;
  std::string_view geocoder_host;
  std::string_view tile_domain;
};

const DeploymentSettings& deployment();

}  // namespace ruvo::context
