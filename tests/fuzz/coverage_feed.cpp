// Feeds GCC's edge coverage to libFuzzer. GCC instruments with `-fsanitize-coverage=trace-pc` (one call
// per edge) and `trace-cmp`; libFuzzer reads coverage from 8-bit counters instead, so each call site's
// address is folded into a counter table registered with the engine. Comparisons go to the engine as
// they are. Not instrumented itself, or every count would count itself.
#include <cstddef>
#include <cstdint>

extern "C" void __sanitizer_cov_8bit_counters_init(std::uint8_t* start, std::uint8_t* end);

namespace {

constexpr std::size_t kCounters = 1 << 18;
alignas(64) std::uint8_t counters[kCounters];

struct Registration {
  Registration() { __sanitizer_cov_8bit_counters_init(counters, counters + kCounters); }
} registration;

}  // namespace

extern "C" __attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
  auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  std::uint8_t& counter = counters[(pc ^ (pc >> 18)) & (kCounters - 1)];
  // Saturating, as libFuzzer's own counters are, so a hot loop does not wrap to "never ran".
  if (counter != 0xFF) ++counter;
}

// GCC also reports floating-point comparisons, which libFuzzer has no use for.
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
