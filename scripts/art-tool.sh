#!/usr/bin/env bash
# Prints the path of a built svgsheet: $SVGSHEET when set, else the project build's, else (when the
# rest of the tree does not build at the moment) one compiled alone from tools/svgsheet, which needs
# only SDL2, SDL2_image, nlohmann-json and CLI11. Used by the other art-*.sh scripts.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ -n "${SVGSHEET:-}" ]]; then
  echo "$SVGSHEET"
  exit 0
fi
build="$root/build"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACK_WERROR=ON >/dev/null 2>&1 || true
fi
if cmake --build "$build" --target svgsheet >/dev/null 2>&1; then
  echo "$build/svgsheet"
  exit 0
fi
alone="$build/art-tools"
mkdir -p "$alone"
echo "art: the project build failed; building svgsheet on its own into $alone" >&2
# shellcheck disable=SC2046
c++ -std=c++20 -O2 -Wall -Wextra -Werror -I"$root" $(pkg-config --cflags sdl2 SDL2_image) \
  "$root"/tools/svgsheet/*.cpp -o "$alone/svgsheet" $(pkg-config --libs sdl2 SDL2_image)
echo "$alone/svgsheet"
