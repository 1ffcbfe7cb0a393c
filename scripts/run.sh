#!/usr/bin/env bash
# Installs what is missing, builds the program (without tests, in a build
# folder of its own) and starts it. Arguments are handed to the program, e.g.
#   bash scripts/run.sh -debugLevel=3
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTS_BUILD_TESTS=OFF >/dev/null
cmake --build build-run --target tessaro -j "$(( $(nproc) > 3 ? 3 : $(nproc) ))"
exec build-run/app/main/tessaro "$@"
