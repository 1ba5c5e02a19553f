#!/bin/sh
# Runs the given command on a private session bus with an unlocked gnome-keyring whose files live in
# a throwaway home, so that tests never touch the user's own keyring.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
# The keyring is created on first unlock; an empty password would make the daemon ask through a prompt.
dbus-run-session -- sh -c 'printf %s ruvo-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' \
  sh "$@"
