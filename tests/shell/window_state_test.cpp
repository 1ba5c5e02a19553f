/*
 * These tests exercise the pure helpers behind the window-state file. They cover encoding and
 * strictly parsing the five-field SavedWindow record, and building a record from window readings
 * that may each fail. They also cover raising a restored size to its floor and deciding whether a
 * saved position lies on a known screen or must be centred on the primary one. Every helper is
 * called directly with values, with no files or windows involved.
 */
#include <gtest/gtest.h>

#include "src/shell/window_state.hpp"

namespace ruvo::shell {
namespace {

using platform::Monitor;
using platform::PhysicalPosition;
using platform::PhysicalSize;

TEST(SavedWindowFile, EncodesTheFiveKeysCompactlyInOrder) {
  // The keys come out in the fixed order width, height, x, y, maximized with no spaces, and
  // parsing the text gives back the same record.
  auto text = encode_saved_window({.width = 1440, .height = 900, .x = -240, .y = 90, .maximized = true});
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, R"({"width":1440,"height":900,"x":-240,"y":90,"maximized":true})");
  EXPECT_EQ(parse_saved_window(*text), (SavedWindow{1440, 900, -240, 90, true}));
}

TEST(SavedWindowFile, ReadsOnlyAStrictRecord) {
  const SavedWindow small{800, 600, -1500, 40, false};
  struct Case {
    const char* name;
    const char* text;
    std::optional<SavedWindow> want;
  };
  // Keys may come in any order with whitespace between them, and unknown keys of any shape are
  // skipped. A missing or repeated key, a wrong type, a value out of range, trailing content or a
  // non-object is rejected. Width and height span unsigned 32 bits and x and y span signed 32
  // bits. The expression -2147483647 - 1 spells the signed minimum without an out-of-range
  // literal.
  const Case cases[] = {
      {"plain", R"({"width":800,"height":600,"x":-1500,"y":40,"maximized":false})", small},
      {"any order, whitespace", " \n{ \"maximized\" : false, \"y\":40,\"x\":-1500,\t\"height\":600,\"width\":800 }\r\n",
       small},
      {"extra keys of any shape",
       R"({"theme":"dark","width":800,"height":600,"x":-1500,"y":40,"maximized":false,"more":[1,{"a":null}],"z":{"y":"q"}})",
       small},
      {"largest values", R"({"width":4294967295,"height":0,"x":-2147483648,"y":2147483647,"maximized":true})",
       SavedWindow{4294967295u, 0, -2147483647 - 1, 2147483647, true}},
      {"missing y", R"({"width":800,"height":600,"x":-1500,"maximized":false})", std::nullopt},
      {"repeated key", R"({"width":800,"width":900,"height":600,"x":-1500,"y":40,"maximized":false})", std::nullopt},
      {"negative width", R"({"width":-800,"height":600,"x":-1500,"y":40,"maximized":false})", std::nullopt},
      {"fractional width", R"({"width":800.0,"height":600,"x":-1500,"y":40,"maximized":false})", std::nullopt},
      {"width above 32 bits", R"({"width":4294967296,"height":600,"x":-1500,"y":40,"maximized":false})", std::nullopt},
      {"x below 32 bits", R"({"width":800,"height":600,"x":-2147483649,"y":40,"maximized":false})", std::nullopt},
      {"quoted number", R"({"width":"800","height":600,"x":-1500,"y":40,"maximized":false})", std::nullopt},
      {"null", R"({"width":800,"height":null,"x":-1500,"y":40,"maximized":false})", std::nullopt},
      {"quoted boolean", R"({"width":800,"height":600,"x":-1500,"y":40,"maximized":"false"})", std::nullopt},
      {"number for boolean", R"({"width":800,"height":600,"x":-1500,"y":40,"maximized":0})", std::nullopt},
      {"object for a field", R"({"width":{"v":800},"height":600,"x":-1500,"y":40,"maximized":false})", std::nullopt},
      {"trailing text", R"({"width":800,"height":600,"x":-1500,"y":40,"maximized":false} x)", std::nullopt},
      {"second object", R"({"width":800,"height":600,"x":-1500,"y":40,"maximized":false}{})", std::nullopt},
      {"array", R"([800,600,-1500,40,false])", std::nullopt},
      {"empty", "", std::nullopt},
      {"truncated", R"({"width":800,"height":600,"x":-1500,"y":40,"maxi)", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_saved_window(c.text), c.want) << c.name;
}

TEST(SavedWindowFromReadings, RaisesSmallSizesAndFallsBackPerReading) {
  using base::Result;
  const Result<bool> not_max = false, failed_bool = std::unexpected("x");
  const Result<PhysicalSize> small = PhysicalSize{800, 600}, big = PhysicalSize{1600, 1000}, zero = PhysicalSize{0, 0},
                             failed_size = std::unexpected("x");
  const Result<PhysicalPosition> at = PhysicalPosition{-1500, 40}, failed_pos = std::unexpected("x");
  // Each reading falls back on its own: a failed maximised reading gives false, a failed size
  // gives 1440x900, and a failed position gives 0,0. A size below the floor is raised, so both
  // 800x600 and 0x0 become 1200x720, while 1600x1000 is kept.
  EXPECT_EQ(saved_window_from(not_max, small, at), (SavedWindow{1200, 720, -1500, 40, false}));
  EXPECT_EQ(saved_window_from(Result<bool>(true), big, at), (SavedWindow{1600, 1000, -1500, 40, true}));
  EXPECT_EQ(saved_window_from(not_max, zero, at), (SavedWindow{1200, 720, -1500, 40, false}));
  EXPECT_EQ(saved_window_from(failed_bool, failed_size, failed_pos), (SavedWindow{1440, 900, 0, 0, false}));
}

TEST(RestoredGeometry, SizeIsFlooredAndAnOffScreenPositionIsCentredOnThePrimaryScreen) {
  // The floor is 1200x720, applied per dimension, so 800 becomes 1200 and 600 becomes 720, while a
  // width of 1500 stays.
  EXPECT_EQ(restored_size({800, 600, 0, 0, false}).width, 1200);
  EXPECT_EQ(restored_size({800, 600, 0, 0, false}).height, 720);
  EXPECT_EQ(restored_size({1500, 1000, 0, 0, false}).width, 1500);

  const Monitor primary{.position = {0, 0}, .size = {1920, 1080}};
  const Monitor left{.position = {-1920, 0}, .size = {1920, 1080}};
  const Monitor right{.position = {1920, 0}, .size = {1920, 1080}};
  const PhysicalSize size{1200, 720};
  struct Case {
    const char* name;
    SavedWindow saved;
    std::vector<Monitor> monitors;
    PhysicalPosition want;
  };
  // A position lying on any listed screen is kept. Otherwise the window is centred on the primary
  // screen: (1920-1200)/2=360 and (1080-720)/2=180. At x=1920 the window starts exactly at the
  // primary's right edge, which counts as outside. With no screens known, the saved position is
  // returned as it is.
  const Case cases[] = {
      {"on the primary", {1200, 720, 100, 40, false}, {primary}, {100, 40}},
      {"on a screen to the left", {1200, 720, -1500, 40, false}, {primary, left}, {-1500, 40}},
      {"on a screen to the right", {1200, 720, 2100, 40, false}, {primary, right}, {2100, 40}},
      {"left of a single screen", {1200, 720, -1500, 40, false}, {primary}, {360, 180}},
      {"minimised parking place", {1200, 720, -32000, -32000, false}, {primary, right}, {360, 180}},
      {"right edge is outside", {1200, 720, 1920, 40, false}, {primary}, {360, 180}},
      {"screens unknown", {1200, 720, -32000, -32000, false}, {}, {-32000, -32000}},
  };
  for (const auto& c : cases) {
    // The primary screen is passed as nullopt exactly when no screens are listed.
    auto got = restored_position(c.saved, size, c.monitors, c.monitors.empty() ? std::nullopt : std::optional(primary));
    EXPECT_EQ(got.x, c.want.x) << c.name;
    EXPECT_EQ(got.y, c.want.y) << c.name;
  }
  // A window larger than the screen starts at the screen's corner.
  auto got = restored_position({3000, 2000, -5000, 0, false}, {3000, 2000}, {right}, right);
  EXPECT_EQ(got.x, 1920);
  EXPECT_EQ(got.y, 0);
}

}  // namespace
}  // namespace ruvo::shell
