"""Exists for the end-to-end tests only: driver-smoke.sh's checks of the
test driver on the real program at its first start (the licence question
over the lock screen, one simulated device).

    driver-smoke.py <socket> <picture folder>
"""

import json
import os
import sys

from textcheck import faults
from tsdriver import Driver, DriverError

HERE = os.path.dirname(os.path.abspath(__file__))
CONTRAST = os.path.join(HERE, "..", "..", "..", "..", "gui", "tests", "harness", "Contrast.js")

# Texts drawn on grounds as the program's screens drew them, each read by
# the text check from a picture of the window: the ratio it must read (to
# within 0.05) and whether that is a fault. The first rows are what a
# person saw on the light, classic and dark themes' screens; the rest hold
# the rules' edges: large text at 3:1, a half-transparent text read as
# drawn, a disabled control's text, a text under another item.
CONTRAST_CASES = [
    # The network and backup states, a DRep's "Active: Yes" in the light
    # theme: the green on the side menu.
    {"text": "Backed up", "color": "#6CD977", "ground": "#F5F7FA", "px": 14, "ratio": 1.65, "fault": True},
    # The wallet page's orange heading on the light page.
    {"text": "Bitcoin", "color": "#F7931A", "ground": "#F5F7FA", "px": 16, "ratio": 2.14, "fault": True},
    # The classic theme's side menu and its unselected tab, grey on grey.
    {"text": "Portfolio", "color": "#466092", "ground": "#1B1E2E", "px": 14, "ratio": 2.63, "fault": True},
    {"text": "Buy", "color": "#D9D9D9", "ground": "#D9D9D9", "px": 14, "ratio": 1.0, "fault": True},
    # The dark theme's field labels on a popup.
    {"text": "Amount:", "color": "#949494", "ground": "#393939", "px": 14, "ratio": 3.81, "fault": True},
    # The fiat "(N/A)" beside a total in every theme, and the big fiat "N/A"
    # under a balance.
    {"text": "(N/A)", "color": "#DE6F00", "ground": "#FFFFFF", "px": 12, "ratio": 3.29, "fault": True},
    {"text": "(N/A)", "color": "#DE6F00", "ground": "#272D49", "px": 12, "ratio": 4.10, "fault": True},
    {"text": "N/A", "color": "#4454FC", "ground": "#171717", "px": 20, "ratio": 3.35, "fault": True},
    # Large text: 24 pixels, or 18.7 bold, needs 3:1.
    {"text": "N/A", "color": "#4454FC", "ground": "#171717", "px": 24, "ratio": 3.35, "fault": False},
    {"text": "Total", "color": "#4454FC", "ground": "#171717", "px": 19, "bold": True, "ratio": 3.35,
     "fault": False},
    {"text": "Total", "color": "#4454FC", "ground": "#171717", "px": 18, "bold": True, "ratio": 3.35,
     "fault": True},
    # What passes: the dark theme's main text, the light theme's blue.
    {"text": "Send", "color": "#FFFFFF", "ground": "#171717", "px": 12, "ratio": 17.93, "fault": False},
    {"text": "Receive", "color": "#4454FC", "ground": "#FFFFFF", "px": 12, "ratio": 5.36, "fault": False},
    # White at 0.35 on the dark page reads as the grey it is drawn in.
    {"text": "Faint", "color": "#FFFFFF", "ground": "#171717", "px": 14, "opacity": 0.35, "ratio": 3.22,
     "fault": True},
    # A disabled control's text has no contrast to meet.
    {"text": "Disabled", "color": "#959595", "ground": "#D9D9D9", "px": 14, "enabled": False, "ratio": 2.12,
     "fault": False},
    # Nor has one of a component that declares an enabled of its own for
    # its click areas (a check box whose file has nothing of its kind).
    {"text": "Custom tokens", "color": "#878787", "ground": "#2C2B2B", "px": 14, "ownEnabled": False,
     "ratio": 3.93, "fault": False},
    # A text that another surface lies over is not what the picture shows,
    # even where that surface is the text's colour (a white label behind a
    # popup's light backdrop).
    {"text": "Covered", "color": "#FFFFFF", "ground": "#171717", "px": 14, "covered": "#FFFFFF", "fault": False},
    # So is one whose left part lies under a dialog's white, the rest on
    # its own ground: the picture shows the dialog around most of it.
    {"text": "Settings", "color": "#FFFFFF", "ground": "#171717", "px": 14, "covered": "#FFFFFF",
     "coverWidth": 24, "fault": False},
]


