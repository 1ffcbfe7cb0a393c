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
#   - a refresh on a busy machine: with a spinning loop on every core the
#     program may use, the frames the window draws (the render loop's own
#     count, QSG_RENDER_TIMING) and the CPU the program spends in the 5 s
#     after Alt and a click on the network entry fetch every balance anew,
#     while the entry's icon steps through its pictures, beside the same 5 s
#     at rest beside the loops with no click;
#   - a long history: with the node service answering 1,000, 10,000 and
#     100,000 records for that wallet (each start in a fresh profile), the
#     time from the click on Bitcoin to the first frame whose transaction
#     list holds every row (the program prints it with
#     TESSARO_BENCH_HISTORY=<rows>), and the resident memory unlocked at
#     rest before the click and once listed, each settled, beside the same
#     program's with an empty history, whose click shows the empty list.
# Everything runs under one virtual X server (scripts/xvfb.sh) with the local test
# services as every service the program reaches. A figure of one run moves
# with whatever else the machine does, so every figure but the cold start
# (its own series of starts) is measured in each of several rounds, each
# round beside its own floor (the empty window, the empty history), and is
# printed as its minimum, median and maximum over the rounds, with the
# number of cores the program could use. Ends with 1 when a median breaks
# its limit: a first frame above 700 ms, memory above 1.6 times the
# empty window's at the lock screen or 2.0 times unlocked, the lock screen
# at rest above 2 % of a core with its window shown or 1 % minimised, a
# first opening above 150 ms, a refresh on a busy machine drawing more than
# 12 frames, an empty history or 1,000 records listed later than 150 ms,
# 10,000 later than 250 ms or 100,000 later than 1200 ms after the click, or
# 100,000 listed holding more than 100 MB above the wallet at rest with an
# empty history. These are the program's aims, tighter than the limits the
# bench had before (a second to the first frame, 3 % at rest, 300 ms for
# 10,000 records).
#
#   bench-program.sh <tessaro> <libtssimdevice.so> <tessaro_emptywindow> <testserver.py> [<tessaro_startfloor>]
# With the last, the lock screen's memory is given beside a second floor as
# well: what the program's start-up must make before any screen of its own,
# with a window drawing one of each kind of thing the lock screen draws
# (app/main/bench/StartupFloor.cpp). It is information; no limit reads it.
# TS_BENCH_STARTS: the number of cold starts (default 7); TS_BENCH_ROUNDS:
# the rounds of the other figures (default 5); TS_BENCH_IDLE_SECONDS: each
# idle measurement's length (default 20); TS_BENCH_HISTORIES: the history
# lengths listed (default "1000 10000 100000"; a limit on a length left out
# is not checked). TS_SHOT_DIR, when set, keeps pictures of the program at
# the lock screen, at rest and with each popup opened (of the last round).
set -uo pipefail

program=$1 simdevice=$2 empty=$3 server=$4 startfloor=${5:-}
shots=${TS_SHOT_DIR:-}
starts=${TS_BENCH_STARTS:-7}
rounds=${TS_BENCH_ROUNDS:-5}
limit_ms=700
limit_lock_ratio=1.6
limit_rest_ratio=2.0
limit_opening_ms=150
limit_idle_shown=2
limit_idle_minimised=1
limit_listed_empty_ms=150
limit_listed_1k_ms=150
limit_listed_10k_ms=250
limit_listed_100k_ms=1200
limit_listed_100k_mb=100
limit_refresh_frames=12
read -r -a history_counts <<<"${TS_BENCH_HISTORIES:-1000 10000 100000}"
idle_seconds=${TS_BENCH_IDLE_SECONDS:-20}
for tool in Xvfb xdotool python3 curl import; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is needed"; exit 1; }
done

