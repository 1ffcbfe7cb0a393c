#!/usr/bin/env bash
# Installs what is missing, builds the program (without tests, in a build
# folder of its own) and starts it. Arguments are handed to the program, e.g.
#   bash scripts/run.sh -debugLevel=3
set -euo pipefail
cd "$(dirname "$0")/.."
# The program is a window: without a display there is nothing to show it on,
# so stop before installing or building anything.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start Tessaro on a virtual display instead:" >&2
  echo "  xvfb-run -a -s '-screen 0 1920x1080x24' bash scripts/run.sh" >&2
  exit 1
fi
# A compile job of the program takes up to about 2 GB: as many jobs as the
# cores this process may run on, and as the memory available holds.
build_jobs() {
  local cores memory
  cores=$(nproc)
  memory=$(awk '/^MemAvailable:/ { print int($2 / (2 * 1024 * 1024)) }' /proc/meminfo)
  local n=$(( cores < memory ? cores : memory ))
  echo $(( n < 1 ? 1 : n ))
}
bash scripts/install-deps.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTS_BUILD_TESTS=OFF >/dev/null
cmake --build build-run --target tessaro -j "$(build_jobs)"
exec build-run/app/main/tessaro "$@"
