#include "src/assets/serving.hpp"

#include <array>
#include <memory>

#include <sodium.h>
#include <spdlog/spdlog.h>

#include "context/security_policy.hpp"
#include "src/assets/content_type.hpp"
#include "src/assets/resolution.hpp"
#include "src/base/logging.hpp"

namespace ruvo::assets {
namespace {

// Placeholders a page may carry in its nonce attributes (nonce="__RUVO_SCRIPT_NONCE__"); each is
// replaced by a fresh nonce per response, which the policy then allows. The dashboard's exported
// pages carry none, so their policy never gains a nonce.
constexpr std::string_view kScriptNoncePlaceholder = "__RUVO_SCRIPT_NONCE__";
constexpr std::string_view kStyleNoncePlaceholder = "__RUVO_STYLE_NONCE__";

// Through the shell's log filter, which alone decides what is written.
void log_miss(std::string_view key, std::string_view next) {
  if (!base::log::enabled(base::log::Level::Debug, base::log::kShell)) return;
  base::log::debug(base::log::kShell, "no asset at " + std::string(key) + ", trying " + std::string(next));
}

// The table entry that answers `target` through the fallback chain; each miss is logged at debug level
// with the key tried next.
const context::AssetEntry* resolve(const context::AssetTable& table, std::string_view target) {
  const Resolution resolution = resolve_asset(target, [&](std::string_view key) { return table.find(key) != nullptr; });
  for (std::size_t i = 0; i < resolution.misses.size(); ++i) {
    const std::string& next = i + 1 < resolution.misses.size() ? resolution.misses[i + 1] : resolution.key;
    if (!next.empty()) log_miss(resolution.misses[i], next);
  }
  return resolution.key.empty() ? nullptr : table.find(resolution.key);
}

std::string fresh_nonce() {
  std::array<unsigned char, 16> random{};
  if (sodium_init() < 0) return {};
  randombytes_buf(random.data(), random.size());
  std::array<char, sodium_base64_ENCODED_LEN(16, sodium_base64_VARIANT_ORIGINAL)> text{};
  sodium_bin2base64(text.data(), text.size(), random.data(), random.size(), sodium_base64_VARIANT_ORIGINAL);
  return text.data();
}

// Replaces every `placeholder` in `page` with one fresh nonce and returns its policy source, or an
// empty text when the page has no such placeholder.
std::string replace_nonce(std::string& page, std::string_view placeholder) {
  std::size_t at = page.find(placeholder);
  if (at == std::string::npos) return {};
  const std::string nonce = fresh_nonce();
  for (; at != std::string::npos; at = page.find(placeholder, at + nonce.size())) {
    page.replace(at, placeholder.size(), nonce);
  }
  return "'nonce-" + nonce + "'";
}

ProtocolResponse text_response(int status, std::string body) {
  return ProtocolResponse{.status = status, .content_type = "text/plain", .headers = {}, .body = std::move(body)};
}

}  // namespace

ProtocolResponse serve_app_request(const context::AppContext& context, std::string_view target) {
  const context::AssetTable& table = context.assets.assets;
  const context::AssetEntry* entry = resolve(table, target);
  if (entry == nullptr) return text_response(404, "not found");
  std::optional<std::string> bytes = table.get(entry->key);
  if (!bytes) {
    if (auto logger = spdlog::get("ruvo_desktop")) logger->error("embedded asset {} failed to decompress", entry->key);
    return text_response(500, "embedded asset failed to decompress");
  }

  ProtocolResponse response;
  response.status = 200;
  response.content_type = content_type_for(entry->key, *bytes);
  if (entry->key.ends_with(".html")) {
    const std::string script_nonce = replace_nonce(*bytes, kScriptNoncePlaceholder);
    const std::string style_nonce = replace_nonce(*bytes, kStyleNoncePlaceholder);
    std::vector<std::string_view> script_sources = context.assets.csp_hashes.hashes(entry->key);
    if (!script_nonce.empty()) script_sources.push_back(script_nonce);
    std::string policy = context::policy_with_script_hashes(context.config.security.csp, script_sources);
    if (!style_nonce.empty()) {
      const std::array<std::string_view, 1> style_sources = {style_nonce};
      policy = context::policy_with_sources(policy, "style-src", style_sources);
    }
    response.headers.emplace_back("Content-Security-Policy", std::move(policy));
  }
  response.body = std::move(*bytes);
  return response;
}

}  // namespace ruvo::assets
