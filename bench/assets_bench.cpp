// Serving the embedded table: lookup + decompression per request, beside a raw Brotli decode of the
// same streams and a plain copy of the uncompressed bytes; and building the page policy header.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include "context/security_policy.hpp"
#include "src/assets/serving.hpp"

namespace {

using ruvo::context::AssetEntry;

// Built on the first call as a function-local static, so every benchmark and main share one
// context; main calls entries() before any benchmark runs, so no timed loop pays for construction.
// Only the asset tables and the deployment's policy are filled in.
const ruvo::context::AppContext& bench_context() {
  static const ruvo::context::AppContext context = [] {
    ruvo::context::AppContext c;
    c.assets = ruvo::context::embedded_assets();
    c.config.security.csp = ruvo::context::content_security_policy(ruvo::context::deployment());
    return c;
  }();
  return context;
}

// The span views the static context's table, so it stays valid for the whole program.
std::span<const AssetEntry> entries() { return bench_context().assets.assets.entries(); }

// Recomputed by a full pass on every call, which set_throughput and main both use outside the
// timed loops.
std::size_t uncompressed_bytes() {
  std::size_t total = 0;
  for (const AssetEntry& e : entries()) total += e.uncompressed_size;
  return total;
}

// Sizes the scratch buffers of the decode and copy benchmarks; 0 for an empty table.
std::size_t largest_file() {
  std::size_t largest = 0;
  for (const AssetEntry& e : entries()) largest = std::max(largest, e.uncompressed_size);
  return largest;
}

// Each benchmark that calls this handles every entry once per iteration, so totals scale with
// iterations: 1000 iterations over 3 files of 50,000 bytes in all report 50,000,000 bytes and 3000
// items.
void set_throughput(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * uncompressed_bytes()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries().size()));
}

// What the application origin does per request: key, lookup, fresh decompression, type, page policy.
void BM_ServeEveryFile(benchmark::State& state) {
  for (auto _ : state) {
    for (const AssetEntry& e : entries()) {
      // DoNotOptimize on the body keeps the whole response from being discarded as unused.
      auto response = ruvo::assets::serve_app_request(bench_context(), e.key);
      benchmark::DoNotOptimize(response.body.data());
    }
  }
  set_throughput(state);
}
BENCHMARK(BM_ServeEveryFile);

void BM_LookupAndDecode(benchmark::State& state) {
  const auto& table = bench_context().assets.assets;
  for (auto _ : state) {
    for (const AssetEntry& e : entries()) {
      // get decompresses into a new string on each call, so this times find plus an allocation
      // plus the Brotli decode.
      auto bytes = table.get(e.key);
      benchmark::DoNotOptimize(bytes->data());
    }
  }
  set_throughput(state);
}
BENCHMARK(BM_LookupAndDecode);

void BM_RawBrotliDecode(benchmark::State& state) {
  // One byte above the largest file, so every stream fits; the decode result is only timed, never
  // checked.
  std::vector<std::uint8_t> buffer(largest_file() + 1);
  for (auto _ : state) {
    for (const AssetEntry& e : entries()) {
      // Reset on each pass because BrotliDecoderDecompress overwrites it with the decoded length.
      std::size_t size = buffer.size();
      BrotliDecoderDecompress(e.compressed.size(), e.compressed.data(), &size, buffer.data());
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  set_throughput(state);
}
BENCHMARK(BM_RawBrotliDecode);

void BM_CopyUncompressed(benchmark::State& state) {
  std::vector<std::string> files;
  // Files are decompressed once, before the timed loop, so only memcpy is measured; ClobberMemory
  // stops the copy from being elided.
  for (const AssetEntry& e : entries()) files.push_back(*bench_context().assets.assets.get(e.key));
  std::vector<char> buffer(largest_file() + 1);
  for (auto _ : state) {
    for (const std::string& file : files) {
      std::memcpy(buffer.data(), file.data(), file.size());
      benchmark::ClobberMemory();
    }
  }
  set_throughput(state);
}
BENCHMARK(BM_CopyUncompressed);

void BM_LookupOnly(benchmark::State& state) {
  const auto& table = bench_context().assets.assets;
  for (auto _ : state) {
    // Only the slot probe and key compare; no bytes are produced, so only items are reported.
    for (const AssetEntry& e : entries()) benchmark::DoNotOptimize(table.find(e.key));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries().size()));
}
BENCHMARK(BM_LookupOnly);

// The policy header of every page: the global hashes and the page's own appended to script-src.
void BM_PagePolicyHeader(benchmark::State& state) {
  const auto& context = bench_context();
  std::vector<std::string_view> pages;
  for (const AssetEntry& e : entries()) {
    // Pages are picked by the ".html" suffix of their key.
    if (e.key.ends_with(".html")) pages.push_back(e.key);
  }
  for (auto _ : state) {
    for (std::string_view page : pages) {
      // The page is found by binary search over the sorted page list, then global and page hashes
      // are joined into the header.
      const auto hashes = context.assets.csp_hashes.hashes(page);
      auto header = ruvo::context::policy_with_script_hashes(context.config.security.csp, hashes);
      benchmark::DoNotOptimize(header.data());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pages.size()));
}
BENCHMARK(BM_PagePolicyHeader);

}  // namespace

int main(int argc, char** argv) {
  // The summary is printed before the benchmarks run; max(1, …) keeps an empty table from dividing
  // by zero, e.g. 200,000 compressed of 800,000 bytes prints 25.0%.
  std::size_t compressed = 0;
  std::size_t pages = 0;
  for (const AssetEntry& e : entries()) {
    compressed += e.compressed.size();
    pages += e.key.ends_with(".html");
  }
  // The length printed is that of the first response header's value, or 0 when there are no
  // headers; hashes("") gives the global hashes plus those of a page keyed by the empty string, if
  // any.
  const auto header = ruvo::assets::serve_app_request(bench_context(), "/").headers;
  std::printf(
      "table: %zu files (%zu pages), %zu bytes uncompressed, %zu bytes compressed (%.1f%%); "
      "%zu global script hashes; root page policy header %zu bytes\n",
      entries().size(), pages, uncompressed_bytes(), compressed,
      100.0 * static_cast<double>(compressed) / static_cast<double>(std::max<std::size_t>(1, uncompressed_bytes())),
      bench_context().assets.csp_hashes.hashes("").size(), header.empty() ? 0 : header[0].second.size());
  benchmark::Initialize(&argc, argv);
  // Initialize removes the flags it knows; anything left over ends the program with status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
