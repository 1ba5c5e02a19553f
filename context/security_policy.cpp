/*
 * Builds the shell's content security policy from the deployment hosts, and edits policy text by
 * parsing it into directives (a name followed by its sources), changing that list and writing it
 * back. content_security_policy assembles the list directly, while policy_with_sources and
 * policy_with_script_hashes go through parse_policy and write_policy. Any policy they touch
 * therefore comes back with whitespace normalized and directives joined by "; ". Directive names
 * are compared case-insensitively; sources are compared as written.
 */
#include "context/security_policy.hpp"

#include <algorithm>
#include <vector>

namespace ruvo::context {
namespace {

// One parsed directive: the first word is its name and every later word is a source, kept in
// order.
struct Directive {
  std::string name;
  std::vector<std::string> sources;
};

// Only these five ASCII characters separate words; any other byte, a vertical tab included, stays
// part of a word.
bool is_policy_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

std::vector<std::string> split_on_space(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_policy_space(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !is_policy_space(text[i])) ++i;
    // Runs of separators, leading and trailing ones included, give no empty words, e.g. "  a  b "
    // yields ["a", "b"].
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::vector<Directive> parse_policy(std::string_view policy) {
  std::vector<Directive> directives;
  while (!policy.empty()) {
    // find returns npos for the last segment, so it is clamped to the size and substr takes the
    // rest; e.g. "a b; c" first gives end 3 and the segment "a b".
    const std::size_t end = std::min(policy.find(';'), policy.size());
    std::vector<std::string> words = split_on_space(policy.substr(0, end));
    // A segment holding only whitespace, as in "a;;b" or after a trailing ";", has no words and
    // adds no directive.
    if (!words.empty()) {
      Directive directive{std::move(words.front()), {}};
      directive.sources.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
      directives.push_back(std::move(directive));
    }
    // Skips the ';' as well; on the last segment end + 1 passes the size, so the clamp empties the
    // view and ends the loop.
    policy.remove_prefix(std::min(end + 1, policy.size()));
  }
  return directives;
}

std::string write_policy(const std::vector<Directive>& directives) {
  std::string out;
  for (const Directive& directive : directives) {
    // The separator goes only between directives, so an empty list writes an empty policy.
    if (!out.empty()) out += "; ";
    out += directive.name;
    for (const std::string& source : directive.sources) {
      out += ' ';
      out += source;
    }
  }
  return out;
}

// Directive names are case-insensitive.
bool same_name(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // Only ASCII A-Z are folded; every other byte must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

std::string content_security_policy(const DeploymentSettings& d) {
  auto https = [](std::string_view host) { return "https://" + std::string(host); };
  auto https_subdomains = [](std::string_view domain) { return "https://*." + std::string(domain); };
  // An https source does not match a wss: address, so the live console's socket needs its own entries.
  auto wss = [](std::string_view host) { return "wss://" + std::string(host); };
  auto wss_subdomains = [](std::string_view domain) { return "wss://*." + std::string(domain); };
  const std::string ipc(d.ipc_origin);
  // Written in this order, each as its name followed by its sources separated by single spaces.
  const std::vector<Directive> directives = {
      {"default-src", {"'self'", "ipc:", ipc}},
      {"img-src", {"'self'", "data:", "blob:", "https:"}},
      {"font-src", {"'self'", "data:"}},
      {"script-src", {"'self'", "'unsafe-inline'", "'unsafe-eval'", "ipc:", ipc}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
      {"worker-src", {"'self'", "blob:"}},
      {"connect-src",
       {"'self'", "ipc:", ipc, https(d.web_domain), https_subdomains(d.web_domain), https(d.api_host),
        https_subdomains(d.cloud_platform_domain), wss(d.api_host), wss_subdomains(d.cloud_platform_domain),
        https(d.payment_api_host), https(d.geocoder_host), https_subdomains(d.tile_domain)}},
      {"frame-src", {"'self'", https(d.web_domain), https_subdomains(d.web_domain)}},
      {"media-src", {"'self'", "blob:", "data:", https(d.api_host)}},
      // A form posts its fields to the application only, never to an outside server.
      {"form-action", {"'self'"}},
  };
  return write_policy(directives);
}

std::string policy_with_sources(std::string_view policy, std::string_view directive,
                                std::span<const std::string_view> sources) {
  std::vector<Directive> directives = parse_policy(policy);
  // A repeated directive is ignored by the browser, so only the first one counts.
  auto target = std::ranges::find_if(directives, [&](const Directive& d) { return same_name(d.name, directive); });
  // A missing directive is appended at the end: "default-src 'self'" given style-src and 'nonce-x'
  // becomes "default-src 'self'; style-src 'self' 'nonce-x'". Without default-src either, it holds
  // only the new sources.
  if (target == directives.end()) {
    Directive added{std::string(directive), {}};
    auto fallback =
        std::ranges::find_if(directives, [](const Directive& d) { return same_name(d.name, "default-src"); });
    if (fallback != directives.end()) added.sources = fallback->sources;
    directives.push_back(std::move(added));
    // push_back may reallocate and invalidate the earlier iterator, so the target is taken anew as
    // the last element.
    target = directives.end() - 1;
  }
  // Sources go after the existing ones and duplicates are kept; an empty span still returns the
  // policy normalized by the parse and write.
  for (std::string_view source : sources) target->sources.emplace_back(source);
  return write_policy(directives);
}

std::string policy_with_script_hashes(std::string_view policy, std::span<const std::string_view> hashes) {
  // Hashes and nonces share this path, so a policy without script-src gains one seeded from
  // default-src.
  return policy_with_sources(policy, "script-src", hashes);
}

}  // namespace ruvo::context
