#!/usr/bin/env bash
# Builds everything with AddressSanitizer (and its leak check) and UndefinedBehaviorSanitizer into
# build-sanitize/, runs the whole test suite there, then plays the simulator through the first city.
# Any sanitizer report ends the program that met it with an error, so it fails its test (or this run).
#   JOBS=5 ./scripts/test-sanitized.sh [ctest arguments]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-sanitize"
jobs="${JOBS:-$(nproc)}"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACK_WERROR=ON -DSNACK_SANITIZE=ON
fi
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
start=$(date +%s)
(cd "$build" && ctest --output-on-failure -j "$jobs" "$@")
echo "test-sanitized: the test suite took $(( $(date +%s) - start )) s"
start=$(date +%s)
"$build/simulate" --seed 1 --csv '' --svg '' --content-dir "$root/content" > "$build/simulate-first-city.txt"
echo "test-sanitized: the simulator through the first city took $(( $(date +%s) - start )) s" \
     "(report in $build/simulate-first-city.txt)"
