#!/bin/sh
# The library's dynamic symbol table must hold exactly the tl_ functions of the
# interface (listed one per line in the second argument), as unmangled
# functions, and nothing else.
set -eu
lib=$1
expected=$2
actual=$(nm -D --defined-only "$lib" | awk '{print $2, $3}')
stray=$(echo "$actual" | awk '$2 !~ /^tl_/ {print $2}')
if [ -n "$stray" ]; then
  echo "symbols exported besides the tl_ functions:"
  echo "$stray"
  exit 1
fi
notcode=$(echo "$actual" | awk '$1 != "T" {print $2}')
if [ -n "$notcode" ]; then
  echo "tl_ symbols that are not functions:"
  echo "$notcode"
  exit 1
fi
names=$(echo "$actual" | awk '{print $2}' | sort)
want=$(grep -v '^#' "$expected" | sed '/^$/d' | sort)
if [ "$names" != "$want" ]; then
  echo "exported functions differ from the interface (< exported, > expected):"
  tmp=$(mktemp -d)
  echo "$names" > "$tmp/exported"
  echo "$want" > "$tmp/expected"
  diff "$tmp/exported" "$tmp/expected" || true
  rm -rf "$tmp"
  exit 1
fi
count=$(echo "$names" | wc -l)
[ "$count" -eq 97 ] || { echo "expected 97 functions, found $count"; exit 1; }
echo "97 tl_ functions exported, nothing else"
