#!/usr/bin/env bash
# Regenerates every SVG sprite (and characters/assembly.json) from tools/svgsheet/artgen, then checks
# them. Edit the generator, not the SVGs: a hand edit is overwritten by the next run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! command -v python3 >/dev/null; then
  echo "art-gen: python3 is needed to regenerate the sprites (apt-get install python3)" >&2
  exit 1
fi
python3 "$root/tools/svgsheet/artgen/build.py" "$root/content/sprites" "$root/docs/art.md"
"$root/scripts/art-check.sh"
