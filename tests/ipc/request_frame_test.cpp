#include <gtest/gtest.h>

#include "src/ipc/request.hpp"

namespace ruvo::platform {
namespace {

constexpr std::string_view kKey = "0123456789abcdefghij";

ipc::IpcRequest message_from(bool proven, std::string key = std::string(kKey)) {
  return {.channel = ipc::IpcChannel::Message,
          .command = "store_dashboard_session",
          .invoke_key = std::move(key),
          .view_url = "app://localhost/dashboard/",
          .window_label = "main",
          .origin_proven = proven};
}

// A sandboxed frame holding the key reached a command through the message channel.
TEST(IpcChecksFrame, MessagesWithoutProofOfTheOriginAreDropped) {
  EXPECT_EQ(ipc::check_request(message_from(true), kKey), std::nullopt);
  EXPECT_EQ(ipc::check_request(message_from(false), kKey), ipc::DropReason::ForeignFrame);
  // The key is checked first, so a frame without it is dropped for the key.
  EXPECT_EQ(ipc::check_request(message_from(false, ""), kKey), ipc::DropReason::MissingKey);
  EXPECT_EQ(ipc::describe(ipc::DropReason::ForeignFrame), "the request comes from a frame of another origin");
}

}  // namespace
}  // namespace ruvo::platform
