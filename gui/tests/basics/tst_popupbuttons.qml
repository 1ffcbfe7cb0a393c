import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The popup action button (countdown, underlap, the click gate) and the
// action-and-cancel pair that cancels its popup.
Item {
    id: root
    width: 800
    height: 400

    Component {
        id: buttonComponent
        PopupStandardButton {
            btnText: "OK"
            property int clicks: 0
            onClicked: ++clicks
        }
    }

    // A button inside a panel; a visibility handler, on the panel or on the
    // button itself, starts a count on every change, as the generic
    // confirmation popup does.
    Component {
        id: panelComponent
        Item {
            property alias button: inner
            property bool onPanel: true
            property int starts: 0
            width: 300
            height: 60
            onVisibleChanged: {
                if (onPanel) {
                    ++starts
                    inner.startTimer(3)
                }
            }
            PopupStandardButton {
                id: inner
                btnText: "OK"
                property int clicks: 0
                onClicked: ++clicks
                onVisibleChanged: {
                    if (!parent.onPanel) {
                        ++parent.starts
                        startTimer(3)
                    }
                }
            }
        }
    }

    Component {
        id: popupComponent
        StandInPopup {
            transitionDelayMs: 250
        }
    }

    Component {
        id: pairComponent
        PopupStandardButtonWithCancel {
            btnText: "Send"
            // "clicked", "cancelled:<actionCancel calls so far>", in order.
            property var events: []
            onClicked: events = events.concat(["clicked"])
            onCancelled: events = events.concat(["cancelled:" + (popupRoot ? popupRoot.callsOf("actionCancel").length : -1)])
        }
    }

    Rectangle {
        id: neighbour
        x: 20
        y: 300
        width: 200
        height: 50
    }

    HarnessCase {
        name: "PopupButtons"
        when: windowShown

        function inner(button) {
            return findChild(button, "button")
        }

        function shown(button) {
            return inner(button).btnText
        }

        function makeButton(properties) {
            return createTemporaryObject(buttonComponent, root, properties || {})
        }

        function cleanup() {
            Globals.allowAnyTSButtons = true
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
        }

        // --- countdown ---

        function test_countdown_data() {
            return [
                {tag: "enabled", btnDisabled: false},
                {tag: "ends while disabled", btnDisabled: true},
            ]
        }

        function test_countdown(data) {
            const button = makeButton({btnDisabled: data.btnDisabled})
            const started = Date.now()
            button.startTimer(3)
            compare(shown(button), "OK (3)")
            compare(inner(button).btnDisabled, true)
            // At once: while it counts down the button is to refuse clicks.
            clickAtOnce(button)
            button.forceClick()
            tryCompare(inner(button), "btnText", "OK (2)", 90000)
            clickAtOnce(button)
            tryCompare(inner(button), "btnText", "OK (1)", 90000)
            button.forceClick()
            tryCompare(inner(button), "btnText", "OK", 90000)
            verify(Date.now() - started >= 2900, "ended after " + (Date.now() - started) + " ms")
            compare(button.clicks, 0)
            compare(inner(button).btnDisabled, data.btnDisabled)
            if (data.btnDisabled)
                clickAtOnce(button)
            else
                click(button)
            compare(button.clicks, data.btnDisabled ? 0 : 1)
        }

        function test_countClamped_data() {
            return [
                {tag: "0", seconds: 0, count: 0},
                {tag: "-2", seconds: -2, count: 0},
                {tag: "not a number", seconds: "soon", count: 0},
                {tag: "fraction", seconds: 2.7, count: 2},
                {tag: "past an int", seconds: 3e9, count: 2147483647},
            ]
        }

        function test_countClamped(data) {
            const button = makeButton()
            button.startTimer(data.seconds)
            compare(inner(button).buttonTimerSeconds, data.count)
            compare(shown(button), data.count === 0 ? "OK" : "OK (" + data.count + ")")
            compare(inner(button).btnDisabled, data.count !== 0)
            button.forceClick()
            compare(button.clicks, data.count === 0 ? 1 : 0)
        }

        function test_hidingEndsCount_data() {
            return [
                {tag: "button hidden", hide: function (b, p) { b.visible = false }, show: function (b, p) { b.visible = true }, ends: true},
                {tag: "ancestor hidden", hide: function (b, p) { p.visible = false }, show: function (b, p) { p.visible = true }, ends: true},
                {tag: "transparent", hide: function (b, p) { b.opacity = 0 }, show: function (b, p) { b.opacity = 1 }, ends: false},
                {tag: "out of view", hide: function (b, p) { b.x = -5000 }, show: function (b, p) { b.x = 0 }, ends: false},
            ]
        }

        function test_hidingEndsCount(data) {
            const holder = createTemporaryQmlObject("import QtQuick; Item { width: 300; height: 60 }", root)
            const button = createTemporaryObject(buttonComponent, holder)
            button.startTimer(3)
            data.hide(button, holder)
            compare(inner(button).buttonTimerSeconds, data.ends ? 0 : 3)
            data.show(button, holder)
            compare(shown(button), data.ends ? "OK" : "OK (3)")
            compare(inner(button).btnDisabled, !data.ends)
        }

        function test_restartFromVisibilityHandler_data() {
            return [
                {tag: "panel's handler", onPanel: true},
                {tag: "button's own handler", onPanel: false},
            ]
        }

        function test_restartFromVisibilityHandler(data) {
            const panel = createTemporaryObject(panelComponent, root, {visible: false, onPanel: data.onPanel})
            panel.starts = 0
            panel.visible = true
            compare(panel.starts, 1)
            compare(shown(panel.button), "OK (3)")
            tryCompare(inner(panel.button), "btnText", "OK (2)", 90000)
            // The count ends before the handler runs, so the handler's new
            // count is the one left, not undone.
            panel.visible = false
            compare(panel.starts, 2)
            compare(inner(panel.button).buttonTimerSeconds, 3)
            panel.visible = true
            compare(panel.starts, 3)
            compare(shown(panel.button), "OK (3)")
            tryCompare(inner(panel.button), "btnText", "OK (2)", 90000)
        }

        function test_countStartedWhileHidden() {
            const holder = createTemporaryQmlObject("import QtQuick; Item { visible: false }", root)
            const button = createTemporaryObject(buttonComponent, holder)
            button.startTimer(2)
            tryCompare(inner(button), "buttonTimerSeconds", 1, 90000)
            holder.visible = true
            compare(shown(button), "OK (1)")
            compare(inner(button).btnDisabled, true)
        }

        function test_newCountDuringCount() {
            const button = makeButton()
            button.startTimer(3)
            tryCompare(inner(button), "btnText", "OK (2)", 90000)
            button.startTimer(5)
            compare(shown(button), "OK (5)")
            tryCompare(inner(button), "btnText", "OK (4)", 90000)
        }

        // mouse: a pointer click; else forceClick, as Return does.
        function test_clickGate_data() {
            const rows = []
            for (const mouse of [true, false]) {
                const how = mouse ? "click" : "forceClick"
                rows.push({tag: how + ", enabled", mouse: mouse, setup: function (b) {}, clicks: 1})
                rows.push({tag: how + ", counting", mouse: mouse, setup: function (b) { b.startTimer(3) }, clicks: 0})
                rows.push({tag: how + ", disabled", mouse: mouse, setup: function (b) { b.btnDisabled = true }, clicks: 0})
                rows.push({tag: how + ", gate closed", mouse: mouse,
                           setup: function (b) { Globals.allowAnyTSButtons = false }, clicks: 0})
            }
            return rows
        }

        function test_clickGate(data) {
            const button = makeButton()
            data.setup(button)
            // At once: the gate under test decides whether it is taken.
            if (data.mouse)
                clickAtOnce(button)
            else
                compare(button.forceClick(), undefined)
            compare(button.clicks, data.clicks)
            // Nothing was queued for when the gate opens.
            Globals.allowAnyTSButtons = true
            compare(button.clicks, data.clicks)
        }

        function test_defaults() {
            const button = makeButton()
            const b = inner(button)
            compare(button.iconText, "")
            compare(b.iconText, "")
            compare(button.radius, 30)
            verify(Qt.colorEqual(button.bgColor, Colors.menuMouseHover))
            verify(Qt.colorEqual(b.overrideBGColor, Colors.menuMouseHover))
            verify(Qt.colorEqual(button.color, Colors.black))
            verify(Qt.colorEqual(b.fgColor, Colors.disabled))
            compare(b.heightPadding, 12)
            compare(button.widthPadding, 60)
            compare(button.horizontalOffset, 0)
            compare(button.underlapTarget, undefined)
            compare(button.width, b.width)
            compare(button.height, b.height)
            compare(button.iconFont, Style.faSolid.name)
        }

        // --- underlap ---

        function test_underlap() {
            const alone = makeButton({btnText: "Close"})
            const button = makeButton({btnText: "Close", underlapTarget: neighbour})
            compare(button.anchors.leftMargin, -60)
            compare(button.x, neighbour.x + neighbour.width - 60)
            compare(button.widthPadding, 120)
            compare(button.horizontalOffset, 30)
            // The part beside the neighbour is the button standing alone.
            compare(button.width - 60, alone.width)
            button.underlapTarget = undefined
            compare(button.widthPadding, 60)
            compare(button.horizontalOffset, 0)
            compare(button.anchors.leftMargin, 0)
            compare(button.width, alone.width)
            // No anchor any more: the button stays where it was.
            compare(button.x, neighbour.x + neighbour.width - 60)
            neighbour.width = 100
            compare(button.x, neighbour.x + 200 - 60)
            neighbour.width = 200
        }

        function test_underlapRadius() {
            const button = makeButton({underlapTarget: neighbour, radius: 10})
            compare(button.anchors.leftMargin, -20)
            compare(button.widthPadding, 80)
            compare(button.horizontalOffset, 10)
        }

        function test_callersPaddingStays() {
            const button = makeButton({widthPadding: 80})
            compare(button.widthPadding, 80)
            button.underlapTarget = neighbour
            compare(button.widthPadding, 80)
            compare(button.horizontalOffset, 30)
            button.underlapTarget = undefined
            compare(button.widthPadding, 80)
        }

        // --- the pair ---

        function makePair(properties, popupProperties) {
            const popup = createTemporaryObject(popupComponent, root, popupProperties || {})
            popup.show({})
            const props = properties || {}
            props.popupRoot = popup
            return createTemporaryObject(pairComponent, root, props)
        }

        function cancelOf(pair) {
            return findChild(pair, "cancelButton")
        }

        function actionOf(pair) {
            return findChild(pair, "actionButton")
        }

        function test_cancel() {
            const pair = makePair()
            const popup = pair.popupRoot
            clickCancelOf(pair)
            compare(pair.events, ["cancelled:0"])
            compare(popup.callsOf("actionCancel").length, 1)
            compare(popup.callsOf("actionCancel")[0].args, [undefined, undefined, undefined])
            compare(Globals.allowAnyTSButtons, false)
            tryCompare(popup, "shown", false, 90000)
            compare(Globals.allowAnyTSButtons, true)
        }

        function test_secondCancelDuringHideDropped() {
            const pair = makePair()
            const popup = pair.popupRoot
            clickCancelOf(pair)
            clickCancelOf(pair)
            pair.forceClick()
            compare(pair.events, ["cancelled:0"])
            compare(popup.callsOf("actionCancel").length, 1)
            tryCompare(popup, "shown", false, 90000)
            compare(popup.callsOf("hide").length, 1)
        }

        function test_cancelWithoutTrigger() {
            const pair = makePair({cancelTrigger: false})
            clickCancelOf(pair)
            clickCancelOf(pair)
            compare(pair.events, ["cancelled:0", "cancelled:0"])
            compare(pair.popupRoot.callsOf("actionCancel").length, 0)
            compare(pair.popupRoot.shown, true)
        }

        function test_cancelNotClosable() {
            const pair = makePair({}, {})
            pair.popupRoot.closable = false
            clickCancelOf(pair)
            clickCancelOf(pair)
            compare(pair.events, ["cancelled:0", "cancelled:1"])
            compare(pair.popupRoot.shown, true)
            compare(Globals.allowAnyTSButtons, true)
        }

        function test_cancelWithoutPopup() {
            const pair = createTemporaryObject(pairComponent, root)
            ignoreWarning(/no popup to cancel/)
            clickCancelOf(pair)
            compare(pair.events, ["cancelled:-1"])
            // It keeps working.
            click(actionOf(pair))
            compare(pair.events, ["cancelled:-1", "clicked"])
        }

        function test_pairLayout() {
            const pair = makePair()
            const action = actionOf(pair)
            const cancel = cancelOf(pair)
            compare(action.x, 0)
            compare(cancel.z, -1)
            compare(cancel.x, action.width - 60)
            compare(cancel.widthPadding, 120)
            compare(cancel.horizontalOffset, 30)
            compare(pair.implicitWidth, action.width + cancel.width - 60)
            compare(pair.cancelWidth, cancel.width)
            compare(pair.height, 50)
            compare(cancel.btnText, "Cancel")
            compare(cancel.iconText, "")
            verify(Qt.colorEqual(cancel.bgColor, Colors.buttonGray))
            verify(Qt.colorEqual(cancel.color, Colors.buttonGrayColor))
            verify(Qt.colorEqual(action.bgColor, Colors.menuMouseHover))
        }

        function test_okHidden() {
            const pair = makePair({okVisible: false})
            const cancel = cancelOf(pair)
            compare(actionOf(pair).visible, false)
            compare(cancel.underlapTarget, undefined)
            compare(cancel.x, 0)
            compare(cancel.widthPadding, 60)
            compare(cancel.horizontalOffset, 0)
            compare(pair.implicitWidth, cancel.width - 60)
            clickCancelOf(pair)
            compare(pair.events, ["cancelled:0"])
        }

        function test_hiddenRowKeepsUnderlap() {
            const pair = makePair()
            const width = pair.implicitWidth
            pair.visible = false
            compare(pair.okVisible, true)
            compare(cancelOf(pair).underlapTarget, actionOf(pair))
            compare(pair.implicitWidth, width)
        }

        function test_actionDisabledCancelUsable_data() {
            return [
                {tag: "btnDisabled", setup: function (p) { p.btnDisabled = true }},
                {tag: "counting", setup: function (p) { p.startTimer(3) }},
            ]
        }

        function test_actionDisabledCancelUsable(data) {
            const pair = makePair()
            data.setup(pair)
            // On the action button's right end, above the cancel button's
            // hidden start: the click must not fall through to cancel.
            const action = actionOf(pair)
            // At once: the disabled action button is to refuse it.
            clickAtOnce(action, action.width - 20, action.height / 2)
            pair.forceClick()
            compare(pair.events, [])
            clickCancelOf(pair)
            compare(pair.events, ["cancelled:0"])
        }

        function test_actionForwarded() {
            const pair = makePair({btnDisabledTooltip: "Fill in the amount", busy: true})
            compare(actionOf(pair).disabledTooltip, "Fill in the amount")
            compare(actionOf(pair).busy, true)
            click(actionOf(pair), 20, actionOf(pair).height / 2)
            pair.forceClick()
            compare(pair.events, ["clicked", "clicked"])
            pair.startTimer(2)
            compare(shown(actionOf(pair)), "Send (2)")
            compare(shown(cancelOf(pair)), "Cancel")
        }
    }
}
