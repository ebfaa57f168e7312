#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" "$@"
# The checked leg: checked + sanitized build in build-checked/, the same tests (SNACK_TEST_CHECKED=0 skips).
if [[ "${SNACK_TEST_CHECKED:-1}" == 1 ]]; then
  "$root/scripts/test-sanitized.sh" "$@"
fi
# The browser build: its unit tests under node, then the game in Debian's chromium (scripts/test-web.sh;
# SNACK_TEST_WEB=0 skips it).
if [[ "${SNACK_TEST_WEB:-1}" != 0 ]]; then
  "$root/scripts/test-web.sh"
fi
