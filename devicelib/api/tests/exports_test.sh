#!/bin/sh
# Fails when libtarvolib exports a defined symbol whose name does not start with tl_.
set -eu
lib=$1
stray=$(nm -D --defined-only "$lib" | awk '{print $NF}' | grep -v '^tl_' || true)
if [ -n "$stray" ]; then
  echo "symbols exported besides the tl_ functions:"
  echo "$stray"
  exit 1
fi
count=$(nm -D --defined-only "$lib" | awk '{print $NF}' | grep -c '^tl_' || true)
