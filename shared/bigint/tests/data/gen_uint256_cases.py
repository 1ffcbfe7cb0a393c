#!/usr/bin/env python3
"""Reference cases for uint256_t, computed with Python's arbitrary-precision
integers (an implementation independent of ours).

Made once with:  python3 gen_uint256_cases.py > uint256_cases.txt
The seed is fixed, so running it again gives the same file.

Line formats (numbers in lower-case hexadecimal without prefix, unless noted):
  A a b shift sum diff prod quot rem shl shr cmp
      sum/diff/prod modulo 2^256; quot/rem the floor quotient and remainder
      ("-" when b is 0); shl/shr = a shifted by the decimal count `shift`
      (0 beyond the width); cmp = -1, 0 or 1 for a against b.
  T a base text
      text = a written in `base` (decimal) with the digits 0-9a-f; base 16
      text has an even number of digits (one 0 in front when odd).
"""
import random

W = 256
MASK = (1 << W) - 1
DIGITS = "0123456789abcdef"

rng = random.Random(0x75696E74323536)  # "uint256"


def to_base(value, base):
    if value == 0:
        text = "0"
    else:
        out = []
        while value:
            value, digit = divmod(value, base)
            out.append(DIGITS[digit])
        text = "".join(reversed(out))
    if base == 16 and len(text) % 2:
        text = "0" + text
    return text


def h(value):
    return format(value, "x")


# Values at the word and half boundaries, where carries, borrows and the
# division's normalisation change behaviour.
EDGES = [0, 1, 2, 3, 10,
         (1 << 32) - 1, 1 << 32, (1 << 63), (1 << 64) - 1, 1 << 64, (1 << 64) + 1,
         (1 << 127), (1 << 128) - 1, 1 << 128, (1 << 128) + 1,
         (1 << 192) - 1, 1 << 192, 1 << 255, MASK - 1, MASK]

SHIFTS = [0, 1, 31, 32, 63, 64, 65, 127, 128, 129, 191, 192, 255, 256, 257, 300]


def random_value():
    bits = rng.randint(1, W)
    return rng.getrandbits(bits) | (1 << (bits - 1))


def limb_pattern_value():
    # Values made of 32-bit limbs that are 0, all ones, one top bit or random:
    # these drive the quotient-digit estimate of long division into its
    # correction and add-back steps.
    limbs = rng.randint(1, 8)
    value = 0
    for _ in range(limbs):
        limb = rng.choice([0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFE,
                           rng.getrandbits(32)])
        value = (value << 32) | limb
    return value & MASK


def arith_line(a, b, shift):
    if b:
        quot, rem = h(a // b), h(a % b)
    else:
        quot = rem = "-"
    shl = (a << shift) & MASK if shift < W else 0
    shr = a >> shift if shift < W else 0
    cmp = (a > b) - (a < b)
    return " ".join(["A", h(a), h(b), str(shift), h((a + b) & MASK), h((a - b) & MASK),
                     h((a * b) & MASK), quot, rem, h(shl), h(shr), str(cmp)])


def main():
    lines = []
    edges = EDGES
    for a in edges:
        for b in edges:
            if rng.random() < 0.45 or a == b:
                lines.append(arith_line(a, b, rng.choice(SHIFTS)))
    for _ in range(130):
        lines.append(arith_line(random_value(), random_value(), rng.randint(0, 300)))
    for _ in range(130):
        a = limb_pattern_value()
        b = limb_pattern_value() or 1
        if a < b:
            a, b = b, a
        lines.append(arith_line(a, b, rng.choice(SHIFTS)))
    # Divisor close to the dividend, and multiples plus or minus one.
    for _ in range(40):
        b = random_value()
        k = rng.randint(1, 1 << rng.randint(1, 64))
        a = (b * k + rng.choice([-1, 0, 1])) & MASK
        lines.append(arith_line(a, b, rng.randint(0, 300)))

    text_values = [0, 1, 15, 16, 255, 256, (1 << 64) - 1, 1 << 64, (1 << 128) - 1,
                   1 << 128, 1 << 255, MASK]
    text_values += [random_value() for _ in range(18)]
    for a in text_values:
        for base in range(2, 17):
            lines.append("T %s %d %s" % (h(a), base, to_base(a, base)))

    # Cross-check the hand-written conversion with Python's own formatting.
    for a in text_values:
        assert to_base(a, 10) == str(a)
        assert to_base(a, 2) == format(a, "b")
        assert to_base(a, 8) == format(a, "o")
        assert to_base(a, 16).lstrip("0") == format(a, "x").lstrip("0")

    print("\n".join(lines))


if __name__ == "__main__":
    main()
