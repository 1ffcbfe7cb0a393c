#!/usr/bin/env bash
# Exists for the end-to-end tests only. The real program beside a version
# from before its one-instance lock, under a virtual X server (one simulated
# device preloaded, the local test services), on a profile of its own:
# - the older version runs (tsoldertessaro, named by TS_OLDER_TESSARO, holds
#   its marker and serves its socket as it did): a start given a
#   WalletConnect pairing link hands it over whole and ends with 0, and one
#   without a link shows "Error!" and ends with 1; a start by the session
#   bus for the desktop's Open, while that box is open, hands the link over
#   as well; none opens a window;
# - the older version was killed (its marker and its socket stay, nobody
#   attached, nobody listening): the program starts, with the link it was
#   given;
# - that start's profile is one an older version left under the usual umask
#   (its folders 0755, its settings, the file dialog's history and the
#   debug log 0644): once the window shows, they are the user's alone; a
#   link there to a file elsewhere is not followed; run as root, a themes
#   folder of another account's ("nobody") is told on stderr and left as it
#   is;
# - the older version started while that start runs (tsoldertessaro
#   --start): it hands its link to the program, and without one says another
#   copy runs; once the program has ended, it would run;
# - two starts at the same moment, each with a link: one window, and both
#   links reach it;
# - beside that run, a start in the environment the installed program's
#   check (scripts/check-install.py) gives it shows its own window;
# - a session bus that takes the connection and never answers (busstub.py)
#   keeps no start waiting: beside the older version a start without a link
#   shows its box, and alone it shows its window, each saying why the
#   desktop's links and a screen reader are left out, on stderr and in the
#   log at its default level; a program holding "org.a11y.Bus" on a bus that
#   answers, which never answers itself, delays the window by no more than
#   the start's own time, and the screen reader's absence is told; the
#   program's own name held there by another program is told once on
#   stderr and in the log.
#
#   older-version.sh <tessaro> <libtssimdevice.so> <testserver.py> [picture folder]
# Exit 77 (skipped) without Xvfb, xdotool or python3; under CI=true that
# fails the test.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/skip.sh"

program=$1 simdevice=$2 server=$3 shots=${4:-${TS_SHOT_DIR:-}}
older=${TS_OLDER_TESSARO:?the stand-in for the older version is not named}
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || ts_skip "no $tool"
done

