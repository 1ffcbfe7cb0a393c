#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and ends the display
# after it, answering the command's code:
#
#   xvfb.sh [-s "server arguments"] command [arguments]
#
# In place of xvfb-run, whose start races: it starts Xvfb in the background
# and then waits for the signal Xvfb sends once it takes clients, so a
# signal that comes before the wait begins (a loaded machine) leaves it
# waiting for good. Here Xvfb picks a free display itself and writes its
# number once it takes clients (-displayfd), which the script reads from a
# pipe: no display number two starts can both pick, and no signal to miss.
set -uo pipefail

server_args=(-noreset)
if [[ "${1:-}" == -s ]]; then
  read -ra server_args <<<"$2"
  shift 2
fi
(($# > 0)) || { echo "usage: xvfb.sh [-s \"server arguments\"] command [arguments]" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-XXXXXX") || exit 1
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp "${server_args[@]}" 3>"$scratch/display" 2>"$scratch/xvfb.err" &
server=$!
# The display goes with the script, however it ends.
trap 'kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
number=
# A server that cannot start closes the pipe: the read ends then, empty.
read -r -t 60 number <"$scratch/display"
if [[ -z "$number" ]]; then
  echo "the virtual display did not start:" >&2
  cat "$scratch/xvfb.err" >&2
  exit 1
fi

DISPLAY=:$number "$@"
code=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $code
