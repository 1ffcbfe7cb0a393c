import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The segmented selector: its cells and width, where the handle stands, the
// amount of each position and the user's amount object, a drag released
// between positions, the global move by instance name, the frozen state,
// the send form's fixed fee, the reset of `touched` and the animation.
Item {
    id: root
    width: 600
    height: 200

    Component {
        id: sliderComponent
        PopupSliderNew {
            x: 20
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    // A user that drives `sliderPos` itself.
    Component {
        id: boundComponent
        PopupSliderNew {
            property int mine: 1
            sliderPos: mine
        }
    }

    Item {
        id: host
        y: 40
        width: root.width
        height: 100
    }

    HarnessCase {
        name: "PopupSliderNew"
        when: windowShown

        SignalSpy {
            id: updateSpy
            signalName: "update"
        }

        SignalSpy {
            id: touchedSpy
            signalName: "touchedChanged"
        }

        function cleanup() {
            AppSettings.animationSpeedMultiplier = 1
            Globals.pixelScaleFactor = 1
            Globals.selectedWalletFeeType = TSInfo.FT_Normal
            host.visible = true
            for (const spy of [updateSpy, touchedSpy]) {
                spy.clear()
                spy.target = null
            }
            mouseMove(root, root.width - 2, root.height - 2)
        }

        // A width given at creation does not displace the width rule's
        // binding on this Qt: it is written afterwards.
        function make(props) {
            const initial = Object.assign({}, props || {})
            delete initial.width
            const slider = createTemporaryObject(sliderComponent, host, initial)
            verify(slider)
            if (props && props.width !== undefined)
                slider.width = props.width
            updateSpy.target = slider
            return slider
        }

        function amount(n) {
            return createTemporaryObject(valueComponent, root, {num32: n})
        }

        function part(slider, name) { return findChild(slider, name) }
        function inner(slider) { return part(slider, "slider") }
        function handle(slider) { return part(slider, "handle") }

        function widest(slider, names) {
            return Math.max.apply(null, names.map(n => part(slider, n).contentWidth))
        }

        function updates() {
            const out = []
            for (let i = 0; i < updateSpy.count; ++i)
                out.push(updateSpy.signalArguments[i][0])
            return out
        }

        function sameColor(actual, wanted, what) {
            verify(Qt.colorEqual(actual, wanted), what + ": " + actual + ", wanted " + wanted)
        }

        // The x of a point on the inner slider that the control maps to
        // `value` (the control measures from the middle of its handle).
        function xOfValue(slider, value) {
            const s = inner(slider)
            const h = handle(slider)
            const position = (value - s.from) / (s.to - s.from)
            return s.leftPadding + h.width / 2 + position * (s.availableWidth - h.width)
        }

        // --- cells, width and the handle's place --------------------------

        function test_defaults() {
            const slider = make()
            compare(part(slider, "leftLabel").text, "Low")
            compare(part(slider, "centerLabel").text, "Normal")
            compare(part(slider, "rightLabel").text, "High")
            compare(inner(slider).value, 1)
            compare(slider.sliderPos, 1)
            verify(slider.value !== null)
            compare(slider.value.stringMultiplied, "0")
            compare(slider.touched, false)
            compare(slider.height, 33)
            compare(slider.y, 0)
            sameColor(part(slider, "centerLabel").color, Colors.green, "centre")
            sameColor(part(slider, "leftLabel").color, Colors.network, "left")
            sameColor(part(slider, "rightLabel").color, Colors.network, "right")
            sameColor(handle(slider).color, Colors.menuMouseHover, "handle")
            sameColor(part(slider, "frame").border.color, Colors.menuMouseHover, "frame")
            compare(part(slider, "leftLabel").textFormat, Text.PlainText)
        }

        function test_cells_data() {
            return [
                {tag: "three cells", to: 2, cells: 3, div2: 2, labels: ["leftLabel", "centerLabel", "rightLabel"]},
                {tag: "two cells: the third text hidden and left out of the width", to: 1, cells: 2, div2: 1,
                 labels: ["leftLabel", "centerLabel"]},
            ]
        }

        function test_cells(data) {
            AppSettings.animationSpeedMultiplier = 0
            const slider = make({to: data.to, lowText: "Lo", normalText: "Middle text", highText: "Hi"})
            compare(slider.div, data.cells)
            compare(slider.div2, data.div2)
            compare(part(slider, "rightLabel").visible, data.to >= 2)
            compare(slider.width, 50 + data.cells * widest(slider, data.labels))
            // Each shown cell one n-th of the width, side by side.
            for (let i = 0; i < data.labels.length; ++i) {
                const label = part(slider, data.labels[i])
                compare(label.width, slider.width / data.cells)
                compare(label.x, i * slider.width / data.cells)
            }
            const h = handle(slider)
            compare(h.width, slider.width / data.cells)
            compare(h.height, slider.height - 2)
            compare(h.y, 1)
            // First place 1 in from the left; last place flush with the right.
            for (let position = 0; position <= data.to; ++position) {
                Globals.moveSliderToPosition(position, "")
                compare(inner(slider).value, position)
                compare(h.x, position * slider.width / data.cells + (position === 0 ? 1 : 0), "at " + position)
            }
            fuzzyCompare(h.x + h.width, slider.width, 1e-9)
            // A longer text widens every cell.
            const before = slider.width
            slider.lowText = "A much longer first text"
            verify(slider.width > before)
            compare(slider.width, 50 + data.cells * widest(slider, data.labels))
        }

        function test_widthFollowsZoomAndFont() {
            const slider = make()
            const plain = slider.width
            slider.fontSize = 24
            verify(slider.width > plain)
            compare(slider.width, 50 + 3 * widest(slider, ["leftLabel", "centerLabel", "rightLabel"]))
            slider.fontSize = 12
            compare(slider.width, plain)
            Globals.pixelScaleFactor = 2
            compare(slider.height, 66)
            verify(slider.width > plain)
            compare(slider.width, 50 + 3 * widest(slider, ["leftLabel", "centerLabel", "rightLabel"]))
        }

        // --- amounts -------------------------------------------------------

        function test_amounts_data() {
            return [
                {tag: "all three set", amounts: [10, 20, 30], wanted: ["10", "20", "30"]},
                {tag: "a missing amount is zero", amounts: [null, 20, null], wanted: ["0", "20", "0"]},
            ]
        }

        function test_amounts(data) {
            const props = {instanceName: "fee"}
            const keys = ["lowest", "recommended", "highest"]
            for (let i = 0; i < 3; ++i)
                props[keys[i]] = data.amounts[i] === null ? null : amount(data.amounts[i])
            const slider = make(props)
            // Bound from the start: the slider stands at 1.
            compare(slider.value.stringMultiplied, data.wanted[1])
            for (const position of [0, 2, 1]) {
                Globals.moveSliderToPosition(position, "fee")
                compare(slider.value.stringMultiplied, data.wanted[position], "at " + position)
            }
            // The amount follows a change of the amount of the position.
            if (props.recommended) {
                props.recommended.num32 = 25
                compare(slider.value.stringMultiplied, "25")
            }
        }

        function test_dragReleasedBetweenPositions() {
            const slider = make({width: 300, lowest: amount(10), recommended: amount(20), highest: amount(30)})
            const s = inner(slider)
            const y = slider.height / 2
            const start = xOfValue(slider, 1)
            mousePress(slider, start, y)
            mouseMove(slider, start - 10, y, -1, Qt.LeftButton)
            mouseMove(slider, xOfValue(slider, 0.6), y, -1, Qt.LeftButton)
            fuzzyCompare(s.value, 0.6, 0.02)
            compare(slider.sliderPos, 0)
            compare(updates(), [0])
            // Between two positions: no highlighted cell and no amount.
            compare(slider.value.stringMultiplied, "0")
            sameColor(part(slider, "leftLabel").color, Colors.network, "left while dragging")
            sameColor(part(slider, "centerLabel").color, Colors.network, "centre while dragging")
            // The handle follows the pointer between the cells.
            tryCompare(handle(slider), "x", s.visualPosition * slider.width * 2 / 3, 90000)
            verify(handle(slider).x > 1 && handle(slider).x < slider.width / 3)
            mouseRelease(slider, xOfValue(slider, 0.6), y)
            compare(s.value, 1)
            compare(slider.sliderPos, 1)
            compare(updates(), [0, 1])
            compare(slider.value.stringMultiplied, "20")
        }

        function test_click_data() {
            return [
                {tag: "a click on the first cell moves there", frozen: false, wanted: 0},
                {tag: "frozen: a click moves nothing", frozen: true, wanted: 1},
            ]
        }

        function test_click(data) {
            const slider = make({width: 300, frozen: data.frozen})
            click(slider, 20, slider.height / 2)
            compare(inner(slider).value, data.wanted)
        }

        // By keyboard: Tab gives the slider a ring, each arrow moves one
        // whole position with its amount, and the ends hold; frozen, keys
        // move nothing either.
        function test_arrowKeys() {
            const slider = make({width: 300, lowest: amount(10), recommended: amount(20), highest: amount(30)})
            const s = inner(slider)
            verify(!part(slider, "focusRing").visible)
            s.forceActiveFocus(Qt.TabFocusReason)
            verify(part(slider, "focusRing").visible)
            const steps = [[Qt.Key_Left, 0, "10"], [Qt.Key_Left, 0, "10"], [Qt.Key_Right, 1, "20"],
                           [Qt.Key_Right, 2, "30"], [Qt.Key_Right, 2, "30"], [Qt.Key_Left, 1, "20"]]
            for (const [key, position, wanted] of steps) {
                keyClick(key)
                compare(s.value, position, "after key " + key)
                compare(slider.sliderPos, position)
                compare(slider.value.stringMultiplied, wanted)
            }
            compare(updates(), [0, 1, 2, 1])
            slider.frozen = true
            keyClick(Qt.Key_Left)
            compare(s.value, 1)
        }

        function test_frozen() {
            const slider = make({width: 300, frozen: true, instanceName: "fixed"})
            compare(part(slider, "centerLabel").text, "Fixed fee")
            const y = slider.height / 2
            const start = xOfValue(slider, 1)
            mouseDrag(slider, start, y, xOfValue(slider, 0) - start, 0)
            compare(inner(slider).value, 1)
            mouseDrag(slider, start, y, xOfValue(slider, 2) - start, 0)
            compare(inner(slider).value, 1)
            compare(updateSpy.count, 0)
            // The program moves it all the same.
            Globals.moveSliderToPosition(0, "fixed")
            compare(inner(slider).value, 0)
            compare(updates(), [0])
            slider.frozen = false
            compare(part(slider, "centerLabel").text, "Normal")
        }

        // --- the global move ------------------------------------------------

        function test_moveByName_data() {
            return [
                {tag: "its own name moves a three-cell instance", position: 2, name: "three", three: 2, two: 1},
                {tag: "a two-cell instance keeps within its range", position: 2, name: "two", three: 1, two: 1},
                {tag: "to the first cell of a two-cell instance", position: 0, name: "two", three: 1, two: 0},
                {tag: "a name no instance has moves nothing", position: 0, name: "nobody", three: 1, two: 1},
                {tag: "the empty name moves nothing named", position: 0, name: "", three: 1, two: 1},
            ]
        }

        function test_moveByName(data) {
            const three = make({instanceName: "three"})
            const two = make({instanceName: "two", to: 1, x: 300})
            Globals.moveSliderToPosition(data.position, data.name)
            compare(inner(three).value, data.three)
            compare(inner(two).value, data.two)
        }

        function test_emptyNameMovesEveryUnnamedInstance() {
            const a = make()
            const b = make({x: 300})
            const named = make({instanceName: "named", y: 50})
            Globals.moveSliderToPosition(0, "")
            compare(inner(a).value, 0)
            compare(inner(b).value, 0)
            compare(inner(named).value, 1)
        }

        // --- the send form's fixed fee --------------------------------------

        function test_fixedFeeColours_data() {
            return [
                {tag: "sendScreen, fixed fee: only the middle text", name: "sendScreen", feeType: TSInfo.FT_Fixed,
                 left: "transparent", right: "transparent"},
                {tag: "another instance, fixed fee: the first text stays", name: "other", feeType: TSInfo.FT_Fixed,
                 left: "network", right: "transparent"},
                {tag: "sendScreen, normal fee", name: "sendScreen", feeType: TSInfo.FT_Normal,
                 left: "network", right: "network"},
            ]
        }

        function test_fixedFeeColours(data) {
            Globals.selectedWalletFeeType = data.feeType
            const slider = make({instanceName: data.name, frozen: data.feeType === TSInfo.FT_Fixed})
            sameColor(part(slider, "leftLabel").color, Colors[data.left], "left")
            sameColor(part(slider, "centerLabel").color, Colors.green, "centre")
            sameColor(part(slider, "rightLabel").color, Colors[data.right], "right")
            // The chosen cell keeps its own colour.
            Globals.moveSliderToPosition(0, data.name)
            sameColor(part(slider, "leftLabel").color, Colors.yellow, "left chosen")
            Globals.moveSliderToPosition(2, data.name)
            sameColor(part(slider, "rightLabel").color, Colors.red, "right chosen")
        }

        // --- the user's amount object ----------------------------------------

        function test_directWriteHoldsUntilRebind() {
            const mine = amount(5)
            const slider = make({instanceName: "fee", value: mine,
                                 lowest: amount(10), recommended: amount(20), highest: amount(30)})
            compare(mine.stringMultiplied, "20")
            mine.number = amount(77).number
            Globals.moveSliderToPosition(0, "fee")
            compare(mine.stringMultiplied, "77")
            Globals.moveSliderToPosition(2, "fee")
            compare(mine.stringMultiplied, "77")
            slider.rebindValue()
            compare(mine.stringMultiplied, "30")
            Globals.moveSliderToPosition(0, "fee")
            compare(mine.stringMultiplied, "10")
            // A new object stays unbound until the next call; the former
            // one goes on following.
            const other = amount(3)
            slider.value = other
            Globals.moveSliderToPosition(1, "fee")
            compare(other.stringMultiplied, "3")
            compare(mine.stringMultiplied, "20")
            slider.rebindValue()
            compare(other.stringMultiplied, "20")
        }

        function test_userBindsSliderPos() {
            const slider = createTemporaryObject(boundComponent, host, {instanceName: "own"})
            updateSpy.target = slider
            const x = handle(slider).x
            slider.mine = 0
            slider.mine = 2
            compare(updates(), [0, 2])
            compare(inner(slider).value, 1)
            compare(handle(slider).x, x)
        }

        // --- visibility and animation ----------------------------------------

        function test_touchedResetOnShow_data() {
            return [
                {tag: "reset when shown", refresh: true, wanted: false, signals: 2},
                {tag: "kept without the refresh", refresh: false, wanted: true, signals: 0},
            ]
        }

        function test_touchedResetOnShow(data) {
            const slider = make({recommendedRatioVisibilityRefresh: data.refresh})
            slider.touched = true
            touchedSpy.target = slider
            host.visible = false
            host.visible = true
            compare(slider.touched, data.wanted)
            // Shown again with the flag already down: announced all the same.
            host.visible = false
            host.visible = true
            compare(slider.touched, data.wanted)
            compare(touchedSpy.count, data.signals)
        }

        function test_animation_data() {
            return [
                {tag: "animated", speed: 1, jumps: false},
                {tag: "animations off: the handle jumps", speed: 0, jumps: true},
            ]
        }

        function test_animation(data) {
            AppSettings.animationSpeedMultiplier = data.speed
            const slider = make({instanceName: "anim"})
            const h = handle(slider)
            tryCompare(h, "x", slider.width / 3, 90000)
            Globals.moveSliderToPosition(0, "anim")
            compare(h.x === 1, data.jumps)
            tryCompare(h, "x", 1, 90000)
        }
    }
}
