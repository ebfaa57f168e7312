#!/usr/bin/env bash
# The browser build's tests (scripts/test.sh runs them after the desktop's):
#   1. builds the shipped site (./scripts/web.sh --site-only: build-web/site) and the tests' module,
#      the same objects plus the tests' queries (web/src/TestHooks.cpp), as build-web/site-test
#   2. the unit tests compiled with Emscripten on the same engine and game libraries, run under node
#      (two shards at once); the few listed in native_only below need what a browser has not
#   3. Debian's chromium driven through playwright-core (from npm, no browser download):
#      web/tests/e2e.test.mjs      three phone shapes: play, open, unlock a dish, settings, back, reload,
#                                  offline; a screenshot of each in build-web/screenshots/ (docs/screenshots/
#                                  holds the committed ones: copy them there when the look changes)
#      web/tests/offline.test.mjs  a new deploy replaces the offline copy whole; a damaged save set aside;
#                                  the shipped module has no test query
#      web/tests/kill.test.mjs     the browser killed at random moments; every value saved a second
#                                  before each kill must be there after the restart
#      web/tests/draw.test.mjs     late animation frames draw one picture each; no depth buffer
#   4. web/tests/figures.mjs prints the first visit's compressed size, the first-frame time, the frame
#      rate and game time per frame (SNACK_WEB_FIGURES=0 skips it; web/tests/fps.mjs: any size)
# SNACK_WEB_KILLS sets the number of kills (10; the long run: SNACK_WEB_KILLS=100); SNACK_WEB_JOBS the
# parallel jobs (the cores, at most 5).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
start=$SECONDS
cores=$(nproc)
jobs="${SNACK_WEB_JOBS:-$(( cores < 5 ? cores : 5 ))}"
export SNACK_WEB_JOBS="$jobs"
export NODE_PATH=/usr/share/nodejs  # Debian's emcc needs node-acorn from there

"$root/scripts/web.sh" --site-only
build="$root/build-web"
cmake --build "$build" --target snacktown-test unit_tests -j "$jobs"
"$root/web/make-site.sh" "$root" "$build/test-module" "$build/site-test" >/dev/null
echo "test-web.sh: built in $((SECONDS - start)) s"

# --- Unit tests under node ----------------------------------------------------------------------------
# Native only, and why:
#   StoreDurability, SecondCopy, OpenFailureTest, SecondCopyOfTheGame: each runs a second process on
#     the same save (fork, setuid, the game's binary); a page has one process and no users
#   LockedFile: another connection's lock on the file; the browser's file system has no locks (one page
#     owns its save)
#   StoreBackupTest.CopiesOfAStoreBeingWrittenAreEachOneWholeSave: a second thread saves while copies
#     are taken; the browser build has no threads (its backups run on the game's thread)
native_only="StoreDurability.*:SecondCopy.*:*OpenFailureTest.*:SecondCopyOfTheGame.*:LockedFile.*"
native_only+=":StoreBackupTest.CopiesOfAStoreBeingWrittenAreEachOneWholeSave"
unit_start=$SECONDS
pids=()
for shard in 0 1; do
  # Each shard's temporary files in a folder of its own (tests name theirs; other runs share /tmp).
  tmp="$build/unit-tests-tmp-$shard"
  rm -rf "$tmp" && mkdir -p "$tmp"
  (cd "$root" && TMPDIR="$tmp" GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard \
     node --no-experimental-fetch --stack-size=8000 "$build/unit_tests.js" --gtest_filter="-$native_only" \
     --gtest_brief=1 > "$build/unit-tests-$shard.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in 0 1; do
  # (lines cut short: an abort under node prints the whole one-line glue)
  if ! wait "${pids[$i]}"; then failed=1; cut -c1-300 "$build/unit-tests-$i.log" | tail -n 60; fi
done
tail -q -n 2 "$build"/unit-tests-*.log | cut -c1-300
[[ $failed -eq 0 ]] || { echo "test-web.sh: unit tests under node FAILED" >&2; exit 1; }
echo "test-web.sh: unit tests under node passed in $((SECONDS - unit_start)) s"

# --- Browser tests -------------------------------------------------------------------------------------
need=()
[[ -x /usr/bin/chromium ]] || need+=(chromium)
command -v npm >/dev/null || need+=(npm)
if [[ ${#need[@]} -gt 0 ]]; then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${need[@]}"
fi
cd "$root/web/tests"
if [[ ! -d node_modules/playwright-core ]]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
fi

export SNACK_WEB_SITE="$build/site-test" SNACK_WEB_SHIPPED_SITE="$build/site"
browser_start=$SECONDS
node --test --test-concurrency=1 e2e.test.mjs offline.test.mjs kill.test.mjs draw.test.mjs
echo "test-web.sh: browser tests passed in $((SECONDS - browser_start)) s"
[[ "${SNACK_WEB_FIGURES:-1}" == 0 ]] || node figures.mjs
echo "test-web.sh: done in $((SECONDS - start)) s"
