import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The unlock and lock flow of the lock screen on the harness's doubles: the
// device double records the password each device got and the tests answer
// for the device; the alert and confirm popups are stand-ins.
LockCase {
    id: testCase
    name: "LockedScreenClassicUnlock"

    SignalSpy { id: unlockSpy; signalName: "unlock" }
    SignalSpy { id: hiddenSpy; signalName: "totallyHidden" }
    SignalSpy { id: opaqueSpy; signalName: "totallyOpaque" }
    SignalSpy { id: refreshSpy; target: Globals; signalName: "refreshBiometryOptions" }
    SignalSpy { id: selectSpy; signalName: "output" }

    function watch() {
        for (const spy of [unlockSpy, hiddenSpy, opaqueSpy]) {
            spy.target = screen
            spy.clear()
        }
        refreshSpy.clear()
    }

    // Once hidden, the firmware's alerts and update are asked for, unless
    // the build names no update server.
    function test_accepted_data() {
        return [
            {tag: "0x9000 accepted", err: TSInfo.EC_NO_ERROR, service: true},
            {tag: "0x6D00 operation not supported counts as accepted", err: TSInfo.EC_INS_NOT_SUPPORTED,
             service: true},
            {tag: "accepted, no update server", err: TSInfo.EC_NO_ERROR, service: false}
        ]
    }

    function test_accepted(data) {
        TSApplication.updateServiceConfigured = data.service
        start([device(3, "Alpha", {version: {major: 3, minor: 3, revision: 1}})])
        watch()
        TSSettings.writeSetting("AppSettings.UpdateCheckOnStart", true)
        const views = []
        typePassword("secret")
        clickUnlock()
        compare(sent(), [[3, "secret"]])
        const alert = host.alert()
        verify(alert.shown)
        const waiting = lastShown(alert)
        compare(waiting.titleText, "Device action required")
        compare(waiting.bodyText, "Enter your global PIN on selected device")
        compare(waiting.inverted, true)
        compare(waiting.closable, false)
        compare(screen.color, Qt.rgba(0, 0, 0, 0))

        TSDevices.globalPinEntered(data.err, 3)
        verify(!alert.shown)
        compare(alert.callsOf("hide")[0].args[1], true, "the queue waits")
        compare(unlockSpy.count, 1)
        compare(host.views, ["portfolio"])
        compare(screen.locked, false)
        compare(Globals.isLocaked, false)
        verify(host.unlocked.visible)
        verify(!host.catcher.enabled)
        // The password is overwritten once the device has answered.
        compare(TSApplication.callsOf("wipe")[0], [6])
        compare(hiddenSpy.count, 0)
        compare(Globals.selectedDevice, -1, "published only once hidden")

        hiddenSpy.wait(90000)
        compare(hiddenSpy.count, 1)
        verify(!screen.visible)
        compare(Globals.selectedDevice, 3)
        compare(Globals.selectedDeviceVersion.revision, 1)
        compare(Globals.selectedDeviceExchangeSignatureTypes, ["sig"])
        compare(host.unlockedCalls, 1)
        compare(TSApplication.callsOf("alertsCheck"), data.service ? [[TSInfo.UC_firmware]] : [])
        compare(TSApplication.callsOf("updateCheck"), data.service ? [[TSInfo.UC_firmware]] : [])
        TSSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
    }

    // Tab goes on from the typed field to Unlock, read as a button by its
    // name with its ring; Space or Return on it sends the password once.
    function test_unlockByKeys_data() {
        return [{tag: "Space", key: Qt.Key_Space}, {tag: "Return", key: Qt.Key_Return}]
    }

    function test_unlockByKeys(data) {
        start([device(3, "Alpha")])
        typePassword("secret")
        const unlock = part("ma2")
        const window = screen.Window.window
        for (let i = 0; i < 4 && window.activeFocusItem !== unlock; ++i)
            keyClick(Qt.Key_Tab)
        compare(window.activeFocusItem, unlock, "Tab did not reach Unlock")
        compare(unlock.Accessible.role, Accessible.Button)
        compare(unlock.Accessible.name, "Unlock")
        verify(findChild(unlock, "focusRing").visible, "no ring on Unlock")
        keyClick(data.key)
        compare(sent(), [[3, "secret"]])
    }

    function test_wrongResult() {
        start([device(3, "Alpha")])
        watch()
        typePassword("wrong")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, 3)
        const alert = host.alert()
        verify(alert.shown)
        const config = lastShown(alert)
        compare(config.titleText, "Incorrect password or PIN")
        compare(config.bodyText, "Either your global password or global PIN was incorrect, please try again")
        compare(unlockSpy.count, 0)
        compare(screen.locked, true)
        compare(part("passField").value, "", "the wiped text does not stay in the field")
        compare(TSApplication.callsOf("wipe")[0], [5])

        screen.temporaryDisableBiometry = true
        screen.forceActiveFocus()
        verify(!fieldHasFocus())
        userCloses(alert)
        verify(fieldHasFocus())
        compare(screen.temporaryDisableBiometry, false)
        compare(hiddenSpy.count, 0)
    }

    function test_enterAfterClick_data() {
        return [
            {tag: "Enter right after a click is ignored", change: "none", again: false},
            {tag: "Enter after the text changed goes through", change: "type", again: true},
            {tag: "Enter 2000 ms after the click goes through", change: "wait", again: true},
            {tag: "Enter after the screen showed again goes through", change: "show", again: true}
        ]
    }

    function test_enterAfterClick(data) {
        start([device(3, "Alpha")])
        typePassword("secret")
        clickUnlock()
        compare(sent().length, 1)
        // The device's alert holds the keyboard while it is up; once it has
        // gone, the field has it again.
        host.alert().hide()
        verify(fieldHasFocus())
        const field = part("passField")
        if (data.change === "type") {
            keyClick(Qt.Key_X)
            tryCompare(field, "enterDisabled", false, 90000)
        } else if (data.change === "wait") {
            tryCompare(field, "enterDisabled", false, 90000)
            compare(screen.pass, "")
        } else if (data.change === "show") {
            screen.visible = false
            screen.visible = true
            typePassword("secret")
        }
        keyClick(Qt.Key_Return)
        compare(sent().length, data.again ? 2 : 1)
    }

    // Unlock pressed before any device is there sends nothing and leaves
    // Return working: the device plugged in, the password typed and Return
    // at once (before the field's typing pause) send it.
    function test_enterAfterUnlockWithoutADevice() {
        start([])
        clickUnlock()
        compare(sent(), [])
        TSDevices.setRows([device(3, "Alpha")])
        tryCompare(screen.inputArea, "selectedDevice", 3, 90000)
        const field = part("passField")
        tryCompare(field, "enabled", true, 90000)
        field.forceFocus()
        verify(fieldHasFocus())
        for (const key of [Qt.Key_S, Qt.Key_E, Qt.Key_C])
            keyClick(key)
        keyClick(Qt.Key_Return)
        compare(sent(), [[3, "sec"]])
    }

    function test_otherDevicesResult() {
        start([device(3, "Alpha")])
        watch()
        typePassword("secret")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 9)
        compare(unlockSpy.count, 0)
        verify(host.alert().shown, "still waiting for the PIN")
        compare(screen.locked, true)
        // With no device selected any device's result is taken; one of a
        // device no longer listed unlocks nothing, and says so.
        screen.inputArea.selectedDevice = -1
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 9)
        compare(unlockSpy.count, 0)
        compare(screen.locked, true)
        compare(lastShown(host.alert()).titleText, "Device disconnected")
    }

    // The device answers its PIN and is pulled out: before its answer is
    // handled, or while the halves slide apart. The lock screen stays,
    // the program is locked and the user reads that the device went; the
    // device plugged in again unlocks.
    function test_removedAroundItsAnswer_data() {
        return [
            {tag: "removed, then its success", answerFirst: false},
            {tag: "its success, then removed while sliding", answerFirst: true}
        ]
    }

    function test_removedAroundItsAnswer(data) {
        start([device(3, "Alpha")])
        watch()
        typePassword("secret")
        clickUnlock()
        if (data.answerFirst) {
            TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
            compare(unlockSpy.count, 1)
        }
        TSDevices.setRows([])
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 3)
        if (!data.answerFirst)
            TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        compare(unlockSpy.count, data.answerFirst ? 1 : 0)
        compare(screen.locked, true)
        verify(screen.visible)
        compare(Globals.isLocaked, true)
        const alert = host.alert()
        verify(alert.shown)
        const told = lastShown(alert)
        compare(told.titleText, "Device disconnected")
        compare(told.bodyText, "Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global password.")
        compare(alert.callsOf("show").filter(c => c.args[0].titleText === "Device disconnected").length, 1,
                "told once")
        opaqueSpy.wait(90000)
        compare(hiddenSpy.count, 0)
        verify(!host.unlocked.visible)
        userCloses(alert)

        TSDevices.setRows([device(3, "Alpha")])
        TSDevices.deviceConnectionChange(TSInfo.DCC_Added, 3)
        tryCompare(screen.inputArea, "selectedDevice", 3, 90000)
        unlockFully(3)
        compare(Globals.isLocaked, false)
        compare(Globals.selectedDevice, 3)
    }

    // An empty field is no password for a device that has one: nothing
    // goes to the device (each wrong attempt counts there) and the screen
    // says what is missing. A device not set up yet has no password, and
    // its first setup starts with the empty one.
    function test_emptyField_data() {
        return [
            {tag: "a device set up: nothing sent, told", identity: -1, sends: false},
            {tag: "a device without a global password: sent, the tutorial starts", identity: 4242, sends: true}
        ]
    }

    function test_emptyField(data) {
        start([device(3, "Alpha")])
        watch()
        TSDevices.setIdentity(3, data.identity)
        clickUnlock()
        const note = part("fieldNote")
        if (data.sends) {
            compare(sent(), [[3, ""]])
            verify(host.alert().callsOf("show").some(c => c.args[0].titleText === "WELCOME"), "no tutorial")
            verify(!note.visible)
            return
        }
        compare(sent(), [], "the empty password went to the device")
        verify(!host.alert().shown)
        verify(note.visible)
        compare(note.text, "Type your global password, then unlock: nothing was sent to your Tessaro.")
        verify(fieldHasFocus())
        keyClick(Qt.Key_Return)
        compare(sent(), [], "Enter in the empty field sent it")
        typePassword("secret")
        verify(!note.visible, "the note stays once the password is typed")
        clickUnlock()
        compare(sent(), [[3, "secret"]])
    }

    // The program empties a typed password when the device it was typed
    // for goes (pulled out and back, or the chosen one of two pulled out
    // while the other stays): the user reads why the field is empty. The
    // password of an earlier unlock, left behind the unlocked screen, is
    // nothing the user typed at the lock screen.
    function test_fieldEmptiedIsTold_data() {
        return [
            {tag: "pulled out and plugged in again", rows: [device(3, "Alpha")], chosen: 3, back: true, told: true},
            {tag: "the chosen of two pulled out", rows: [device(3, "Alpha"), device(4, "Beta")], chosen: 4,
             back: false, told: true},
            {tag: "pulled out while unlocked", rows: [device(3, "Alpha")], chosen: 3, unlocked: true, told: false}
        ]
    }

    function test_fieldEmptiedIsTold(data) {
        start(data.rows)
        watch()
        if (data.rows.length > 1) {
            selectSpy.target = part("selectDevice")
            selectSpy.clear()
            selectSpy.wait(90000)
            part("deviceList").activated(data.rows.findIndex(r => r.id === data.chosen))
        }
        compare(screen.inputArea.selectedDevice, data.chosen)
        if (data.unlocked)
            unlockFully(data.chosen)
        else
            typePassword("secret")
        const left = data.rows.filter(r => r.id !== data.chosen)
        TSDevices.setRows(left)
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, data.chosen)
        if (data.back) {
            TSDevices.setRows(data.rows)
            TSDevices.deviceConnectionChange(TSInfo.DCC_Added, data.chosen)
        }
        verify(screen.visible)
        compare(part("passField").value, "")
        tryCompare(part("deviceList"), "itemCount", data.back ? data.rows.length : left.length, 90000)
        const note = part("fieldNote")
        compare(note.visible, data.told)
        if (data.told)
            compare(note.text, "The device changed: type the password again")
        compare(sent(), data.unlocked ? [[data.chosen, "secret"]] : [])
    }

    // The keys typed on just after the device changed, before the user
    // can have read the note, are the rest of the old device's password:
    // none reaches the emptied field, Return sends nothing, and the note
    // stays; once it has been up a moment, the field takes the password.
    function test_keysTypedOnAfterTheChange() {
        start([device(3, "Alpha"), device(4, "Beta")])
        watch()
        selectSpy.target = part("selectDevice")
        selectSpy.clear()
        selectSpy.wait(90000)
        part("deviceList").activated(1)
        compare(screen.inputArea.selectedDevice, 4)
        typePassword("sec")
        TSDevices.setRows([device(3, "Alpha")])
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 4)
        const note = part("fieldNote")
        verify(note.visible)
        compare(note.text, "The device changed: type the password again")
        keyClick(Qt.Key_R)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_T)
        keyClick(Qt.Key_Return)
        compare(part("passField").value, "", "keys typed before the note was read went into the field")
        compare(sent(), [], "Unlock sent a fragment to the device now chosen")
        verify(note.visible)
        tryVerify(function () { return testCase.fieldHasFocus() }, 90000)
        keyClick(Qt.Key_S)
        compare(part("passField").value, "s")
        // The field tells of its typing a moment later.
        tryVerify(function () { return !note.visible }, 90000)
    }

    // While the halves part, the unlocked window shows between them but
    // takes no click and no shortcut: the device may still go, and what
    // the user opened there stood over the lock screen. Gone then, the
    // halves close at once and the user is told at once; once the unlock
    // has finished, the window is the user's.
    function test_slidingApart_data() {
        return [
            {tag: "the device pulled out as the halves part", removed: true},
            {tag: "the unlock finishes", removed: false}
        ]
    }

    function test_slidingApart(data) {
        start([device(3, "Alpha")])
        watch()
        typePassword("secret")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        compare(unlockSpy.count, 1)
        verify(host.unlocked.visible)
        // Held apart, not yet finished: the window shows whole between them.
        const finishing = part("totallyHiddenTimed")
        finishing.stop()
        tryCompare(screen, "winPosition", screen.width, 90000)
        mouseClick(host, host.width / 2, host.height / 2)
        keyClick(Qt.Key_S, Qt.ControlModifier)
        compare(host.unlockedClicks, 0, "a click reached the unlocked window while the halves part")
        compare(host.unlockedShortcuts, 0, "a shortcut reached the unlocked window while the halves part")
        if (data.removed) {
            TSDevices.setRows([])
            TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 3)
            compare(screen.winPosition, 0, "the halves slide back over the unlocked window")
            compare(opaqueSpy.count, 1)
            verify(!host.unlocked.visible)
            compare(lastShown(host.alert()).titleText, "Device disconnected")
            wait(1000)
            compare(hiddenSpy.count, 0)
            compare(screen.winPosition, 0)
            return
        }
        finishing.start()
        hiddenSpy.wait(90000)
        mouseClick(host, host.width / 2, host.height / 2)
        keyClick(Qt.Key_S, Qt.ControlModifier)
        compare(host.unlockedClicks, 1)
        compare(host.unlockedShortcuts, 1)
    }

    // From the moment the lock begins, while the halves close over the
    // unlocked window, nothing of it is the user's: Tab from the password
    // field, which has the keyboard at once, reaches none of its controls,
    // and a click none; what is typed goes into the field.
    // With no device left the field takes nothing: nor does the unlocked
    // window.
    function test_closingOverTheUnlockedWindow_data() {
        return [
            {tag: "the device pulled out, another listed", removed: true, left: [device(5, "Beta")]},
            {tag: "the device pulled out, none left", removed: true, left: []},
            {tag: "inactivity", removed: false}
        ]
    }

    function test_closingOverTheUnlockedWindow(data) {
        start(data.removed ? [device(3, "Alpha")].concat(data.left) : [device(3, "Alpha")])
        watch()
        if (data.removed && data.left.length > 0)
            part("deviceList").currentIndex = 0
        unlockFully(3)
        host.unlockedStop.forceActiveFocus()
        verify(host.unlockedStop.activeFocus)
        const closing = part("totallyOpaqueTimed")
        if (data.removed) {
            TSDevices.setRows(data.left)
            TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 3)
            TSDevices.currentRemoved()
        } else {
            host.inactivity()
        }
        verify(closing.running)
        verify(host.unlocked.visible, "the halves close over the unlocked window")
        closing.stop()
        const typing = !data.removed || data.left.length > 0
        if (typing)
            verify(fieldHasFocus(), "the password field has no keyboard as the lock begins")
        verify(!host.unlockedStop.activeFocus)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Backtab)
        compare(host.unlockedKeys, 0, "a key reached the unlocked window's control")
        verify(!host.unlockedStop.activeFocus)
        compare(fieldHasFocus(), typing)
        mouseClick(host, host.width * 3 / 4, host.height / 2)
        compare(host.unlockedClicks, 0, "a click reached the unlocked window as the halves close")
        keyClick(Qt.Key_A)
        compare(part("passField").length(), typing ? 1 : 0)
        closing.start()
        opaqueSpy.wait(90000)
        verify(!host.unlocked.visible)
        compare(fieldHasFocus(), typing)
        compare(part("passField").length(), typing ? 1 : 0)
        compare(sent(), [[3, "secret"]], "Return sent nothing")
    }

    // The model tells of the current device's removal before it tells the
    // connection change: pulled out as the halves part, the user is told
    // all the same, once.
    function test_currentRemovedWhileSliding() {
        start([device(3, "Alpha")])
        watch()
        typePassword("secret")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        compare(unlockSpy.count, 1)
        part("totallyHiddenTimed").stop()
        const told = function () {
            return host.alert().callsOf("show").filter(function (c) {
                return c.args[0].titleText === "Device disconnected" }).length
        }
        TSDevices.currentRemoved()
        TSDevices.setRows([])
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 3)
        compare(screen.winPosition, 0)
        verify(!host.unlocked.visible)
        tryVerify(function () { return told() === 1 }, 90000, "the removal as the halves part was not told")
        wait(50)
        compare(told(), 1)
        compare(hiddenSpy.count, 0)
    }

    // Pulled out at any point of the opening slide, the device's removal
    // closes the lock screen whole at once, the unlocked screen hidden in
    // the same turn and never shown again, and the user is told once. The
    // halves still part for a while after the unlock has finished (the
    // screen hidden, the device published): a pull heard then is one of
    // the slide as well. Once they have reached the edges, a pull is an
    // ordinary lock: the halves close over the unlocked window.
    function test_pulledThroughTheSlide_data() {
        return [
            {tag: "as the halves start to part", when: "start", slide: true},
            {tag: "the halves held apart before the unlock finishes", when: "held", slide: true},
            {tag: "the unlock finished, the halves still parting", when: "finished", slide: true},
            {tag: "the halves at the edges", when: "parted", slide: false}
        ]
    }

    function test_pulledThroughTheSlide(data) {
        start([device(3, "Alpha")])
        watch()
        typePassword("secret")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        compare(unlockSpy.count, 1)
        const finishing = part("totallyHiddenTimed")
        if (data.when === "held") {
            finishing.stop()
            tryVerify(function () { return screen.winPosition > screen.width / 2 }, 90000)
        } else if (data.when === "finished") {
            // What the timer does at 650 ms, taken before the halves are
            // through, however busy the machine.
            finishing.stop()
            screen.totallyHidden()
            verify(!screen.visible)
            verify(screen.winPosition < screen.width)
        } else if (data.when === "parted") {
            hiddenSpy.wait(90000)
            tryCompare(screen, "winPosition", screen.width, 90000)
        }
        const told = function () {
            return host.alert().callsOf("show").filter(function (c) {
                return c.args[0].titleText === "Device disconnected" }).length
        }
        // What each frame from the removal on draws.
        const win = testCase.Window.window
        const seen = []
        const look = function () {
            seen.push({unlocked: host.unlocked.visible, lock: screen.visible, at: screen.winPosition})
        }
        win.afterAnimating.connect(look)
        TSDevices.currentRemoved()
        TSDevices.setRows([])
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 3)
        verify(screen.visible)
        compare(screen.locked, true)
        if (!data.slide) {
            verify(host.unlocked.visible, "the halves close over the unlocked window")
            opaqueSpy.wait(90000)
            tryCompare(screen, "winPosition", 0, 90000)
            compare(told(), 0, "an unlock that had finished was told as cut")
        } else {
            compare(screen.winPosition, 0, "the halves did not close at once")
            verify(!host.unlocked.visible, "the unlocked screen stayed under the closed halves")
            verify(opaqueSpy.count >= 1)
            tryVerify(function () { return told() === 1 }, 90000, "the removal as the halves part was not told")
        }
        wait(1000)
        win.afterAnimating.disconnect(look)
        compare(told(), data.slide ? 1 : 0)
        compare(hiddenSpy.count, data.when === "finished" || data.when === "parted" ? 1 : 0)
        verify(screen.visible)
        compare(screen.winPosition, 0)
        if (data.slide) {
            verify(seen.length > 0, "no frame was drawn")
            for (let i = 0; i < seen.length; ++i) {
                verify(!seen[i].unlocked && seen[i].lock && seen[i].at === 0,
                       "frame " + i + " after the removal: " + JSON.stringify(seen[i]))
            }
        }
    }

    function test_changedWhileSliding() {
        start([device(3, "Alpha")])
        watch()
        typePassword("secret")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        compare(unlockSpy.count, 1)
        TSDevices.deviceConnectionChange(TSInfo.DCC_Changed, 255)
        compare(screen.locked, true)
        verify(screen.visible)
        compare(TSDevices.callsOf("forgetGlobalPin").length, 1)
        opaqueSpy.wait(90000)
        verify(!host.unlocked.visible)
        compare(hiddenSpy.count, 0, "the 650 ms timer was stopped")

        // Once hidden, a changed list only refreshes the chooser.
        unlockFully(3)
        const forgets = TSDevices.callsOf("forgetGlobalPin").length
        TSDevices.deviceConnectionChange(TSInfo.DCC_Changed, 255)
        compare(screen.locked, false)
        compare(TSDevices.callsOf("forgetGlobalPin").length, forgets)
    }

    // Hidden behind the unlocked screen, the password field has no
    // keyboard: what the user types there goes elsewhere, whatever the
    // devices and the update server report meanwhile.
    function test_hiddenFieldLetsGo() {
        start([device(3, "Alpha")])
        watch()
        unlockFully(3)
        verify(!fieldHasFocus(), "the hidden field kept the keyboard")
        TSDevices.deviceConnectionChange(TSInfo.DCC_Changed, 255)
        TSDevices.deviceConnectionChange(TSInfo.DCC_Added, 5)
        verify(!fieldHasFocus(), "a device change gave the hidden field the keyboard")
        host.inactivity()
        verify(screen.visible)
        verify(fieldHasFocus(), "the field shown again has no keyboard")
    }

    // A popup over the screen (the licence at the first start) holds the
    // keyboard: a device change gives the field nothing, and the field has
    // it again once the popup has gone. An unlock whose device alert waited
    // behind a popup takes its request back with the answer: shown after
    // the popup, it stood for ever with nothing to hide it.
    function test_popupOverTheScreen() {
        start([device(3, "Alpha")])
        watch()
        const over = host.confirm()
        over.show({titleText: "EULA", closable: false})
        part("passField").deFocus()
        host.forceActiveFocus()
        TSDevices.deviceConnectionChange(TSInfo.DCC_Added, 5)
        verify(!fieldHasFocus(), "a device change gave the field behind the popup the keyboard")

        typePassword("secret")
        clickUnlock()
        compare(sent(), [[3, "secret"]])
        const alert = host.alert()
        verify(!alert.shown)
        compare(Globals.popupQueue.length, 1, "the device alert waits behind the popup")
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        compare(Globals.popupQueue, [], "the answered unlock left its alert waiting")
        compare(alert.callsOf("hide"), [], "a hide of the alert never shown freed the queue under the popup")
        verify(Globals.popupActive)
        compare(unlockSpy.count, 1)

        userCloses(over)
        verify(!alert.shown, "the device alert came after the popup")
        compare(Globals.currentPopup, null)
    }

    function test_fieldAfterPopup() {
        start([device(3, "Alpha")])
        const over = host.confirm()
        over.show({titleText: "EULA"})
        part("passField").deFocus()
        host.forceActiveFocus()
        verify(!fieldHasFocus())
        userCloses(over)
        verify(fieldHasFocus(), "the field has not the keyboard back after the popup")
    }

    function test_locks_data() {
        return [
            {tag: "inactivity", how: "inactivity"},
            {tag: "Log out", how: "logOut"},
            {tag: "removal of the current device", how: "currentRemoved"},
            {tag: "removal of the selected device", how: "removed"}
        ]
    }

    function test_locks(data) {
        start([device(3, "Alpha")])
        watch()
        unlockFully(3)
        compare(Globals.selectedDevice, 3)
        host.views = []
        TSDevices.clearCalls()
        if (data.how === "inactivity")
            host.inactivity()
        else if (data.how === "logOut")
            host.logOut()
        else if (data.how === "currentRemoved")
            TSDevices.currentRemoved()
        else
            TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 3)
        verify(screen.visible)
        compare(screen.locked, true)
        compare(Globals.selectedDevice, -1)
        compare(Globals.isViewOnlyMode, false)
        compare(Globals.viewOnlyDeviceID, -1)
        verify(host.views.indexOf("none") >= 0)
        verify(TSDevices.callsOf("forgetGlobalPin").length >= 1)
        verify(fieldHasFocus())
        opaqueSpy.wait(90000)
        verify(!host.unlocked.visible)
        tryCompare(screen, "winPosition", 0, 90000)
    }

    function test_sessionPasswordsEndWithLock_data() {
        return [
            {tag: "Use for current session turns to Don't use", mode: 2, after: 0, refreshes: 1},
            {tag: "Always use stays", mode: 1, after: 1, refreshes: 0}
        ]
    }

    function test_sessionPasswordsEndWithLock(data) {
        start([device(3, "Alpha")])
        watch()
        TSSettings.writeSetting("AppSettings.storePasswordsMode", data.mode)
        screen.lock()
        compare(Number(TSSettings.readSetting("AppSettings.storePasswordsMode")), data.after)
        compare(refreshSpy.count, data.refreshes)
    }

    function test_altClick_data() {
        return [
            {tag: "with a device and a password", rows: [device(3, "Alpha")], password: "secret"},
            {tag: "with no device and an empty field", rows: [], password: ""}
        ]
    }

    function test_altClick(data) {
        start(data.rows)
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 1)
        if (data.password)
            typePassword(data.password)
        clickUnlock(Qt.AltModifier)
        compare(Number(TSSettings.readSetting("AppSettings.storePasswordsMode")), 0)
        compare(host.quits, 1)
        compare(sent(), [])
        // A plain click afterwards is no Alt-click.
        clickUnlock()
        compare(host.quits, 1)
    }

    function test_updateServerAlerts() {
        start([device(3, "Alpha")])
        const alert = host.alert()
        TSApplication.alert(TSInfo.UC_firmware, 500, "Update now", new Date(Date.UTC(2026, 0, 2)))
        let config = lastShown(alert)
        compare(config.timedConfirm, true)
        compare(config.popupId, "", "no Never show again")
        compare(config.titleText, Globals.getSeverityString(500))
        compare(config.okButtonText, "I ACKNOWLEDGE")
        compare(config.bodyText, "Update now")
        compare(config.closable, true)
        compare(config.noButtons, false)
        userCloses(alert)

        const first = new Date(Date.UTC(2026, 0, 2))
        const second = new Date(Date.UTC(2026, 0, 3))
        TSApplication.alert(TSInfo.UC_firmware, 501, "<b>one</b>", first)
        config = lastShown(alert)
        compare(config.timedConfirm, false)
        compare(config.popupId, "~" + first.getTime() + "-501")
        compare(config.bodyText, "&lt;b&gt;one&lt;/b&gt;", "the server's text is shown as written")
        userCloses(alert)
        TSApplication.alert(TSInfo.UC_firmware, 501, "two", second)
        compare(lastShown(alert).popupId, "~" + second.getTime() + "-501")
        verify(lastShown(alert).popupId !== "~" + first.getTime() + "-501")
    }

    function test_biometry() {
        start([device(3, "Alpha")])
        watch()
        Handlers.bioPassIsAvailable("newPassword", true)
        compare(screen.bioPassAvailable, false, "another window's answer")
        Handlers.bioPassIsAvailable("lockWindow", true)
        compare(screen.bioPassAvailable, true)
        compare(part("passField").placeholder, "Biometry available")
        verify(String(part("unlockImg").source).indexOf("image://icons/finger#white") === 0)
        clickUnlock()
        compare(TSPassMan.callsOf("requestPassword"), [[3, TSInfo.WT_bitCoin, ""]])
        compare(sent(), [])
        Handlers.bioQueryComplete("lockWindow", TSInfo.WT_bitCoin, "", "stored")
        compare(sent(), [[3, "stored"]])
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        compare(TSPassMan.callsOf("storePassword"), [], "a released password is not stored again")

        Handlers.bioQueryFailed("lockWindow", "1", TSInfo.WT_bitCoin, "")
        compare(screen.bioPassAvailable, false)
        compare(screen.temporaryDisableBiometry, true)
        compare(part("passField").placeholder, "Enter your global password")
    }

    function test_typedPasswordOffered_data() {
        return [
            {tag: "none stored yet: stored", stored: false},
            {tag: "another stored: asks to replace", stored: true}
        ]
    }

    function test_typedPasswordOffered(data) {
        start([device(3, "Alpha")])
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 1)
        Handlers.availabilityBio = true
        TSPassMan.globalStored = data.stored
        typePassword("typed")
        tryCompare(screen, "biometrySavePass", true, 90000)
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        compare(screen.biometrySavePass, false)
        if (!data.stored) {
            compare(TSPassMan.callsOf("storePassword"), [[3, TSInfo.WT_bitCoin, "", true, true]])
            return
        }
        compare(TSPassMan.callsOf("storePassword"), [])
        const confirm = host.confirm()
        const config = lastShown(confirm)
        compare(config.titleText, "WARNING")
        compare(config.okButtonText, "Replace")
        compare(TSApplication.callsOf("wipe"), [], "kept for the answer")
        userCloses(confirm)
        compare(TSPassMan.callsOf("storePassword"), [[3, TSInfo.WT_bitCoin, "", true, true]])
        compare(TSApplication.callsOf("wipe"), [[5]])
    }
}
