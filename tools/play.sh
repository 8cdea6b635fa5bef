#!/usr/bin/env bash
# Builds Tank Waves (release) and starts it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/deps.sh"
tankwaves_install_deps
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target tankwaves -j"$(nproc)"
exec "$root/build/release/tankwaves" "$@"
