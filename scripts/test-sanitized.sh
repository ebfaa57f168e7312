#!/usr/bin/env bash
# The checked leg: builds the checked configuration (engine checks abort, asserts on; build type
# Checked: -O1, line tables) with AddressSanitizer (and its leak check) and UndefinedBehaviorSanitizer
# into build-checked/, only the programs the test suite runs, runs the whole CTest suite there (its
# short simulator runs included, but not the two-city run: under the sanitizers it is the slowest test
# by far, and the release leg has already played it), then plays the simulator through the first restaurant of another
# seed. Any check or sanitizer report ends the program that met it with an error, so it fails its test
# (or this run). ./scripts/test.sh runs this after the tests unless SNACK_TEST_CHECKED=0.
#   JOBS=5 ./scripts/test-sanitized.sh [ctest arguments]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-checked"
jobs="${JOBS:-$(nproc)}"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Checked -DSNACK_WERROR=ON -DSNACK_CHECKED=ON \
        -DSNACK_SANITIZE=ON
fi
start=$(date +%s)
cmake --build "$build" -j "$jobs" --target snacktown unit_tests desktop_tests simulate screenshots killtest contentfuzz renderdemo
echo "test-sanitized: the build took $(( $(date +%s) - start )) s"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
start=$(date +%s)
(cd "$build" && ctest --output-on-failure -j "$jobs" -E '^simulate_two_cities$' "$@")
echo "test-sanitized: the test suite took $(( $(date +%s) - start )) s"
start=$(date +%s)
"$build/simulate" --seed 2 --renovations 1 --csv '' --svg '' --content-dir "$root/content" \
  --report "$build/simulate-seed2.txt" > "$build/simulate-seed2-log.txt"
echo "test-sanitized: the simulator through the first restaurant took $(( $(date +%s) - start )) s" \
     "(report in $build/simulate-seed2.txt)"
