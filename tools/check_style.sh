#!/usr/bin/env bash
# Checks the C++ sources against .clang-format and .clang-tidy; exits 1 on any difference or
# finding. Installs clang-format and clang-tidy (through deps.sh) when they are missing.
#
#   bash tools/check_style.sh [--format] [--tidy] [--changed BASE] [--jobs N]
#
#   --format        clang-format --dry-run -Werror over the files
#   --tidy          clang-tidy over the translation units among the files (a header through the
#                   units that include it), N at a time; configures build/tidy for its compile
#                   database (configuring writes the generated headers; nothing is built)
#   --changed BASE  only the C++ files that differ from git revision BASE (committed or not, and
#                   new files not yet added); without it every tracked C++ file
#   --jobs N        clang-tidy processes at once (default: nproc)
# Neither --format nor --tidy: both.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

usage() { sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

format=0 tidy=0 base="" jobs="$(nproc)"
while [ $# -gt 0 ]; do
  case "$1" in
    --format) format=1 ;;
    --tidy) tidy=1 ;;
    --changed) [ $# -ge 2 ] || usage; base="$2"; shift ;;
    --jobs) [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage; jobs="$2"; shift ;;
    *) usage ;;
  esac
  shift
done
[ $format -eq 0 ] && [ $tidy -eq 0 ] && format=1 tidy=1

source "$root/tools/deps.sh"
tankwaves_install_deps clang-format clang-tidy
# The Debian packages name the tools by version; clang-format's output differs between versions.
clang_format="$(command -v clang-format-14 || command -v clang-format)"
clang_tidy="$(command -v clang-tidy-14 || command -v clang-tidy)"

# The files to check, relative to the root, one a line.
is_cxx() { grep -E '\.(h|cpp)$' || true; }
if [ -n "$base" ]; then
  git rev-parse --verify --quiet "$base^{commit}" >/dev/null || { echo "error: not a git revision: $base" >&2; exit 2; }
  files="$({ git diff --name-only --diff-filter=ACMR "$base" --; git ls-files --others --exclude-standard; } | is_cxx | sort -u)"
else
  files="$(git ls-files | is_cxx)"
fi
if [ -z "$files" ]; then
  echo "check_style: no C++ files to check"
  exit 0
fi

status=0

if [ $format -eq 1 ]; then
  echo "check_style: clang-format, $(wc -l <<<"$files") files"
  if ! xargs -d '\n' "$clang_format" --dry-run -Werror <<<"$files"; then
    echo "check_style: files differ from .clang-format; fix with: $clang_format -i FILE..." >&2
    status=1
  fi
fi

if [ $tidy -eq 1 ]; then
  build="$root/build/tidy"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        -DTANKWAVES_SANITIZE=OFF -DTANKWAVES_BUILD_TESTS=ON -DTANKWAVES_BUILD_BENCH=ON >/dev/null
  # Every translation unit of the database, relative to the root.
  units="$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
           sed "s|^$root/||" | sort -u)"
  if [ -n "$base" ]; then
    # A changed unit, and every unit that includes a changed header by any tail of its path
    # (src/engine/world/world.h: "engine/world/world.h", "world/world.h" or "world.h").
    chosen="$(grep -Fx -f <(printf '%s\n' "$files") <<<"$units" || true)"
    while IFS= read -r header; do
      [ -n "$header" ] || continue
      tail="$header"
      while :; do
        hits="$(grep -lF "#include \"$tail\"" $units 2>/dev/null || true)"
        [ -n "$hits" ] && chosen="$chosen"$'\n'"$hits"
        [[ "$tail" == */* ]] || break
        tail="${tail#*/}"
      done
    done < <(grep -E '\.h$' <<<"$files" || true)
    units="$(grep -v '^$' <<<"$chosen" | sort -u || true)"
  fi
  if [ -z "$units" ]; then
    echo "check_style: clang-tidy, no translation unit among the files"
  else
    echo "check_style: clang-tidy, $(wc -l <<<"$units") translation units, $jobs at a time"
    out="$(mktemp -d)"
    trap 'rm -rf "$out"' EXIT
    # Each unit's findings go to a file of their own, printed whole once all are done.
    # shellcheck disable=SC2016
    xargs -d '\n' -P "$jobs" -I{} sh -c '
      log="$2/$(printf %s "$3" | tr / _).log"
      "$1" -p "$4" --quiet "$3" >"$log" 2>&1 || printf "%s\n" "$3" >>"$2/failed"
    ' _ "$clang_tidy" "$out" {} "$build" <<<"$units" || true
    for log in "$out"/*.log; do
      grep -vE '^[0-9]+ (warnings?|errors?)( and [0-9]+ (warnings?|errors?))? generated\.$' "$log" || true
    done
    if [ -s "$out/failed" ]; then
      echo "check_style: clang-tidy findings in $(wc -l <"$out/failed") translation units:" >&2
      sort "$out/failed" | sed 's/^/  /' >&2
      status=1
    fi
  fi
fi

[ $status -eq 0 ] && echo "check_style: clean"
exit $status