if [[ -z "${TS_BENCH_INNER:-}" ]]; then
  root=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-bench-XXXXXX")
  trap 'rm -rf "$root"' EXIT
  # The local services live as long as this script's end of the pipe, and
  # at most some 20 minutes a round, well over what a round takes.
  coproc SERVER { python3 "$server" --lifetime $((1200 * (rounds + 1))); }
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
fail() {
  echo "bench: $*"
  [[ -n "${pid:-}" ]] && kill -9 "$pid" 2>/dev/null
  spin_stop
  exit 1
}
# A spinning loop on every core this script may use, as a user's busy
# machine; spin_stop ends them.
spinners=()
spin_start() {
  local i
  for ((i = 0; i < $(nproc); i++)); do
    (while :; do :; done) &
    spinners+=("$!")
  done
}
spin_stop() {
  ((${#spinners[@]})) || return 0
  kill "${spinners[@]}" 2>/dev/null
  wait "${spinners[@]}" 2>/dev/null
  spinners=()
}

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
# The CPU time of the process so far, in clock ticks (an ended thread's
# time stays in the process's), and its wake-ups: the context switches of
# each of its threads (the renderer's among them), "<thread> <switches>" a
# line.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null; }
thread_switches() {
  awk '/^Pid:/ {tid = $2} /^(non)?voluntary_ctxt_switches:/ {n[tid] += $2} END {for (t in n) print t, n[t]}' \
    /proc/"$pid"/task/*/status 2>/dev/null
}
# idle: "<percent of a core> <wake-ups a second>" over $idle_seconds. The
# wake-ups are summed thread by thread, read every second: a thread that
# ends takes its count with it, which a difference of two sums over all
# threads took off the others' (and could make negative); counted this way
# a thread that ends loses at most its last second, and one that starts
# counts whole.
idle() {
  local t0 t1 tid n woken=0 second
  local -A last=() seen=()
  t0=$(cpu_ticks)
  while read -r tid n; do last[$tid]=$n; done < <(thread_switches)
  for ((second = 0; second < idle_seconds; second++)); do
    sleep 1
    seen=()
    while read -r tid n; do
      woken=$((woken + n - ${last[$tid]:-0}))
      last[$tid]=$n
      seen[$tid]=1
    done < <(thread_switches)
    for tid in "${!last[@]}"; do [[ -n "${seen[$tid]:-}" ]] || unset "last[$tid]"; done
  done
  t1=$(cpu_ticks)
  [[ -n "$t0" && -n "$t1" ]] || return 1
  awk -v t="$((t1 - t0))" -v w="$woken" -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" \
    'BEGIN {printf "%.2f %.0f", t / hz / s * 100, w / s}'
}
# stats <values...>: "<minimum> <median> <maximum>" (the median of an even
# count is the mean of the middle two).
stats() {
  printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1}
    END {printf "%.10g %.10g %.10g", v[1], (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR]}'
}
# spread <values...>: "<median> (<minimum> to <maximum>)".
spread() {
  local lo mid hi
  read -r lo mid hi <<<"$(stats "$@")"
  echo "$mid ($lo to $hi)"
}
median_of() { stats "$@" | awk '{print $2}'; }
# over <value> <limit>: whether the value is above the limit.
over() { awk -v r="$1" -v l="$2" 'BEGIN {exit !(r > l)}'; }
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
median=$(median_of "${times[@]}")
# nproc counts the cores this script may use (a taskset pins the program
# as well), which is also how many threads llvmpipe starts.
echo "on $(nproc) of the machine's $(nproc --all) cores; every figure but the cold start over $rounds rounds," \
  "as its median (minimum to maximum), each limit on the median"
echo "first frame of the lock screen, cold (ms), $starts starts: ${times[*]}; $(spread "${times[@]}") (limit $limit_ms)"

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
# The program sends no empty field to a device that has a password, so one
# is typed (over whatever an earlier attempt left). Enter again until the
# lock screen goes (the choice may come late).
unlock() {
  local attempt
  for ((attempt = 0; attempt < 10; attempt++)); do
    sleep 1
    xdotool windowfocus --sync "$window" key ctrl+a type 1234 2>/dev/null
    xdotool windowfocus --sync "$window" key Return 2>/dev/null
    until_true 30 eval '! locked' && return 0
  done
  return 1
}

# --- First openings ---
# One device with the funded Bitcoin wallet, WalletConnect switched on. The
# window lies at the screen's top left at its design size (1920 x 900: no
# window manager maximises it), where the portfolio shows the Bitcoin tile,
# the wallets view the wallet's send and receive icons, and the navigation
# panel its WalletConnect entry.
opened_ms() { grep -m1 "^popup $1 opened " "$p/out" | awk '{print $4}'; }
# click_and_time <x> <y> <popup id> <name>: the popup's first opening, which
# Escape closes again. A popup made in the background answers the click
# with its busy ring: the opening counts to the ring's first frame, the
# popup's own frame is given beside it.
opening_names=("send form" "receive popup" "WalletConnect popup")
declare -A opening_shown opening_popup
click_and_time() {
  local ms ring before id=$3 name=$4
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
  opening_shown[$name]+=" ${ring:-$ms}"
  [[ -n "$ring" ]] && opening_popup[$name]+=" $ms"
  # Escape once the popup has finished appearing.
  sleep 1.5
  xdotool key Escape
}

# --- A refresh on a busy machine ---
# The navigation panel's network entry, where the window lies.
nets_at=(100 656)
frames_drawn() { grep -c 'frame rendered' "$p/err"; }
# busy_window [refresh]: "<frames> <percent of a core>" of the program over
# the next 5 s, after Alt and a click on the network entry with "refresh".
busy_window() {
  local f0 t0 f1 t1
  f0=$(frames_drawn)
  t0=$(cpu_ticks)
  if [[ "${1:-}" == refresh ]]; then
    xdotool keydown alt mousemove --sync "${nets_at[@]}" click 1 keyup alt
  fi
  sleep 5
  f1=$(frames_drawn)
  t1=$(cpu_ticks)
  [[ -n "$t0" && -n "$t1" ]] || return 1
  awk -v f="$((f1 - f0))" -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%d %.1f", f, t / hz / 5 * 100}'
}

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
# history_run <count> <round>: "<ms> <rest kB> <listed kB>" with that history.
history_run() {
  local count=$1 rest listed
  history_routes "$count" >"$root/history.json"
  curl -s -X POST --data-binary "@$root/history.json" "http://127.0.0.1:$TS_BENCH_CONTROL_PORT/script" >/dev/null \
    || fail "the test services took no history of $count"
  p=$(rest_profile "history$count-$2")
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

# Each round's figures, one entry a round; memory in MB.
mb() { echo $(($1 / 1024)); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
lock_mb=() rest_mb=() empty_mb=() floor_mb=() lock_ratio=() rest_ratio=() floor_ratio=() above_floor_mb=()
shown_cpu=() shown_wakeups=() minimised_cpu=() minimised_wakeups=() empty_cpu=() empty_wakeups=()
empty_history_ms=() empty_history_rest_mb=() empty_history_listed_mb=()
rest_busy_frames=() rest_busy_cpu=() refresh_frames=() refresh_cpu=()
declare -A listed_at listed_rest_mb listed_mb listed_above_mb
for ((round = 1; round <= rounds; round++)); do
  # --- Memory at the lock screen and at rest ---
  p=$(rest_profile "rest$round")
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
  p=$(rest_profile "idle$round")
  launch "$p" "${device_env[@]}" "$program"
  await_lock_screen "$p"
  settled_rss >/dev/null || fail "the program ended at the lock screen"
  sleep 2
  figures=$(idle) || fail "the program ended at the lock screen"
  read -r cpu woken <<<"$figures"
  shown_cpu+=("$cpu") shown_wakeups+=("$woken")
  minimise "$window" iconic || fail "the window could not be minimised"
  sleep 2
  figures=$(idle) || fail "the program ended minimised"
  read -r cpu woken <<<"$figures"
  minimised_cpu+=("$cpu") minimised_wakeups+=("$woken")
  minimise "$window" normal || fail "the window could not be shown again"
  until_true 100 locked || fail "the lock screen did not show again"
  finish

  # --- The floors: the empty window, the start-up's floor ---
  p=$(profile "empty$round")
  launch "$p" env QSG_INFO=1 QT_FORCE_STDERR_LOGGING=1 "$empty"
  until_true 300 eval '[[ -n "$(process_windows --onlyvisible --name "")" ]]' || fail "no empty window"
  empty_kb=$(settled_rss) || fail "the empty window ended"
  figures=$(idle) || fail "the empty window ended"
  read -r cpu woken <<<"$figures"
  empty_cpu+=("$cpu") empty_wakeups+=("$woken")
  empty_renderer=$(renderer "$p")
  finish
  empty_mb+=("$(mb "$empty_kb")") lock_mb+=("$(mb "$lock_kb")") rest_mb+=("$(mb "$program_kb")")
  lock_ratio+=("$(ratio "$lock_kb" "$empty_kb")") rest_ratio+=("$(ratio "$program_kb" "$empty_kb")")

  if [[ -n "$startfloor" ]]; then
    p=$(profile "startfloor$round")
    launch "$p" "$startfloor" "$here/../resources/splash/Images/plsholdon.png" \
      "$here/../resources/Images/Common/Images/mascotChill.svg"
    until_true 300 eval '[[ -n "$(process_windows --onlyvisible --name "")" ]]' || fail "no start-up floor window"
    floor_kb=$(settled_rss) || fail "the start-up floor ended"
    finish
    floor_mb+=("$(mb "$floor_kb")") floor_ratio+=("$(ratio "$floor_kb" "$empty_kb")")
    above_floor_mb+=("$(mb $((lock_kb - floor_kb)))")
  fi

  # --- First openings ---
  curl -s -X POST --data "$(funded_routes)" "http://127.0.0.1:$TS_BENCH_CONTROL_PORT/script" >/dev/null \
    || fail "the test services took no routes"
  p=$(rest_profile "openings$round" 'walletConnectEnabled=true\n')
  launch "$p" env TESSARO_SIM_DEVICES=1 "TESSARO_SIM_REPLIES=$(replies bitcoin)" LD_PRELOAD=$simdevice \
    TESSARO_BENCH_OPENINGS=1 QT_FORCE_STDERR_LOGGING=1 "$program"
  await_lock_screen "$p"
  unlock || fail "the program did not unlock for the openings"
  # The Bitcoin tile leads to the wallets view, whose wallet shows its
  # balance before its send icon takes clicks.
  sleep 2
  xdotool mousemove --sync 547 250 click 1
  sleep 3
  click_and_time 527 456 send2 "${opening_names[0]}"
  click_and_time 576 456 receive "${opening_names[1]}"
  click_and_time 133 525 walletConnect "${opening_names[2]}"
  finish

  # --- A refresh on a busy machine ---
  # The funded wallet unlocked at rest, the loops spinning: 5 s with no
  # click, then Alt and a click on the network entry (the program reads the
  # modifier off the display, so the key is held there).
  p=$(rest_profile "refresh$round")
  launch "$p" env TESSARO_SIM_DEVICES=1 "TESSARO_SIM_REPLIES=$(replies bitcoin)" LD_PRELOAD=$simdevice \
    QSG_RENDER_TIMING=1 QT_FORCE_STDERR_LOGGING=1 "$program"
  await_lock_screen "$p"
  unlock || fail "the program did not unlock for the refresh"
  settled_rss >/dev/null || fail "the program ended at rest before the refresh"
  sleep 2
  spin_start
  sleep 1
  figures=$(busy_window) || fail "the program ended at rest beside the loops"
  read -r frames cpu <<<"$figures"
  rest_busy_frames+=("$frames") rest_busy_cpu+=("$cpu")
  figures=$(busy_window refresh) || fail "the program ended in the refresh"
  read -r frames cpu <<<"$figures"
  refresh_frames+=("$frames") refresh_cpu+=("$cpu")
  spin_stop
  [[ -n "$shots" ]] && import -window root "$shots/bench-refreshed.png"
  finish

  # --- A long history, beside the empty history of the same round ---
  history_run 0 "$round"
  read -r ms rest_kb now_kb <<<"$history_result"
  empty_history_ms+=("$ms") empty_history_rest_mb+=("$(mb "$rest_kb")") empty_history_listed_mb+=("$(mb "$now_kb")")
  empty_rest_kb=$rest_kb
  for count in "${history_counts[@]}"; do
    history_run "$count" "$round"
    read -r ms rest_kb now_kb <<<"$history_result"
    listed_at[$count]+=" $ms"
    listed_rest_mb[$count]+=" $(mb "$rest_kb")"
    listed_mb[$count]+=" $(mb "$now_kb")"
    listed_above_mb[$count]+=" $(mb $((now_kb - empty_rest_kb)))"
  done
  echo "round $round of $rounds measured"
done

echo "renderer: program ${program_renderer:-unknown}, empty window ${empty_renderer:-unknown}"
echo "resident memory (MB), beside the empty Qt Quick window's $(spread "${empty_mb[@]}") in the same rounds:"
echo "  at the lock screen $(spread "${lock_mb[@]}"), ratio $(spread "${lock_ratio[@]}") (limit $limit_lock_ratio)"
echo "  unlocked at rest $(spread "${rest_mb[@]}"), ratio $(spread "${rest_ratio[@]}") (limit $limit_rest_ratio)"
((${#floor_mb[@]})) && echo "  the start-up's floor under the lock screen $(spread "${floor_mb[@]}"), ratio $(spread "${floor_ratio[@]}")" \
  "(the application object and its splash, the two WalletConnect sockets, libcurl, and a window drawing" \
  "a rectangle, a rounded one, text and an SVG picture; the lock screen is $(spread "${above_floor_mb[@]}") above it)"
echo "idle at rest over $idle_seconds s (% of a core, wake-ups a second), beside the empty window's" \
  "$(spread "${empty_cpu[@]}") %, $(spread "${empty_wakeups[@]}")/s:"
echo "  the lock screen shown $(spread "${shown_cpu[@]}") %, $(spread "${shown_wakeups[@]}")/s (limit $limit_idle_shown %)"
echo "  the lock screen minimised $(spread "${minimised_cpu[@]}") %, $(spread "${minimised_wakeups[@]}")/s" \
  "(limit $limit_idle_minimised %)"
echo "first openings after the click (ms; a popup made in the background: to its busy ring, the popup's own frame after; limit $limit_opening_ms):"
opening_worst=0
for name in "${opening_names[@]}"; do
  read -r -a shown <<<"${opening_shown[$name]}"
  line="  $name $(spread "${shown[@]}")"
  if [[ -n "${opening_popup[$name]:-}" ]]; then
    read -r -a popup <<<"${opening_popup[$name]}"
    line+=", the popup after $(spread "${popup[@]}") (the busy ring in ${#popup[@]} of $rounds rounds)"
  fi
  echo "$line"
  mid=$(median_of "${shown[@]}")
  over "$mid" "$opening_worst" && opening_worst=$mid
done
echo "a refresh on a busy machine ($(nproc) spinning loops beside it), over the 5 s after the click:" \
  "$(spread "${refresh_frames[@]}") frames drawn (limit $limit_refresh_frames), $(spread "${refresh_cpu[@]}") % of a core;" \
  "beside 5 s at rest with the loops and no click: $(spread "${rest_busy_frames[@]}") frames," \
  "$(spread "${rest_busy_cpu[@]}") %"
echo "a long history, from the click on Bitcoin to every row listed, beside the empty history's" \
  "$(spread "${empty_history_ms[@]}") ms, $(spread "${empty_history_rest_mb[@]}") MB at rest and" \
  "$(spread "${empty_history_listed_mb[@]}") MB listed (limits: the empty history in $limit_listed_empty_ms ms;" \
  "1,000 in $limit_listed_1k_ms ms; 10,000 in $limit_listed_10k_ms ms; 100,000 in" \
  "$limit_listed_100k_ms ms and $limit_listed_100k_mb MB above the empty history at rest):"
for count in "${history_counts[@]}"; do
  read -r -a at <<<"${listed_at[$count]}"
  read -r -a rest <<<"${listed_rest_mb[$count]}"
  read -r -a now <<<"${listed_mb[$count]}"
  read -r -a above <<<"${listed_above_mb[$count]}"
  echo "  $count records: listed after $(spread "${at[@]}") ms, resident $(spread "${rest[@]}") MB at rest," \
    "$(spread "${now[@]}") MB listed, $(spread "${above[@]}") MB above the empty history at rest"
done

broken=0
# over_median <limit> <values...>
over_median() { over "$(median_of "${@:2}")" "$1"; }
# history_median <count> <what>: the median of that history's figures, or
# nothing when the length was not listed.
history_median() {
  local values
  [[ -n "${2:-}" ]] || return 1
  read -r -a values <<<"$2"
  median_of "${values[@]}"
}
over "$median" "$limit_ms" && { echo "bench: the first frame's median is above $limit_ms ms"; broken=1; }
over_median "$limit_lock_ratio" "${lock_ratio[@]}" \
  && { echo "bench: memory at the lock screen is above $limit_lock_ratio times the empty window's"; broken=1; }
over_median "$limit_rest_ratio" "${rest_ratio[@]}" \
  && { echo "bench: memory at rest is above $limit_rest_ratio times the empty window's"; broken=1; }
over_median "$limit_idle_shown" "${shown_cpu[@]}" \
  && { echo "bench: the lock screen at rest is above $limit_idle_shown % of a core with its window shown"; broken=1; }
over_median "$limit_idle_minimised" "${minimised_cpu[@]}" \
  && { echo "bench: the lock screen at rest is above $limit_idle_minimised % of a core minimised"; broken=1; }
over "$opening_worst" "$limit_opening_ms" && { echo "bench: a first opening takes more than $limit_opening_ms ms"; broken=1; }
over_median "$limit_refresh_frames" "${refresh_frames[@]}" \
  && { echo "bench: a refresh on a busy machine draws more than $limit_refresh_frames frames"; broken=1; }
over_median "$limit_listed_empty_ms" "${empty_history_ms[@]}" \
  && { echo "bench: the empty history is listed later than $limit_listed_empty_ms ms after the click"; broken=1; }
m=$(history_median 1000 "${listed_at[1000]:-}") && over "$m" "$limit_listed_1k_ms" \
  && { echo "bench: 1,000 records are listed later than $limit_listed_1k_ms ms after the click"; broken=1; }
m=$(history_median 10000 "${listed_at[10000]:-}") && over "$m" "$limit_listed_10k_ms" \
  && { echo "bench: 10,000 records are listed later than $limit_listed_10k_ms ms after the click"; broken=1; }
m=$(history_median 100000 "${listed_at[100000]:-}") && over "$m" "$limit_listed_100k_ms" \
  && { echo "bench: 100,000 records are listed later than $limit_listed_100k_ms ms after the click"; broken=1; }
m=$(history_median 100000 "${listed_above_mb[100000]:-}") && over "$m" "$limit_listed_100k_mb" \
  && { echo "bench: 100,000 records listed hold more than $limit_listed_100k_mb MB above the wallet at rest"; broken=1; }
exit $broken
