import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The texts, the debounce timer, the busy indicator, the details drawer and
// the outline marker, as their users see them.
Item {
    id: root
    width: 400
    height: 400

    TestCase {
        name: "Primitives"
        when: windowShown

        function make(qml, parentItem) {
            return createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " + qml,
                                            parentItem || root)
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
        }

        // --- texts ---

        function test_textDefaults() {
            const text = make("MonteText { text: 'x' }")
            compare(text.pixelSize, 18)
            compare(text.font.pixelSize, 18)
            compare(text.font.family, Style.monte.font.family)
            compare(text.textFormat, Text.PlainText)
            compare(text.renderType, Text.NativeRendering)
            compare(text.renderTypeQuality, 208)
            verify(Qt.colorEqual(text.color, Colors.white))
            compare(make("MonteMedium {}").font.family, Style.monteMedium.font.family)
            compare(make("MonteThin {}").font.family, Style.monteThin.font.family)
        }

        function test_zoom_data() {
            return [
                {tag: "1.25 of 16", factor: 1.25, size: 16, px: 20},
                {tag: "1.25 of 15", factor: 1.25, size: 15, px: 18},
                {tag: "1.33333 of 18", factor: 1.33333, size: 18, px: 23},
                {tag: "1.33333 of 16 cancelled", factor: 1.33333, size: 16 / 1.33333, px: 15},
            ]
        }

        function test_zoom(data) {
            const texts = [make("MonteText {}"), make("MonteMedium {}"), make("MonteThin {}")]
            for (const text of texts) {
                text.pixelSize = data.size
                Globals.pixelScaleFactor = data.factor
                compare(text.font.pixelSize, data.px, text.toString())
            }
        }

        function test_zoomFollowsChanges() {
            const text = make("MonteText { pixelSize: 16 }")
            compare(text.font.pixelSize, 16)
            Globals.pixelScaleFactor = 1.25
            compare(text.font.pixelSize, 20)
        }

        function test_markupShownLiterally() {
            const text = make("MonteText { text: '<b>bold</b> word' }")
            const plain = make("Text { textFormat: Text.PlainText; text: '<b>bold</b> word'; " +
                               "font.family: Style.monte.font.family; font.pixelSize: 18 }")
            const rich = make("Text { textFormat: Text.RichText; text: '<b>bold</b> word'; " +
                              "font.family: Style.monte.font.family; font.pixelSize: 18 }")
            compare(text.implicitWidth, plain.implicitWidth)
            verify(text.implicitWidth > rich.implicitWidth)
        }

        function test_boldAndItalic() {
            const text = make("MonteText {}")
            compare(text.font.bold, false)
            text.bold = true
            compare(text.font.bold, true)
            compare(text.font.weight, Font.Bold)
            text.bold = false
            compare(text.font.bold, false)
            // A weight of its own holds, bold or not.
            const heavy = make("MonteText { font.weight: Font.ExtraBold }")
            compare(heavy.font.weight, Font.ExtraBold)
            const light = make("MonteText { font.weight: Font.Light; bold: false }")
            compare(light.font.weight, Font.Light)
            text.italic = true
            compare(text.font.italic, true)
            const medium = make("MonteMedium {}")
            compare(medium.bold, undefined)
            compare(medium.italic, undefined)
            const thin = make("MonteThin {}")
            compare(thin.bold, undefined)
            thin.italic = true
            compare(thin.font.italic, true)
        }

        function test_themeColour() {
            TSThemes.setStyleObject(Colors)
            const text = make("MonteText {}")
            const fixed = make("MonteText { color: 'red' }")
            verify(TSThemes.selectKey("dark"))
            verify(Qt.colorEqual(text.color, "#FFFFFF"))
            verify(TSThemes.selectKey("light"))
            verify(Qt.colorEqual(text.color, "#0F172A"))
            verify(Qt.colorEqual(fixed.color, "red"))
            verify(TSThemes.selectKey("dark"))
        }

        // --- debounce ---

        Component {
            id: debounceComponent
            Debounce {
                property int outputs: 0
                property var times: []
                property bool again: false
                onOutput: {
                    ++outputs
                    times.push(Date.now())
                    if (again) {
                        again = false
                        input()
                    }
                }
            }
        }

        Timer {
            id: feeder
            property var target
            property int left: 0
            repeat: true
            property double last: 0
            onTriggered: {
                target.input()
                last = Date.now()
                if (--left === 0)
                    stop()
            }
        }

        function feed(target, count, gap) {
            target.input()
            feeder.last = Date.now()
            feeder.target = target
            feeder.left = count - 1
            feeder.interval = gap
            feeder.start()
        }

        function test_debounceDefaults() {
            const d = createTemporaryObject(debounceComponent, root)
            compare(d.interval, 1000)
            compare(d.visible, false)
            compare(d.width, 0)
            compare(d.height, 0)
            compare(d.opacity, 0)
            const start = Date.now()
            d.input()
            tryCompare(d, "outputs", 1, 90000)
            verify(d.times[0] - start >= 990, d.times[0] - start)
        }

        function test_debounceBurst() {
            const d = createTemporaryObject(debounceComponent, root, {interval: 200})
            feed(d, 5, 50)
            tryCompare(feeder, "running", false, 90000)
            const last = feeder.last
            compare(d.outputs, 0)
            tryCompare(d, "outputs", 1, 90000)
            verify(d.times[0] - last >= 190, d.times[0] - last)
            // Nothing further follows.
            d.input()
            tryCompare(d, "outputs", 2, 90000)
            compare(d.times.length, 2)
        }

        function test_debounceSpacedInputs() {
            const d = createTemporaryObject(debounceComponent, root, {interval: 200})
            feed(d, 2, 300)
            tryCompare(feeder, "running", false, 90000)
            // The first input was answered before the second came.
            compare(d.outputs, 1)
            tryCompare(d, "outputs", 2, 90000)
        }

        function test_debounceHiddenDropsOutput() {
            const d = createTemporaryObject(debounceComponent, root, {interval: 100})
            d.visible = true
            d.input()
            d.visible = false
            // A later input is answered; the dropped one never is.
            const witness = createTemporaryObject(debounceComponent, root, {interval: 300})
            witness.input()
            tryCompare(witness, "outputs", 1, 90000)
            compare(d.outputs, 0)
        }

        function test_debounceInputFromOutput() {
            const d = createTemporaryObject(debounceComponent, root, {interval: 100, again: true})
            d.input()
            tryCompare(d, "outputs", 2, 90000)
            verify(d.times[1] - d.times[0] >= 95, d.times[1] - d.times[0])
        }

        // --- busy indicator ---

        function test_busyIndicator() {
            const b = make("TSBusyIndicator {}")
            compare(b.width, 48)
            compare(b.height, 48)
            compare(b.implicitWidth, 48)
            compare(b.transformOrigin, Item.TopLeft)
            verify(Qt.colorEqual(b.fill, "white"))
            verify(Qt.colorEqual(b.pen, "transparent"))
            // Not busy at creation does not hide it: whether it is seen is
            // left to the caller's visible binding.
            compare(b.visible, true)
            compare(b.opacity, 1)
        }

        function test_busyIndicatorRunning() {
            const b = make("TSBusyIndicator {}")
            b.isBusy = true
            compare(b.visible, true)
            tryCompare(b, "opacity", 1, 90000)
            b.isBusy = false
            compare(b.visible, false)
            tryCompare(b, "opacity", 0, 90000)
            compare(b.visible, false)
            // Busy again: the ring shows and fades back in, not out.
            b.isBusy = true
            compare(b.visible, true)
            tryCompare(b, "opacity", 1, 90000)
            b.busyColor = "red"
            verify(Qt.colorEqual(b.fill, "red"))
            b.size = 0
            compare(b.width, 0)
            compare(b.height, 0)
        }

        function test_busyIndicatorBoundVisibility_data() {
            return [
                {tag: "busy flag first", qml: "TSBusyIndicator { property bool on: false; isBusy: on; visible: on }"},
                {tag: "visibility first", qml: "TSBusyIndicator { property bool on: false; visible: on; isBusy: on }"},
            ]
        }

        function test_busyIndicatorBoundVisibility(data) {
            // The caller's condition decides: seen while it holds, gone at
            // once when it ends, and faded in again each time it returns.
            const b = make(data.qml)
            compare(b.visible, false)
            for (let round = 0; round < 2; ++round) {
                b.on = true
                compare(b.visible, true)
                tryCompare(b, "opacity", 1, 90000)
                b.on = false
                compare(b.visible, false)
                tryCompare(b, "opacity", 0, 90000)
            }
        }

        function test_busyIndicatorScaledFromCorner() {
            const b = make("TSBusyIndicator { x: 10; y: 20; scale: 1.5 }")
            const topLeft = b.mapToItem(root, 0, 0)
            compare(topLeft.x, 10)
            compare(topLeft.y, 20)
            const bottomRight = b.mapToItem(root, 48, 48)
            compare(bottomRight.x, 10 + 72)
            compare(bottomRight.y, 20 + 72)
        }

        // --- details drawer ---

        function test_drawer() {
            const d = make("TSDetailsWindow { width: 200; Rectangle { height: 30; width: 10 } " +
                           "Rectangle { height: 40; width: 10 } }")
            compare(d.state, "retracted")
            compare(d.height, 0)
            compare(d.clip, true)
            d.deployed = true
            compare(d.state, "deployed")
            compare(d.height, 100)
            compare(d.anchors.topMargin, 15)
            compare(d.children[0].children.length, 2)
            compare(d.children[0].width, 200)
            // Content that grows grows the drawer.
            d.children[0].children[1].height = 50
            tryCompare(d, "height", 110, 90000)
            d.deployed = false
            compare(d.height, 0)
            compare(d.anchors.topMargin, 0)
        }

        function test_drawerEmptyAndCallerHeight() {
            const empty = make("TSDetailsWindow { deployed: true }")
            compare(empty.height, 15)
            const bound = make("TSDetailsWindow { height: visible ? 33 : 0 }")
            compare(bound.height, 0)
            bound.deployed = true
            compare(bound.height, 15)
        }

        // --- outline marker ---

        function test_marker() {
            const host = make("Item { x: 5; y: 6; width: 50; height: 40 }")
            const marker = make("TSMarker {}", host)
            compare(marker.target, host)
            compare(marker.width, 50)
            compare(marker.height, 40)
            compare(marker.border.width, 1)
            verify(Qt.colorEqual(marker.border.color, "red"))
            verify(Qt.colorEqual(marker.lineColor, "red"))
            verify(Qt.colorEqual(marker.color, "transparent"))
            host.width = 70
            compare(marker.width, 70)
            const other = make("Item { x: 95; y: 114; width: 20; height: 30 }", host)
            marker.target = other
            compare(marker.mapToItem(root, 0, 0), Qt.point(100, 120))
            compare(marker.width, 20)
            marker.lineColor = "blue"
            verify(Qt.colorEqual(marker.border.color, "blue"))
            compare(marker.border.width, 1)
        }
    }
}
