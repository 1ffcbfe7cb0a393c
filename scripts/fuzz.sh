#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan), replays each target's
# committed corpus, then fuzzes each for a bounded time (FUZZ_SECONDS, default 10).
# The seed is fixed (FUZZ_SEED, default 1; 0 picks one at random) so that a
# test run is repeatable: a longer local run with the same seed has already
# walked every input a shorter run in CI will try.
#   bash scripts/fuzz.sh [--built] [target...]
# runs the named targets alone. The input of each finding is kept in
# <build>/fuzz-findings/<target>/ and named in the report, so that it can be
# replayed (<build>/fuzz/<target> <input>) and become a table case.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaro-ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

build=${TS_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-10}
seed=${FUZZ_SEED:-1}

# scripts/test.sh hands over its sanitizer build, which holds the fuzzers too.
built=0
if [[ "${1:-}" == "--built" ]]; then
  built=1
  shift
fi
# Built alone, configured as scripts/test.sh configures its sanitizer build
# (the test configuration, its flags, lld), so that the fuzz targets are the
# ones the test command runs and the compiler cache serves one from the
# other; only the fuzz targets are built.
if [[ $built -eq 0 ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
    -DTS_BUILD_TESTS=ON -DTS_FUZZ=ON -DTS_QML_AHEAD=OFF
  cmake --build "$build" -j "$(nproc)" --target fuzzers
fi

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp
# One target per core at a time (FUZZ_JOBS at a time when set); each replays
# its corpus, then fuzzes from it.
run_one() {
  local name=$1 corpus=$2 work kept
  work=$(mktemp -d)
  # The replay has the fuzzing's limits of time and memory: a corpus input
  # that hangs is a finding, not a run that never ends.
  if "$build/fuzz/$name" -runs=0 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/" "$corpus" \
       >"$work/replay.log" 2>&1 &&
     "$build/fuzz/$name" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$work/" "$work" "$corpus" >"$work/fuzz.log" 2>&1; then
    echo "ok $name ($(grep -o 'Done [0-9]* runs' "$work/fuzz.log" | tail -n 1 | cut -d' ' -f2) runs)"
  else
    echo "!! $name found a fault; its log:"
    tail -n 60 "$work/replay.log" "$work/fuzz.log" 2>/dev/null || true
    # The work folder also holds the inputs this run added to the corpus:
    # only the finding's input (crash-, leak-, timeout-, oom- or slow-unit-
    # and its hash) outlives it.
    kept=$findings/$name
    mkdir -p "$kept"
    local input found=0
    for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work"/slow-unit-*; do
      [[ -e $input ]] || continue
      cp "$input" "$kept/"
      echo "!! $name: input kept as $kept/$(basename "$input")"
      found=1
    done
    # A corpus input that fails the replay is the finding itself.
    if [[ $found -eq 0 ]]; then
      echo "!! $name: no input written (a replayed corpus file fails: see its log above)"
    fi
  fi
  rm -rf "$work"
}
findings=$PWD/$build/fuzz-findings
[[ $build == /* ]] && findings=$build/fuzz-findings
export -f run_one
export build seconds seed findings

# The named targets alone, else every one the build holds.
targets=$build/fuzzers.txt
if [[ $# -gt 0 ]]; then
  targets=$(mktemp)
  for name in "$@"; do
    grep "^$name " "$build/fuzzers.txt" >>"$targets" || { echo "fuzz: no target $name in $build" >&2; exit 2; }
  done
fi
results=$(xargs -P "${FUZZ_JOBS:-$(nproc)}" -L 1 bash -c 'run_one "$0" "$1"' <"$targets")
echo "$results"
passed=$(grep -c '^ok ' <<<"$results" || true)
failed=$(grep -c '^!! .* found a fault' <<<"$results" || true)
echo "fuzz: $passed passed, $failed failed (${seconds}s each)"
[[ $failed -eq 0 ]]
