#!/usr/bin/env bash
# Runs a test program on a virtual X display (Xvfb, OpenGL by llvmpipe), for
# tests that look at rendered pictures. Exits 77 (ctest's skip) when there is
# no Xvfb to give it a display; under CI=true that fails the test.
set -euo pipefail
source "$(dirname "$0")/skip.sh"
if ! command -v Xvfb > /dev/null; then
  ts_skip "Xvfb not found"
fi
export QT_QPA_PLATFORM=xcb
# -noreset: a server that resets when its last client leaves refuses the
# clients that connect meanwhile (app/main/tests/e2e/e2e-env.sh).
exec bash "$(dirname "$0")/xvfb.sh" -s "-noreset -screen 0 1920x1200x24" "$@"
