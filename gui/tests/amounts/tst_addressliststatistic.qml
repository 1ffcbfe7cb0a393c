import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The used-over-total label: exact counts up to 1000, both in thousands with
// one decimal once either passes it, the exact counts in the shared overlay
// while the pointer is over the figures, clicks on the figures only, and its
// measures: the glyph, the 9 px gap and a width that leaves that gap out.
Item {
    id: root
    width: 600
    height: 300

    // Plays the main window's scaled root, offset so that mapping into it
    // is seen to happen.
    Item {
        id: scaler
        x: 7
        y: 9
        width: 580
        height: 280

        Item {
            id: host
            x: 20
            y: 30
            width: 500
            height: 200
        }

        GlobalOverlay { id: overlay }
    }

    Component {
        id: labelComponent
        AddressListStatistic {
            x: 40
            y: 50
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    HarnessCase {
        name: "AddressListStatistic"
        when: windowShown

        property var savedScaler
        property color savedAmount

        function initTestCase() {
            savedScaler = Globals.mainWindowScaler
            savedAmount = Colors.amount
            Globals.mainWindowScaler = scaler
        }

        function cleanupTestCase() {
            Globals.mainWindowScaler = savedScaler
        }

        function init() {
            mouseMove(root, 590, 290)
            overlay.shown = false
            overlay.x = -5000
            clickSpy.clear()
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            Colors.amount = savedAmount
        }

        function make(properties) {
            const label = createTemporaryObject(labelComponent, host, properties || {})
            clickSpy.target = label
            return label
        }

        function part(label, name) {
            return findChild(label, name)
        }

        function test_figures_data() {
            return [
                { tag: "1000 of 1000 stays exact", used: 1000, total: 1000, text: "1000 addr  /  1000 addr" },
                { tag: "1001 of 5 switches both to thousands", used: 1001, total: 5, text: "1.0 k  /  0.0 k" },
                { tag: "the total alone above 1000 switches both", used: 800, total: 1500, text: "0.8 k  /  1.5 k" },
                { tag: "a tie takes the larger decimal", used: 1250, total: 2047, text: "1.3 k  /  2.0 k" },
                { tag: "one decimal, nearest", used: 123456, total: 1000000, text: "123.5 k  /  1000.0 k" },
                { tag: "no grouping below the switch", used: 999, total: 1000, text: "999 addr  /  1000 addr" },
                { tag: "zero counts", used: 0, total: 0, text: "0 addr  /  0 addr" },
                { tag: "a negative count keeps its sign", used: -5, total: 10, text: "-5 addr  /  10 addr" },
                { tag: "an empty unit keeps the spaces", used: 12, total: 40, unit: "", text: "12   /  40 " },
                { tag: "an empty kilo unit keeps the spaces", used: 1200, total: 40, unitKilo: "",
                  text: "1.2   /  0.0 " },
                { tag: "markup in a unit is shown as written", used: 1, total: 2, unit: "<b>x</b>",
                  text: "1 <b>x</b>  /  2 <b>x</b>" },
            ]
        }

        function test_figures(data) {
            const label = make({amtUsed: data.used, amtTotal: data.total,
                                unit: data.unit !== undefined ? data.unit : "addr",
                                unitKilo: data.unitKilo !== undefined ? data.unitKilo : "k"})
            const figures = part(label, "cpuInfo")
            compare(figures.textGenerated, data.text)
            compare(figures.text, data.text)
            compare(figures.textFormat, Text.PlainText)
        }

        function test_figuresFollowTheCounts() {
            const label = make({amtUsed: 10, amtTotal: 20, unit: "addr", unitKilo: "k"})
            const figures = part(label, "cpuInfo")
            label.amtTotal = 1001
            compare(figures.text, "0.0 k  /  1.0 k")
            label.unitKilo = "thousand"
            compare(figures.text, "0.0 thousand  /  1.0 thousand")
            label.amtTotal = 1000
            compare(figures.text, "10 addr  /  1000 addr")
        }

        // The overlay always has the exact counts, also while the label
        // shows thousands, and only while the pointer is over the figures.
        function test_overlayShowsTheExactCounts() {
            const label = make({amtUsed: 1001, amtTotal: 5, unit: "addr", unitKilo: "k", icon: "#"})
            const figures = part(label, "cpuInfo")
            compare(figures.text, "1.0 k  /  0.0 k")

            mouseMove(part(label, "iconObject"), 2, 2)
            compare(part(label, "cpuInfoOverflow").containsMouse, false)
            compare(overlay.shown, false)

            mouseMove(figures, 5, 5)
            tryCompare(overlay, "shown", true, 90000)
            compare(overlay.text, "1001 addr  /  5 addr  USED / TOTAL")
            const at = figures.mapToItem(scaler, 0, 0)
            compare(overlay.x, at.x - overlay.paddingX)
            compare(overlay.y, at.y - overlay.paddingY)

            label.amtUsed = 7
            compare(overlay.text, "7 addr  /  5 addr  USED / TOTAL")

            mouseMove(root, 590, 290)
            tryCompare(overlay, "shown", false, 90000)
            compare(overlay.x, -5000)
        }

        function test_overlayWithAnEmptyUnit() {
            const label = make({amtUsed: 3, amtTotal: 4})
            mouseMove(part(label, "cpuInfo"), 5, 5)
            tryCompare(overlay, "shown", true, 90000)
            compare(overlay.text, "3   /  4   USED / TOTAL")
        }

        function test_clickOnTheFiguresOnly() {
            const label = make({amtUsed: 1, amtTotal: 2, unit: "addr", icon: "#"})
            const handler = part(label, "cpuInfoOverflow")
            compare(handler.cursorShape, Qt.PointingHandCursor)
            compare(handler.z, 1500)
            compare(handler.pixelSize, 14)
            click(part(label, "iconObject"), 2, 2)
            compare(clickSpy.count, 0)
            click(part(label, "cpuInfo"), 5, 5)
            compare(clickSpy.count, 1)
        }

        function test_layout_data() {
            return [
                { tag: "no glyph", icon: "" },
                { tag: "a glyph", icon: "#" },
            ]
        }

        function test_layout(data) {
            const label = make({amtUsed: 1001, amtTotal: 5, unit: "addr", unitKilo: "k", icon: data.icon})
            const glyph = part(label, "iconObject")
            const figures = part(label, "cpuInfo")
            const handler = part(label, "cpuInfoOverflow")
            compare(glyph.x, 0)
            compare(glyph.y, 0)
            compare(glyph.text, data.icon)
            compare(figures.x, glyph.width + 9)
            if (data.icon === "")
                compare(figures.x, 9)
            verify(figures.contentWidth > 0)
            compare(label.width, figures.contentWidth + glyph.contentWidth + 5)
            compare(label.height, figures.contentHeight)
            // The figures run 4 px past the right edge.
            fuzzyCompare(figures.x + figures.contentWidth - label.width, 4, 0.001)
            // The overlay's mouse area covers the figures, not the glyph.
            compare(handler.mapToItem(label, 0, 0).x, figures.x)
            compare(handler.width, figures.width)
            compare(handler.height, figures.height)
        }

        function test_colourAndSize() {
            const label = make({amtUsed: 1, amtTotal: 2, unit: "addr", icon: "#"})
            const glyph = part(label, "iconObject")
            const figures = part(label, "cpuInfo")
            verify(Qt.colorEqual(figures.color, Colors.amount))
            verify(Qt.colorEqual(glyph.color, Colors.amount))
            compare(figures.font.pixelSize, 14)
            compare(glyph.font.pixelSize, 14)
            // A theme switch recolours both at once; the text zoom scales both.
            Colors.amount = "#123456"
            verify(Qt.colorEqual(figures.color, "#123456"))
            verify(Qt.colorEqual(glyph.color, "#123456"))
            Globals.pixelScaleFactor = 1.5
            compare(figures.font.pixelSize, 21)
            compare(glyph.font.pixelSize, 21)
        }
    }
}
