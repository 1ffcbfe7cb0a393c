import QtQuick
import QtQuick.Layouts
import QtTest
import com.quennic.tessaro 1.0
import harness

// The popup tab strip and its rounded buttons: selection by position, the
// selection background, the row's overlap, the pills' widths before and
// after a language switch, clicks and tooltips, the wiring on show and the
// strip's timer.
Item {
    id: root
    width: 700
    height: 300

    // As the trade popup places it: the host selects from the handlers.
    Component {
        id: stripComponent
        PopupTabControl {
            id: strip
            x: 60
            y: 150
            property var log: []
            TabControlRoundedButton {
                text: "Buy"
                onClicked: strip.log.push("clicked 0")
                onClickedIdx: function (i) { strip.log.push("idx " + i) }
            }
            TabControlRoundedButton {
                text: "Exchange"
                onClicked: strip.log.push("clicked 1")
                onClickedIdx: function (i) { strip.log.push("idx " + i) }
            }
            TabControlRoundedButton {
                text: "Ticker"
                onClicked: strip.log.push("clicked 2")
                onClickedIdx: function (i) { strip.log.push("idx " + i) }
            }
        }
    }

    // Rows that are not whole numbers of pixels.
    Component {
        id: fractionalComponent
        PopupTabControl {
            Item { implicitWidth: 40.5; implicitHeight: 20.25 }
            Item { implicitWidth: 30; implicitHeight: 10 }
        }
    }

    // As the stake pool details place their figures' strip: centred in a
    // column, the first tab without a margin, each tab over the next.
    Component {
        id: columnComponent
        ColumnLayout {
            property alias strip: columnStrip
            property var texts: []
            width: 700
            PopupTabControl {
                id: columnStrip
                Layout.alignment: Qt.AlignHCenter
                TabControlRoundedButton { text: texts[0]; setZ: 30; margin: 0 }
                TabControlRoundedButton { text: texts[1]; setZ: 20 }
                TabControlRoundedButton { text: texts[2]; setZ: 10 }
            }
        }
    }

    Component {
        id: buttonComponent
        TabControlRoundedButton {
            x: 100
            y: 150
            property var log: []
            onClicked: log.push("clicked")
            onClickedIdx: function (i) { log.push("idx " + i) }
        }
    }

    SignalSpy { id: spy }
    SignalSpy { id: moveSpy }

    HarnessCase {
        name: "PopupTabControl"
        when: windowShown

        function cleanup() {
            mouseMove(root, root.width - 2, 2)
            AppSettings.animationSpeedMultiplier = 1
            Globals.pixelScaleFactor = 1
            spy.clear()
            spy.target = null
            spy.signalName = ""
            moveSpy.clear()
            moveSpy.target = null
            moveSpy.signalName = ""
        }

        function makeStrip(props) {
            const strip = createTemporaryObject(stripComponent, root, props || {})
            waitForItemPolished(findChild(strip, "container"), 90000)
            return strip
        }

        function makeButton(props) {
            return createTemporaryObject(buttonComponent, root, props || {})
        }

        function flags(strip) {
            const out = []
            for (let i = 0; i < strip.contents.length; ++i)
                out.push(strip.contents[i].selected)
            return out
        }

        function test_selection_data() {
            return [
                {tag: "no selection on a new strip", calls: [], index: -1, flags: [false, false, false]},
                {tag: "the first selection deselects nothing", calls: [2], index: 2, flags: [false, false, true]},
                {tag: "selected(1) then selected(0)", calls: [1, 0], index: 0, flags: [true, false, false]},
                {tag: "the selected tab selected again stays selected", calls: [1, 1], index: 1,
                 flags: [false, true, false]},
                {tag: "a disabled tab can be selected", disabled: [1], calls: [1], index: 1,
                 flags: [false, true, false]},
                {tag: "a hidden tab keeps the positions after it", hidden: [1], calls: [2], index: 2,
                 flags: [false, false, true]},
                {tag: "a hidden tab can be selected at its position", hidden: [1], calls: [0, 1], index: 1,
                 flags: [false, true, false]},
                {tag: "no such child past the end: nothing changes", calls: [1, 3], index: 1,
                 flags: [false, true, false]},
                {tag: "no such child before the start: nothing changes", calls: [1, -1], index: 1,
                 flags: [false, true, false]},
                {tag: "not a position: nothing changes", calls: [1, 0.5], index: 1, flags: [false, true, false]},
                {tag: "no such child on a new strip: still none", calls: [5], index: -1, flags: [false, false, false]},
            ]
        }

        function test_selection(data) {
            const strip = makeStrip()
            for (const i of data.disabled || [])
                strip.contents[i].disabled = true
            for (const i of data.hidden || [])
                strip.contents[i].visible = false
            for (const i of data.calls)
                strip.selected(i)
            compare(strip.selectedIndex, data.index)
            compare(flags(strip), data.flags)
            // The hosts identify tabs by position, shown or hidden.
            compare(strip.contents[2].text, "Ticker")
        }

        function test_hiddenTabLeavesNoGap() {
            const strip = makeStrip()
            const container = findChild(strip, "container")
            const before = strip.contents[2].x
            const width = strip.width
            strip.contents[1].visible = false
            waitForItemPolished(container, 90000)
            verify(strip.contents[2].x < before)
            verify(strip.width < width)
        }

        function test_scroller_data() {
            return [
                {tag: "animated: glides there", animation: true, speed: 1, glides: true},
                {tag: "animationEnabled false: at once", animation: false, speed: 1, glides: false},
                {tag: "animations switched off: at once", animation: true, speed: 0, glides: false},
            ]
        }

        function test_scroller(data) {
            AppSettings.animationSpeedMultiplier = data.speed
            const strip = makeStrip({animationEnabled: data.animation, tabBgColor: "#123456"})
            const scroller = findChild(strip, "scroller")
            compare(scroller.x, 0)
            compare(scroller.width, 0)
            const tab = strip.contents[1]
            strip.selected(1)
            if (data.glides)
                verify(scroller.x < tab.x - 1, "jumped to " + scroller.x)
            else
                compare(scroller.x, tab.x - 1)
            tryCompare(scroller, "x", tab.x - 1, 90000)
            tryCompare(scroller, "width", tab.width + 1, 90000)
            compare(scroller.height, 33)
            compare(scroller.y, 0)
            // Never drawn, whatever its colour.
            compare(scroller.visible, false)
            verify(Qt.colorEqual(scroller.color, "#123456"))

            // The same tab again: neither the index nor the background moves.
            spy.target = strip
            spy.signalName = "selectedIndexChanged"
            moveSpy.target = scroller
            moveSpy.signalName = "xChanged"
            strip.selected(1)
            compare(spy.count, 0)
            compare(moveSpy.count, 0)
            compare(scroller.x, tab.x - 1)
            compare(tab.selected, true)
        }

        function test_stripSize() {
            const strip = makeStrip()
            const container = findChild(strip, "container")
            compare(strip.height, 33)
            compare(strip.defaultHeight, 33)
            compare(strip.width, strip.defaultWidth)
            compare(strip.defaultWidth, Math.trunc(container.width))
            // The strip's own inert background fills it, below everything.
            const inert = findChild(strip, "inertBg")
            compare(inert.width, strip.width)
            compare(inert.z, -2)
            verify(Qt.colorEqual(inert.color, Colors.transparent))
            // A host's own height wins.
            strip.height = 40
            compare(strip.height, 40)
            compare(strip.defaultHeight, 33)
        }

        function test_wholeNumbers() {
            const strip = createTemporaryObject(fractionalComponent, root)
            const container = findChild(strip, "container")
            waitForItemPolished(container, 90000)
            // The row puts its items on whole pixels and rounds its own size
            // up: 40.5 + 30 - 5 and 20.25.
            compare(container.width, 66)
            compare(container.height, 21)
            compare(strip.contents[1].x, 36)
            compare(strip.defaultWidth, 66)
            compare(strip.defaultHeight, 21)
            compare(strip.width, 66)
            compare(strip.height, 21)
            // After a language switch the width follows the row itself.
            AppSettings.afterLanguageSwitch()
            strip.contents[0].implicitWidth = 50
            waitForItemPolished(container, 90000)
            compare(container.width, 75)
            compare(strip.width, 75)
            compare(strip.defaultWidth, 75)
        }

        function test_languageSwitchMovesTheBackground() {
            const strip = makeStrip({animationEnabled: false})
            // Margin 0 keeps the pills' widths over the switch.
            for (let i = 0; i < 3; ++i)
                strip.contents[i].margin = 0
            waitForItemPolished(findChild(strip, "container"), 90000)
            const scroller = findChild(strip, "scroller")
            strip.selected(2)
            const tab = strip.contents[2]
            compare(scroller.x, tab.x - 1)
            AppSettings.afterLanguageSwitch()
            compare(scroller.x, tab.x)
            compare(scroller.width, tab.width + 10)
        }

        function test_languageSwitchWithoutSelection() {
            const strip = makeStrip({animationEnabled: false})
            const scroller = findChild(strip, "scroller")
            AppSettings.afterLanguageSwitch()
            compare(strip.selectedIndex, -1)
            compare(scroller.x, 0)
            compare(scroller.width, 0)
        }

        function test_overlap_data() {
            return [
                {tag: "falling setZ: the left button lies on top", z: [30, 20], top: 0},
                {tag: "equal setZ: the later button lies on top", z: [0, 0], top: 1},
            ]
        }

        function test_overlap(data) {
            const strip = makeStrip()
            const left = strip.contents[0]
            const right = strip.contents[1]
            left.setZ = data.z[0]
            right.setZ = data.z[1]
            left.bgColor = "#ff0000"
            right.bgColor = "#0000ff"
            compare(left.z, data.z[0])
            waitForItemPolished(findChild(strip, "container"), 90000)
            // Spacing -5 and the right button's margin -6; the row puts
            // each button on a whole pixel.
            fuzzyCompare(right.x - (left.x + left.width), -11, 0.5)
            // In the middle of the overlap, halfway down.
            const at = strip.mapFromItem(right, 5, right.height / 2)
            let image = null
            tryVerify(function () {
                image = grabImage(root)
                const p = image.pixel(strip.x + at.x, strip.y + at.y)
                return Qt.colorEqual(p, "#ff0000") || Qt.colorEqual(p, "#0000ff")
            }, 90000, "the pills drawn")
            const wanted = data.top === 0 ? "#ff0000" : "#0000ff"
            verify(Qt.colorEqual(image.pixel(strip.x + at.x, strip.y + at.y), wanted),
                   "overlap drawn " + image.pixel(strip.x + at.x, strip.y + at.y))
            // The button on top takes the click.
            click(strip, at.x, at.y)
            compare(strip.log, ["clicked " + data.top, "idx 0"])
        }

        function test_buttonWidth_data() {
            // 86 + 50 = 136 and 98 + 50 = 148 for a 50 px label; 142 with margin 0.
            return [
                {tag: "default margin, empty label", text: "", margin: -6, before: 86, after: 98, padding: 3},
                {tag: "default margin, a label", text: "Exchange", margin: -6, before: 86, after: 98, padding: 3},
                {tag: "margin 0, empty label", text: "", margin: 0, before: 92, after: 92, padding: 0},
                {tag: "margin 0, a label", text: "Saturation", margin: 0, before: 92, after: 92, padding: 0},
                {tag: "margin -10", text: "ID", margin: -10, before: 82, after: 102, padding: 5},
            ]
        }

        function test_buttonWidth(data) {
            const button = makeButton({text: data.text, margin: data.margin})
            const label = findChild(button, "label")
            const bg = findChild(button, "bg")
            if (data.text === "")
                compare(label.contentWidth, 0)
            else
                verify(label.contentWidth > 10)
            compare(button.width, label.contentWidth + data.before)
            compare(button.height, 33)
            compare(bg.width, button.width)
            compare(label.leftPadding, data.padding)
            compare(label.font.pixelSize, 16)
            compare(button.Layout.leftMargin, data.margin)
            AppSettings.afterLanguageSwitch()
            compare(button.width, label.contentWidth + data.after)
            // Still a live binding: a new text is measured.
            button.text = data.text + " and more"
            compare(button.width, label.contentWidth + data.after)
            // A second switch changes nothing more.
            AppSettings.afterLanguageSwitch()
            compare(button.width, label.contentWidth + data.after)
        }

        function test_buttonZoomAndHeight() {
            const plain = makeButton({text: "Pledge"})
            const width = findChild(plain, "label").contentWidth
            Globals.pixelScaleFactor = 1.5
            const zoomed = makeButton({text: "Pledge", defaultHeight: 40})
            const label = findChild(zoomed, "label")
            compare(label.font.pixelSize, 24)
            verify(label.contentWidth > width)
            // The 86 is not scaled; the height is the host's.
            compare(zoomed.width, label.contentWidth + 86)
            compare(zoomed.height, 40)
        }

        // A strip made at one text zoom and shown at another (the user
        // changes it with a popup open, or a popup made before): its row
        // lays the grown tabs out again, each label clear of the next tab,
        // and the host centres the wider strip.
        function test_zoomAfterMade_data() {
            return [
                {tag: "English at 1.5", texts: ["Saturation", "Active Stake", "Pledge"], zoom: 1.5},
                {tag: "German at 1.5", texts: ["Sättigung", "Aktiver Stake", "Pledge"], zoom: 1.5},
                {tag: "Slovenian at 1.25", texts: ["Zasičenost", "Aktivni vložek", "Zaveza"], zoom: 1.25},
                {tag: "back from 1.5 to 1", texts: ["Saturation", "Active Stake", "Pledge"], zoom: 1, from: 1.5},
            ]
        }

        function test_zoomAfterMade(data) {
            Globals.pixelScaleFactor = data.from || 1
            const column = createTemporaryObject(columnComponent, root, {texts: data.texts})
            const strip = column.strip
            const container = findChild(strip, "container")
            waitForItemPolished(column, 90000)
            Globals.pixelScaleFactor = data.zoom
            waitForItemPolished(container, 90000)
            waitForItemPolished(column, 90000)
            for (let i = 0; i < 3; ++i) {
                const tab = strip.contents[i]
                const label = findChild(tab, "label")
                const bg = findChild(tab, "bg")
                compare(label.font.pixelSize, Math.trunc(16 * data.zoom), data.texts[i])
                fuzzyCompare(tab.width, bg.width, 1, data.texts[i])
                if (i === 0)
                    continue
                const left = strip.contents[i - 1]
                // The overlap of the zoom of 1: spacing -5 and the margin -6.
                fuzzyCompare(tab.x - (left.x + left.width), -11, 1, data.texts[i])
                // Each label ends before the next tab begins, and begins
                // after the one before it ends.
                const leftLabel = findChild(left, "label")
                const leftEnd = leftLabel.mapToItem(container, leftLabel.width, 0).x
                verify(leftEnd <= tab.x, data.texts[i - 1] + " ends at " + leftEnd + ", past " + tab.x)
                const start = label.mapToItem(container, label.leftPadding, 0).x
                verify(start >= left.x + left.width, data.texts[i] + " starts at " + start)
            }
            compare(strip.width, Math.trunc(container.width))
            fuzzyCompare(strip.x + strip.width / 2, column.width / 2, 1)
        }

        function test_look_data() {
            return [
                {tag: "plain", selected: false, disabled: false, fill: "sideMenuBG", text: "amount", offset: 0},
                {tag: "selected", selected: true, disabled: false, fill: "menuMouseHover", text: "activeMenuColor",
                 offset: 3},
                {tag: "disabled: grey fill, its label in the page's colour", selected: false, disabled: true,
                 fill: "disabled", text: "bg", offset: 0},
                {tag: "selected and disabled: drawn selected", selected: true, disabled: true, fill: "menuMouseHover",
                 text: "activeMenuColor", offset: 3},
                {tag: "own colours while not selected", selected: false, disabled: false, own: true,
                 fill: "#102030", text: "#405060", offset: 0},
                {tag: "own colours give way to the selection", selected: true, disabled: false, own: true,
                 fill: "menuMouseHover", text: "activeMenuColor", offset: 3},
            ]
        }

        function test_look(data) {
            const props = {text: "Hash", selected: data.selected, disabled: data.disabled}
            if (data.own) {
                props.bgColor = "#102030"
                props.textColor = "#405060"
            }
            const button = makeButton(props)
            const bg = findChild(button, "bg")
            const label = findChild(button, "label")
            const colour = function (name) { return name.startsWith("#") ? name : Colors[name] }
            verify(Qt.colorEqual(bg.color, colour(data.fill)), "fill " + bg.color)
            verify(Qt.colorEqual(label.color, colour(data.text)), "text " + label.color)
            compare(bg.radius, 5)
            compare(bg.border.width, 1)
            verify(Qt.colorEqual(bg.border.color, Colors.menuMouseHover))
            verify(Qt.colorEqual(bg.shadowColor, Colors.transparent))
            compare(bg.shadowVerticalOffset, data.offset)
        }

        function test_colourChange_data() {
            return [
                {tag: "animated: the label glides, the fill jumps", speed: 1, glides: true},
                {tag: "animations switched off: both at once", speed: 0, glides: false},
            ]
        }

        function test_colourChange(data) {
            AppSettings.animationSpeedMultiplier = data.speed
            const strip = makeStrip()
            const tab = strip.contents[0]
            const bg = findChild(tab, "bg")
            const label = findChild(tab, "label")
            strip.selected(0)
            verify(Qt.colorEqual(bg.color, Colors.menuMouseHover))
            compare(Qt.colorEqual(label.color, Colors.activeMenuColor), !data.glides)
            tryVerify(function () { return Qt.colorEqual(label.color, Colors.activeMenuColor) }, 90000)
            strip.selected(1)
            verify(Qt.colorEqual(bg.color, Colors.sideMenuBG))
            tryVerify(function () { return Qt.colorEqual(label.color, Colors.amount) }, 90000)
        }

        function test_click_data() {
            return [
                {tag: "clicked, then clickedIdx with the button's idx", disabled: false, idx: 0,
                 log: ["clicked", "idx 0"], cursor: Qt.PointingHandCursor},
                {tag: "an own idx is reported", disabled: false, idx: 4, log: ["clicked", "idx 4"],
                 cursor: Qt.PointingHandCursor},
                {tag: "disabled: nothing, the arrow cursor", disabled: true, idx: 0, log: [], cursor: Qt.ArrowCursor},
            ]
        }

        function test_click(data) {
            const button = makeButton({text: "Buy", disabled: data.disabled, idx: data.idx})
            const area = findChild(button, "mouseArea")
            compare(area.cursorShape, data.cursor)
            click(button)
            compare(button.log, data.log)
            // A click alone never selects.
            compare(button.selected, false)
        }

        function test_hostEmitsClicked() {
            // The stake-pool popup selects a strip's first tab this way,
            // past the disabled check and without clickedIdx.
            const button = makeButton({text: "ID", disabled: true})
            button.clicked()
            compare(button.log, ["clicked"])
        }

        function test_tooltip_data() {
            return [
                {tag: "shown on hover", tooltip: "Why not", disabled: false, shows: true},
                {tag: "shown on hover while disabled", tooltip: "Not for this wallet", disabled: true, shows: true},
                {tag: "an empty tooltip never shows", tooltip: "", disabled: false, shows: false},
                {tag: "an empty tooltip never shows, also disabled", tooltip: "", disabled: true, shows: false},
            ]
        }

        function test_tooltip(data) {
            const button = makeButton({text: "Exchange", tooltip: data.tooltip, disabled: data.disabled})
            const tip = findChild(button, "tooltip")
            const area = findChild(button, "mouseArea")
            compare(tip.visible, false)
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(area, "containsMouse", true, 90000)
            if (data.shows) {
                tryCompare(tip, "opened", true, 90000)
                compare(tip.context, data.tooltip)
                // Centred above the pill.
                verify(tip.y < 0)
                fuzzyCompare(tip.x + tip.width / 2, button.width / 2, 1)
            } else {
                compare(tip.visible, false)
            }
            mouseMove(root, root.width - 2, 2)
            tryCompare(area, "containsMouse", false, 90000)
            tryCompare(tip, "visible", false, 90000)
        }

        function test_wiring_data() {
            return [
                {tag: "buttons given an idx are wired to their positions", idx: [0, 7, 9], wired: [0, 1, 2],
                 click: 2, index: 2},
                {tag: "a wired button at position 0 ends with idx 0", idx: [5, 7, 0], wired: [0, 1, 0],
                 click: 0, index: 0},
                {tag: "buttons left at idx 0 are not wired", idx: [0, 0, 0], wired: [0, 0, 0], click: 1, index: -1},
            ]
        }

        function test_wiring(data) {
            const strip = makeStrip()
            for (let i = 0; i < 3; ++i)
                strip.contents[i].idx = data.idx[i]
            // Nothing is wired until the strip becomes visible.
            strip.visible = false
            compare(strip.contents[1].idx, data.idx[1])
            strip.visible = true
            for (let i = 0; i < 3; ++i)
                compare(strip.contents[i].idx, data.wired[i], "idx of " + i)
            const tab = strip.contents[data.click]
            click(tab)
            compare(strip.selectedIndex, data.index)
        }

        function test_wiringTwiceConnectsOnce() {
            const strip = makeStrip()
            strip.contents[1].idx = 3
            strip.contents[2].idx = 3
            for (let shows = 0; shows < 3; ++shows) {
                strip.visible = false
                strip.visible = true
            }
            strip.selected(2)
            spy.target = strip.contents[1]
            spy.signalName = "selectedChanged"
            const tab = strip.contents[1]
            click(tab)
            compare(strip.selectedIndex, 1)
            // Once connected: one change from false to true.
            compare(spy.count, 1)
        }

        function test_hiddenStripKeepsItsSelection() {
            const strip = makeStrip()
            strip.selected(1)
            strip.visible = false
            compare(strip.selectedIndex, 1)
            strip.visible = true
            compare(strip.selectedIndex, 1)
            compare(flags(strip), [false, true, false])
        }

        function test_selectWithDelay() {
            const strip = makeStrip()
            strip.selectWithDelay(2, 50)
            compare(strip.selectedIndex, -1)
            tryCompare(strip, "selectedIndex", 2, 90000)
            compare(flags(strip), [false, false, true])
        }

        function test_laterDelayReplacesEarlier() {
            const strip = makeStrip()
            const ran = []
            strip.delay(40, function () { ran.push("first") })
            strip.delay(60, function () { ran.push("second") })
            tryVerify(function () { return ran.length > 0 }, 90000)
            compare(ran, ["second"])
            // Again, after the first firing.
            strip.selectWithDelay(1, 500)
            strip.selectWithDelay(0, 20)
            tryCompare(strip, "selectedIndex", 0, 90000)
            compare(ran, ["second"])
        }
    }
}
