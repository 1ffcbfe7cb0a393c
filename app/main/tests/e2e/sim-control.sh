#!/usr/bin/env bash
# For the end-to-end tests: the preloaded scene device and its control
# channel in the whole program under a virtual X server. The program runs
# with libtse2edevice.so preloaded, one scene device plugged as it loads
# (TESSARO_SIM_SCENE=1), the control socket (TESSARO_SIM_CONTROL), the
# local test services scripted with the device's own services script, debug
# level 5, and a home, XDG folders and temporary folder of its own (as
# program-start.sh sets them up). Checks (sim-control-check.py): the device
# is listed; the program asks the services for the scene wallets; a scene
# device plugged and one unplugged through the channel are noticed by the
# program (its debug log); refused requests come back as errors; closing
# the window ends the program with 0, the socket gone and nothing written
# to stderr.
#
#   sim-control.sh <tessaro> <libtse2edevice.so> <testserver.py>
# Exit 77 (skipped) without Xvfb or xdotool; under CI=true that fails
# the test.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/skip.sh"

program=$1 device=$2 server=$3
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || ts_skip "no $tool"
done
here=$(cd "$(dirname "$0")" && pwd)

source "$here/e2e-env.sh"
ts_e2e_enter "$server" "$0" "$@"
TS_E2E_CONTROL_PORT=$(python3 -c 'import json,os; print(json.loads(os.environ["TS_E2E_SERVICES"])["controlPort"])')

socket=$root/run/sim-control.sock
# A user who accepted the licence before: the lock screen comes first.
mkdir -p "$root/config/QUENNIC"
printf '[AppSettings]\nIsEULAAccepted=true\n' >"$root/config/QUENNIC/Tessaro.conf"
log=$root/cache/QUENNIC/Tessaro/TS_DebugLog.txt
export TESSARO_TEST_DRIVER=$root/run/driver.sock
TESSARO_SIM_SCENE=1 TESSARO_SIM_CONTROL=$socket LD_PRELOAD=$device \
  "$program" -debugLevel=5 >>"$root/program.log" 2>"$root/program.err" &
pid=$!
python3 "$here/sim-control-check.py" "$socket" "$TS_E2E_CONTROL_PORT" "$log" "$pid"
code=$?
if ((code != 0)); then
  echo "--- program.log"; tail -20 "$root/program.log"
  echo "--- program.err"; head -40 "$root/program.err"
  echo "--- debug log"; tail -40 "$log" 2>/dev/null
  kill -9 "$pid" 2>/dev/null
  exit 1
fi
wait "$pid"
code=$?
[[ $code == 0 ]] || { echo "FAIL: closing the window ended the program with $code"; head -60 "$root/program.err"; exit 1; }
[[ ! -s "$root/program.err" ]] || { echo "FAIL: the program wrote to stderr:"; head -40 "$root/program.err"; exit 1; }
[[ ! -e "$socket" ]] || { echo "FAIL: the control socket stays after the program ended"; exit 1; }
echo "PASS"