def contrast_cases(d, shots):
    """The text check's contrast on CONTRAST_CASES, drawn over the window."""
    rows = []
    for i, case in enumerate(CONTRAST_CASES):
        cover = ('Rectangle { x: 10; height: parent.height; width: %s; color: "%s" }'
                 % (case.get("coverWidth", "parent.width - 10"), case["covered"]) if "covered" in case else "")
        text = """Text { objectName: "contrastCase%d"; x: 10; anchors.verticalCenter: parent.verticalCenter
                   text: "%s"; color: "%s"; font.pixelSize: %d; font.bold: %s; opacity: %g; enabled: %s }""" % (
            i, case["text"], case["color"], case["px"], "true" if case.get("bold") else "false",
            case.get("opacity", 1), "false" if case.get("enabled", True) is False else "true")
        if case.get("ownEnabled") is False:
            text = "Item { anchors.fill: parent; property bool enabled: false; %s }" % text
        rows.append("""Rectangle {
            x: 10; y: %d; width: 300; height: 34; color: "%s"
            %s
            %s
        }""" % (10 + 40 * i, case["ground"], text, cover))
    source = """import QtQuick
        Rectangle { objectName: "contrastCases"; z: 100000; width: 320; height: %d; color: "#808080"
        %s }""" % (20 + 40 * len(rows), "\n".join(rows))
    fixture = d.eval("Qt.createQmlObject(%s, mainWindow.contentItem)" % json.dumps(source))
    picture = os.path.join(shots, "driver-contrast.png")
    d.wait(lambda: d.texts(within=fixture) and True, what="the cases drawn")
    d.grab(picture)
    texts = {t["objectName"]: t for t in d.texts(within=fixture, picture=picture, contrast=CONTRAST)}
    found = faults(list(texts.values()))
    for i, case in enumerate(CONTRAST_CASES):
        text = texts[f"contrastCase{i}"]
        what = f"{case['text']} ({case['color']} on {case['ground']}, {case['px']} px)"
        if "covered" in case:
            check(text["shown"] is False, f"{what}: read where another item covers it")
        else:
            check(text["shown"] is True and text["ground"].upper() == case["ground"].upper(),
                  f"{what}: read as {text.get('drawnColor')} on {text.get('ground')}, shown {text.get('shown')}")
            check(abs(text["contrast"] - case["ratio"]) < 0.05, f"{what}: read at {text['contrast']:.2f}:1")
        named = [f for f in found if f"(contrastCases/contrastCase{i})" in f and "reads" in f]
        check(bool(named) == case["fault"], f"{what}: the check says {named or 'nothing'}")
    d.eval("target.destroy()", handle=fixture)


