#include <gtest/gtest.h>

#include "tools/embed/inline_scripts.hpp"

namespace ruvo::embed {
namespace {

using Scripts = std::vector<std::string>;

TEST(InlineScripts, FindsWhatTheBrowsersTokenizerFinds) {
  const struct {
    std::string_view html;
    Scripts scripts;
  } cases[] = {
      {"<script>a()</script>", {"a()"}},
      {"<p>x</p><script>\n  a();\n</script><script>b()</script>", {"\n  a();\n", "b()"}},
      {"<script></script>", {""}},
      // External scripts are hashed as files, not here.
      {"<script src=\"/a.js\"></script><script async src=/b.js></script><script src></script>", {}},
      {"<script SRC='/a.js'>ignored()</script>", {}},
      {"<script data-src=\"x\" srcset=y>kept()</script>", {"kept()"}},
      {"<script data-x='src=\"/a.js\"'>kept()</script>", {"kept()"}},
      {"<script data-x=\"a > b\" id=q>kept()</script>", {"kept()"}},
      {"<script type=\"application/json\">{\"a\":1}</script>", {"{\"a\":1}"}},
      {"<script type=module>import('/a.js')</script>", {"import('/a.js')"}},
      {"<SCRIPT>upper()</SCRIPT>", {"upper()"}},
      {"<ScRiPt>mixed()</sCrIpT >", {"mixed()"}},
      {"<script/>self()</script>", {"self()"}},
      // Inside a script only "</script" followed by a tag-name end closes it.
      {"<script>if (a</b) x = \"</div>\";</script>", {"if (a</b) x = \"</div>\";"}},
      {"<script>s = '</scripts>'</script>", {"s = '</scripts>'"}},
      {"<script>a()</script\n>b", {"a()"}},
      {"<script>a()</script foo=\"bar\">", {"a()"}},
      {"<script>a()</script/>", {"a()"}},
      // "<!--" with a nested "<script" escapes the next "</script" (the tokenizer's double escape).
      {"<script><!-- x = '<script>'; --></script>", {"<!-- x = '<script>'; -->"}},
      {"<script><!--<script></script>--></script>", {"<!--<script></script>-->"}},
      {"<script><!--<script>--></script>", {"<!--<script>-->"}},
      {"<script><!-- a --></script>", {"<!-- a -->"}},
      // Comments and text-only elements hold no scripts.
      {"<!-- <script>no()</script> --><script>yes()</script>", {"yes()"}},
      {"<!----><!---><!--><script>yes()</script>", {"yes()"}},
      {"<!-- a -- b --!><script>yes()</script>", {"yes()"}},
      {"<!DOCTYPE html><![CDATA[<script>no()]]><script>yes()</script>", {"yes()"}},
      {"<style>/*<script>no()</script>*/</style><script>yes()</script>", {"yes()"}},
      {"<textarea><script>no()</script></textarea><title><script>no()</script></TITLE>", {}},
      {"<noscript><script>no()</script></noscript>", {}},
      {"<scripts>no()</scripts><scriptx>no()</scriptx>", {}},
      {"a < b <script>yes()</script>", {"yes()"}},
      // What the browser reads: line breaks normalised, NUL as U+FFFD, an open script running to the end.
      {"<script>a();\r\nb();\rc();</script>", {"a();\nb();\nc();"}},
      {std::string_view("<script>a\0b</script>", 20),
       {"a\xEF\xBF\xBD"
        "b"}},
      {"<script>unclosed()", {"unclosed()"}},
      {"<script>unclosed()</script", {"unclosed()</script"}},
      {"<script src=\"unterminated", {}},
      {"<!-- unterminated <script>no()</script>", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(inline_scripts(c.html), c.scripts) << "html: " << c.html;
  }
}

}  // namespace
}  // namespace ruvo::embed
