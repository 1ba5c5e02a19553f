// The content security policy sent with every page, and how the script hashes join it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "context/deployment.hpp"

namespace ruvo::context {

// The policy text: its directives in order, joined by "; ", hosts taken from the deployment.
std::string content_security_policy(const DeploymentSettings& deployment);

// The policy with `hashes` appended to script-src, directives written back joined by "; ".
std::string policy_with_script_hashes(std::string_view policy, std::span<const std::string_view> hashes);

// The policy with `sources` appended to the directive named `directive`, directives in their order and
// joined by "; ". A policy without that directive gains it, starting from default-src's sources so that
// what the directive allowed before is still allowed.
std::string policy_with_sources(std::string_view policy, std::string_view directive,
                                std::span<const std::string_view> sources);

}  // namespace ruvo::context
