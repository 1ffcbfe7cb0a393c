#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, each in
# the build that checks it best: the C++ tests and the fuzzers under
# AddressSanitizer and UndefinedBehaviorSanitizer, the QML folders and the
# whole-program tests in the build users run (g++, optimised as
# scripts/run.sh builds it), the threaded tests once more under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The compiler cache lives outside the clone so fresh clones reuse it.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaro-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

jobs=$(nproc)

# A first run writes about 15 GB: the sanitizer build 6 GB, the three
# others 3.5 GB, the compiler cache up to CCACHE_MAXSIZE. A disk that fills
# up shows only late, as a compile that fails half-way without a word of
# its own, so it is said here first.
free_gb() { echo $(($(df --output=avail -k . | tail -n 1) / 1048576)); }
if [[ ! -d ${TS_SAN_BUILD_DIR:-build-san} ]] && (($(free_gb) < 18)); then
  echo "warning: $(free_gb) GB free here; a first run of scripts/test.sh needs about 15 GB" >&2
fi
# A build that stops says how much room was left, for a log whose compiler
# lines were cut (a full disk fails several commands at once, none with a
# word of its own).
build() {  # cmake --build arguments...
  cmake --build "$@" && return 0
  echo "error: the build stopped ($(free_gb) GB free here)" >&2
  return 1
}

# Each phase's start and its time so far, so that a CI log shows where its
# time goes (the cold two-core run must stay within its budget).
phase() { echo "== phase: $1 at $(date +%T), ${SECONDS}s since start"; }

# lld links the many sanitizer-instrumented test programs about three times
# faster than the default linker.
lld=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)

# Tests that mostly wait (on animations, timers, child processes and the
# local services) run beside a build that computes, so that a machine with
# few cores is kept busy: the sanitizer build's tests beside the build users
# run, and that build's tests beside the ThreadSanitizer build. Each side
# writes its own log, printed whole once it ends, so that the CI log reads
# in order. The tests must pass on a loaded machine in any case.
logs=$(mktemp -d)
status=0
start_side() {  # name command...
  local name=$1
  shift
  ("$@") >"$logs/$name.log" 2>&1 &
  printf -v "side_$name" %s "$!"
}
end_side() {  # name
  local pid_var=side_$1 rc=0
  wait "${!pid_var}" || rc=$?
  echo "== $1 (exit $rc), ${SECONDS}s since start"
  cat "$logs/$1.log"
  ((rc == 0)) || status=1
}

ctest_jobs=$(( jobs < 4 ? jobs * 2 : jobs ))
# ctest starts the tests that took longest first, by the times of earlier
# runs in the build folder; a fresh clone has none, and then ran the QML
# folders, the longest tests, last in the order they are defined, leaving
# few of them running side by side for minutes at the end. A build folder
# without times starts from the committed ones (scripts/ctest-costs.txt, a
# full run's times of both builds); ctest keeps them up to date from there.
seed_costs() {  # build folder
  local costs=$1/Testing/Temporary/CTestCostData.txt
  if [[ ! -e $costs ]]; then
    mkdir -p "$(dirname "$costs")"
    cp scripts/ctest-costs.txt "$costs"
  fi
}
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp

# One clang build with ASan, UBSan and fuzzing instrumentation runs the C++
# tests and the fuzz targets, and of the QML folders the camera's, whose
# teardown goes through the multimedia back end.
# -O1 with line tables keeps the sanitizer builds quick and their reports
# readable, and their QML is read at run time rather than compiled ahead
# (the build users run, below, has it compiled, and runs every QML folder).
san=${TS_SAN_BUILD_DIR:-build-san}
phase "build"
CC=clang CXX=clang++ cmake -S . -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  "${lld[@]}" -DTS_BUILD_TESTS=ON -DTS_FUZZ=ON -DTS_QML_AHEAD=OFF
# Only what its tests and fuzzers run: the program and the tools that only
# the whole-program tests start are the user build's.
build "$san" -j "$jobs" --target foundation_tests library_tests program_tests tst_qml fuzzers
seed_costs "$san"
san_tests() {
  ctest --test-dir "$san" --output-on-failure -j "$ctest_jobs" -LE 'qml|e2e' || return 1
  ctest --test-dir "$san" --output-on-failure -R '^tst_qml_multimedia$'
}

