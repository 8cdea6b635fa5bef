#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tank Waves needs,
# but only those that are missing. Sourced by play.sh, test.sh and check_style.sh.
set -euo pipefail

TANKWAVES_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev
  libbox2d-dev libsqlite3-dev libcurl4-openssl-dev
  libcpp-httplib-dev nlohmann-json3-dev
  postgresql libpqxx-dev libpq-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-ipafont-gothic
  xvfb libxtst6
)

tankwaves_install_deps() {
  local missing=()
  for pkg in "${TANKWAVES_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      exit 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
