#!/usr/bin/env bash
# The program's own figures for scripts/bench.sh, which builds what this
# needs and runs it:
#   - cold start: the time from the process's start to the lock screen's
#     first frame (the program prints it with TESSARO_BENCH_FIRST_FRAME=1),
#     each start in a fresh profile (home, XDG folders, temporary folder: no
#     settings, no QML disk cache), the median of several starts; after each
#     first frame the splash's window must be gone, not just hidden;
#   - memory: the resident memory (VmRSS) of the program at the lock screen
#     and unlocked at rest, with two simulated devices whose currency list
#     has 30 rows, each once it has settled, beside that of an empty Qt
#     Quick window of the program's size on the same X server with the same
#     environment, measured in the same run;
#   - idle at the lock screen: the CPU time (utime + stime of every
#     thread) and the wake-ups (context switches of every thread) of the
#     program over 20 s at rest at the lock screen, with its window shown
#     and then minimised as a window manager minimises it (unmapped, its
#     WM_STATE iconic), beside an empty Qt Quick window's at rest;
#   - first openings: the time from the click to the first frame that shows
#     the send form, the receive popup and the WalletConnect popup, each
#     opened for the first time, or the busy ring of one made in the
#     background, with the popup's own frame beside it (the program prints
#     both with TESSARO_BENCH_OPENINGS=1), on a device that holds one funded
#     Bitcoin wallet;
#   - a long history: with the node service answering 1,000, 10,000 and
#     100,000 records for that wallet (each start in a fresh profile), the
#     time from the click on Bitcoin to the first frame whose transaction
#     list holds every row (the program prints it with
#     TESSARO_BENCH_HISTORY=<rows>), and the resident memory unlocked at
#     rest before the click and once listed, each settled, beside the same
#     program's with an empty history, whose click shows the empty list.
# Everything runs under one virtual X server (scripts/xvfb.sh) with the local test
# services as every service the program reaches. Ends with 1 when a limit is
# broken: a median first frame above 1000 ms, memory above 1.6 times the
# empty window's at the lock screen or 2.0 times unlocked, the lock screen
# at rest above 3 % of a core with its window shown or 1 % minimised, a
# first opening above 150 ms, 10,000 records listed later than 300 ms or
# 100,000 later than 1500 ms after the click, or 100,000 listed holding more
# than 100 MB above the wallet at rest with an empty history.
#
#   bench-program.sh <tessaro> <libtssimdevice.so> <tessaro_emptywindow> <testserver.py> [<tessaro_startfloor>]
# With the last, the lock screen's memory is given beside a second floor as
# well: what the program's start-up must make before any screen of its own,
# with a window drawing one of each kind of thing the lock screen draws
# (app/main/bench/StartupFloor.cpp). It is information; no limit reads it.
# TS_BENCH_STARTS: the number of cold starts (default 7). TS_SHOT_DIR, when
# set, keeps pictures of the program at the lock screen, at rest and with
# each popup opened.
set -uo pipefail

program=$1 simdevice=$2 empty=$3 server=$4 startfloor=${5:-}
shots=${TS_SHOT_DIR:-}
starts=${TS_BENCH_STARTS:-7}
limit_ms=1000
limit_lock_ratio=1.6
limit_rest_ratio=2.0
limit_opening_ms=150
limit_idle_shown=3
limit_idle_minimised=1
limit_listed_10k_ms=300
limit_listed_100k_ms=1500
limit_listed_100k_mb=100
history_counts=(1000 10000 100000)
idle_seconds=20
for tool in Xvfb xdotool python3 curl import; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is needed"; exit 1; }
done

