/*
 * Recognises links in the application's URL schemes among a start's arguments and passes them to
 * the main page as events. link_from_args accepts only a sole argument that parse_absolute_url
 * normalises and whose scheme is in the list from deep_link_schemes. DeepLinkInbox records such a
 * link as current, then emits it at once if the page listens, or holds it until main_page_listens
 * sends the held links in arrival order.
 */
#include "src/desktop/deep_link.hpp"

#include <algorithm>
#include <cctype>

namespace ruvo::desktop {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter keeps bytes above 0x7F from reaching tolower as negative values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A host of a scheme without special rules may hold anything but these.
bool forbidden_in_host(char c) {
  return static_cast<unsigned char>(c) <= 0x20 || std::string_view("#/:<>?@[\\]^|").find(c) != std::string_view::npos;
}

bool valid_authority(std::string_view authority) {
  auto at = authority.rfind('@');
  std::string_view host_port = at == std::string_view::npos ? authority : authority.substr(at + 1);
  std::string_view host = host_port, port;
  // A bracketed host keeps its brackets and is not checked character by character; only a
  // colon-led port may follow ']'.
  if (host_port.starts_with('[')) {
    auto close = host_port.find(']');
    if (close == std::string_view::npos) return false;
    host = host_port.substr(0, close + 1);
    std::string_view rest = host_port.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return false;
    if (!rest.empty()) port = rest.substr(1);
  } else {
    auto colon = host_port.find(':');
    if (colon != std::string_view::npos) {
      host = host_port.substr(0, colon);
      port = host_port.substr(colon + 1);
    }
    if (std::any_of(host.begin(), host.end(), forbidden_in_host)) return false;
  }
  if (!std::all_of(port.begin(), port.end(), is_digit)) return false;
  // Leading zeros are dropped before the range check, so "00065535" passes, "65536" fails, and an
  // empty or all-zero port passes.
  auto digits = port.substr(std::min(port.find_first_not_of('0'), port.size()));
  return digits.size() < 5 || (digits.size() == 5 && digits <= "65535");
}

}  // namespace

std::vector<std::string> deep_link_schemes(const nlohmann::ordered_json& settings) {
  std::vector<std::string> schemes;
  if (!settings.is_object()) return schemes;
  auto desktop = settings.find("desktop");
  if (desktop == settings.end() || !desktop->is_object()) return schemes;
  auto list = desktop->find("schemes");
  if (list == desktop->end() || !list->is_array()) return schemes;
  for (const auto& scheme : *list) {
    if (scheme.is_string()) schemes.push_back(lower(scheme.get<std::string>()));
  }
  return schemes;
}

std::optional<std::string> parse_absolute_url(std::string_view text) {
  // Every byte up to 0x20 counts as blank at either end; tabs and line breaks are then removed
  // everywhere.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string url;
  for (char c : text) {
    if (c != '\t' && c != '\n' && c != '\r') url += c;
  }
  auto colon = url.find(':');
  // The scheme is everything before the first colon; it must start with a letter, so "1ab:x" and
  // ":x" are refused.
  if (colon == std::string::npos || colon == 0 || !is_alpha(url[0])) return std::nullopt;
  for (std::size_t i = 1; i < colon; ++i) {
    char c = url[i];
    if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  std::string_view rest = std::string_view(url).substr(colon + 1);
  if (rest.starts_with("//")) {
    std::string_view after = rest.substr(2);
    // The authority is checked only after "//", up to the first '/', '?' or '#'.
    if (!valid_authority(after.substr(0, after.find_first_of("/?#")))) return std::nullopt;
  }
  return lower(url.substr(0, colon)) + url.substr(colon);
}

std::optional<std::string> link_from_args(const std::vector<std::string>& args,
                                          const std::vector<std::string>& schemes) {
  // args[0] is the program path, so a link counts only as the sole further argument.
  if (args.size() != 2) return std::nullopt;
  auto url = parse_absolute_url(args[1]);
  if (!url) return std::nullopt;
  std::string scheme = url->substr(0, url->find(':'));
  if (std::find(schemes.begin(), schemes.end(), scheme) == schemes.end()) return std::nullopt;
  return url;
}

DeepLinkInbox::DeepLinkInbox(std::vector<std::string> schemes, Emit emit, Listening listening)
    : schemes_(std::move(schemes)), emit_(std::move(emit)), listening_(std::move(listening)) {}

void DeepLinkInbox::take_args(const std::vector<std::string>& args) {
  if (auto link = link_from_args(args, schemes_)) deliver(*link);
}

void DeepLinkInbox::deliver(const std::string& link) {
  current_ = link;
  // An empty listening callback counts as not listening, so the link is held.
  if (listening_ && listening_()) {
    emit_(kDeepLinkEvent, nlohmann::ordered_json::array({link}));
  } else {
    held_.push_back(link);
  }
}

void DeepLinkInbox::main_page_listens() {
  // held_ is moved into a local and cleared, so it is left empty before the links go out.
  auto held = std::move(held_);
  held_.clear();
  for (const auto& link : held) emit_(kDeepLinkEvent, nlohmann::ordered_json::array({link}));
}

}  // namespace ruvo::desktop
