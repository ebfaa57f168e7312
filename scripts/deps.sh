#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsqlite3-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core
)
if [[ "${1:-}" == "--desktop" ]]; then
  # Only needed to watch or screenshot the game on a machine without a display.
  packages+=(xvfb xauth x11-apps imagemagick)
elif [[ "${1:-}" == "--web" ]]; then
  # The browser build instead (scripts/web.sh): Emscripten, tcl and dpkg-dev for the libraries' sources
  # (SQLite's amalgamation), Vorbis tools and fonttools for the preloaded sounds and fonts. Node and npm
  # are taken from wherever they are installed.
  packages=(emscripten tcl dpkg-dev cmake ninja-build python3 nlohmann-json3-dev libcli11-dev
            fonts-dejavu-core vorbis-tools fonttools gzip bc libgtest-dev libgmock-dev)
  command -v node >/dev/null || packages+=(nodejs)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
