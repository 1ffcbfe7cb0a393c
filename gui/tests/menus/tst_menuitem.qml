import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The navigation entry: its highlight follows the view in the centre and the
// settings menu's deselect broadcast, never a click; a click reports itself
// once, also just outside the edge; the hover bar, the tooltip and when it
// shows; the tinted icon's address; the instance's identifier; and a name
// from outside in the tooltip, shown as written and fetching nothing.
Item {
    id: root
    width: 600
    height: 400

    // The navigation panel's column.
    Item {
        id: panel
        x: 100
        y: 60
        width: 200
        height: 300
    }

    Component {
        id: entryComponent
        MenuItem {
            property int clicks: 0
            onClicked: ++clicks
        }
    }

    SignalSpy {
        id: deselectSpy
        target: Globals
        signalName: "deselectMenuItems"
    }

    HarnessCase {
        name: "MenuItem"
        when: windowShown

        readonly property string longTitle: "Transactions of every wallet on every device, newest first"
        property color activeColour

        function make(properties, y) {
            return createTemporaryObject(entryComponent, panel, Object.assign({y: y || 0, icon: "settings"},
                                                                              properties || {}))
        }

        function part(entry, name) {
            return findChild(entry, name)
        }

        function hover(entry) {
            mouseMove(entry, entry.width / 2, entry.height / 2)
            tryCompare(part(entry, "maInTheMenu"), "containsMouse", true, 90000)
        }

        function leave(entry) {
            mouseMove(root, 5, root.height - 5)
            tryCompare(part(entry, "maInTheMenu"), "containsMouse", false, 90000)
        }

        function initTestCase() {
            activeColour = Colors.activeMenuColor
        }

        function init() {
            // Apart from the entries' own colour, so that the two can be
            // told apart in the icon's address.
            Colors.activeMenuColor = "#12ab34"
            Globals.activeView = "none"
            deselectSpy.clear()
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
        }

        function cleanup() {
            Colors.activeMenuColor = activeColour
            Globals.activeView = ""
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
            panel.width = 200
            mouseMove(root, 5, root.height - 5)
        }

        function test_declared() {
            const entry = createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; MenuItem {}",
                                                   panel)
            compare(TestSupport.declaredProperties(entry), {
                title: "QString", icon: "QString", animatedIcons: "QVariant", toolTip: "QString", uid: "QString",
                textColor: "QColor", isActive: "bool", randID: "QString", showText: "bool", hoverVisible: "bool",
                iconWidth: "int", iconHeight: "int", animated: "bool", forceTooltipShow: "bool", imageNum: "int"
            })
            compare(entry.animatedIcons, [])
            compare(entry.imageNum, 1)
            compare(entry.isActive, false)
            compare(entry.iconWidth, 24)
            compare(entry.iconHeight, 24)
            compare(entry.hoverVisible, true)
            verify(Qt.colorEqual(entry.textColor, Colors.menuTextWhite))
            // The tooltip's text follows the title until set.
            entry.title = "Portfolio"
            compare(entry.toolTip, "Portfolio")
        }

        function test_layout() {
            const entry = make({title: "Wallets", showText: true})
            compare(entry.width, 200)
            compare(entry.height, 51)
            panel.width = 240
            compare(entry.width, 240)
            panel.width = 200

            const highlight = part(entry, "highlight")
            compare(highlight.visible, false)
            entry.isActive = true
            compare(highlight.visible, true)
            verify(Qt.colorEqual(highlight.color, Colors.menuMouseHover))
            compare(highlight.radius, 10)
            compare(highlight.x, -40)
            compare(highlight.y, 0)
            compare(highlight.width, 250)
            compare(highlight.height, 51)
            compare(entry.clip, false)

            const icon = part(entry, "ikona")
            tryCompare(icon, "status", Image.Ready, 90000)
            compare(icon.sourceSize, Qt.size(24, 24))
            compare(icon.width, 24)
            compare(icon.x, 0)
            // Centred to the whole pixel.
            verify(Math.abs(icon.y - (51 - icon.height) / 2) <= 0.5, icon.y)
            entry.iconWidth = 32
            entry.iconHeight = 20
            tryCompare(icon, "width", 32, 90000)
            compare(icon.sourceSize, Qt.size(32, 20))

            const label = part(entry, "titleTextLabel")
            compare(label.x, 32 + 20)
            compare(label.width, 0.8 * 200 - 32)
            // Centred in the entry.
            verify(Math.abs(label.y + label.height / 2 - 51 / 2) <= 0.5, label.y + " " + label.height)
            compare(label.elide, Text.ElideRight)
            compare(label.font.pixelSize, 16)
            Globals.pixelScaleFactor = 1.25
            compare(label.font.pixelSize, 20)
            // Only the title's type follows the zoom.
            compare(entry.height, 51)
            compare(label.x, 32 + 20)
            entry.showText = false
            compare(label.visible, false)

            const bar = part(entry, "indicator")
            compare(bar.width, 3)
            compare(bar.height, 24)
            compare(bar.radius, 1)
            compare(bar.x, 200 - 3)
            verify(Math.abs(bar.y - (51 - 24) / 2) <= 0.5, bar.y)

            const area = part(entry, "maInTheMenu")
            compare(Qt.rect(area.x, area.y, area.width, area.height), Qt.rect(-5, -5, 210, 61))
            compare(area.cursorShape, Qt.PointingHandCursor)
            compare(area.hoverEnabled, true)
        }

        // --- the active state ---

        // views: Globals.activeView takes each in turn; active: isActive after
        // each.
        function test_followsView_data() {
            return [
                {tag: "view becomes the uid", uid: "portfolio", views: ["portfolio"], active: [true]},
                {tag: "view moves on", uid: "portfolio", views: ["portfolio", "wallets"], active: [true, false]},
                {tag: "assigned, cleared by the next view", uid: "portfolio", assign: true,
                 views: ["wallets"], active: [false]},
                {tag: "assigned, kept by a change to the uid", uid: "settings", assign: true,
                 views: ["settings"], active: [true]},
                {tag: "assigned, another entry's view", uid: "settings", assign: true,
                 views: ["portfolio"], active: [false]},
                {tag: "empty uid, every non-empty view", uid: "", assign: true,
                 views: ["wallets", "portfolio", "locked"], active: [false, false, false]},
                {tag: "made on its own view, inactive until a change", uid: "portfolio", startView: "portfolio",
                 views: ["wallets", "portfolio"], active: [false, true]},
            ]
        }

        function test_followsView(data) {
            if (data.startView)
                Globals.activeView = data.startView
            const entry = make({uid: data.uid})
            compare(entry.isActive, false)
            if (data.assign)
                entry.isActive = true
            for (let i = 0; i < data.views.length; ++i) {
                Globals.activeView = data.views[i]
                compare(entry.isActive, data.active[i], data.views[i])
                compare(part(entry, "highlight").visible, data.active[i])
            }
        }

        // sender: "own" (the entry's randID), "other" (another entry's),
        // "settings" (the settings menu's empty identifier).
        function test_deselect_data() {
            return [
                {tag: "own identifier, active", sender: "own", view: "wallets", before: true, after: true},
                {tag: "own identifier, inactive", sender: "own", view: "wallets", before: false, after: false},
                {tag: "view is the uid, active", sender: "settings", view: "portfolio", before: true, after: true},
                {tag: "view is the uid, inactive", sender: "other", view: "portfolio", before: false, after: false},
                {tag: "settings menu, view elsewhere", sender: "settings", view: "wallets", before: true,
                 after: false},
                {tag: "another entry, view elsewhere", sender: "other", view: "wallets", before: true, after: false},
                {tag: "another entry, view elsewhere, inactive", sender: "other", view: "wallets", before: false,
                 after: false},
            ]
        }

        function test_deselect(data) {
            const entry = make({uid: "portfolio"})
            const other = make({uid: "settings"}, 60)
            Globals.activeView = data.view
            entry.isActive = data.before
            const id = data.sender === "own" ? entry.randID : data.sender === "other" ? other.randID : ""
            Globals.deselectMenuItems(id)
            compare(entry.isActive, data.after)
            compare(part(entry, "highlight").visible, data.after)
            // The view itself is not touched.
            compare(Globals.activeView, data.view)
        }

        // --- clicks ---

        function test_click_data() {
            // Points in the entry's coordinates (200 x 51).
            return [
                {tag: "centre", x: 100, y: 25, clicks: 1},
                {tag: "on the hover bar", x: 198, y: 25, clicks: 1},
                {tag: "5 outside the left edge", x: -5, y: 25, clicks: 1},
                {tag: "5 outside the top edge", x: 100, y: -5, clicks: 1},
                // The area's far edges are open, as every item's are: the
                // last whole point in is 4 beyond the edge, 5 is out.
                {tag: "last point beyond the right edge", x: 204, y: 25, clicks: 1},
                {tag: "last point beyond the bottom edge", x: 100, y: 55, clicks: 1},
                {tag: "6 outside the left edge", x: -6, y: 25, clicks: 0},
                {tag: "6 outside the top edge", x: 100, y: -6, clicks: 0},
                {tag: "first point past the right margin", x: 205, y: 25, clicks: 0},
                {tag: "first point past the bottom margin", x: 100, y: 56, clicks: 0},
                {tag: "on the highlight beyond the area", x: -30, y: 25, clicks: 0},
            ]
        }

        function test_click(data) {
            const entry = make({uid: "portfolio", title: "Portfolio", y: 100})
            for (const active of [false, true]) {
                entry.clicks = 0
                entry.isActive = active
                click(entry, data.x, data.y)
                compare(entry.clicks, data.clicks, "active " + active)
                compare(entry.isActive, active)
            }
            // A click neither switches the view nor broadcasts.
            compare(Globals.activeView, "none")
            compare(deselectSpy.count, 0)
        }

        // By keyboard: Tab goes from entry to entry in the panel's order,
        // a ring on the one it is on; Space and Return press it, other keys
        // nothing, and a disabled entry is not in the round.
        function test_keyboard() {
            const first = make({title: "Portfolio"}, 0)
            const second = make({title: "Send"}, 60)
            const third = make({title: "Receive", enabled: false}, 120)
            first.forceActiveFocus(Qt.TabFocusReason)
            verify(part(first, "focusRing").visible)
            keyClick(Qt.Key_Tab)
            verify(second.activeFocus, "Tab did not reach the next entry")
            verify(!part(first, "focusRing").visible && part(second, "focusRing").visible)
            for (const key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter, Qt.Key_A])
                keyClick(key)
            compare(second.clicks, 3)
            keyClick(Qt.Key_Tab)
            verify(!third.activeFocus, "Tab stopped on a disabled entry")
            compare(first.clicks + third.clicks, 0)
        }

        function test_rightButtonIsNoClick() {
            const entry = make({title: "Portfolio"})
            click(entry, 100, 25, Qt.RightButton)
            compare(entry.clicks, 0)
            click(entry, 100, 25)
            compare(entry.clicks, 1)
        }

        function test_disabled() {
            // A live neighbour shows when the pointer's moves have arrived.
            const live = make({title: "Wallets"}, 0)
            const entry = make({title: "Portfolio", enabled: false}, 100)
            hover(live)
            mouseMove(entry, 100, 25)
            tryCompare(part(live, "maInTheMenu"), "containsMouse", false, 90000)
            compare(part(entry, "maInTheMenu").containsMouse, false)
            verify(Qt.colorEqual(part(entry, "indicator").color, Colors.transparent))
            compare(part(entry, "toolTipArea").visible, false)
            // At once: the disabled entry is to refuse it.
            clickAtOnce(entry, 100, 25)
            compare(entry.clicks, 0)
            compare(live.clicks, 0)
            // Enabled again, the same place works.
            entry.enabled = true
            mouseMove(entry, 101, 25)
            tryCompare(part(entry, "maInTheMenu"), "containsMouse", true, 90000)
            click(entry, 100, 25)
            compare(entry.clicks, 1)
        }

        // --- hover bar and tooltip ---

        function test_hoverBar() {
            const entry = make({title: "Wallets"})
            const bar = part(entry, "indicator")
            verify(Qt.colorEqual(bar.color, Colors.transparent))
            hover(entry)
            verify(Qt.colorEqual(bar.color, Colors.menuMouseHover))
            leave(entry)
            verify(Qt.colorEqual(bar.color, Colors.transparent))
        }

        // title: "short" fits beside the icon, "long" is elided there.
        function test_tooltip_data() {
            return [
                {tag: "collapsed", showText: false, title: "short", shows: "Wallets"},
                {tag: "collapsed, long title", showText: false, title: "long", shows: "long"},
                {tag: "collapsed, own text", showText: false, title: "short", toolTip: "All wallets",
                 shows: "All wallets"},
                {tag: "collapsed, empty text", showText: false, title: "short", toolTip: "", shows: ""},
                {tag: "collapsed, empty text, forced", showText: false, title: "short", toolTip: "", force: true,
                 shows: ""},
                {tag: "expanded, fits", showText: true, title: "short", shows: ""},
                {tag: "expanded, fits, own text", showText: true, title: "short", toolTip: "Networks with issues",
                 shows: ""},
                {tag: "expanded, fits, forced", showText: true, title: "short", force: true, shows: "Wallets"},
                {tag: "expanded, fits, forced, own text", showText: true, title: "short",
                 toolTip: "Networks with issues", force: true, shows: "Networks with issues"},
                {tag: "expanded, fits, forced, empty text", showText: true, title: "short", toolTip: "", force: true,
                 shows: ""},
                {tag: "expanded, elided", showText: true, title: "long", shows: "long"},
                {tag: "expanded, elided, empty text", showText: true, title: "long", toolTip: "", shows: ""},
            ]
        }

        // The title beside the icon: whole on one line where it fits, on
        // two where its words are wider than the label (a translation's),
        // within the entry's height; elided only past the second line.
        function test_titleLines_data() {
            return [
                {tag: "fits", title: "Wallets", lines: 1, truncated: false},
                {tag: "two words wider than the label", title: "Export auf Mobilgerät", lines: 2, truncated: false},
                {tag: "longer than two lines", title: "long", lines: 2, truncated: true},
            ]
        }

        function test_titleLines(data) {
            const entry = make({title: data.title === "long" ? longTitle : data.title, showText: true})
            const label = part(entry, "titleTextLabel")
            compare(label.truncated, data.truncated)
            compare(label.lineCount, data.lines)
            verify(label.contentWidth <= label.width, label.contentWidth + " in " + label.width)
            verify(label.contentHeight <= entry.height, label.contentHeight + " in " + entry.height)
        }

        // In the navigation of a laptop's window (the root at 1366 / 1920,
        // the column as wide as the zoom makes it) a title of two lines
        // stands whole at every zoom: the entry grows to hold both where
        // its 51 pixels cannot; at 1 it keeps them.
        function test_titleLinesAtZoom_data() {
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                for (const title of ["Export auf Mobilgerät", "Nur-Ansicht-Modus", "Wallet hinzufügen"])
                    rows.push({tag: title + " at " + zoom, zoom: zoom, title: title})
            }
            return rows
        }

        function test_titleLinesAtZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            panel.width = Math.round(240 * data.zoom) - 40
            const entry = make({title: data.title, showText: true})
            const label = part(entry, "titleTextLabel")
            verify(!label.truncated, data.title + " elided")
            verify(label.lineCount <= 2, label.lineCount + " lines")
            verify(label.contentWidth <= label.width, label.contentWidth + " in " + label.width)
            const top = label.mapToItem(entry, 0, (label.height - label.contentHeight) / 2).y
            verify(top >= 0 && top + label.contentHeight <= entry.height,
                   "lines from " + top + " to " + (top + label.contentHeight) + " in " + entry.height)
            if (data.zoom === 1)
                compare(entry.height, 51)
            // Folded, the entry shows its icon alone at its height.
            entry.showText = false
            compare(entry.height, 51)
        }

        function test_tooltip(data) {
            const title = data.title === "long" ? longTitle : "Wallets"
            const properties = {title: title, showText: data.showText, forceTooltipShow: !!data.force}
            if (data.toolTip !== undefined)
                properties.toolTip = data.toolTip
            const entry = make(properties, 100)
            compare(part(entry, "titleTextLabel").truncated, data.title === "long")
            const tip = part(entry, "toolTipArea")
            compare(tip.visible, false)
            hover(entry)
            const shows = data.shows === "long" ? longTitle : data.shows
            compare(tip.visible, shows !== "")
            if (shows !== "") {
                tryCompare(tip, "opened", true, 90000)
                compare(tip.contentItem.text, shows)
            }
            leave(entry)
            compare(tip.visible, false)
        }

        function test_tooltipPlace_data() {
            return [
                {tag: "beside the bar", hoverVisible: true},
                {tag: "bar hidden, same place", hoverVisible: false},
            ]
        }

        function test_tooltipPlace(data) {
            const entry = make({title: "Wallets", hoverVisible: data.hoverVisible}, 100)
            const bar = part(entry, "indicator")
            const tip = part(entry, "toolTipArea")
            compare(bar.visible, data.hoverVisible)
            compare(tip.anchorTo, bar)
            compare(tip.direction, tip.rightDirection)
            hover(entry)
            tryCompare(tip, "opened", true, 90000)
            compare(tip.parent, bar)
            compare(tip.x, 3 + 10)
            compare(tip.y, Math.round(12 - tip.height / 2))
            // Where it lands in the window: right of the bar at the entry's
            // right edge, centred on the entry.
            const at = tip.contentItem.mapToItem(root, 0, 0)
            const barAt = entry.mapToItem(root, 200, 0)
            compare(Math.round(at.x - tip.leftPadding), Math.round(barAt.x + 10))
            verify(Math.abs(at.y - tip.topPadding + tip.height / 2 - (barAt.y + 25.5)) <= 1,
                   "centred at " + (at.y - tip.topPadding + tip.height / 2))
        }

        // --- the icon ---

        function test_iconSource_data() {
            return [
                {tag: "default colour", props: {}, colour: "menuTextWhite"},
                {tag: "own colour", props: {textColor: "#FF8000"}, colour: "#ff8000"},
                {tag: "translucent, alpha first", props: {textColor: Qt.rgba(1, 0, 0, 0.5)}, colour: "#80ff0000"},
                {tag: "active, whatever the colour", props: {textColor: "#FF8000", isActive: true},
                 colour: "#12ab34"},
            ]
        }

        function test_iconSource(data) {
            const entry = make(Object.assign({title: "Settings", showText: true}, data.props))
            const colour = data.colour === "menuTextWhite" ? String(Colors.menuTextWhite) : data.colour
            const icon = part(entry, "ikona")
            const label = part(entry, "titleTextLabel")
            const source = icon.source.toString()
            compare(source, "image://icons/settings#" + colour)
            verify(/^image:\/\/icons\/settings##([0-9a-f]{6}|[0-9a-f]{8})$/.test(source), source)
            verify(Qt.colorEqual(label.color, colour))
            tryCompare(icon, "status", Image.Ready, 90000)
        }

        function test_iconFollows() {
            const entry = make({title: "Settings", showText: true, textColor: "#336699"})
            const icon = part(entry, "ikona")
            const label = part(entry, "titleTextLabel")
            const expect = function (name, colour) {
                compare(icon.source.toString(), "image://icons/" + name + "#" + colour)
                verify(Qt.colorEqual(label.color, colour), label.color + " for " + colour)
            }
            expect("settings", "#336699")
            entry.isActive = true
            expect("settings", "#12ab34")
            // Active: the entry's own colour does not show.
            entry.textColor = "#aabbcc"
            expect("settings", "#12ab34")
            Colors.activeMenuColor = "#0000ff"
            expect("settings", "#0000ff")
            entry.icon = "refresh"
            expect("refresh", "#0000ff")
            entry.isActive = false
            expect("refresh", "#aabbcc")
            entry.textColor = Qt.rgba(0, 0, 1, 0.25)
            expect("refresh", "#400000ff")
        }

        function test_unknownIcon() {
            // The provider has nothing: no picture, the rest works.
            ignoreWarning(/Failed to get image from provider: image:\/\/icons\/nosuchicon##ffffff$/)
            ignoreWarning(/Failed to get image from provider: image:\/\/icons\/nosuchicon##12ab34$/)
            const entry = make({icon: "nosuchicon", title: "Wallets", uid: "portfolio"})
            const icon = part(entry, "ikona")
            tryCompare(icon, "status", Image.Error, 90000)
            compare(icon.width, 0)
            Globals.activeView = "portfolio"
            compare(entry.isActive, true)
            hover(entry)
            tryCompare(part(entry, "toolTipArea"), "opened", true, 90000)
            click(entry, 100, 25)
            compare(entry.clicks, 1)
            // A name the provider has, before cleanup's colour change asks
            // for the missing one once more.
            entry.icon = "settings"
        }

        // --- the identifier ---

        function test_randID() {
            const first = make()
            const second = make({}, 60)
            verify(/^[A-Za-z0-9]{15}$/.test(first.randID), first.randID)
            verify(/^[A-Za-z0-9]{15}$/.test(second.randID), second.randID)
            verify(first.randID !== second.randID)
        }

        function test_randomId_data() {
            return [
                {tag: "none", length: 0},
                {tag: "one", length: 1},
                {tag: "the entry's", length: 15},
                {tag: "long", length: 64},
            ]
        }

        function test_randomId(data) {
            const id = make().randomId(data.length)
            compare(id.length, data.length)
            verify(/^[A-Za-z0-9]*$/.test(id), id)
        }

        function test_randomIdAlphabet() {
            // 6200 draws miss one of 62 characters with odds of about e^-100:
            // every capital, small letter and digit turns up, and nothing else.
            const drawn = make().randomId(6200)
            const seen = Array.from(new Set(drawn.split(""))).sort().join("")
            compare(seen, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")
        }

        // --- names from outside in the tooltip ---

        function linksIn(text) {
            const found = []
            for (let x = 0; x < text.width; x += 2) {
                const link = text.linkAt(x, text.height / 2)
                if (link !== "" && found.indexOf(link) < 0)
                    found.push(link)
            }
            return found
        }

        function test_hostileName_data() {
            return [
                {tag: "tag", name: "<img src=x>"},
                {tag: "html link", name: "<a href=\"https://example.com\">x</a>"},
                {tag: "markdown link", name: "[x](http://example.com)"},
            ]
        }

        function test_hostileName(data) {
            const entry = make({title: "Network", toolTip: Globals.filterMarkdownUserInput(data.name)}, 100)
            const tip = part(entry, "toolTipArea")
            hover(entry)
            tryCompare(tip, "opened", true, 90000)
            TestSupport.waitForFrame(root)
            // Drawn as the plain text would be: every character, no markup.
            const plain = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; MonteMedium { pixelSize: 12 }", root)
            plain.text = data.name
            const shown = tip.contentItem
            compare(shown.textFormat, Text.MarkdownText)
            verify(Math.abs(shown.implicitWidth - plain.implicitWidth) < 1,
                   shown.implicitWidth + " drawn for " + plain.implicitWidth)
            compare(shown.lineCount, 1)
            compare(linksIn(shown), [])
            // Nor does a press on the text open anything. Sent where the text
            // is, the pointer left on the entry: the tip closes once the
            // pointer leaves the entry, as the harness's click would move it.
            mouseClick(shown)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
            compare(entry.clicks, 0)
        }
    }
}
