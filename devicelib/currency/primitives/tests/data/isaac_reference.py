#!/usr/bin/env python3
"""ISAAC (32-bit, 256-word tables) transcribed from Bob Jenkins' public
description "ISAAC and RC4" and his readable reference program: randinit
with the seed flag set over an all-zero seed, then the generator run block
by block.

Jenkins' test program seeds with zeros, calls randinit(TRUE) (which already
runs the generator once) and then prints two further blocks: that print-out
is his published randvect.txt, whose first word is f650e4c8.

Run once:  python3 isaac_reference.py > isaac_vectors.txt
Line 1 is the block that initialisation leaves in the result table, lines 2
and 3 the next two blocks (randvect.txt); line 4 the block left by an
initialisation without the seed flag (randinit(FALSE)), which ignores
whatever stands in the result table. Each line is 256 words in table order
(results[0] first), eight hex digits each.
"""
M = 0xFFFFFFFF


def mix(h):
    a, b, c, d, e, f, g, hh = h
    a ^= (b << 11) & M; d = (d + a) & M; b = (b + c) & M
    b ^= c >> 2;        e = (e + b) & M; c = (c + d) & M
    c ^= (d << 8) & M;  f = (f + c) & M; d = (d + e) & M
    d ^= e >> 16;       g = (g + d) & M; e = (e + f) & M
    e ^= (f << 10) & M; hh = (hh + e) & M; f = (f + g) & M
    f ^= g >> 4;        a = (a + f) & M; g = (g + hh) & M
    g ^= (hh << 8) & M; b = (b + g) & M; hh = (hh + a) & M
    hh ^= a >> 9;       c = (c + hh) & M; a = (a + b) & M
    return [a, b, c, d, e, f, g, hh]


class Isaac:
    def __init__(self, seed, flag=True):
        self.rsl = list(seed)
        self.mem = [0] * 256
        self.a = self.b = self.c = 0
        h = [0x9E3779B9] * 8
        for _ in range(4):
            h = mix(h)
        if flag:
            for src in (self.rsl, self.mem):
                for i in range(0, 256, 8):
                    h = [(h[k] + src[i + k]) & M for k in range(8)]
                    h = mix(h)
                    self.mem[i:i + 8] = h
        else:
            # randinit(FALSE): no seed, the mixed constants fill memory.
            for i in range(0, 256, 8):
                h = mix(h)
                self.mem[i:i + 8] = h
        self.generate()

    def generate(self):
        self.c = (self.c + 1) & M
        self.b = (self.b + self.c) & M
        for i in range(256):
            x = self.mem[i]
            s = i % 4
            if s == 0:
                self.a ^= (self.a << 13) & M
            elif s == 1:
                self.a ^= self.a >> 6
            elif s == 2:
                self.a ^= (self.a << 2) & M
            else:
                self.a ^= self.a >> 16
            self.a = (self.a + self.mem[(i + 128) % 256]) & M
            y = (self.mem[(x >> 2) % 256] + self.a + self.b) & M
            self.mem[i] = y
            self.b = (self.mem[(y >> 10) % 256] + x) & M
            self.rsl[i] = self.b


def main():
    g = Isaac([0] * 256)
    blocks = [list(g.rsl)]
    for _ in range(2):
        g.generate()
        blocks.append(list(g.rsl))
    assert blocks[1][0] == 0xF650E4C8
    blocks.append(list(Isaac([0xDEADBEEF] * 256, flag=False).rsl))
    for blk in blocks:
        print("".join("%08x" % w for w in blk))


if __name__ == "__main__":
    main()
