// The freedesktop.org entry that starts the application with a link, and the default handler line.
#include <gtest/gtest.h>

#include <string>

#include "src/desktop/desktop_entry.hpp"
#include "tests/support/scheme_registration.hpp"

namespace ruvo::platform {
namespace {

using test_support::registration;

TEST(DesktopEntry, StartsTheExecutableWithTheLink) {
  auto text = desktop::desktop_entry_text(registration("/opt/Ruvo/ruvo-desktop"));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "[Desktop Entry]\nType=Application\nName=Ruvo\nComment=URL:ai.ruvo.desktop protocol\n"
            "Exec=/opt/Ruvo/ruvo-desktop %u\nTerminal=false\nNoDisplay=true\nMimeType=x-scheme-handler/ruvo;\n");
  // Reserved characters of the path cannot change the command.
  EXPECT_EQ(desktop::quote_exec_argument("/a b/\"x\"/$HOME/`id`/100%/back\\slash"),
            "\"/a b/\\\"x\\\"/\\$HOME/\\`id\\`/100%%/back\\\\slash\"");
  auto escaped = desktop::desktop_entry_text(registration("/odd\\dir/line\nbreak"));
  ASSERT_TRUE(escaped);
  EXPECT_NE(escaped->find("Exec=\"/odd\\\\\\\\dir/line\\nbreak\" %u\n"), std::string::npos) << *escaped;
  EXPECT_FALSE(desktop::desktop_entry_text(registration("/opt/\xff/ruvo")));
}

TEST(DesktopEntry, TheDefaultHandlerLineIsSetAndEverythingElseKept) {
  const std::string line = "x-scheme-handler/ruvo=ai.ruvo.desktop.desktop";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"", "[Default Applications]\n" + line + "\n"},
      {"[Added Associations]\ntext/plain=a.desktop;\n",
       "[Added Associations]\ntext/plain=a.desktop;\n\n[Default Applications]\n" + line + "\n"},
      {"[Default Applications]\ntext/html=b.desktop\n\n[Added Associations]\nx=y\n",
       "[Default Applications]\ntext/html=b.desktop\n" + line + "\n\n[Added Associations]\nx=y\n"},
      {"# mine\n[Default Applications]\nx-scheme-handler/ruvo = old.desktop\ntext/html=b.desktop",
       "# mine\n[Default Applications]\n" + line + "\ntext/html=b.desktop\n"},
      {"[Added Associations]\nx-scheme-handler/ruvo=other.desktop;\n[Default Applications]\n",
       "[Added Associations]\nx-scheme-handler/ruvo=other.desktop;\n[Default Applications]\n" + line + "\n"},
      // A vertical tab is part of a key to desktop readers: that line is another key, and kept.
      {"[Default Applications]\n\v" + line + "\n", "[Default Applications]\n\v" + line + "\n" + line + "\n"},
      // A header after a carriage return and tabs still ends the group, as desktop readers see it.
      {"[Default Applications]\n\t\r\t[Added Associations]\nx=y\n",
       "[Default Applications]\n" + line + "\n\t\r\t[Added Associations]\nx=y\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(desktop::with_default_handler(c.in, "x-scheme-handler/ruvo", "ai.ruvo.desktop.desktop"), c.out) << c.in;
  }
}

}  // namespace
}  // namespace ruvo::platform
