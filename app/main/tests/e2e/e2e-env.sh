# Exists for the end-to-end tests only. Sourced by the scripts that run the
# whole program (program-start.sh, driver-smoke.sh, the program walk):
#
#   source "$(dirname "$0")/e2e-env.sh"
#   ts_e2e_enter <testserver.py> "$0" "$@"
#   # from here on: under the virtual display, $root is the run's folder
#
# The first call (outside the display) makes the run's own folder with a
# home, XDG folders and a temporary folder, starts the local test services
# (node service, explorers, update server) and exports what the program
# reads of them, then runs the same script again under Xvfb (scripts/xvfb.sh),
# in a session bus of its own (also where the desktop's runs), and ends with that run's
# code; the folder, the bus and the services go with it. Inside
# (TS_E2E_INNER set) the call only sets $root. Environment:
#   TS_E2E_SCREEN    the virtual screen (default 1280x800x24)
#   TS_E2E_LIFETIME  seconds the services live at most (default 240)
# Exported inside: TESSARO_TEST_CA_FILE, TESSARO_TEST_LOOPBACK_PORT,
# TESSARO_TEST_USB_RESCAN (read by the library), TS_E2E_SERVICES (the
# services' ready line, JSON), TS_E2E_ROOT, QT_QPA_PLATFORM=xcb, and
# UBSAN_OPTIONS with the suppressions a program run needs, unless set.
#
#   ts_e2e_profile <name>
# Inside: a fresh home and XDG data, config and cache folders under
# $root/<name> for the program's next start (a user's second profile); the
# runtime and temporary folders stay the run's.
#
#   until_true <tenths> <command...>
# Runs the command every tenth of a second until it succeeds, for up to
# that many tenths of a second by the clock (now_ms: milliseconds); fails
# after. On a loaded machine one look (a few xdotool runs) takes longer
# than the pause between looks, and a count of looks would wait many times
# as long before it fails, past the test's own time limit, which tells
# nothing of what was waited for.

ts_e2e_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../.." && pwd)

ts_e2e_enter() {
  local server=$1
  shift
  if [[ -n "${TS_E2E_INNER:-}" ]]; then
    root=$TS_E2E_ROOT
    return 0
  fi
  root=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-e2e-XXXXXX")
  trap 'rm -rf "$root"' EXIT
  mkdir -p "$root"/{home,data,config,cache,run,tmp}
  chmod 700 "$root/run"
  export HOME=$root/home XDG_DATA_HOME=$root/data XDG_CONFIG_HOME=$root/config XDG_CACHE_HOME=$root/cache
  export XDG_RUNTIME_DIR=$root/run TMPDIR=$root/tmp
  # rapidjson's stack arithmetic (scripts/ubsan.supp) would otherwise be
  # reported on the program's stderr.
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$ts_e2e_repo/scripts/ubsan.supp}
  # The local services live as long as this script's end of the pipe.
  coproc SERVER { python3 "$server" --lifetime "${TS_E2E_LIFETIME:-240}"; }
  local info
  read -r info <&"${SERVER[0]}" || { echo "test services did not start"; exit 1; }
  ts_e2e_field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$info" "$1"; }
  export TESSARO_TEST_CA_FILE=$(ts_e2e_field caFile) TESSARO_TEST_LOOPBACK_PORT=$(ts_e2e_field port)
  export TESSARO_TEST_USB_RESCAN=1 TS_E2E_SERVICES=$info
  export TS_E2E_INNER=1 TS_E2E_ROOT=$root QT_QPA_PLATFORM=xcb
  # The virtual display has no GPU: Mesa's software rasteriser draws, by
  # default on a thread per core besides the render thread. Those threads
  # cost a walk about 40 % more CPU than drawing on the render thread alone,
  # which a two-core machine that runs other tests beside the walk pays for.
  export LP_NUM_THREADS=0
  # An X server resets whenever its last client leaves, and refuses a
  # client that connects meanwhile: the program aborts in Qt's xcb plugin
  # ("could not connect to display"). The tests' short xdotool clients and a
  # killed program leave the display without clients many times a run, so
  # the virtual display keeps running as a desktop's server does.
  # The run has a session bus of its own, which ends with it, even where
  # the desktop's runs: there the program's bus name is held by whichever
  # program took it first, another walk's run beside this one or the
  # user's own, which the links a walk sends over the bus would reach
  # instead of the walk's program. (Without any bus Qt would start one
  # through dbus-launch that outlives the run.)
  bash "$ts_e2e_repo/scripts/xvfb.sh" -s "-noreset -screen 0 ${TS_E2E_SCREEN:-1280x800x24}" dbus-run-session -- bash "$@"
  local code=$?
  # Bash unsets the coprocess's variables once it has ended on its own.
  [[ -n "${SERVER_PID:-}" ]] && kill "$SERVER_PID" 2>/dev/null
  exit $code
}

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

until_true() {
  local end=$(($(now_ms) + $1 * 100))
  shift
  while true; do
    "$@" && return 0
    (($(now_ms) < end)) || return 1
    sleep 0.1
  done
}

ts_e2e_profile() {
  local base=$root/$1
  mkdir -p "$base"/{home,data,config,cache}
  export HOME=$base/home XDG_DATA_HOME=$base/data XDG_CONFIG_HOME=$base/config XDG_CACHE_HOME=$base/cache
}

#   ts_e2e_bus <folder> <command>
# Inside: a session bus of the test's own, listening in <folder>, that starts
# <command> (a service file's Exec line) for the program's bus name, as a
# desktop's bus starts the program through its service file, and holds the
# call meanwhile (for as long as a slow start may take). Exports
# DBUS_SESSION_BUS_ADDRESS; the daemon's id is in $ts_e2e_bus_pid, its
# errors in <folder>/bus.err.
ts_e2e_bus() {
  local bus=$1
  mkdir -p "$bus/services"
  cat >"$bus/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$bus/socket</listen>
  <servicedir>$bus/services</servicedir>
  <limit name="service_start_timeout">120000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  printf '[D-BUS Service]\nName=com.quennic.Tessaro\nExec=%s\n' "$2" >"$bus/services/com.quennic.Tessaro.service"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$bus/socket
  dbus-daemon --config-file="$bus/session.conf" --nofork --nopidfile >/dev/null 2>"$bus/bus.err" &
  ts_e2e_bus_pid=$!
  until_true 300 test -S "$bus/socket"
}

# ts_main_window: prints the id of the program's visible main window (the
# splash, 460 x 180 and unnamed at first, is not it); fails while there is
# none.
ts_main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Tessaro$' 2>/dev/null); do
    xdotool getwindowgeometry "$w" | grep -q "Geometry: 460x180\$" && continue
    echo "$w"
    return 0
  done
  return 1
}
