#!/usr/bin/env bash
# Builds the page (tools/web.sh) and measures its first frame and its idle cost in headless
# Chromium (bench/web_first_frame.mjs). Timings are printed, never judged.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/web.sh" >/dev/null
cd "$root/tests/web"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error
node "$root/bench/web_first_frame.mjs" "${1:-9}"
