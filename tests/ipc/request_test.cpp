#include "src/platform/ipc_request.hpp"

#include <gtest/gtest.h>

namespace ruvo::platform {
namespace {

constexpr std::string_view kKey = "0123456789abcdefghij";

IpcRequest good(IpcChannel channel = IpcChannel::Fetch) {
  return {.channel = channel, .command = "x", .invoke_key = std::string(kKey), .origin = "app://localhost",
          .view_url = "app://localhost/dashboard/", .window_label = "main"};
}

TEST(IpcChecks, DropInOrderOriginViewWindowKey) {
  struct Case {
    const char* name;
    std::function<void(IpcRequest&)> change;
    std::optional<DropReason> expected;
  };
  const Case cases[] = {
      {"accepted", [](IpcRequest&) {}, std::nullopt},
      {"other origin", [](IpcRequest& r) { r.origin = "https://evil.example"; }, DropReason::ForeignOrigin},
      {"no origin", [](IpcRequest& r) { r.origin.clear(); }, DropReason::ForeignOrigin},
      {"origin with path", [](IpcRequest& r) { r.origin = "app://localhost.evil"; }, DropReason::ForeignOrigin},
      {"null origin", [](IpcRequest& r) { r.origin = "null"; }, DropReason::ForeignOrigin},
      {"view elsewhere", [](IpcRequest& r) { r.view_url = "https://evil.example/app://localhost/"; },
       DropReason::ForeignView},
      {"view host lookalike", [](IpcRequest& r) { r.view_url = "app://localhost.evil/"; }, DropReason::ForeignView},
      {"view unknown", [](IpcRequest& r) { r.view_url.clear(); }, DropReason::ForeignView},
      {"other window", [](IpcRequest& r) { r.window_label = "popup"; }, DropReason::NotMainWindow},
      {"no key", [](IpcRequest& r) { r.invoke_key.clear(); }, DropReason::MissingKey},
      {"other run's key", [](IpcRequest& r) { r.invoke_key = "0123456789abcdefghiJ"; }, DropReason::WrongKey},
      {"key prefix", [](IpcRequest& r) { r.invoke_key = "0123456789"; }, DropReason::WrongKey},
      {"origin checked before key", [](IpcRequest& r) { r.origin = "https://x"; r.invoke_key.clear(); },
       DropReason::ForeignOrigin},
  };
  for (const auto& c : cases) {
    auto request = good();
    c.change(request);
    EXPECT_EQ(check_request(request, kKey), c.expected) << c.name;
  }
}

TEST(IpcChecks, MessageChannelHasNoOriginHeaderButStillNeedsViewAndKey) {
  auto request = good(IpcChannel::Message);
  request.origin.clear();
  EXPECT_EQ(check_request(request, kKey), std::nullopt);
  request.view_url = "https://evil.example/";
  EXPECT_EQ(check_request(request, kKey), DropReason::ForeignView);
}

TEST(IpcCommandNames, FacilityCommandsAndShellCommands) {
  struct Case {
    std::string_view name;
    bool facility_command;
    std::string_view facility, command;
  };
  const Case cases[] = {
      {"plugin:window|show", true, "window", "show"},
      {"plugin:deep-link|get_current", true, "deep-link", "get_current"},
      {"plugin:opener|open_url", true, "opener", "open_url"},
      {"plugin:window", true, "window", ""},
      {"plugin:|x", true, "", "x"},
      {"store_dashboard_session", false, "", "store_dashboard_session"},
      {"Plugin:window|show", false, "", "Plugin:window|show"},
      {"nope", false, "", "nope"},
  };
  for (const auto& c : cases) {
    auto parsed = parse_command_name(c.name);
    EXPECT_EQ(parsed.facility_command, c.facility_command) << c.name;
    EXPECT_EQ(parsed.facility, c.facility) << c.name;
    EXPECT_EQ(parsed.command, c.command) << c.name;
  }
}

}  // namespace
}  // namespace ruvo::platform
