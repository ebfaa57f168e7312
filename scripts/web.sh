#!/usr/bin/env bash
# Builds the game for the browser and serves it: the phone build, installable to the home screen.
#
#   ./scripts/web.sh                   install what is missing, build, write the site, serve it on
#                                      http://127.0.0.1:8080/
#   ./scripts/web.sh --bind ADDR       serve on another address (0.0.0.0: a phone on the same network
#                                      can open it, when this machine's firewall allows)
#   ./scripts/web.sh --port N          another port
#   ./scripts/web.sh --site-only       write the static site (build-web/site/) and exit
#
# On a fresh Debian machine it installs the Debian packages it needs (Emscripten, tcl for SQLite's
# amalgamation, Vorbis tools, fonttools, ...), builds SDL2 and its companions, freetype and SQLite for
# WebAssembly from Debian's source packages into a prefix cached outside the clone (web/build-libs.sh;
# ~/.cache/snacktown-web/KEY, keyed by the versions: minutes the first time, nothing after), then the
# game into build-web/. The desktop build (build/) is not touched. As many jobs as cores, at most 5 (SNACK_WEB_JOBS).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bind=127.0.0.1
port=8080
site_only=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --bind) bind="${2:?--bind needs an address}"; shift 2 ;;
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --site-only) site_only=1; shift ;;
    -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
done
[[ "$port" =~ ^[0-9]+$ && "$port" -ge 1 && "$port" -le 65535 ]] || { echo "web.sh: --port: expected 1 to 65535, got $port" >&2; exit 2; }

cores=$(nproc)
export SNACK_WEB_JOBS="${SNACK_WEB_JOBS:-$(( cores < 5 ? cores : 5 ))}"
export NODE_PATH=/usr/share/nodejs  # Debian's emcc needs node-acorn from there

# --- Debian packages --------------------------------------------------------------------------------
"$root/scripts/deps.sh" --web

# --- Libraries (cached) and the game -----------------------------------------------------------------
prefix=$("$root/web/build-libs.sh")
build="$root/build-web"
data="$build/site-data"
"$root/web/make-data.sh" "$root" "$data"
if [[ ! -f "$build/build.ninja" ]]; then
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSNACK_WEB_PREFIX="$prefix" -DSNACK_WEB_SITE_DATA="$data" >/dev/null
fi
cmake --build "$build" --target snacktown -j "$SNACK_WEB_JOBS"
"$root/web/make-site.sh" "$root" "$build" "$build/site"

if [[ $site_only -eq 1 ]]; then
  echo "web.sh: the site is in $build/site"
  exit 0
fi
echo "web.sh: serving http://$bind:$port/ (Ctrl+C stops)"
exec /usr/bin/python3 "$root/web/serve.py" --bind "$bind" --port "$port" --directory "$build/site"
