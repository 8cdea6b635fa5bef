#!/usr/bin/env bash
# Tests the browser build against the desktop build in headless Chromium: builds both
# (tools/web.sh for the page, a plain desktop build for the comparison unless TANKWAVES_DESKTOP
# names a desktop executable to take), installs the pinned
# puppeteer-core (tests/web/package-lock.json) with npm ci, and runs tests/web/web_test.mjs
# and tests/web/app_test.mjs (the installed app: offline, updates) with node's test runner, after
# tests/web/cache_lock_test.mjs (two runs of tools/web.sh sharing one library cache) and
# tests/web/libm_test.mjs (cosf and sinf alike in both builds); tests/web/leaderboard_test.mjs
# plays a battle in the browser against the desktop build's tankwaves-server. Screenshots
# for a person to look at are left in build/web-shots/.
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

# The desktop game to compare with: TANKWAVES_DESKTOP when set (tools/test.sh hands over the one
# its desktop suite built), else a build of its own.
desktop="${TANKWAVES_DESKTOP:-}"
if [ -z "$desktop" ]; then
  echo "web test: building the desktop game for the comparison"
  cmake -S "$root" -B "$root/build/web-desktop" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKWAVES_BUILD_TESTS=OFF \
    -DTANKWAVES_BUILD_BENCH=OFF >/dev/null
  cmake --build "$root/build/web-desktop" -j"${TANKWAVES_WEB_JOBS:-4}" --target tankwaves >/dev/null
  desktop="$root/build/web-desktop/tankwaves"
else
  echo "web test: comparing with the desktop game $desktop"
fi
# The leaderboard server the browser's battles are verified by: TANKWAVES_SERVER when set, else
# the one beside a desktop game handed over, else (and always with a desktop build of its own)
# a build of its own.
server="${TANKWAVES_SERVER:-}"
[ -n "$server" ] || [ -z "${TANKWAVES_DESKTOP:-}" ] || server="$(dirname "$desktop")/server/tankwaves-server"
if [ -z "$server" ] || [ ! -x "$server" ]; then
  echo "web test: building tankwaves-server"
  cmake -S "$root" -B "$root/build/web-desktop" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKWAVES_BUILD_TESTS=OFF \
    -DTANKWAVES_BUILD_BENCH=OFF >/dev/null
  cmake --build "$root/build/web-desktop" -j"${TANKWAVES_WEB_JOBS:-4}" --target tankwaves-server >/dev/null
  server="$root/build/web-desktop/server/tankwaves-server"
fi

cd "$root/tests/web"
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
export TANKWAVES_WEB="$root/build/web" TANKWAVES_DESKTOP="$desktop" TANKWAVES_SERVER="$server"
export TANKWAVES_WEB_SHOTS="$root/build/web-shots"
export LANG=C.UTF-8
node --test --test-concurrency=1 cache_lock_test.mjs libm_test.mjs web_test.mjs app_test.mjs phone_test.mjs \
  leaderboard_test.mjs
