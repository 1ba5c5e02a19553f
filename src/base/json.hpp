// The JSON value every layer passes around: objects keep their keys in insertion order, so replies and
// files read back the way they were written.
#pragma once

#include <nlohmann/json.hpp>

namespace ruvo::base {

using Json = nlohmann::ordered_json;

}  // namespace ruvo::base
