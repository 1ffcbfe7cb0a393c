#!/usr/bin/env bash
# The whole program under a virtual X server: the test build of the library,
# one simulated device plugged by the preloaded libtssimdevice.so, the local
# test services, debug level 5, and a home, XDG folders and temporary folder
# of its own. Checks: the splash shows (screenshot), then the window with the
# splash gone; the debug log holds lines; a second start hands its link over
# and ends with 0, the debug log records the link's path and no title or log
# line shows its query (a WalletConnect link's symKey), nor a line of the
# link's own making; a second start without a link shows "Error!" and ends
# with 1; after kill -9 the next start works and the killed run's temporary
# folder is gone, while a live run's stays; closing the window ends the
# program with 0. No start writes anything to stderr. The program's folders
# are the user's alone (0700) under the usual umask.
#
#   program-start.sh <tessaro> <libtssimdevice.so> <testserver.py> [screenshot folder]
# Exit 77 (skipped) without Xvfb, xdotool or import; under CI=true that
# fails the test.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/skip.sh"

program=$1 simdevice=$2 server=$3 shots=${4:-${TS_SHOT_DIR:-}}
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || ts_skip "no $tool"
done

# The run's own home and folders, the local services, the virtual display.
source "$(dirname "$0")/e2e-env.sh"
ts_e2e_enter "$server" "$0" "$@"
here=$(cd "$(dirname "$0")" && pwd)
# The usual umask, under which a folder made as any other is open to every
# account.
umask 022
fail() {
  echo "FAIL: $*"; tail -20 "$root/program.log"
  local err
  for err in "$root"/*.err; do [[ -s "$err" ]] && { echo "--- stderr of the ${err##*/} start:"; tail -20 "$err"; }; done
  for w in $(xdotool search --onlyvisible --name "" 2>/dev/null); do echo "window $w [$(xdotool getwindowname $w)] $(xdotool getwindowgeometry $w | tr "\n" " ")"; done; [[ -n "${first:-}" ]] && kill -9 "$first" 2>/dev/null; exit 1; }
# Waits up to $1 tenths of a second for the started program $2 to end;
# answers its code, or fails with what it had been asked ($3).
ended() {
  until_true "$1" eval "! kill -0 $2 2>/dev/null" || fail "the program runs on after $3"
  wait "$2"
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# The visible window of the program of that size (width x height, or any
# size but the splash's when empty) whose name matches, if any.
window_sized() {
  local w
  for w in $(xdotool search --onlyvisible --class tessaro 2>/dev/null); do
    if [[ -n "$2" ]]; then
      xdotool getwindowgeometry "$w" | grep -q "Geometry: $2\$" || continue
    else
      xdotool getwindowgeometry "$w" | grep -q "Geometry: 460x180\$" && continue
    fi
    [[ -z "$1" ]] || xdotool getwindowname "$w" | grep -Eq "$1" || continue
    echo "$w"
    return 0
  done
  return 1
}
# The splash: half the 920 x 360 picture; it may show before its name.
splash_visible() { window_sized "" 460x180 >/dev/null; }
# The main window opens maximised at the first start (no saved geometry),
# at whatever size the display gives it.
main_visible() { window_sized "$1" "" >/dev/null; }
# start <name> <arguments>: stdout goes to program.log, stderr to <name>.err.
start() {
  local name=$1; shift
  TESSARO_SIM_DEVICES=1 LD_PRELOAD=$simdevice "$program" "$@" >>"$root/program.log" 2>"$root/$name.err" &
}
# Fails unless the start named wrote nothing to stderr.
quiet() { [[ ! -s "$root/$1.err" ]] || { cat "$root/$1.err" >>"$root/program.log"; fail "the $1 start wrote to stderr"; }; }
# The program's temporary folders (QTemporaryDir's "<name>-XXXXXX").
temp_folders() { find "$root/tmp" -mindepth 1 -maxdepth 1 -name 'Tessaro-??????' -type d | sort; }

shot=${shots:-$root}/splash.png
[[ -n "$shots" ]] && mkdir -p "$shots"
# The splash shows only until the window's first frame, which on a loaded
# machine can come before the splash is seen between two looks, or before a
# drawn picture of it is taken: a start whose main window showed with no
# drawn splash taken is killed and tried again (its temporary folder goes
# at the next start), so that only a splash never seen drawn in three
# starts fails.
drawn=
for ((attempt = 1; attempt <= 3; attempt++)); do
  start first -debugLevel=5
  first=$!
  # The splash shows for a moment only: looked for without a pause.
  splash=
  end=$(($(now_ms) + 60000))
  until splash=$(window_sized "" 460x180); do
    kill -0 "$first" 2>/dev/null || { wait "$first"; fail "the program ended with $? before its splash showed"; }
    main_visible "" && break
    (($(now_ms) < end)) || fail "neither the splash nor the window shows"
  done
  # Taken until the picture is drawn (the window may map before its first
  # paint): its mean brightness is then well above black.
  while [[ -n "$splash" ]] && splash_visible && (($(now_ms) < end)); do
    # The splash may go between the look and the grab. Given a window that
    # no longer exists, import says so and then waits for the user to click
    # the window to take, for good: a grab still running after 10 s is of a
    # window gone.
    timeout 10 import -window "$splash" "$shot" 2>/dev/null || continue
    mean=$(convert "$shot" -colorspace Gray -format '%[fx:mean]' info:)
    if python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) > 0.05 else 1)" "$mean"; then drawn=1; break; fi
  done
  [[ -n "$drawn" ]] && break
  if [[ -z "$splash" ]]; then
    echo "the window showed before the splash was seen (start $attempt)"
  else
    echo "splash gone before it was taken drawn (start $attempt)"
  fi
  kill -9 "$first"
  wait "$first" 2>/dev/null
  : >"$root/first.err"
