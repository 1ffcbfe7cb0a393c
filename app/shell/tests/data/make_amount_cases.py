#!/usr/bin/env python3
"""Writes amount_cases.txt: random operand pairs of the interface's 256-bit
amount arithmetic with the results Python's own integers give modulo 2^256.

Each line: a b sum difference product quotient compare negative(a) abs(a),
the numbers in hexadecimal without prefix. The quotient is "-" for a zero
divisor. compare is 1, -1 or 0 (unsigned), negative is 1 when bit 255 of a is
set, abs is a's two's-complement magnitude. Operands mix full-width values,
small ones, powers of two and their neighbours, so carries, borrows and
wrap-around all occur.

Run once: python3 make_amount_cases.py > amount_cases.txt
"""
import random

MOD = 1 << 256
rng = random.Random(20261217)


def operand():
    kind = rng.randrange(6)
    if kind == 0:
        return rng.randrange(MOD)
    if kind == 1:
        return rng.randrange(1 << 64)
    if kind == 2:
        return rng.randrange(1 << rng.randrange(1, 257))
    if kind == 3:
        return ((1 << rng.randrange(257)) + rng.choice((-1, 0, 1))) % MOD
    if kind == 4:
        return rng.randrange(4)
    return MOD - 1 - rng.randrange(1 << 32)


def line(a, b):
    quotient = "-" if b == 0 else "%x" % (a // b)
    compare = (a > b) - (a < b)
    negative = a >> 255
    magnitude = (MOD - a) % MOD if negative else a
    return "%x %x %x %x %x %s %d %d %x" % (
        a, b, (a + b) % MOD, (a - b) % MOD, (a * b) % MOD, quotient, compare, negative, magnitude)


cases = [(0, 0), (1, 2), (MOD - 1, 1), (1 << 255, 2), (MOD - 1, MOD - 1), (5, 0)]
cases += [(operand(), operand()) for _ in range(2000)]
for a, b in cases:
    print(line(a, b))
