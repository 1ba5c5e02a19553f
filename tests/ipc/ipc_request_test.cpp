/*
 * Tests the IPC request gate, command-name parsing, the rule for opening outside targets and reply
 * building. check_request takes a request and the run's key and returns no reason when it accepts
 * the request, or the DropReason it met. Table cases start from a request that passes and change
 * one or two fields. parse_command_name splits plugin-style names into a facility and a command,
 * and open_rule_accepts decides which targets may be opened. The reply helpers turn a command
 * result into a JSON body, response headers and a callback script for the page.
 */
#include "src/ipc/request.hpp"

#include <gtest/gtest.h>

#include "src/ipc/open_rule.hpp"
#include "src/ipc/reply.hpp"

namespace ruvo::platform {
namespace {

// The key this run expects, twenty characters long, so the "key prefix" case below supplies only
// its first half.
constexpr std::string_view kKey = "0123456789abcdefghij";

// Builds a request that passes every check: the application origin, a view inside the application,
// the main window and the right key. Each case then breaks only what it is about. The channel
// defaults to Fetch.
ipc::IpcRequest good(ipc::IpcChannel channel = ipc::IpcChannel::Fetch) {
  return {.channel = channel, .command = "x", .invoke_key = std::string(kKey), .origin = "app://localhost",
          .view_url = "app://localhost/dashboard/", .window_label = "main"};
}

TEST(IpcChecks, DropInOrderOriginViewWindowKey) {
  struct Case {
    const char* name;
    std::function<void(ipc::IpcRequest&)> change;
    std::optional<ipc::DropReason> expected;
  };
  // The last row breaks both the origin and the key and expects ForeignOrigin, which shows the
  // origin is judged before the key. The lookalike rows show that sharing the application origin
  // as a prefix is not enough for the origin or the view.
  const Case cases[] = {
      {"accepted", [](ipc::IpcRequest&) {}, std::nullopt},
      {"other origin", [](ipc::IpcRequest& r) { r.origin = "https://evil.example"; }, ipc::DropReason::ForeignOrigin},
      {"no origin", [](ipc::IpcRequest& r) { r.origin.clear(); }, ipc::DropReason::ForeignOrigin},
      {"origin with path", [](ipc::IpcRequest& r) { r.origin = "app://localhost.evil"; }, ipc::DropReason::ForeignOrigin},
      {"null origin", [](ipc::IpcRequest& r) { r.origin = "null"; }, ipc::DropReason::ForeignOrigin},
      {"view elsewhere", [](ipc::IpcRequest& r) { r.view_url = "https://evil.example/app://localhost/"; },
       ipc::DropReason::ForeignView},
      {"view host lookalike", [](ipc::IpcRequest& r) { r.view_url = "app://localhost.evil/"; }, ipc::DropReason::ForeignView},
      {"view unknown", [](ipc::IpcRequest& r) { r.view_url.clear(); }, ipc::DropReason::ForeignView},
      {"other window", [](ipc::IpcRequest& r) { r.window_label = "popup"; }, ipc::DropReason::NotMainWindow},
      {"no key", [](ipc::IpcRequest& r) { r.invoke_key.clear(); }, ipc::DropReason::MissingKey},
      {"other run's key", [](ipc::IpcRequest& r) { r.invoke_key = "0123456789abcdefghiJ"; }, ipc::DropReason::WrongKey},
      {"key prefix", [](ipc::IpcRequest& r) { r.invoke_key = "0123456789"; }, ipc::DropReason::WrongKey},
      {"origin checked before key", [](ipc::IpcRequest& r) { r.origin = "https://x"; r.invoke_key.clear(); },
       ipc::DropReason::ForeignOrigin},
  };
  // Each row starts from a fresh good request, so one row's change cannot leak into the next. The
  // row name is streamed so a failure names it.
  for (const auto& c : cases) {
    auto request = good();
    c.change(request);
    EXPECT_EQ(ipc::check_request(request, kKey), c.expected) << c.name;
  }
}

// On the Message channel an empty origin is still accepted. The view address is checked all the
// same: moving the view outside the application gives ForeignView.
TEST(IpcChecks, MessageChannelHasNoOriginHeaderButStillNeedsViewAndKey) {
  auto request = good(ipc::IpcChannel::Message);
  request.origin.clear();
  EXPECT_EQ(ipc::check_request(request, kKey), std::nullopt);
  request.view_url = "https://evil.example/";
  EXPECT_EQ(ipc::check_request(request, kKey), ipc::DropReason::ForeignView);
}

// Only names that start with the exact lowercase "plugin:" are facility commands. The text up to
// "|" is the facility and the rest is the command, and either may be empty. Any other name comes
// back whole as the command, with an empty facility.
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

// Targets must match the rule's exact form. Upper-case schemes, leading spaces, a bare scheme, a
// lone or doubled "+" after tel:, and other schemes are all refused. A one-character web host is
// refused as well.
TEST(IpcOpenRule, AcceptsMailTelephoneAndWebTargetsOnly) {
  struct Case {
    std::string_view target;
    bool accepted;
  };
  const Case cases[] = {
      {"https://ruvo.ai/help", true}, {"http://example.com", true}, {"mailto:owner@example.com", true},
      {"tel:4155550100", true}, {"tel:+14155550100", true},
      {"tel:+", false}, {"tel:++1415", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
      {"https://", false}, {"ftp://example.com", false}, {"HTTPS://example.com", false},
      {"  https://example.com", false}, {"data:text/html,x", false}, {"", false}, {"https://x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ipc::open_rule_accepts(c.target), c.accepted) << c.target;
}

// A success body is the value's JSON and an error body is the message as a JSON string. The
// response header tells the page which kind it got. The CORS headers allow the application origin
// and expose that header so page script can read it.
TEST(IpcReplies, HeadersMarkTheKindAndLetThePageReadThem) {
  auto ok = ipc::success_reply(base::Json{{"a", 1}});
  auto err = ipc::error_reply("boom");
  EXPECT_EQ(ok.body, R"({"a":1})");
  EXPECT_EQ(err.body, R"("boom")");
  auto header = [](const ipc::IpcReply& r, std::string_view name) {
    for (const auto& [n, v] : ipc::reply_headers(r)) if (n == name) return v;
    return std::string("<none>");
  };
  EXPECT_EQ(header(ok, ipc::kHeaderResponse), "ok");
  EXPECT_EQ(header(err, ipc::kHeaderResponse), "error");
  EXPECT_EQ(header(ok, "Access-Control-Allow-Origin"), "app://localhost");
  EXPECT_EQ(header(ok, "Access-Control-Expose-Headers"), ipc::kHeaderResponse);
  EXPECT_EQ(header(ok, "Content-Type"), "application/json");
}

// callback_script uses the first id for a success and the second for an error. For example, ids
// "12" and "13" with an error reply call back "13".
TEST(IpcReplies, CallbackScriptsCarryPageTextAsDataNeverAsCode) {
  EXPECT_EQ(ipc::callback_script("12", "13", ipc::success_reply(nullptr)),
            R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("12",null))");
  EXPECT_EQ(ipc::callback_script("12", "13", ipc::error_reply("no")),
            R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("13","no"))");
  auto script = ipc::callback_script(R"(1");alert(1);(")", "2", ipc::success_reply("\u2028</script>"));
  EXPECT_EQ(script, R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("1\");alert(1);(\"","\u2028</script>"))");
  // Invalid UTF-8 from a command never throws; it is replaced.
  EXPECT_NO_THROW(ipc::success_reply(std::string("\xff\xfe")));
}

}  // namespace
}  // namespace ruvo::platform