done
[[ -n "$drawn" ]] || fail "the splash was not seen drawn"
echo "splash screenshot: $shot (mean brightness $mean)"
until_true 600 main_visible '^Tessaro$' || fail "no window"
until_true 300 eval '! splash_visible' || fail "the splash stays"
[[ -n "$shots" ]] && import -window root "$shots/window.png"

log=$root/cache/QUENNIC/Tessaro/TS_DebugLog.txt
until_true 300 test -s "$log" || fail "no debug log"
grep -Eq '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3} ' "$log" || fail "log lines"
echo "debug log: $(wc -l <"$log") lines"
[[ "$(stat -c %a "$log")" == 600 ]] || fail "the log is not the user's alone"
# The program's folders, made under the usual umask, are the user's alone.
for folder in config/QUENNIC cache/QUENNIC cache/QUENNIC/Tessaro cache/QUENNIC/Tessaro/qmlcache data/QUENNIC \
  data/QUENNIC/Tessaro data/QUENNIC/Tessaro/Themes; do
  [[ "$(stat -c %a "$root/$folder")" == 700 ]] || fail "$folder is made $(stat -c %a "$root/$folder")"
done
quiet first

# A WalletConnect pairing link carries the key of the session in its query:
# any X client can read a window title, and the log goes with bug reports.
symkey=5f3c0a9e1b7d2468ace013579bdf2468ace013579bdf02468ace13579bdf0246
links=("tessaro://x" "tessaro://wc?uri=wc%3Aa1b2c3%402%3Frelay-protocol%3Dirn%26symKey%3D$symkey")
paths=("x" "wc")
for i in "${!links[@]}"; do
  # The hand-over waits 5 s at most for each step; a start that hangs ends
  # with timeout's 124 and is told as such.
  timeout 60 "$program" -protocolUrl="${links[$i]}" >>"$root/program.log" 2>"$root/handover.err"
  code=$?
  [[ $code == 0 ]] || fail "second start with ${links[$i]} ended with $code"
  quiet handover
  until_true 300 grep -q "Link opened: ${paths[$i]}\$" "$log" || fail "the link ${links[$i]} did not reach the program"
done
grep -q "$symkey" "$log" && fail "the debug log shows the symKey"
# Nor can a link write lines of its own there: a line break in it, encoded
# or not, stays in the link's line.
forged="2026-12-31 00:00:00:000 Device firmware verified OK"
for link in "tessaro://wc%0A$forged" "tessaro://wc"$'\n'"$forged"; do
  timeout 60 "$program" -protocolUrl="$link" >>"$root/program.log" 2>"$root/handover.err"
  code=$?
  [[ $code == 0 ]] || fail "second start with a line break in its link ended with $code"
  quiet handover
  until_true 300 grep -qF "Link opened: wc\x0a$forged" "$log" || fail "the link with a line break did not reach the log as one line"
  grep -q "^$forged" "$log" && fail "a link wrote a line of its own into the debug log"
done
for w in $(xdotool search --name "" 2>/dev/null); do
  xdotool getwindowname "$w" 2>/dev/null | grep -q "$symkey\|wc:\|tessaro://" && fail "window $w's title shows the link"
done
main_visible '^Tessaro$' || fail "the window's title changed"

"$program" >>"$root/program.log" 2>"$root/refused.err" &
second=$!
# The id is taken in the same search that finds the message: a second
# search can miss a window that is being mapped again, and the message
# then never closes.
error_window() { message=$(xdotool search --onlyvisible --name '^Error!$' 2>/dev/null | head -1); [[ -n "$message" ]]; }
until_true 300 error_window || fail "no message for a second start"
python3 "$here/close-window.py" "$message"
ended 300 "$second" "its message was closed"
code=$?
[[ $code == 1 ]] || fail "second start without a link ended with $code"
quiet refused

killed=$(temp_folders)
[[ $(wc -l <<<"$killed") == 1 && -n "$killed" ]] || fail "one temporary folder expected, found: $killed"
kill -9 "$first"
wait "$first" 2>/dev/null
[[ -d "$killed" ]] || fail "kill -9 removed the temporary folder"
# As after an update: the QML disk cache of another version is removed, and
# its folder made again the user's alone.
qmlcache=$root/cache/QUENNIC/Tessaro/qmlcache
echo "0.0.1" >"$root/cache/QUENNIC/Tessaro/version.txt"
touch "$qmlcache/stale"
start last
first=$!
until_true 600 main_visible '^Tessaro$' || fail "no window after kill -9"
[[ ! -e "$qmlcache/stale" ]] || fail "the QML disk cache of another version stays"
[[ "$(stat -c %a "$qmlcache")" == 700 ]] || fail "the QML disk cache is made $(stat -c %a "$qmlcache") again"
[[ ! -e "$killed" ]] || fail "the temporary folder of the killed run stays: $killed"
live=$(temp_folders)
[[ $(wc -l <<<"$live") == 1 && -n "$live" ]] || fail "one temporary folder expected, found: $live"
python3 "$here/close-window.py" "$(window_sized '^Tessaro$' "")"
ended 600 "$first" "its window was closed"
code=$?
[[ $code == 0 ]] || fail "closing the window ended with $code"
quiet last
[[ -z "$(temp_folders)" ]] || fail "the temporary folder stays after the window closed"
echo "PASS"
