#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan), replays each target's
# committed corpus, then fuzzes each for a bounded time (FUZZ_SECONDS, default 10).
# The seed is fixed (FUZZ_SEED, default 1; 0 picks one at random) so that a
# test run is repeatable: a longer local run with the same seed has already
# walked every input a shorter run in CI will try.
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
if [[ "${1:-}" != "--built" ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTS_BUILD_TESTS=OFF -DTS_FUZZ=ON
  cmake --build "$build" -j "$(nproc)" --target fuzzers
fi

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp
# One target per core at a time; each replays its corpus, then fuzzes from it.
run_one() {
  local name=$1 corpus=$2 work
  work=$(mktemp -d)
  if "$build/fuzz/$name" -runs=0 "$corpus" >"$work/replay.log" 2>&1 &&
     "$build/fuzz/$name" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$work/" "$work" "$corpus" >"$work/fuzz.log" 2>&1; then
    echo "ok $name"
  else
    echo "!! $name found a fault; its log:"
    tail -n 60 "$work/replay.log" "$work/fuzz.log" 2>/dev/null || true
    ls "$work"
  fi
  rm -rf "$work"
}
export -f run_one
export build seconds seed

results=$(xargs -P "$(nproc)" -L 1 bash -c 'run_one "$0" "$1"' <"$build/fuzzers.txt")
echo "$results"
passed=$(grep -c '^ok ' <<<"$results" || true)
failed=$(grep -c '^!! ' <<<"$results" || true)
echo "fuzz: $passed passed, $failed failed (${seconds}s each)"
[[ $failed -eq 0 ]]
