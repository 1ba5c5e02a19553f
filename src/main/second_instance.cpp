/*
 * Does nothing when a second instance starts; its argument list and string are discarded.
 */
#include "src/main/app_hooks.hpp"

namespace ruvo::shell {

void on_second_instance(platform::AppHandle&, std::vector<std::string>, std::string) {}

}  // namespace ruvo::shell