source "$(dirname "$0")/e2e-env.sh"
ts_e2e_enter "$server" "$0" "$@"
here=$(cd "$(dirname "$0")" && pwd)
pids=()
fail() {
  echo "FAIL: $*"
  [[ -f "$root/program.log" ]] && tail -20 "$root/program.log"
  local err
  for err in "$root"/*.err; do [[ -s "$err" ]] && { echo "--- stderr of the ${err##*/} start:"; tail -20 "$err"; }; done
  ((${#pids[@]})) && kill -9 "${pids[@]}" 2>/dev/null
  exit 1
}
# start <name> <arguments>: stdout goes to program.log, stderr to <name>.err.
start() {
  local name=$1
  shift
  TESSARO_SIM_DEVICES=1 LD_PRELOAD=$simdevice "$program" "$@" >>"$root/program.log" 2>"$root/$name.err" &
  pid=$!
  pids+=($pid)
}
# Waits for the start $1 to end, failing at once should it show a window of
# its own; answers its code.
ends_windowless() {
  until_true 600 eval "! kill -0 $1 2>/dev/null || ts_main_window >/dev/null" || fail "the $2 start runs on"
  ts_main_window >/dev/null && fail "the $2 start opened a window beside the older version"
  wait "$1"
}
# Fails unless the start named wrote nothing to stderr.
quiet() { [[ ! -s "$root/$1.err" ]] || fail "the $1 start wrote to stderr"; }

ts_e2e_profile beside
"$older" "$root/older-links.txt" >"$root/older.out" 2>&1 &
older_pid=$!
pids+=($older_pid)
until_true 300 grep -qx listening "$root/older.out" || fail "the older version did not start: $(cat "$root/older.out")"

# A WalletConnect pairing link, as the desktop hands it.
symkey=5f3c0a9e1b7d2468ace013579bdf2468ace013579bdf02468ace13579bdf0246
pairing="tessaro://wc?uri=wc%3Aa1b2c3%402%3Frelay-protocol%3Dirn%26symKey%3D$symkey"
start handover -protocolUrl="$pairing"
ends_windowless "$pid" handover
code=$?
[[ $code == 0 ]] || fail "the start with a link ended with $code"
quiet handover
until_true 300 grep -qxF "$pairing" "$root/older-links.txt" || fail "the older version was not handed the link"

# The desktop's way: it calls Open on the session bus (the test's own), which
# starts the program through its service file with no link and holds the
# call for the program's name, which the older version never takes. The
# link goes on to the older version; no window, and the start ends.
outer_bus=${DBUS_SESSION_BUS_ADDRESS:-}
ts_e2e_bus "$root/bus" "/usr/bin/env TS_STARTED_BY=$root/bus TESSARO_SIM_DEVICES=1 LD_PRELOAD=$simdevice $program" ||
  fail "the session bus did not start: $(cat "$root/bus/bus.err")"
pids+=($ts_e2e_bus_pid)
by_bus() {
  local p
  for p in $(pgrep -x -f ".*$program"); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "TS_STARTED_BY=$root/bus" && echo "$p"
  done
}
# A start by the bus that fails the test is ended with it.
fail_bus() { kill -9 $(by_bus) 2>/dev/null; fail "$@"; }

# The user's own start with no link shows the "only one copy" box; while it
# is open, the desktop's Open still reaches the older version.
start refused
refused=$pid
error_window() { message=$(xdotool search --onlyvisible --name '^Error!$' 2>/dev/null | head -1); [[ -n "$message" ]]; }
until_true 600 eval "error_window || ts_main_window >/dev/null || ! kill -0 $pid" || fail "no message for the start without a link"
ts_main_window >/dev/null && fail "the start without a link opened a window beside the older version"
[[ -n "$message" ]] || { wait "$pid"; fail "the start without a link ended with $? and no message"; }
if [[ -n "$shots" ]] && command -v import >/dev/null; then
  mkdir -p "$shots"
  import -window "$message" "$shots/older-version-refused.png"
fi
bus_link="tessaro://wc?uri=wc%3Ad4e5f6%402%3Frelay-protocol%3Dirn%26symKey%3D$symkey"
said=$(gdbus call --session --timeout 60 --dest com.quennic.Tessaro --object-path /com/quennic/Tessaro \
  --method org.freedesktop.Application.Open "['$bus_link']" "{}" 2>&1) || fail_bus "the desktop's Open beside the box: $said"
until_true 300 grep -qxF "$bus_link" "$root/older-links.txt" || fail_bus "the link opened over the bus did not reach the older version"
until_true 600 eval '[[ -z "$(by_bus)" ]]' || fail_bus "the start by the bus runs on"
ts_main_window >/dev/null && fail "the start by the bus opened a window beside the older version"
python3 "$here/close-window.py" "$message"
ends_windowless "$refused" refused
code=$?
[[ $code == 1 ]] || fail "the start without a link ended with $code"
quiet refused
[[ $(wc -l <"$root/older-links.txt") == 2 ]] || fail "the older version was handed more: $(cat "$root/older-links.txt")"
kill "$ts_e2e_bus_pid"
export DBUS_SESSION_BUS_ADDRESS=$outer_bus

# A run of the older version that crashed leaves its marker and its socket.
kill -9 "$older_pid"
wait "$older_pid" 2>/dev/null
[[ -S "$TMPDIR/tsrevent.$(id -u)" ]] || fail "the killed older version left no socket"
compgen -G "$TMPDIR/qipc_sharedmemory_TESSAROevent*" >/dev/null || fail "the killed older version left no marker"

# What an older version left under the usual umask, as the program keeps
# them: folders 0755 and files 0644.
ts_e2e_profile after
config=$XDG_CONFIG_HOME/QUENNIC cache=$XDG_CACHE_HOME/QUENNIC data=$XDG_DATA_HOME/QUENNIC
(
  umask 022
  mkdir -p "$config" "$cache/Tessaro/qmlcache" "$data/Tessaro/Themes"
  printf '[AppSettings]\nIsEULAAccepted=true\n' >"$config/Tessaro.conf"
  printf '[FileDialog]\nhistory=file:///exported\nlastVisited=file:///exported\n' >"$config/QtProject.conf"
  echo "an older run's lines" >"$cache/Tessaro/TS_DebugLog.txt"
  echo "not the program's" >"$root/elsewhere.txt"
  ln -s "$root/elsewhere.txt" "$config/elsewhere.txt"
)
others_themes=
if [[ $(id -u) == 0 ]]; then
  chown 65534:65534 "$data/Tessaro/Themes"
  others_themes=1
fi
start after -debugLevel=5 -protocolUrl=tessaro://x
until_true 600 ts_main_window >/dev/null || fail "no window beside what a crashed older version left"
log=$cache/Tessaro/TS_DebugLog.txt
until_true 300 grep -q "Link opened: x\$" "$log" || fail "the link did not reach the program"
for kept in "$config" "$config/Tessaro.conf" "$config/QtProject.conf" "$cache" "$cache/Tessaro" "$cache/Tessaro/qmlcache" \
  "$log" "$data" "$data/Tessaro" $([[ -z $others_themes ]] && echo "$data/Tessaro/Themes"); do
  mode=$(stat -c %a "$kept")
  [[ $mode == 700 || $mode == 600 ]] || fail "${kept#$root/} stays $mode"
done
[[ "$(stat -c %a "$root/elsewhere.txt")" == 644 ]] || fail "the link was followed: the file elsewhere is $(stat -c %a "$root/elsewhere.txt")"
if [[ -n $others_themes ]]; then
  [[ "$(stat -c '%a %u' "$data/Tessaro/Themes")" == "755 65534" ]] ||
    fail "the other account's themes folder was changed: $(stat -c '%a %u' "$data/Tessaro/Themes")"
  grep -q "Themes belongs to another user" "$root/after.err" || fail "the other account's themes folder was not told"
  # Only that line.
  grep -v "Themes belongs to another user" "$root/after.err" >"$root/after-rest.err"
  mv "$root/after-rest.err" "$root/after.err"
fi
# The other way round: the older version started while this one runs sees
# it by its own marks, and hands its link over, or says another copy runs.
said=$("$older" --start "tessaro://y")
code=$?
[[ $code == 0 && $said == "handed over" ]] || fail "the older start beside the program: $said ($code)"
until_true 300 grep -q "Link opened: y\$" "$log" || fail "the older start's link did not reach the program"
said=$("$older" --start)
code=$?
[[ $code == 1 && $said == "only one copy" ]] || fail "the older start without a link beside the program: $said ($code)"
python3 "$here/close-window.py" "$(ts_main_window)"
until_true 600 eval "! kill -0 $pid 2>/dev/null" || fail "the program runs on after its window was closed"
wait "$pid"
code=$?
[[ $code == 0 ]] || fail "closing the window ended with $code"
# Ended, it holds nothing an older start would take for a run.
said=$("$older" --start)
code=$?
[[ $code == 3 ]] || fail "the older start after the program ended: $said ($code)"
[[ ! -e "$TMPDIR/tsrevent.$(id -u)" ]] || fail "the program left the older version's socket behind"
quiet after

# Two starts at the same moment, each with a link, as a desktop starts the
# program for two links opened at once: one window, and both links reach
# it; the other start ends with 0.
ts_e2e_profile together
start together-one -debugLevel=5 -protocolUrl=tessaro://one
one=$pid
start together-two -debugLevel=5 -protocolUrl=tessaro://two
two=$pid
until_true 600 ts_main_window >/dev/null || fail "no window for the two starts at once"
log=$XDG_CACHE_HOME/QUENNIC/Tessaro/TS_DebugLog.txt
for link in one two; do
  until_true 300 grep -q "Link opened: $link\$" "$log" || fail "the link of the start '$link' did not reach the window"
done
until_true 600 eval '! kill -0 $one 2>/dev/null || ! kill -0 $two 2>/dev/null' || fail "both starts at once run on"
if kill -0 "$one" 2>/dev/null; then winner=$one loser=$two; else winner=$two loser=$one; fi
wait "$loser"
code=$?
[[ $code == 0 ]] || fail "the start that handed its link over ended with $code"

# The installed program's check (scripts/check-install.py) starts it beside
# this run, as it starts beside a developer's own copy: in the environment
# it gives, the start shows a window of its own, not the "only one copy"
# box.
check=$root/check
mkdir -p "$check"
python3 - "$ts_e2e_repo/scripts/check-install.py" "$check" "$DISPLAY" >"$check/environment" <<'PY' ||
import importlib.util, sys
spec = importlib.util.spec_from_file_location("check_install", sys.argv[1])
check_install = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_install)
environment, _ = check_install.program_environment(sys.argv[2], sys.argv[3])
sys.stdout.write("".join(name + "=" + value + "\0" for name, value in environment.items()))
PY
  fail "no environment from the install check"
mapfile -d '' environment <"$check/environment"
env -i "${environment[@]}" "$program" >>"$root/program.log" 2>"$root/checked.err" &
checked=$!
pids+=($checked)
# Its main window: the splash, unnamed at first, is not it.
checked_window() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$checked" --name '^Tessaro$' 2>/dev/null); do
    xdotool getwindowgeometry "$w" | grep -q "Geometry: 460x180\$" && continue
    echo "$w"
    return 0
  done
  return 1
}
until_true 600 eval 'checked_window >/dev/null || error_window || ! kill -0 $checked 2>/dev/null' ||
  fail "the install check's start shows nothing"
