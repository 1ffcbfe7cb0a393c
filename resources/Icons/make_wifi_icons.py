#!/usr/bin/env python3
"""Draws the four frames of the loading animation, wifi1.svg to wifi4.svg.

A signal symbol of four arcs about one centre near the bottom of a 24 x 24
box, stroked 1.5 wide with round caps and joins. Frame n lights the n
smallest arcs; lit arcs are stroked "#fff", which the "icons" image provider
replaces with the colour asked for, dimmed arcs "#454444", which it keeps.

Run from this folder: python3 make_wifi_icons.py
"""
import math
import os

CENTRE_X, CENTRE_Y = 12.0, 20.5
RADII = (2.5, 6.5, 10.5, 14.5)
HALF_ANGLE = math.radians(45)  # each arc spans 90 degrees, opening upward
LIT, DIM = "#fff", "#454444"
FOLDER = os.path.join("Common", "Images", "Icons")


def arc(radius):
    dx = radius * math.sin(HALF_ANGLE)
    dy = radius * math.cos(HALF_ANGLE)
    y = CENTRE_Y - dy
    return "M{:.3f} {:.3f}A{r} {r} 0 0 1 {:.3f} {:.3f}".format(CENTRE_X - dx, y, CENTRE_X + dx, y, r=radius)


def frame(lit_count):
    paths = []
    for index, radius in enumerate(RADII):
        colour = LIT if index < lit_count else DIM
        paths.append('  <path d="{}" stroke="{}"/>'.format(arc(radius), colour))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" '
            'stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round">\n'
            + "\n".join(paths) + "\n</svg>\n")


def main():
    for n in range(1, 5):
        with open(os.path.join(FOLDER, "wifi{}.svg".format(n)), "w", encoding="ascii") as out:
            out.write(frame(n))


if __name__ == "__main__":
    main()
