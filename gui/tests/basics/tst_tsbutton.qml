import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The simple button: its one click gate, the disabled states with and without
// a hint, the widened click area and the hover fill.
Item {
    id: root
    width: 500
    height: 300

    HarnessCase {
        name: "TSButton"
        when: windowShown

        // A 100 x 30 button at 50, 100 over a counting mouse area.
        function make(settings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: s; anchors.fill: parent; property int beneath: 0; property int clicks: 0; " +
                "  property alias button: button; " +
                "  MouseArea { anchors.fill: parent; onClicked: ++s.beneath } " +
                "  TSButton { id: button; x: 50; y: 100; width: 100; height: 30; onClicked: ++s.clicks; " +
                (settings || "") + " } }", root)
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
        }

        function cleanup() {
            Globals.allowAnyTSButtons = true
        }

        function test_gate_data() {
            const rows = []
            for (const disabled of [false, true])
                for (const allowed of [false, true])
                    for (const how of ["mouse", "forceClick"])
                        rows.push({tag: (disabled ? "disabled" : "enabled") + ", " +
                                        (allowed ? "buttons allowed" : "buttons held") + ", " + how,
                                   disabled: disabled, allowed: allowed, how: how,
                                   clicks: !disabled && allowed ? 1 : 0})
            return rows
        }

        function test_gate(data) {
            const s = make("btnDisabled: " + data.disabled)
            Globals.allowAnyTSButtons = data.allowed
            compare(s.button.clickable, data.allowed)
            // At once: the gate under test decides whether it is taken.
            if (data.how === "mouse")
                clickAtOnce(s.button, 50, 15)
            else
                s.button.forceClick()
            compare(s.clicks, data.clicks)
        }

        function test_ownClickableReplacesTheLock() {
            const s = make("clickable: false")
            s.button.forceClick()
            // At once: the button's own lock is to refuse it.
            clickAtOnce(s.button, 50, 15)
            compare(s.clicks, 0)
            s.button.clickable = true
            Globals.allowAnyTSButtons = false
            clickAtOnce(s.button, 50, 15)
            compare(s.clicks, 1)
        }

        function test_heldClickIsNotQueued() {
            const s = make()
            Globals.allowAnyTSButtons = false
            // At once: held buttons are to refuse it.
            clickAtOnce(s.button, 50, 15)
            s.button.forceClick()
            Globals.allowAnyTSButtons = true
            wait(0)
            compare(s.clicks, 0)
            // Nor does the held click reach anything beneath.
            compare(s.beneath, 0)
            click(s.button, 50, 15)
            compare(s.clicks, 1)
        }

        function test_disabledStates_data() {
            return [
                {tag: "disabled with a hint swallows clicks", hint: "Withdraw first", beneath: 0,
                 hintShown: true},
                {tag: "disabled without a hint lets clicks through", hint: "", beneath: 1, hintShown: false},
            ]
        }

        function test_disabledStates(data) {
            const s = make("btnDisabled: true; disabledTooltip: '" + data.hint + "'")
            const tip = findChild(s.button, "disabledTooltipObject")
            const hoverArea = findChild(s.button, "disabledMouseArea")
            mouseMove(s.button, 50, 15)
            compare(s.button.disabledTooltipActive, data.hintShown)
            compare(hoverArea.enabled, data.hintShown)
            compare(hoverArea.z, data.hintShown ? 5 : -1)
            compare(s.button.mouseArea.enabled, false)
            compare(s.button.mouseArea.cursorShape, Qt.ForbiddenCursor)
            compare(hoverArea.cursorShape, Qt.ForbiddenCursor)
            tryCompare(tip, "visible", data.hintShown, 90000)
            if (data.hintShown) {
                compare(tip.context, data.hint)
                compare(tip.direction, tip.topDirection)
                // Above the button, centred over it.
                tryVerify(function() { return tip.width > 12 && tip.height > 12 }, 90000)
                const at = tip.mapToItem(s.button, tip.x, tip.y)
                verify(at.y + tip.height <= 0, "tooltip not above: " + at.y)
                compare(Math.round(at.x + tip.width / 2), 50)
            }
            // At once: the disabled button is to refuse it.
            clickAtOnce(s.button, 50, 15)
            compare(s.clicks, 0)
            compare(s.beneath, data.beneath)
            // Leaving hides the hint; enabling clears it and clicks pass.
            mouseMove(s, 300, 250)
            tryCompare(tip, "visible", false, 90000)
            s.button.btnDisabled = false
            compare(s.button.disabledTooltipActive, false)
            compare(hoverArea.z, -1)
            mouseMove(s.button, 50, 15)
            compare(s.button.mouseArea.cursorShape, Qt.PointingHandCursor)
            verify(!tip.visible)
            click(s.button, 50, 15)
            compare(s.clicks, 1)
        }

        function test_hintEmptiedWhileShown() {
            const s = make("btnDisabled: true; disabledTooltip: 'Not now'")
            const tip = findChild(s.button, "disabledTooltipObject")
            mouseMove(s.button, 50, 15)
            tryCompare(tip, "visible", true, 90000)
            s.button.disabledTooltip = ""
            tryCompare(tip, "visible", false, 90000)
            // At once: still disabled, the button is to let it through.
            clickAtOnce(s.button, 50, 15)
            compare(s.beneath, 1)
        }

        function test_overrideWidth() {
            const s = make("mouseOverrideWidth: 300")
            compare(s.button.mouseArea.width, 300)
            compare(findChild(s.button, "disabledMouseArea").width, 300)
            mouseMove(s.button, 250, 15)
            verify(s.button.containsMouse)
            verify(Qt.colorEqual(s.button.color, Colors.portfolioItemHovered))
            click(s.button, 250, 15)
            compare(s.clicks, 1)
            compare(s.beneath, 0)
            s.button.mouseOverrideWidth = 0
            compare(s.button.mouseArea.width, 100)
            click(s.button, 250, 15)
            compare(s.clicks, 1)
            compare(s.beneath, 1)
        }

        function test_overrideSize_data() {
            return [
                {tag: "height", settings: "mouseOverrideHeight: 80", width: 100, height: 80},
                {tag: "not a number falls back", settings: "mouseOverrideWidth: NaN", width: 100, height: 30},
                {tag: "smaller than the button", settings: "mouseOverrideWidth: 40", width: 40, height: 30},
            ]
        }

        function test_overrideSize(data) {
            const s = make(data.settings)
            compare(s.button.mouseArea.x, 0)
            compare(s.button.mouseArea.y, 0)
            compare(s.button.mouseArea.width, data.width)
            compare(s.button.mouseArea.height, data.height)
        }

        function test_hoverFill() {
            const s = make()
            mouseMove(s, 300, 250)
            verify(Qt.colorEqual(s.button.color, Colors.transparent))
            mouseMove(s.button, 50, 15)
            verify(s.button.containsMouse)
            verify(Qt.colorEqual(s.button.color, Colors.portfolioItemHovered))
            mouseMove(s, 300, 250)
            verify(Qt.colorEqual(s.button.color, Colors.transparent))
            // The lock changes neither cursor nor fill.
            Globals.allowAnyTSButtons = false
            mouseMove(s.button, 50, 15)
            verify(Qt.colorEqual(s.button.color, Colors.portfolioItemHovered))
            compare(s.button.mouseArea.cursorShape, Qt.PointingHandCursor)
        }

        function test_contentBeneathTheAreas() {
            // Content a deriving component adds at z 0 or 1 does not take the
            // pointer from the button.
            const s = make("MouseArea { anchors.fill: parent; z: 1; onClicked: ++s.beneath }")
            click(s.button, 50, 15)
            compare(s.clicks, 1)
            compare(s.beneath, 0)
        }
    }
}
