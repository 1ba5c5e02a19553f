#include "src/platform/ipc_request.hpp"

#include <gtest/gtest.h>

#include "src/platform/ipc_open_rule.hpp"
#include "src/platform/ipc_reply.hpp"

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
  for (const auto& c : cases) EXPECT_EQ(open_rule_accepts(c.target), c.accepted) << c.target;
}

TEST(IpcReplies, HeadersMarkTheKindAndLetThePageReadThem) {
  auto ok = success_reply(Json{{"a", 1}});
  auto err = error_reply("boom");
  EXPECT_EQ(ok.body, R"({"a":1})");
  EXPECT_EQ(err.body, R"("boom")");
  auto header = [](const IpcReply& r, std::string_view name) {
    for (const auto& [n, v] : reply_headers(r)) if (n == name) return v;
    return std::string("<none>");
  };
  EXPECT_EQ(header(ok, kHeaderResponse), "ok");
  EXPECT_EQ(header(err, kHeaderResponse), "error");
  EXPECT_EQ(header(ok, "Access-Control-Allow-Origin"), "app://localhost");
  EXPECT_EQ(header(ok, "Access-Control-Expose-Headers"), kHeaderResponse);
  EXPECT_EQ(header(ok, "Content-Type"), "application/json");
}

TEST(IpcReplies, CallbackScriptsCarryPageTextAsDataNeverAsCode) {
  EXPECT_EQ(callback_script("12", "13", success_reply(nullptr)),
            R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("12",null))");
  EXPECT_EQ(callback_script("12", "13", error_reply("no")),
            R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("13","no"))");
  auto script = callback_script(R"(1");alert(1);(")", "2", success_reply("\u2028</script>"));
  EXPECT_EQ(script, R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("1\");alert(1);(\"","\u2028</script>"))");
  // Invalid UTF-8 from a command never throws; it is replaced.
  EXPECT_NO_THROW(success_reply(std::string("\xff\xfe")));
}

}  // namespace
}  // namespace ruvo::platform
