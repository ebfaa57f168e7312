#!/usr/bin/env bash
# The game's peak resident memory with the busiest restaurant of the content on screen and every screen
# opened once: the screenshots tool's memory tour plays the real game in its window on a virtual
# 1080 x 1920 display (sprites rasterised at the size they are drawn, as on a phone), finished and full
# of customers, scrolls it top to bottom, taps an investor and a dish, opens every popup through its
# button, then reads its own VmHWM from /proc/<pid>/status. The save is written by a first run of the
# tool, so the measured process reads the content only once, as the game does.
#
#   scripts/measure-memory.sh                          # the busiest restaurant, against 200 MB
#   scripts/measure-memory.sh --city 0 --restaurant 3  # another restaurant
#
# SNACK_MEMORY_LIMIT_MB changes the limit, SNACK_BUILD_DIR the build folder. Prints the figure and
# PASS or FAIL; exits 0 on PASS, 1 on FAIL, 2 when the tour could not be run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SNACK_BUILD_DIR:-$root/build}"
limit_mb="${SNACK_MEMORY_LIMIT_MB:-200}"
[[ "$limit_mb" =~ ^[1-9][0-9]*$ ]] || { echo "measure-memory.sh: SNACK_MEMORY_LIMIT_MB: expected a whole number of MB, found \"$limit_mb\"" >&2; exit 2; }

"$root/scripts/deps.sh" --desktop
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACK_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target screenshots

data="$(mktemp -d "${TMPDIR:-/tmp}/snack-memory-XXXXXX")"
log="$data.log"
trap 'rm -rf "$data" "$log"' EXIT

"$build/screenshots" --tour --prepare-only --data-dir "$data" --content-dir "$root/content" "$@" >/dev/null
set +e
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1080x1920x24" \
  "$build/screenshots" --tour --use-save --data-dir "$data" --content-dir "$root/content" "$@" 2>&1 |
  tee "$log" | grep -v '^\['
codes=("${PIPESTATUS[@]}")
set -e
status="${codes[0]}"
kb="$(sed -n 's/^peak resident memory (VmHWM): \([0-9]*\) kB.*/\1/p' "$log" | tail -n 1)"
if [[ "$status" -ne 0 || -z "$kb" ]]; then
  echo "measure-memory.sh: the memory tour did not finish (exit $status); its log:" >&2
  grep '^\[' "$log" | tail -n 20 >&2 || true
  exit 2
fi
mb="$(awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }')"
if (( kb <= limit_mb * 1024 )); then
  echo "peak resident memory: ${mb} MB (VmHWM ${kb} kB; 1 MB = 1024 kB), limit ${limit_mb} MB: PASS"
else
  echo "peak resident memory: ${mb} MB (VmHWM ${kb} kB; 1 MB = 1024 kB), limit ${limit_mb} MB: FAIL"
  exit 1
fi
