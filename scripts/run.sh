#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo clinic under QEL_ROOT when it is not there (or was
# made by an older version of data/demo), and starts a program (default: the chart program Qel).
# JOBS sets the number of build jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
PROGRAM=${1:-Qel}
shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # without a screen the program's window would open nowhere and the terminal would just wait
  cat >&2 <<'MSG'
scripts/run.sh: no display (DISPLAY and WAYLAND_DISPLAY are not set); the program's window needs one.
Run it in a desktop session, or give it a virtual screen:
  xvfb-run -a -s "-screen 0 1600x1000x24" scripts/run.sh [program]
or, to start it without any window (nothing to see or type into; it runs until stopped):
  QT_QPA_PLATFORM=offscreen scripts/run.sh [program]
MSG
  exit 2
fi
bash scripts/deps.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target "$PROGRAM" qel_demo
export QEL_ROOT=${QEL_ROOT:-$PWD/qel-root}
wanted=$(cat data/demo/VERSION)
made=$(cat "$QEL_ROOT/c/qel/demo.version" 2>/dev/null || echo 0)
if [ -e "$QEL_ROOT/c/qel/setup.mdb" ] && [ "$made" -lt "$wanted" ]; then
  # a demo of an older version: kept aside once, then made again
  echo "The demo clinic in $QEL_ROOT is of version $made; making version $wanted (the old one is kept in $QEL_ROOT.old)."
  rm -rf "$QEL_ROOT.old"
  mv "$QEL_ROOT" "$QEL_ROOT.old"
fi
if [ ! -e "$QEL_ROOT/c/qel/setup.mdb" ]; then
  "$BUILD/programs/qel_demo" "$PWD/data/demo"
fi
# The LPT ports print into files of the print folder, beside the PDF printer's documents.
for n in 1 2 3; do
  var=QEL_LPT$n
  if [ -z "${!var:-}" ]; then export "$var=$QEL_ROOT/c/qel/print/LPT$n.prn"; fi
done
exec "$BUILD/programs/$PROGRAM" "$@"