def expect_error(text, fn, *args, **kw):
    try:
        fn(*args, **kw)
    except DriverError as error:
        if text not in str(error):
            raise AssertionError(f"expected the error {text!r}, got {error}")
        return str(error)
    raise AssertionError(f"expected the error {text!r}, the request succeeded")


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def main(path, shots):
    d = Driver(path, timeout=60)

    shown = d.wait(lambda: [w for w in d.windows() if w["visible"] and w["title"] == "Tessaro"],
                   timeout=60, what="the main window")
    window = shown[0]

    # The first start asks for the licence over the lock screen.
    accept = d.wait_find("acceptButton", timeout=60)
    check(accept["enabled"], "the licence's accept button is disabled")
    picture = os.path.join(shots, "driver-licence.png")
    size = d.grab(picture)
    check(png_size(picture) == (size["width"], size["height"]), "the picture's size differs from the answer")
    check((size["width"], size["height"]) == (window["width"], window["height"]),
          f"the picture {size} is not the window's size")

    # find: depth first over the items and the plain children; "not found",
    # hidden ones only when asked for.
    lock = d.find("lockScreen")
    check(d.find("passField", within=lock)["handle"] == d.find("passField")["handle"],
          "the same object has two handles")
    expect_error("not found", d.find, "noSuchObject")
    expect_error("not found", d.find, "acceptButton", within=d.find("passField"))
    # With one device the lock screen hides its device list (once the
    # start's device notices have settled on the one device).
    hidden = d.find("deviceList", visibleOnly=False)
    d.wait(lambda: d.get(hidden, "itemCount") == 1 and not d.find("deviceList", visibleOnly=False)["visible"],
           what="the one device listed")
    expect_error("not found", d.find, "deviceList")
    # findAll in the order find's index counts; hidden ones only when asked.
    # Hidden text inputs besides the lock screen's: a popup with one of its
    # own, made at its first request (the registry's forced load, which
    # makes it without showing it).
    d.eval("Globals.forceLoad('password')")
    d.wait(lambda: d.eval("Globals.popups['password'] !== undefined"), what="the password popup to be made")
    inputs = d.findAll("searchField", visibleOnly=False)
    check(len(inputs) >= 2, f"{len(inputs)} text inputs of that name")
    check(d.find("searchField", visibleOnly=False, index=1) == inputs[1], "find's index differs from findAll's order")
    check(all(i["visible"] for i in d.findAll("searchField")), "findAll answers hidden objects")
    expect_error("not found", d.find, "searchField", visibleOnly=False, index=len(inputs))
    # A plain QObject child of the window, no item.
    check(d.find("resetToMaximized")["className"] == "QQuickShortcut", "the F11 shortcut was not found")
    expect_error("not an item", d.click, d.find("resetToMaximized"))
    expect_error("not visible", d.click, hidden)
    expect_error("outside the window", d.click, accept, x=-5000)

    # A popup's buttons take clicks once it has finished coming on screen.
    d.wait(lambda: d.eval("Globals.allowAnyTSButtons") is True, what="the licence to take clicks")
    d.click(accept)
    d.wait(lambda: not d.findAll("acceptButton"), what="the licence to close")
    check(d.eval('TSSettings.readSetting("AppSettings.IsEULAAccepted")') is True,
          "the accepted licence is not stored")

    # Clicking the password field gives it the keyboard; keys go to it.
    field = d.wait_find("passField")
    d.wait(lambda: d.get(field, "enabled"), what="the password field to take input")
    d.click(field)
    d.type("s3cret word")
    # The field's own text input, inside the component of that name.
    typed = lambda: d.text_of("searchField", within=field)
    check(typed() == "s3cret word", f"typed text reads {typed()!r}")
    d.key("Backspace")
    d.key("Left")
    d.key("Backspace")
    check(typed() == "s3cret wr", f"after the keys the text reads {typed()!r}")
    check(d.get(field, "value") == "s3cret wr", "the component's value differs from its input's text")
    check(d.set(field, "value", "") == "" and typed() == "", "the text could not be emptied")
    expect_error("no property", d.get, field, "noSuchProperty")
    expect_error("read-only", d.set, field, "activeFocus", True)
    d.focus(field)
    check(d.eval("target.activeFocus", handle=field) is True, "focus did not reach the field")

    # A window shortcut sees keys as the window system delivers them.
    d.eval("mainWindow.showNormal()")
    d.wait(lambda: d.eval("mainWindow.visibility") == 2, what="the window to show normally")
    d.key("F11")
    d.wait(lambda: d.eval("mainWindow.visibility") == 4, what="F11 to maximise the window")

    # eval: the singletons and ids of the main window, `target` the handle's
    # object; an error answers its text.
    version = d.eval("Globals.version")
    check(version and version == d.eval("TSApplication.versionNumber"), f"Globals.version reads {version!r}")
    check(d.eval("Globals.isLocaked") is True, "the program is not locked at its start")
    check(d.eval("mainWindow.title") == "Tessaro", "mainWindow does not name the window")
    check(d.eval("target.objectName", handle=field) == "passField", "target does not name the handle's object")
    check(d.eval("({a: [1, 'x', null], b: Qt.rgba(1, 0, 0, 1), u: Qt.resolvedUrl('qrc:/x')})")
          == {"a": [1, "x", None], "b": "#ff0000", "u": "qrc:/x"}, "a JavaScript value converts wrongly")
    globals = d.eval("Globals")
    check(set(globals) == {"handle"}, f"an object answers {globals}")
    expect_error("ReferenceError", d.eval, "noSuchName.value")

    # call: a QML function with its argument, and a C++ method with typed
    # arguments answering an object.
    check(d.call(globals, "filterHTMLUserInput", "<img src=x>") == "&lt;img src=x&gt;",
          "a QML function's answer differs")
    child = d.call(d.find("fakeRoot"), "childAt", 10, 10)
    check(child is None or set(child) == {"handle"}, f"childAt answers {child}")
    expect_error("no method", d.call, field, "noSuchMethod")

    # A destroyed object's handle answers "gone".
    made = d.eval("Qt.createQmlObject('import QtQuick; Item { objectName: \"ephemeral\" }', mainWindow.contentItem)")
    check(d.find("ephemeral")["handle"] == made["handle"], "a made object has a second handle")
    d.eval("target.destroy()", handle=made)
    d.wait(lambda: expect_error("gone", d.get, made, "objectName"), what="the made object to go")
    expect_error("gone", d.click, made)
    expect_error("unknown op", d.request, "noSuchOp")

    # texts and controls: what is drawn over a text or a field's room, a
    # text cut by a layer's texture, a control beyond its popup's card,
    # the lines of a rich text.
    scene = d.eval("""Qt.createQmlObject('import QtQuick; Item { objectName: "scene"; anchors.fill: parent; z: 10000;
        Text { objectName: "coveredText"; x: 50; y: 50; font.pixelSize: 20; text: "Bitcoin address type used:" }
        Rectangle { objectName: "dropDown"; x: 150; y: 45; width: 200; height: 36; color: "#303030" }
        Text { objectName: "clearText"; x: 50; y: 120; font.pixelSize: 20; text: "Whole" }
        Rectangle { objectName: "unsetBorder"; x: 40; y: 115; width: 120; height: 40; color: "transparent" }
        Text { objectName: "leftText"; x: 380; y: 50; font.pixelSize: 20; text: "Left" }
        Text { objectName: "besideText"; x: 400; y: 50; width: 300; font.pixelSize: 20; text: "Short";
               horizontalAlignment: Text.AlignRight }
        Text { objectName: "richAddress"; x: 50; y: 400; width: 300; font.pixelSize: 20; textFormat: Text.RichText;
               wrapMode: Text.WrapAtWordBoundaryOrAnywhere;
               text: "<b>To:</b><br>0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F" }
        Text { objectName: "richBare"; x: 50; y: 600; width: 300; font.pixelSize: 20; textFormat: Text.RichText;
               wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F" }
        Text { objectName: "plainAddress"; x: 50; y: 500; width: 300; font.pixelSize: 20;
               wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: "To:\\\\n0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F" }
        TextInput { objectName: "amountInput"; x: 50; y: 200; width: 300; height: 30; font.pixelSize: 20 }
        Rectangle { objectName: "switchOver"; x: 250; y: 200; width: 40; height: 30; color: "white" }
        Text { id: twoLines; objectName: "twoLines"; x: 50; y: 260; width: 130; wrapMode: Text.WordWrap;
               font.pixelSize: 20; text: "Chain ID (required):" }
        Item { scale: 0.7; transformOrigin: Item.TopLeft; x: 40; y: twoLines.y + twoLines.height * 0.85;
            Rectangle { objectName: "rowLine"; width: 400; height: 1; color: "#808080" } }
        Item { objectName: "popup"; x: 400; y: 300; width: 300; height: 200; property Item contentRect: card;
            Rectangle { id: card; objectName: "card"; width: 200; height: 100; color: "#404040"; layer.enabled: true;
                Text { objectName: "cutByLayer"; x: -30; y: 10; font.pixelSize: 20; text: "Terms and Conditions" }
                MouseArea { objectName: "beyondCard"; x: 180; y: 40; width: 60; height: 20 }
                MouseArea { objectName: "inCard"; x: 10; y: 40; width: 60; height: 20 } } } }',
        mainWindow.contentItem)""")
    d.wait(lambda: any(t["objectName"] == "cutByLayer" for t in d.texts()), what="the scene to be drawn")
    texts = {t["objectName"]: t for t in d.texts(covered=True) if t["objectName"]}
    controls = {c["objectName"]: c for c in d.controls() if c["objectName"]}
    check(texts["coveredText"]["coveredBy"].endswith("dropDown"),
          f"a drop-down over a text reads {texts['coveredText']['coveredBy']!r}")
    check(texts["clearText"]["coveredBy"] == "", "a transparent rectangle with no border is drawn over a text: "
          + texts["clearText"]["coveredBy"])
    # A right-aligned text covers where its glyphs are, not its whole box.
    check(texts["leftText"]["coveredBy"] == "", f"a text's empty box covers another: {texts['leftText']}")
    # A row's line through the second of a prompt's two lines, its one
    # pixel scaled down as a laptop's screen scales the program's root.
    check(texts["twoLines"]["lineCount"] == 2 and texts["twoLines"]["coveredBy"].endswith("rowLine"),
          f"a line through a prompt's second line reads {texts['twoLines']!r}")
    check(texts["cutByLayer"]["clippedBy"] == "card", f"a layer's cut reads {texts['cutByLayer']['clippedBy']!r}")
    # A rich text's lines are told in what it draws, as a plain text's of
    # the same words: the address wraps where the width ends, which the
    # check names.
    rich, plain = texts["richAddress"], texts["plainAddress"]
    check(rich.get("drawnText") == "To:\n0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
          and len(rich["lineLengths"]) >= 3 and rich["lineLengths"] == plain["lineLengths"],
          f"a rich text's lines read {rich.get('lineLengths')} over {rich.get('drawnText')!r}, a plain text's "
          f"{plain['lineLengths']}")
    bare = texts["richBare"]
    check(len(bare["lineLengths"]) >= 2 and sum(bare["lineLengths"]) == 42,
          f"a rich text without markup reads lines {bare['lineLengths']}")
    for each in (rich, bare):
        check(any("breaks an address" in fault for fault in faults([each])), f"a rich text's broken address: {each}")
    check(controls["amountInput"]["coveredBy"].endswith("switchOver"),
          f"a switch over an empty field's room reads {controls['amountInput'].get('coveredBy')!r}")
    check(controls["beyondCard"]["beyondPopup"] and not controls["inCard"]["beyondPopup"],
          f"beyond the card: {controls['beyondCard']['beyondPopup']}, in it: {controls['inCard']['beyondPopup']}")
    d.eval("target.destroy()", handle=scene)

    # The local services' authority, and the relay WalletConnect uses.
    check(d.trustCa(os.environ["TESSARO_TEST_CA_FILE"]) >= 1, "no authority was added")
    expect_error("no PEM certificate", d.trustCa, picture)
    relay = d.wcSettings("wss://127.0.0.1:9", verifyUrl="https://127.0.0.1:9")
    check(relay["relayUrl"] == "wss://127.0.0.1:9" and relay["verifyUrl"] == "https://127.0.0.1:9"
          and len(relay["projectId"]) == 32, f"the WalletConnect settings read {relay}")

    picture = os.path.join(shots, "driver-lock.png")
    d.grab(picture)
    png_size(picture)
    expect_error("could not be read as a picture", d.texts, picture=os.path.join(shots, "no-such.png"))
    contrast_cases(d, shots)

    d.quit()
    print("driver checks passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except (AssertionError, DriverError) as error:
        print(f"FAIL: {error}")
        sys.exit(1)
