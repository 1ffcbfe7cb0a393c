#!/usr/bin/env bash
# Exists for the end-to-end tests only. What another local account can do
# to the real program's one-instance guard and link hand-over, played by the
# account "nobody" (setpriv) while the program runs as the test's user:
# - the session's runtime folder and the temporary folder are one folder
#   that every account may write (as /tmp is), in which the other account
#   made the program's folder first, serves its socket, holds its guard's
#   lock, and serves the socket name the program used to have there;
# - the program starts all the same, in a folder of its user's own (the
#   cache folder's "tessaro-runtime", mode 0700), and a second start's link
#   reaches it, none of the other account's sockets;
# - the other account cannot reach the program's socket;
# - the program holds no mark an older version (tsoldertessaro, named by
#   TS_OLDER_TESSARO) would take for a run of it while the socket such a
#   version hands links to is the other account's: that version would run,
#   and hands that socket nothing;
# - a semaphore of the other account's at the key of the older version's
#   guard, of value 0 and waited on, keeps no start waiting: the program
#   shows its window and says why an older version would not see it, be
#   the semaphore's key file the other account's or the user's own;
# - once an older version's start has removed the user's semaphore beside
#   that guard, with its key file, the other account makes the key file and
#   a semaphore of value 0 under it, waited on: the program's close waits on
#   nothing of it, and the next start opens its window and its link;
# - a socket of the other account's at the name an older version hands its
#   links to is asked nothing, by a start with a link or without;
# - a socket of the other account's in the program's place is not handed
#   the link: the second start says so and ends with 1;
# - the other account reads no WalletConnect key in the program's command
#   line (/proc/<pid>/cmdline), neither the running program's nor a second
#   start's while it hands its link over, in any form a command line gives
#   it ("-protocolUrl=", "-protocolUrl <link>" whatever the link's form: an
#   https one, a pairing without its scheme, one after a blank; a bare
#   tessaro: or wc: link),
#   and the link arrives whole; a start with a form refused says so, and its
#   "only one copy" box holds no key either;
# - a link opened over the session bus (the desktop entry is D-Bus
#   activatable; GLib's launcher on a bus of the test's own) starts the
#   program and reaches it, and the next reaches it running; the other
#   account, reading every command line meanwhile, reads the key in none;
# - the program cannot be dumped: its /proc files are root's, not its
#   group's (a process of the same group that is no program keeps its own);
# - an export to a name that is the other account's link in a sticky folder
#   is refused with a word and leaves the user's file the link names; the
#   user's own link there is written through;
# - the program's folder moved away and another made at its name: the
#   program's close removes its socket in the folder it opened, not what
#   lies at the name now;
# - a cache folder that the other account may write to is not taken for
#   the program's folder, nor a session folder reached through a link.
#
#   other-account.sh <tessaro> <libtssimdevice.so> <testserver.py>
# Exit 77 (skipped) without Xvfb, xdotool or python3, or when not run
# by root with setpriv (a second account is needed); under CI=true that
# fails the test.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/skip.sh"

program=$1 simdevice=$2 server=$3
older=${TS_OLDER_TESSARO:?the stand-in for the older version is not named}
for tool in Xvfb xdotool python3 setpriv; do
  command -v "$tool" >/dev/null || ts_skip "no $tool"
done
[[ $(id -u) == 0 ]] || ts_skip "only root can play a second local account"
other=65534

