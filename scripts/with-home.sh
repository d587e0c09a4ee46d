#!/usr/bin/env bash
# Runs a command with a home and XDG folders of its own, in a fresh temporary
# folder removed afterwards. What GTK, GLib and openbox keep for a user (the
# list of recent files every desktop program shows, caches, logs) then lands
# there, never in the home of whoever runs the tests. The session bus is one
# of its own that nobody runs, so that no service of the runner's desktop
# (dconf, gvfs) writes into the runner's home on the command's behalf, and
# what the file chooser keeps among the desktop's settings stays in memory.
#   with-home.sh [--untouched] command [args...]
# With --untouched the command must leave that home as it found it, as one
# that starts programs each in a home of their own does (ctest): what was
# written there is listed and the run fails.
set -euo pipefail
untouched=false
if [ "${1:-}" = --untouched ]; then
  untouched=true
  shift
fi
# The X display's cookie stays where Xlib finds it without the old home.
if [ -z "${XAUTHORITY:-}" ] && [ -n "${HOME:-}" ] && [ -f "$HOME/.Xauthority" ]; then
  export XAUTHORITY=$HOME/.Xauthority
fi
home=$(mktemp -d "${TMPDIR:-/tmp}/tremaw-home-XXXXXX")
trap 'chmod -R u+rwX "$home" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
  XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/runtime
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus GSETTINGS_BACKEND=memory
status=0
if ! $untouched; then
  "$@" || status=$?
  exit "$status"
fi
list() { find "$home" -mindepth 1 -printf '%P\n' | LC_ALL=C sort; }
before=$(list)
"$@" || status=$?
mapfile -t written < <(comm -13 <(echo "$before") <(list))
if [ "${#written[@]}" -gt 0 ]; then
  echo "Written into the home of whoever runs the tests (a stand-in here) by a program without a home of its own:" >&2
  printf '  ~/%s\n' "${written[@]}" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
