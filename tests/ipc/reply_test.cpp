/*
 * Tests the reply helpers. success_reply and error_reply build an IpcReply with a JSON body.
 * reply_headers gives the headers a fetch answer carries, and callback_script wraps a reply in a
 * script that calls the page back. message_reply_text packs a reply for the message channel as a
 * two-element JSON array: the ok flag, then the value.
 */
#include "src/ipc/reply.hpp"

#include <gtest/gtest.h>

#include "src/ipc/request.hpp"

namespace ruvo::platform {
namespace {

TEST(IpcReplies, HeadersMarkTheKindAndLetThePageReadThem) {
  auto ok = ipc::success_reply(base::Json{{"a", 1}});
  auto err = ipc::error_reply("boom");
  EXPECT_EQ(ok.body, R"({"a":1})");
  EXPECT_EQ(err.body, R"("boom")");
  auto header = [](const ipc::IpcReply& r, std::string_view name) {
    for (const auto& [n, v] : ipc::reply_headers(r))
      if (n == name) return v;
    return std::string("<none>");
  };
  EXPECT_EQ(header(ok, ipc::kHeaderResponse), "ok");
  EXPECT_EQ(header(err, ipc::kHeaderResponse), "error");
  EXPECT_EQ(header(ok, "Access-Control-Allow-Origin"), "app://localhost");
  EXPECT_EQ(header(ok, "Access-Control-Expose-Headers"), ipc::kHeaderResponse);
  EXPECT_EQ(header(ok, "Content-Type"), "application/json");
}

TEST(IpcReplies, CallbackScriptsCarryPageTextAsDataNeverAsCode) {
  EXPECT_EQ(ipc::callback_script("12", "13", ipc::success_reply(nullptr)),
            R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("12",null))");
  EXPECT_EQ(ipc::callback_script("12", "13", ipc::error_reply("no")),
            R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("13","no"))");
  // The quote inside the id comes out escaped, so the id stays one string argument and cannot end
  // the runCallback call.
  auto script = ipc::callback_script(R"(1");alert(1);(")", "2", ipc::success_reply("\u2028</script>"));
  EXPECT_EQ(script, R"(window.__RUVO_IPC__&&window.__RUVO_IPC__.runCallback("1\");alert(1);(\"","\u2028</script>"))");
  // Invalid UTF-8 from a command never throws; it is replaced.
  EXPECT_NO_THROW(ipc::success_reply(std::string("\xff\xfe")));
}

// The first element is true for success_reply and false for error_reply. The second element is the
// reply body as it is.
TEST(MessageReplyText, CarriesWhetherTheCommandSucceededAndItsValue) {
  EXPECT_EQ(ipc::message_reply_text(ipc::success_reply(nullptr)), "[true,null]");
  EXPECT_EQ(ipc::message_reply_text(ipc::success_reply(base::Json{{"a", 1}})), R"([true,{"a":1}])");
  EXPECT_EQ(ipc::message_reply_text(ipc::error_reply("Command nope not found")), R"([false,"Command nope not found"])");
  // The value stays JSON that a script parses as the value itself: ASCII only, nothing to break out of.
  EXPECT_EQ(ipc::message_reply_text(ipc::success_reply("\u2028\"]")), R"([true,"\u2028\"]"])");
}

}  // namespace
}  // namespace ruvo::platform
