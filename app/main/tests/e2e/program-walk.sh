#!/usr/bin/env bash
# Exists for the end-to-end tests only. The program walked through roads a
# user takes under a virtual X server (each walk's script tells which,
# program-walk.py the main ones; walking.py holds what they share): the real
# tessaro with the scene device preloaded (libtse2edevice.so) and scripted
# through its control channel, the local test services as node service,
# explorers and update server, the WalletConnect tests' relay and site
# (tswcsite), and the test driver. A PNG per screen goes to the picture
# folder (TS_SHOT_DIR/<walk> when set, else the run's own).
#
#   program-walk.sh <walk script> <tessaro> <libtse2edevice.so> <tswcsite> <testserver.py> [picture folder]
# Exit 77 (skipped) without Xvfb or python3; under CI=true that fails
# the test.
#
# With TS_E2E_WAYLAND=1 the program runs on Qt's wayland platform in a
# Weston compositor drawn in the virtual display's window (its X11 backend
# and software renderer), which takes the keys the X server is sent as its
# seat's keyboard; without weston the test is skipped.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/skip.sh"

# Each walk numbers its pictures from 01 with names other walks use too: in
# TS_SHOT_DIR they go in a folder of the walk's own name (walk-backup/...),
# and of its language where the test names one (walk-backup-zh/...), so that
# one folder keeps every walk of a run.
walk=$1 program=$2 preload=$3 wcsite=$4 server=$5
shots=${6:-${TS_SHOT_DIR:+$TS_SHOT_DIR/${1%.py}${TS_E2E_LANGUAGE:+-$TS_E2E_LANGUAGE}${TS_E2E_WAYLAND:+-wayland}}}
for tool in Xvfb python3; do
  command -v "$tool" >/dev/null || ts_skip "no $tool"
done

# A full-HD screen unless the test names another: there the main window's
# 1920 x 900 fits, and the program draws its root unscaled.
export TS_E2E_SCREEN=${TS_E2E_SCREEN:-1920x1080x24} TS_E2E_LIFETIME=900
source "$(dirname "$0")/e2e-env.sh"
ts_e2e_enter "$server" "$0" "$@"

here=$(cd "$(dirname "$0")" && pwd)
if [[ -n "${TS_E2E_WAYLAND:-}" ]]; then
  command -v weston >/dev/null || ts_skip "no weston"
  size=${TS_E2E_SCREEN%x*}
  weston --backend=x11-backend.so --use-pixman --socket=tessaro-walk --idle-time=0 \
    --width="${size%x*}" --height="${size#*x}" >"$root/weston.log" 2>&1 &
  weston_pid=$!
  trap 'kill $weston_pid 2>/dev/null' EXIT
  until_true 300 test -S "$XDG_RUNTIME_DIR/tessaro-walk" || { echo "weston did not start:"; cat "$root/weston.log"; exit 1; }
  export WAYLAND_DISPLAY=tessaro-walk QT_QPA_PLATFORM=wayland
fi
python3 "$here/$walk" "$program" "$preload" "$wcsite" "${shots:-$root/pictures}"
