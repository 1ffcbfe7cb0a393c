"""Exists for the end-to-end tests only: driver-smoke.sh's checks of the
test driver on the real program at its first start (the licence question
over the lock screen, one simulated device).

    driver-smoke.py <socket> <picture folder>
"""

import os
import sys

from tsdriver import Driver, DriverError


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

    # The local services' authority, and the relay WalletConnect uses.
    check(d.trustCa(os.environ["TESSARO_TEST_CA_FILE"]) >= 1, "no authority was added")
    expect_error("no PEM certificate", d.trustCa, picture)
    relay = d.wcSettings("wss://127.0.0.1:9", verifyUrl="https://127.0.0.1:9")
    check(relay["relayUrl"] == "wss://127.0.0.1:9" and relay["verifyUrl"] == "https://127.0.0.1:9"
          and len(relay["projectId"]) == 32, f"the WalletConnect settings read {relay}")

    picture = os.path.join(shots, "driver-lock.png")
    d.grab(picture)
    png_size(picture)

    d.quit()
    print("driver checks passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except (AssertionError, DriverError) as error:
        print(f"FAIL: {error}")
        sys.exit(1)
