/*
 * Checks that the notification facility answers options of the wrong type with an error reply
 * instead of failing. The `Notifications` fixture owns the facility, keeps a pointer to the fake
 * service it handed over so shown notifications can be counted, and runs `setup` once before any
 * call.
 */
#include <gtest/gtest.h>

#include "src/desktop/notifications.hpp"
#include "src/platform/testing/fake_app_handle.hpp"
#include "src/platform/testing/fake_notification_service.hpp"
#include "src/platform/testing/recording_resolver.hpp"

namespace ruvo::desktop {
namespace {

using platform::testing::FakeNotificationService;
using platform::testing::RecordingResolver;

struct Notifications {
  Notifications() {
    // The facility takes ownership of the service, so the raw pointer is read before the move; it
    // stays usable as long as `facility` lives.
    auto owned = std::make_unique<FakeNotificationService>();
    service = owned.get();
    facility = make_notification_facility(std::move(owned));
    EXPECT_TRUE(facility->setup(app, base::Json::object()));
  }
  // Each call must be handled and answered exactly once. A missing reply turns into a default
  // `Reply`, so the test fails on its fields instead of crashing.
  platform::testing::Reply call(std::string_view command, base::Json args) {
    platform::InvokeRequest request{.command = std::string(command), .args = std::move(args)};
    auto recorder = std::make_shared<RecordingResolver>();
    std::shared_ptr<platform::Resolver> resolver = recorder;
    EXPECT_TRUE(facility->invoke(app, command, request, resolver));
    EXPECT_EQ(recorder->reply_count(), 1);
    return recorder->reply().value_or(platform::testing::Reply{});
  }
  platform::testing::FakeAppHandle app;
  FakeNotificationService* service = nullptr;
  std::unique_ptr<platform::Facility> facility;
};

// `new Notification('t', {autoCancel: 1})` threw through the engine's callback and ended the program.
TEST(NotificationsHostile, OptionsOfAnotherTypeAreTheArgumentError) {
  Notifications n;
  // Every non-boolean `autoCancel` (number, string, array or object) gets an error that names the
  // argument and the command.
  for (const base::Json& value : {base::Json(1), base::Json("yes"), base::Json::array(), base::Json::object()}) {
    auto reply = n.call("notify", {{"options", {{"title", "t"}, {"autoCancel", value}}}});
    EXPECT_FALSE(reply.ok) << value.dump();
    EXPECT_TRUE(reply.value.get<std::string>().starts_with("invalid args `autoCancel` for command `notify`"))
        << reply.value.dump();
  }
  // A numeric title and an array id are accepted: only `autoCancel` is checked this strictly here.
  EXPECT_EQ(n.call("notify", {{"options", {{"title", 5}, {"autoCancel", true}, {"id", {1, 2}}}}}).ok, true);
  // In a batch, a numeric `autoCancel` still answers ok.
  EXPECT_TRUE(n.call("batch", {{"notifications", {{{"title", "t"}, {"autoCancel", 1}}}}}).ok);
  // Only the notify with a boolean `autoCancel` reaches the service; the batch entry is answered
  // but not shown.
  EXPECT_EQ(n.service->shown().size(), 1u);
}

}  // namespace
}  // namespace ruvo::desktop
