#!/usr/bin/env bash
# Exists for the end-to-end tests only. The try-out for a person without the
# device, started as such a person starts it on a virtual display
# (`bash scripts/run.sh --simulated`), here on this test build with the
# build step skipped (--built): the passwords it prints unlock the simulated
# device without a warning of an unsupported configuration, the portfolio
# shows worths and the history rows, the NFTs their pictures, and the local
# services stop with the program (app/main/tests/e2e/try-out.py).
#
#   try-out.sh <run.sh> <build folder> [picture folder]
# Exit 77 (skipped) without Xvfb or python3; under CI=true that fails
# the test.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/skip.sh"

# Its pictures are numbered from 01 as the walks' are: in TS_SHOT_DIR they
# go in a folder of their own.
run=$1 build=$2 shots=${3:-${TS_SHOT_DIR:+$TS_SHOT_DIR/try-out}}
for tool in Xvfb python3; do
  command -v "$tool" >/dev/null || ts_skip "no $tool"
done
root=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-try-out-XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/tmp"
# A home of its own: run.sh keeps the caller's, as a person's. Its profile
# goes in the temporary folder, which the test removes even where run.sh
# could not.
export HOME=$root/home TMPDIR=$root/tmp
# As the other whole-program tests draw (e2e-env.sh): on the render thread
# alone, which a two-core machine running other tests beside pays for less.
export LP_NUM_THREADS=0
# On the virtual display, as the walks draw (e2e-env.sh), whatever platform
# the caller's own environment names: offscreen (the QML tests'), the
# program would draw an 800 x 800 window nobody sees.
export QT_QPA_PLATFORM=xcb
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../../../../scripts/xvfb.sh" -s "-noreset -screen 0 1920x1080x24" \
  python3 "$here/try-out.py" "$run" "$build" "$root" "${shots:-$root/pictures}"
