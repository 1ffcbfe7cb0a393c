#!/usr/bin/env bash
# Builds and runs the benchmark of the foundation's primitives against
# reference libraries, printing the ratios at the end, and then the
# program's own figures (scripts/bench-program.sh): the cold start to the
# lock screen's first frame, the memory at the lock screen and unlocked at
# rest beside an empty Qt Quick window's, the lock screen's idle CPU and
# wake-ups with its window shown and minimised beside the empty window's,
# the first openings of the send form, the receive and the WalletConnect
# popups, the frames a refresh draws on a machine the bench makes busy, and
# the listing of a history of 1,000, 10,000 and 100,000 records
# with the memory it holds, each against its limit, and where the figures
# of earlier runs are (docs/performance.md). A figure of a single run moves
# with whatever else the machine does: each is measured in several runs
# (TS_BENCH_ROUNDS, 5 unless told), printed as its minimum, median and
# maximum, and its limit is checked on the median. Extra arguments go to
# Google Benchmark (e.g. --benchmark_filter=sha).
#
#   bash scripts/bench.sh [--program] [Google Benchmark arguments]
# --program: the program's figures alone (no reference libraries needed).
# Ends with 1 when the median of one of the program's figures breaks its
# limit.
set -euo pipefail
cd "$(dirname "$0")/.."
program_only=
if [[ "${1:-}" == "--program" ]]; then
  program_only=1
  shift
fi
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaro-ccache}"
build=${TS_BENCH_BUILD_DIR:-build-bench}
export TS_BENCH_ROUNDS=${TS_BENCH_ROUNDS:-5}
# The program is measured against the local test services, so the build
# takes the tests' maker configuration (every service on 127.0.0.1); the
# program is built for release all the same, without the tests.
maker=-DTS_MAKER_CONFIG=$PWD/config/test-maker.cmake
if [[ -z "$program_only" ]]; then
  bash scripts/install-deps.sh --bench
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTS_BUILD_TESTS=OFF -DTS_BENCH=ON "$maker"
  cmake --build "$build" -j "$(nproc)" --target foundation_bench transactions_bench
  # The repetitions' mean, median, spread and extremes, not each run's line.
  "$build/shared/bench/foundation_bench" --benchmark_repetitions="$TS_BENCH_ROUNDS" \
    --benchmark_report_aggregates_only=true "$@"
  # The transaction list: a long history reply merged, sorted and filtered.
  "$build/app/models/bench/transactions_bench" "$TS_BENCH_ROUNDS"
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTS_BUILD_TESTS=OFF "$maker" >/dev/null
fi
# The program, the simulated device it is given, and the empty window it is
# set against.
cmake --build "$build" -j "$(nproc)" --target tessaro tssimdevice tessaro_emptywindow tessaro_startfloor
status=0
bash scripts/bench-program.sh "$build/app/main/tessaro" "$build/devicelib/device/simulator/libtssimdevice.so" \
  "$build/app/main/tessaro_emptywindow" devicelib/webservice/tests/server/testserver.py \
  "$build/app/main/tessaro_startfloor" || status=$?
# The figures of earlier runs, and what each share of the memory is, to set
# these against.
echo "earlier figures and what they mean: $PWD/docs/performance.md"
exit $status
