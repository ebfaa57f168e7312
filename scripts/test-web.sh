#!/usr/bin/env bash
# The browser build's tests: builds the site (./scripts/web.sh --site-only), then drives Debian's
# chromium through playwright-core (from npm, no browser download):
#   web/tests/e2e.test.mjs    three phone shapes: play, open, unlock a dish, settings, back, reload,
#                             offline; a screenshot of each in build-web/screenshots/ (docs/screenshots/
#                             holds the committed ones: copy them there when the look changes)
#   web/tests/offline.test.mjs  a new deploy replaces the offline copy whole; a damaged save set aside
#   web/tests/kill.test.mjs   the browser killed at random moments; every value saved a second before
#                             each kill must be there after the restart
#   web/tests/figures.mjs     prints the first visit's compressed size, the first-frame time, the frame
#                             rate and game time per frame
# Called from scripts/test.sh when SNACK_TEST_WEB=1. SNACK_WEB_KILLS sets the number of kills (20).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
start=$SECONDS

"$root/scripts/web.sh" --site-only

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

node --test --test-concurrency=1 e2e.test.mjs offline.test.mjs kill.test.mjs
node figures.mjs
echo "test-web.sh: done in $((SECONDS - start)) s"
