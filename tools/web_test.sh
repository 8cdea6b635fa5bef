#!/usr/bin/env bash
# Tests the browser build against the desktop build in headless Chromium: builds both
# (tools/web.sh for the page, a plain desktop build for the comparison), installs the pinned
# puppeteer-core (tests/web/package-lock.json) with npm ci, and runs tests/web/web_test.mjs and
# tests/web/app_test.mjs (the installed app: offline, updates) with node's test runner.
# Screenshots for a person to look at are left in build/web-shots/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/deps.sh"
echo "web test: checking the packages it needs (chromium, nodejs, npm)"
# Node and npm may come from elsewhere than Debian; only what is missing is installed.
extra=(chromium)
command -v node >/dev/null 2>&1 || extra+=(nodejs)
command -v npm >/dev/null 2>&1 || extra+=(npm)
tankwaves_install_deps "${extra[@]}"

bash "$root/tools/web.sh"

desktop="$root/build/web-desktop"
echo "web test: building the desktop game for the comparison"
cmake -S "$root" -B "$desktop" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKWAVES_BUILD_TESTS=OFF -DTANKWAVES_BUILD_BENCH=OFF >/dev/null
cmake --build "$desktop" -j"${TANKWAVES_WEB_JOBS:-4}" --target tankwaves >/dev/null

cd "$root/tests/web"
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
export TANKWAVES_WEB="$root/build/web" TANKWAVES_DESKTOP="$desktop/tankwaves" TANKWAVES_WEB_SHOTS="$root/build/web-shots"
export LANG=C.UTF-8
node --test --test-concurrency=1 web_test.mjs app_test.mjs
