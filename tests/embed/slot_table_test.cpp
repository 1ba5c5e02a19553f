/*
 * Builds a slot table for 20,000 keys, checks its probe bound and its shape, then looks up every
 * key through an `AssetTable` built on those slots.
 */
#include "tools/embed/slot_table.hpp"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "context/asset_table.hpp"

namespace ruvo::context {
namespace {

TEST(SlotTable, FindsEveryKeyOfALargeTableWithinTheProbeBound) {
  std::vector<std::string> keys;
  // Multiplying by the constant wraps in 32 bits and varies the hex prefix; the "-i" suffix keeps
  // every key distinct.
  for (int i = 0; i < 20000; ++i) keys.push_back(fmt::format("/_next/static/chunks/{:x}-{}.js", i * 2654435761u, i));
  const std::vector<std::uint32_t> slots = embed::build_slot_table(keys);
  EXPECT_LE(embed::longest_probe(slots, keys), embed::kMaxProbes);
  // The table has at least twice as many slots as keys, and its size is a power of two, since x &
  // (x-1) is 0 only for powers of two.
  EXPECT_GE(slots.size(), 2 * keys.size());
  EXPECT_EQ(slots.size() & (slots.size() - 1), 0u);

  std::vector<AssetEntry> entries;
  for (const std::string& key : keys) entries.push_back(AssetEntry{key, {}, 0});
  const AssetTable table(GeneratedAssets{entries, slots});
  // `find` gives back the address of the entry itself; a key not in the table gives nullptr.
  for (const AssetEntry& entry : entries) ASSERT_EQ(table.find(entry.key), &entry);
  EXPECT_EQ(table.find("/_next/static/chunks/missing.js"), nullptr);
}

}  // namespace
}  // namespace ruvo::context