checked_window >/dev/null || fail "the install check's start beside the program shows no window of its own"
python3 "$here/close-window.py" "$(checked_window)"
until_true 600 eval "! kill -0 $checked 2>/dev/null" || fail "the install check's start runs on after its window was closed"
wait "$checked"
code=$?
[[ $code == 0 ]] || fail "the install check's start ended with $code"
quiet checked
python3 "$here/close-window.py" "$(ts_main_window)"
until_true 600 eval "! kill -0 $winner 2>/dev/null" || fail "the program runs on after its window was closed"
wait "$winner"
code=$?
[[ $code == 0 ]] || fail "closing the window ended with $code"
quiet together-one
quiet together-two

# A session bus that takes every connection and never answers, the older
# version running again: the start without a link shows its box (it asks
# the bus for a link the desktop might hold for it first), and without the
# older version the program's window comes. Each says why on stderr and,
# at the log's default level, in the log.
stub=$root/silent
mkdir -p "$stub"
: >"$stub/stub.out"
/usr/bin/python3 "$here/busstub.py" silent "$stub/bus" >"$stub/stub.out" 2>&1 &
pids+=($!)
until_true 300 grep -qx planted "$stub/stub.out" || fail "the silent bus did not start: $(cat "$stub/stub.out")"
outer_bus=${DBUS_SESSION_BUS_ADDRESS:-}
export DBUS_SESSION_BUS_ADDRESS=unix:path=$stub/bus
ts_e2e_profile silent
: >"$root/older-links.txt"
: >"$root/older.out"
"$older" "$root/older-links.txt" >"$root/older.out" 2>&1 &
older_pid=$!
pids+=($older_pid)
until_true 300 grep -qx listening "$root/older.out" || fail "the older version did not start again: $(cat "$root/older.out")"
start silent-refused
refused=$pid
message=
until_true 600 eval "error_window || ts_main_window >/dev/null || ! kill -0 $pid" ||
  fail "no message beside the older version on a bus that never answers"
