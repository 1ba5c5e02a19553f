// ruvo-embed: turns a static export into the program's embedded file table and script-hash tables.
//
//   ruvo-embed --export <dir> --out-dir <dir> --name <name> [--quality <0-11>]
//
// writes <out-dir>/<name>.blob (all Brotli streams), <name>.S (includes the blob) and <name>.cpp (the
// tables, defining ruvo::context::embedded_assets()), each only when its contents change.
#include <fmt/format.h>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sodium.h>

#include "tools/embed/compressed_files.hpp"
#include "tools/embed/digests.hpp"
#include "tools/embed/export_files.hpp"
#include "tools/embed/file_io.hpp"
#include "tools/embed/inline_scripts.hpp"
#include "tools/embed/slot_table.hpp"
#include "tools/embed/table_sources.hpp"

namespace fs = std::filesystem;
using namespace ruvo::embed;

namespace {

// Filled by parse_options; quality keeps 11 unless --quality is given, and only 0 to 11 passes the
// check after parsing.
struct Options {
  fs::path export_dir;
  fs::path out_dir;
  std::string name;
  int quality = 11;
};

constexpr std::string_view kUsage = "usage: ruvo-embed --export <dir> --out-dir <dir> --name <name> [--quality <0-11>]";

// Flags are read as flag/value pairs, and a repeated flag overwrites the earlier value. An unknown
// flag rejects the whole command line. An even argc means a flag is missing its value: with argc 4
// the loop reads the pair at 1 and 2, skips the flag at 3, and the check below rejects it.
std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--export") {
      options.export_dir = value;
    } else if (flag == "--out-dir") {
      options.out_dir = value;
    } else if (flag == "--name") {
      options.name = value;
    } else if (flag == "--quality") {
      options.quality = std::atoi(value);
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.export_dir.empty() || options.out_dir.empty() || options.name.empty() ||
      options.quality < 0 || options.quality > 11) {
    return std::nullopt;
  }
  return options;
}

// Each byte outside ASCII letters and digits becomes '_', so the name "site-v2" gives the symbol
// "ruvo_embed_site_v2_blob".
std::string symbol_for(std::string_view name) {
  std::string symbol = "ruvo_embed_";
  for (char c : name) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    symbol += word ? c : '_';
  }
  return symbol + "_blob";
}

// Reports to stderr with the tool's prefix and returns 1, which main passes on as the exit status.
int fail(std::string_view message) {
  std::fputs(fmt::format("ruvo-embed: {}\n", message).c_str(), stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse_options(argc, argv);
  if (!options) return fail(kUsage);
  // A negative result means libsodium could not be set up, so the run stops before any hashing.
  if (sodium_init() < 0) return fail("libsodium failed to initialise");

  auto files = read_export(options->export_dir);
  if (!files) return fail(files.error());
  // Stream i belongs to file i, and the loop below relies on that pairing. The compression cache
  // sits beside the outputs as <name>.cache.
  auto streams = compress_files(*files, options->quality, options->out_dir / (options->name + ".cache"));
  if (!streams) return fail(streams.error());

  Tables tables;
  tables.symbol = symbol_for(options->name);
  std::string blob;
  std::vector<std::string> keys;
  std::size_t uncompressed = 0;
  // Each entry's offset is the blob size before its stream is appended, so the streams lie back to
  // back. For example, streams of 10 and 5 bytes get offsets 0 and 10, giving a 15-byte blob. keys
  // keeps the entries' order, so a slot value of index + 1 names an entry.
  for (std::size_t i = 0; i < files->size(); ++i) {
    const ExportFile& file = (*files)[i];
    const std::string& stream = (*streams)[i];
    tables.entries.push_back({file.key, blob.size(), stream.size(), file.bytes.size()});
    keys.push_back(file.key);
    blob += stream;
    uncompressed += file.bytes.size();
    // A .js file is hashed as a whole. An .html page contributes the hashes of its inline scripts,
    // and a page with none is left out of tables.pages.
    if (file.key.ends_with(".js")) tables.global_hashes.push_back(script_hash_source(file.bytes));
    if (file.key.ends_with(".html")) {
      PageScriptHashes page{file.key, {}};
      for (const std::string& script : inline_scripts(file.bytes)) page.hashes.push_back(script_hash_source(script));
      if (!page.hashes.empty()) tables.pages.push_back(std::move(page));
    }
  }
  tables.blob_size = blob.size();
  tables.slots = build_slot_table(keys);

  const fs::path base = options->out_dir / options->name;
  // The path is made absolute because the .S file names the blob through it, wherever it is later
  // assembled.
  const fs::path blob_path = fs::absolute(base.string() + ".blob");
  const std::string assembler = assembler_source(tables.symbol, blob_path.string(), sha256_hex(blob));
  const std::string source = table_source(tables, fs::absolute(options->export_dir).string());
  int written = 0;
  // The three outputs are written in order, and written counts the results of write_if_changed.
  // The first failure ends the run, and outputs already written stay on disk.
  for (const auto& [path, contents] : {std::pair{blob_path, std::string_view(blob)},
                                       std::pair{fs::path(base.string() + ".S"), std::string_view(assembler)},
                                       std::pair{fs::path(base.string() + ".cpp"), std::string_view(source)}}) {
    auto result = write_if_changed(path, contents);
    if (!result) return fail(result.error());
    written += *result;
  }
  std::fputs(fmt::format("ruvo-embed: {} files, {} bytes, {} compressed; {} slots (longest probe {}); "
                         "{} of 3 outputs rewritten\n",
                         files->size(), uncompressed, blob.size(), tables.slots.size(),
                         longest_probe(tables.slots, keys), written)
                 .c_str(),
             stdout);
  return 0;
}
