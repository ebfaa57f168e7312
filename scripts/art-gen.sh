#!/usr/bin/env bash
# Regenerates every SVG sprite (and characters/assembly.json) from tools/svgsheet/artgen, then checks
# them. Edit the generator, not the SVGs: a hand edit is overwritten by the next run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
python3 "$root/tools/svgsheet/artgen/build.py" "$root/content/sprites" "$root/docs/art.md"
"$root/scripts/art-check.sh"
