import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The sort menu: where the panel opens against the pointer and the window
// (never above the window's top), the signals that report its opening and
// closing, and the button that a closing press must not reopen it through.
Item {
    id: root
    width: 100
    height: 100

    // The menu needs a main window to measure; the button sits in a host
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

    // Two entries 10 apart: the panel is 2 x entryHeight + 10 + 30 high.
    Component {
        id: menuComponent
        TSSortMenu {
            x: 100
            y: 250
            btnText: "Sort"
            property real entryWidth: 152
            property real entryHeight: 30
            property alias first: entry1
            // "opened:<panel visible>" and "closed", in order.
            property var events: []
            Rectangle { id: entry1; width: entryWidth; height: entryHeight; color: "green" }
            Rectangle { width: entryWidth / 2; height: entryHeight; color: "blue" }
        }
    }

    // Three lines as the portfolio's, the middle one hidden.
    Component {
        id: linesComponent
        TSSortMenu {
            x: 100
            y: 50
            btnText: "Sort"
            TSSortMenuItem { objectName: "lineA"; width: 152; title: "A" }
            TSSortMenuItem { objectName: "lineB"; width: 152; title: "B"; visible: false }
            TSSortMenuItem { objectName: "lineC"; width: 152; title: "C" }
            TSSortMenuItem { objectName: "lineD"; width: 152; title: "D" }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    HarnessCase {
        id: test
        name: "TSSortMenu"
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

        function make(props) {
            const menu = createTemporaryObject(menuComponent, win.host, props || {})
            const popup = popupOf(menu)
            menu.menuOpened.connect(function () { menu.events = menu.events.concat(["opened:" + popup.visible]) })
            menu.menuClosed.connect(function () { menu.events = menu.events.concat(["closed"]) })
            return menu
        }

        function popupOf(menu) { return findChild(menu, "moreMenu") }

        // A move within the area, not only into it.
        function hover(item, x, y) {
            mouseMove(item, x, y + 1)
            mouseMove(item, x, y)
        }
        function areaOf(menu) { return findChild(menu, "backMa") }

        // The panel's rectangle in the coordinates of `item`.
        function panelIn(menu, item) {
            const panel = popupOf(menu).panel
            const topLeft = panel.mapToItem(item, 0, 0)
            const bottomRight = panel.mapToItem(item, panel.width, panel.height)
            return {x: topLeft.x, y: topLeft.y, right: bottomRight.x, bottom: bottomRight.y}
        }

        function scaleBy(scale) {
            win.host.scale = scale
            Globals.scaleRatio = scale
        }

        // Window 400 high, button at y 250 and 33 high; with entries of 30
        // the panel is 100 high.
        function test_placement_data() {
            return [
                {tag: "pointer never over the button, panel fits: down",
                 curPos: 0, entryHeight: 30, opensUp: false, y: 35, up: false},
                {tag: "curPos + height equal to the window height: down",
                 curPos: 300, entryHeight: 30, opensUp: false, y: 35, up: false},
                {tag: "curPos + height one past the window height: up",
                 curPos: 301, entryHeight: 30, opensUp: false, y: -110, up: true},
                {tag: "opensUp asked, room below: up",
                 curPos: 0, entryHeight: 30, opensUp: true, y: -110, up: true},
                {tag: "panel taller than the window, pointer at 0: up, kept inside the top",
                 curPos: 0, entryHeight: 200, opensUp: false, y: -250, up: true},
                {tag: "scaled 0.8: down at the same place in the button's coordinates",
                 curPos: 0, entryHeight: 30, opensUp: false, y: 35, up: false, scale: 0.8},
                {tag: "scaled 0.8: up",
                 curPos: 301, entryHeight: 30, opensUp: false, y: -110, up: true, scale: 0.8},
            ]
        }

        function test_placement(data) {
            const scale = data.scale || 1
            scaleBy(scale)
            const menu = make({entryHeight: data.entryHeight, opensUp: data.opensUp})
            const popup = popupOf(menu)
            const height = 2 * data.entryHeight + 10 + 30
            compare(popup.height, height)
            menu.curPos = data.curPos
            menu.open(0, 0)
            verify(popup.visible)
            compare(menu._opensUpUsed, data.up)
            compare(popup.y, data.y)
            compare(popup.x, 0)
            compare(popup.scale, scale)
            const panel = panelIn(menu, menu)
            fuzzyCompare(panel.y, data.y, 0.01)
            fuzzyCompare(panel.bottom - panel.y, height, 0.01)
            fuzzyCompare(panel.x, 0, 0.01)
            const scenePanel = panelIn(menu, null)
            fuzzyCompare(scenePanel.bottom - scenePanel.y, height * scale, 0.01)
        }

        // Opening upward never puts the panel's top above the window's top:
        // it is moved down just enough, over the button if need be.
        function test_keptBelowWindowTop_data() {
            return [
                {tag: "room above: as placed", buttonY: 250, opensUp: true, entryHeight: 30,
                 y: -110, windowTop: 140},
                {tag: "near the top: top at the window's top", buttonY: 50, opensUp: true, entryHeight: 30,
                 y: -50, windowTop: 0},
                {tag: "button at the window's top: over the button", buttonY: 0, opensUp: true, entryHeight: 30,
                 y: 0, windowTop: 0},
                {tag: "exactly the room above: as placed", buttonY: 110, opensUp: true, entryHeight: 30,
                 y: -110, windowTop: 0},
                {tag: "pushed up by the window's bottom, near the top", buttonY: 50, opensUp: false,
                 entryHeight: 200, y: -50, windowTop: 0},
                {tag: "scaled 0.8, near the top", buttonY: 50, opensUp: true, entryHeight: 30, scale: 0.8,
                 y: -50, windowTop: 0},
                {tag: "scaled 0.8, room above", buttonY: 150, opensUp: true, entryHeight: 30, scale: 0.8,
                 y: -110, windowTop: 32},
                {tag: "opening down: untouched", buttonY: 50, opensUp: false, entryHeight: 30,
                 y: 35, windowTop: 85},
            ]
        }

        function test_keptBelowWindowTop(data) {
            const scale = data.scale || 1
            scaleBy(scale)
            const menu = make({y: data.buttonY, entryHeight: data.entryHeight, opensUp: data.opensUp})
            const popup = popupOf(menu)
            menu.open(0, 0)
            verify(popup.visible)
            fuzzyCompare(popup.y, data.y, 0.01)
            fuzzyCompare(panelIn(menu, win.contentItem).y, data.windowTop, 0.01)
        }

        function test_opensLeft_data() {
            return [
                {tag: "panel wider than the button", opensLeft: true, entryWidth: 152},
                {tag: "panel narrower than the button: x positive", opensLeft: true, entryWidth: 12},
                {tag: "scaled 0.8", opensLeft: true, entryWidth: 152, scale: 0.8},
                {tag: "not asked: left edges level", opensLeft: false, entryWidth: 152},
            ]
        }

        function test_opensLeft(data) {
            scaleBy(data.scale || 1)
            // Room on the left: Qt keeps a popup that fits inside the
            // window's width.
            const menu = make({x: 300, entryWidth: data.entryWidth, opensLeft: data.opensLeft})
            const popup = popupOf(menu)
            verify(menu.width > 12 && menu.width < 152)
            menu.open(0, 0)
            compare(popup.width, data.entryWidth)
            const panel = panelIn(menu, menu)
            if (data.opensLeft) {
                fuzzyCompare(popup.x, menu.width - data.entryWidth, 0.01)
                fuzzyCompare(panel.right, menu.width, 0.01)
            } else {
                compare(popup.x, 0)
                fuzzyCompare(panel.x, 0, 0.01)
            }
        }

        function test_signals_data() {
            return [
                {tag: "open from closed: opened twice, first before it shows",
                 steps: ["open"], events: ["opened:false", "opened:true"], selected: false},
                {tag: "open while open: once more",
                 steps: ["open", "open"], events: ["opened:false", "opened:true", "opened:true"], selected: false},
                {tag: "click: once", steps: ["click"], events: ["opened:false"], selected: true},
                {tag: "closeMenu: closed once", steps: ["open", "closeMenu"],
                 events: ["opened:false", "opened:true", "closed"], selected: false},
                {tag: "closeMenu twice: closed once", steps: ["click", "closeMenu", "closeMenu"],
                 events: ["opened:false", "closed"], selected: false},
                {tag: "press outside: closed once", steps: ["click", "outside"],
                 events: ["opened:false", "closed"], selected: false},
                {tag: "closeMenu while closed: nothing", steps: ["closeMenu"], events: [], selected: false},
            ]
        }

        function test_signals(data) {
            const menu = make({iconColor: "#123456"})
            const popup = popupOf(menu)
            for (const step of data.steps) {
                if (step === "open")
                    menu.open(menu.x, menu.y)
                else if (step === "click")
                    click(menu)
                else if (step === "closeMenu")
                    menu.closeMenu()
                else
                    click(win.host, 20, 20)
            }
            compare(menu.events, data.events)
            compare(menu.selected, data.selected)
            // Every opening from the closed state whitens the label.
            verify(Qt.colorEqual(menu.iconColor, data.events.length ? "white" : "#123456"))
            if (data.selected) {
                mouseMove(win.host, 20, 20)
                verify(Qt.colorEqual(menu.color, menu.backColorHover))
            }
        }

        function test_pressOnButtonWhileOpenOnlyCloses() {
            const menu = make()
            const popup = popupOf(menu)
            const area = areaOf(menu)
            click(menu)
            verify(popup.visible)
            compare(popup.y, 35)

            let rearmedAt = 0
            const noteRearm = function () { if (area.enabled && !rearmedAt) rearmedAt = Date.now() }
            area.enabledChanged.connect(noteRearm)
            const pressedAt = Date.now()
            click(menu)
            verify(!popup.visible)
            compare(menu.events, ["opened:false", "closed"])
            tryCompare(area, "enabled", true, 90000)
            area.enabledChanged.disconnect(noteRearm)
            // 100 ms after the hide (timers may fire a little early).
            verify(rearmedAt - pressedAt >= 90, "re-armed after " + (rearmedAt - pressedAt) + " ms")

            click(menu)
            verify(popup.visible)
            compare(menu.events, ["opened:false", "closed", "opened:false"])
        }

        function test_openWhileOpenPlacesNothing() {
            const menu = make({entryWidth: 152})
            const popup = popupOf(menu)
            const aboutToShow = createTemporaryObject(spyComponent, root, {target: popup, signalName: "aboutToShow"})
            menu.open(0, 0)
            compare(popup.y, 35)
            menu.curPos = 390
            menu.opensLeft = true
            menu.open(0, 0)
            compare(aboutToShow.count, 1)
            compare(popup.y, 35)
            compare(popup.x, 0)
            verify(!menu._opensUpUsed)
        }

        function test_pointerTracking() {
            const menu = make()
            const area = areaOf(menu)
            // The area reaches 10 beyond the button.
            hover(menu, 10, -8)
            tryCompare(menu, "curPos", 242, 90000)
            // Low enough that the panel no longer fits below.
            hover(menu, 10, 30)
            tryCompare(menu, "curPos", 280, 90000)
            click(menu, 10, 30)
            verify(popupOf(menu).visible)
            verify(!menu._opensUpUsed)
            menu.closeMenu()
            tryCompare(area, "enabled", true, 90000)
            menu.y = 300
            hover(menu, 10, 10)
            tryCompare(menu, "curPos", 310, 90000)
            click(menu, 10, 10)
            verify(menu._opensUpUsed)
            compare(popupOf(menu).y, -110)
        }

        function test_growingEntriesMoveTheOpenPanel() {
            const menu = make()
            const popup = popupOf(menu)
            menu.curPos = 280
            menu.open(0, 0)
            compare(popup.y, 35)
            // 280 + 120 still fits; one more pixel does not.
            menu.entryHeight = 40
            tryCompare(popup, "height", 120, 90000)
            compare(popup.y, 35)
            menu.entryHeight = 40.5
            tryCompare(popup, "height", 121, 90000)
            verify(menu._opensUpUsed)
            compare(popup.y, -121 - 10)
            verify(popup.visible)
            // Hung from the other edge now, the panel still follows its
            // entries, and back down when they shrink.
            menu.entryHeight = 30
            tryCompare(popup, "height", 100, 90000)
            compare(popup.panel.height, 100)
            verify(!menu._opensUpUsed)
            compare(popup.y, 35)
            fuzzyCompare(panelIn(menu, menu).y, 35, 0.01)
        }

        function test_button() {
            const menu = make()
            compare(menu.height, 33)
            const line = findChild(menu, "line1")
            fuzzyCompare(menu.width, line.width + 33 - line.height, 0.01)
            const icon = findChild(menu, "ikona")
            verify(!icon.visible)
            compare(icon.width, 0)
            compare(String(icon.source), "")
            verify(Qt.colorEqual(menu.color, Colors.button))
            verify(Qt.colorEqual(menu.backColor, Colors.inputMobile))
            menu.enabled = false
            verify(Qt.colorEqual(menu.color, Colors.disabled))

            const withIcon = make({icon: "search", iconSize: 25.7, btnText: ""})
            const image = findChild(withIcon, "ikona")
            verify(image.visible)
            compare(String(image.source), "image://icons/search##ffffff")
            compare(image.sourceSize.width, 25)
            compare(image.sourceSize.height, 25)
            fuzzyCompare(image.width, 25.7, 0.001)
        }

        // Opened by keys, Up and Down go through its shown lines and stop at
        // either end; Escape gives the keyboard back to the button.
        function test_arrowsGoThroughTheLines() {
            const menu = createTemporaryObject(linesComponent, win.host)
            win.requestActivate()
            tryCompare(win, "active", true, 90000)
            menu.forceActiveFocus(Qt.TabFocusReason)
            tryCompare(menu, "activeFocus", true, 90000)
            keyClick(Qt.Key_Return)
            const popup = popupOf(menu)
            tryCompare(popup, "opened", true, 90000)
            const focused = function () {
                const item = win.activeFocusItem
                return item ? item.objectName : ""
            }
            const steps = [[Qt.Key_Down, "lineA"], [Qt.Key_Down, "lineC"], [Qt.Key_Down, "lineD"],
                           [Qt.Key_Down, "lineD"], [Qt.Key_Up, "lineC"], [Qt.Key_Up, "lineA"], [Qt.Key_Up, "lineA"]]
            const went = []
            for (const [key, want] of steps) {
                keyClick(key)
                went.push(focused())
            }
            compare(went, steps.map(function (step) { return step[1] }))
            verify(popup.visible)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false, 90000)
            verify(menu.activeFocus)
        }
    }
}