source "$(dirname "$0")/e2e-env.sh"
ts_e2e_enter "$server" "$0" "$@"
here=$(cd "$(dirname "$0")" && pwd)
as_other() { setpriv --reuid=$other --regid=$other --clear-groups "$@"; }
others=()
fail() {
  echo "FAIL: $*"
  tail -20 "$root/program.log"
  for err in "$root"/*.err; do [[ -s "$err" ]] && { echo "--- ${err##*/}:"; tail -20 "$err"; }; done
  [[ -n "${pid:-}" ]] && kill -9 "$pid" 2>/dev/null
  ((${#others[@]})) && kill "${others[@]}" 2>/dev/null
  exit 1
}
# The folder every account may write, as /tmp is; the other account owns
# it, as it would own what it made in /tmp, so that nothing of the
# program's user can take it back by changing its mode.
chmod 711 "$root"
shared=$root/shared
mkdir -m 1777 "$shared"
chown $other:$other "$shared"
export XDG_RUNTIME_DIR=$shared TMPDIR=$shared
# The other account's script, where that account can read it: the checkout
# may lie in a folder closed to other accounts (a clone in mktemp -d's).
script=$root/other-account.py
install -m 644 "$here/other-account.py" "$script"
# other <name> <other-account.py's arguments>: the other account's process,
# in place once it says so.
other() {
  local name=$1
  shift
  # Emptied here, not only by the background start's own redirection: that
  # one may come after the look below, which would then read the word of an
  # earlier process of the name and go on before this one is in place.
  : >"$root/$name.out"
  # setpriv itself in the background, not the function: the background
  # function's subshell would be the process killed at the end, and the
  # other account's process would run on after the test.
  setpriv --reuid=$other --regid=$other --clear-groups /usr/bin/python3 "$script" "$@" >"$root/$name.out" 2>&1 &
  others+=($!)
  until_true 300 grep -q '^planted$' "$root/$name.out" || fail "the other account's $name: $(cat "$root/$name.out")"
}
other plant plant "$shared" "$shared/planted.log"
other old-name serve "$shared/tsrevent.$(id -u)" "$shared/planted-old.log"
old_name=${others[-1]}

# A WalletConnect pairing link carries the session's key in its query. Each
# run plants a key of its own: the watch below reads every command line on
# the machine, and another checkout's run of this test holds its key in its
# programs' command lines meanwhile.
symkey=$(od -An -N32 -tx1 /dev/urandom | tr -d ' \n')
[[ ${#symkey} == 64 ]] || fail "no key of the run's own: $symkey"
pairing="tessaro://wc?uri=wc%3Aa1b2c3%402%3Frelay-protocol%3Dirn%26symKey%3D$symkey"
# The command line as another account reads it, its zero bytes as spaces.
cmdline() { as_other cat "/proc/$1/cmdline" | tr '\0' ' '; }

# The program runs in a group of its own, so that the owner of its /proc
# files tells whether the kernel lets it be dumped: for a process that may
# not be, they are root's (and a core, or a read of its memory by its own
# account, is refused alike); a process that may be keeps its group there.
group=65533
in_group=(setpriv --regid=$group --clear-groups)
driver=$root/driver.sock
"${in_group[@]}" env TESSARO_SIM_DEVICES=1 LD_PRELOAD="$simdevice" TESSARO_TEST_DRIVER="$driver" "$program" -debugLevel=5 -protocolUrl="$pairing" >>"$root/program.log" 2>"$root/first.err" &
pid=$!
until_true 600 ts_main_window >/dev/null || fail "the program did not start beside the other account's plants"
"${in_group[@]}" sleep 600 &
sleeper=$!
others+=($sleeper)
until_true 300 grep -qx sleep "/proc/$sleeper/comm" || fail "the group's process did not start"
[[ "$(stat -c %g "/proc/$sleeper/environ")" == $group ]] || fail "a process of the group shows another"
[[ "$(stat -c %u:%g "/proc/$pid/environ")" == 0:0 ]] || fail "the program can be dumped: its memory is its group's to read"
seen=$(cmdline "$pid")
[[ "$seen" == *-debugLevel=5* ]] || fail "the other account cannot read the program's command line: $seen"
[[ "$seen" != *"$symkey"* ]] || fail "the other account reads the link in the program's command line: $seen"
own=$XDG_CACHE_HOME/tessaro-runtime
until_true 100 test -S "$own/tsrevent" || fail "no socket in $own"
[[ "$(stat -c '%a %u' "$own")" == "700 $(id -u)" ]] || fail "$own is $(stat -c '%a %u' "$own")"
[[ "$(stat -c %u "$shared/tessaro")" == $other ]] || fail "the other account's folder was taken over"

log=$XDG_CACHE_HOME/QUENNIC/Tessaro/TS_DebugLog.txt
until_true 300 grep -q "Link opened: wc\$" "$log" || fail "the link of the command line did not reach the program"
"$program" -protocolUrl=tessaro://x >>"$root/program.log" 2>"$root/handover.err"
code=$?
[[ $code == 0 ]] || fail "the second start ended with $code"
until_true 300 grep -q "Link opened: x\$" "$log" || fail "the link did not reach the program"
[[ ! -s "$shared/planted.log" && ! -s "$shared/planted-old.log" ]] || fail "the other account was handed a link"
# The socket an older version hands its links to is the other account's
# here: this run does not serve it, so it holds none of the marks by which
# an older version started now would take it for running and write its
# link, key and all, to that socket. That start would run.
said=$("$older" --start "$pairing")
code=$?
[[ $code == 3 ]] || fail "an older version started beside the program: $said ($code)"
python3 "$here/other-account.py" send "$shared/tsrevent.$(id -u)" mark
until_true 300 grep -q '^mark$' "$shared/planted-old.log" || fail "the other account's socket at the older name got no mark"
[[ "$(cat "$shared/planted-old.log")" == mark ]] || fail "the other account's socket at the older name was handed the link"
grep -q "An older version started now would not see this run: $shared/tsrevent.$(id -u)" "$log" ||
  fail "the program does not say why an older version would not see it"

reach=$(as_other /usr/bin/python3 "$script" connect "$own/tsrevent")
[[ "$reach" == "Permission denied" ]] || fail "the other account reaching the program's socket: $reach"

# An export to a name in a sticky folder every account may write, as /tmp
# is, where the other account planted a link to a file of the user's: the
# program refuses it with a word, as the kernel refuses to follow such a
# link, and the user's file stays; a link of the user's own there is
# written through.
sticky=$root/sticky
mkdir -m 1777 "$sticky"
echo "the user's own" >"$root/victim.txt"
as_other ln -s "$root/victim.txt" "$sticky/export.csv"
echo "earlier" >"$root/own.txt"
ln -s "$root/own.txt" "$sticky/own.csv"
# export_to <path>: what TSApplication.writeToFile answers for it.
export_to() {
  python3 - "$here" "$driver" "$1" <<'EOF'
import json, sys, urllib.request
sys.path.insert(0, sys.argv[1])
from tsdriver import Driver
with Driver(sys.argv[2]) as d:
    url = "file://" + urllib.request.pathname2url(sys.argv[3])
    print(d.eval("TSApplication.writeToFile(%s, 'exported')" % json.dumps(url)))
EOF
}
written=$(export_to "$sticky/export.csv")
[[ "$written" == False ]] || fail "the export to the other account's link answered $written"
[[ "$(cat "$root/victim.txt")" == "the user's own" ]] || fail "the export through the other account's link replaced the user's file"
[[ "$(stat -c %u "$sticky/export.csv")" == $other ]] || fail "the other account's link was replaced"
grep -q "export.csv is a symbolic link of another account's" "$log" || fail "the refusal says no word"
written=$(export_to "$sticky/own.csv")
[[ "$written" == True ]] || fail "the export to the user's own link answered $written"
[[ "$(cat "$root/own.txt")" == exported && -L "$sticky/own.csv" ]] || fail "the export did not go through the user's own link"

# A socket of the other account's where the program's lies: made where that
# account may write, then moved there by root, as only root could.
other moved serve "$shared/moved.sock" "$shared/planted-moved.log"
mv "$shared/moved.sock" "$own/tsrevent"
"$program" -protocolUrl=tessaro://y >>"$root/program.log" 2>"$root/refused.err"
code=$?
[[ $code == 1 ]] || fail "a second start handing over to the other account's socket ended with $code"
grep -q "served by another user" "$root/refused.err" || fail "the second start does not say why"
: >"$root/refused.err"
# The server takes one connection after the other: once a mark sent now is
# in its log, whatever the second start sent is there before it.
python3 "$here/other-account.py" send "$own/tsrevent" mark
until_true 300 grep -q '^mark$' "$shared/planted-moved.log" || fail "the other account's socket got no mark"
[[ "$(cat "$shared/planted-moved.log")" == mark ]] || fail "the other account's socket was handed the link"

# The program's folder moved away and another made at its name, as one who
# may write to the folder that holds it could: the program reaches what it
# made through the folder it opened.
mv "$own" "$own.moved"
mkdir -m 700 "$own"
other swapped serve "$shared/swapped.sock" "$shared/planted-swapped.log"
mv "$shared/swapped.sock" "$own/tsrevent"

python3 "$here/close-window.py" "$(ts_main_window)"
until_true 300 eval '! kill -0 $pid 2>/dev/null' || fail "the program runs on after its window was closed"
wait "$pid"
code=$?
pid=
[[ $code == 0 ]] || fail "closing the window ended with $code"
[[ -S "$own/tsrevent" ]] || fail "the program's close removed the socket that lies at its folder's name now"
[[ ! -e "$own.moved/tsrevent" ]] || fail "the program's close left the socket in its folder"
rm -rf "$own.moved" "$own"
mkdir -m 700 "$own"

# A semaphore of the other account's under the key of the older version's
# guard (the name Qt gives a shared memory's semaphore in the temporary
# folder), of value 0 and waited on, where the key file is the other
# account's, and where it is the user's own (a crashed run's: the other
# account makes the semaphore of its key). Nothing of the other account's
# is used or waited on.
semkey=$(python3 -c 'import hashlib, re, sys; key = "TESSARO.event." + sys.argv[1]
print("qipc_systemsem_" + re.sub("[^A-Za-z]", "", key) + hashlib.sha1(key.encode()).hexdigest())' "$(id -u)")
kill "$old_name"
wait "$old_name" 2>/dev/null
rm -f "$shared/tsrevent.$(id -u)"
for keyfile in others users; do
  # The user's own key file, at a key no semaphore left in the system has
  # (stale ones of the user's would keep the other account's from being made).
  [[ $keyfile == users ]] && { python3 "$script" keyfile "$shared/$semkey" || fail "no key file of the user's own"; }
  other semaphore semaphore "$shared/$semkey"
  # The first round's lines would answer the second round's looks.
  rm -f "$log"
  # At the log's default level, where the reason is to be read too.
  TESSARO_SIM_DEVICES=1 LD_PRELOAD="$simdevice" "$program" -debugLevel=1 >>"$root/program.log" 2>"$root/semaphore.err" &
  pid=$!
  until_true 600 ts_main_window >/dev/null || fail "the program waits on the other account's semaphore ($keyfile key file)"
  until_true 300 grep -q "An older version started now would not see this run: the semaphore" "$log" ||
    fail "the program does not say why an older version would not see it ($keyfile key file)"
  grep -q "An older version started now would not see this run: the semaphore" "$root/semaphore.err" ||
    fail "the program does not say on stderr why an older version would not see it ($keyfile key file)"
  python3 "$here/close-window.py" "$(ts_main_window)"
  until_true 300 eval '! kill -0 $pid 2>/dev/null' || fail "the program runs on after its window was closed"
  wait "$pid"
  code=$?
  pid=
  [[ $code == 0 ]] || fail "closing the window ended with $code ($keyfile key file)"
  kill "${others[-1]}"
  wait "${others[-1]}" 2>/dev/null
  rm -f "$shared/$semkey"
done

# The program holds the older version's mark, which an older start finds
# (it says another copy runs) and, ending, removes the semaphore beside it
# with its key file, as QSharedMemory removes what it takes for its own.
# The other account then makes that key file and a semaphore of value 0
# under it, waited on. The close lets go of the mark through what the start
# made, and waits on nothing of that account's. The program runs as the
# test's user does but for the right to remove another account's file in a
# sticky folder, which root has and no plain user: that removal would hide
# what Qt does there for a user (finds the semaphore again by the key
# file's name, the other account's, and waits on it for good).
rm -f "$log"
TESSARO_SIM_DEVICES=1 LD_PRELOAD="$simdevice" setpriv --inh-caps=-fowner --bounding-set=-fowner \
  "$program" -debugLevel=5 >>"$root/program.log" 2>"$root/closing.err" &
pid=$!
until_true 600 ts_main_window >/dev/null || fail "the program did not start for the close after an older start"
said=$("$older" --start)
code=$?
[[ $code == 1 && $said == "only one copy" ]] || fail "the older start beside the program: $said ($code)"
[[ ! -e "$shared/$semkey" ]] || fail "the older start left the semaphore's key file: the case is not made"
other semaphore semaphore "$shared/$semkey"
[[ "$(stat -c %u "$shared/$semkey")" == $other ]] || fail "the semaphore's key file is not the other account's"
python3 "$here/close-window.py" "$(ts_main_window)"
until_true 300 eval '! kill -0 $pid 2>/dev/null' || fail "the program's close waits on the other account's semaphore"
wait "$pid"
code=$?
pid=
[[ $code == 0 ]] || fail "the close after the older start ended with $code"
kill "${others[-1]}"
wait "${others[-1]}" 2>/dev/null
rm -f "$shared/$semkey"
TESSARO_SIM_DEVICES=1 LD_PRELOAD="$simdevice" "$program" -debugLevel=5 -protocolUrl=tessaro://closed >>"$root/program.log" 2>"$root/next.err" &
pid=$!
until_true 600 ts_main_window >/dev/null || fail "no window for the start after that close"
until_true 300 grep -q "Link opened: closed\$" "$log" || fail "the link of the start after that close did not reach it"
python3 "$here/close-window.py" "$(ts_main_window)"
until_true 300 eval '! kill -0 $pid 2>/dev/null' || fail "the start after that close runs on after its window was closed"
wait "$pid"
code=$?
pid=
[[ $code == 0 ]] || fail "closing the start after that close ended with $code"

# A socket of the other account's at the name an older version hands its
# links to, one that never answers (one that takes no connection at all
# would hold a start that connects to it for seconds): no start asks it
# anything, neither one with a link to hand over, nor one without. The
# test's own connection last marks the end of its log.
other note note "$shared/tsrevent.$(id -u)" "$shared/noted.log"
noted=${others[-1]}
for given in link none; do
  rm -f "$log"
  with=(-debugLevel=5)
  [[ $given == link ]] && with+=(-protocolUrl=tessaro://noted)
  TESSARO_SIM_DEVICES=1 LD_PRELOAD="$simdevice" "$program" "${with[@]}" >>"$root/program.log" 2>"$root/noted.err" &
  pid=$!
  until_true 600 ts_main_window >/dev/null || fail "no window beside the other account's socket at the older name ($given)"
  if [[ $given == link ]]; then
    until_true 300 grep -q "Link opened: noted\$" "$log" || fail "the link beside the other account's socket at the older name did not arrive"
  fi
  python3 "$here/close-window.py" "$(ts_main_window)"
  until_true 300 eval '! kill -0 $pid 2>/dev/null' || fail "the program runs on after its window was closed ($given)"
  wait "$pid"
  pid=
done
python3 "$here/other-account.py" send "$shared/tsrevent.$(id -u)" mark
until_true 300 grep -q '^mark$' "$shared/noted.log" || fail "the other account's socket at the older name got no mark"
[[ "$(cat "$shared/noted.log")" == $'connection\nmark' ]] ||
  fail "a start asked the other account's socket at the older name: $(cat "$shared/noted.log")"
kill "$noted"
wait "$noted" 2>/dev/null
rm -f "$shared/tsrevent.$(id -u)"

# A second start hands its link over while the other account looks, in each
# form a command line may carry it: one of the program's user's own holds
# the guard and serves the socket with no room, so that the second start
# waits to connect, after it began. A form the program refuses leaves it
# with no link: it says so and waits with its "only one copy" box. No form
# keeps the key where the other account reads it.
go=$root/go
wclink="wc:a1b2c3@2?relay-protocol=irn&symKey=$symkey"
# After the name alone, whatever the value: a site's https link carrying the
# pairing, the pairing's topic and key without a scheme, a link after a blank.
wrapped="https://walk.example/wc?uri=wc%3Aa1b2c3%402%3Frelay-protocol%3Dirn%26symKey%3D$symkey"
topic="a1b2c3@2?relay-protocol=irn&symKey=$symkey"
# An argument the program does not know that holds a key: it is not a link
# the program takes, and no part of it is printed.
stray="7f7f7f7f@2?symKey=0badc0ffee0badc0ffee0badc0ffee0badc0ffee0badc0ffee0badc0ffee0badc"
# Its first socket (the display's, or the hand-over's) is made in main(),
# after what main() does first.
socket_open() { find "/proc/$second/fd" -lname 'socket:*' 2>/dev/null | grep -q .; }
for form in equals separate https topic blank bare wc refused stray; do
  case $form in
  equals) given=("-protocolUrl=$pairing") link=$pairing left=-protocolUrl= ;;
  separate) given=(-protocolUrl "$pairing") link=$pairing left=-protocolUrl ;;
  https) given=(-protocolUrl "$wrapped") link=$wrapped left=-protocolUrl ;;
  topic) given=(-debugLevel=5 -protocolUrl "$topic") link=$topic left="-debugLevel=5 -protocolUrl" ;;
  blank) given=(-protocolUrl " $pairing") link=" $pairing" left=-protocolUrl ;;
  bare) given=(-debugLevel=5 "$pairing") link=$pairing left=-debugLevel=5 ;;
  wc) given=("$wclink") link=$wclink left=tessaro ;;
  refused) given=("--protocolUrl=$pairing") link= left=--protocolUrl= ;;
  stray) given=(-debugLevel=5 "$stray") link= left=-debugLevel=5 ;;
  esac
  rm -rf "$own" "$go" "$root/held.log"
  mkdir -m 700 "$own"
  # Emptied first, as other() does: the last form's holder said "planted"
  # there, and a second start let go before this holder takes the guard
  # would run as the program itself.
  : >"$root/hold.out"
  python3 "$script" hold "$own" "$root/held.log" "$go" >"$root/hold.out" 2>&1 &
  holder=$!
  others+=($holder)
  until_true 300 grep -q '^planted$' "$root/hold.out" || fail "the holder: $(cat "$root/hold.out")"
  "$program" "${given[@]}" >>"$root/program.log" 2>"$root/waiting.err" &
  second=$!
  until_true 300 socket_open || fail "the second start ($form) made no socket: $(cat "$root/waiting.err")"
  if [[ -z $link ]]; then
    until_true 300 eval 'xdotool search --onlyvisible --name "^Error!\$" >/dev/null' ||
      fail "the second start ($form) shows no box"
  fi
  seen=$(cmdline "$second")
  [[ "$seen" == *"$left"* ]] || fail "the other account cannot read the second start's ($form) command line: $seen"
  [[ "$seen" != *"$symkey"* ]] || fail "the other account reads the link in the second start's ($form) command line: $seen"
  if [[ -n $link ]]; then
    touch "$go"
    until_true 300 eval '! kill -0 $second 2>/dev/null' || fail "the second start ($form) runs on"
    wait "$second"
    code=$?
    [[ $code == 0 ]] || fail "the waiting second start ($form) ended with $code: $(cat "$root/waiting.err")"
    until_true 300 test -s "$root/held.log" || fail "the holder was handed nothing ($form)"
    [[ "$(cat "$root/held.log")" == "$link" ]] || fail "the link handed over ($form) was $(cat "$root/held.log")"
  elif [[ $form == stray ]]; then
    grep -q "Unknown parameters" "$root/waiting.err" ||
      fail "the second start ($form) does not name its unknown argument: $(cat "$root/waiting.err")"
    ! grep -q -e 7f7f -e symKey -e 0badc0ffee "$root/waiting.err" ||
      fail "the second start ($form) printed a part of its unknown argument: $(cat "$root/waiting.err")"
    kill -9 "$second"
    wait "$second" 2>/dev/null
    [[ ! -s "$root/held.log" ]] || fail "the stray argument was handed over: $(cat "$root/held.log")"
  else
    grep -q "The link given with --protocolUrl= is not opened" "$root/waiting.err" ||
      fail "the second start ($form) does not say why it opens no link: $(cat "$root/waiting.err")"
    kill -9 "$second"
    wait "$second" 2>/dev/null
    [[ ! -s "$root/held.log" ]] || fail "the refused link was handed over: $(cat "$root/held.log")"
  fi
  kill "$holder"
  wait "$holder" 2>/dev/null
