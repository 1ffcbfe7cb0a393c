#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "The program tessaro is not built yet: so far the tree holds the foundation and the library's first parts." >&2
exit 1
