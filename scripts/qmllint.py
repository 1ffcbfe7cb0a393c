#!/usr/bin/env python3
"""Lints the interface's QML and fails on a warning the tree does not know.

    python3 scripts/qmllint.py <build folder>

runs Qt's qmllint over the QML module (the build's target
tessaro_gui_qmllint_json, with the warnings gui/.qmllint.ini keeps) and
fails on every warning that gui/qmllint-known.txt does not hold, and on
every line of that list that no longer meets its warning, so the list only
shrinks. The list holds the warnings the tree had when the lint came in, by
file, message and the line's code (not its number, so that an edit above
one does not move it); it is made by this script:

    python3 scripts/qmllint.py <build folder> --update

A warning fixed is a line to take out (--update does). A new warning is
mended where it is, as the lint says; only one that Qt 6.4's linter gets
wrong (gui/.qmllint.ini names the kinds) is added with --update, and the
commit says why. scripts/test.sh runs the check on the user build.
"""

import argparse
import collections
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GUI = os.path.join(ROOT, "gui")
KNOWN = os.path.join(GUI, "qmllint-known.txt")
HEADER = """\
# The QML warnings the tree had when the lint came in, one a line: file,
# message and the line's code, tab-separated. Made by scripts/qmllint.py
# --update; the check fails on a warning missing here and on a line here
# that no longer meets its warning, so this list only shrinks.
"""


def lint(build):
    """The warnings of the build's lint: (key, place) per warning."""
    report = os.path.join(os.path.abspath(build), "tessaro_gui_qmllint.json")
    if os.path.exists(report):
        os.remove(report)
    # qmllint exits non-zero on any warning; the report is what counts.
    run = subprocess.run(["cmake", "--build", build, "--target", "tessaro_gui_qmllint_json"],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if not os.path.exists(report):
        sys.stdout.write(run.stdout)
        sys.exit("qmllint wrote no report")
    with open(report, encoding="utf-8") as f:
        data = json.load(f)
    build = os.path.abspath(build)

    def name(path):
        # A file the build makes (MakerConfig.qml) by its place in the build.
        if path.startswith(build + os.sep):
            return os.path.join("<build>", os.path.relpath(path, build))
        return os.path.relpath(path, GUI)

    found = []
    for entry in data["files"]:
        path = os.path.abspath(entry["filename"])
        if not entry.get("success", True) and not entry["warnings"]:
            found.append(((name(path), "file not read", ""), path))
        try:
            with open(path, encoding="utf-8") as f:
                lines = f.read().split("\n")
        except OSError:
            lines = []
        for warning in entry["warnings"]:
            if warning["type"] != "warning":
                continue
            line = warning.get("line", 0)
            code = lines[line - 1].strip() if 0 < line <= len(lines) else ""
            where = "%s:%d:%d" % (path, line, warning.get("column", 0))
            # An unused import's message names its own place, which the
            # key holds already by its code.
            message = re.sub(r" at \S+:\d+:\d+$", "", warning["message"])
            found.append(((name(path), message, code), where))
    return found


def read_known():
    known = collections.Counter()
    if os.path.exists(KNOWN):
        with open(KNOWN, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line and not line.startswith("#"):
                    known[tuple(line.split("\t", 2))] += 1
    return known


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--update", action="store_true", help="rewrite gui/qmllint-known.txt from the lint")
    args = parser.parse_args()

    found = lint(args.build)
    if args.update:
        with open(KNOWN, "w", encoding="utf-8") as f:
            f.write(HEADER)
            for key in sorted(key for key, _ in found):
                f.write("\t".join(key) + "\n")
        print("%d warnings written to %s" % (len(found), os.path.relpath(KNOWN, ROOT)))
        return 0

    known = read_known()
    left = collections.Counter(known)
    new = []
    for key, where in found:
        if left[key] > 0:
            left[key] -= 1
        else:
            new.append((where, key[1]))
    gone = [key for key, count in left.items() for _ in range(count)]
    for where, message in new:
        print("%s: %s" % (where, message))
    for key in gone:
        print("gui/qmllint-known.txt: no longer met: %s: %s (%s)" % key)
    if new:
        print("%d new QML warnings: mend them where they are" % len(new))
    if gone:
        print("%d lines of gui/qmllint-known.txt are met no more: "
              "python3 scripts/qmllint.py %s --update" % (len(gone), args.build))
    if new or gone:
        return 1
    print("qmllint: no new warnings (%d known)" % sum(known.values()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
