#!/usr/bin/env bash
# Exists for the end-to-end tests only: program-walk.sh's walk of
# walk-signclient.py, whose site is the real sign client, run by Node.js
# from the packages scripts/signclient-site.sh installs.
#
#   walk-signclient.sh <tessaro> <libtse2edevice.so> <tswcsite> <testserver.py> [picture folder]
# TS_SIGNCLIENT_WALK names another walk of the same site (walk-signclient-clock.py).
# Exit 77 (skipped) without Node.js or those packages; under CI=true that
# fails the test.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../scripts/skip.sh"
source "$here/../../../../scripts/signclient-site.sh"
command -v node >/dev/null || ts_skip "no node"
modules=$(ts_signclient_dir)/node_modules
[[ -d $modules/@walletconnect/sign-client ]] ||
  ts_skip "no sign client packages in $modules (scripts/install-deps.sh installs them)"
export NODE_PATH=$modules
exec bash "$here/program-walk.sh" "${TS_SIGNCLIENT_WALK:-walk-signclient.py}" "$@"
