/*
 * Converts between the window's readings, the saved record, its JSON text and a size and place to
 * apply. Parsing goes through a SAX reader that tracks nesting depth and the current top-level
 * key, so only the five known keys at depth one are checked and anything nested under other keys
 * is skipped. Restoring raises the size to the floors and keeps the saved corner only when a
 * monitor contains it, otherwise centring on the primary or first monitor.
 */
#include "src/shell/window_state.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace ruvo::shell {
namespace {

using Json = nlohmann::json;

// Reads one object of the record's shape; any deviation marks the whole record unusable.
class SavedWindowReader final : public nlohmann::json_sax<Json> {
 public:
  // Indexes seen_ and the key-name table; kFieldCount is the number of known keys, and Other marks
  // an unknown key or no pending key.
  enum Field { Width, Height, X, Y, Maximized, kFieldCount, Other };

  std::optional<SavedWindow> result() const {
    // finished_ is set only when the top-level object closes, so a truncated text yields nothing.
    if (!usable_ || !finished_) return std::nullopt;
    if (!std::all_of(seen_.begin(), seen_.end(), [](bool s) { return s; })) return std::nullopt;
    return record_;
  }

  bool null() override { return other_value(); }
  bool boolean(bool value) override {
    if (depth_ == 1 && field_ == Maximized) {
      record_.maximized = value;
      return take();
    }
    return other_value();
  }
  // For a negative value the unsigned cast is meaningless, but integer() rejects negative sizes
  // before using it.
  bool number_integer(number_integer_t value) override {
    return integer(value < 0, static_cast<std::uint64_t>(value), value);
  }
  bool number_unsigned(number_unsigned_t value) override {
    // Values above the int64 maximum are clamped to it, which still lies outside the int32 range,
    // so as x or y they fail.
    return integer(false, value,
                   value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? std::numeric_limits<std::int64_t>::max()
                       : static_cast<std::int64_t>(value));
  }
  bool number_float(number_float_t, const string_t&) override { return other_value(); }
  bool string(string_t&) override { return other_value(); }
  bool binary(binary_t&) override { return other_value(); }

  bool start_object(std::size_t) override {
    // An object as the value of a known key fails; under an unknown key it is skipped by depth.
    if (depth_ == 1 && field_ != Other) return fail();
    ++depth_;
    return true;
  }
  bool end_object() override {
    --depth_;
    if (depth_ == 0) finished_ = true;
    field_ = Other;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0 || (depth_ == 1 && field_ != Other)) return fail();
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    if (depth_ == 1) field_ = Other;
    return true;
  }
  bool key(string_t& name) override {
    // Keys of nested objects are ignored; only depth one names record fields.
    if (depth_ != 1) return true;
    static constexpr std::array<std::string_view, kFieldCount> names = {"width", "height", "x", "y", "maximized"};
    auto it = std::find(names.begin(), names.end(), name);
    field_ = it == names.end() ? Other : static_cast<Field>(it - names.begin());
    if (field_ != Other) {
      if (seen_[field_]) return fail();  // a repeated key
      seen_[field_] = true;
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return fail(); }

 private:
  bool fail() {
    usable_ = false;
    return false;
  }
  bool take() {
    field_ = Other;
    return true;
  }
  // A value the record has no use for: fine under another key, fatal under one of the five.
  bool other_value() {
    // A bare top-level scalar is not a record.
    if (depth_ == 0) return fail();
    if (depth_ == 1 && field_ != Other) return fail();
    return take_if_top();
  }
  bool take_if_top() {
    if (depth_ == 1) field_ = Other;
    return true;
  }
  // Sizes must be non-negative and fit uint32, positions must fit int32: width -5 or 4294967296
  // fails, while x -5 is kept.
  bool integer(bool negative, std::uint64_t magnitude_if_positive, std::int64_t value) {
    if (depth_ != 1 || field_ == Other) return other_value();
    switch (field_) {
      case Width:
      case Height:
        if (negative || magnitude_if_positive > std::numeric_limits<std::uint32_t>::max()) return fail();
        (field_ == Width ? record_.width : record_.height) = static_cast<std::uint32_t>(magnitude_if_positive);
        return take();
      case X:
      case Y:
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
          return fail();
        }
        (field_ == X ? record_.x : record_.y) = static_cast<std::int32_t>(value);
        return take();
      default: return fail();  // a number for `maximized`
    }
  }

