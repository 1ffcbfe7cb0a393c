#!/usr/bin/env bash
# Exists for the end-to-end tests only. What the settings store met, told on
# the real program's screen under a virtual X server (one simulated device
# preloaded, the local test services, the test driver), in starts on
# profiles of their own (settings-problems.py checks each screen):
#   damaged     a Tessaro.conf with a line the settings format cannot read:
#               the alert names the setting that was not read back and the
#               copy set aside, which holds the file as it was; the setting
#               after the damaged line and the accepted licence read back
#   random, random-large
#               4 KB and 50 MB of random bytes in the settings' place: told
#               the same way, one copy of them, and a live file that holds
#               a few of the program's own keys, none of the bytes. The next
#               start on that profile tells nothing, copies nothing, and
#               reaches its window about as soon after the large file as
#               after the small one (a live file of what the bytes read as
#               made every later start seconds slower)
#   oversized   a file larger than any the program writes, whose first lines
#               accept the licence: moved aside unread (the licence is asked
#               again), told with no setting named
#   unwritable  a file where the settings folder would be: the alert says
#               nothing will be saved until that folder is writable
#   fulldisk    the profile of an earlier start (its licence accepted) on a
#               disk that takes no more bytes (libtsfulldisk.so, named by
#               TS_FULL_DISK_SHIM): the start writes nothing of its
#               settings and tells nothing; a change the user makes is taken
#               and shown, and its failed write is told with the same
#               alert, once, before anything else; the file stays as it was
# Each start ends with 0 once its window closes, and writes to stderr only
# the settings store's own warning of what it met.
#
#   settings-problems.sh <tessaro> <libtssimdevice.so> <testserver.py> [picture folder]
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

# run <mode> <the one warning expected on stderr, as a grep -E pattern>
run() {
  local mode=$1 warning=$2 pid code
  ts_e2e_profile "$mode"
  local folder=$XDG_CONFIG_HOME/QUENNIC
  case $mode in
    damaged)
      mkdir -p "$folder"
      # An open quotation: the format's own reader would take the lines
      # after it into the value.
      printf '[AppSettings]\nIsEULAAccepted=true\nShowHiddenWallets="true\nShowEmptyCurrencies=false\n' \
        >"$folder/Tessaro.conf"
      ;;
    unwritable)
      printf 'not a folder\n' >"$folder"
      ;;
    random | random-large | oversized)
      mkdir -p "$folder"
      python3 "$here/settings-problems.py" --damage "$mode" "$folder/Tessaro.conf" || exit 1
      ;;
  esac
  local preload=$simdevice full= refused=
  if [[ $mode == fulldisk ]]; then
    # The earlier start, on a disk with room: it leaves what a start
    # writes once (the licence accepted, the defaults of the preferences).
    start_checked first "$folder" '^$' || exit 1
    preload="$simdevice ${TS_FULL_DISK_SHIM:?the full-disk preload is not named}"
    full=$root/$mode
    # The writes the full disk refused, for settings-problems.py to read.
    refused=$root/$mode-refused.txt
  fi
  start_checked "$mode" "$folder" "$warning" || exit 1
  # The next start on what that one left.
  [[ $mode == random* ]] && { start_checked "later-$mode" "$folder" '^$' || exit 1; }
}

# start_checked <mode> <settings folder> <the one warning expected on stderr>
start_checked() {
  local mode=$1 folder=$2 warning=$3 pid code
  export TESSARO_TEST_DRIVER=$root/run/$mode-driver.sock
  # When the program was started, for the time to its window (written to
  # $root/<mode>.window-ms).
  export TS_STARTED_MS=$(now_ms) TS_WINDOW_MS_FILE=$root/$mode.window-ms
  TS_FULL_DISK=$full TS_FULL_DISK_LOG=$refused TESSARO_SIM_DEVICES=1 LD_PRELOAD=$preload "$program" >"$root/$mode.log" 2>"$root/$mode.err" &
  pid=$!
  if ! TS_FULL_DISK_LOG=$refused python3 "$here/settings-problems.py" "$TESSARO_TEST_DRIVER" "$mode" "$folder" "${shots:-$root}"; then
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    tail -20 "$root/$mode.log"
    cat "$root/$mode.err"
    exit 1
  fi
  for ((i = 0; i < 300; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { echo "FAIL: the $mode start runs on after quit"; kill -9 "$pid"; exit 1; }
  wait "$pid"
  code=$?
  [[ $code == 0 ]] || { echo "FAIL: the $mode start ended with $code"; cat "$root/$mode.err"; exit 1; }
  if [[ $warning != '^$' ]] && ! grep -Eq "$warning" "$root/$mode.err"; then
    echo "FAIL: the $mode start did not log its warning"
    cat "$root/$mode.err"
    exit 1
  fi
  if grep -Ev "$warning" "$root/$mode.err" | grep -q .; then
    echo "FAIL: the $mode start wrote more to stderr:"
    cat "$root/$mode.err"
    exit 1
  fi
}

run damaged 'could not be read whole; it was copied unchanged to .*; not read back: AppSettings\.ShowHiddenWallets$'
run random 'could not be read whole; it was copied unchanged to .*; not read back: .*$'
run random-large 'could not be read whole; it was copied unchanged to .*; not read back: .*$'
run oversized 'is larger than any the program writes \([0-9]+ bytes\); it was moved unchanged to .* and not read$'
run unwritable 'Changes to the settings file .* could not be written$'
run fulldisk 'Changes to the settings file .* could not be written$'
# A generous bound: twice the small file's start and two seconds more, far
# above what the two starts differ by on a busy machine, and below the
# three seconds a live file of 58 MB of junk added.
small=$(<"$root/later-random.window-ms") large=$(<"$root/later-random-large.window-ms")
echo "the starts after the random files reached their windows after $small ms (4 KB) and $large ms (50 MB)"
if ((large > 2 * small + 2000)); then
  echo "FAIL: the start after the large random file reached its window after $large ms, after the small one $small ms"
  exit 1
fi
echo "PASS"
