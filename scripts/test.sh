#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" "$@"
# The browser build and its tests in Debian's chromium (scripts/test-web.sh); on when SNACK_TEST_WEB=1.
if [[ "${SNACK_TEST_WEB:-0}" == 1 ]]; then
  "$root/scripts/test-web.sh"
fi
