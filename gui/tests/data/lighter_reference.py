#!/usr/bin/env python3
"""Expected hover fills of the standard button, made without Qt.

Under a light label the fill is darkened by 1.2, under a dark one lightened
by 1.2, the way Qt documents QColor::darker and QColor::lighter: the HSV
value is divided or multiplied by the factor; a value past the maximum is
held at the maximum and the excess is taken off the saturation (not below
0); hue and alpha stay. HSV comes from Python's colorsys, on the 0-255
scale Qt uses. Prints the rows of tst_standardbutton.qml's hover-fill table
(each fill darkened, then lightened) and the hovered fill that
pictures/tst_buttonsgallery.qml probes (the dark theme's menuMouseHover
under its white label).
"""
import colorsys

def lighter(hex_rgb, factor=1.2):
    r, g, b = (int(hex_rgb[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    s, v = round(s * 255), round(v * 255)
    v = v * factor
    if v > 255:
        s = max(s - (v - 255), 0)
        v = 255
    r, g, b = colorsys.hsv_to_rgb(h, s / 255, v / 255)
    return "#%02x%02x%02x" % tuple(round(c * 255) for c in (r, g, b))

def darker(hex_rgb, factor=1.2):
    r, g, b = (int(hex_rgb[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    s, v = round(s * 255), int(round(v * 255) / factor)
    r, g, b = colorsys.hsv_to_rgb(h, s / 255, v / 255)
    return "#%02x%02x%02x" % tuple(round(c * 255) for c in (r, g, b))

for colour in ["#336699", "#ff0000", "#808080", "#20b060", "#4454fc"]:
    print(colour, darker(colour), lighter(colour))
