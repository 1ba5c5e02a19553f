// The IPC bridge's platform-neutral core: every request from a page passes its checks here, then goes
// to a facility (when the capabilities grant it) or to the shell's command handler, and its answer is
// encoded for the channel that carried it. Back ends only move bytes in and out.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/capabilities.hpp"
#include "src/ipc/reply.hpp"
#include "src/ipc/request.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::ipc {

// The window shell's permission error for a facility command the capabilities do not grant.
std::string permission_error(std::string_view facility, std::string_view command, std::string_view window_label,
                             bool facility_registered);
// The answer to a command nobody handles.
std::string command_not_found(std::string_view name);

// A resolver that hands the encoded reply to `answer` once; later calls are ignored.
std::shared_ptr<platform::Resolver> make_reply_resolver(std::function<void(IpcReply)> answer);

class IpcRouter {
 public:
  IpcRouter(std::string invoke_key, std::vector<const context::Capability*> capabilities,
            platform::CommandHandler shell_commands);

  // Facilities answer `plugin:<name>|…`; they must outlive the router.
  void add_facility(platform::Facility& facility);

  // Checks `request` and, unless it is dropped, runs it; `answer` then receives the reply exactly once
  // (at once, or later from whichever thread finishes the command). A dropped request gets no answer.
  std::optional<DropReason> route(platform::AppHandle& app, IpcRequest request, std::function<void(IpcReply)> answer);

  const std::string& invoke_key() const { return invoke_key_; }
  std::uint64_t dropped() const { return dropped_.load(); }
  std::uint64_t reached() const { return reached_.load(); }

 private:
  std::string invoke_key_;
  std::vector<const context::Capability*> capabilities_;
  platform::CommandHandler shell_commands_;
  std::map<std::string, platform::Facility*, std::less<>> facilities_;
  std::atomic<std::uint64_t> dropped_{0};
  std::atomic<std::uint64_t> reached_{0};
};

}  // namespace ruvo::ipc
