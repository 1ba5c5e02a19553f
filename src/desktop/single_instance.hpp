// The hand-over between a second start and the running instance: the names of the objects both
// processes find each other by, and the payload the second start sends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::desktop {

// The names formed from the application identifier: the lock ("{}-sim"), the message window's class
// and title ("{}-sic", "{}-siw"). The gtk back end names its lock file and socket from the first two.
struct SingleInstanceNames {
  std::string lock;
  std::string window_class;
  std::string window_title;
};
SingleInstanceNames single_instance_names(std::string_view identifier);

// The data tag of the Windows message that carries the payload.
inline constexpr unsigned long kSingleInstanceDataTag = 1542;

struct SecondStart {
  std::string working_dir;
  std::vector<std::string> args;  // the program path first
};

// The working folder, "|", the arguments joined by "|", then a zero byte; a "|" or "\" inside a piece
// is preceded by "\". A working folder that is not valid UTF-8 is sent empty.
std::string encode_second_start(std::string_view working_dir, const std::vector<std::string>& args);

// Reads up to the first zero byte (or the end), replaces invalid UTF-8 and splits at every "|" not
// escaped by "\": the first piece is the working folder, the rest the arguments.
SecondStart decode_second_start(std::string_view payload);

}  // namespace ruvo::desktop
