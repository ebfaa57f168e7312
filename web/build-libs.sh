#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype and the
# SQLite amalgamation) for WebAssembly with Debian's Emscripten, from Debian's own source packages, into a
# prefix cached outside the clone:
#
#   web/build-libs.sh            prints the prefix (building it first when it is not there yet)
#   web/build-libs.sh --key      prints only the cache key (the versions), building nothing
#   web/build-libs.sh --bench    prints the prefix of Google Benchmark for the browser build (web/bench.sh),
#                                built beside the other one (<key>-bench) from Debian's source the first time
#
# The prefix is ${SNACK_WEB_CACHE:-~/.cache/snacktown-web}/<key>, where the key names the Emscripten
# version and every source package version, so a new version of any of them builds a new prefix and an
# old one is never half-replaced. A finished prefix holds the file `.done`. Sources come through a
# private apt source list (deb-src for the machine's own archive), so the system's apt setup is untouched.
# SNACK_WEB_JOBS (default 5) caps the parallel jobs.
set -euo pipefail

cache="${SNACK_WEB_CACHE:-$HOME/.cache/snacktown-web}"
jobs="${SNACK_WEB_JOBS:-5}"
export NODE_PATH=/usr/share/nodejs  # Debian's emcc needs node-acorn from there
# A bump of this number rebuilds every prefix (a change of the options below).
recipe=1
packages=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer sqlite3)

apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
          -o APT::Sandbox::User=root)

# The archive the machine already uses, and its release, for the deb-src line.
archive_uri() {
  local uri=""
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  fi
  if [[ -z "$uri" && -f /etc/apt/sources.list ]]; then
    uri=$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' /etc/apt/sources.list)
  fi
  echo "${uri:-http://deb.debian.org/debian}"
}

prepare_apt() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "deb-src $(archive_uri) $codename main" > "$apt_dir/sources.list"
  # Refreshed at most once a day: the versions only change with a point release.
  if [[ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 2>/dev/null)" ]]; then
    apt-get "${apt_opts[@]}" -q update >&2
  fi
}

source_version() {
  apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

compute_key() {
  local emver parts=()
  emver=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo unknown)
  for p in "${packages[@]}"; do
    local v
    v=$(source_version "$p")
    [[ -n "$v" ]] || { echo "build-libs: no source package $p in $(archive_uri)" >&2; return 1; }
    parts+=("$p=$v")
  done
  local text="r$recipe emscripten=$emver ${parts[*]}"
  echo "$text" > "$cache/last-key.txt"
  echo "em$(echo "$emver" | tr -c 'A-Za-z0-9.\n' '_')-$(echo "$text" | sha256sum | cut -c1-12)"
}

fetch_source() {  # fetch_source PACKAGE DESTDIR: unpacks Debian's source (with its patches) once
  local pkg="$1" dest="$2"
  [[ -d "$dest/$pkg" ]] && return 0
  mkdir -p "$dest/tmp-$pkg"
  (cd "$dest/tmp-$pkg" && apt-get "${apt_opts[@]}" -q source "$pkg" >&2)
  local dir
  dir=$(find "$dest/tmp-$pkg" -mindepth 1 -maxdepth 1 -type d | head -1)
  mv "$dir" "$dest/$pkg"
  rm -rf "$dest/tmp-$pkg"
}

cmake_lib() {  # cmake_lib SOURCE BUILD OPTIONS...
  local src="$1" bld="$2"
  shift 2
  emcmake cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >&2
  cmake --build "$bld" -j "$jobs" >&2
  cmake --install "$bld" >&2
}

build_sdl2() {
  cmake_lib "$s/libsdl2" "$b/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}
build_freetype_and_sqlite() {
  cmake_lib "$s/freetype" "$b/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # SQLite: Debian's source gives the amalgamation through its own configure (tclsh writes it).
  mkdir -p "$b/sqlite"
  (cd "$b/sqlite" && "$s/sqlite3/configure" --disable-tcl >&2 && make -j "$jobs" sqlite3.c >&2)
  mkdir -p "$prefix/include" "$prefix/lib"
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$b/sqlite/sqlite3.c" -o "$b/sqlite/sqlite3.o" >&2
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite/sqlite3.o"
  cp "$b/sqlite/sqlite3.h" "$b/sqlite/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$b/sqlite/sqlite3.h" "$prefix/include/"
}
build_image() {
  cmake_lib "$s/libsdl2-image" "$b/image" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}
build_ttf() {
  cmake_lib "$s/libsdl2-ttf" "$b/ttf" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
}
build_mixer() {
  cmake_lib "$s/libsdl2-mixer" "$b/mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
}

build_all() {
  local work="$prefix.work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work/src" "$prefix"
  for p in "${packages[@]}"; do fetch_source "$p" "$work/src"; done
  s="$work/src"
  b="$work/build"

  # SDL2's configure runs one check at a time for minutes: freetype and SQLite are built beside it,
  # then the three SDL2 companions at once.
  build_sdl2 & local sdl=$!
  build_freetype_and_sqlite & local other=$!
  wait "$sdl" || return 1
  wait "$other" || return 1
  build_image & local image=$!
  build_ttf & local ttf=$!
  build_mixer & local mixer=$!
  wait "$image" || return 1
  wait "$ttf" || return 1
  wait "$mixer" || return 1

  # nlohmann-json is header-only: Debian's headers and CMake package, copied in.
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/" 2>/dev/null || true

  cp "$cache/last-key.txt" "$prefix/versions.txt"
  touch "$prefix/.done"
  rm -rf "$work"
}

mkdir -p "$cache"
prepare_apt
key=$(compute_key)
prefix="$cache/$key"
if [[ "${1:-}" == "--key" ]]; then
  echo "$key"
  exit 0
fi
if [[ "${1:-}" == "--bench" ]]; then
  # Only the benchmarks need it, so it is not part of the game's prefix (nor of the tests' cold build).
  bench_version=$(source_version benchmark)
  [[ -n "$bench_version" ]] || { echo "build-libs: no source package benchmark in $(archive_uri)" >&2; exit 1; }
  prefix="$cache/$key-bench-$(echo "$bench_version" | tr -c 'A-Za-z0-9.\n' '_')"
  if [[ ! -f "$prefix/.done" ]]; then
    work="$prefix.work"
    rm -rf "$work" "$prefix"
    mkdir -p "$work/src" "$prefix"
    fetch_source benchmark "$work/src"
    cmake_lib "$work/src/benchmark" "$work/build" -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
      -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_INSTALL_DOCS=OFF -DGIT_VERSION=0.0.0
    touch "$prefix/.done"
    rm -rf "$work"
  fi
  echo "$prefix"
  exit 0
fi
if [[ ! -f "$prefix/.done" ]]; then
  echo "build-libs: building the libraries into $prefix (a few minutes, $jobs jobs)" >&2
  start=$SECONDS
  build_all
  echo "build-libs: done in $((SECONDS - start)) s" >&2
fi
echo "$prefix"
