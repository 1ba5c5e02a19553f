// How the program's path is written into the Exec line of its desktop entry.
#include <gtest/gtest.h>

#include "src/desktop/desktop_entry.hpp"

namespace ruvo::desktop {
namespace {

TEST(ExecArgument, QuotesOnlyAPathWithAReservedCharacter) {
  struct Case {
    std::string_view path, written;
  };
  // Ordinary path bytes, including non-ASCII ones and + = , @, are written as they are. A % is
  // doubled even when the path is not quoted. A space, tab, line break, quote, apostrophe,
  // backslash, redirection, pipe, &, ;, ~, $, glob character, # or parenthesis quotes the whole
  // path. Inside the quotes only ", \, $ and ` get a backslash. The empty path becomes "".
  const Case cases[] = {
      {"/opt/Ruvo/ruvo-desktop", "/opt/Ruvo/ruvo-desktop"},
      {"/home/u/.local/bin/ruvo_desktop-1.0+git=x,y@z", "/home/u/.local/bin/ruvo_desktop-1.0+git=x,y@z"},
      {"/opt/caf\xC3\xA9/ruvo-desktop", "/opt/caf\xC3\xA9/ruvo-desktop"},
      {"/opt/100%/ruvo", "/opt/100%%/ruvo"},
      {"/apps one/ruvo-desktop", "\"/apps one/ruvo-desktop\""},
      {"/a\tb", "\"/a\tb\""},
      {"/a\nb", "\"/a\nb\""},
      {"/a\"b", "\"/a\\\"b\""},
      {"/a'b", "\"/a'b\""},
      {"/a\\b", "\"/a\\\\b\""},
      {"/a>b", "\"/a>b\""},
      {"/a<b", "\"/a<b\""},
      {"/~a", "\"/~a\""},
      {"/a|b", "\"/a|b\""},
      {"/a&b", "\"/a&b\""},
      {"/a;b", "\"/a;b\""},
      {"/$HOME", "\"/\\$HOME\""},
      {"/a*", "\"/a*\""},
      {"/a?", "\"/a?\""},
      {"/#a", "\"/#a\""},
      {"/(a)", "\"/(a)\""},
      {"/`id`", "\"/\\`id\\`\""},
      {"/a b/100%", "\"/a b/100%%\""},
      {"", "\"\""},
  };
  // The path is printed with a failure to name the case.
  for (const Case& c : cases) EXPECT_EQ(exec_argument(c.path), c.written) << c.path;
}

}  // namespace
}  // namespace ruvo::desktop