ts_main_window >/dev/null && fail "the start on a bus that never answers opened a window beside the older version"
[[ -n "$message" ]] || fail "the start beside the older version on a bus that never answers showed no message"
grep -q "The session bus does not answer" "$root/silent-refused.err" || fail "the start does not say the bus does not answer"
python3 "$here/close-window.py" "$message"
ends_windowless "$refused" silent-refused
kill "$older_pid"
wait "$older_pid" 2>/dev/null
start silent -debugLevel=1
until_true 600 ts_main_window >/dev/null || fail "no window on a session bus that never answers"
grep -q "The session bus does not answer (.*): links from the desktop cannot reach this run, and a screen reader cannot read it" \
  "$root/silent.err" || fail "the start on a bus that never answers does not say so on stderr"
log=$XDG_CACHE_HOME/QUENNIC/Tessaro/TS_DebugLog.txt
until_true 300 grep -q "The session bus does not answer" "$log" || fail "the bus that never answers is not in the log"
python3 "$here/close-window.py" "$(ts_main_window)"
until_true 600 eval "! kill -0 $pid 2>/dev/null" || fail "the program on a silent bus runs on after its window was closed"
wait "$pid"
code=$?
[[ $code == 0 ]] || fail "closing the window on a silent bus ended with $code"

# A bus that answers, where a program holds "org.a11y.Bus" and never
# answers: Qt's screen-reader bridge would wait 25 s on each of two reads
# of its settings before any window; the start asks them within its own
# time, and the window comes in far less than those 50 s, however loaded the
# machine.
ts_e2e_bus "$root/a11ybus" "/bin/false" || fail "the session bus did not start: $(cat "$root/a11ybus/bus.err")"
pids+=($ts_e2e_bus_pid)
: >"$root/a11ybus/holder.out"
/usr/bin/python3 "$here/busstub.py" hold "$root/a11ybus/socket" org.a11y.Bus >"$root/a11ybus/holder.out" 2>&1 &
pids+=($!)
until_true 300 grep -qx planted "$root/a11ybus/holder.out" ||
  fail "org.a11y.Bus was not taken: $(cat "$root/a11ybus/holder.out")"
