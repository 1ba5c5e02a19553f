// The command table: names, threads, argument errors and reply encodings, with the session store on
// the in-memory credential store and fakes in place of the update operations.
#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/platform/testing/fake_app_handle.hpp"
#include "src/platform/testing/memory_credential_store.hpp"
#include "src/platform/testing/recording_resolver.hpp"
#include "src/shell/dispatch_command.hpp"
#include "tests/support/env_guard.hpp"
#include "tests/support/files.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::shell {
namespace {

using base::Json;
using platform::InvokeRequest;
using platform::testing::RecordingResolver;
using platform::testing::Reply;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

// Stands in for the updater: records the thread each call ran on and answers only when released.
struct FakeUpdater {
  // The promise is fulfilled once, and every task captures its own copy of the shared future, so
  // all of a test's tasks wake from one release.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Written on whichever thread ran a task and read on the test thread, hence atomic; the last
  // task to run wins.
  std::atomic<std::thread::id> ran_on{};
  // Counts relaunch_app calls; relaunch must not reply, so this count is the only sign that it
  // ran.
  std::atomic<int> relaunches = 0;
  // Guards against a second set_value, which std::promise answers with std::future_error; both a
  // test and the destructor may call let_tasks_answer.
  bool let_go = false;

  void let_tasks_answer() {
    if (!let_go) release.set_value();
    let_go = true;
  }
  // A test that fails early must not leave tasks waiting on a destroyed promise.
  ~FakeUpdater() { let_tasks_answer(); }

  // Both update entry points come from one factory that differs only in the reply it resolves
  // with, while relaunch_app just counts.
  UpdateEntryPoints entry_points(Json check_reply, Json install_reply) {
    auto task = [this](Json reply) {
      return [this, reply, released = released](platform::AppHandle&, std::shared_ptr<platform::Resolver> resolver) {
        ran_on = std::this_thread::get_id();
        // Blocks until let_tasks_answer, so no reply can reach the resolver while the handler is
        // still running.
        released.wait();
        resolver->resolve(reply);
      };
    };
    return {.check_for_updates = task(check_reply),
            .check_and_install_updates = task(install_reply),
            .relaunch_app = [this](platform::AppHandle&) { ++relaunches; }};
  }
};

// Each test gets a fresh temp folder as LOCALAPPDATA, captured session log lines, a fake app, the
// in-memory credentials and the fake updater; members are built in declaration order, so services_
// must follow credentials_ and updater_, and handler_ must come last.
class DispatchCommandTest : public ::testing::Test {
 protected:
  // The session file is expected directly under the temp folder, as file() spells out.
  void SetUp() override { env_.set("LOCALAPPDATA", dir_.path().string()); }

  // Calls the installed handler and returns the reply, if one came before the handler returned.
  std::shared_ptr<RecordingResolver> invoke(const std::string& command, Json args = Json::object()) {
    // A fresh resolver per call keeps reply counts from mixing between invocations; it is returned
    // whether or not a reply has come.
    auto resolver = std::make_shared<RecordingResolver>();
    handler_(app_, InvokeRequest{.command = command, .args = std::move(args)}, resolver);
    return resolver;
  }
  std::filesystem::path file() const { return dir_.path() / "ai.ruvo.desktop" / "dashboard_session.json"; }
  std::optional<std::string> credential() const { return credentials_->peek(session::kSessionCredential); }

  test_support::TempDir dir_;
  test_support::EnvGuard env_;
  test_support::LogCapture log_{base::log::kSession};
  platform::testing::FakeAppHandle app_;
  std::shared_ptr<platform::testing::MemoryCredentialStore> credentials_ =
      std::make_shared<platform::testing::MemoryCredentialStore>();
  FakeUpdater updater_;
  CommandServices services_{
      .sessions = session::SessionStore(credentials_),
      .updates = updater_.entry_points(
          Json{{"available", false}, {"version", nullptr}, {"notes", nullptr}},
          Json{{"available", false}, {"installed", false}, {"version", nullptr}, {"error", nullptr}})};
  platform::CommandHandler handler_ = command_handler(services_);
};

// Comparing dumps makes null and the empty string different, and checks key order; exactly one
// reply is required.
void expect_resolved(const RecordingResolver& resolver, const Json& value) {
  auto reply = resolver.reply();
  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(reply->ok) << reply->value.dump();
  EXPECT_EQ(reply->value.dump(), value.dump());
  EXPECT_EQ(resolver.reply_count(), 1);
}

// A rejection carries the error text as a JSON string value.
void expect_rejected(const RecordingResolver& resolver, const std::string& error) {
  auto reply = resolver.reply();
  ASSERT_TRUE(reply.has_value());
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->value, Json(error));
  EXPECT_EQ(resolver.reply_count(), 1);
}

