#!/usr/bin/env bash
# Runs a desktop build of the game (or a tool) on a virtual 1080 x 1920 display for a number of frames
# and saves the last frame as PNG, through the desktop host's screenshot option.
#
#   scripts/screenshot.sh [-f FRAMES] OUT.png COMMAND [ARGS...]
#   scripts/screenshot.sh shot.png build/snacktown --content-dir content
#   scripts/screenshot.sh -f 60 demo.png build/renderdemo --view 0,2,3
#
# FRAMES defaults to 30. Sound goes to SDL's dummy driver. Exits non-zero when no PNG was written.
set -euo pipefail

frames=30
if [[ "${1:-}" == "-f" ]]; then
  [[ $# -ge 2 && "$2" =~ ^[1-9][0-9]*$ ]] || { echo "screenshot.sh: -f: expected a number of frames above 0" >&2; exit 2; }
  frames="$2"
  shift 2
fi
if [[ $# -lt 2 ]]; then
  echo "usage: scripts/screenshot.sh [-f FRAMES] OUT.png COMMAND [ARGS...]" >&2
  exit 2
fi
out="$1"
shift
[[ "$out" == *.png ]] || { echo "screenshot.sh: $out: expected a .png file name" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "screenshot.sh: xvfb-run is missing: run scripts/deps.sh --desktop" >&2; exit 2; }

mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
rm -f "$out"
status=0
SNACK_SCREENSHOT="$out" SNACK_FRAMES="$frames" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
  xvfb-run -a -s "-screen 0 1080x1920x24" "$@" || status=$?
if [[ ! -s "$out" ]]; then
  echo "screenshot.sh: no screenshot was written (the command exited with $status)" >&2
  exit 1
fi
echo "$out"
exit "$status"
