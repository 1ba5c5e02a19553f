#!/usr/bin/env python3
"""IPC benchmark: 1,000 sequential no-op commands from page script and back, per call, on the same exported
dashboard page (/login/), for the program's two channels and for the bare channels of a bare WebKitGTK window
(bench/bare-webview): a POST to the ipc scheme, a message answered with a callback script, and a script message
handler with reply. With RUVO_BENCH_BEFORE naming another build of the program, that build runs in each round too.
Both programs are driven alike by WebKitWebDriver, and they alternate round by round, so the
machine's load falls on both alike.
Prints the figures, the load average and the ratios. Run from the repository root after building:
  bench/run.sh ipc
"""

import json
import os
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from tests.e2e.harness import app  # noqa: E402

PAGE = "login/"
MEASURE = (Path(__file__).parent / "ipc_roundtrip.js").read_text()

PROGRAM = MEASURE + """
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

# The bare view's channels (bench/bare_webview_main.cpp), driven the same way as the program.
BARE = MEASURE + """
const done = arguments[arguments.length - 1];
(async () => {
  const callbacks = new Map();
  let next = 1;
  window.__bare = (id, value) => { const cb = callbacks.get(id); callbacks.delete(id); cb(value); };
  const byFetch = () => fetch('ipc://localhost/noop', {method: 'POST', body: '{}',
      headers: {'Content-Type': 'application/json', 'Ruvo-Callback': '1', 'Ruvo-Error': '2'}}).then(r => r.text());
  const byMessage = () => new Promise(resolve => {
    const id = String(next++);
    callbacks.set(id, resolve);
    window.webkit.messageHandlers.bare.postMessage({cmd: 'noop', callback: id, payload: '{}'});
  });
  const byReply = () => window.webkit.messageHandlers.bareReply.postMessage({cmd: 'noop', payload: '{}'});
  done(JSON.stringify({fetch: await measureRoundTrips(byFetch), message: await measureRoundTrips(byMessage),
                       reply: await measureRoundTrips(byReply)}));
})().catch(e => done(JSON.stringify({error: String(e)})));
"""


def driven_figures(program, args, script):
    """Starts `program` under WebKitWebDriver on the page and runs `script` in it."""
    home = app.Home()
    driven = app.DrivenProgram(home, args=args, program=program)
    try:
        driven.wait_loaded()
        if not driven.session.url().endswith(f"/{PAGE}"):
            driven.session.navigate(f"app://localhost/{PAGE}")
        driven.session.wait_for(f"return document.readyState === 'complete' && location.pathname === '/{PAGE}'")
        figures = json.loads(driven.session.execute_async(script))
        if "error" in figures:
            raise RuntimeError(figures["error"])
        return figures
    finally:
        driven.stop()
        home.remove()


def program_figures(program=None):
    return driven_figures(program or app.program_path(), (), PROGRAM)


def bare_figures():
    return driven_figures(str(app.build_dir() / "bench" / "bare-webview"), ("--page", PAGE, "--ipc-channels"), BARE)


def median_of(rounds):
    """Each figure as the median over the rounds."""
    return {channel: {key: statistics.median(r[channel][key] for r in rounds) for key in rounds[0][channel]}
            for channel in rounds[0]}


def main():
    rounds = int(os.environ.get("RUVO_BENCH_ROUNDS", "5"))
    loads = [os.getloadavg()[0]]
    before_build = os.environ.get("RUVO_BENCH_BEFORE")
    program_rounds, bare_rounds, before_rounds = [], [], []
    for _ in range(rounds):
        program_rounds.append(program_figures())
        bare_rounds.append(bare_figures())
        if before_build:
            before_rounds.append(program_figures(before_build))
        loads.append(os.getloadavg()[0])
    program, bare = median_of(program_rounds), median_of(bare_rounds)
    print(f"load average (1 min) {min(loads):.1f}–{max(loads):.1f} on {os.cpu_count()} cpus; "
          f"median of {rounds} alternating rounds; page /{PAGE}")
    print("IPC round trip, 1,000 sequential calls, per call in ms (median and p99 over 100 runs of 10, mean)")
    print(f"{'':<22} {'median':>7} {'p99':>7} {'mean':>7}")
    rows = [("program, fetch", program["fetch"]), ("program, message", program["message"]),
            ("bare fetch", bare["fetch"]), ("bare message+callback", bare["message"]),
            ("bare message handler", bare["reply"])]
    if before_rounds:
        before = median_of(before_rounds)
        rows += [("before, fetch", before["fetch"]), ("before, message", before["message"])]
    for name, f in rows:
        print(f"{name:<22} {f['median']:>7.3f} {f['p99']:>7.3f} {f['mean']:>7.3f}")
    reference = bare["reply"]
    print("ratio to the bare message handler with reply (median, mean):")
    for name, f in rows[:2] + rows[5:]:
        print(f"  {name:<20} {f['median'] / reference['median']:.2f} {f['mean'] / reference['mean']:.2f}")
    print("ratio to the bare channel of the same kind (median, mean):")
    for name, f, b in (("program, fetch", program["fetch"], bare["fetch"]),
                       ("program, message", program["message"], bare["reply"])):
        print(f"  {name:<20} {f['median'] / b['median']:.2f} {f['mean'] / b['mean']:.2f}")


if __name__ == "__main__":
    main()
