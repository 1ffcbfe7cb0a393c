import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the lock screen's tables share: a fresh host per test on the device
// rows the test gives, the popup bookkeeping and the selection emptied
// before and after, and the steps a user takes.
HarnessCase {
    id: lockCase
    when: windowShown
    // A TestCase is hidden by default; the screen under test must show
    // for the pointer and the focus to reach it.
    visible: true
    width: 1920
    height: 910

    property var host: null
    property var screen: null

    Component {
        id: hostComponent
        LockHost {}
    }

    // A device row with every role the screen reads.
    function device(id, name, extra) {
        const row = {id: id, userData: name, version: {major: 3, minor: 3, revision: 0},
                     exchangeSignatureTypes: ["sig"], viewOnly: false, viewOnlyId: -1}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function resetGlobals() {
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.selectedDevice = -1
        Globals.selectedDeviceID = ""
        Globals.selectedDeviceVersion = null
        Globals.selectedDeviceExchangeSignatureTypes = []
        Globals.viewOnlyDeviceID = -1
        Globals.isViewOnlyMode = false
        Globals.isLocaked = true
        Globals.temporaryDisableDeviceInit = false
        Globals.switchView = function () {}
        Handlers.availabilityBio = false
        TSPassMan.globalStored = false
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 0)
    }

    // A screen over `rows`, settled: listed and, for one device, selected.
    function start(rows) {
        resetGlobals()
        TSDevices.setRows(rows)
        TSDevices.clearCalls()
        TSApplication.clearCalls()
        TSPassMan.clearCalls()
        TestSupport.clearNetworkRequests()
        TestSupport.clearOpenedUrls()
        if (host)
            host.destroy()
        host = createTemporaryObject(hostComponent, lockCase)
        screen = host.screen
        tryCompare(part("deviceList"), "itemCount", rows.length, 90000)
        if (rows.length === 1)
            tryCompare(screen.inputArea, "selectedDevice", rows[0].id, 90000)
        return screen
    }

    function cleanup() {
        host = null
        screen = null
        resetGlobals()
        TSDevices.setRows([])
        for (const id of [3, 4, 5, 6, 7])
            TSDevices.setIdentity(id, -1)
        TSApplication.updateServiceConfigured = true
    }

    function part(name) {
        return findChild(screen, name)
    }

    SignalSpy {
        id: typedSpy
        signalName: "searchQuery"
    }

    // Types `text` and pauses until the field has reported it, as a user
    // does before clicking.
    function typePassword(text) {
        const field = part("passField")
        field.forceFocus()
        typedSpy.target = field
        typedSpy.clear()
        field.value = text
        typedSpy.wait(90000)
    }

    function clickUnlock(modifiers) {
        click(part("ma2"), 10, 10, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    // The passwords sent, as [device, password] pairs.
    function sent() {
        return TSDevices.callsOf("enterGlobalPin")
    }

    function lastShown(popup) {
        const shows = popup.callsOf("show")
        return shows.length ? shows[shows.length - 1].args[0] : undefined
    }

    // The user closes the alert shown: it hides, and its callbacks run as
    // the popup base runs them.
    function userCloses(popup) {
        verify(popup.shown)
        const config = popup.config
        popup.hide(undefined, config.sequenced === true)
        if (typeof config.confirmCallback === "function")
            config.confirmCallback()
        if (typeof config.anyCallback === "function")
            config.anyCallback()
    }

    function fieldHasFocus() {
        let item = lockCase.Window.activeFocusItem
        const field = part("passField")
        while (item) {
            if (item === field)
                return true
            item = item.parent
        }
        return false
    }

    // Unlocks device `id` with "secret" and waits until the screen is gone
    // and its halves have reached the edges.
    function unlockFully(id) {
        typePassword("secret")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, id)
        tryCompare(screen, "visible", false, 90000)
        tryCompare(screen, "winPosition", screen.width, 90000)
    }
}
