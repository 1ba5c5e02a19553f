/*
 * A facility that looks commands up by exact name in a fixed map and runs the matching handler
 * with the request and the shared resolver. Returning false leaves the answer to the router, which
 * rejects the call as not found.
 */
#include "src/ipc/table_facility.hpp"

namespace ruvo::ipc {

TableFacility::TableFacility(std::string name, Commands commands)
    : name_(std::move(name)), commands_(std::move(commands)) {}

bool TableFacility::invoke(platform::AppHandle& app, std::string_view command, platform::InvokeRequest& request,
                           std::shared_ptr<platform::Resolver>& resolver) {
  auto it = commands_.find(command);
  // On a miss the resolver is left untouched, so the caller still owns the only answer.
  if (it == commands_.end()) return false;
  it->second(app, request, resolver);
  return true;
}

}  // namespace ruvo::ipc
