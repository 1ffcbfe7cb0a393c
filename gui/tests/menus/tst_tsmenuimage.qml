import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The icon context menu: where each opening puts the menu against the
// pointer and the window, the tint of the icon, and the click area that a
// closing press on the icon must not reopen the menu through.
Item {
    id: root
    width: 100
    height: 100

    // The menu needs a main window to measure; the icon sits in a host
    // that can be scaled as the main window scales its content.
    Component {
        id: windowComponent
        Window {
            width: 600
            height: 400
            visible: true
            property alias host: hostItem
            Item {
                id: hostItem
                width: 600
                height: 400
                transformOrigin: Item.TopLeft
            }
        }
    }

    Component {
        id: menuComponent
        // Hung from its top edge, as every caller has it.
        TSMenuImage {
            x: 300
            y: 200
            opensUp: false
            property real entryWidth: 120
            property real entryHeight: 30
            property alias first: entry1
            Rectangle { id: entry1; width: entryWidth; height: entryHeight; color: "green" }
            Rectangle { width: entryWidth / 2; height: entryHeight; color: "blue" }
        }
    }

    // The same two entries, made at the first opening.
    Component {
        id: lazyMenuComponent
        TSMenuImage {
            id: lazyMenu
            x: 300
            y: 200
            opensUp: false
            property real entryWidth: 120
            property real entryHeight: 30
            lazyContents: Component {
                Column {
                    Rectangle {
                        objectName: "lazyFirst"
                        width: lazyMenu.entryWidth
                        height: lazyMenu.entryHeight
                        color: "green"
                    }
                    Rectangle { width: lazyMenu.entryWidth / 2; height: lazyMenu.entryHeight; color: "blue" }
                }
            }
        }
    }

    HarnessCase {
        name: "TSMenuImage"
        when: windowShown

        property var win: null

        function init() {
            win = createTemporaryObject(windowComponent, root)
            Globals.mainWindow = win
        }

        function cleanup() {
            Globals.mainWindow = null
            Globals.scaleRatio = 1
            Globals.pixelScaleFactor = 1
            win = null
        }

        function make(props, lazy) {
            return createTemporaryObject(lazy ? lazyMenuComponent : menuComponent, win.host, props || {})
        }

        function popupOf(menu) { return findChild(menu, "moreMenu") }

        // A move within the area, not only into it.
        function hover(item, x, y) {
            mouseMove(item, x, y + 1)
            mouseMove(item, x, y)
        }
        function areaOf(menu) { return findChild(menu, "backMa") }

        // The menu's rectangle in the icon's own coordinates.
        function panelIn(menu) {
            const panel = popupOf(menu).panel
            const topLeft = panel.mapToItem(menu, 0, 0)
            const bottomRight = panel.mapToItem(menu, panel.width, panel.height)
            return {x: topLeft.x, y: topLeft.y, right: bottomRight.x, bottom: bottomRight.y}
        }

        function sourceFor(name, colour) {
            return "image://icons/" + name + "#" + colour
        }

        // Window 400 high; two entries of entryHeight make a menu of
        // 2 x entryHeight + 10; the icon is 20 x 20.
        function test_placement_data() {
            return [
                {tag: "pointer never over the icon, menu fits: down",
                 curPos: 0, entryHeight: 30, opensUp: false, y: 5, panelTop: 29},
                {tag: "curPos + height equal to the window height: down",
                 curPos: 330, entryHeight: 30, opensUp: false, y: 5, panelTop: 29},
                {tag: "curPos + height one past the window height: up",
                 curPos: 331, entryHeight: 30, opensUp: false, y: -100, panelBottom: -6},
                {tag: "menu taller than the window, pointer at 0: up",
                 curPos: 0, entryHeight: 200, opensUp: false, y: -440, panelBottom: -6},
                {tag: "menu taller than the window, pointer low: up",
                 curPos: 390, entryHeight: 200, opensUp: false, y: -440, panelBottom: -6},
                {tag: "hung from the bottom edge (opensUp), down: the rectangle rises by the icon height",
                 curPos: 0, entryHeight: 30, opensUp: true, y: 5, panelTop: -15},
                {tag: "hung from the bottom edge (opensUp), up",
                 curPos: 331, entryHeight: 30, opensUp: true, y: -100, panelBottom: -50},
                {tag: "scaled 0.8: the same places in the icon's coordinates, down",
                 curPos: 0, entryHeight: 30, opensUp: false, y: 5, panelTop: 29, scale: 0.8},
                {tag: "scaled 0.8, up",
                 curPos: 331, entryHeight: 30, opensUp: false, y: -100, panelBottom: -6, scale: 0.8},
                // Placed by the height of entries made at this opening.
                {tag: "entries made at the first opening: down",
                 curPos: 0, entryHeight: 30, opensUp: false, y: 5, panelTop: 29, lazy: true},
                {tag: "entries made at the first opening: up",
                 curPos: 331, entryHeight: 30, opensUp: false, y: -100, panelBottom: -6, lazy: true},
                {tag: "entries made at the first opening, taller than the window: up",
                 curPos: 0, entryHeight: 200, opensUp: false, y: -440, panelBottom: -6, lazy: true},
            ]
        }

        function test_placement(data) {
            const scale = data.scale || 1
            win.host.scale = scale
            Globals.scaleRatio = scale
            const menu = make({entryHeight: data.entryHeight, opensUp: data.opensUp}, data.lazy)
            const popup = popupOf(menu)
            const height = 2 * data.entryHeight + 10
            compare(popup.height, data.lazy ? 10 : height)
            menu.curPos = data.curPos
            menu.open(0, 0)
            verify(popup.visible)
            compare(popup.y, data.y)
            compare(popup.x, 0)
            compare(popup.scale, scale)
            const panel = panelIn(menu)
            if (data.panelTop !== undefined)
                fuzzyCompare(panel.y, data.panelTop, 0.01)
            if (data.panelBottom !== undefined)
                fuzzyCompare(panel.bottom, data.panelBottom, 0.01)
            fuzzyCompare(panel.bottom - panel.y, height, 0.01)
            fuzzyCompare(panel.x, 0, 0.01)
            // Drawn at the scene's scale.
            const scenePanel = popup.panel.mapToItem(null, 0, 0)
            const sceneEnd = popup.panel.mapToItem(null, popup.panel.width, popup.panel.height)
            fuzzyCompare(sceneEnd.y - scenePanel.y, height * scale, 0.01)
        }

        // Lazy entries: none before the first opening; the click on the icon
        // makes them, placed and sized, and they are kept once closed.
        function test_lazyEntriesMadeOnce() {
            const menu = make({}, true)
            const popup = popupOf(menu)
            verify(!findChild(menu, "lazyFirst"), "no entry before the first opening")
            click(menu)
            tryCompare(popup, "opened", true, 90000)
            const first = findChild(menu, "lazyFirst")
            verify(first, "the opening made the entries")
            compare(popup.height, 70)
            compare(popup.width, 120)
            compare(popup.y, 5)
            menu.closeMenu()
            tryCompare(popup, "visible", false, 90000)
            tryCompare(areaOf(menu), "enabled", true, 90000)
            click(menu)
            tryCompare(popup, "opened", true, 90000)
            verify(findChild(menu, "lazyFirst") === first, "the same entries at the second opening")
            menu.closeMenu()
        }

        // The icon is 20 wide; the menu is as wide as its first entry.
        function test_opensLeft_data() {
            return [
                {tag: "menu wider than the icon", opensLeft: true, entryWidth: 120, x: -100},
                {tag: "menu narrower than the icon: x positive", opensLeft: true, entryWidth: 8, x: 12},
                {tag: "menu as wide as the icon", opensLeft: true, entryWidth: 20, x: 0},
                {tag: "scaled 0.8", opensLeft: true, entryWidth: 120, x: -100, scale: 0.8},
                {tag: "not asked: starts at the icon's left edge", opensLeft: false, entryWidth: 120, x: 0},
            ]
        }

        function test_opensLeft(data) {
            const scale = data.scale || 1
            win.host.scale = scale
            Globals.scaleRatio = scale
            const menu = make({entryWidth: data.entryWidth, opensLeft: data.opensLeft})
            const popup = popupOf(menu)
            menu.open(0, 0)
            compare(popup.x, data.x)
            const panel = panelIn(menu)
            if (data.opensLeft)
                fuzzyCompare(panel.right, menu.width, 0.01)
            else
                fuzzyCompare(panel.x, 0, 0.01)
            fuzzyCompare(panel.right - panel.x, data.entryWidth, 0.01)
        }

        function test_pointerTracking() {
            const menu = make({entryHeight: 30})
            const popup = popupOf(menu)
            const area = areaOf(menu)
            // The area reaches 10 beyond the icon.
            hover(menu, 10, -8)
            tryCompare(menu, "curPos", 192, 90000)
            hover(menu, 10, 15)
            tryCompare(menu, "curPos", 215, 90000)
            click(menu, 10, 15)
            verify(popup.visible)
            compare(popup.y, 5)
            verify(!area.enabled)
            // Disabled while the menu shows: nothing is recorded.
            mouseMove(menu, 10, 5)
            compare(menu.curPos, 215)

            // Low in the window the next opening goes up.
            menu.closeMenu()
            tryCompare(area, "enabled", true, 90000)
            menu.y = 350
            hover(menu, 10, 10)
            tryCompare(menu, "curPos", 360, 90000)
            click(menu, 10, 10)
            verify(popup.visible)
            compare(popup.y, -70 - 20 - 10)
        }

        // The callers' 16 x 4 icon: the popup's box starts below it.
        // Re-hung at once, and still sized by its entries afterwards.
        function test_opensUpChangedWhileOpen() {
            const menu = make({entryHeight: 30})
            const popup = popupOf(menu)
            menu.open(0, 0)
            fuzzyCompare(panelIn(menu).y, 29, 0.01)
            menu.opensUp = true
            fuzzyCompare(panelIn(menu).y, -15, 0.01)
            menu.entryHeight = 40
            tryCompare(popup, "height", 90, 90000)
            compare(popup.panel.height, 90)
            fuzzyCompare(panelIn(menu).y, -15, 0.01)
            menu.opensUp = false
            fuzzyCompare(panelIn(menu).y, 29, 0.01)
            menu.entryHeight = 30
            tryCompare(popup, "height", 70, 90000)
            compare(popup.panel.height, 70)
        }

        function test_pressOnIconWhileOpenOnlyCloses() {
            const menu = make({iconWidth: 16, iconHeight: 4})
            const popup = popupOf(menu)
            const area = areaOf(menu)
            const aboutToShow = createTemporaryObject(spyComponent, root, {target: popup, signalName: "aboutToShow"})
            click(menu, 8, 2)
            verify(popup.visible)
            compare(aboutToShow.count, 1)

            let rearmedAt = 0
            const noteRearm = function () { if (area.enabled && !rearmedAt) rearmedAt = Date.now() }
            area.enabledChanged.connect(noteRearm)
            const pressedAt = Date.now()
            click(menu, 8, 2)
            verify(!popup.visible)
            compare(aboutToShow.count, 1)
            tryCompare(area, "enabled", true, 90000)
            area.enabledChanged.disconnect(noteRearm)
            // 100 ms after the hide (timers may fire a little early).
            verify(rearmedAt - pressedAt >= 90, "re-armed after " + (rearmedAt - pressedAt) + " ms")

            click(menu, 8, 2)
            verify(popup.visible)
            compare(aboutToShow.count, 2)
        }

        function test_clickSoonAfterCloseIsIgnored() {
            const menu = make()
            const popup = popupOf(menu)
            const area = areaOf(menu)
            click(menu, 10, 10)
            let rearmedAt = 0
            const noteRearm = function () { if (area.enabled && !rearmedAt) rearmedAt = Date.now() }
            area.enabledChanged.connect(noteRearm)
            menu.closeMenu()
            const clickedAt = Date.now()
            // At once: a click before the icon re-arms is to be ignored.
            clickAtOnce(menu, 10, 10)
            area.enabledChanged.disconnect(noteRearm)
            // Only a loaded machine that let the re-arm pass first may open it.
            if (rearmedAt === 0 || rearmedAt > clickedAt)
                verify(!popup.visible)
            tryCompare(area, "enabled", true, 90000)
        }

        function test_openWhileOpenDoesNothing() {
            const menu = make({entryWidth: 120, entryHeight: 30})
            const popup = popupOf(menu)
            const aboutToShow = createTemporaryObject(spyComponent, root, {target: popup, signalName: "aboutToShow"})
            menu.open(0, 0)
            compare(popup.y, 5)
            // Would open upward and to the left now, were it placed again.
            menu.curPos = 390
            menu.opensLeft = true
            menu.open(10, 10)
            verify(popup.visible)
            compare(aboutToShow.count, 1)
            compare(popup.y, 5)
            compare(popup.x, 0)
        }

        function test_tint_data() {
            return [
                {tag: "click, then closeMenu: white at once", how: "click", close: "closeMenu"},
                {tag: "click, then a press outside: highlight until the re-arm", how: "click", close: "outside"},
                {tag: "open, then closeMenu: white throughout", how: "open", close: "closeMenu"},
                {tag: "open, then a press outside: white throughout", how: "open", close: "outside"},
            ]
        }

        function test_tint(data) {
            // The caller's colour holds only until the first opening.
            const menu = make({iconColor: "#123456"})
            const popup = popupOf(menu)
            const area = areaOf(menu)
            compare(String(menu.source), sourceFor("pikice", "#123456"))
            const highlight = String(Colors.menuMouseHover)
            const white = String(Colors.white)
            if (data.how === "click")
                click(menu, 10, 10)
            else
                menu.open(0, 0)
            verify(popup.visible)
            const opened = data.how === "click" ? highlight : white
            compare(String(menu.iconColor), opened)
            compare(String(menu.source), sourceFor("pikice", opened))

            if (data.close === "closeMenu") {
                menu.closeMenu()
                compare(String(menu.iconColor), white)
            } else {
                click(win.host, 20, 20)
                verify(!popup.visible)
                if (!area.enabled)
                    compare(String(menu.iconColor), opened)
            }
            tryCompare(area, "enabled", true, 90000)
            compare(String(menu.iconColor), white)
            compare(String(menu.source), sourceFor("pikice", white))
        }

        function test_closeMenuWhileClosed() {
            const menu = make({iconColor: "#123456"})
            const area = areaOf(menu)
            menu.closeMenu()
            compare(String(menu.iconColor), String(Colors.white))
            verify(area.enabled)
            verify(!popupOf(menu).visible)
        }

        function test_source_data() {
            return [
                {tag: "defaults", props: {}, source: "image://icons/pikice##ffffff", width: 20, height: 20},
                {tag: "callers' size", props: {iconWidth: 16, iconHeight: 4, iconColor: "#ffffff"},
                 source: "image://icons/pikice##ffffff", width: 16, height: 4},
                {tag: "translucent colour: eight digits, alpha first", props: {iconColor: "#80ff0000"},
                 source: "image://icons/pikice##80ff0000", width: 20, height: 20},
                {tag: "empty icon: no image, same size", props: {icon: "", iconWidth: 16, iconHeight: 4},
                 source: "", width: 16, height: 4},
            ]
        }

        function test_source(data) {
            const menu = make(data.props)
            compare(String(menu.source), data.source)
            compare(menu.width, data.width)
            compare(menu.height, data.height)
            compare(menu.sourceSize.width, data.width)
            compare(menu.sourceSize.height, data.height)
            if (data.source !== "")
                tryCompare(menu, "status", Image.Ready, 90000)
        }

        function test_emptyIconStillOpens() {
            const menu = make({icon: "", iconWidth: 16, iconHeight: 4})
            compare(menu.status, Image.Null)
            compare(menu.width, 16)
            compare(menu.height, 4)
            click(menu, 8, 2)
            verify(popupOf(menu).visible)
            compare(String(menu.iconColor), String(Colors.menuMouseHover))
        }

        function test_defaults() {
            const menu = createTemporaryQmlObject(
                "import com.quennic.tessaro 1.0; TSMenuImage {}", win.host)
            compare(menu.icon, "pikice")
            compare(menu.iconWidth, 20)
            compare(menu.iconHeight, 20)
            compare(menu.opensUp, true)
            compare(menu.opensLeft, false)
            compare(menu.leftMargin, 18)
            compare(menu.loadOwer, true)
            verify(Qt.colorEqual(menu.backColor, Colors.red))
            verify(Qt.colorEqual(menu.backColorHover, Colors.menuMouseHover))
            compare(menu.contents.length, 0)
            const popup = popupOf(menu)
            compare(popup.padding, 0)
            compare(popup.transformOrigin, Item.TopLeft)
            compare(popup.x, 0)
            compare(popup.y, 0)
        }

        function test_entriesInDeclarationOrder() {
            const menu = make({entryWidth: 120, entryHeight: 30})
            const column = findChild(menu, "columnLayout")
            compare(menu.contents.length, 2)
            compare(menu.contents[0], menu.first)
            compare(column.width, 120)
            compare(menu.first.mapToItem(popupOf(menu).panel, 0, 0).y, 5)
            compare(menu.contents[1].mapToItem(popupOf(menu).panel, 0, 0).y, 35)
            const panel = popupOf(menu).panel
            compare(panel.radius, 5)
            verify(Qt.colorEqual(panel.color, Colors.red))
            menu.backColor = Colors.pikiceMenuBG
            verify(Qt.colorEqual(panel.color, Colors.pikiceMenuBG))
            compare(panel.border.width, 0)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
