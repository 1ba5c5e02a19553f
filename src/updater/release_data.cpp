/*
 * Parses the update service's JSON reply into a Release for one platform target. The version is
 * read as text and must also parse as a semantic version. The notes and publication date are
 * optional texts. When the reply has a `platforms` object, url and signature come only from that
 * object's entry for the target. Otherwise they are read from the top level. Every failure returns
 * a message naming the field that is at fault.
 */
#include "src/updater/release_data.hpp"

#include <nlohmann/json.hpp>

namespace ruvo::updater {
namespace {

using nlohmann::json;

std::expected<std::optional<std::string>, std::string> optional_text(const json& object, const char* key) {
  auto it = object.find(key);
  // A null value is treated exactly like a missing key. Any other non-string value is an error.
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) return std::unexpected(std::string("the release data's `") + key + "` is not a text");
  return it->get<std::string>();
}

// `where` completes the message, so a missing url under a platform reads "the release data has no
// `url` for the platform <name>".
std::expected<std::string, std::string> required_text(const json& object, const char* key, std::string_view where) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) {
    return std::unexpected("the release data has no `" + std::string(key) + "` " + std::string(where));
  }
  return it->get<std::string>();
}

}  // namespace

std::expected<Release, std::string> parse_release(std::string_view body, Target target) {
  // With exceptions turned off, malformed JSON comes back as a discarded value instead of
  // throwing.
  json data = json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (data.is_discarded()) return std::unexpected("the release data is not valid JSON");
  if (!data.is_object()) return std::unexpected("the release data is not a JSON object");

  Release release;
  auto version = required_text(data, "version", "text");
  if (!version) return std::unexpected(version.error());
  release.version = *version;
  // The version text is kept as written alongside its parsed form. A text that fails to parse
  // rejects the whole reply.
  auto semver = parse_semver(release.version);
  if (!semver) return std::unexpected("the release data's " + semver.error());
  release.semver = *semver;

  auto notes = optional_text(data, "notes");
  if (!notes) return std::unexpected(notes.error());
  release.notes = *notes;
  auto pub_date = optional_text(data, "pub_date");
  if (!pub_date) return std::unexpected(pub_date.error());
  release.pub_date = *pub_date;

  // The entry starts as the top-level object, which serves replies that carry no `platforms`.
  const json* entry = &data;
  std::string where = "for the package";
  // Once `platforms` is present, any top-level url and signature are ignored. A missing entry for
  // this target is an error, with no fallback to the top level.
  if (auto platforms = data.find("platforms"); platforms != data.end()) {
    if (!platforms->is_object()) return std::unexpected("the release data's `platforms` is not an object");
    std::string name(target_name(target));
    auto it = platforms->find(name);
    if (it == platforms->end()) return std::unexpected("the release data has no entry for the platform " + name);
    if (!it->is_object()) return std::unexpected("the release data's entry for " + name + " is not an object");
    entry = &*it;
    where = "for the platform " + name;
  }
  auto url = required_text(*entry, "url", where);
  if (!url) return std::unexpected(url.error());
  auto signature = required_text(*entry, "signature", where);
  if (!signature) return std::unexpected(signature.error());
  release.url = *url;
  release.signature = *signature;
  return release;
}

}  // namespace ruvo::updater
