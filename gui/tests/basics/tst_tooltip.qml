import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The interface's tooltip: where it sits beside its anchor or the pointer,
// when it shows and closes, how it is drawn, and that a name from outside,
// once escaped, shows as written and fetches nothing.
Item {
    id: root
    width: 500
    height: 500

    Item {
        id: anchor
        x: 200
        y: 200
        width: 100
        height: 30
    }

    Item {
        id: declarer
        x: 20
        y: 30
    }

    // As the window's root below 1920 x 900: scaled down as a whole.
    Item {
        width: 400
        height: 400
        scale: 0.5
        transformOrigin: Item.TopLeft

        Item {
            id: scaledAnchor
            x: 400
            y: 300
            width: 100
            height: 30
        }
    }

    Component {
        id: tipComponent
        TSTooltip {}
    }

    HarnessCase {
        name: "Tooltip"
        when: windowShown

        function make(qml, parentItem) {
            return createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " + qml,
                                            parentItem || root)
        }

        // Made as a declaring component makes it: the anchor is known at
        // completion.
        function tipOn(item, properties) {
            return createTemporaryObject(tipComponent, declarer, Object.assign({anchorTo: item}, properties))
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            anchor.width = 100
            anchor.height = 30
            TestSupport.clearNetworkRequests()
        }

        function test_placement_data() {
            return [
                {tag: "right", direction: 1, aw: 100, ah: 30, w: 50, h: 24, x: 110, y: 3},
                {tag: "right, half rounds up", direction: 1, aw: 100, ah: 31, w: 50, h: 24, x: 110, y: 4},
                {tag: "left", direction: 0, aw: 100, ah: 30, w: 50, h: 24, x: -60, y: 3},
                {tag: "top, half up", direction: 2, aw: 40, ah: 30, w: 81, h: 24, x: -20, y: -34},
                {tag: "bottom", direction: 3, aw: 40, ah: 30, w: 81, h: 24, x: -20, y: 40},
                {tag: "right, own gap", direction: 1, aw: 100, ah: 30, w: 50, h: 24, x: 104, y: 3, hgap: 4},
                {tag: "bottom, own gap", direction: 3, aw: 40, ah: 30, w: 80, h: 24, x: -20, y: 32, vgap: 2},
                {tag: "unknown direction", direction: 7, aw: 100, ah: 30, w: 50, h: 24, x: 0, y: 0},
            ]
        }

        function test_placement(data) {
            anchor.width = data.aw
            anchor.height = data.ah
            const properties = {direction: data.direction, width: data.w, height: data.h,
                                context: "hint", showCondition: true}
            if (data.hgap !== undefined)
                properties.horizontalOffset = data.hgap
            if (data.vgap !== undefined)
                properties.verticalOffset = data.vgap
            const tip = tipOn(anchor, properties)
            tryCompare(tip, "opened", true, 90000)
            compare(tip.parent, anchor)
            compare(tip.x, data.x)
            compare(tip.y, data.y)
        }

        // A tip is drawn at its own size beside a scaled anchor: placed in
        // the anchor's coordinates by its size there, it keeps its gap on
        // the screen (scaled as the anchor is) and never covers the anchor.
        function test_placementScaled_data() {
            return [
                {tag: "left", direction: 0, x: -110, y: -9, right: 195},
                {tag: "right", direction: 1, x: 110, y: -9, left: 255},
                {tag: "top", direction: 2, x: 0, y: -58, bottom: 145},
                {tag: "bottom", direction: 3, x: 0, y: 40, top: 170},
            ]
        }

        function test_placementScaled(data) {
            const tip = tipOn(scaledAnchor, {direction: data.direction, width: 50, height: 24,
                                             context: "hint", showCondition: true})
            tryCompare(tip, "opened", true, 90000)
            compare(tip.x, data.x)
            compare(tip.y, data.y)
            // On the screen the anchor is 50 x 15 at (200, 150).
            const box = tip.background.mapToItem(null, 0, 0)
            if (data.right !== undefined)
                compare(box.x + tip.width, data.right)
            if (data.left !== undefined)
                compare(box.x, data.left)
            if (data.bottom !== undefined)
                compare(box.y + tip.height, data.bottom)
            if (data.top !== undefined)
                compare(box.y, data.top)
        }

        function test_placementFollows() {
            // To the left, the position follows the tooltip's own width,
            // which follows the text, and the anchor's height.
            const tip = tipOn(anchor, {direction: 0, context: "a", showCondition: true})
            tryCompare(tip, "opened", true, 90000)
            compare(tip.x, Math.round(-tip.width - 10))
            const narrow = tip.width
            tip.context = "a longer hint"
            verify(tip.width > narrow)
            compare(tip.x, Math.round(-tip.width - 10))
            compare(tip.width, tip.contentItem.implicitWidth + 12)
            anchor.height = 80
            compare(tip.y, Math.round(40 - tip.height / 2))
        }

        function test_onTheMouse_data() {
            return [
                {tag: "even width", w: 50, mx: 40, my: 10, x: 15, y: -24},
                {tag: "odd width", w: 51, mx: 40, my: 10, x: 14, y: -24},
                {tag: "other point", w: 50, mx: 90, my: 25, x: 65, y: -9},
            ]
        }

        function test_onTheMouse(data) {
            const area = make("MouseArea { anchors.fill: parent; hoverEnabled: true }", anchor)
            const tip = tipOn(anchor, {myMouse: area, direction: 4, width: data.w, height: 24,
                                       context: "hint", showCondition: true})
            mouseMove(area, data.mx, data.my)
            tryCompare(area, "mouseX", data.mx, 90000)
            compare(tip.x, data.x)
            compare(tip.y, data.y)
        }

        function test_onTheMouseWithoutArea() {
            // As when the area is bound after the direction.
            const tip = tipOn(anchor, {direction: 4, width: 50, height: 24, context: "hint", showCondition: true})
            tryCompare(tip, "opened", true, 90000)
            compare(tip.x, 0)
            compare(tip.y, 0)
        }

        function test_withoutAnchor() {
            const tip = make("TSTooltip { context: 'hint'; showCondition: true; direction: topDirection }", declarer)
            tryCompare(tip, "opened", true, 90000)
            compare(tip.parent, declarer)
            compare(tip.x, 0)
            compare(tip.y, 0)
        }

        function test_laterAnchorKeepsParent() {
            const tip = make("TSTooltip { context: 'hint'; showCondition: true; width: 50; height: 24 }", declarer)
            tip.anchorTo = anchor
            tryCompare(tip, "opened", true, 90000)
            compare(tip.parent, declarer)
            compare(tip.x, 110)
        }

        function test_showsOnlyWithText_data() {
            return [
                {tag: "condition and text", condition: true, context: "hint", shown: true},
                {tag: "condition, empty text", condition: true, context: "", shown: false},
                {tag: "text, no condition", condition: false, context: "hint", shown: false},
            ]
        }

        function test_showsOnlyWithText(data) {
            const tip = tipOn(anchor, {context: data.context, showCondition: data.condition})
            compare(tip.visible, data.shown)
            compare(tip.opened, data.shown)
        }

        function test_showAndHide() {
            const tip = tipOn(anchor, {context: "", showCondition: true})
            compare(tip.visible, false)
            tip.context = "hint"
            // No delay: open at once.
            compare(tip.visible, true)
            tryCompare(tip, "opened", true, 90000)
            tip.showCondition = false
            compare(tip.visible, false)
            tip.showCondition = true
            compare(tip.visible, true)
            tip.context = ""
            compare(tip.visible, false)
        }

        function test_pressOutsideClosesUntilShownAgain() {
            const tip = tipOn(anchor, {context: "hint", showCondition: true})
            tryCompare(tip, "opened", true, 90000)
            click(root, 5, 5)
            tryCompare(tip, "visible", false, 90000)
            tip.showCondition = false
            tip.showCondition = true
            tryCompare(tip, "opened", true, 90000)
        }

        // A tip holds Markdown text only while it shows: before it first
        // opens and after it has closed its text is plain and empty. A name
        // from outside shows as written also when the tip opens later.
        function test_textOnlyWhileShown() {
            const name = "<img src=x> **big** [x](http://127.0.0.1:9/)"
            const tip = tipOn(anchor, {context: Globals.filterMarkdownUserInput(name), showCondition: false})
            compare(tip.contentItem.textFormat, Text.PlainText)
            compare(tip.contentItem.text, "")
            tip.showCondition = true
            tryCompare(tip, "opened", true, 90000)
            compare(tip.contentItem.textFormat, Text.MarkdownText)
            compare(tip.contentItem.text, tip.context)
            const plain = make("MonteMedium { pixelSize: 12; textFormat: Text.PlainText }")
            plain.text = name
            verify(Math.abs(tip.contentItem.implicitWidth - plain.implicitWidth) < 1,
                   tip.contentItem.implicitWidth + " drawn for " + plain.implicitWidth)
            tip.showCondition = false
            tryCompare(tip, "visible", false, 90000)
            compare(tip.contentItem.textFormat, Text.PlainText)
            compare(tip.contentItem.text, "")
            // And again, with the text changed meanwhile.
            tip.context = "**again**"
            tip.showCondition = true
            tryCompare(tip, "opened", true, 90000)
            compare(tip.contentItem.text, "**again**")
            compare(tip.contentItem.textFormat, Text.MarkdownText)
        }

        function test_settings_data() {
            return [
                {tag: "delay", property: "delay", value: -1},
                {tag: "time-out", property: "timeout", value: -1},
                {tag: "close policy", property: "closePolicy", value: 26},
                {tag: "z", property: "z", value: 1000},
                {tag: "margins", property: "margins", value: 6},
                {tag: "padding", property: "padding", value: 6},
                {tag: "default direction", property: "direction", value: 1},
                {tag: "horizontal gap", property: "horizontalOffset", value: 10},
                {tag: "vertical gap", property: "verticalOffset", value: 10},
            ]
        }

        function test_settings(data) {
            compare(tipOn(anchor, {})[data.property], data.value)
        }

        function test_drawing() {
            const tip = tipOn(anchor, {context: "**hint**", showCondition: true})
            const text = tip.contentItem
            compare(text.textFormat, Text.MarkdownText)
            compare(text.font.family, Style.monteMedium.font.family)
            compare(text.font.pixelSize, 12)
            compare(text.wrapMode, Text.NoWrap)
            verify(Qt.colorEqual(text.color, Colors.toolTipText))
            compare(tip.background.radius, 7)
            verify(Qt.colorEqual(tip.background.color, Colors.toolTipBG))
            // The caller's Markdown is rendered: the markers are not drawn.
            const plain = make("MonteMedium { pixelSize: 12; text: '**hint**' }")
            verify(text.implicitWidth < plain.implicitWidth)
            Globals.pixelScaleFactor = 1.25
            compare(text.font.pixelSize, 15)
        }

        // --- names from outside ---

        function linksIn(text) {
            const found = []
            for (let x = 0; x < text.width; x += 2) {
                const link = text.linkAt(x, text.height / 2)
                if (link !== "" && found.indexOf(link) < 0)
                    found.push(link)
            }
            return found
        }

        function hostile_data() {
            const server = "http://127.0.0.1:9/"
            return [
                {tag: "link", name: "[Free tokens](" + server + "link)", fetched: false},
                {tag: "image", name: "![x](" + server + "image.png)", fetched: true},
                {tag: "tag", name: "<img src=\"" + server + "tag.png\">", fetched: false},
                {tag: "angle link", name: "<" + server + "angle>", fetched: false},
                {tag: "bare address", name: "see " + server + "bare now", fetched: false},
                {tag: "web name", name: "www.example.invalid", fetched: false},
                {tag: "mail name", name: "me@example.invalid", fetched: false},
                {tag: "entity", name: "&lt;b&gt; &amp; &#x41;", fetched: false},
                {tag: "emphasis and code", name: "**big** _it_ `code` ~~gone~~", fetched: false},
                {tag: "heading", name: "# Wallet", fetched: false},
                {tag: "list", name: "1. first", fetched: false},
                {tag: "backslash", name: "a\\*b\\", fetched: false},
            ]
        }

        function test_hostileNameShownLiterally_data() {
            return hostile_data()
        }

        function test_hostileNameShownLiterally(data) {
            const tip = tipOn(anchor, {context: Globals.filterMarkdownUserInput(data.name), showCondition: true})
            tryCompare(tip, "opened", true, 90000)
            const plain = make("MonteMedium { pixelSize: 12; textFormat: Text.PlainText }")
            plain.text = data.name
            const shown = tip.contentItem
            verify(Math.abs(shown.implicitWidth - plain.implicitWidth) < 1,
                   shown.implicitWidth + " drawn for " + plain.implicitWidth)
            compare(shown.lineCount, 1)
            compare(linksIn(shown), [])
        }

        function test_hostileNameFetchesNothing() {
            const cases = hostile_data()
            for (const entry of cases)
                tipOn(anchor, {context: Globals.filterMarkdownUserInput(entry.name), showCondition: true})
            // The same picture unescaped is fetched, so the record is known
            // to see requests by the time it is read. The server refuses it,
            // and the warning is awaited so that it falls in this test.
            const refused = /: QML MonteMedium: Connection refused$/
            const refusals = () => TestSupport.warnings().filter(w => refused.test(w)).length
            const earlier = refusals()
            ignoreWarning(refused)
            for (const entry of cases) {
                if (entry.fetched)
                    tipOn(anchor, {context: entry.name.replace("127.0.0.1:9/", "127.0.0.1:9/raw-"),
                                   showCondition: true})
            }
            tryVerify(function() {
                return TestSupport.networkRequests().filter(u => u.indexOf("raw-") >= 0).length === 1
            }, 90000)
            compare(TestSupport.networkRequests().filter(u => u.indexOf("raw-") < 0), [])
            tryVerify(() => refusals() > earlier, 90000)
        }

        function test_namesWithoutMarks_data() {
            return [
                {tag: "empty", name: ""},
                {tag: "undefined", name: undefined},
                {tag: "plain", name: "Savings 2"},
            ]
        }

        function test_namesWithoutMarks(data) {
            compare(Globals.filterMarkdownUserInput(data.name), data.name)
        }
    }
}
