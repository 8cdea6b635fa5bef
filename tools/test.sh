#!/usr/bin/env bash
# Runs everything CI runs, in this order: the style check (tools/check_style.sh), every desktop
# test built with AddressSanitizer and UndefinedBehaviorSanitizer, and the browser suite
# (tools/web_test.sh). Each part runs even when an earlier one failed; the summary at the end
# names the parts that failed, and the exit code is 1 if any did.
#
#   bash tools/test.sh [--no-web]
#
#   --no-web   skip the browser suite (a quicker local run: no emscripten build, no Chromium)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

web=1
for arg in "$@"; do
  case "$arg" in
    --no-web) web=0 ;;
    *) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done

desktop_suite() {
  source "$root/tools/deps.sh"
  tankwaves_install_deps xvfb xauth x11-utils desktop-file-utils
  local build="$root/build/sanitize"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKWAVES_SANITIZE=ON >/dev/null
  cmake --build "$build" -j"$(nproc)"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" LANG=C.UTF-8 \
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
}

failed=()
summary=()
# part NAME COMMAND...: runs one part in a subshell of its own, whose first failing command
# stops only it (not in an `if`: there bash would ignore `set -e`).
part() {
  local name=$1 start=$SECONDS status; shift
  echo "test: ---- $name ----"
  set +e
  (set -e; "$@")
  status=$?
  set -e
  if [ $status = 0 ]; then
    summary+=("test: $name passed in $((SECONDS - start)) s")
  else
    summary+=("test: $name FAILED after $((SECONDS - start)) s")
    failed+=("$name")
  fi
}

part "style check" bash "$root/tools/check_style.sh"
part "desktop suite" desktop_suite
if [ $web = 1 ]; then
  # The browser suite compares with the desktop game the desktop suite built, not a build of its own.
  if [ -x "$root/build/sanitize/tankwaves" ] && [ -z "${TANKWAVES_DESKTOP:-}" ]; then
    export TANKWAVES_DESKTOP="$root/build/sanitize/tankwaves"
  fi
  part "browser suite" bash "$root/tools/web_test.sh"
else
  summary+=("test: browser suite skipped (--no-web)")
fi

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "test: failed: ${failed[*]}" >&2
  exit 1
fi
echo "test: everything passed"
