/*
 * Turns the two update results into the JSON objects the update commands answer with. An absent
 * optional text becomes JSON null rather than a missing key, so every key is present in every
 * reply.
 */
#include "src/updater/update_replies.hpp"

namespace ruvo::updater {
namespace {

base::Json text_or_null(const std::optional<std::string>& text) {
  return text ? base::Json(*text) : base::Json(nullptr);
}

}  // namespace

base::Json to_json(const UpdateCheck& check) {
  base::Json out = base::Json::object();
  out["available"] = check.available;
  out["version"] = text_or_null(check.version);
  out["notes"] = text_or_null(check.notes);
  return out;
}

base::Json to_json(const UpdateOutcome& outcome) {
  base::Json out = base::Json::object();
  out["available"] = outcome.available;
  out["installed"] = outcome.installed;
  out["version"] = text_or_null(outcome.version);
  out["error"] = text_or_null(outcome.error);
  return out;
}

}  // namespace ruvo::updater
