"""Benchmark (not a test): round trips of a no-op native command from page script and back, 1,000
sequential calls, median and p99, on each channel of the bridge, beside the bare channels without the
bridge's checks. Prints the figures and the ratios.

Run from the repository root after building (the program and ipc-bare-channel-bench):
  dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24" python3 -m tests.e2e.ipc_bench
"""

import json
import os
import statistics
import subprocess
from pathlib import Path

from .harness import app

MEASURE = (Path(__file__).parent / "ipc_roundtrip.js").read_text()

BRIDGE = MEASURE + """
const done = arguments[arguments.length - 1];
(async () => {
  const call = () => __RUVO__.core.invoke('plugin:app|version');
  const fetchFigures = await measureRoundTrips(call);
  // One failed POST moves the page to the message channel for good.
  const realFetch = window.fetch;
  window.fetch = () => Promise.reject(new TypeError('moved to messages'));
  await call();
  window.fetch = realFetch;
  const messageFigures = await measureRoundTrips(call);
  done(JSON.stringify({fetch: fetchFigures, message: messageFigures}));
})().catch(e => done(JSON.stringify({error: String(e)})));
"""


def bridge_figures():
    home = app.Home()
    driven = app.DrivenProgram(home)
    try:
        driven.wait_loaded()
        return json.loads(driven.session.execute_async(BRIDGE))
    finally:
        driven.stop()
        home.remove()


def bare_figures():
    build = Path(os.environ.get("RUVO_BUILD_DIR", str(app.ROOT / "build")))
    out = subprocess.run([str(build / "ipc-bare-channel-bench"), str(Path(__file__).parent / "ipc_roundtrip.js")],
                         capture_output=True, text=True, timeout=300, check=True)
    return json.loads(out.stdout.strip().splitlines()[-1])


def median_of(rounds):
    """Each figure as the median over the rounds (the two sides alternate, so load hits both alike)."""
    return {channel: {key: statistics.median(r[channel][key] for r in rounds) for key in rounds[0][channel]}
            for channel in rounds[0]}


def main():
    rounds = int(os.environ.get("RUVO_BENCH_ROUNDS", "3"))
    bridge_rounds, bare_rounds = [], []
    for _ in range(rounds):
        bridge_rounds.append(bridge_figures())
        bare_rounds.append(bare_figures())
    bridge, bare = median_of(bridge_rounds), median_of(bare_rounds)
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cpus; median of {rounds} alternating rounds")
    print("IPC round trip, 1,000 sequential calls, per call in ms (median and p99 over 100 runs of 10)")
    print(f"{'channel':<8} {'bridge median':>13} {'p99':>7} {'mean':>7} {'bare median':>12} {'p99':>7} {'mean':>7} "
          f"{'ratio median':>12} {'p99':>6} {'mean':>6}")
    for channel in ("fetch", "message"):
        b, r = bridge[channel], bare[channel]
        print(f"{channel:<8} {b['median']:>13.3f} {b['p99']:>7.3f} {b['mean']:>7.3f} {r['median']:>12.3f} "
              f"{r['p99']:>7.3f} {r['mean']:>7.3f} {b['median'] / r['median']:>12.2f} {b['p99'] / r['p99']:>6.2f} "
              f"{b['mean'] / r['mean']:>6.2f}")


if __name__ == "__main__":
    main()