TEST_F(DispatchCommandTest, NamesOutsideTheTableAreNotFound) {
  // Near misses by case, a trailing space, an extra letter, the empty name and a plugin-style name
  // must all miss the table.
  for (const std::string name : {"Show_main_window", "show_main_window ", "load_dashboard_sessions",
                                 "LOAD_DASHBOARD_SESSION", "", "plugin:updater|check"}) {
    auto resolver = std::make_shared<RecordingResolver>();
    // dispatch_command reports the miss by returning false without replying, while the installed
    // handler turns the miss into the rejection below.
    EXPECT_FALSE(dispatch_command(services_, app_, InvokeRequest{.command = name}, resolver));
    EXPECT_EQ(resolver->reply_count(), 0);
    expect_rejected(*invoke(name), "Command " + name + " not found");
  }
  // Unknown names never reach the session store.
  EXPECT_EQ(credentials_->operation_count(), 0);
}

TEST_F(DispatchCommandTest, ShowMainWindowRevealsItAndAnswersNull) {
  auto& window = app_.add_window("main");
  window.set_state({.visible = false, .minimized = true});
  // A failed unminimize does not stop show and set_focus from running, in that order.
  window.fail("unminimize");  // errors are ignored and the next steps still run
  expect_resolved(*invoke("show_main_window", Json{{"ignored", 1}}), nullptr);
  EXPECT_THAT(window.requests(), ElementsAre("unminimize", "show", "set_focus"));
  EXPECT_TRUE(window.state().visible);
  EXPECT_TRUE(window.state().focused);

  // Without a window named main the command still answers null and leaves every other window
  // untouched.
  app_.remove_window("main");
  auto& other = app_.add_window("other");
  expect_resolved(*invoke("show_main_window"), nullptr);
  EXPECT_THAT(other.requests(), ::testing::IsEmpty());
}

TEST_F(DispatchCommandTest, SessionCommandsRoundTrip) {
  expect_resolved(*invoke("load_dashboard_session"), nullptr);  // null, never ""
  expect_resolved(*invoke("store_dashboard_session", Json{{"payload", "{\"token\":\"t\"}"}}), nullptr);
  EXPECT_EQ(credential(), "{\"token\":\"t\"}");
  EXPECT_EQ(test_support::read_file(file()), "{\"token\":\"t\"}");
  // Arguments of commands that take none are ignored.
  expect_resolved(*invoke("load_dashboard_session", Json{{"payload", 5}}), "{\"token\":\"t\"}");
  // An array argument is ignored just like an object one, and the clear leaves load answering
  // null.
  expect_resolved(*invoke("clear_dashboard_session", Json::array({1, 2})), nullptr);
  expect_resolved(*invoke("load_dashboard_session"), nullptr);
}

