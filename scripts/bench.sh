#!/usr/bin/env bash
# Builds and runs the benchmark of the foundation's primitives against
# reference libraries, printing the ratios at the end. Extra arguments go to
# Google Benchmark (e.g. --benchmark_filter=sha).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --bench
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaro-ccache}"
build=${TS_BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTS_BUILD_TESTS=OFF -DTS_BENCH=ON
cmake --build "$build" -j "$(nproc)" --target foundation_bench transactions_bench
"$build/shared/bench/foundation_bench" "$@"
# The transaction list: a long history reply merged, sorted and filtered.
"$build/app/models/bench/transactions_bench"
