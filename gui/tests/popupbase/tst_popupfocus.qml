import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A popup on screen holds the keyboard: Tab and Shift+Tab go round its own
// items and never reach the window's items behind it, something behind it
// that takes the focus gives it back at once, and Escape still cancels once
// Tab has moved the focus onto a button or into an empty field. A popup shown over the one that
// holds the keyboard takes it.
Item {
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: behindComponent
        Rectangle {
            width: 40
            height: 40
            activeFocusOnTab: true
        }
    }

    HarnessCase {
        id: testCase
        name: "PopupFocus"
        when: windowShown

        property var behind: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            frame.transitionDelayMs = 50
            // Items of the screens, in the round of Tab before and after
            // the popups.
            behind = [behindComponent.createObject(frame.content), behindComponent.createObject(frame.content)]
        }

        function cleanup() {
            for (const item of behind)
                item.destroy()
            behind = []
            frame.clear()
        }

        function focused() {
            return frame.activeFocusItem
        }

        function inside(popup, item) {
            for (; item; item = item.parent) {
                if (item === popup)
                    return true
            }
            return false
        }

        function showUp(popup, config) {
            const before = popup.shownCount
            popup.show(config === undefined ? {} : config)
            tryCompare(popup, "shownCount", before + 1, 90000)
            verify(inside(popup, focused()), "the popup shown has not the keyboard: " + focused())
        }

        // A popup whose box and action button are in the round of Tab.
        function tabbable(id) {
            const popup = frame.make(id)
            popup.box.activeFocusOnTab = true
            popup.actionButton.activeFocusOnTab = true
            return popup
        }

        function test_tabGoesRound_data() {
            return [
                {tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, order: ["box", "actionButton"]},
                {tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier,
                 order: ["actionButton", "box"]},
            ]
        }

        function test_tabGoesRound(data) {
            const popup = tabbable("focus")
            showUp(popup)
            const seen = []
            for (let i = 0; i < 6; ++i) {
                keyClick(data.key, data.modifiers)
                verify(inside(popup, focused()), "Tab " + (i + 1) + " left the popup for " + focused())
                seen.push(focused().objectName)
            }
            compare(seen, data.order.concat(data.order, data.order))
            compare(frame.keysPassed.filter(function (key) { return key !== Qt.Key_Shift }), [])
        }

        function test_nothingToGoTo() {
            const popup = frame.make("plain")
            showUp(popup)
            keyClick(Qt.Key_Tab)
            verify(inside(popup, focused()), "Tab left a popup with nothing to go to")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(inside(popup, focused()), "Shift+Tab left a popup with nothing to go to")
        }

        function test_focusTakenBehind() {
            const popup = tabbable("focus")
            showUp(popup)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            compare(focused(), popup.actionButton)
            behind[0].forceActiveFocus()
            compare(focused(), popup.actionButton, "the screen behind took the keyboard from the popup")
            // Gone, the popup holds nothing back.
            popup.hide()
            tryCompare(popup, "hiddenCount", 1, 90000)
            behind[0].forceActiveFocus()
            compare(focused(), behind[0])
        }

        function test_keysOnTheFocusedButton_data() {
            return [
                {tag: "Escape cancels", key: Qt.Key_Escape, clicks: 0, hidden: true},
                {tag: "Space presses", key: Qt.Key_Space, clicks: 1, hidden: true},
                {tag: "Return presses", key: Qt.Key_Return, clicks: 1, hidden: true},
            ]
        }

        function test_keysOnTheFocusedButton(data) {
            const popup = tabbable("focus")
            showUp(popup)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            compare(focused(), popup.actionButton)
            verify(findChild(popup.actionButton, "focusRing").visible, "the focused button shows no focus")
            keyClick(data.key)
            compare(popup.actionClicks, data.clicks)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(frame.keysPassed, [])
        }

        // A field takes the first Escape back from its text; in the field
        // emptied, the next closes the popup.
        function test_escapeInAField() {
            const popup = frame.make("field")
            const field = Qt.createQmlObject("import com.quennic.tessaro 1.0; TSSearch { width: 200; height: 40 }",
                                             popup.box)
            showUp(popup)
            field.forceFocus()
            field.value = "abc"
            keyClick(Qt.Key_Escape)
            compare(field.value, "")
            wait(3 * frame.transitionDelayMs)
            compare(popup.state, "Shown")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(frame.keysPassed, [])
        }

        // Closed, a popup gives the keyboard back to what had it before it
        // came, also after another popup that waited for it; with that item
        // gone, to the first control the screens show in the round of Tab,
        // never to a popup no longer on screen nor to the window.
        function test_focusGoesBack_data() {
            return [
                {tag: "one popup", queued: false, openerGone: false, opener: 1},
                {tag: "a queued popup after it", queued: true, openerGone: false, opener: 1},
                {tag: "the opener hidden meanwhile", queued: false, openerGone: true, opener: 1},
                // A scope: given the focus while the popup still holds it, it
                // would hand it back to the popup.
                {tag: "the screens' own level had it", queued: false, openerGone: false, opener: -1},
            ]
        }

        function test_focusGoesBack(data) {
            const first = tabbable("first")
            const second = tabbable("second")
            const opener = data.opener < 0 ? frame.content : behind[data.opener]
            opener.forceActiveFocus(Qt.TabFocusReason)
            showUp(first)
            if (data.queued)
                second.show({})
            keyClick(Qt.Key_Tab)
            if (data.openerGone)
                opener.visible = false
            keyClick(Qt.Key_Escape)
            tryCompare(first, "hiddenCount", 1, 90000)
            if (data.queued) {
                tryCompare(second, "shownCount", 1, 90000)
                verify(inside(second, focused()), "the queued popup has not the keyboard")
                keyClick(Qt.Key_Escape)
                tryCompare(second, "hiddenCount", 1, 90000)
            }
            verify(focused() !== null)
            verify(!inside(first, focused()) && !inside(second, focused()),
                   "the keyboard stayed on a popup gone: " + focused())
            if (!data.openerGone)
                compare(focused(), opener)
            else
                compare(focused(), behind[0])
        }

        // Every button of a popup is in the round of Tab without the popup
        // asking, a disabled one left out; Return presses the one reached.
        function test_buttonsAreTabStops_data() {
            return [
                {tag: "enabled", disabled: false, order: ["actionButton", "actionButton"], clicks: 1},
                {tag: "disabled", disabled: true, order: ["", ""], clicks: 0},
            ]
        }

        function test_buttonsAreTabStops(data) {
            const popup = frame.make("buttons")
            popup.actionButton.btnDisabled = data.disabled
            showUp(popup)
            const seen = []
            for (let i = 0; i < 2; ++i) {
                keyClick(Qt.Key_Tab)
                verify(inside(popup, focused()), "Tab left the popup for " + focused())
                seen.push(focused() === popup ? "" : focused().objectName)
            }
            compare(seen, data.order)
            keyClick(Qt.Key_Return)
            compare(popup.actionClicks, data.clicks)
        }

        // A popup that comes gives the keyboard to its default item, so
        // that Return answers it at once; one that has none holds it
        // itself. The item that had it before, hidden meanwhile, keeps
        // nothing, and the keyboard comes back to the opener when the
        // popup goes.
        function test_defaultItemTakesTheKeyboard_data() {
            return [
                {tag: "default button", withDefault: true},
                {tag: "no default", withDefault: false},
            ]
        }

        function test_defaultItemTakesTheKeyboard(data) {
            const popup = frame.make("default")
            if (data.withDefault)
                popup.defaultFocusItem = popup.actionButton
            behind[0].forceActiveFocus(Qt.TabFocusReason)
            showUp(popup)
            compare(focused(), data.withDefault ? popup.actionButton : popup)
            if (data.withDefault)
                verify(findChild(popup.actionButton, "focusRing").visible, "the default button shows no focus")
            keyClick(Qt.Key_Space)
            if (data.withDefault) {
                compare(popup.actionClicks, 1)
            } else {
                compare(popup.actionClicks, 0)
                popup.hide()
            }
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(focused(), behind[0])
        }

        // Keys typed while a popup comes (before it can show, while the
        // picture behind it is taken), and while the popup before it goes,
        // reach the field that takes the keyboard once it shows, whole and
        // in order; none reaches the screens behind.
        function test_typedWhileComing_data() {
            return [
                {tag: "while it comes", after: false},
                {tag: "while the one before goes", after: true},
            ]
        }

        function test_typedWhileComing(data) {
            frame.transitionDelayMs = 250
            const first = frame.make("first")
            const prompt = frame.make("prompt")
            const field = Qt.createQmlObject("import com.quennic.tessaro 1.0; TSSearch { width: 200; height: 40 }",
                                             prompt.box)
            prompt.visibleChanged.connect(function () {
                if (prompt.visible)
                    field.forceFocus()
            })
            if (data.after) {
                showUp(first)
                first.hide(function () { prompt.show({}) }, true)
            } else {
                prompt.show({})
            }
            verify(!prompt.visible, "the popup showed at once: nothing is typed ahead of it")
            keyClick(Qt.Key_P)
            keyClick(Qt.Key_Q)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_5)
            tryCompare(prompt, "shownCount", 1, 90000)
            compare(field.value, "pq5")
            keyClick(Qt.Key_Z)
            compare(field.value, "pq5z")
            compare(frame.keysPassed.filter(function (key) { return key !== Qt.Key_Shift }), [])
        }

        // With nothing in the popup to take them, the keys typed ahead go
        // nowhere: not to the popup's buttons, not behind it.
        function test_typedAheadWithNoField() {
            frame.transitionDelayMs = 250
            const popup = frame.make("nofield")
            behind[0].forceActiveFocus(Qt.TabFocusReason)
            popup.show({})
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Space)
            tryCompare(popup, "shownCount", 1, 90000)
            compare(popup.actionClicks, 0)
            compare(popup._typedAhead, "")
            compare(frame.keysPassed, [])
        }

        function test_popupOverTakesTheKeyboard() {
            const under = tabbable("under")
            const over = tabbable("over")
            showUp(under, {surviveDisconnect: true})
            // The hidden popups free the flag, so the next is shown at once,
            // over the one that stays.
            TSDevices.currentRemoved()
            showUp(over)
            keyClick(Qt.Key_Tab)
            verify(inside(over, focused()), "the popup under took the keyboard back from the one over it")
        }
    }
}
