#include <gtest/gtest.h>

#include "src/assets/path_key.hpp"

namespace ruvo::platform {
namespace {

TEST(AssetKeyForTarget, BuildsTheKeyWithoutResolvingAnything) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/?a=1", "/index.html"},
      {"/#top", "/index.html"},
      {"/login", "/login"},
      {"/login/", "/login"},
      {"/login//", "/login"},  // one trailing "/" goes; the empty component that remains is no component
      {"/login/index.txt?_rsc=1", "/login/index.txt"},
      {"/a#frag?not-a-query", "/a"},
      {"/a?b#c/", "/a"},
      {"//a///b", "/a/b"},
      {"/a/./b/../c", "/a/./b/../c"},
      {"/../../etc/passwd", "/../../etc/passwd"},
      {"/%2e%2e/x", "/../x"},
      {"/%64ashboard/index.html", "/dashboard/index.html"},
      {"/a%2Fb", "/a/b"},
      {"/a%2f", "/a"},  // decoding happens after the trailing "/" was removed; empty components go
      {"/%2F", "/"},
      {"//", "/"},
      {"/a b", "/a b"},
  };
  for (const auto& [target, key] : cases) {
    EXPECT_EQ(assets::asset_key_for_target(target), key) << "target: " << target;
  }
}

TEST(PercentDecodeLossy, DecodesBytesThenReplacesInvalidUtf8) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain", "plain"},
      {"%41%62%63", "Abc"},
      {"%c3%A9", "\xC3\xA9"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"%F0%9F%98%80", "\xF0\x9F\x98\x80"},
      // A "%" without two hex digits after it stays as it is.
      {"%", "%"},
      {"a%", "a%"},
      {"%4", "%4"},
      {"%zz", "%zz"},
      {"%%41", "%A"},
      {"%G1", "%G1"},
      // Bytes that are not UTF-8 become U+FFFD, one per maximal invalid subsequence.
      {"%FF", "\xEF\xBF\xBD"},
      {"a%80b",
       "a\xEF\xBF\xBD"
       "b"},
      {"%E2%82", "\xEF\xBF\xBD"},
      {"%E2%82x",
       "\xEF\xBF\xBD"
       "x"},
      {"%C0%AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"%F4%90%80%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"%F0%9F%98", "\xEF\xBF\xBD"},
      {"\xC3", "\xEF\xBF\xBD"},
      {"%00", std::string_view("\0", 1)},
  };
  for (const auto& [text, decoded] : cases) {
    EXPECT_EQ(assets::percent_decode_lossy(text), decoded) << "text: " << text;
  }
}

}  // namespace
}  // namespace ruvo::platform
