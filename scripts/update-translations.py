#!/usr/bin/env python3
"""The interface's translation catalogues follow the tree.

    python3 scripts/update-translations.py            # update resources/translations/*.ts
    python3 scripts/update-translations.py --check    # fail on a text a catalogue lacks
    python3 scripts/update-translations.py --self-test

The update runs Qt's lupdate over the program's own sources (gui/, app/ and
devicelib/, their tests and fuzzers left out) into every catalogue source:
a new text comes in unfinished, a text no source has any more goes. The
check runs lupdate over the same files into a scratch file and names, with
its context and source text, every text of the tree that a catalogue lacks,
holds unfinished or holds without its plural forms; it writes nothing in the
tree.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_FOLDERS = ("gui", "app", "devicelib")
SKIPPED_FOLDERS = {"tests", "fuzz"}
EXTENSIONS = (".cpp", ".h", ".qml", ".js")
CATALOGUE_FOLDER = os.path.join("resources", "translations")
# Enough to read a catalogue's state at a glance; --all names every one.
SHOWN_PER_CATALOGUE = 60


def lupdate_program():
    for candidate in ("/usr/lib/qt6/bin/lupdate", "/usr/bin/lupdate-qt6"):
        if os.access(candidate, os.X_OK):
            return candidate
    sys.exit("lupdate of Qt 6 not found (Debian: qt6-l10n-tools, scripts/install-deps.sh)")


def tree_sources(root):
    """The files whose texts the interface shows, relative to root, sorted."""
    found = []
    for folder in SOURCE_FOLDERS:
        for current, folders, files in os.walk(os.path.join(root, folder)):
            folders[:] = sorted(f for f in folders if f not in SKIPPED_FOLDERS)
            found.extend(os.path.relpath(os.path.join(current, name), root)
                         for name in files if name.endswith(EXTENSIONS))
    return sorted(found)


def catalogues(root):
    folder = os.path.join(root, CATALOGUE_FOLDER)
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if name.endswith(".ts"))


def run_lupdate(root, targets, silent=True):
    """lupdate over the tree into targets; obsolete texts are dropped.

    No source locations are kept, so that a catalogue changes only when a
    text does, not with every line moved above one.
    """
    sources = tree_sources(root)
    with tempfile.NamedTemporaryFile("w", suffix=".lst", delete=False) as listing:
        listing.write("\n".join(sources) + "\n")
    try:
        result = subprocess.run(
            [lupdate_program(), *(["-silent"] if silent else []), "-no-obsolete", "-locations", "none", "-I", ".",
             "@" + listing.name, "-ts", *targets],
            cwd=root, capture_output=True, text=True, check=False)
    finally:
        os.unlink(listing.name)
    if result.returncode != 0:
        sys.exit("lupdate failed:\n" + result.stdout + result.stderr)
    return result.stdout + result.stderr


def messages(path):
    """(context, source, comment) -> the message element, in file order."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = message
    return found


def unfinished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
        return True
    forms = translation.findall("numerusform")
    # A blank is a translation (of a blank); nothing at all is none.
    if forms:
        return any(not form.text for form in forms)
    return not translation.text


def problems(tree_messages, catalogue):
    """What the catalogue lacks of the tree's texts, one line each."""
    held = messages(catalogue)
    found = []
    for key, message in tree_messages.items():
        context, source, comment = key
        named = f'{context}: "{source}"' + (f' ({comment})' if comment else "")
        mine = held.get(key)
        if mine is None:
            found.append("missing " + named)
        elif message.get("numerus") == "yes" and mine.get("numerus") != "yes":
            found.append("without plural forms " + named)
        elif unfinished(mine):
            found.append("unfinished " + named)
    return found


def check(root, show_all):
    with tempfile.TemporaryDirectory() as scratch:
        target = os.path.join(scratch, "tree.ts")
        run_lupdate(root, [target])
        tree_messages = messages(target)
    if not tree_messages:
        print("lupdate found no text in the tree", file=sys.stderr)
        return 1
    failed = False
    for catalogue in catalogues(root):
        found = problems(tree_messages, catalogue)
        if not found:
            continue
        failed = True
        name = os.path.relpath(catalogue, root)
        print(f"{name}: {len(found)} of {len(tree_messages)} texts missing or unfinished")
        shown = found if show_all else found[:SHOWN_PER_CATALOGUE]
        for line in shown:
            print("  " + line)
        if len(shown) < len(found):
            print(f"  ... and {len(found) - len(shown)} more (--all names them)")
    if failed:
        print("Run python3 scripts/update-translations.py and translate the texts it marks unfinished.")
        return 1
    print(f"{len(tree_messages)} texts, each in every catalogue")
    return 0