# The program users start is g++'s, optimised as scripts/run.sh builds it
# (-O2 and its own code -Os, assertions off; its debug information changes
# no code and is left out), with the default linker and its QML compiled ahead of time (Qt runs
# compiled bindings apart from interpreted ones, and faults showed in one
# alone). Its QML folders and whole-program tests are
# what a user meets: timing, the optimiser and teardown order differ from
# the sanitizer build's, and faults showed here that the sanitizers hid. Only
# what those tests run is built.
user=${TS_USER_BUILD_DIR:-build-user}
user_build() {
  cmake -S . -B "$user" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DTS_BUILD_TESTS=ON
  build "$user" -j "$jobs" --target qml_tests e2e_tests
}
# What a distributor builds and installs: a plain configure (no tests, the
# shipping configuration) for the prefix /usr, installed into a staging
# folder as the README's package commands do, its files and their hardening
# checked and the installed program started from there
# (scripts/check-install.py), with the user build's flags so that the
# compiler cache serves most of it from that build's objects (the prefix
# reaches only the program's entry, which the test build compiles apart in
# any case).
dist=${TS_DIST_BUILD_DIR:-build-dist}
dist_check() {
  cmake -S . -B "$dist" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
  build "$dist" -j "$jobs"
  python3 scripts/check-install.py "$dist" "$user"
}
# The start-order lists (scripts/startup-order.py) fail the run once more
# than a tenth of one names nothing the user build links; the QML lint
# (scripts/qmllint.py) fails it on a warning gui/qmllint-known.txt does not
# hold.
user_side() {
  user_build && python3 scripts/startup-order.py --check "$user" && python3 scripts/qmllint.py "$user" && dist_check
}
phase "sanitizer tests beside the user build and the installed program"
start_side san_tests san_tests
start_side user_build user_side
end_side user_build
if [[ $status -ne 0 ]]; then
  end_side san_tests
  exit 1
fi

seed_costs "$user"
user_tests() {
  ctest --test-dir "$user" --output-on-failure -j "$ctest_jobs" -L 'qml|e2e'
}
tsan=${TS_TSAN_BUILD_DIR:-build-tsan}
# clang, as the sanitizer build: it builds the threaded tests' back end in
# about two thirds of g++'s time, and its precompiled headers serve the tests.
# Unoptimised: its tests wait on each other's threads rather than compute
# (the same 70 s either way), and the build takes a tenth less.
tsan_build() {
  CC=clang CXX=clang++ cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only" \
    "${lld[@]}" -DTS_BUILD_TESTS=ON -DTS_TSAN=ON -DTS_QML_AHEAD=OFF
  build "$tsan" -j "$jobs" --target threads_tests
}
# The QML folders and whole-program tests wait for the sanitizer build's
# tests to end: two suites side by side and a build would oversubscribe a
# small machine beyond what the suites' time limits allow.
end_side san_tests
phase "user tests beside the tsan build"
start_side user_tests user_tests
start_side tsan_build tsan_build
end_side tsan_build

# CI machines may have two cores: a shorter fuzzing time per target there
# keeps the whole run well inside its budget (the fixed seed means a longer
# local run covers what CI tries). The fuzzers run beside the threaded
# tests, which mostly wait (the library's host test on its local services).
if [[ "${CI:-}" == "true" ]]; then
  export FUZZ_SECONDS="${FUZZ_SECONDS:-2}"
fi
fuzz() {
  TS_FUZZ_BUILD_DIR="$san" bash scripts/fuzz.sh --built
}
phase "tsan beside the fuzzers"
start_side fuzz fuzz
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$tsan" --output-on-failure -j "$jobs" -L threads || status=1
end_side user_tests
end_side fuzz
phase "done"
rm -rf "$logs"
exit $status
