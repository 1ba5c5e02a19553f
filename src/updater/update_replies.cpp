#include "src/updater/update_replies.hpp"

namespace ruvo::updater {
namespace {

platform::Json text_or_null(const std::optional<std::string>& text) {
  return text ? platform::Json(*text) : platform::Json(nullptr);
}

}  // namespace

platform::Json to_json(const UpdateCheck& check) {
  platform::Json out = platform::Json::object();
  out["available"] = check.available;
  out["version"] = text_or_null(check.version);
  out["notes"] = text_or_null(check.notes);
  return out;
}

platform::Json to_json(const UpdateOutcome& outcome) {
  platform::Json out = platform::Json::object();
  out["available"] = outcome.available;
  out["installed"] = outcome.installed;
  out["version"] = text_or_null(outcome.version);
  out["error"] = text_or_null(outcome.error);
  return out;
}

}  // namespace ruvo::updater