done
rm -rf "$own"

# Where the program's folder may lie: each start is ended once the choice
# shows (a folder made, or the guard's problem on stderr).
# A cache folder of the user's that the other account may write to, and a
# link to one.
open=$shared/open
mkdir -m 777 "$open"
for cache in "$open" "$root/open-link"; do
  [[ $cache == "$open" ]] || ln -s "$open" "$cache"
  # Emptied here: the start's own redirection comes in the child, after
  # the wait below may have read the last start's words.
  : >"$root/open.err"
  XDG_CACHE_HOME=$cache "$program" >>"$root/program.log" 2>"$root/open.err" &
  started=$!
  chosen() { grep -q "Running without the one-instance guard" "$root/open.err" || test -e "$open/tessaro-runtime"; }
  until_true 300 chosen || fail "the start with its cache in $cache chose nothing: $(cat "$root/open.err")"
  kill -9 "$started"
  wait "$started" 2>/dev/null
  [[ ! -e "$open/tessaro-runtime" ]] || fail "the program's folder was made in $cache, which the other account may write to"
  grep -q "may be changed by other users" "$root/open.err" || fail "the start does not say why: $(cat "$root/open.err")"
done
# The session's folder reached through a link is passed over, as Qt passes
# it over; the cache folder's is taken.
mkdir -m 700 "$root/session"
ln -s "$root/session" "$root/session-link"
XDG_RUNTIME_DIR=$root/session-link "$program" >>"$root/program.log" 2>"$root/linked.err" &
started=$!
until_true 300 eval 'test -e "$root/session/tessaro" || test -e "$own/TESSARO.event"' ||
  fail "the start with a linked session folder chose nothing: $(cat "$root/linked.err")"
