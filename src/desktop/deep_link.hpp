// Links in the application's own URL schemes that start the program, and their way to the page.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ruvo::desktop {

// The page event that carries links: its payload is a list of link texts.
inline constexpr std::string_view kDeepLinkEvent = "deep-link://new-url";

// The desktop scheme list of the facility's settings ({"desktop": {"schemes": [...]}}), lower case.
std::vector<std::string> deep_link_schemes(const nlohmann::ordered_json& settings);

// `text` as an absolute URL (surrounding blanks and controls trimmed, tabs and line breaks removed,
// the scheme in lower case), or nothing when it is none.
std::optional<std::string> parse_absolute_url(std::string_view text);

// The link a start carries: exactly one argument after the program path, an absolute URL whose scheme
// is in `schemes`. Anything else carries none.
std::optional<std::string> link_from_args(const std::vector<std::string>& args,
                                          const std::vector<std::string>& schemes);

// Holds the link of this start and hands links to the main page once it listens for them: a page
// that does not exist yet, or has not subscribed yet, cannot hear an event, so links wait for it. Kept
// in managed state as a shared pointer so that the second-start handler can pass on later links.
class DeepLinkInbox {
 public:
  using Emit = std::function<void(std::string_view event, const nlohmann::ordered_json& payload)>;
  using Listening = std::function<bool()>;

  // `listening` tells whether the main page listens for kDeepLinkEvent now.
  DeepLinkInbox(std::vector<std::string> schemes, Emit emit, Listening listening);

  // The arguments of a start (program path first): this process's own, or those a second start
  // handed over. A link among them becomes the current one and goes to the page.
  void take_args(const std::vector<std::string>& args);
  // The main page has begun to listen: links held for it go out, one event each.
  void main_page_listens();

  // The link the facility holds: the latest one received, or none.
  const std::optional<std::string>& current() const { return current_; }

 private:
  void deliver(const std::string& link);

  std::vector<std::string> schemes_;
  Emit emit_;
  Listening listening_;
  std::optional<std::string> current_;
  std::vector<std::string> held_;
};

}  // namespace ruvo::desktop
