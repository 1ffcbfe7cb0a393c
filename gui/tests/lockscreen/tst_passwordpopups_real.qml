import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the global password popup changes the
// password of the fixture's unlocked simulated device through the real
// device model, and the real wallet model's global passwordChanged closes
// the device alert with "Success"; the device numbers its new password anew,
// which the device model reads again (tests/README.md lists the fixture).
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: pinComponent
        PopupNewGlobalPin {
            property int shownCount: 0
            property int hiddenCount: 0
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int shownCount: 0
            onFullyShown: ++shownCount
        }
    }

    HarnessCase {
        id: testCase
        name: "PasswordPopupsReal"
        when: windowShown

        property var events: []

        function deviceRow(id) {
            for (let row = 0; row < TSDevices.rowCount(); ++row) {
                if (TSDevices.dataFromRow(row, "id") === id)
                    return row
            }
            return -1
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.walletsDevice > 0)
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
            tryVerify(function () { return testCase.deviceRow(realScene.walletsDevice) >= 0 }, 90000,
                      "the wallets device listed")
            Globals.selectedDevice = realScene.walletsDevice
        }

        function cleanupTestCase() {
            frame.clear()
            Globals.selectedDevice = -1
        }

        function typeInto(field, text) {
            const input = part(field, "searchField")
            click(input, 10, input.height / 2)
            tryVerify(function () { return input.activeFocus }, 90000)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field.value, text)
        }

        function test_globalChangeSucceeds() {
            frame.reset()
            const pin = frame.host.add(pinComponent, "newGlobalPin")
            const alert = frame.host.add(alertComponent, "alert")
            frame.made = [pin, alert]
            const row = deviceRow(realScene.walletsDevice)
            const passIdBefore = TSDevices.dataFromRow(row, "passId")
            compare(Globals.popupGeneric("newGlobalPin", {
                titleText: "Change global password/PIN",
                sequenced: true,
                query: {deviceId: realScene.walletsDevice},
                confirmCallback: function () { testCase.events = testCase.events.concat(["confirm"]) }
            }), pin)
            tryCompare(pin, "shownCount", 1, 90000)
            typeInto(part(pin, "passwordField"), "oldpw")
            typeInto(part(pin, "newPasswordField"), "newpw")
            typeInto(part(pin, "passwordConfirmField"), "newpw")
            click(part(part(pin, "confirm"), "actionButton"))
            tryCompare(pin, "hiddenCount", 1, 90000)
            tryVerify(function () { return alert.shownCount >= 1 }, 90000)
            tryVerify(function () { return alert.titleText === "Success" }, 90000, "the change succeeded")
            compare(alert.bodyText, "Global PIN and password changed successfully.")
            compare(events, ["confirm"])
            compare(pin.pass, "")
            tryVerify(function () {
                return TSDevices.dataFromRow(testCase.deviceRow(realScene.walletsDevice), "passId") !== passIdBefore
            }, 90000, "the new password numbered anew")
            click(part(alert, "confirmButton"))
            tryVerify(function () { return !alert.visible && Globals.allowAnyTSButtons }, 90000)
        }
    }
}
