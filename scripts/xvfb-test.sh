#!/usr/bin/env bash
# Runs a test program on a virtual X display (Xvfb, OpenGL by llvmpipe), for
# tests that look at rendered pictures. Exits 77 (ctest's skip) when there is
# no xvfb-run to give it a display.
set -euo pipefail
if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run not found: skipped"
  exit 77
fi
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