TEST_F(DispatchCommandTest, BlankPayloadClearsBothStores) {
  expect_resolved(*invoke("store_dashboard_session", Json{{"payload", "session"}}), nullptr);
  // A whitespace-only payload is treated as a clear, so both the credential and the file are gone
  // afterwards.
  expect_resolved(*invoke("store_dashboard_session", Json{{"payload", "   "}}), nullptr);
  EXPECT_EQ(credential(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(DispatchCommandTest, PayloadArgumentErrorsTouchNeitherStore) {
  // Every error starts with this prefix naming the argument and the command; a missing key, a null
  // argument object and a wrongly cased key all give the same message.
  const std::string prefix = "invalid args `payload` for command `store_dashboard_session`: ";
  const std::string missing = prefix + "command store_dashboard_session missing required key payload";
  // Numbers are echoed in a fixed style: 2.0 keeps its .0, 1e15 is written out in full as
  // 1000000000000000.0, while 1e21 and 1.25e-7 keep their exponent form.
  const std::pair<Json, std::string> cases[] = {
      {Json::object(), missing},
      {Json(nullptr), missing},
      {Json{{"Payload", "x"}}, missing},
      {Json::parse(R"({"payload":5})"), prefix + "invalid type: integer `5`, expected a string"},
      {Json::parse(R"({"payload":-3})"), prefix + "invalid type: integer `-3`, expected a string"},
      {Json::parse(R"({"payload":1.5})"), prefix + "invalid type: floating point `1.5`, expected a string"},
      {Json::parse(R"({"payload":2.0})"), prefix + "invalid type: floating point `2.0`, expected a string"},
      {Json::parse(R"({"payload":1e21})"), prefix + "invalid type: floating point `1e21`, expected a string"},
      {Json::parse(R"({"payload":1.25e-7})"), prefix + "invalid type: floating point `1.25e-7`, expected a string"},
      {Json::parse(R"({"payload":0.001})"), prefix + "invalid type: floating point `0.001`, expected a string"},
      {Json::parse(R"({"payload":1e15})"),
       prefix + "invalid type: floating point `1000000000000000.0`, expected a string"},
      {Json::parse(R"({"payload":null})"), prefix + "invalid type: null, expected a string"},
      {Json::parse(R"({"payload":true})"), prefix + "invalid type: boolean `true`, expected a string"},
      {Json::parse(R"({"payload":["a"]})"), prefix + "invalid type: sequence, expected a string"},
      {Json::parse(R"({"payload":{"a":1}})"), prefix + "invalid type: map, expected a string"},
  };
  for (const auto& [args, error] : cases) {
    SCOPED_TRACE(args.dump());
    expect_rejected(*invoke("store_dashboard_session", args), error);
  }
  // No case touched the credential store or even created the app's data folder.
  EXPECT_EQ(credentials_->operation_count(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "ai.ruvo.desktop"));
}

// With writes failing and LOCALAPPDATA, XDG_DATA_HOME and HOME unset, the store's own error text
// becomes the rejection word for word.
TEST_F(DispatchCommandTest, SessionStoreErrorsAreTheReplyUnchanged) {
  credentials_->fail_writes("Platform secure storage failure: denied");
  env_.unset("LOCALAPPDATA");
  env_.unset("XDG_DATA_HOME");
  env_.unset("HOME");
  expect_rejected(*invoke("store_dashboard_session", Json{{"payload", "x"}}),
                  "Platform secure storage failure: denied");
  // A failed credential removal is likewise the rejection of clear_dashboard_session.
  credentials_->fail_removals("Platform secure storage failure: gone");
  expect_rejected(*invoke("clear_dashboard_session"), "Platform secure storage failure: gone");
}

TEST_F(DispatchCommandTest, UpdateCommandsAnswerFromAWorkerThreadAfterDispatchReturned) {
  auto check = invoke("check_for_updates", Json{{"ignored", true}});
  auto install = invoke("check_and_install_updates");
  // Both tasks wait for the release, so neither can have answered while the handler ran.
  EXPECT_EQ(check->reply_count(), 0);
  EXPECT_EQ(install->reply_count(), 0);
  updater_.let_tasks_answer();

  // Each wait is bounded at ten seconds, so a lost reply fails the assertion below instead of
  // hanging the test.
  auto check_reply = check->wait_for_reply(10s);
  auto install_reply = install->wait_for_reply(10s);
  ASSERT_TRUE(check_reply && install_reply);
  EXPECT_EQ(check_reply->value.dump(), R"({"available":false,"version":null,"notes":null})");
  EXPECT_EQ(install_reply->value.dump(), R"({"available":false,"installed":false,"version":null,"error":null})");
  // The tasks ran on a thread other than the test thread, which is the thread that called the
  // handler.
  EXPECT_NE(updater_.ran_on.load(), std::this_thread::get_id());
}

TEST_F(DispatchCommandTest, RelaunchRunsOnTheCallingThreadAndNeverAnswers) {
  auto resolver = invoke("relaunch_app");
  // The count is already one when invoke returns, so relaunch ran on the calling thread.
  EXPECT_EQ(updater_.relaunches, 1);
  EXPECT_EQ(resolver->reply_count(), 0);
}

}  // namespace
}  // namespace ruvo::shell
