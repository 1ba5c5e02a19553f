#include "src/platform/gtk/facilities.hpp"

namespace ruvo::platform::gtk {

bool DeepLinkFacility::invoke(AppHandle&, std::string_view command, InvokeRequest&,
                              std::shared_ptr<Resolver>& resolver) {
  if (command != "get_current") return false;
  resolver->resolve(current_ ? Json(*current_) : Json(nullptr));
  return true;
}

}  // namespace ruvo::platform::gtk

namespace ruvo::platform::gtk {

std::unique_ptr<Facility> make_deep_link_facility() { return std::make_unique<DeepLinkFacility>(); }

}  // namespace ruvo::platform::gtk
