#!/usr/bin/env bash
# The program started where nothing can show a window: no X display, no
# Wayland display and no platform chosen. It must say so in one line on
# stderr and end with 1, before it touches the user's files.
#
#   no-display.sh <tessaro>
set -uo pipefail

program=$1
root=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-nodisplay-XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root"/{home,tmp}

fail() { echo "FAIL: $*"; echo "--- stderr"; cat "$root/err"; echo "--- stdout"; cat "$root/out"; exit 1; }

# Set but empty counts as not set: neither names a display.
for empty in unset empty; do
  if [[ $empty == unset ]]; then
    clear=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  else
    clear=(DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=)
  fi
  env "${clear[@]}" HOME="$root/home" XDG_CONFIG_HOME="$root/home/config" XDG_CACHE_HOME="$root/home/cache" \
    XDG_DATA_HOME="$root/home/data" TMPDIR="$root/tmp" timeout 60 "$program" >"$root/out" 2>"$root/err"
  code=$?
  [[ $code == 1 ]] || fail "$empty: ended with $code"
  [[ ! -s "$root/out" ]] || fail "$empty: wrote to stdout"
  [[ $(wc -l <"$root/err") == 1 ]] || fail "$empty: not one line on stderr"
  grep -q '^No display found: .*desktop session.*xvfb-run' "$root/err" || fail "$empty: not the line expected"
  made=$(find "$root/home" "$root/tmp" -mindepth 1)
  [[ -z "$made" ]] || fail "$empty: files were made: $made"
done
echo "PASS: $(cat "$root/err")"