  SavedWindow record_;
  std::array<bool, kFieldCount> seen_{};
  Field field_ = Other;
  int depth_ = 0;
  bool usable_ = true;
  bool finished_ = false;
};

// Half-open test done in int64 so position plus size cannot overflow; a point on the right or
// bottom edge lies outside.
bool contains(const platform::Monitor& m, std::int32_t x, std::int32_t y) {
  auto px = static_cast<std::int64_t>(m.position.x), py = static_cast<std::int64_t>(m.position.y);
  return x >= px && x < px + m.size.width && y >= py && y < py + m.size.height;
}

// Example: origin 0, extent 1920, size 1200 gives 360; a window larger than the screen gets the
// screen's origin.
std::int32_t centred(std::int32_t origin, std::int32_t extent, std::int32_t size) {
  return origin + std::max<std::int32_t>(0, (extent - size) / 2);
}

}  // namespace

SavedWindow saved_window_from(const base::Result<bool>& maximized, const base::Result<platform::PhysicalSize>& size,
                              const base::Result<platform::PhysicalPosition>& position) {
  SavedWindow saved;
  saved.maximized = maximized.value_or(false);
  // A failed reading keeps the record's defaults; a readable size is raised to the floors, so
  // 1000×600 is stored as 1200×720.
  if (size) {
    saved.width = std::max(static_cast<std::uint32_t>(size->width), kMinWindowWidth);
    saved.height = std::max(static_cast<std::uint32_t>(size->height), kMinWindowHeight);
  }
  if (position) {
    saved.x = position->x;
    saved.y = position->y;
  }
  return saved;
}

// ordered_json keeps the keys in the record's order; any exception from building or dumping
// becomes the error text.
base::Result<std::string> encode_saved_window(const SavedWindow& saved) {
  try {
    nlohmann::ordered_json record = {{"width", saved.width},
                                     {"height", saved.height},
                                     {"x", saved.x},
                                     {"y", saved.y},
                                     {"maximized", saved.maximized}};
    return record.dump();
  } catch (const std::exception& e) {
    return std::unexpected(e.what());
  }
}

std::optional<SavedWindow> parse_saved_window(std::string_view text) {
  SavedWindowReader reader;
  (void)Json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json, true);
  return reader.result();
}

platform::PhysicalSize restored_size(const SavedWindow& saved) {
  // Sizes are also capped at the int32 maximum so the cast cannot wrap: 800 becomes 1200, and
  // 3000000000 becomes 2147483647.
  constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  return {static_cast<std::int32_t>(std::min(std::max(saved.width, kMinWindowWidth), kMax)),
          static_cast<std::int32_t>(std::min(std::max(saved.height, kMinWindowHeight), kMax))};
}

platform::PhysicalPosition restored_position(const SavedWindow& saved, platform::PhysicalSize size,
                                             const std::vector<platform::Monitor>& monitors,
                                             const std::optional<platform::Monitor>& primary) {
  const platform::PhysicalPosition as_saved{saved.x, saved.y};
  // With no monitor list there is nothing to check against, so the saved corner is kept.
  if (monitors.empty()) return as_saved;
  // Only the top-left corner is tested, so a window partly off-screen is still kept where it was.
  if (std::any_of(monitors.begin(), monitors.end(), [&](const auto& m) { return contains(m, saved.x, saved.y); })) {
    return as_saved;
  }
  const platform::Monitor& target = primary ? *primary : monitors.front();
  return {centred(target.position.x, target.size.width, size.width),
          centred(target.position.y, target.size.height, size.height)};
}

}  // namespace ruvo::shell
