// The open-addressing slots through which the table finds a key in constant time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ruvo::embed {

// Slots holding entry index + 1 (0 = empty), placed by `context::asset_key_hash` with linear probing.
// The size is a power of two at least twice the number of keys, doubled until no key sits more than
// `kMaxProbes` slots from where its hash points, so every lookup ends after a few probes.
inline constexpr std::size_t kMaxProbes = 8;
std::vector<std::uint32_t> build_slot_table(std::span<const std::string> keys);

// How many slots past its home slot the farthest key sits.
std::size_t longest_probe(std::span<const std::uint32_t> slots, std::span<const std::string> keys);

}  // namespace ruvo::embed
