import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The view-only device page on the harness's doubles with the real
// password, confirmation and alert popups: its buttons in each state, the
// password handed to the creation (and never on a mismatch), the creation's
// outcome as Globals reports it, the removal and its report 500 ms later,
// with the lock screen's device watch held meanwhile and given back also
// when the page goes first, the features table and the help link.
Item {
    id: top
    width: 200
    height: 100

    Component {
        id: viewOnlyComponent
        TSViewOnly {}
    }

    ImportCase {
        id: testCase
        name: "ViewOnly"
        pageComponent: viewOnlyComponent

        function pageProperties() {
            return {}
        }

        function initMore() {
            Globals.viewOnlyDeviceID = -1
            Globals.isViewOnlyMode = false
            Globals.temporaryDisableDeviceInit = false
            Globals.selectedDeviceID = "7"
            TSDevices.removeViewOnlyAnswer = TSInfo.EC_NO_ERROR
            TestSupport.clearOpenedUrls()
        }

        function cleanupMore() {
            Globals.viewOnlyDeviceID = -1
            Globals.isViewOnlyMode = false
            Globals.temporaryDisableDeviceInit = false
            Globals.selectedDeviceID = ""
        }

        function button(name) {
            return part(page, name)
        }

        function creations() {
            return TSDevices.callsOf("createViewOnly")
        }

        function typePasswords(first, second) {
            waitUp(pin, "the password popup")
            part(pin, "newPasswordField").changeValueTo(first)
            part(pin, "passwordConfirmField").changeValueTo(second)
            click(part(part(pin, "confirm"), "actionButton"))
        }

        function confirmRemoval() {
            click(button("deleteSnapshot"), button("deleteSnapshot").width - 20, button("deleteSnapshot").height / 2)
            waitUp(confirm, "the question")
            compare(confirm.titleText, "WARNING")
            compare(confirm.bodyText, "You are sure you want to remove View only device?")
            click(part(part(confirm, "confirmButton"), "actionButton"))
            // The question answers once it has closed.
            tryVerify(function () { return TSDevices.callsOf("removeViewOnly").length > 0 }, 90000, "the removal")
        }

        // A page made for the global state as it is (the page is made anew
        // on every visit, after the unlock has set the mode).
        function remake() {
            page.destroy()
            page = createTemporaryObject(pageComponent, frame.host.screen, pageProperties())
            verify(page)
        }

        function test_buttons_data() {
            return [
                {tag: "no view-only device", mode: false, id: -1, create: "Create View only device", remove: false},
                {tag: "a view-only device", mode: false, id: 4, create: "Update View only device", remove: true},
                {tag: "view-only mode", mode: true, id: 4, create: "", remove: true},
                {tag: "view-only mode without an id", mode: true, id: -1, create: "", remove: false}
            ]
        }

        function test_buttons(data) {
            Globals.isViewOnlyMode = data.mode
            Globals.viewOnlyDeviceID = data.id
            remake()
            const create = button("crateSnapshot")
            const remove = button("deleteSnapshot")
            compare(create.visible, data.create !== "")
            if (data.create !== "")
                compare(create.btnText, data.create)
            compare(remove.visible, data.remove)
            compare(remove.btnText, "Remove View only device")
            compare(String(remove.bgColor), String(Colors.red))
            if (data.remove && data.create !== "") {
                compare(remove.underlapTarget, create)
                verify(remove.x > 0 && remove.x < create.width)
                verify(create.z > remove.z)
            } else if (data.remove) {
                compare(remove.underlapTarget, undefined)
                compare(remove.mapToItem(page, 0, 0).x, 0)
            }
            compare(part(page, "buttonBar").height, create.height)
        }

        // Both buttons lie within the page: one pill where the page holds
        // them side by side, the removal under the creation where it does
        // not, and back to the pill once the page is wide again.
        function test_buttonsWithinPage_data() {
            return [
                {tag: "wide page", zoom: 1, width: 900, stacked: false},
                {tag: "narrow page at 1.5", zoom: 1.5, width: 640, stacked: true},
            ]
        }

        function test_buttonsWithinPage(data) {
            Globals.viewOnlyDeviceID = 4
            remake()
            page.anchors.fill = undefined
            page.width = data.width
            Globals.pixelScaleFactor = data.zoom
            try {
                const create = button("crateSnapshot")
                const remove = button("deleteSnapshot")
                const bar = part(page, "buttonBar")
                tryCompare(bar, "stacked", data.stacked, 90000)
                for (const item of [create, remove]) {
                    const right = item.mapToItem(page, item.width, 0).x
                    verify(right <= page.width + 1, item.objectName + " ends at " + right + " in " + page.width)
                }
                if (data.stacked) {
                    compare(remove.underlapTarget, undefined)
                    compare(remove.x, 0)
                    verify(remove.y >= create.y + create.height, remove.y)
                    compare(bar.height, remove.y + remove.height)
                } else {
                    compare(remove.underlapTarget, create)
                    compare(remove.y, create.y)
                    compare(bar.height, create.height)
                }
                page.width = 900
                Globals.pixelScaleFactor = 1
                tryCompare(bar, "stacked", false, 90000)
                compare(remove.underlapTarget, create)
                compare(bar.height, create.height)
            } finally {
                Globals.pixelScaleFactor = 1
            }
        }

        // A mismatch stays in the popup; the equal entries, also two empty
        // ones, go to the creation as they are.
        function test_create_data() {
            return [{tag: "a password", password: "copy secret"}, {tag: "an empty password", password: ""}]
        }

        function test_create(data) {
            click(button("crateSnapshot"))
            waitUp(pin, "the password popup")
            compare(pin.titleText, "New password")
            compare(pin.bodyText, "Enter your new password for View only device. This password will be used to unlock your View only device.")
            compare(pin.query.deviceId, "7")
            verify(pin.isForReadOnly)
            typePasswords("one", "two")
            verify(pin.visible)
            compare(creations().length, 0)
            typePasswords(data.password, data.password)
            waitGone(pin, "the password popup")
            tryVerify(function () { return testCase.creations().length > 0 }, 90000)
            compare(creations(), [["deviceSnapShot", data.password]])
        }

        // What Globals makes of the creation's outcome, seen on the page.
        function test_created() {
            TSDevices.viewOnlyDeviceCreated(TSInfo.EC_WRONG_DATA, "deviceSnapShot", -1)
            waitUp(alert, "the error")
            compare(alert.titleText, "Error")
            compare(alert.bodyText, "Error creating View only device. Error code: 6a80")
            compare(Globals.viewOnlyDeviceID, -1)
            verify(!button("deleteSnapshot").visible)
            click(part(alert, "confirmButton"))
            waitGone(alert, "the error")
            TSDevices.viewOnlyDeviceCreated(TSInfo.EC_NO_ERROR, "deviceSnapShot", 4)
            waitUp(alert, "the success")
            compare(alert.titleText, "Success")
            compare(alert.bodyText, "View only device successfully recreated.")
            compare(Globals.viewOnlyDeviceID, 4)
            compare(button("crateSnapshot").btnText, "Update View only device")
            verify(button("deleteSnapshot").visible)
        }

        // The removal is called at once with the lock screen's watch held;
        // its report comes 500 ms later and gives the watch back.
        function test_remove_data() {
            return [
                {tag: "removed", answer: TSInfo.EC_NO_ERROR, title: "Device removed",
                 body: "View only device was removed.", after: -1},
                {tag: "not a view-only device", answer: TSInfo.EC_WRONG_DATA, title: "Error",
                 body: "Error removing View only device. Error code: 6a80", after: 4},
                {tag: "no such device", answer: TSInfo.EC_WRONG_PARAMETER_VALUE, title: "Error",
                 body: "Error removing View only device. Error code: 6af0", after: 4}
            ]
        }

        function test_remove(data) {
            Globals.viewOnlyDeviceID = 4
            TSDevices.removeViewOnlyAnswer = data.answer
            confirmRemoval()
            const confirmed = Date.now()
            verify(!alert.visible)
            compare(TSDevices.callsOf("removeViewOnly"), [[4]])
            verify(Globals.temporaryDisableDeviceInit)
            waitGone(confirm, "the question")
            verify(!alert.visible)
            tryVerify(function () { return testCase.isUp(testCase.alert) }, 90000, "the report")
            verify(Date.now() - confirmed >= 450, "reported after " + (Date.now() - confirmed) + " ms")
            compare(alert.titleText, data.title)
            compare(alert.bodyText, data.body)
            compare(Globals.viewOnlyDeviceID, data.after)
            verify(!Globals.temporaryDisableDeviceInit)
            compare(button("deleteSnapshot").visible, data.after !== -1)
        }

        function test_removalCancelled() {
            Globals.viewOnlyDeviceID = 4
            click(button("deleteSnapshot"), button("deleteSnapshot").width - 20, button("deleteSnapshot").height / 2)
            waitUp(confirm, "the question")
            clickCancelOf(part(confirm, "confirmButton"))
            waitGone(confirm, "the question")
            compare(TSDevices.callsOf("removeViewOnly"), [])
            verify(!Globals.temporaryDisableDeviceInit)
        }

        // Another settings page chosen within the 500 ms: the report still
        // comes and the lock screen watches devices again.
        function test_pageLeftBeforeReport() {
            Globals.viewOnlyDeviceID = 4
            confirmRemoval()
            verify(Globals.temporaryDisableDeviceInit)
            page.destroy()
            page = null
            tryVerify(function () { return testCase.isUp(testCase.alert) }, 90000, "the report")
            compare(alert.titleText, "Device removed")
            compare(Globals.viewOnlyDeviceID, -1)
            verify(!Globals.temporaryDisableDeviceInit)
        }

        function test_features() {
            const rows = [["itm1", "Portfolio", "Available", "yes", Colors.green],
                          ["itm2", "Send", "Unavailable", "no", Colors.red],
                          ["itm3", "Receive", "Available", "yes", Colors.green],
                          ["itm4", "Buy", "Available", "yes", Colors.green],
                          ["itm5", "Exchange", "Unavailable", "no", Colors.red],
                          ["itm8", "My NFTs", "View only", "yes", Colors.yellow],
                          ["itm6", "Add wallet", "Unavailable", "no", Colors.red],
                          ["itm7", "WalletConnect", "Unavailable", "no", Colors.red]]
            const list = part(page, "featureList")
            tryVerify(function () { return testCase.part(testCase.page, "itm7").y > 0 }, 90000)
            let previous = -1
            for (const row of rows) {
                const item = part(page, row[0])
                compare(part(item, "title").text, row[1] + ":")
                compare(part(item, "status").text, row[2])
                const icon = part(item, "icon")
                compare(String(icon.source), "image://icons/" + row[3] + "#" + String(row[4]))
                compare(icon.width, 22)
                compare(item.height, 33)
                const y = item.mapToItem(list, 0, 0).y
                verify(y > previous, row[0])
                previous = y
            }
            compare(part(page, "featuresHeading").text, "View only mode features:")
        }

        // The help link leaves through the one gate, to the maker's page.
        function test_readMore() {
            const info = part(page, "infoText")
            verify(info.text.indexOf("href='" + MakerConfig.viewOnlyPage + "'") > 0, info.text)
            verify(/^https:\/\/[^/]+\/tsapplink\/viewonly\.html$/.test(MakerConfig.viewOnlyPage), MakerConfig.viewOnlyPage)
            verify(info.text.indexOf(">Read more</a>") > 0)
            info.linkActivated(MakerConfig.viewOnlyPage)
            compare(TestSupport.openedUrls(), [MakerConfig.viewOnlyPage])
        }
    }
}
