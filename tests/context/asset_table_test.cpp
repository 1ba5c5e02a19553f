#include <fmt/format.h>
#include <set>

#include <gtest/gtest.h>

#include "context/asset_table.hpp"
#include "tests/assets/test_support.hpp"
#include "tools/embed/slot_table.hpp"

namespace ruvo::context {
namespace {

TEST(EmbeddedAssets, HoldEveryFixtureFileByteForByte) {
  const EmbeddedAssets assets = embedded_assets();
  const auto files = testing::fixture_files();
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
  for (const AssetEntry& entry : table.entries()) EXPECT_EQ(table.find(entry.key), &entry);
  for (std::string_view key : {"index.html", "/INDEX.html", "/index.htm", "/index.html/", "/index.html ", "",
                               "/", "/login", "/login/", "/_next/static/chunks/A.js", "/media/cafe menu.txt"}) {
    EXPECT_EQ(table.find(key), nullptr) << key;
    EXPECT_EQ(table.get(key), std::nullopt) << key;
  }
  EXPECT_EQ(AssetTable().find("/index.html"), nullptr);
}

TEST(EmbeddedAssets, ScriptHashesMatchAnIndependentComputation) {
  const EmbeddedAssets assets = embedded_assets();
  const testing::IndependentHashes independent = testing::independent_hashes();
  ASSERT_FALSE(independent.global.empty());
  ASSERT_EQ(independent.pages.size(), 6u);  // the pages with inline scripts
  for (const AssetEntry& entry : assets.assets.entries()) {
    SCOPED_TRACE(std::string(entry.key));
    std::vector<std::string> expected = independent.global;
    if (auto page = independent.pages.find(std::string(entry.key)); page != independent.pages.end()) {
      expected.insert(expected.end(), page->second.begin(), page->second.end());
    }
    const std::vector<std::string_view> hashes = assets.csp_hashes.hashes(entry.key);
    EXPECT_EQ(std::vector<std::string>(hashes.begin(), hashes.end()), expected);
    for (std::string_view hash : hashes) EXPECT_EQ(hash.size(), 53u);
  }
  EXPECT_EQ(assets.csp_hashes.hashes("/not-a-page.html").size(), independent.global.size());
}

TEST(SlotTable, FindsEveryKeyOfALargeTableWithinTheProbeBound) {
  std::vector<std::string> keys;
  for (int i = 0; i < 20000; ++i) keys.push_back(fmt::format("/_next/static/chunks/{:x}-{}.js", i * 2654435761u, i));
  const std::vector<std::uint32_t> slots = embed::build_slot_table(keys);
  EXPECT_LE(embed::longest_probe(slots, keys), embed::kMaxProbes);
  EXPECT_GE(slots.size(), 2 * keys.size());
  EXPECT_EQ(slots.size() & (slots.size() - 1), 0u);

  std::vector<AssetEntry> entries;
  for (const std::string& key : keys) entries.push_back(AssetEntry{key, {}, 0});
  const AssetTable table(GeneratedAssets{entries, slots});
  for (const AssetEntry& entry : entries) ASSERT_EQ(table.find(entry.key), &entry);
  EXPECT_EQ(table.find("/_next/static/chunks/missing.js"), nullptr);
}

}  // namespace
}  // namespace ruvo::context
