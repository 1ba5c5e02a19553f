#include "context/asset_table.hpp"

#include <algorithm>

#include <brotli/decode.h>

namespace ruvo::context {

const AssetEntry* AssetTable::find(std::string_view key) const {
  const auto slots = data_.slots;
  if (slots.empty()) return nullptr;
  const std::size_t mask = slots.size() - 1;
  std::size_t slot = static_cast<std::size_t>(asset_key_hash(key)) & mask;
  // The build step keeps every probe sequence short and leaves empty slots, so this ends quickly.
  for (std::size_t probes = 0; probes < slots.size(); ++probes, slot = (slot + 1) & mask) {
    const std::uint32_t index = slots[slot];
    if (index == 0) return nullptr;
    const AssetEntry& entry = data_.entries[index - 1];
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

std::optional<std::string> AssetTable::get(std::string_view key) const {
  const AssetEntry* entry = find(key);
  if (entry == nullptr) return std::nullopt;
  const std::size_t size = entry->uncompressed_size;
  std::string bytes;
  bool ok = false;
  // The buffer is exactly the recorded size: a stream that decodes to more or fewer bytes is corrupt.
  // (The size is taken from the entry, not from the callback: GCC 12's library hands it the capacity.)
  bytes.resize_and_overwrite(size, [&](char* out, std::size_t) {
    std::size_t decoded = size;
    ok = BrotliDecoderDecompress(entry->compressed.size(), entry->compressed.data(), &decoded,
                                 reinterpret_cast<std::uint8_t*>(out)) == BROTLI_DECODER_RESULT_SUCCESS &&
         decoded == size;
    return size;
  });
  if (!ok) return std::nullopt;
  return bytes;
}

std::vector<std::string_view> CspHashTable::hashes(std::string_view key) const {
  std::vector<std::string_view> out;
  const auto page = std::ranges::lower_bound(data_.pages, key, {}, &PageHashes::page_key);
  const bool has_page = page != data_.pages.end() && page->page_key == key;
  out.reserve(data_.global.size() + (has_page ? page->hashes.size() : 0));
  for (const CspHash& hash : data_.global) out.push_back(hash.source);
  if (has_page) {
    for (const CspHash& hash : page->hashes) out.push_back(hash.source);
  }
  return out;
}

}  // namespace ruvo::context