if [[ -z "${TS_BENCH_INNER:-}" ]]; then
  root=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-bench-XXXXXX")
  trap 'rm -rf "$root"' EXIT
  # The local services live as long as this script's end of the pipe.
  coproc SERVER { python3 "$server" --lifetime 1200; }
  read -r info <&"${SERVER[0]}" || { echo "bench: the test services did not start"; exit 1; }
  field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$info" "$1"; }
  export TESSARO_TEST_CA_FILE=$(field caFile) TESSARO_TEST_LOOPBACK_PORT=$(field port) TESSARO_TEST_USB_RESCAN=1
  export TS_BENCH_CONTROL_PORT=$(field controlPort)
  export TS_BENCH_INNER=1 TS_BENCH_ROOT=$root QT_QPA_PLATFORM=xcb
  bash "$(dirname "$0")/xvfb.sh" -s "-noreset -screen 0 1920x1080x24" bash "$0" "$@"
  code=$?
  kill "$SERVER_PID" 2>/dev/null
  exit $code
fi

root=$TS_BENCH_ROOT
here=$(cd "$(dirname "$0")" && pwd)
[[ -n "$shots" ]] && mkdir -p "$shots"
fail() { echo "bench: $*"; [[ -n "${pid:-}" ]] && kill -9 "$pid" 2>/dev/null; exit 1; }

