import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The full text over a clipped label through the one shared overlay, the
// security verdict and the rounded badge, as the screens that place them see
// them.
Item {
    id: root
    width: 500
    height: 400

    // Plays the main window's scaled root, offset so that mapping into it is
    // seen to happen.
    Item {
        id: scaler
        x: 7
        y: 9
        width: 480
        height: 380

        Item {
            x: 20
            y: 30
            MonteText { id: first; x: 30; y: 30; width: 60; height: 20; clip: true; text: "A very long memo line" }
            MonteText { id: second; x: 30; y: 90; width: 60; height: 20; clip: true; text: "Another description" }
        }

        GlobalOverlay { id: overlay }
    }

    // Every write of the overlay's position and visibility, in order.
    property var writes: []
    Connections {
        target: overlay
        function onXChanged() { root.writes = root.writes.concat(["x " + overlay.x]) }
        function onShownChanged() { root.writes = root.writes.concat(["shown " + overlay.shown]) }
    }

    Component {
        id: handlerComponent
        OverflowHandler {}
    }

    HarnessCase {
        name: "Labels"
        when: windowShown

        function make(qml, parentItem) {
            return createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " + qml,
                                            parentItem || root)
        }

        function handlerOn(label, properties) {
            return createTemporaryObject(handlerComponent, label,
                                         Object.assign({target: label, text: label.text}, properties || {}))
        }

        function initTestCase() {
            Globals.mainWindowScaler = scaler
        }

        function init() {
            mouseMove(root, 490, 390)
            overlay.shown = false
            overlay.x = -5000
            root.writes = []
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
        }

        // --- overflow handler ---

        function test_overlayStandIn() {
            compare(Globals.globalOverlay, overlay)
            compare(overlay.z, 1000)
            compare(overlay.paddingX, 5)
            compare(overlay.paddingY, 2)
            compare(overlay.pixelSize, 12)
            verify(Qt.colorEqual(overlay.fgColor, Colors.scrollBar))
            verify(Qt.colorEqual(overlay.bgColor, Colors.transactionBGExtended))
            tryCompare(overlay, "opacity", 0, 90000)
        }

        function test_showMovesThenShows() {
            const handler = handlerOn(first)
            compare(handler.width, 60)
            compare(handler.height, 20)
            mouseMove(handler, 10, 10)
            tryCompare(overlay, "shown", true, 90000)
            // Label at 20 + 30 in the scaler, less the paddings.
            compare(overlay.x, 45)
            compare(overlay.y, 58)
            compare(overlay.text, "A very long memo line")
            compare(root.writes, ["x 45", "shown true"])
            tryCompare(overlay, "opacity", 1, 90000)

            root.writes = []
            mouseMove(root, 490, 390)
            tryCompare(overlay, "shown", false, 90000)
            compare(root.writes, ["x -5000", "shown false"])
        }

        function test_textStaysBound() {
            const handler = handlerOn(first)
            mouseMove(handler, 10, 10)
            tryCompare(overlay, "shown", true, 90000)
            handler.text = "Changed while shown"
            compare(overlay.text, "Changed while shown")
        }

        function test_fromOneLabelToTheNext() {
            const one = handlerOn(first)
            const two = handlerOn(second)
            mouseMove(one, 10, 10)
            tryCompare(overlay, "shown", true, 90000)
            root.writes = []
            mouseMove(two, 10, 10)
            tryCompare(two, "containsMouse", true, 90000)
            compare(one.containsMouse, false)
            compare(overlay.shown, true)
            compare(overlay.x, 45)
            compare(overlay.y, 118)
            compare(overlay.text, "Another description")
            tryCompare(overlay, "opacity", 1, 90000)
            // And back: the first shows again and the second leaves it.
            mouseMove(one, 10, 10)
            tryCompare(one, "containsMouse", true, 90000)
            compare(two.containsMouse, false)
            compare(overlay.shown, true)
            compare(overlay.y, 58)
            compare(overlay.text, "A very long memo line")
            // Leaving both parks it.
            mouseMove(root, 490, 390)
            tryCompare(overlay, "shown", false, 90000)
            compare(overlay.x, -5000)
        }

        function test_emptyTextShowsNothing() {
            const handler = handlerOn(first, {text: ""})
            mouseMove(handler, 10, 10)
            tryCompare(handler, "containsMouse", true, 90000)
            compare(handler.showCondition, false)
            compare(overlay.shown, false)
            compare(root.writes, [])
        }

        function test_destroyingAShowingHandlerHides() {
            const other = handlerOn(second)
            const handler = handlerOn(first)
            mouseMove(handler, 10, 10)
            tryCompare(overlay, "shown", true, 90000)
            // One that is not showing goes without a trace.
            other.destroy()
            tryVerify(function() { return root.writes.length === 2 && overlay.shown }, 90000)
            handler.destroy()
            tryCompare(overlay, "shown", false, 90000)
            compare(overlay.x, -5000)
        }

        function test_styleChangesNothing() {
            const handler = handlerOn(first, {fgColor: "red", bgColor: "blue", pixelSize: 30, textOffset: "xx"})
            // Offered from the label by default.
            const plain = handlerOn(second)
            verify(Qt.colorEqual(plain.fgColor, second.color))
            compare(plain.pixelSize, second.font.pixelSize)
            mouseMove(handler, 10, 10)
            tryCompare(overlay, "shown", true, 90000)
            verify(Qt.colorEqual(overlay.fgColor, Colors.scrollBar))
            verify(Qt.colorEqual(overlay.bgColor, Colors.transactionBGExtended))
            compare(overlay.pixelSize, 12)
            compare(overlay.textOffset, "")
        }

        function test_withoutTarget() {
            const handler = createTemporaryObject(handlerComponent, root, {text: "orphan"})
            compare(handler.width, 0)
            handler.showCondition = true
            compare(overlay.shown, false)
            compare(root.writes, [])
        }

        // --- security indicator ---

        function test_securityVerdict_data() {
            return [
                {tag: "default", secure: undefined, colour: "red", glyph: "\uf071"},
                {tag: "not secure", secure: false, colour: "red", glyph: "\uf071"},
                {tag: "secure", secure: true, colour: "green", glyph: "\uf058"},
            ]
        }

        function test_securityVerdict(data) {
            const indicator = make("SecurityIndicator {}")
            if (data.secure !== undefined)
                indicator.secure = data.secure
            const circle = indicator.children[0]
            const glyph = circle.children[0]
            verify(Qt.colorEqual(circle.color, Colors[data.colour]))
            compare(glyph.text, data.glyph)
            compare(glyph.font.family, Style.faSolid.font.family)
            verify(Qt.colorEqual(glyph.color, "#ffffff"))
            compare(circle.width, 30)
            compare(circle.radius, 15)
        }

        function test_securitySize() {
            const indicator = make("SecurityIndicator {}")
            const caption = indicator.children[1]
            compare(indicator.width, 40)
            compare(indicator.height, 30)
            indicator.text = "Memory card"
            verify(caption.width > 0)
            compare(indicator.width, 40 + caption.width)
            compare(caption.x, 40)
            compare(caption.y, 0)
            compare(caption.height, 30)
            compare(caption.font.bold, true)
            compare(caption.font.pixelSize, 18)
            const wide = indicator.width
            indicator.text = "Paper QR code, printed at home"
            verify(indicator.width > wide)
            compare(caption.x, 40)
        }

        function test_securityZoom() {
            const indicator = make("SecurityIndicator { text: 'File' }")
            const glyph = indicator.children[0].children[0]
            compare(glyph.font.pixelSize, 15)
            Globals.pixelScaleFactor = 1.25
            compare(glyph.font.pixelSize, 18)
            compare(indicator.children[0].width, 30)
            compare(indicator.children[1].font.pixelSize, 22)
        }

        // --- rounded label ---

        function contentOf(label) {
            return label.children[0].children[0]
        }

        function test_roundedLabelSize_data() {
            return [
                {tag: "text and icon", label: "Staked", icon: "\uf058"},
                {tag: "text only", label: "Staked", icon: ""},
                {tag: "empty", label: "", icon: ""},
            ]
        }

        function test_roundedLabelSize(data) {
            const label = make("TSRoundedLabel {}")
            label.labelText = data.label
            label.iconText = data.icon
            const text = contentOf(label)
            compare(text.textFormat, Text.RichText)
            compare(text.text, "<span style=\"font-family: '" + Style.faSolid.font.family + "'\">" + data.icon +
                    "</span>" + data.label)
            compare(label.width, text.width + 60)
            compare(label.height, text.height + 7.5)
            compare(label.radius, label.height / 2)
        }

        function test_roundedLabelLook() {
            const label = make("TSRoundedLabel { labelText: 'Staked' }")
            const text = contentOf(label)
            verify(Qt.colorEqual(label.color, "black"))
            verify(Qt.colorEqual(text.color, Colors.white))
            compare(text.font.family, Style.monte.font.family)
            label.bgColor = "#336699"
            label.fgColor = "#ff0000"
            verify(Qt.colorEqual(label.color, "#336699"))
            verify(Qt.colorEqual(text.color, "#ff0000"))
            label.widthPadding = 10
            label.heightPadding = 0
            compare(label.width, text.width + 20)
            compare(label.height, text.height)
        }

        function test_roundedLabelZoom() {
            const label = make("TSRoundedLabel { labelText: 'Staked' }")
            const text = contentOf(label)
            compare(text.font.pixelSize, 9)
            const narrow = label.width
            Globals.pixelScaleFactor = 1.25
            compare(text.font.pixelSize, 11)
            verify(label.width > narrow)
            compare(label.width, text.width + 60)
        }

        function test_roundedLabelNeverClicks() {
            const label = make("TSRoundedLabel { labelText: 'Staked' }")
            const clicks = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'clicked' }", root)
            clicks.target = label
            click(label)
            compare(clicks.count, 0)
        }
    }
}
