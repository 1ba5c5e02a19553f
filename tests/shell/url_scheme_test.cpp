// The scheme registration the shell asks for: the running executable's.
#include <gtest/gtest.h>

#include "src/platform/testing/fake_app_handle.hpp"
#include "src/shell/url_scheme.hpp"

namespace ruvo::shell {
namespace {

// The executable comes from the handle's paths, and it is the only field set here.
TEST(SchemeRegistration, TheShellDescribesTheRunningExecutable) {
  platform::testing::FakeAppHandle app(context::build_app_context({}));
  app.set_paths(platform::AppPaths{.executable = "/opt/Ruvo/ruvo-desktop"});
  auto r = shell::scheme_registration(app);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->scheme, "ruvo");
  EXPECT_EQ(r->product_name, "Ruvo");
  EXPECT_EQ(r->description, "URL:ai.ruvo.desktop protocol");
  EXPECT_EQ(r->executable, "/opt/Ruvo/ruvo-desktop");
  // With an empty AppPaths the executable is unknown, so scheme_registration returns an empty
  // result instead of a registration.
  app.set_paths(platform::AppPaths{});
  EXPECT_FALSE(shell::scheme_registration(app));
}

}  // namespace
}  // namespace ruvo::shell
