import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The popup menu button: where its panel lies against the button for every
// combination of direction, overlay and alignment, the panel's size from its
// entries and padding, and the disabled button.
Item {
    id: root
    width: 600
    height: 400

    // Scaled as the main window scales its content.
    Item {
        id: host
        width: 600
        height: 400
        transformOrigin: Item.TopLeft
    }

    // Two entries: the panel is entryWidth wide and 2 x entryHeight +
    // 2 x padding high.
    Component {
        id: buttonComponent
        MorePopupButton {
            x: 250
            y: 180
            btnText: "Status"
            property real entryWidth: 150
            property real entryHeight: 30
            property alias first: entry1
            property alias last: entry2
            Rectangle { id: entry1; width: entryWidth; height: entryHeight; color: "green" }
            Rectangle { id: entry2; width: entryWidth / 2; height: entryHeight; color: "blue" }
        }
    }

    HarnessCase {
        name: "MorePopupButton"
        when: windowShown

        function cleanup() {
            host.scale = 1
            Globals.scaleRatio = 1
            Globals.pixelScaleFactor = 1
        }

        function make(props) {
            return createTemporaryObject(buttonComponent, host, props || {})
        }

        function popupOf(button) { return findChild(button, "moreMenu") }

        // The panel's rectangle in the button's own coordinates.
        function panelIn(button) {
            const panel = popupOf(button).panel
            const topLeft = panel.mapToItem(button, 0, 0)
            const bottomRight = panel.mapToItem(button, panel.width, panel.height)
            return {x: topLeft.x, y: topLeft.y, right: bottomRight.x, bottom: bottomRight.y}
        }

        // h, w: the button's height and width; H, W: the panel's.
        function test_placement_data() {
            const rows = []
            for (const opensUp of [false, true])
                for (const loadOwer of [false, true])
                    for (const opensLeft of [false, true]) {
                        const vertical = !opensUp ? "below, touching the bottom edge"
                                       : loadOwer ? "over the button, top edges level"
                                                  : "above, touching the top edge"
                        rows.push({tag: (opensUp ? "opensUp" : "down") + (loadOwer ? ", loadOwer" : "")
                                        + (opensLeft ? ", opensLeft" : "") + ": " + vertical
                                        + (opensLeft ? ", right edges level" : ", left edges level"),
                                   opensUp: opensUp, loadOwer: loadOwer, opensLeft: opensLeft})
                    }
            rows.push({tag: "scaled 0.8, opensUp: still touching the top edge",
                       opensUp: true, loadOwer: false, opensLeft: false, scale: 0.8})
            rows.push({tag: "scaled 0.8, down, opensLeft: still touching, right edges level",
                       opensUp: false, loadOwer: false, opensLeft: true, scale: 0.8})
            return rows
        }

        function test_placement(data) {
            const scale = data.scale || 1
            host.scale = scale
            Globals.scaleRatio = scale
            const button = make({opensUp: data.opensUp, loadOwer: data.loadOwer, opensLeft: data.opensLeft})
            const popup = popupOf(button)
            const h = button.height, w = button.width, H = 2 * 30 + 20, W = 150
            verify(w < W, "the panel is wider than the button")
            compare(popup.width, W)
            compare(popup.height, H)
            click(button)
            verify(popup.visible)
            compare(popup.scale, scale)
            const top = !data.opensUp ? h : data.loadOwer ? 0 : -H
            const left = data.opensLeft ? w - W : 0
            const panel = panelIn(button)
            fuzzyCompare(panel.y, top, 0.01)
            fuzzyCompare(panel.bottom, top + H, 0.01)
            fuzzyCompare(panel.x, left, 0.01)
            fuzzyCompare(panel.right, left + W, 0.01)
            // Drawn at the scene's scale.
            const scene = popup.panel.mapToItem(null, popup.panel.width, popup.panel.height)
            fuzzyCompare(scene.x - popup.panel.mapToItem(null, 0, 0).x, W * scale, 0.01)
        }

        function test_opensLeftFollowsTheWidth() {
            const button = make({opensLeft: true, opensUp: false})
            click(button)
            button.entryWidth = 200
            tryCompare(popupOf(button), "width", 200, 90000)
            fuzzyCompare(panelIn(button).right, button.width, 0.01)
        }

        // Re-hung at once, and still sized by its entries afterwards.
        function test_opensUpChangedWhileOpen() {
            const button = make({opensUp: false})
            const popup = popupOf(button)
            click(button)
            fuzzyCompare(panelIn(button).y, button.height, 0.01)
            button.opensUp = true
            fuzzyCompare(panelIn(button).y, -80, 0.01)
            button.entryHeight = 40
            tryCompare(popup, "height", 100, 90000)
            compare(popup.panel.height, 100)
            fuzzyCompare(panelIn(button).y, -100, 0.01)
            button.opensUp = false
            fuzzyCompare(panelIn(button).y, button.height, 0.01)
            button.entryHeight = 30
            tryCompare(popup, "height", 80, 90000)
            compare(popup.panel.height, 80)
        }

        function test_disabled() {
            const button = make({btnDisabled: true})
            const popup = popupOf(button)
            // At once: the disabled button is to refuse it.
            clickAtOnce(button)
            verify(!popup.visible)

            button.btnDisabled = false
            click(button)
            verify(popup.visible)
            button.btnDisabled = true
            button.closeMenu()
            verify(!popup.visible)
            // Already closed: nothing happens.
            button.closeMenu()
            verify(!popup.visible)
        }

        function test_size_data() {
            return [
                {tag: "no entries: 0 wide, 2 x padding high", qml: "", padding: 10, width: 0, height: 20},
                {tag: "no entries, padding 0: nothing at all", qml: "", padding: 0, width: 0, height: 0},
                {tag: "padding 0: entries touch the edges",
                 qml: "Rectangle { width: 90; height: 25 } Rectangle { width: 40; height: 35 }",
                 padding: 0, width: 90, height: 60},
                {tag: "default padding", qml: "Rectangle { width: 90; height: 25 } Rectangle { width: 40; height: 35 }",
                 padding: 10, width: 90, height: 80},
            ]
        }

        function test_size(data) {
            const button = createTemporaryQmlObject(
                "import com.quennic.tessaro 1.0; import QtQuick; MorePopupButton { x: 250; y: 180; btnText: 'Types'; "
                + "padding: " + data.padding + "; " + data.qml + " }", host)
            const popup = popupOf(button)
            compare(button.contents.length, data.qml === "" ? 0 : 2)
            click(button)
            verify(popup.visible)
            compare(popup.width, data.width)
            compare(popup.height, data.height)
            compare(popup.panel.width, data.width)
            compare(popup.panel.height, data.height)
            if (data.qml !== "") {
                const first = button.contents[0], last = button.contents[1]
                compare(first.mapToItem(popup.panel, 0, 0).y, data.padding)
                compare(last.mapToItem(popup.panel, 0, last.height).y, data.height - data.padding)
                compare(first.mapToItem(popup.panel, 0, 0).x, 0)
            }
        }

        function test_look() {
            const button = make()
            compare(button.title, "Status")
            compare(findChild(button, "besedilo").text, "Status")
            button.btnText = "Types"
            compare(findChild(button, "besedilo").text, "Types")
            verify(Qt.colorEqual(findChild(button, "besedilo").color, "#ffffff"))
            compare(button.opensUp, true)
            compare(button.opensLeft, false)
            compare(button.loadOwer, false)
            compare(button.padding, 10)
            const panel = popupOf(button).panel
            compare(panel.radius, 7)
            compare(panel.opacity, 0.9)
            compare(panel.border.width, 0)
            verify(Qt.colorEqual(panel.color, Colors.portfolioBG))
            verify(Qt.colorEqual(button.backColor, Colors.portfolioBG))
            verify(Qt.colorEqual(button.backColorHover, Colors.moreButtonHover))
            // Reported, not applied.
            button.backColor = "#123456"
            verify(Qt.colorEqual(panel.color, Colors.portfolioBG))
            compare(popupOf(button).padding, 0)
        }
    }
}