def self_test():
    """The check on a small tree: it names what a catalogue lacks and passes a whole one."""
    qml = ('import QtQuick\nItem {\n    property string a: qsTr("Send")\n'
           '    property string b: qsTr("%n wallet(s)", "", 2)\n}\n')
    cpp = ('#include <QObject>\nclass Shown : public QObject {\n    Q_OBJECT\n'
           'public:\n    QString text() const { return tr("Locked"); }\n};\n')
    whole = {"Main": {"Send": "Senden", "%n wallet(s)": ["%n Wallet", "%n Wallets"]},
             "Shown": {"Locked": "Gesperrt"}}

    def write_catalogue(path, contexts, language="de_DE"):
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
                 f'<TS version="2.1" language="{language}">']
        for context, texts in contexts.items():
            lines += ["<context>", f"    <name>{context}</name>"]
            for source, text in texts.items():
                plural = isinstance(text, list)
                lines.append('    <message numerus="yes">' if plural else "    <message>")
                lines.append(f"        <source>{source}</source>")
                if text is None:
                    lines.append('        <translation type="unfinished"></translation>')
                elif plural:
                    forms = "".join(f"<numerusform>{form}</numerusform>" for form in text)
                    lines.append(f"        <translation>{forms}</translation>")
                else:
                    lines.append(f"        <translation>{text}</translation>")
                lines.append("    </message>")
            lines.append("</context>")
        lines.append("</TS>")
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")

    with tempfile.TemporaryDirectory() as root:
        for folder in ("gui", "app/shell", "app/shell/tests", "devicelib/fuzz",
                       CATALOGUE_FOLDER):
            os.makedirs(os.path.join(root, folder))
        with open(os.path.join(root, "gui", "Main.qml"), "w") as out:
            out.write(qml)
        with open(os.path.join(root, "app", "shell", "Shown.h"), "w") as out:
            out.write(cpp)
        # Texts of the tests and fuzzers are no texts of the interface.
        for folder in ("app/shell/tests", "devicelib/fuzz"):
            with open(os.path.join(root, folder, "Left.qml"), "w") as out:
                out.write('import QtQuick\nItem { property string c: qsTr("Only a test") }\n')
        folder = os.path.join(root, CATALOGUE_FOLDER)
        write_catalogue(os.path.join(folder, "Tessaro_de.ts"), whole)

        def run():
            out = subprocess.run([sys.executable, os.path.abspath(__file__), "--check", "--root", root],
                                 capture_output=True, text=True, check=False)
            return out.returncode, out.stdout + out.stderr

        failures = []
        code, out = run()
        if code != 0:
            failures.append("a whole catalogue fails:\n" + out)

        lacking = {"Main": {"Send": None, "%n wallet(s)": "%n Wallets"}, "Shown": {}}
        write_catalogue(os.path.join(folder, "Tessaro_fr.ts"), lacking, "fr_FR")
        half = {"Main": {"Send": "Senden", "%n wallet(s)": ["%n Wallet", ""]},
                "Shown": {"Locked": "Gesperrt"}}
        write_catalogue(os.path.join(folder, "Tessaro_sl.ts"), half, "sl_SI")
        code, out = run()
        expected = ['Tessaro_fr.ts: 3 of 3', 'unfinished Main: "Send"',
                    'without plural forms Main: "%n wallet(s)"', 'missing Shown: "Locked"',
                    'Tessaro_sl.ts: 1 of 3', 'unfinished Main: "%n wallet(s)"']
        if code == 0:
            failures.append("lacking catalogues pass:\n" + out)
        failures += [f"not named: {line}\n{out}" for line in expected if line not in out]
        if "Tessaro_de.ts" in out or "Only a test" in out:
            failures.append("a whole catalogue or a test's text named:\n" + out)

        # The update brings the tree's texts into every catalogue, unfinished.
        run_lupdate(root, catalogues(root))
        fr = messages(os.path.join(folder, "Tessaro_fr.ts"))
        locked = fr.get(("Shown", "Locked", ""))
        if locked is None or not unfinished(locked):
            failures.append("the update did not bring Locked in unfinished")
        if any(key[1] == "Only a test" for key in fr):
            failures.append("the update took a test's text")
        if messages(os.path.join(folder, "Tessaro_de.ts"))[("Main", "Send", "")].findtext(
                "translation") != "Senden":
            failures.append("the update lost a translation")

    for failure in failures:
        print("FAIL: " + failure)
    print("self-test " + ("failed" if failures else "passed"))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail on a text a catalogue lacks")
    parser.add_argument("--all", action="store_true", help="with --check: name every text")
    parser.add_argument("--self-test", action="store_true", help="the check on a small tree")
    parser.add_argument("--root", default=ROOT, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if args.check:
        return check(args.root, args.all)
    output = run_lupdate(args.root, catalogues(args.root), silent=False)
    print(output.strip() or "catalogues updated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
