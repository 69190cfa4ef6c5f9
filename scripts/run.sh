#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo clinic under QEL_ROOT when it is not there,
# and starts a program (default: the chart program Qel).
set -euo pipefail
cd "$(dirname "$0")/.."
PROGRAM=${1:-Qel}
shift || true
bash scripts/deps.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target "$PROGRAM" qel_demo
export QEL_ROOT=${QEL_ROOT:-$PWD/qel-root}
if [ ! -e "$QEL_ROOT/c/qel/setup.mdb" ]; then
  "$BUILD/programs/qel_demo" "$PWD/data/demo"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
exec "$BUILD/programs/$PROGRAM" "$@"
