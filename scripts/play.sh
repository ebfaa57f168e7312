#!/usr/bin/env bash
# Builds if needed, then starts the game in a window. Extra arguments go to the game (try --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" >/dev/null
exec "$root/build/snacktown" --content-dir "$root/content" "$@"