# And the program's own name there held by another program, as the desktop
# then finds it: its Open would wait out its time and the link be lost,
# which the start says on stderr and in the log.
: >"$root/a11ybus/name.out"
/usr/bin/python3 "$here/busstub.py" hold "$root/a11ybus/socket" com.quennic.Tessaro >"$root/a11ybus/name.out" 2>&1 &
pids+=($!)
until_true 300 grep -qx planted "$root/a11ybus/name.out" ||
  fail "the program's name was not taken: $(cat "$root/a11ybus/name.out")"
ts_e2e_profile a11y
start a11y -debugLevel=1
until_true 450 ts_main_window >/dev/null || fail "no window within 45 s beside an org.a11y.Bus that never answers"
grep -q "A screen reader cannot read this run: org.a11y.Bus does not answer" "$root/a11y.err" ||
  fail "the start does not say why a screen reader cannot read it"
log=$XDG_CACHE_HOME/QUENNIC/Tessaro/TS_DebugLog.txt
until_true 300 grep -q "A screen reader cannot read this run" "$log" || fail "the screen reader's absence is not in the log"
held="Links from the desktop cannot reach this run: com.quennic.Tessaro is held by another program"
until_true 300 grep -q "$held" "$root/a11y.err" || fail "the start does not say on stderr that its name is held"
[[ $(grep -c "$held" "$root/a11y.err") == 1 ]] || fail "the start says more than once that its name is held"
until_true 300 grep -q "$held" "$log" || fail "the held name is not in the log at its default level"
python3 "$here/close-window.py" "$(ts_main_window)"
until_true 600 eval "! kill -0 $pid 2>/dev/null" || fail "the program beside the silent org.a11y.Bus runs on after its window was closed"
wait "$pid"
code=$?
[[ $code == 0 ]] || fail "closing the window beside the silent org.a11y.Bus ended with $code"
kill "$ts_e2e_bus_pid"
export DBUS_SESSION_BUS_ADDRESS=$outer_bus
echo "PASS"