# profile <name>: a home, XDG folders and a temporary folder of its own.
profile() {
  local p=$root/$1
  mkdir -p "$p"/{home,data,config,cache,run,tmp}
  chmod 700 "$p/run"
  echo "$p"
}
# launch <profile> <command...>: runs it in the background in that profile,
# stdout to <profile>/out, stderr to <profile>/err; the id is in $pid.
launch() {
  local p=$1
  shift
  HOME=$p/home XDG_DATA_HOME=$p/data XDG_CONFIG_HOME=$p/config XDG_CACHE_HOME=$p/cache \
    XDG_RUNTIME_DIR=$p/run TMPDIR=$p/tmp "$@" >"$p/out" 2>"$p/err" &
  pid=$!
}
finish() {
  kill -TERM "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
}
# Polls a condition up to $1 tenths of a second.
until_true() {
  local n=$1 i
  shift
  for ((i = 0; i < n; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
first_frame() { grep -m1 '^first frame ' "$1/out" | awk '{print $3}'; }
has_first_frame() { [[ -n "$(first_frame "$1")" ]]; }
# The windows of the process under test that match all of the criteria
# given. xdotool or-s its criteria unless told --all, and an empty name
# matches every window: without --all a search by the process and an empty
# name finds every window there is, the root window among them.
process_windows() {
  xdotool search --all --pid "$pid" "$@" 2>/dev/null
}
# Any window of the process the size of the splash (half its 920 x 360
# picture), shown or hidden: a hidden one still holds the picture.
splash_window() {
  local w
  for w in $(process_windows --name ''); do
    xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: 460x180$" && return 0
  done
  return 1
}
# The main window: the visible one named Tessaro that is not the splash.
main_window() {
  local w
  for w in $(process_windows --onlyvisible --name '^Tessaro$'); do
    xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: 460x180$" || { echo "$w"; return 0; }
  done
  return 1
}
# The lock screen's right half is its blue panel; the unlocked screen has
# none there.
locked() {
  local pixel
  pixel=$(import -window root -crop 1x1+1800+60 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1)
  [[ "$pixel" == "$lock_blue" ]]
}
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null; }
# The resident memory once it has settled: within 1 % over the last five
# seconds (at most a minute).
settled_rss() {
  local samples=() i n now lo hi
  for ((i = 0; i < 120; i++)); do
    now=$(rss_kb)
    [[ -n "$now" ]] || return 1
    samples+=("$now")
    n=${#samples[@]}
    if ((n >= 10)); then
      lo=$(printf '%s\n' "${samples[@]: -10}" | sort -n | head -1)
      hi=$(printf '%s\n' "${samples[@]: -10}" | sort -n | tail -1)
      if (((hi - lo) * 100 <= lo)); then echo "$now"; return 0; fi
    fi
    sleep 0.5
  done
  echo "$now"
}
# The CPU time of the process so far, in clock ticks, and its wake-ups:
# the context switches of all its threads (the renderer's among them).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null; }
wakeups() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches:/ {n += $2} END {print n}'; }
# idle: "<percent of a core> <wake-ups a second>" over $idle_seconds.
idle() {
  local t0 w0 t1 w1
  t0=$(cpu_ticks) w0=$(wakeups)
  sleep "$idle_seconds"
  t1=$(cpu_ticks) w1=$(wakeups)
  [[ -n "$t0" && -n "$t1" ]] || return 1
  awk -v t="$((t1 - t0))" -v w="$((w1 - w0))" -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" \
    'BEGIN {printf "%.2f %.0f", t / hz / s * 100, w / s}'
}
# minimise <window> iconic|normal: what a window manager does to minimise a
# window (unmaps it and marks its WM_STATE iconic) or to show it again; the
# virtual display has no window manager of its own.
minimise() {
  python3 - "$1" "$2" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                              ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x.XMapWindow.argtypes = x.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
window, iconic = int(sys.argv[1]), sys.argv[2] == "iconic"
wm_state = x.XInternAtom(display, b"WM_STATE", 0)
if iconic:
    x.XUnmapWindow(display, window)
# IconicState (3) or NormalState (1), no icon window; PropModeReplace.
state = (ctypes.c_long * 2)(3 if iconic else 1, 0)
x.XChangeProperty(display, window, wm_state, wm_state, 32, 0, state, 2)
if not iconic:
    x.XMapWindow(display, window)
x.XSync(display, 0)
EOF
}
renderer() { grep -m1 -o 'RENDERER: .* VERSION' "$1/err" | sed 's/RENDERER: \(.*\) VERSION/\1/'; }

# The simulated devices: the firmware this version of the program is made
# for (3.3), which takes the global PIN, a name each (the lock screen
# chooses the first named one), and wallet types that make 30 currency rows:
# Ethereum with the nine ERC-20 tokens the program knows and 20 more
# networks. replies <wallets>: no wallets yet ("none"), or one Bitcoin
# wallet ("bitcoin"), whose balance the services answer (funded_routes).
bitcoin_address=1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH
replies() {
  python3 - "$1" "$bitcoin_address" <<'EOF'
import json, sys
alphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
def base58(data):
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = alphabet[r] + out
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + out
types = ["Ethereum", "BitCoin1", "Ripple01", "Stellar1", "Tron___1", "BcCash01", "LiteCoi1", "Dash0001",
         "DogeCoi1", "Groestl1", "Velas__1", "Cardano1", "Polkado1", "DotKusa1", "Polygon1", "BnbBsc_1",
         "Fantom_1", "Cronos_1", "Avalan_1", "Solana_1", "CrypOrg1"]
replies = {
    "0x00": {"type": "SIM", "major": 3, "minor": 3, "revision": 513, "protoVer": "1.2", "date": "2024-05-17"},
    "0x01": {"free": 786432, "complete": 4194304},
    "0x05": {"walletTypes": types},
    "0x06": {"savedWalletTypes": []},
    "0x07": "[]",
    "0x0B": [{"userData": base58(("Bench %d" % n).encode()), "extraFields": {}, "passId": 1} for n in (1, 2)],
    "0x13": {"exchangeSignatures": ["URL_REF1", "CHANGE01"]},
    "0x51": "",
}
if sys.argv[1] == "bitcoin":
    # The listing as a text: a list would be one reply per device.
    replies["0x06"] = {"savedWalletTypes": ["BitCoin1"]}
    replies["0x07"] = json.dumps([{"type": "BitCoin1", "address": sys.argv[2], "userData": base58(b"Savings"),
                                   "passId": 1, "status": {"hidden": 0, "backedUp": 1, "secure": 0},
                                   "extraFields": {}}])
    replies["0x12"] = {"addressTypes": []}
print(json.dumps(replies))
EOF
}
# The node service's answers for the Bitcoin wallet: its balance, 1.5 BTC,
# and the one output that holds it, which the send form asks for as it
# opens (without it the form's warning that the outputs could not be read
# came up once the form was closed, over the next click).
funded_routes() {
  printf '{"routes":[{"method":"*","path":"/api-live/blockChain/BTC/getBalances","replies":[{"json":{"errorCode":null,"responseBody":[{"address":"%s","totalBalance":"150000000"}],"metadata":{"providedBy":"bench"}}}]},' "$bitcoin_address"
  printf '{"method":"*","path":"/api-live/blockChain/BTC/getUnspent","replies":[{"json":{"errorCode":null,"responseBody":[{"address":"%s","txHash":"%s","amount":"150000000","vOut":0}],"metadata":{"providedBy":"bench"}}}]}]}' \
    "$bitcoin_address" "$(printf '5a%.0s' {1..32})"
}
device_env=(env TESSARO_SIM_DEVICES=2 "TESSARO_SIM_REPLIES=$(replies none)" LD_PRELOAD=$simdevice)

# --- Cold start to the lock screen's first frame ---
times=()
for ((run = 1; run <= starts; run++)); do
  p=$(profile "start$run")
  launch "$p" "${device_env[@]}" TESSARO_BENCH_FIRST_FRAME=1 "$program"
  until_true 300 has_first_frame "$p" || { cat "$p/err"; fail "start $run: no first frame"; }
  times+=("$(first_frame "$p")")
  until_true 50 eval '! splash_window' || fail "start $run: the splash's window stays after the first frame"
  finish
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)}')
echo "first frame of the lock screen, cold (ms): ${times[*]}; median $median (limit $limit_ms)"

# --- Memory at the lock screen and at rest ---
# The licence was accepted and the update check at start switched off at
# an earlier start (the test services know no update server's answer, and
# a failed check would leave its message open); the rest is a first start.
# rest_profile <name> [more settings lines]
rest_profile() {
  local p
  p=$(profile "$1")
  mkdir -p "$p/config/QUENNIC"
  printf "[AppSettings]\nIsEULAAccepted=true\nUpdateCheckOnStart=false\n${2:-}" >"$p/config/QUENNIC/Tessaro.conf"
  echo "$p"
}
# Waits for the main window and the lock screen's panel to be drawn; the
# picture of the panel tells locked from unlocked afterwards.
await_lock_screen() {
  until_true 300 eval 'window=$(main_window)' || { cat "$1/err"; fail "no main window"; }
  until_true 100 eval 'lock_blue=$(import -window root -crop 1x1+1800+60 txt:- 2>/dev/null | grep -o "#[0-9A-F]\{6\}" | head -1); [[ "$lock_blue" != "#000000" && -n "$lock_blue" ]]'
}
# The first named device is chosen half a second after the list shows; the
# password field has the focus, and the simulated firmware takes any PIN.
# Enter again until the lock screen goes (the choice may come late).
unlock() {
  local attempt
  for ((attempt = 0; attempt < 10; attempt++)); do
    sleep 1
    xdotool windowfocus --sync "$window" key Return 2>/dev/null
    until_true 30 eval '! locked' && return 0
  done
  return 1
}

p=$(rest_profile rest)
launch "$p" "${device_env[@]}" QSG_INFO=1 QT_FORCE_STDERR_LOGGING=1 "$program"
await_lock_screen "$p"
lock_kb=$(settled_rss) || fail "the program ended at the lock screen"
[[ -n "$shots" ]] && import -window root "$shots/bench-lockscreen.png"
unlock || fail "the program did not unlock"
program_kb=$(settled_rss) || fail "the program ended at rest"
[[ -n "$shots" ]] && import -window root "$shots/bench-rest.png"
program_renderer=$(renderer "$p")
finish

# --- Idle at the lock screen ---
# At rest: the device chosen, the password field holding the focus, the
# carousel turning; then minimised, and shown again.
p=$(rest_profile idle)
launch "$p" "${device_env[@]}" "$program"
await_lock_screen "$p"
settled_rss >/dev/null || fail "the program ended at the lock screen"
sleep 2
idle_shown=$(idle) || fail "the program ended at the lock screen"
minimise "$window" iconic || fail "the window could not be minimised"
sleep 2
idle_minimised=$(idle) || fail "the program ended minimised"
minimise "$window" normal || fail "the window could not be shown again"
until_true 100 locked || fail "the lock screen did not show again"
finish

p=$(profile empty)
launch "$p" env QSG_INFO=1 QT_FORCE_STDERR_LOGGING=1 "$empty"
until_true 300 eval '[[ -n "$(process_windows --onlyvisible --name "")" ]]' || fail "no empty window"
empty_kb=$(settled_rss) || fail "the empty window ended"
idle_empty=$(idle) || fail "the empty window ended"
empty_renderer=$(renderer "$p")
finish

floor_kb=
if [[ -n "$startfloor" ]]; then
  p=$(profile startfloor)
  launch "$p" "$startfloor" "$here/../resources/splash/Images/plsholdon.png" \
    "$here/../resources/Images/Common/Images/mascotChill.svg"
  until_true 300 eval '[[ -n "$(process_windows --onlyvisible --name "")" ]]' || fail "no start-up floor window"
  floor_kb=$(settled_rss) || fail "the start-up floor ended"
  finish
fi

# --- First openings ---
# One device with the funded Bitcoin wallet, WalletConnect switched on. The
# window lies at the screen's top left at its design size (1920 x 900: no
# window manager maximises it), where the portfolio shows the Bitcoin tile,
# the wallets view the wallet's send and receive icons, and the navigation
# panel its WalletConnect entry.
curl -s -X POST --data "$(funded_routes)" "http://127.0.0.1:$TS_BENCH_CONTROL_PORT/script" >/dev/null \
  || fail "the test services took no routes"
p=$(rest_profile openings 'walletConnectEnabled=true\n')
launch "$p" env TESSARO_SIM_DEVICES=1 "TESSARO_SIM_REPLIES=$(replies bitcoin)" LD_PRELOAD=$simdevice \
  TESSARO_BENCH_OPENINGS=1 QT_FORCE_STDERR_LOGGING=1 "$program"
await_lock_screen "$p"
unlock || fail "the program did not unlock for the openings"
opened_ms() { grep -m1 "^popup $1 opened " "$p/out" | awk '{print $4}'; }
# click_and_time <x> <y> <popup id> <name>: the popup's first opening, which
# Escape closes again. A popup made in the background answers the click
# with its busy ring: the opening counts to the ring's first frame, the
# popup's own frame is given beside it.
openings=()
opening_max=0
click_and_time() {
  local ms ring shown before id=$3 name=$4
  sleep 2
  before=$(wc -l <"$p/out")
  xdotool mousemove --sync "$1" "$2" click 1
  until_true 100 eval '[[ -n "$(opened_ms "$id")" ]]' || {
    [[ -n "$shots" ]] && import -window root "$shots/bench-not-opened-$id.png"
    cat "$p/out"; tail -n 40 "$p/err"
    fail "the $name did not open"
  }
  ms=$(opened_ms "$id")
  ring=$(tail -n +$((before + 1)) "$p/out" | grep -m1 '^busy ring shown ' | awk '{print $4}')
  [[ -n "$shots" ]] && import -window root "$shots/bench-opened-$id.png"
  if [[ -n "$ring" ]]; then
    shown=$ring
    openings+=("$name $ring (the busy ring; the popup after $ms)")
  else
    shown=$ms
    openings+=("$name $ms")
  fi
  ((shown > opening_max)) && opening_max=$shown
  # Escape once the popup has finished appearing.
  sleep 1.5
  xdotool key Escape
}
# The Bitcoin tile leads to the wallets view, whose wallet shows its
# balance before its send icon takes clicks.
sleep 2
xdotool mousemove --sync 547 250 click 1
sleep 3
click_and_time 527 456 send2 "send form"
click_and_time 576 456 receive "receive popup"
click_and_time 133 525 walletConnect "WalletConnect popup"
finish

# --- A long history ---
# The services' answers for the funded wallet with a history of <count>
# records, newest first a day's tenth apart, receipts and payments in turn
# (some 380 bytes each, as a node service writes them).
history_routes() {
  python3 - "$1" "$bitcoin_address" "$(funded_routes)" <<'EOF'
import json, sys
count, own, funded = int(sys.argv[1]), sys.argv[2], json.loads(sys.argv[3])
foreign = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"
def record(n):
    sent = n % 2 == 0
    inputs = [(own if sent else foreign, 310000 + n)]
    outputs = [(foreign if sent else own, 300000 + n), (own if sent else foreign, 9000)]
    return {"id": "%064x" % (n + 1), "time": str(1767225600 - n * 8640), "size": 225, "confirmations": 6,
            "inputs": [{"address": a, "amount": str(v), "vOut": 1, "type": 16} for a, v in inputs],
            "outputs": [{"address": a, "amount": str(v), "type": 16} for a, v in outputs]}
funded["routes"].append({"method": "*", "path": "/api-live/blockChain/BTC/getTransactions", "replies": [{"json": {
    "errorCode": None, "responseBody": [record(n) for n in range(count)], "metadata": {"providedBy": "bench"}}}]})
json.dump(funded, sys.stdout, separators=(",", ":"))
EOF
}
listed_ms() { grep -m1 "^history of $1 rows listed " "$p/out" | awk '{print $6}'; }
# history_run <count>: "<ms> <rest kB> <listed kB>" with that history.
history_run() {
  local count=$1 rest listed
  history_routes "$count" >"$root/history.json"
  curl -s -X POST --data-binary "@$root/history.json" "http://127.0.0.1:$TS_BENCH_CONTROL_PORT/script" >/dev/null \
    || fail "the test services took no history of $count"
  p=$(rest_profile "history$count")
  launch "$p" env TESSARO_SIM_DEVICES=1 "TESSARO_SIM_REPLIES=$(replies bitcoin)" LD_PRELOAD=$simdevice \
    TESSARO_BENCH_HISTORY=$count QT_FORCE_STDERR_LOGGING=1 "$program"
  await_lock_screen "$p"
  unlock || fail "the program did not unlock for the history of $count"
  rest=$(settled_rss) || fail "the program ended at rest with the history of $count"
  xdotool mousemove --sync 547 250 click 1
  until_true 600 eval '[[ -n "$(listed_ms "$count")" ]]' || {
    [[ -n "$shots" ]] && import -window root "$shots/bench-not-listed-$count.png"
    fail "the history of $count was not listed within a minute"
  }
  listed=$(settled_rss) || fail "the program ended with the history of $count listed"
  [[ -n "$shots" ]] && import -window root "$shots/bench-listed-$count.png"
  history_result="$(listed_ms "$count") $rest $listed"
  finish
}
history_run 0
read -r empty_history_ms empty_history_rest_kb empty_history_listed_kb <<<"$history_result"
histories=()
declare -A listed_at listed_kb
for count in "${history_counts[@]}"; do
  history_run "$count"
  read -r ms rest_kb now_kb <<<"$history_result"
  listed_at[$count]=$ms
  listed_kb[$count]=$now_kb
  histories+=("$count records: listed after $ms ms, resident $((rest_kb / 1024)) MB at rest, $((now_kb / 1024)) MB listed")
done

ratio() { awk -v a="$1" -v b="$empty_kb" 'BEGIN {printf "%.2f", a / b}'; }
lock_ratio=$(ratio "$lock_kb")
rest_ratio=$(ratio "$program_kb")
echo "renderer: program ${program_renderer:-unknown}, empty window ${empty_renderer:-unknown}"
echo "resident memory (MB), beside the empty Qt Quick window's $((empty_kb / 1024)) in this run:"
echo "  at the lock screen $((lock_kb / 1024)), ratio $lock_ratio (limit $limit_lock_ratio)"
echo "  unlocked at rest $((program_kb / 1024)), ratio $rest_ratio (limit $limit_rest_ratio)"
[[ -n "$floor_kb" ]] && echo "  the start-up's floor under the lock screen $((floor_kb / 1024)), ratio $(ratio "$floor_kb")" \
  "(the application object and its splash, the two WalletConnect sockets, libcurl, and a window drawing" \
  "a rectangle, a rounded one, text and an SVG picture; the lock screen is $(((lock_kb - floor_kb) / 1024)) above it)"
read -r shown_cpu shown_wakeups <<<"$idle_shown"
read -r minimised_cpu minimised_wakeups <<<"$idle_minimised"
read -r empty_cpu empty_wakeups <<<"$idle_empty"
echo "idle at rest over $idle_seconds s (% of a core, wake-ups a second), beside the empty window's $empty_cpu %, $empty_wakeups/s:"
echo "  the lock screen shown $shown_cpu %, $shown_wakeups/s (limit $limit_idle_shown %)"
echo "  the lock screen minimised $minimised_cpu %, $minimised_wakeups/s (limit $limit_idle_minimised %)"
listed=$(printf '%s, ' "${openings[@]}")
echo "first openings after the click (ms): ${listed%, } (limit $limit_opening_ms)"
echo "a long history, from the click on Bitcoin to every row listed, beside the empty history's" \
  "$empty_history_ms ms, $((empty_history_rest_kb / 1024)) MB at rest and $((empty_history_listed_kb / 1024)) MB listed" \
  "(limits: 10,000 in $limit_listed_10k_ms ms; 100,000 in $limit_listed_100k_ms ms and $limit_listed_100k_mb MB above" \
  "the empty history at rest):"
printf '  %s\n' "${histories[@]}"

broken=0
over() { awk -v r="$1" -v l="$2" 'BEGIN {exit !(r > l)}'; }
((median > limit_ms)) && { echo "bench: the first frame's median is above $limit_ms ms"; broken=1; }
over "$lock_ratio" "$limit_lock_ratio" && { echo "bench: memory at the lock screen is above $limit_lock_ratio times the empty window's"; broken=1; }
over "$rest_ratio" "$limit_rest_ratio" && { echo "bench: memory at rest is above $limit_rest_ratio times the empty window's"; broken=1; }
over "$shown_cpu" "$limit_idle_shown" && { echo "bench: the lock screen at rest is above $limit_idle_shown % of a core with its window shown"; broken=1; }
over "$minimised_cpu" "$limit_idle_minimised" && { echo "bench: the lock screen at rest is above $limit_idle_minimised % of a core minimised"; broken=1; }
((opening_max > limit_opening_ms)) && { echo "bench: a first opening takes more than $limit_opening_ms ms"; broken=1; }
((listed_at[10000] > limit_listed_10k_ms)) && { echo "bench: 10,000 records are listed later than $limit_listed_10k_ms ms after the click"; broken=1; }
((listed_at[100000] > limit_listed_100k_ms)) && { echo "bench: 100,000 records are listed later than $limit_listed_100k_ms ms after the click"; broken=1; }
(((listed_kb[100000] - empty_history_rest_kb) > limit_listed_100k_mb * 1024)) \
  && { echo "bench: 100,000 records listed hold more than $limit_listed_100k_mb MB above the wallet at rest"; broken=1; }
exit $broken
