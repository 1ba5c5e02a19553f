/*
 * Tests the names and the payload a second start uses to pass its working folder and arguments to
 * the running instance. `encode_second_start` writes the folder, then each argument, joined by
 * bars and ended by a zero byte. `decode_second_start` reads the payload back up to the first zero
 * byte.
 */
#include <gtest/gtest.h>

#include "src/desktop/single_instance.hpp"

namespace ruvo::platform {
namespace {

using Strings = std::vector<std::string>;

// Each name is the identifier plus its own suffix, so the lock, the window class and the window
// title never coincide.
TEST(HandoverPayload, NamesComeFromTheIdentifier) {
  auto names = desktop::single_instance_names("ai.ruvo.desktop");
  EXPECT_EQ(names.lock, "ai.ruvo.desktop-sim");
  EXPECT_EQ(names.window_class, "ai.ruvo.desktop-sic");
  EXPECT_EQ(names.window_title, "ai.ruvo.desktop-siw");
}

TEST(HandoverPayload, WorkingFolderBarArgumentsJoinedByBarsAndAZeroByte) {
  using namespace std::string_literals;
  EXPECT_EQ(desktop::encode_second_start("/home/u", {"/opt/ruvo", "ruvo://x"}), "/home/u|/opt/ruvo|ruvo://x\0"s);
  // A folder that is not valid UTF-8 is sent empty, but its bar still comes first so the arguments
  // keep their places.
  EXPECT_EQ(desktop::encode_second_start("/home/\xff", {"/opt/ruvo"}), "|/opt/ruvo\0"s);  // not Unicode: sent empty
}

TEST(HandoverPayload, ReadingStopsAtTheZeroByteRepairsUtf8AndSplitsAtEveryBar) {
  using namespace std::string_literals;
  struct Case {
    std::string payload;
    std::string dir;
    Strings args;
  };
  // These payloads carry no escapes, so every bar splits. Bytes after the zero byte are dropped,
  // and a payload without one is read to its end. "|\0" gives an empty folder and one empty
  // argument, while "\0" gives none. An invalid byte becomes U+FFFD.
  const Case cases[] = {
      {"/home/u|/opt/ruvo|ruvo://x\0"s, "/home/u", {"/opt/ruvo", "ruvo://x"}},
      {"/w|/opt/ruvo|a|b\0ignored|c"s, "/w", {"/opt/ruvo", "a", "b"}},  // "a|b" was one argument
      {"/w|/opt/ruvo"s, "/w", {"/opt/ruvo"}},                           // no zero byte: up to the end
      {"|\0"s, "", {""}},
      {"\0"s, "", {}},
      {"/w|caf\xc3\xa9|bad\xff\0"s, "/w", {"caf\xc3\xa9", "bad\xEF\xBF\xBD"}},
  };
  for (const auto& c : cases) {
    auto start = desktop::decode_second_start(c.payload);
    EXPECT_EQ(start.working_dir, c.dir) << c.payload;
    EXPECT_EQ(start.args, c.args) << c.payload;
  }
  // Encoding and then decoding plain arguments gives back the same folder and list.
  auto round = desktop::decode_second_start(desktop::encode_second_start("/home/u", {"/opt/ruvo", "ruvo://dashboard"}));
  EXPECT_EQ(round.working_dir, "/home/u");
  EXPECT_EQ(round.args, (Strings{"/opt/ruvo", "ruvo://dashboard"}));
}

}  // namespace
}  // namespace ruvo::platform
