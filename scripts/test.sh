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

# Each phase's start and its time so far, so that a CI log shows where its
# time goes (the cold two-core run must stay within its budget).
phase() { echo "== phase: $1 at $(date +%T), ${SECONDS}s since start"; }

# lld links the many sanitizer-instrumented test programs about three times
# faster than the default linker.
lld=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)

# One clang build with ASan, UBSan and fuzzing instrumentation builds
# everything and runs every test, then replays and runs the fuzz targets;
# the threaded tests run again in a g++ build under TSan. -O1 with line
# tables keeps the sanitizer builds quick and their reports readable.
san=${TS_SAN_BUILD_DIR:-build-san}
phase "build"
CC=clang CXX=clang++ cmake -S . -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  "${lld[@]}" -DTS_BUILD_TESTS=ON -DTS_FUZZ=ON
cmake --build "$san" -j "$jobs"

tsan=${TS_TSAN_BUILD_DIR:-build-tsan}
phase "tsan"
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  "${lld[@]}" -DTS_BUILD_TESTS=ON -DTS_TSAN=ON
cmake --build "$tsan" -j "$jobs" --target threads_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$tsan" --output-on-failure -j "$jobs" -L threads

# CI machines may have two cores: a shorter fuzzing time per target there
# keeps the whole run well inside its budget (the fixed seed means a longer
# local run covers what CI tries).
if [[ "${CI:-}" == "true" ]]; then
  export FUZZ_SECONDS="${FUZZ_SECONDS:-2}"
fi
phase "fuzz"
TS_FUZZ_BUILD_DIR="$san" bash scripts/fuzz.sh --built

# Last, so that the closing lines count every test. The interface's tests
# spend much of their time waiting on animations, timers and child
# processes: on a machine with few cores, twice as many tests as cores keep
# the cores busy (on two cores the QML folders took 340 s so, against 480 s
# for fewer folders one per core).
ctest_jobs=$(( jobs < 4 ? jobs * 2 : jobs ))
# ctest starts the tests that took longest first, by the times of earlier
# runs in the build folder; a fresh clone has none, and then ran the QML
# folders, the longest tests, last in the order they are defined, leaving
# few of them running side by side for minutes at the end. A build folder
# without times starts from the committed ones (scripts/ctest-costs.txt, a
# full run's build-san/Testing/Temporary/CTestCostData.txt); ctest keeps
# them up to date from there.
costs=$san/Testing/Temporary/CTestCostData.txt
if [[ ! -e $costs ]]; then
  mkdir -p "$(dirname "$costs")"
  cp scripts/ctest-costs.txt "$costs"
fi
phase "tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp \
  ctest --test-dir "$san" --output-on-failure -j "$ctest_jobs"
phase "done"
