#!/usr/bin/env bash
# The whole-program walk's WalletConnect site is the real sign client
# (app/main/tests/e2e/signclient): its packages, installed by npm ci from
# the committed package-lock.json into a cache folder named by that lock's
# digest, outside the clone, so that fresh clones share it and no
# node_modules lands in the tree.
#
#   bash scripts/signclient-site.sh --install   installs it when missing
#   source scripts/signclient-site.sh           defines ts_signclient_dir,
#                                               which prints that folder
ts_signclient_src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../app/main/tests/e2e/signclient" && pwd)

ts_signclient_dir() {
  local digest
  digest=$(sha256sum "$ts_signclient_src/package-lock.json" | cut -c1-16)
  echo "${TS_SIGNCLIENT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaro-signclient}/$digest"
}

if [[ "${1:-}" == "--install" ]]; then
  set -euo pipefail
  dir=$(ts_signclient_dir)
  [[ -e "$dir/.installed" ]] && exit 0
  echo "Installing the sign client site's packages into $dir"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$ts_signclient_src/package.json" "$ts_signclient_src/package-lock.json" "$dir/"
  (cd "$dir" && npm ci --no-audit --no-fund --ignore-scripts)
  touch "$dir/.installed"
fi
