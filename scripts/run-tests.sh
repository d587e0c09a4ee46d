#!/usr/bin/env bash
# Runs every test through ctest. The window tests always get a screen of their
# own under Xvfb when it is installed, so that they never open windows on the
# player's desktop; JOBS sets ctest's parallel jobs, as it does the build's.
# All of it runs in a stand-in home that must stay as it was: each test
# program gets a home of its own (with-home.sh), and one that wrote into the
# home it was given would have written into the runner's.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc)}
cd "$build"
export SDL_AUDIODRIVER=dummy
ctest=(ctest --output-on-failure -j "$jobs")
if command -v Xvfb >/dev/null 2>&1; then
  ctest=("$here/with-xvfb.sh" 1920x1080 "${ctest[@]}")
elif [ -z "${DISPLAY:-}" ]; then
  echo "Neither Xvfb nor a display: the window tests will fail (install xvfb)." >&2
fi
exec "$here/with-home.sh" --untouched "${ctest[@]}"
