#!/usr/bin/env bash
# Runs a command on one of the cores this process may use, the lowest: a
# machine of one core, as small virtual machines are.
# Usage: one-core.sh <command> [arguments...]
set -euo pipefail
cpu=$(python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
exec taskset -c "$cpu" "$@"
