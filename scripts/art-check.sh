#!/usr/bin/env bash
# Fails when a sprite uses SVG that the game's loader does not read (or that our art rules forbid),
# or when the loader cannot draw it. Usage: scripts/art-check.sh [sprite folder]
# SVGSHEET may name an already built svgsheet (see scripts/art-tool.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sprites="${1:-$root/content/sprites}"

# Text is drawn by the engine; references, filters, masks and CSS blocks are not read by the loader.
forbidden='<(text|tspan|textPath|use|symbol|image|filter|fe[A-Za-z]+|mask|clipPath|style|pattern|marker|foreignObject|script|a|animate[A-Za-z]*|set)[\s>/]|xlink:|href\s*=|url\(\s*(?!#)'
if hits=$(grep -rnoPI --include='*.svg' "$forbidden" "$sprites"); then
  echo "$hits" | sed 's/^/forbidden SVG: /' >&2
  echo "art-check: sprites use SVG features the game cannot load (see above)" >&2
  exit 1
fi

tool="$("$root/scripts/art-tool.sh")"
"$tool" --check "$sprites"
