import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The popup base's life cycle in the harness's main window: showing and
// hiding with their 275 ms completions and the held buttons, the keys, the
// backdrop and the panel, the help button, parking, the scaled panel, the
// picture that never comes, and closing on device removal and on the
// inactivity lock.
Item {
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    HarnessCase {
        id: testCase
        name: "PopupLifeCycle"
        when: windowShown

        property var events: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            events = []
            TestSupport.clearOpenedUrls()
        }

        function cleanup() {
            frame.clear()
        }

        // Tests that only need the order of events shorten the delays
        // (frame.transitionDelayMs = 50); the rest keep the program's.
        function note(name) {
            return function () { testCase.events = testCase.events.concat([name]) }
        }

        function recorded(config) {
            const all = {
                confirmCallback: note("confirm"),
                closeCallback: note("close"),
                anyCallback: note("any"),
                hiddenCallback: note("hidden")
            }
            const keys = Object.keys(config || {})
            for (let i = 0; i < keys.length; ++i)
                all[keys[i]] = config[keys[i]]
            return all
        }

        function showUp(popup, config) {
            const before = popup.shownCount
            popup.show(config === undefined ? {} : config)
            tryCompare(popup, "shownCount", before + 1, 90000)
            verify(popup.visible)
        }

        // A point on the panel that no content item covers.
        function panelPoint(popup) {
            const panel = popup.contentRect
            return panel.mapToItem(frame.content, panel.width - 40, panel.height - 10)
        }

        function besidePanel(popup) {
            return {x: 20, y: 20}
        }

        function test_showAndHide() {
            const popup = frame.make("life")
            compare(popup.state, "Hidden")
            verify(!popup.visible)
            compare(popup.opacity, 0)
            popup.show({titleText: "T"})
            compare(popup.state, "Shown")
            compare(popup.opacity, 1)
            verify(Globals.popupActive)
            verify(!Globals.allowAnyTSButtons)
            compare(Globals.currentPopup.thisObj, popup)
            compare(popup.titleText, "T")
            // The picture of the screens comes, and the popup with it.
            tryVerify(function () { return popup.visible }, 90000)
            verify(popup.shownCount === 0 || Globals.allowAnyTSButtons)
            tryCompare(popup, "shownCount", 1, 90000)
            verify(Globals.allowAnyTSButtons)
            verify(Globals.popupActive)
            compare(frame.host.grabsAsked, 1)
            compare(popup.width, frame.width)
            compare(popup.height, frame.height)
            verify(popup.activeFocus)
            // The panel: 700 wide, 25 above and below the content, which is
            // 650 wide and as high as its items reach.
            const content = findChild(popup, "content")
            const reach = Math.max(popup.box.y + popup.box.height,
                                   popup.contentButton.y + popup.contentButton.height,
                                   popup.actionButton.y + popup.actionButton.height)
            compare(content.height, reach)
            compare(content.width, 650)
            compare(popup.contentRect.width, 700)
            compare(popup.contentRect.height, reach + 50)
            compare(content.mapToItem(popup.contentRect, 0, 0).y, 25)

            popup.hide()
            compare(popup.state, "Hidden")
            compare(popup.opacity, 0)
            compare(Globals.currentPopup, null)
            verify(!Globals.allowAnyTSButtons)
            verify(Globals.popupActive)
            tryCompare(popup, "hiddenCount", 1, 90000)
            verify(!popup.visible)
            verify(!Globals.popupActive)
            verify(Globals.allowAnyTSButtons)
            compare(popup.shownCount, 1)
        }

        // The popup's own buttons and every other TSButton ignore clicks
        // from the start of each show or hide until its completion.
        function test_buttonsHeld_data() {
            return [
                {tag: "show", start: function (p) { p.show({}) }, signal: "shownCount"},
                {tag: "hide", start: function (p) { p.hide() }, signal: "hiddenCount", shownFirst: true},
                {tag: "confirm", start: function (p) { p.actionConfirm() }, signal: "hiddenCount", shownFirst: true},
                {tag: "cancel", start: function (p) { p.actionCancel() }, signal: "hiddenCount", shownFirst: true},
                {tag: "show with its own completion", start: function (p) { p.show({}, function () {}) },
                 signal: "shownCount", stayHeld: true},
            ]
        }

        function test_buttonsHeld(data) {
            const popup = frame.make("life")
            if (data.shownFirst)
                showUp(popup)
            const before = popup[data.signal]
            const started = Date.now()
            data.start(popup)
            verify(!Globals.allowAnyTSButtons)
            popup.actionButton.forceClick()
            compare(popup.actionClicks, 0)
            tryVerify(function () { return popup[data.signal] === before + 1 }, 90000)
            // Qt's coarse timers may fire up to 5 % early.
            verify(Date.now() - started >= 260, "completed after " + (Date.now() - started) + " ms")
            compare(Globals.allowAnyTSButtons, !data.stayHeld)
            if (!data.stayHeld && popup.state === "Shown") {
                popup.actionButton.forceClick()
                compare(popup.actionClicks, 1)
            }
        }

        function test_hideDuringShow() {
            const popup = frame.make("life")
            let completed = false
            popup.show({}, function () { completed = true })
            popup.hide()
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(popup.shownCount, 0)
            verify(!completed)
            verify(!popup.visible)
            verify(!Globals.popupActive)
            verify(Globals.allowAnyTSButtons)
            // The picture of the cancelled show, arriving during the hide,
            // did not bring it up.
            compare(popup.visibleChanges, [])
        }

        function test_beforeHideRefuses() {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            showUp(popup, recorded())
            popup.allowHide = false
            let called = false
            popup.hide(function () { called = true })
            popup.actionCancel()
            compare(popup.state, "Shown")
            compare(popup.opacity, 1)
            verify(Globals.allowAnyTSButtons)
            verify(Globals.popupActive)
            compare(Globals.currentPopup.thisObj, popup)
            verify(!called)
            popup.allowHide = true
            popup.hide()
            tryCompare(popup, "hiddenCount", 1, 90000)
            verify(!called)
        }

        function test_hideWhileHidden() {
            const popup = frame.make("life")
            Globals.popupActive = true
            let called = 0
            popup.hide(function () { ++called })
            compare(called, 1)
            verify(!Globals.popupActive)
            verify(Globals.allowAnyTSButtons)
            compare(popup.hiddenCount, 0)
        }

        function test_keys_data() {
            return [
                {tag: "Escape cancels", key: Qt.Key_Escape, closable: true, events: ["close", "any", "hidden"]},
                {tag: "Return calls onReturn", key: Qt.Key_Return, closable: true, events: ["return"], stays: true},
                {tag: "Enter calls onReturn", key: Qt.Key_Enter, closable: true, events: ["return"], stays: true},
                {tag: "Return without onReturn", key: Qt.Key_Return, closable: true, noReturn: true, events: [],
                 stays: true},
                {tag: "Escape, not closable", key: Qt.Key_Escape, closable: false, events: [], stays: true},
                {tag: "Return, not closable", key: Qt.Key_Return, closable: false, events: [], stays: true},
                {tag: "Enter, not closable", key: Qt.Key_Enter, closable: false, events: [], stays: true},
            ]
        }

        function test_keys(data) {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            popup.onReturn = data.noReturn ? null : note("return")
            showUp(popup, recorded({closable: data.closable}))
            verify(popup.activeFocus)
            keyClick(data.key)
            if (data.stays) {
                compare(popup.state, "Shown")
                // Nothing runs later either: hiding now completes at once
                // with the hide's own steps only.
                popup.hide()
                tryCompare(popup, "hiddenCount", 1, 90000)
                compare(events, data.events.concat(["hidden"]))
            } else {
                tryCompare(popup, "hiddenCount", 1, 90000)
                compare(events, data.events)
            }
            // The popup keeps these keys to itself.
            compare(frame.keysPassed, [])
        }

        function test_otherKeysPass() {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            showUp(popup)
            keyClick(Qt.Key_A)
            compare(frame.keysPassed, [Qt.Key_A])
            compare(popup.state, "Shown")
        }

        function test_clicks_data() {
            return [
                {tag: "panel", where: "panel", background: 1, events: [], stays: true},
                {tag: "content item", where: "content", background: 0, events: [], stays: true, contentClicks: 1},
                {tag: "beside the panel", where: "beside", background: 0, events: ["close", "any", "hidden"]},
                {tag: "beside, not closable", where: "beside", closable: false, background: 0, events: [],
                 stays: true},
            ]
        }

        function test_clicks(data) {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            showUp(popup, recorded({closable: data.closable !== false}))
            let point
            let target = frame.content
            if (data.where === "panel") {
                point = panelPoint(popup)
            } else if (data.where === "content") {
                target = popup.contentButton
                point = {x: 10, y: 10}
            } else {
                point = besidePanel(popup)
            }
            click(target, point.x, point.y)
            compare(popup.backgroundClicks, data.background)
            compare(popup.contentButton.clicks, data.contentClicks || 0)
            if (data.stays) {
                compare(popup.state, "Shown")
                popup.hide()
            }
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, data.stays ? data.events.concat(["hidden"]) : data.events)
            // The screens beneath never saw a click.
            compare(frame.host.screenClicks, 0)
        }

        // Parked (forceVisible false), the popup stays visible, transparent
        // and out of the way; its items keep their state, and it comes back
        // with the configuration it held.
        function test_parked() {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            showUp(popup, recorded({titleText: "kept"}))
            popup.box.ticked = true
            popup.forceVisible = false
            popup.hide(note("parked"), true)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, ["parked", "hidden"])
            verify(popup.visible)
            compare(popup.opacity, 0)
            verify(!Globals.popupActive)
            const changes = popup.visibleChanges.length
            // Clicks where the panel and the backdrop were reach the screens.
            const panel = popup.contentRect
            click(frame.content, frame.width / 2, frame.height / 2)
            click(frame.content, 20, 20)
            compare(frame.host.screenClicks, 2)
            compare(popup.backgroundClicks, 0)
            compare(events, ["parked", "hidden"])

            popup.show(false, function () { popup.forceVisible = true; Globals.allowAnyTSButtons = true })
            tryCompare(popup, "shownCount", 2, 90000)
            compare(popup.visibleChanges.length, changes)
            verify(popup.box.ticked)
            compare(popup.titleText, "kept")
            verify(Globals.allowAnyTSButtons)
            // Back in the middle, taking its clicks again.
            click(frame.content, frame.width / 2, frame.height / 2)
            compare(frame.host.screenClicks, 2)
            compare(popup.backgroundClicks, 1)
        }

        function test_helpButton_data() {
            return [
                {tag: "no address", url: "", visible: false},
                {tag: "https", url: "https://example.com/help", visible: true, opened: ["https://example.com/help"]},
                // Through the link gate: what it refuses stays closed.
                {tag: "plain http", url: "http://example.com/help", visible: true, opened: []},
            ]
        }

        function test_helpButton(data) {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            showUp(popup, {contextualHelpUrl: data.url})
            const button = findChild(popup, "helpButton")
            compare(button.visible, data.visible)
            if (!data.visible)
                return
            // 25 from the panel's top and right edges.
            const panel = popup.contentRect
            compare(button.y, 25)
            compare(button.x + button.width, panel.width - 25)
            compare(button.width, 20)
            const icon = findChild(popup, "helpIcon")
            compare(icon.source.toString(), "image://icons/info#" + Colors.menuMouseHover)
            compare(icon.sourceSize.width, 16)
            const tip = findChild(popup, "helpTip")
            mouseMove(frame.content, 5, 5)
            tryVerify(function () { return !tip.visible }, 90000)
            mouseMove(button, 10, 10)
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, "More info")
            verify(tip.x + tip.width <= 0)
            click(button, 10, 10)
            compare(TestSupport.openedUrls(), data.opened)
            // Opening help answers nothing.
            compare(popup.state, "Shown")
            compare(popup.backgroundClicks, 0)
            // By keys: the first stop of the popup's round, at its top, read
            // as the button "More info" with its ring; Return and Space
            // open the help as the click does, and answer nothing either.
            mouseMove(frame.content, 5, 5)
            const area = findChild(popup, "helpArea")
            for (const key of [Qt.Key_Return, Qt.Key_Space]) {
                TestSupport.clearOpenedUrls()
                popup.forceActiveFocus(Qt.PopupFocusReason)
                keyClick(Qt.Key_Tab)
                compare(popup.Window.window.activeFocusItem, area)
                compare(area.Accessible.role, Accessible.Button)
                compare(area.Accessible.name, "More info")
                verify(findChild(area, "focusRing").visible)
                keyClick(key)
                compare(TestSupport.openedUrls(), data.opened)
                compare(popup.state, "Shown")
            }
        }

        function test_colours() {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            showUp(popup, {inverted: true})
            compare(popup.contentRect.color, Colors.popupinvertedbg)
            popup.hide()
            tryCompare(popup, "hiddenCount", 1, 90000)
            showUp(popup, {})
            compare(popup.contentRect.color, Colors.popup)
            compare(findChild(popup, "bgBlack").color, Colors.bg)
            compare(findChild(popup, "bgBlack").opacity, 0.5)
        }

        // A window smaller than the design size draws the panel smaller,
        // centred; the backdrop still covers the whole window.
        function test_scaledPanel() {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            frame.host.scaler.scale = 0.5
            showUp(popup)
            const panel = popup.contentRect
            compare(panel.scale, 0.5)
            const topLeft = panel.mapToItem(frame.content, 0, 0)
            const bottomRight = panel.mapToItem(frame.content, panel.width, panel.height)
            fuzzyCompare(bottomRight.x - topLeft.x, 350, 0.5)
            fuzzyCompare((topLeft.x + bottomRight.x) / 2, frame.width / 2, 0.5)
            fuzzyCompare((topLeft.y + bottomRight.y) / 2, frame.height / 2, 0.5)
            const backdrop = findChild(popup, "bgBlack")
            compare(backdrop.width, frame.width)
            compare(backdrop.height, frame.height)
        }

        // The first popup comes on screen without its effects (the blurred
        // backdrop, the card's shadow), whose shaders a slow renderer
        // compiles for most of a second; they follow once it has been on
        // screen for two frames, and later popups show with them at once.
        function test_effectsFollowTheFirstPopup() {
            Globals.popupEffectsReady = false
            frame.transitionDelayMs = 50
            const first = frame.make("life")
            const blur = findChild(first, "blurry")
            const shadow = findChild(first, "cardShadow")
            // What the popup carries as it appears.
            const seen = []
            const look = function () {
                if (first.visible)
                    seen.push({blur: blur.visible, shadow: shadow.shadowEnabled})
            }
            first.visibleChanged.connect(look)
            first.show({})
            tryCompare(Globals, "popupEffectsReady", true, 90000)
            first.visibleChanged.disconnect(look)
            compare(JSON.stringify(seen), JSON.stringify([{blur: false, shadow: false}]))
            verify(blur.visible)
            verify(shadow.shadowEnabled)
            first.hide()
            tryCompare(first, "hiddenCount", 1, 90000)
            verify(!blur.visible)
            const second = frame.make("life")
            second.show({})
            tryVerify(function () { return second.visible }, 90000)
            verify(findChild(second, "blurry").visible)
            verify(findChild(second, "cardShadow").shadowEnabled)
        }

        // The picture never comes (the window is not exposed): the popup
        // shows over the plain backdrop once its show completes rather than
        // hold the screen while invisible.
        function test_pictureNeverComes() {
            const popup = frame.make("life")
            frame.host.holdGrabs = true
            popup.show(recorded())
            compare(frame.host.grabsAsked, 1)
            verify(!popup.visible)
            tryCompare(popup, "shownCount", 1, 90000)
            verify(popup.visible)
            verify(Globals.popupActive)
            compare(findChild(popup, "shader").source.toString(), "")
            verify(findChild(popup, "bgBlack").visible)
            // It is usable: it has the keys and cancels.
            verify(popup.activeFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, ["close", "any", "hidden"])
            verify(!Globals.popupActive)
        }

        // Without a window to take a picture of, the popup shows at once.
        function test_noWindowToGrab() {
            frame.transitionDelayMs = 50
            const popup = frame.make("life")
            Globals.mainWindowRoot = null
            popup.show({})
            verify(popup.visible)
            tryCompare(popup, "shownCount", 1, 90000)
        }

        // A click on the backdrop while a program's hide() runs cancels
        // nothing: the popup is going, and no cancel callback may run.
        function test_backdropAfterProgramHide() {
            const popup = frame.make("life")
            showUp(popup, recorded())
            popup.hide(note("hide callback"))
            // At once, into the hide that runs.
            clickAtOnce(frame.content, 20, 20)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, ["hide callback", "hidden"])
            // The click did not fall through to the screens either.
            compare(frame.host.screenClicks, 0)
            verify(Globals.allowAnyTSButtons)
            verify(!Globals.popupActive)
        }

        function test_closesItself_data() {
            return [
                {tag: "device removed", raise: function () { TSDevices.currentRemoved() }},
                {tag: "inactivity lock", raise: function () { Globals.killPopups() }},
            ]
        }

        function test_closesItself(data) {
            frame.transitionDelayMs = 50
            const shown = frame.make("shown")
            const idle = frame.make("idle")
            showUp(shown, recorded())
            data.raise()
            compare(shown.state, "Hidden")
            tryCompare(shown, "hiddenCount", 1, 90000)
            // Only the hide's own steps: no confirm, close or any callback.
            compare(events, ["hidden"])
            compare(idle.hiddenCount, 0)
            verify(!Globals.popupActive)
            verify(Globals.allowAnyTSButtons)
        }

        function test_survivesDisconnect_data() {
            return test_closesItself_data()
        }

        function test_survivesDisconnect(data) {
            frame.transitionDelayMs = 50
            const staying = frame.make("staying")
            const other = frame.make("other")
            showUp(staying, recorded({surviveDisconnect: true}))
            data.raise()
            compare(staying.state, "Shown")
            // The hidden popups let go of the flag, so a further request is
            // shown at once, over the one that stayed.
            verify(!Globals.popupActive)
            compare(other.show({}), undefined)
            compare(other.state, "Shown")
            tryCompare(other, "shownCount", 1, 90000)
            compare(staying.hiddenCount, 0)
            compare(events, [])
        }
    }
}
