#!/usr/bin/env python3
"""Writes SplineReference.h: Bézier control points of the natural cubic
spline through a few point sets, one parameter unit per segment.

Solved independently of the chart code: per coordinate, the second
derivatives M_i of the natural spline (M_0 = M_last = 0) from
M_{i-1} + 4 M_i + M_{i+1} = 6 (y_{i+1} - 2 y_i + y_{i-1}), in exact
fractions; each segment's end slopes then give its two control points
(a cubic Bézier's inner points lie a third of the slope from its ends).

Run: python3 natural_spline_reference.py > SplineReference.h
"""
from fractions import Fraction as F

CASES = [
    ("three", [(0, 0), (1, 2), (2, 0)]),
    ("four", [(0, 0), (1, 3), (3, 1), (4, 4)]),
    ("prices", [(0, 10.5), (60, 12.25), (120, 11), (180, 14.75), (240, 13.5), (300, 16)]),
    ("unevenX", [(-5, 2), (-1, -3), (0.5, 7), (6, 6.5), (7, -1), (12, 0)]),
]


def second_derivatives(ys):
    n = len(ys)
    if n < 3:
        return [F(0)] * n
    # Unknowns M_1 .. M_{n-2}; tridiagonal with 1, 4, 1 (Gaussian
    # elimination, exact).
    size = n - 2
    a = [[F(0)] * size for _ in range(size)]
    b = [F(0)] * size
    for row in range(size):
        i = row + 1
        a[row][row] = F(4)
        if row > 0:
            a[row][row - 1] = F(1)
        if row < size - 1:
            a[row][row + 1] = F(1)
        b[row] = 6 * (ys[i + 1] - 2 * ys[i] + ys[i - 1])
    for col in range(size):
        for row in range(col + 1, size):
            factor = a[row][col] / a[col][col]
            if factor:
                for k in range(col, size):
                    a[row][k] -= factor * a[col][k]
                b[row] -= factor * b[col]
    m = [F(0)] * size
    for row in reversed(range(size)):
        s = b[row] - sum(a[row][k] * m[k] for k in range(row + 1, size))
        m[row] = s / a[row][row]
    return [F(0)] + m + [F(0)]


def controls(values):
    ys = [F(v) for v in values]
    m = second_derivatives(ys)
    result = []
    for i in range(len(ys) - 1):
        slope_start = (ys[i + 1] - ys[i]) - (2 * m[i] + m[i + 1]) / 6
        slope_end = (ys[i + 1] - ys[i]) + (m[i] + 2 * m[i + 1]) / 6
        result.append((ys[i] + slope_start / 3, ys[i + 1] - slope_end / 3))
    return result


def main():
    print("// Made by natural_spline_reference.py (beside this file); do not edit.")
    print("#pragma once\n")
    print("#include <QList>\n#include <QPointF>\n#include <QString>\n")
    print("namespace splineref {\n")
    print("struct Case\n{\n    const char* name;\n    QList<QPointF> points;\n    QList<QPointF> controls;\n};\n")
    print("inline QList<Case> cases()\n{\n    return {")
    for name, points in CASES:
        cx = controls([p[0] for p in points])
        cy = controls([p[1] for p in points])
        pts = ", ".join("{%r, %r}" % (float(x), float(y)) for x, y in points)
        ctl = []
        for (x1, x2), (y1, y2) in zip(cx, cy):
            ctl.append("{%r, %r}" % (float(x1), float(y1)))
            ctl.append("{%r, %r}" % (float(x2), float(y2)))
        print('        {"%s", {%s},\n            {%s}},' % (name, pts, ", ".join(ctl)))
    print("    };\n}\n\n} // namespace splineref")


if __name__ == "__main__":
    main()
