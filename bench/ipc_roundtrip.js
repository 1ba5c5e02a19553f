// The round-trip measurement shared by the bridge and the bare channel: `call` is a function returning
// a promise; it runs 50 times to warm up, then 1,000 times one after another. The web view's clock
// ticks in whole milliseconds, finer than one round trip takes, so the 1,000 calls are timed in 100
// runs of 10 and each run gives the per-call time of its ten; median and p99 are over those runs.
// Times in milliseconds.
async function measureRoundTrips(call) {
  for (let i = 0; i < 50; i++) await call();
  const perCall = [];
  const begin = performance.now();
  for (let run = 0; run < 100; run++) {
    const start = performance.now();
    for (let i = 0; i < 10; i++) await call();
    perCall.push((performance.now() - start) / 10);
  }
  const total = performance.now() - begin;
  perCall.sort((a, b) => a - b);
  return { median: (perCall[49] + perCall[50]) / 2, p99: perCall[98], mean: total / 1000, calls: 1000 };
}
