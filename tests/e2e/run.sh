#!/usr/bin/env bash
# run.sh MODULE: runs one real-window test module (tests/e2e/MODULE.py) on a virtual 1920 x 1080 screen
# of its own, with a window manager and a private session bus.
set -u
cd "$(dirname "$0")/../.."
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  timeout 600 python3 -m unittest -v "tests.e2e.$1"
  status=$?
  kill $wm 2>/dev/null
  exit $status' _ "$1"
