#!/usr/bin/env bash
# run.sh MODULE: runs one real-window test module (tests/e2e/MODULE.py) on a virtual 1920 x 1080 screen
# of its own, with a window manager and a private session bus.
set -u
cd "$(dirname "$0")/../.."
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # The tests maximise, move and close windows through the window manager: wait until it manages the screen (on a
  # loaded machine that has taken more than five seconds), and fail plainly when it never does.
  managed=0
  for _ in $(seq 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; then managed=1; break; fi
    sleep 0.1
  done
  if [[ $managed -eq 0 ]]; then echo "run.sh: the window manager did not start within 30 s" >&2; kill $wm 2>/dev/null; exit 1; fi
  timeout 600 python3 -m unittest -v "tests.e2e.$1"
  status=$?
  kill $wm 2>/dev/null
  exit $status' _ "$1"
