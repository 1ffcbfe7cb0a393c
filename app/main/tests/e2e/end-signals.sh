#!/usr/bin/env bash
# Exists for the end-to-end tests only. A session's end on the real program:
# SIGTERM (a desktop session logging out, systemctl, kill), SIGINT (Ctrl-C)
# and SIGHUP (the terminal gone), each sent to a start of its own on a fresh
# profile, end it as closing the window does: it ends with 0 and nothing on
# stderr, the window's place and size are saved, its temporary folder and
# its link socket are gone.
#
#   end-signals.sh <tessaro> <libtssimdevice.so> <testserver.py>
# Exit 77 (skipped) without Xvfb, xdotool or python3; under CI=true that
# fails the test.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/skip.sh"

program=$1 simdevice=$2 server=$3
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || ts_skip "no $tool"
done

source "$(dirname "$0")/e2e-env.sh"
ts_e2e_enter "$server" "$0" "$@"
fail() {
  echo "FAIL: $*"
  [[ -s "$root/program.err" ]] && { echo "--- stderr:"; tail -20 "$root/program.err"; }
  [[ -n "${pid:-}" ]] && kill -9 "$pid" 2>/dev/null
  exit 1
}
socket=$XDG_RUNTIME_DIR/tessaro/tsrevent
temp_folders() { find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'Tessaro-??????' -type d; }

for signal in TERM INT HUP; do
  ts_e2e_profile "$signal"
  TESSARO_SIM_DEVICES=1 LD_PRELOAD=$simdevice "$program" >/dev/null 2>"$root/program.err" &
  pid=$!
  until_true 600 ts_main_window >/dev/null || fail "SIG$signal: no window"
  until_true 100 test -S "$socket" || fail "SIG$signal: no link socket"
  [[ -n "$(temp_folders)" ]] || fail "SIG$signal: no temporary folder"
  kill -s "$signal" "$pid"
  for ((i = 0; i < 300; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "SIG$signal: the program runs on"
  wait "$pid"
  code=$?
  pid=
  [[ $code == 0 ]] || fail "SIG$signal: the program ended with $code"
  [[ ! -s "$root/program.err" ]] || fail "SIG$signal: the program wrote to stderr"
  grep -q '^ScreenDimensions=' "$XDG_CONFIG_HOME/QUENNIC/Tessaro.conf" 2>/dev/null \
    || fail "SIG$signal: the window's place was not saved"
  [[ ! -e "$socket" ]] || fail "SIG$signal: the link socket stays"
  [[ -z "$(temp_folders)" ]] || fail "SIG$signal: the temporary folder stays: $(temp_folders)"
  echo "SIG$signal ends the program as a close does"
done
echo "PASS"