kill -9 "$started"
wait "$started" 2>/dev/null
[[ ! -e "$root/session/tessaro" ]] || fail "the program took its folder in a session folder reached through a link"

# The desktop's way: the desktop entry is D-Bus activatable, so GLib's
# launcher, as a browser hands it a link, calls Open on the session bus (the
# test's own), which starts the program through its service file. The other
# account reads every command line from before the call until the link is
# in, and finds the key in none; it finds it where one holds it.
driver=$root/driver-bus.sock
ts_e2e_bus "$root/bus" "/usr/bin/env TESSARO_SIM_DEVICES=1 LD_PRELOAD=$simdevice TESSARO_TEST_DRIVER=$driver $program -debugLevel=5" ||
  fail "the session bus did not start: $(cat "$root/bus/bus.err")"
others+=($ts_e2e_bus_pid)

printf '%s' "$symkey" >"$shared/needle"
other watch watch "$shared/needle" "$shared/seen.log" "$shared/stop"
# One that holds the key on its command line, and is seen.
(exec -a "$symkey" sleep 300) &
holding=$!
others+=($holding)
until_true 300 grep -q "^$holding " "$shared/seen.log" || fail "the other account's watch does not see a key in a command line"
kill "$holding"
wait "$holding" 2>/dev/null

rm -f "$log"
# launch <desktop entry>, the links on stdin, one a line: GLib's launcher,
# as a desktop runs it (it takes no entry whose command is not on the path);
# the bus starts the program and holds the call until it answers, which a
# slow start may outlast (the link is looked for where it arrives).
launch() {
  PATH=$(dirname "$program"):$PATH /usr/bin/python3 -c '
import sys
from gi.repository import Gio, GLib
app = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
if app is None:
    sys.exit("GLib takes no desktop entry from " + sys.argv[1])
loop = GLib.MainLoop()
def done(source, result):
    try:
        source.launch_uris_finish(result)
    except GLib.Error as error:
        if not error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT) and "timed out" not in error.message:
            print(error.message)
    loop.quit()
