import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The lock screen's device chooser on the device double's rows: what the
// status row and the combo box show for each set of devices, which device a
// choice selects and unlocks, the first-setup tutorial, and device names
// from outside shown as written.
LockCase {
    id: testCase
    name: "LockedScreenClassicChooser"

    readonly property string viewOnlyWords: " (<font color=\"" + String(Colors.yellow) + "\">View only mode</font>)"
    readonly property string viewOnlyEntry: " <font color=\"" + String(Colors.yellow) + "\">(View only mode)</font>"

    SignalSpy { id: selectSpy; signalName: "output" }

    function title() {
        return part("oneDeviceTitle").text
    }

    function entries() {
        const list = part("deviceList")
        const texts = []
        for (let i = 0; i < list.model.count; ++i)
            texts.push(list.model.get(i).userData)
        return texts
    }

    // The user picks the entry at `position` in the open list.
    function choose(position) {
        part("deviceList").activated(position)
    }

    function test_states_data() {
        return [
            {tag: "no device", rows: [], icon: "byronfix", colour: Colors.red, title: "No device detected",
             combo: false, selected: -1},
            {tag: "one named device", rows: [device(3, "Alpha")], icon: "backedup", colour: Colors.green,
             title: "Device Alpha connected ", combo: false, selected: 3},
            {tag: "one view-only device", rows: [device(7, "Copy", {viewOnly: true, viewOnlyId: 7})],
             icon: "backedup", colour: Colors.green, title: "Device Copy connected " + viewOnlyWords,
             combo: false, selected: 7, viewOnlyId: 7},
            {tag: "one locked device without a name", rows: [device(5, "", {version: {major: 3, minor: 2, revision: 9}})],
             icon: "backedup", colour: Colors.green, title: "Device Tessaro 5  [3.2.9] connected ", combo: false, selected: 5},
            {tag: "two named devices", rows: [device(3, "Alpha"), device(4, "Beta")], combo: true, selected: 3,
             position: 0},
            {tag: "only view-only devices", rows: [device(6, "Copy A", {viewOnly: true, viewOnlyId: 6}),
                                                   device(7, "Copy B", {viewOnly: true, viewOnlyId: 7})],
             combo: true, selected: -1, position: -1}
        ]
    }

    function test_states(data) {
        start(data.rows)
        const list = part("deviceList")
        compare(list.visible, data.combo)
        compare(part("oneDevice").visible, !data.combo)
        if (!data.combo) {
            compare(String(part("img").source), "image://icons/" + data.icon + "#" + String(data.colour))
            compare(part("oneDeviceTitle").color, data.colour)
            tryCompare(part("oneDeviceTitle"), "text", data.title, 90000)
            compare(screen.inputArea.selectedDevice, data.selected)
            if (data.viewOnlyId !== undefined) {
                compare(Globals.viewOnlyDeviceID, data.viewOnlyId)
                compare(screen.isViewOnlyDevice, true)
            }
        } else {
            compare(list.displayText, "Choose device")
            selectSpy.target = part("selectDevice")
            selectSpy.clear()
            selectSpy.wait(90000)
            compare(list.currentIndex, data.position)
            compare(screen.inputArea.selectedDevice, data.selected)
        }
        const active = data.rows.length === 1 || data.position === 0
        compare(part("passField").enabled, active)
        compare(part("passField").err, !active)
        compare(part("unlockButton").color, active ? Colors.menuMouseHover : Colors.disabled)
    }

    function test_choosingSelects() {
        start([device(3, "Alpha"), device(4, "Beta")])
        tryCompare(part("deviceList"), "currentIndex", 0, 90000)
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 1)
        TSPassMan.clearCalls()
        choose(1)
        compare(screen.inputArea.selectedDevice, 4)
        compare(part("deviceList").displayText, "Beta")
        compare(TSPassMan.callsOf("biometricsAvailability").length, 1, "the biometry question is asked again")
        typePassword("secret")
        clickUnlock()
        compare(sent(), [[4, "secret"]])
    }

    // The automatic choice comes 500 ms after the list shows; a choice the
    // user made before then stands, and so does the device being unlocked.
    function test_userChoiceStands_data() {
        return [
            {tag: "chosen before the automatic choice", unlock: false},
            {tag: "chosen and unlocked before the automatic choice", unlock: true}
        ]
    }

    function test_userChoiceStands(data) {
        start([device(3, "Alpha"), device(4, "Beta")])
        selectSpy.target = part("selectDevice")
        selectSpy.clear()
        choose(1)
        if (data.unlock) {
            typePassword("secret")
            clickUnlock()
            compare(sent(), [[4, "secret"]])
        }
        selectSpy.wait(90000)
        compare(screen.inputArea.selectedDevice, 4)
        compare(part("deviceList").currentIndex, 1)
        if (!data.unlock)
            return
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 4)
        tryCompare(Globals, "selectedDevice", 4, 90000)
    }

    // Every plugged device can be chosen: the one without a name is listed
    // under its place, and each entry unlocks the device of its own row.
    function test_entryCarriesItsRow_data() {
        return [
            {tag: "choosing B unlocks B", position: 2, id: 4},
            {tag: "choosing A unlocks A", position: 1, id: 3},
            {tag: "choosing the unnamed one unlocks it", position: 0, id: 5}
        ]
    }

    function test_entryCarriesItsRow(data) {
        start([device(5, ""), device(3, "A"), device(4, "B")])
        compare(entries(), ["Tessaro 1", "A", "B"])
        selectSpy.target = part("selectDevice")
        selectSpy.clear()
        selectSpy.wait(90000)
        compare(screen.inputArea.selectedDevice, 3, "the first named device is preselected")
        compare(part("deviceList").currentIndex, 1)
        choose(data.position)
        compare(screen.inputArea.selectedDevice, data.id)
        typePassword("secret")
        clickUnlock()
        compare(sent(), [[data.id, "secret"]], "the password goes to the device shown and no other")
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, data.id)
        tryCompare(Globals, "selectedDevice", data.id, 90000)
    }

    function test_newDevice_data() {
        return [
            {tag: "locked: the tutorial starts", version: {major: 1, minor: 2, revision: 0}, locked: true,
             welcome: true, ask: false},
            {tag: "firmware older than 1.2.0: nothing", version: {major: 1, minor: 1, revision: 9}, locked: true,
             welcome: false, ask: false},
            {tag: "another device unlocked: Initialize new device?", version: {major: 1, minor: 2, revision: 0},
             locked: false, welcome: false, ask: true},
            {tag: "the unlocked device's row again: nothing", version: {major: 1, minor: 2, revision: 0},
             locked: false, selected: 6, welcome: false, ask: false}
        ]
    }

    function test_newDevice(data) {
        start([])
        screen.locked = data.locked
        Globals.selectedDevice = data.selected === undefined ? -1 : data.selected
        TSDevices.setIdentity(6, 4242)
        selectSpy.target = part("selectDevice")
        selectSpy.clear()
        TSDevices.setRows([device(6, "Fresh", {version: data.version})])
        selectSpy.wait(90000)
        // Asked off the interface thread: another operation may hold the
        // device, and the window would wait for it.
        compare(TSDevices.callsOf("deviceID"), [])
        const alert = host.alert()
        const confirm = host.confirm()
        compare(alert.shown, data.welcome)
        if (data.welcome)
            compare(lastShown(alert).titleText, "WELCOME")
        compare(confirm.shown, data.ask)
        if (!data.ask)
            return
        const config = lastShown(confirm)
        compare(config.titleText, "Initialize new device?")
        compare(config.bodyText, "New device connected, would you like to initialize it now? <br>This will lock the current wallet")
        userCloses(confirm)
        compare(screen.locked, true)
        verify(TSDevices.callsOf("forgetGlobalPin").length > 0)
        verify(alert.shown)
        compare(lastShown(alert).titleText, "WELCOME")
    }

    function test_hostileNames_data() {
        return [
            {tag: "picture tag", name: "<img src=x>"},
            {tag: "link tag", name: "<a href=\"https://example.com\">x</a>"},
            {tag: "Markdown link", name: "[x](http://example.com)"}
        ]
    }

    function test_hostileNames(data) {
        const shown = Globals.filterHTMLUserInput(data.name)
        start([device(3, data.name)])
        tryCompare(part("oneDeviceTitle"), "text", "Device " + shown + " connected ", 90000)

        start([device(3, data.name), device(4, data.name, {viewOnly: true, viewOnlyId: 4})])
        const list = part("deviceList")
        verify(list.richText)
        compare(list.decoratedString(data.name, 0), shown)
        compare(list.decoratedString(data.name, 1), shown + viewOnlyEntry)
        choose(1)
        compare(list.displayText, shown + viewOnlyEntry)
        compare(TestSupport.networkRequests(), [])
        compare(TestSupport.openedUrls(), [])
    }
}
