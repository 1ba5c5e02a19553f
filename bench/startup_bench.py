#!/usr/bin/env python3
"""Start-up benchmark: process start to the main page's load-finished, median of N runs, for the program
and for a bare WebKitGTK window loading the same page from the same table. Run under a display, e.g.
  xvfb-run -a -s '-screen 0 1920x1080x24' bench/startup_bench.py build
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def time_to_load(command, env):
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        for line in process.stderr:
            if "page load finished" in line:
                return time.monotonic() - start
        raise RuntimeError(f"{command[0]} ended before its page loaded")
    finally:
        process.terminate()
        process.wait(timeout=10)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(os.environ.get("RUNS", "5"))
    results = {}
    for name, command in (("program", [f"{build}/ruvo-desktop"]), ("bare view", [f"{build}/bench/bare-webview"])):
        samples = []
        for _ in range(runs):
            home = tempfile.mkdtemp(prefix="ruvo-bench-")
            env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=f"{home}/.config",
                       XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache",
                       RUVO_LOG="ruvo_desktop=debug")
            try:
                samples.append(time_to_load(command, env))
            finally:
                shutil.rmtree(home, ignore_errors=True)
        results[name] = statistics.median(samples)
        print(f"{name:10s} start to load-finished: median {results[name] * 1000:.0f} ms over {runs} runs")
    print(f"ratio program / bare view: {results['program'] / results['bare view']:.2f}")


if __name__ == "__main__":
    main()
