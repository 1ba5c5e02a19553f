/*
 * Checks the embedded asset table against the fixture export on disk, and its script hashes
 * against those a separate Python run computes. Keys are paths with a leading slash. find matches
 * them exactly, and get returns the decompressed bytes.
 */
#include <gtest/gtest.h>

#include "context/asset_table.hpp"
#include "tests/support/fixture_export.hpp"

namespace ruvo::context {
namespace {

TEST(EmbeddedAssets, HoldEveryFixtureFileByteForByte) {
  const EmbeddedAssets assets = embedded_assets();
  const auto files = test_support::fixture_files();
  // Equal counts, together with a lookup of every fixture key, mean that the table holds no extra
  // entries.
  ASSERT_EQ(assets.assets.entries().size(), files.size());
  for (const auto& [key, bytes] : files) {
    SCOPED_TRACE(key);
    const AssetEntry* entry = assets.assets.find(key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->key, key);
    EXPECT_EQ(entry->uncompressed_size, bytes.size());
    EXPECT_FALSE(entry->compressed.empty());  // every file is a Brotli stream, the empty one too
    EXPECT_EQ(assets.assets.get(key), bytes);
  }
}

TEST(EmbeddedAssets, FindOnlyExactKeys) {
  const AssetTable table = embedded_assets().assets;
  // find returns a pointer into entries, so each entry must be found at its own address.
  for (const AssetEntry& entry : table.entries()) EXPECT_EQ(table.find(entry.key), &entry);
  for (std::string_view key : {"index.html", "/INDEX.html", "/index.htm", "/index.html/", "/index.html ", "", "/",
                               "/login", "/login/", "/_next/static/chunks/A.js", "/media/cafe menu.txt"}) {
    EXPECT_EQ(table.find(key), nullptr) << key;
    EXPECT_EQ(table.get(key), std::nullopt) << key;
  }
  EXPECT_EQ(AssetTable().find("/index.html"), nullptr);
}

TEST(EmbeddedAssets, ScriptHashesMatchAnIndependentComputation) {
  const EmbeddedAssets assets = embedded_assets();
  const test_support::IndependentHashes independent = test_support::independent_hashes();
  ASSERT_FALSE(independent.global.empty());
  ASSERT_EQ(independent.pages.size(), 6u);  // the pages with inline scripts
  for (const AssetEntry& entry : assets.assets.entries()) {
    SCOPED_TRACE(std::string(entry.key));
    // Each entry's hashes are the global ones followed by its page's own, in that order; an entry
    // without inline scripts gets only the global ones.
    std::vector<std::string> expected = independent.global;
    if (auto page = independent.pages.find(std::string(entry.key)); page != independent.pages.end()) {
      expected.insert(expected.end(), page->second.begin(), page->second.end());
    }
    const std::vector<std::string_view> hashes = assets.csp_hashes.hashes(entry.key);
    EXPECT_EQ(std::vector<std::string>(hashes.begin(), hashes.end()), expected);
    // 53 characters is a quoted sha256- prefix with a 44-character Base64 digest.
    for (std::string_view hash : hashes) EXPECT_EQ(hash.size(), 53u);
  }
  EXPECT_EQ(assets.csp_hashes.hashes("/not-a-page.html").size(), independent.global.size());
}

}  // namespace
}  // namespace ruvo::context
