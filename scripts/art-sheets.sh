#!/usr/bin/env bash
# Renders contact sheets, assembled characters and the screen mock-ups of tools/svgsheet/scenes into
# build/art-sheets (or the folder given) for review. SVGSHEET may name an already built svgsheet.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/build/art-sheets}"
tool="$("$root/scripts/art-tool.sh")"
scenes=()
for f in "$root"/tools/svgsheet/scenes/*.json; do
  [[ -f "$f" ]] && scenes+=(--scene "$f")
done
"$tool" "$root/content/sprites" -o "$out" "${scenes[@]}"
