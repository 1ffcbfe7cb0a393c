import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The context sub-menu: when its nested menu opens and closes as the pointer
// moves (the 300 ms rest, the click, the way across from the line into the
// menu and back), what the disabled states refuse, hiding the line, menus
// nested in menus, and the box's size and place.
Item {
    id: root
    width: 700
    height: 500

    HarnessCase {
        name: "MoreButtonSubMenu"
        when: windowShown

        // The two lines the nested menu holds unless a test gives others.
        readonly property string twoLines:
            "MoreButtonMenuButton { id: l1; text: 'Savings'; leftOffset: 18 } " +
            "MoreButtonMenuButton { id: l2; text: 'Ether and tokens'; leftOffset: 18 } "

        // The record of the scene made last; the scenes' handlers write only
        // while theirs is current, so nothing is written while they are torn
        // down.
        property var current: null

        // A 240 wide menu body at (x, 60) holding a plain line and, below it,
        // the sub-menu line `sub`. `rec.events` records, in order,
        // "over:<timer running>", "out", "activated:<nested menu shown>",
        // "open", "close"; `rec.openedAt` and `rec.closedAt` the last times.
        function make(opts) {
            opts = opts || {}
            const contents = opts.contents !== undefined ? opts.contents : twoLines
            const aliases = opts.contents !== undefined ? (opts.aliases || "")
                                                        : "property alias line1: l1; property alias line2: l2; "
            const s = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: s; anchors.fill: parent; property var rec; " +
                "  property alias holder: h; property alias copy: c; property alias sub: sm; " + aliases +
                "  Rectangle { id: h; x: " + (opts.x !== undefined ? opts.x : 20) + "; y: 60; width: 240; " +
                "    height: col.height; color: Colors.pikiceMenuBG; " +
                "    Column { id: col; " +
                "      MoreButtonMenuButton { id: c; text: 'Copy'; leftOffset: 18 } " +
                "      MoreButtonSubMenu { id: sm; text: 'Send to'; leftOffset: 18; " +
                (opts.settings ? opts.settings + "; " : "") + contents + " } } } }", root)
            const p = parts(s.sub)
            const rec = {events: [], openedAt: 0, closedAt: 0}
            current = rec
            const note = (what) => { if (current === rec) rec.events.push(what) }
            s.sub.mouseOver.connect(() => note("over:" + p.timer.running))
            s.sub.mouseOut.connect(() => note("out"))
            s.sub.activated.connect(() => note("activated:" + p.popup.visible))
            p.popup.aboutToShow.connect(() => { note("open"); rec.openedAt = Date.now() })
            p.popup.aboutToHide.connect(() => { note("close"); rec.closedAt = Date.now() })
            s.rec = rec
            return s
        }

        // Opened as a user opens it most often: the pointer rests on the line.
        function openByRest(s) {
            const p = parts(s.sub)
            onLine(s.sub)
            tryCompare(p.popup, "visible", true, 90000)
            return p
        }

        function parts(sub) {
            const popup = findChild(sub, "popup")
            verify(popup !== null)
            const box = popup.panel
            return {
                popup: popup,
                box: box,
                timer: findChild(box, "debounceTimer"),
                area: findChild(box, "popUPmouseArea"),
                column: findChild(box, "columnLayout"),
            }
        }

        function count(s, what) {
            return s.rec.events.filter(e => e === what).length
        }

        function onLine(line) {
            mouseMove(line, 20, line.height / 2)
        }

        // The harness's click brings the pointer onto the line first, as
        // it comes for a user: a press the hover tracking has not seen
        // arrive leaves the line marked as hovered after the pointer goes.
        // `refused`: the line is disabled and is to refuse the click, so it
        // goes at once instead of waiting for the line to take one.
        function clickLine(line, refused) {
            if (refused)
                clickAtOnce(line, 20, line.height / 2)
            else
                click(line, 20, line.height / 2)
        }

        function away() {
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function idle(timer) {
            tryCompare(timer, "running", false, 90000)
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            away()
        }

        function cleanup() {
            current = null
            away()
            Globals.allowAnyTSButtons = true
            Globals.scaleRatio = 1
        }

        function test_defaults() {
            const s = make()
            const sub = s.sub, p = parts(sub)
            compare(sub.opensLeft, false)
            compare(sub.opensUp, false)
            compare(sub.leftMargin, 18)
            compare(sub.loadOwer, false)
            verify(Qt.colorEqual(sub.backColorHover, Colors.menuMouseHover))
            verify(Qt.colorEqual(sub.bgColorHover, Colors.menuMouseHover))
            verify(Qt.colorEqual(sub.backColor, Colors.transaprentMenu))
            verify(Qt.colorEqual(sub.bgColor, Colors.transaprentMenu))
            compare(sub.rightIcon, true)
            verify(findChild(sub, "rightButtonText").visible)
            compare(sub.opensToTheLeft, false)
            // The popup is closed, frameless and scaled about its corner.
            compare(p.popup.visible, false)
            compare(p.popup.padding, 0)
            compare(p.popup.scale, Globals.scaleRatio)
            compare(p.popup.transformOrigin, Item.TopLeft)
            compare(p.timer.interval, 300)
            compare(p.timer.repeat, false)
            compare(p.timer.running, false)
            compare(p.box.radius, 5)
            verify(Qt.colorEqual(p.box.color, Colors.transaprentMenu))
            // The declared lines are the nested menu's, not the line's.
            compare(p.column.children.length, 2)
            compare(s.line1.parent, p.column)
            compare(s.line2.parent, p.column)
            // Its own lines' fills span the nested menu's box.
            compare(findChild(s.line1, "bgFill").width, p.box.width)
        }

        function test_withoutLabel() {
            const empty = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { width: 240; height: 100; " +
                "property alias sub: sm; Column { MoreButtonSubMenu { id: sm } } }", root)
            compare(empty.sub.text, "")
            compare(empty.sub.leftOffset, 9)
            compare(findChild(empty.sub, "buttonText").text, "")
            compare(empty.sub.width, 100)
            compare(empty.sub.height, findChild(empty.sub, "buttonText").height + 10)
        }

        // --- opening and closing ---

        function test_opensAfterTheRest() {
            const s = make()
            const p = parts(s.sub)
            onLine(s.sub)
            const entered = Date.now()
            verify(!p.popup.visible)
            verify(p.timer.running)
            // The line's own signal came before the debouncer started.
            compare(s.rec.events, ["over:false"])
            tryCompare(p.popup, "visible", true, 90000)
            verify(s.rec.openedAt - entered >= 250, "opened after " + (s.rec.openedAt - entered) + " ms")
            compare(s.rec.events, ["over:false", "open"])
            // Resting on, it stays open.
            idle(p.timer)
            verify(p.popup.visible)
            compare(count(s, "close"), 0)
        }

        function test_clickOpensAtOnce() {
            const s = make()
            const p = parts(s.sub)
            clickLine(s.sub)
            // activated() first, the menu shown after it, within the click.
            verify(p.popup.visible)
            compare(s.rec.events, ["over:false", "activated:false", "open"])
            // A click on the open line: the press outside the popup closes it,
            // the click opens it again, and it is reported again.
            clickLine(s.sub)
            verify(p.popup.visible)
            compare(count(s, "activated:false"), 2)
            compare(count(s, "open"), 2)
            compare(count(s, "close"), 1)
            // A click elsewhere, outside the popup, closes it at once.
            click(root, root.width - 2, root.height - 2)
            verify(!p.popup.visible)
        }

        function test_passingOverOpensNothing() {
            const s = make()
            const p = parts(s.sub)
            onLine(s.sub)
            away()
            verify(p.timer.running)
            idle(p.timer)
            verify(!p.popup.visible)
            compare(s.rec.events, ["over:false", "out"])
        }

        function test_closesAfterTheLineIsLeft_data() {
            return [
                {tag: "opened by a rest", click: false},
                {tag: "opened by a click", click: true},
            ]
        }

        function test_closesAfterTheLineIsLeft(data) {
            const s = make()
            const p = parts(s.sub)
            if (data.click)
                clickLine(s.sub)
            else
                openByRest(s)
            verify(p.popup.visible)
            away()
            const left = Date.now()
            verify(p.popup.visible)
            tryCompare(p.popup, "visible", false, 90000)
            verify(s.rec.closedAt - left >= 250, "closed after " + (s.rec.closedAt - left) + " ms")
        }

        function test_acrossIntoTheMenuAndBack() {
            const s = make()
            const p = parts(s.sub)
            openByRest(s)
            verify(p.popup.visible)
            // Onto a line of the nested menu: the pointer is in the menu.
            onLine(s.line2)
            verify(!s.sub.containsMouse)
            verify(s.line2.containsMouse)
            verify(p.area.containsMouse)
            idle(p.timer)
            verify(p.popup.visible)
            // Onto the box's edge, between no lines.
            mouseMove(p.box, p.box.width / 2, p.box.height - 2)
            verify(p.area.containsMouse)
            // Back onto the line: the timer is stopped, not restarted.
            onLine(s.sub)
            verify(s.sub.containsMouse)
            verify(!p.timer.running)
            verify(p.popup.visible)
            // Into the menu and away without crossing the line: nothing
            // starts, and it stays open until closeSubMenu() asks.
            onLine(s.line1)
            idle(p.timer)
            away()
            verify(!p.area.containsMouse)
            verify(!p.timer.running)
            verify(p.popup.visible)
            s.sub.closeSubMenu()
            const asked = Date.now()
            verify(p.popup.visible)
            tryCompare(p.popup, "visible", false, 90000)
            verify(s.rec.closedAt - asked >= 250, "closed after " + (s.rec.closedAt - asked) + " ms")
            compare(count(s, "close"), 1)
        }

        function test_hidingClosesAtOnce_data() {
            return [
                {tag: "the line hidden, timer idle", hide: "sub", timerRunning: false},
                {tag: "the line hidden, timer running", hide: "sub", timerRunning: true},
                {tag: "the menu body hidden, timer running", hide: "holder", timerRunning: true},
            ]
        }

        function test_hidingClosesAtOnce(data) {
            const s = make()
            const p = parts(s.sub)
            openByRest(s)
            verify(p.popup.visible)
            if (data.timerRunning)
                away()
            else
                idle(p.timer)
            compare(p.timer.running, data.timerRunning)
            s[data.hide].visible = false
            verify(!p.popup.visible)
            compare(count(s, "close"), 1)
            // The later firing finds it closed and does nothing more.
            idle(p.timer)
            verify(!p.popup.visible)
            compare(count(s, "open"), 1)
            compare(count(s, "close"), 1)
        }

        function test_neverOpensWhileDisabled_data() {
            return [
                {tag: "enabled false", settings: "enabled: false"},
                {tag: "btnDisabled", settings: "btnDisabled: true"},
                {tag: "btnDisabled with a hint", settings: "btnDisabled: true; disabledTooltip: 'Not now'"},
                {tag: "enabled turned false under a resting pointer", settings: "", disableOnRest: true},
            ]
        }

        function test_neverOpensWhileDisabled(data) {
            const s = make({settings: data.settings})
            const p = parts(s.sub)
            // Hover.
            onLine(s.sub)
            if (data.disableOnRest)
                s.sub.enabled = false
            idle(p.timer)
            verify(!p.popup.visible)
            // Click.
            clickLine(s.sub, true)
            verify(!p.popup.visible)
            // closeSubMenu() with the pointer resting on it.
            s.sub.closeSubMenu()
            verify(p.timer.running)
            idle(p.timer)
            verify(!p.popup.visible)
            compare(count(s, "open"), 0)
            compare(s.rec.events.filter(e => e.startsWith("activated")), [])
        }

        function test_closeSubMenuOpensUnderARestingPointer() {
            const s = make()
            const p = parts(s.sub)
            onLine(s.sub)
            tryCompare(p.popup, "visible", true, 90000)
            idle(p.timer)
            // Closed by other means while the pointer stays on the line.
            p.popup.close()
            verify(s.sub.containsMouse)
            s.sub.closeSubMenu()
            const asked = Date.now()
            verify(!p.popup.visible)
            tryCompare(p.popup, "visible", true, 90000)
            verify(s.rec.openedAt - asked >= 250, "opened after " + (s.rec.openedAt - asked) + " ms")
        }

        function test_nestedMenus() {
            const s = make({
                contents: "MoreButtonMenuButton { id: l1; text: 'Savings'; leftOffset: 18 } " +
                          "MoreButtonSubMenu { id: inner; text: 'Tokens'; leftOffset: 18; " +
                          "  MoreButtonMenuButton { id: zrx; text: 'ZRX'; leftOffset: 18 } }",
                aliases: "property alias line1: l1; property alias inner: inner; property alias zrx: zrx; "
            })
            const outer = parts(s.sub), inner = parts(s.inner)
            const order = []
            outer.popup.aboutToHide.connect(() => order.push("outer"))
            inner.popup.aboutToHide.connect(() => order.push("inner"))
            openByRest(s)
            verify(outer.popup.visible)
            // The inner line lies in the outer menu: the outer stays open
            // while the inner opens under the resting pointer.
            onLine(s.inner)
            verify(outer.area.containsMouse)
            tryCompare(inner.popup, "visible", true, 90000)
            idle(outer.timer)
            verify(outer.popup.visible)
            // On into the inner menu: nothing restarts the outer timer.
            onLine(s.zrx)
            verify(inner.area.containsMouse)
            verify(!outer.timer.running)
            idle(inner.timer)
            verify(outer.popup.visible)
            verify(inner.popup.visible)
            // Hiding the outer line closes both, the outermost first.
            order.length = 0
            s.sub.visible = false
            verify(!outer.popup.visible)
            verify(!inner.popup.visible)
            compare(order, ["outer", "inner"])
        }

        // --- the box ---

        function test_boxSize_data() {
            return [
                {tag: "empty", contents: "", width: () => 2, height: () => 10},
                {tag: "two lines", contents: undefined,
                 width: s => Math.max(s.line1.width, s.line2.width) + 2,
                 height: s => s.line1.height + s.line2.height + 10},
                {tag: "a hidden wider line still widens it",
                 contents: "MoreButtonMenuButton { id: l1; text: 'Savings'; leftOffset: 18 } " +
                           "MoreButtonMenuButton { id: wide; visible: false; leftOffset: 18; " +
                           "  text: 'A much wider line that is hidden' }",
                 aliases: "property alias line1: l1; property alias wide: wide; ",
                 width: s => s.wide.width + 2, height: s => s.line1.height + 10},
            ]
        }

        function test_boxSize(data) {
            const s = make({contents: data.contents, aliases: data.aliases})
            const p = parts(s.sub)
            clickLine(s.sub)
            verify(p.popup.visible)
            if (s.wide !== undefined)
                verify(s.wide.width > s.line1.width + 20)
            compare(p.box.width, data.width(s))
            compare(p.box.height, data.height(s))
            compare(p.popup.width, p.box.width)
            compare(p.popup.height, p.box.height)
            // The column sits 2 inside the box's left and top edges.
            compare(p.column.x, 2)
            compare(p.column.y, 2)
            compare(p.area.width, p.box.width)
            compare(p.area.height, p.box.height)
        }

        function test_placement_data() {
            const rows = []
            for (const scale of [1, 0.8])
                for (const left of [false, true])
                    for (const up of [false, true])
                        rows.push({tag: "scale " + scale + (left ? ", to the left" : ", to the right") +
                                        (up ? ", upwards" : ""), scale: scale, left: left, up: up})
            return rows
        }

        function test_placement(data) {
            Globals.scaleRatio = data.scale
            const s = make({x: data.left ? 400 : 20,
                            settings: "opensLeft: " + data.left + "; opensUp: " + data.up})
            const p = parts(s.sub)
            clickLine(s.sub)
            verify(p.popup.visible)
            const h = s.sub.height
            // W: the line's extent, its fill across the 240 wide menu body.
            compare(s.sub.childrenRect.width, 240)
            const x = (data.left ? -0.95 : 0.95) * 240
            fuzzyCompare(p.popup.x, x, 1e-9)
            compare(p.popup.y, -h - 5)
            compare(p.popup.scale, data.scale)
            // Where the box lands, seen from the line.
            const corner = p.box.mapToItem(s.sub, 0, 0)
            fuzzyCompare(corner.x, x, 1e-6)
            const below = data.up ? -h : h + 4
            fuzzyCompare(corner.y, -h - 5 + data.scale * below, 1e-6)
            if (data.scale === 1 && !data.up)
                compare(corner.y, -1)
            const far = p.box.mapToItem(s.sub, p.box.width, p.box.height)
            fuzzyCompare(far.x - corner.x, data.scale * p.box.width, 1e-6)
            // The arrow points the way the menu opens.
            const arrow = findChild(s.sub, "rightButtonText")
            compare(s.sub.opensToTheLeft, data.left)
            compare(arrow.rotation, data.left ? 0 : 180)
            if (data.left)
                compare(arrow.x, 5)
            else
                compare(arrow.x + arrow.width, 240 - 10)
        }
    }
}
