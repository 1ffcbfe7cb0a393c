#!/bin/sh
# Makes the scanner's fixtures with the Debian qrencode CLI (package
# qrencode 4.1.1). The payloads are committed beside the pictures so that a
# test compares what it decodes with exactly what was encoded.
set -eu
cd "$(dirname "$0")"

# Plain text.
printf 'Tessaro scanner: plain text code' > text.bin
# Binary: a zero byte, bytes from 0x80 up and sequences that are no UTF-8, as
# the parts of a paper backup carry them.
python3 -c 'import sys; sys.stdout.buffer.write(b"TESSARO\x00\x01\x02\x00\x80\x81\xc3\x28\xfe\xff" + bytes(range(0, 256, 9)))' > binary.bin

qrencode -8 -l M -s 6 -m 4 -r text.bin -o text.png
qrencode -8 -l M -s 6 -m 4 -r binary.bin -o binary.png
# White modules on a transparent ground: on a dark background it reads as a
# light-on-dark symbol.
qrencode -8 -l M -s 6 -m 4 --foreground=FFFFFFFF --background=00000000 -r text.bin -o white-on-transparent.png
