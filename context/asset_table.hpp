// The dashboard's files, compressed into the executable at build time, and the script hashes that
// go with them. Both tables are immutable and shared by every request without locking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::context {

// One file of the export: its key ("/index.html") and its bytes as one Brotli stream.
struct AssetEntry {
  std::string_view key;
  std::span<const std::uint8_t> compressed;
  std::size_t uncompressed_size = 0;
};

// The hash with which the build step places keys in the slot table; lookups must use the same one,
// so it is fixed here (64-bit FNV-1a over the key's bytes).
constexpr std::uint64_t asset_key_hash(std::string_view key) noexcept {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char byte : key) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The data the build step generates; the tables only view it.
struct GeneratedAssets {
  std::span<const AssetEntry> entries;
  // Open-addressing slots over `entries` (index + 1, 0 = empty); size is a power of two.
  std::span<const std::uint32_t> slots;
};

class AssetTable {
 public:
  AssetTable() = default;
  explicit AssetTable(GeneratedAssets data) : data_(data) {}

  // The entry under exactly this key, in constant time.
  const AssetEntry* find(std::string_view key) const;
  // The uncompressed bytes of the entry, decompressed into a fresh buffer on every call.
  std::optional<std::string> get(std::string_view key) const;
  std::span<const AssetEntry> entries() const { return data_.entries; }

 private:
  GeneratedAssets data_;
};

enum class CspHashKind { Script };

struct CspHash {
  CspHashKind kind = CspHashKind::Script;
  std::string_view source;  // 'sha256-<base64>' (53 characters)
};

struct PageHashes {
  std::string_view page_key;
  std::span<const CspHash> hashes;  // the page's inline scripts, in document order
};

struct GeneratedCspHashes {
  std::span<const CspHash> global;    // one per script file of the table
  std::span<const PageHashes> pages;  // sorted by page_key
};

class CspHashTable {
 public:
  CspHashTable() = default;
  explicit CspHashTable(GeneratedCspHashes data) : data_(data) {}

  // The global script hashes followed by the page's own inline-script hashes.
  std::vector<std::string_view> hashes(std::string_view key) const;

 private:
  GeneratedCspHashes data_;
};

struct EmbeddedAssets {
  AssetTable assets;
  CspHashTable csp_hashes;
};

// The tables generated from the dashboard export linked into this executable.
EmbeddedAssets embedded_assets();

}  // namespace ruvo::context
