#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the whole
# suite in the normal build, then the foundation's tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The compiler cache lives outside the clone so fresh clones reuse it.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaro-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

jobs=$(nproc)
build=${TS_BUILD_DIR:-build}

# One clang build with ASan, UBSan and fuzzing instrumentation serves the
# foundation's and library's tests and the fuzz targets; then the threaded
# tests under TSan, and the whole suite last in the normal build, so that the
# closing lines count every test.
san=${TS_SAN_BUILD_DIR:-build-san}
CC=clang CXX=clang++ cmake -S . -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTS_BUILD_TESTS=ON -DTS_FUZZ=ON
cmake --build "$san" -j "$jobs" --target foundation_tests library_tests tarvolib fuzzers
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp \
  ctest --test-dir "$san" --output-on-failure -j "$jobs" -L "foundation|library"
TS_FUZZ_BUILD_DIR="$san" bash scripts/fuzz.sh --built

# Tests that share objects between threads, under ThreadSanitizer.
tsan=${TS_TSAN_BUILD_DIR:-build-tsan}
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTS_BUILD_TESTS=ON -DTS_TSAN=ON
cmake --build "$tsan" -j "$jobs" --target threads_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$tsan" --output-on-failure -j "$jobs" -L threads

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTS_BUILD_TESTS=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