app.launch_uris_async(sys.stdin.read().split(), None, None, done)
loop.run()
' "$1"
}
entry=$here/../../../../resources/linux/com.quennic.Tessaro.desktop
said=$(launch "$entry" <<<"$wclink" 2>&1)
[[ -z "$said" ]] || fail "the launcher: $said"
until_true 600 grep -q "Link opened: wc\$" "$log" || fail "the link opened over the bus did not reach the program"
# bus_started: the programs the bus started, known by the driver socket
# their service gives them: other tests run the same program beside this one.
bus_started() {
  local p
  for p in $(pgrep -f -x ".*$program -debugLevel=5"); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "TESSARO_TEST_DRIVER=$driver" && echo "$p"
  done
}
started=$(bus_started)
[[ -n "$started" ]] || fail "no program started by the bus"
# opened: what the program holds as the opened link.
opened() {
  python3 - "$here" "$driver" <<'EOF'
import sys
sys.path.insert(0, sys.argv[1])
from tsdriver import Driver
with Driver(sys.argv[2]) as d:
    print(d.eval("TSApplication.openedLinkUrl"))
EOF
}
[[ "$(opened)" == "wc?uri=$wclink" ]] || fail "the program opened $(opened) from the bus"
# The running program takes the next one over the bus, started by no one.
said=$(launch "$entry" <<<"tessaro://wc?uri=wc%3Ad4e5%402%3FsymKey%3D$symkey" 2>&1)
[[ -z "$said" ]] || fail "the launcher, once more: $said"
until_true 300 eval '[[ "$(opened)" == "wc?uri=wc:d4e5@2?symKey=$symkey" ]]' ||
  fail "the running program did not take the second link over the bus: $(opened)"
[[ "$(bus_started)" == "$started" ]] || fail "the bus started the program once more"
touch "$shared/stop"
[[ "$(cut -d' ' -f1 "$shared/seen.log" | sort -u)" == "$holding" ]] ||
  fail "the other account read the key in a command line: $(grep -v "^$holding " "$shared/seen.log")"
python3 "$here/close-window.py" "$(ts_main_window)"
until_true 300 eval '! kill -0 $started 2>/dev/null' || fail "the program started by the bus runs on after its window was closed"
unset DBUS_SESSION_BUS_ADDRESS

kill "${others[@]}" 2>/dev/null
echo "PASS"
