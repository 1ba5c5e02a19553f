// The per-user registration that makes the system start this program for links in a URL scheme.
#pragma once

#include <string>

namespace ruvo::platform {

struct SchemeRegistration {
  std::string scheme;        // "ruvo"
  std::string product_name;  // what the system shows as the handler's name
  std::string identifier;    // the application identifier, which names the registration
  std::string description;   // "URL:<identifier> protocol"
  std::string executable;    // canonical path of the program to start, with the link as its one argument
};

}  // namespace ruvo::platform
