import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The lock screen on the real back end: the chooser lists the fixture's
// devices as the device model reads them (the locked device tells no name
// and is listed by its place, the view-only copy is marked); the password
// typed for the chosen device reaches that device alone, a wrong one is
// refused with the alert, the right one and the simulated PIN open it, and
// pulling the device out locks the screen again.
Item {
    id: root
    width: 1920
    height: 910

    PopupHost {
        id: popups
    }

    LockedScreenClassic {
        id: screen
        anchors.fill: parent
        quitAction: function () {}
    }

    SignalSpy { id: unlockSpy; target: screen; signalName: "unlock" }
    SignalSpy { id: typedSpy; signalName: "searchQuery" }

    HarnessCase {
        name: "LockedScreenClassicReal"
        when: windowShown

        function part(name) {
            return findChild(screen, name)
        }

        function positionOf(id) {
            const list = part("deviceList")
            for (let p = 0; p < list.model.count; ++p) {
                if (TSDevices.dataFromRow(list.model.get(p).originalIndex, "id") === id)
                    return p
            }
            return -1
        }

        function initTestCase() {
            compare(realScene.problem, "")
            popups.load("alert")
            popups.load("confirm")
        }

        function test_chooseAndUnlock() {
            const list = part("deviceList")
            tryCompare(list, "itemCount", 3, 90000)
            const locked = positionOf(realScene.lockedDevice)
            const copy = positionOf(realScene.viewOnlyDevice)
            verify(locked >= 0 && copy >= 0)
            compare(list.model.get(locked).userData, "Tessaro " + (list.model.get(locked).originalIndex + 1))
            compare(list.model.get(positionOf(realScene.walletsDevice)).userData, "Scene wallets")
            compare(list.decoratedString("Scene copy", list.model.get(copy).originalIndex),
                    "Scene copy <font color=\"" + String(Colors.yellow) + "\">(View only mode)</font>")

            list.activated(locked)
            compare(screen.inputArea.selectedDevice, realScene.lockedDevice)
            const alert = Globals.popups["alert"]

            enter("wrong password")
            tryVerify(function () { return alert.shown && alert.config.titleText === "Incorrect password or PIN" },
                      90000)
            compare(unlockSpy.count, 0)
            compare(screen.locked, true)
            alert.hide()

            enter("scene password")
            unlockSpy.wait(90000)
            compare(realScene.pinRequests(realScene.lockedDevice), 2)
            compare(realScene.pinRequests(realScene.walletsDevice), 0, "no other device got a password")
            tryCompare(Globals, "selectedDevice", realScene.lockedDevice, 90000)
            verify(!screen.visible)

            verify(realScene.unplug(realScene.lockedDevice))
            tryCompare(screen, "locked", true, 90000)
            verify(screen.visible)
            compare(Globals.selectedDevice, -1)
            tryCompare(list, "itemCount", 2, 90000)
        }

        function enter(password) {
            const field = part("passField")
            field.forceFocus()
            typedSpy.target = field
            typedSpy.clear()
            field.value = password
            typedSpy.wait(90000)
            click(part("ma2"), 10, 10)
        }
    }
}
