// The content type the application origin answers a file of the embedded table with.
#pragma once

#include <string_view>

namespace ruvo::assets {

// From the file's leading bytes where they carry a known signature, otherwise from the key's extension
// (application/octet-stream when neither says anything).
std::string_view content_type_for(std::string_view key, std::string_view bytes);

}  // namespace ruvo::assets
