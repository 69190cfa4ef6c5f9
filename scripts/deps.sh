#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need.
# Idempotent: returns at once when everything is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite
  qt6-serialport-dev qt6-charts-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev libvulkan-dev
  qt6-webengine-dev
  libsqlitecpp-dev libsqlite3-dev sqlite3
  libicu-dev libzint-dev libshp-dev libsodium-dev
  fonts-nanum
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth socat poppler-utils zbar-tools
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
