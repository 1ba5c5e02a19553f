#!/usr/bin/env bash
# bench/run.sh [ipc|startup|all] [BUILD]: runs the benchmarks of the program beside a bare WebKitGTK window, each
# on a virtual 1920 x 1080 screen of its own with a window manager and a private session bus, and prints their
# figures, the machine's load and the ratios. Build first (make build).
set -u
cd "$(dirname "$0")/.."
which="${1:-all}"
export RUVO_BUILD_DIR="${2:-${RUVO_BUILD_DIR:-build}}"
case "$which" in
  ipc) benches=(ipc_bench) ;;
  startup) benches=(startup_bench) ;;
  all) benches=(ipc_bench startup_bench) ;;
  *) echo "usage: bench/run.sh [ipc|startup|all] [BUILD]" >&2; exit 2 ;;
esac
status=0
for bench in "${benches[@]}"; do
  # A session bus of its own for each (the start-up benchmark starts its own unlocked keyring on it), inside the
  # virtual screen, so that the services the bus starts (the notification server) have a display as on a desktop.
  xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" dbus-run-session -- bash -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 300); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; then break; fi
      sleep 0.1
    done
    python3 "bench/$1.py" 2>"${TMPDIR:-/tmp}/ruvo-$1.log"
    status=$?
    [[ $status -eq 0 ]] || tail -20 "${TMPDIR:-/tmp}/ruvo-$1.log" >&2
    kill $wm 2>/dev/null
    exit $status' _ "$bench" || status=1
done
exit $status
