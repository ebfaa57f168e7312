#!/usr/bin/env bash
# Takes the game's screenshots: for each state (the loading screen, the first restaurant, its upgrade
# screen and dish panel, the vault, the renovation screen, a two-kind restaurant, the settings and the
# backup and import screens, a toast over the vault, a star bought on the dish panel, the shop, x10 on
# the dish panel, the statistics, the credits, the shop after the daily gift) the real
# game runs in its window on a virtual 1080 x 1920 display, on a save prepared for that state in a
# temporary folder, is driven there by touches, and the window is saved as PNG into docs/screenshots/.
#
#   scripts/screenshots.sh              # every state
#   scripts/screenshots.sh vault        # only some (names from: build/screenshots --list)
#
# Installs what is missing (scripts/deps.sh --desktop) and builds the screenshots tool first.
# SNACK_BUILD_DIR picks another build folder (default build/), SNACK_SCREENSHOTS_DIR another output
# folder. Exits non-zero when a state could not be reached; the others are still taken.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SNACK_BUILD_DIR:-$root/build}"
out="${SNACK_SCREENSHOTS_DIR:-$root/docs/screenshots}"

"$root/scripts/deps.sh" --desktop
# Configured every time: a tool folder added since the last configure becomes a target only then.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACK_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target screenshots

tool="$build/screenshots"
declare -A files=()
names=()
while read -r name file _; do
  files[$name]="$file"
  names+=("$name")
done < <("$tool" --list)

if [[ $# -gt 0 ]]; then
  for s in "$@"; do
    [[ -n "${files[$s]:-}" ]] || { echo "screenshots.sh: $s: not a state; expected one of: ${names[*]}" >&2; exit 2; }
  done
  names=("$@")
fi

mkdir -p "$out"
failed=()
for s in "${names[@]}"; do
  echo "== $s -> $out/${files[$s]}"
  if ! SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1080x1920x24" \
      "$tool" --state "$s" --out "$out/${files[$s]}" --content-dir "$root/content"; then
    failed+=("$s")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "screenshots.sh: not taken: ${failed[*]}" >&2
  exit 1
fi
