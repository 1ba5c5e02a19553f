/*
 * Pins the values app_config returns: one main window with its sizes and flags, the product
 * identity and package, the deep-link and updater settings as JSON, and the 32 by 32 default icon.
 */
#include <gtest/gtest.h>

#include "context/app_config.hpp"
#include "context/deployment.hpp"

namespace ruvo::context {
namespace {

TEST(AppConfig, HasOneCentredMainWindowWithItsSizes) {
  auto config = app_config();
  ASSERT_EQ(config.windows.size(), 1u);
  const auto& main = config.windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.url, "index.html");
  EXPECT_EQ(main.title, "Ruvo");
  EXPECT_EQ(main.width, 1440);
  EXPECT_EQ(main.height, 900);
  EXPECT_EQ(main.min_width, 1200);
  EXPECT_EQ(main.min_height, 720);
  EXPECT_TRUE(main.center);
  EXPECT_TRUE(main.resizable && main.visible && main.focus && main.decorations);
  EXPECT_FALSE(main.maximized || main.fullscreen || main.always_on_top);
}

TEST(AppConfig, IdentityAndPackage) {
  auto config = app_config();
  EXPECT_EQ(config.product_name, "Ruvo");
  EXPECT_EQ(config.version, "1.0.40");
  EXPECT_EQ(config.identifier, "ai.ruvo.desktop");
  EXPECT_EQ(config.package.description, "Ruvo desktop wrapper");
  EXPECT_EQ(config.package.crate_name, "ruvo-desktop");
  EXPECT_EQ(config.security.capabilities, std::vector<std::string>{"default-window"});
}

TEST(AppConfig, FacilitySettings) {
  auto config = app_config();
  EXPECT_EQ(config.facilities.deep_link.dump(), R"({"desktop":{"schemes":["ruvo"]},"mobile":[]})");
  const auto& updater = config.facilities.updater;
  EXPECT_EQ(updater["active"], true);
  EXPECT_EQ(updater["windows"].dump(), R"({"installMode":"passive"})");
  std::string endpoint = updater["endpoints"][0];
  // The endpoint is the deployment's update base followed by a path that keeps two {{...}}
  // placeholders literally.
  EXPECT_EQ(endpoint, std::string(deployment().update_endpoint_base) + "/api/updates/{{target}}/{{current_version}}");
  std::string pubkey = updater["pubkey"];
  EXPECT_EQ(pubkey.size(), 152u);
}

TEST(AppConfig, DefaultIconIs32By32Rgba) {
  auto icon = default_icon();
  // 32 by 32 pixels at four bytes each gives 4096 bytes. A row is 128 bytes, so the alpha of the
  // pixel at (16,16) sits at 16*128+16*4+3 = 2115.
  EXPECT_EQ(icon.rgba.size(), 4096u);
  // Not a blank bitmap: the mark is drawn on an opaque ground.
  EXPECT_EQ(icon.rgba[16 * 128 + 16 * 4 + 3], 255);
}

}  // namespace
}  // namespace ruvo::context
