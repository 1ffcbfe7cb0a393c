#!/usr/bin/env bash
# Runs a test program against a Secret Service of its own: a private D-Bus
# session (dbus-run-session) with gnome-keyring-daemon started inside it, its
# login keyring created and unlocked with a throw-away password, in a home
# made for this run alone. The caller's own session bus and keyring are never
# seen, so it works headless, as root, on a machine with no keyring at all.
# Exits 77 (ctest's skip) when the tools are missing or the daemon cannot be
# started, and fails then under CI=true; the test program itself runs only
# inside such a session.
set -euo pipefail
source "$(dirname "$0")/skip.sh"

if [[ "${TS_SECRET_SERVICE_SESSION:-}" != "starting" ]]; then
  for tool in dbus-run-session dbus-send gdbus gnome-keyring-daemon; do
    if ! command -v "$tool" > /dev/null; then
      ts_skip "$tool not found (no private Secret Service can be started)"
    fi
  done
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  chmod 700 "$home"
  mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime"
  chmod 700 "$home/runtime"
  rc=0
  # No desktop named either, so QtKeychain always picks the Secret Service.
  env -u DBUS_SESSION_BUS_ADDRESS -u GNOME_KEYRING_CONTROL -u DISPLAY -u WAYLAND_DISPLAY \
    -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u KDE_SESSION_VERSION \
    TS_SECRET_SERVICE_SESSION=starting HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    dbus-run-session -- bash "$0" "$@" || rc=$?
  exit $rc
fi

# Inside the private session.
if ! started=$(printf %s tessaro-test | gnome-keyring-daemon --unlock --components=secrets 2>&1); then
  ts_skip "gnome-keyring-daemon did not start ($started)"
fi
# The daemon takes the Secret Service's name on the bus after it has gone to
# the background; the test must not start before, or its first call would
# have the bus start a second, locked daemon.
if ! gdbus wait --session --timeout 30 org.freedesktop.secrets; then
  ts_skip "gnome-keyring-daemon started but offers no Secret Service"
fi
daemon=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets \
  | awk '/uint32/ { print $2 }') || daemon=
rc=0
TS_SECRET_SERVICE_SESSION=private "$@" || rc=$?
# The daemon this script started, by its id.
if [[ -n "$daemon" ]]; then kill "$daemon" 2> /dev/null || true; fi
exit $rc
