/*
 * Rejects every shell command with "Command <name> not found", so only facility commands can
 * succeed.
 */
#include "src/main/app_hooks.hpp"

namespace ruvo::shell {

void dispatch_command(platform::AppHandle&, platform::InvokeRequest request,
                      std::shared_ptr<platform::Resolver> resolver) {
  resolver->reject("Command " + request.command + " not found");
}

}  // namespace ruvo::shell
