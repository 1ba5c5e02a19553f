#!/usr/bin/env bash
# bench/run.sh [ipc|startup|all] [BUILD]: runs the benchmarks of the program beside a bare WebKitGTK window on
# a virtual 1920 x 1080 screen of their own, with a window manager, a private session bus and an unlocked
# keyring, and prints their figures, the machine's load and the ratios. Build first (make build).
set -u
cd "$(dirname "$0")/.."
which="${1:-all}"
export RUVO_BUILD_DIR="${2:-${RUVO_BUILD_DIR:-build}}"
case "$which" in ipc | startup | all) ;; *) echo "usage: bench/run.sh [ipc|startup|all] [BUILD]" >&2; exit 2 ;; esac
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; then break; fi
    sleep 0.1
  done
  status=0
  if [[ $1 == ipc || $1 == all ]]; then python3 bench/ipc_bench.py || status=1; fi
  if [[ $1 == startup || $1 == all ]]; then python3 bench/startup_bench.py || status=1; fi
  kill $wm 2>/dev/null
  exit $status' _ "$which"
