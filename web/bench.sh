#!/usr/bin/env bash
# The rendered-frame benchmark (bench/RenderedFrameBench.cpp) compiled for the browser build and run
# under node, to set beside the native figure (build/benchmarks --benchmark_filter=BM_RenderedFrame/):
#   web/bench.sh [benchmark flags]     after ./scripts/web.sh --site-only (the same build-web/)
# Builds Google Benchmark from Debian's source once (web/build-libs.sh --bench, cached beside the
# game's libraries).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export NODE_PATH=/usr/share/nodejs  # Debian's emcc needs node-acorn from there
build="$root/build-web"
[[ -f "$build/build.ninja" ]] || { echo "web/bench.sh: run ./scripts/web.sh --site-only first" >&2; exit 1; }
bench_prefix=$("$root/web/build-libs.sh" --bench)
cmake "$build" -DSNACK_WEB_BENCH_PREFIX="$bench_prefix" >/dev/null
cmake --build "$build" --target benchmarks -j "${SNACK_WEB_JOBS:-5}"
cd "$root"
[[ $# -gt 0 ]] || set -- --benchmark_filter='BM_RenderedFrame/'
exec node --no-experimental-fetch "$build/benchmarks.js" "$@"
