/*
 * Builds the slot table by linear probing. place puts each key at its hash's home slot, walking
 * forward with wraparound to the first empty slot. build_slot_table doubles the size until
 * longest_probe finds no key more than kMaxProbes away, or the size reaches 2^26.
 */
#include "tools/embed/slot_table.hpp"

#include <algorithm>
#include <bit>

#include "context/asset_table.hpp"

namespace ruvo::embed {
namespace {

std::size_t home_slot(const std::string& key, std::size_t size) {
  // Masking works as a modulo only because the size is a power of two.
  return static_cast<std::size_t>(context::asset_key_hash(key)) & (size - 1);
}

std::vector<std::uint32_t> place(std::span<const std::string> keys, std::size_t size) {
  std::vector<std::uint32_t> slots(size, 0);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t slot = home_slot(keys[i], size);
    while (slots[slot] != 0) slot = (slot + 1) & (size - 1);
    slots[slot] = static_cast<std::uint32_t>(i + 1);
  }
  return slots;
}

}  // namespace

std::size_t longest_probe(std::span<const std::uint32_t> slots, std::span<const std::string> keys) {
  std::size_t longest = 0;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot] == 0) continue;
    const std::size_t home = home_slot(keys[slots[slot] - 1], slots.size());
    // Masking handles wraparound: in 8 slots, a key with home 6 that sits at 1 gives (1 - 6) & 7 =
    // 3.
    longest = std::max(longest, (slot - home) & (slots.size() - 1));
  }
  return longest;
}

std::vector<std::uint32_t> build_slot_table(std::span<const std::string> keys) {
  constexpr std::size_t kLargest = std::size_t{1} << 26;
  // For example, 5 keys start at bit_ceil(10) = 16 slots, and no keys start at 2.
  std::size_t size = std::bit_ceil(std::max<std::size_t>(2 * keys.size(), 2));
  std::vector<std::uint32_t> slots = place(keys, size);
  while (longest_probe(slots, keys) > kMaxProbes && size < kLargest) {
    size *= 2;
    slots = place(keys, size);
  }
  return slots;
}

}  // namespace ruvo::embed
