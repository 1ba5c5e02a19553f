// The generated sources that put the export into a program: an assembler file that includes the blob
// of all Brotli streams as it is, and a C++ file with the entry, slot and hash tables over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ruvo::embed {

struct TableEntry {
  std::string key;
  std::size_t offset = 0;  // into the blob
  std::size_t compressed_size = 0;
  std::size_t uncompressed_size = 0;
};

struct PageScriptHashes {
  std::string page_key;
  std::vector<std::string> hashes;
};

struct Tables {
  std::string symbol;  // the blob's linker symbol
  std::size_t blob_size = 0;
  std::vector<TableEntry> entries;  // sorted by key
  std::vector<std::uint32_t> slots;
  std::vector<std::string> global_hashes;
  std::vector<PageScriptHashes> pages;  // sorted by page key
};

// `blob_path` is written into the `.incbin` directive; `blob_digest` only marks which blob it is, so
// that the file changes, and is reassembled, whenever the blob does.
std::string assembler_source(const std::string& symbol, const std::string& blob_path, const std::string& blob_digest);
std::string table_source(const Tables& tables, const std::string& export_dir);

}  // namespace ruvo::embed
