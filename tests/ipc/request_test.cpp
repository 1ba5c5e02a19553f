/*
 * Table tests for check_request and parse_command_name. A helper builds a request that every check
 * accepts. Each row changes a field or two and names the one DropReason it expects, or none. The
 * Message-channel case shows that an absent origin is tolerated there while the view address still
 * decides.
 */
#include "src/ipc/request.hpp"

#include <gtest/gtest.h>

namespace ruvo::platform {
namespace {

constexpr std::string_view kKey = "0123456789abcdefghij";

// The channel defaults to Fetch, where an empty origin counts as ForeignOrigin.
ipc::IpcRequest good(ipc::IpcChannel channel = ipc::IpcChannel::Fetch) {
  return {.channel = channel,
          .command = "x",
          .invoke_key = std::string(kKey),
          .origin = "app://localhost",
          .view_url = "app://localhost/dashboard/",
          .window_label = "main"};
}

TEST(IpcChecks, DropInOrderOriginViewWindowKey) {
  struct Case {
    const char* name;
    std::function<void(ipc::IpcRequest&)> change;
    std::optional<ipc::DropReason> expected;
  };
  // Two wrong-key rows: one differs from kKey only in the case of its last letter, and the other
  // is its first ten characters. Both give WrongKey, so the key must match exactly, not by prefix
  // and not ignoring case.
  const Case cases[] = {
      {"accepted", [](ipc::IpcRequest&) {}, std::nullopt},
      {"other origin", [](ipc::IpcRequest& r) { r.origin = "https://evil.example"; }, ipc::DropReason::ForeignOrigin},
      {"no origin", [](ipc::IpcRequest& r) { r.origin.clear(); }, ipc::DropReason::ForeignOrigin},
      {"origin with path", [](ipc::IpcRequest& r) { r.origin = "app://localhost.evil"; },
       ipc::DropReason::ForeignOrigin},
      {"null origin", [](ipc::IpcRequest& r) { r.origin = "null"; }, ipc::DropReason::ForeignOrigin},
      {"view elsewhere", [](ipc::IpcRequest& r) { r.view_url = "https://evil.example/app://localhost/"; },
       ipc::DropReason::ForeignView},
      {"view host lookalike", [](ipc::IpcRequest& r) { r.view_url = "app://localhost.evil/"; },
       ipc::DropReason::ForeignView},
      {"view unknown", [](ipc::IpcRequest& r) { r.view_url.clear(); }, ipc::DropReason::ForeignView},
      {"other window", [](ipc::IpcRequest& r) { r.window_label = "popup"; }, ipc::DropReason::NotMainWindow},
      {"no key", [](ipc::IpcRequest& r) { r.invoke_key.clear(); }, ipc::DropReason::MissingKey},
      {"other run's key", [](ipc::IpcRequest& r) { r.invoke_key = "0123456789abcdefghiJ"; }, ipc::DropReason::WrongKey},
      {"key prefix", [](ipc::IpcRequest& r) { r.invoke_key = "0123456789"; }, ipc::DropReason::WrongKey},
      {"origin checked before key",
       [](ipc::IpcRequest& r) {
         // The origin and the key are both wrong here, and the origin reason is the one reported.
         r.origin = "https://x";
         r.invoke_key.clear();
       },
       ipc::DropReason::ForeignOrigin},
  };
  // A fresh request for each row, with the row name streamed into any failure message.
  for (const auto& c : cases) {
    auto request = good();
    c.change(request);
    EXPECT_EQ(ipc::check_request(request, kKey), c.expected) << c.name;
  }
}

// Clearing only the origin leaves the request accepted. On Fetch the same change gives
// ForeignOrigin.
TEST(IpcChecks, MessageChannelHasNoOriginHeaderButStillNeedsViewAndKey) {
  auto request = good(ipc::IpcChannel::Message);
  request.origin.clear();
  EXPECT_EQ(ipc::check_request(request, kKey), std::nullopt);
  request.view_url = "https://evil.example/";
  EXPECT_EQ(ipc::check_request(request, kKey), ipc::DropReason::ForeignView);
}

// A capitalised prefix is not recognised as a facility command. A name with no "|" leaves the
// command part empty.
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
    auto parsed = ipc::parse_command_name(c.name);
    EXPECT_EQ(parsed.facility_command, c.facility_command) << c.name;
    EXPECT_EQ(parsed.facility, c.facility) << c.name;
    EXPECT_EQ(parsed.command, c.command) << c.name;
  }
}

}  // namespace
}  // namespace ruvo::platform
