#!/usr/bin/env bash
# Installs what is missing, builds the program (without tests, in a build
# folder of its own) and starts it. Arguments are handed to the program, e.g.
#   bash scripts/run.sh -debugLevel=3
#
#   bash scripts/run.sh --simulated [--built <build folder>] [arguments]
# builds the test configuration instead (the library that reads the local
# services and the simulated device, libtse2edevice.so) in build-simulated,
# and starts it with the local services and the simulated device plugged in
# (scripts/run-simulated.py), for a person without the device; it prints the
# passwords to type. --built starts what a folder of that configuration
# holds already, without installing or building.
set -euo pipefail
simulated=0 built=
while [[ $# -gt 0 ]]; do
  case $1 in
    --simulated) simulated=1; shift ;;
    --built) built=${2:?--built needs a build folder}; shift 2 ;;
    --built=*) built=${1#--built=}; shift ;;
    *) break ;;
  esac
done
# The folder as the caller names it, from where the caller stands.
[[ -z "$built" || "$built" == /* ]] || built=$PWD/$built
cd "$(dirname "$0")/.."
if [[ -n "$built" && $simulated -eq 0 ]]; then
  echo "run.sh: --built goes with --simulated" >&2
  exit 2
fi
# The compiler cache of scripts/test.sh, with the same settings, so that a
# later build of the test command (or the developer's loop in the README)
# with these flags takes these objects, and this build takes its.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaro-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# The largest compile jobs of the program take 0.6 to 0.9 GB: as many jobs as
# the cores this process may run on, and as the memory available holds at
# 1 GB a job.
build_jobs() {
  local cores memory
  cores=$(nproc)
  memory=$(awk '/^MemAvailable:/ { print int($2 / (1024 * 1024)) }' /proc/meminfo)
  local n=$(( cores < memory ? cores : memory ))
  echo $(( n < 1 ? 1 : n ))
}
# What the build needs, the virtual display among it, comes first, so that a
# machine without a display has it before it is told to start one.
[[ -n "$built" ]] || bash scripts/install-deps.sh
# The program is a window: without a display there is nothing to show it on,
# so stop before building anything.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start Tessaro on a virtual display of its own instead:" >&2
  echo "  bash scripts/xvfb.sh -s '-screen 0 1920x1080x24' bash scripts/run.sh$([[ $simulated -eq 1 ]] && echo ' --simulated')" >&2
  exit 1
fi
if [[ $simulated -eq 1 ]]; then
  folder=${built:-build-simulated}
  if [[ -z "$built" ]]; then
    # The flags of the build users run (-O2, the program's own code -Os,
    # assertions off), without debug information, as scripts/test.sh builds
    # it.
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
      -DTS_BUILD_TESTS=ON >/dev/null
    cmake --build "$folder" --target tessaro tse2edevice -j "$(build_jobs)"
  fi
  exec python3 scripts/run-simulated.py "$folder/app/main/tessaro" "$folder/app/main/libtse2edevice.so" "$@"
fi
# The flags of the test command's build of what ships (scripts/test.sh:
# build-dist), so that the compiler cache serves one build from the other.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DTS_BUILD_TESTS=OFF >/dev/null
cmake --build build-run --target tessaro -j "$(build_jobs)"
# Without a session bus (a bare X server) Qt would start one through
# dbus-launch, which outlives the window with its daemon: the program gets
# one of its own, which ends with it, as the try-out's does.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" && ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]] &&
  command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- build-run/app/main/tessaro "$@"
fi
exec build-run/app/main/tessaro "$@"
