#!/usr/bin/env bash
# Exists for the end-to-end tests only. The test driver (TSTestDriver) on
# the whole program under a virtual X server, started as program-start.sh
# starts it (one simulated device preloaded, the local test services, a
# home and folders of its own) with TESSARO_TEST_DRIVER naming a socket:
# driver-smoke.py finds the licence question and the lock screen's objects,
# takes pictures, clicks, types, evaluates and checks the driver's errors,
# then quits the program as the user would. The program ends with 0 and
# writes nothing to stderr.
#
#   driver-smoke.sh <tessaro> <libtssimdevice.so> <testserver.py> [picture folder]
# Exit 77 (skipped) without Xvfb or python3; under CI=true that fails
# the test.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/skip.sh"

program=$1 simdevice=$2 server=$3 shots=${4:-${TS_SHOT_DIR:-}}
for tool in Xvfb python3; do
  command -v "$tool" >/dev/null || ts_skip "no $tool"
done

source "$(dirname "$0")/e2e-env.sh"
ts_e2e_enter "$server" "$0" "$@"

here=$(cd "$(dirname "$0")" && pwd)
[[ -n "$shots" ]] && mkdir -p "$shots"
export TESSARO_TEST_DRIVER=$root/run/driver.sock
TESSARO_SIM_DEVICES=1 LD_PRELOAD=$simdevice "$program" >"$root/program.log" 2>"$root/program.err" &
pid=$!
python3 "$here/driver-smoke.py" "$TESSARO_TEST_DRIVER" "${shots:-$root}"
checks=$?
if [[ $checks != 0 ]]; then
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  tail -20 "$root/program.log"
  cat "$root/program.err"
  exit 1
fi
# The quit closes the window; the program then ends by itself.
for ((i = 0; i < 300; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program runs on after quit"; kill -9 "$pid"; exit 1; }
wait "$pid"
code=$?
[[ $code == 0 ]] || { echo "FAIL: the program ended with $code"; cat "$root/program.err"; exit 1; }
[[ ! -s "$root/program.err" ]] || { echo "FAIL: the program wrote to stderr:"; cat "$root/program.err"; exit 1; }
echo "PASS"
