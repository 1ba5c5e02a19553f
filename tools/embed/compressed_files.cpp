/*
 * Brotli-compresses every export file on a pool of threads, reusing a cached stream when one named
 * after the file's SHA-256 and quality still decodes back to that file. Names, streams and failure
 * texts sit in per-file vectors with the same indexes, so each worker writes only its own slots
 * and results keep the input order. After all workers finish, the first recorded failure is
 * returned. Otherwise cache entries that no file of this run named are deleted and the streams
 * returned.
 */
#include "tools/embed/compressed_files.hpp"
#include "tools/embed/digests.hpp"
#include "tools/embed/file_io.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include <brotli/decode.h>
#include <brotli/encode.h>

namespace ruvo::embed {
namespace fs = std::filesystem;
namespace {

// The quality is part of the name, so a stream made at one quality is never reused for another,
// e.g. "<hex>-q11.br".
std::string content_name(std::string_view bytes, int quality) {
  return fmt::format("{}-q{}.br", sha256_hex(bytes), quality);
}

std::optional<std::string> compress(std::string_view bytes, int quality) {
  // The buffer is sized to Brotli's worst case for this input, then shrunk to the size actually
  // written.
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

// The table promises valid streams, so each one is checked against its file before it is used.
bool decodes_to(std::string_view stream, std::string_view bytes) {
  // The buffer is exactly the file's size, so a stream that decodes to more bytes fails instead of
  // writing past it. A shorter one fails the size check.
  std::string decoded(bytes.size(), '\0');
  std::size_t size = decoded.size();
  return BrotliDecoderDecompress(stream.size(), reinterpret_cast<const std::uint8_t*>(stream.data()), &size,
                                 reinterpret_cast<std::uint8_t*>(decoded.data())) == BROTLI_DECODER_RESULT_SUCCESS &&
         size == bytes.size() && decoded == bytes;
}

}  // namespace

std::expected<std::vector<std::string>, std::string> compress_files(std::span<const ExportFile> files, int quality,
                                                                    const fs::path& cache_dir) {
  std::error_code error;
  fs::create_directories(cache_dir, error);
  if (error) return std::unexpected(fmt::format("cannot create '{}': {}", cache_dir.string(), error.message()));

  std::vector<std::string> names(files.size());
  std::vector<std::string> streams(files.size());
  std::vector<std::string> failures(files.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // next++ hands out indexes atomically, so each file is claimed by exactly one worker. A worker
    // stops once the counter passes the last file.
    for (std::size_t i = next++; i < files.size(); i = next++) {
      names[i] = content_name(files[i].bytes, quality);
      const fs::path cached = cache_dir / names[i];
      // A cached stream that no longer decodes to the file's bytes is treated as a miss, then
      // recompressed and overwritten.
      if (std::optional<std::string> hit = read_file(cached); hit && decodes_to(*hit, files[i].bytes)) {
        streams[i] = std::move(*hit);
        continue;
      }
      auto stream = compress(files[i].bytes, quality);
      // The freshly made stream is checked the same way before it is cached.
      if (!stream || !decodes_to(*stream, files[i].bytes)) {
        failures[i] = fmt::format("{}: brotli compression failed", files[i].key);
      } else if (!write_if_changed(cached, *stream)) {
        failures[i] = fmt::format("cannot write '{}'", cached.string());
      } else {
        streams[i] = std::move(*stream);
      }
    }
  };
  {
    // At least one worker runs even when hardware_concurrency reports 0. Leaving the block joins
    // every jthread before the results are read.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(work);
  }
  // Failures are scanned in file order, so the one reported belongs to the lowest index, not the
  // one that happened first.
  for (const std::string& failure : failures) {
    if (!failure.empty()) return std::unexpected(failure);
  }

  const std::set<std::string> used(names.begin(), names.end());
  // This loop only prunes stale entries; iteration and removal errors go into `error` and do not
  // fail the call.
  for (const auto& entry : fs::directory_iterator(cache_dir, error)) {
    if (!used.contains(entry.path().filename().string())) fs::remove(entry.path(), error);
  }
  return streams;
}

}  // namespace ruvo::embed
