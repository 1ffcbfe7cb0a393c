import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The labelled switch: one toggle per click wherever it lands, announced
// before the state changes; the disabled state; the row's geometry; the
// animations; links in the label.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: boxComponent
        CustomCheckbox {
            // What users see, in order: "click:<checked>" for each
            // clickedCheckbox, "changed:<checked>" for each checkedChanged.
            property var events: []
            // A handler that sets `checked` itself, when not undefined.
            property var forceOnClick: undefined
            onClickedCheckbox: {
                events = events.concat(["click:" + checked])
                if (forceOnClick !== undefined)
                    checked = forceOnClick
            }
            onCheckedChanged: events = events.concat(["changed:" + checked])
        }
    }

    Component {
        id: textComponent
        MonteText {}
    }

    HarnessCase {
        name: "CustomCheckbox"
        when: windowShown

        function make(properties) {
            return createTemporaryObject(boxComponent, root, properties || {})
        }

        function part(box, name) {
            return findChild(box, name)
        }

        // The natural one-line width of a label at the label font, measured
        // on a text element of its own.
        function naturalWidth(text, size) {
            return createTemporaryObject(textComponent, root, {text: text, pixelSize: size || 15}).implicitWidth
        }

        function init() {
            TestSupport.clearOpenedUrls()
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            AppSettings.animationSpeedMultiplier = 1
        }

        function test_clickTogglesOnce_data() {
            return [
                {tag: "on the switch", part: "control", x: undefined},
                {tag: "on the label", part: "labelText", x: undefined},
                {tag: "in the left padding", part: "", x: 3},
            ]
        }

        function test_clickTogglesOnce(data) {
            const box = make({label: "Never show again"})
            const target = data.part === "" ? box : part(box, data.part)
            click(target, data.x)
            compare(box.checked, true)
            compare(box.events, ["click:false", "changed:true"])
            click(target, data.x)
            compare(box.checked, false)
            compare(box.events, ["click:false", "changed:true", "click:true", "changed:false"])
        }

        // By keyboard: Tab gives the switch a ring, and Space or Return
        // toggle it once each, announced as a click is; off, keys toggle
        // nothing.
        function test_keys() {
            const box = make({label: "Never show again"})
            const control = part(box, "control")
            verify(!part(box, "focusRing").visible)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(part(box, "focusRing").visible)
            keyClick(Qt.Key_Space)
            compare(box.events, ["click:false", "changed:true"])
            keyClick(Qt.Key_Return)
            compare(box.events, ["click:false", "changed:true", "click:true", "changed:false"])
            box.enabled = false
            keyClick(Qt.Key_Space)
            compare(box.checked, false)
            compare(box.events.length, 4)
        }

        function test_handlerSettingCheckedSeesItNegated() {
            const box = make({label: "x", forceOnClick: true})
            click(part(box, "control"))
            // The handler set true; the same click then negated it.
            compare(box.checked, false)
            compare(box.events, ["click:false", "changed:true", "changed:false"])
        }

        function test_assignmentIsNoClick() {
            const box = make({label: "x"})
            box.checked = true
            compare(box.events, ["changed:true"])
            box.checked = true
            compare(box.events, ["changed:true"])
            // Through the switch itself (as the switch's own toggling would).
            part(box, "control").toggle()
            compare(box.checked, false)
            compare(box.events, ["changed:true", "changed:false"])
        }

        function test_clickReplacesCallersBinding() {
            const box = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { property bool source: true; " +
                "property alias box: b; CustomCheckbox { id: b; label: 'x'; checked: parent.source } }", root)
            compare(box.box.checked, true)
            click(findChild(box.box, "control"))
            compare(box.box.checked, false)
            box.source = false
            box.source = true
            compare(box.box.checked, false)
        }

        function test_disabled_data() {
            return [
                {tag: "off", checked: false},
                {tag: "on", checked: true},
            ]
        }

        function test_disabled(data) {
            const box = make({label: "Manual mode", checked: data.checked, enabled: false})
            box.events = []
            // At once: the disabled switch is to refuse them.
            clickAtOnce(part(box, "control"))
            clickAtOnce(part(box, "labelText"))
            box.chgChecked()
            compare(box.checked, data.checked)
            compare(box.events, [])
            // The handle keeps its place; the track and label are dimmed.
            const handle = part(box, "handle")
            compare(handle.x, data.checked ? handle.rightPos : handle.leftPos)
            tryVerify(function () { return Qt.colorEqual(part(box, "track").color, Colors.disabled) }, 90000)
            verify(sameColour(part(box, "labelText").color, Qt.darker(Colors.disabled, 1.1)))
            box.labelColor = "#336699"
            verify(sameColour(part(box, "labelText").color, Qt.darker("#336699", 1.1)))
            box.enabled = true
            verify(Qt.colorEqual(part(box, "labelText").color, "#336699"))
            click(part(box, "labelText"))
            compare(box.checked, !data.checked)
        }

        function test_enabledColours() {
            const box = make({label: "x"})
            AppSettings.animationSpeedMultiplier = 0
            verify(Qt.colorEqual(part(box, "labelText").color, Colors.whiteMobile))
            verify(Qt.colorEqual(part(box, "track").color, Colors.switchDisabledColor))
            box.checked = true
            verify(Qt.colorEqual(part(box, "track").color, Colors.switchEnabledColor))
        }

        // The tooltip is a popup, not a visual child: it sits in the data.
        function tooltipOf(box) {
            for (let i = 0; i < box.data.length; ++i)
                if (box.data[i].showCondition !== undefined)
                    return box.data[i]
            return null
        }

        function sameColour(a, b) {
            return Qt.color(a).toString() === Qt.color(b).toString()
        }

        function test_disabledTooltip_data() {
            return [
                {tag: "disabled with a text", enabled: false, text: "Connect a device first", shows: true},
                {tag: "disabled without a text", enabled: false, text: "", shows: false},
                {tag: "enabled with a text", enabled: true, text: "Connect a device first", shows: false},
            ]
        }

        function test_disabledTooltip(data) {
            const box = make({label: "Include Testnets", enabled: data.enabled, disabledTooltip: data.text})
            const tooltip = tooltipOf(box)
            verify(tooltip !== null)
            compare(tooltip.direction, tooltip.rightDirection)
            compare(tooltip.visible, false)
            mouseMove(part(box, "labelText"))
            tryCompare(tooltip, "visible", data.shows, 90000)
            mouseMove(root, root.width - 5, root.height - 5)
            tryCompare(tooltip, "visible", false, 90000)
        }

        function test_callersAreaInside() {
            const holder = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; CustomCheckbox { label: 'Preferences'; " +
                "enabled: false; property int clicks: 0; property alias area: a; " +
                "MouseArea { id: a; anchors.fill: parent; hoverEnabled: true; onClicked: parent.clicks++ } }", root)
            mouseMove(holder, holder.width / 2, holder.height / 2)
            tryCompare(holder.area, "containsMouse", true, 90000)
            // At once: the switch is disabled, which the harness would wait
            // out; the caller's area inside it is what takes the click.
            clickAtOnce(holder)
            compare(holder.clicks, 1)
            compare(holder.checked, false)
            // Enabled, the control's own area lies above and takes the click.
            holder.enabled = true
            click(holder)
            compare(holder.clicks, 1)
            compare(holder.checked, true)
        }

        function test_cursor() {
            const box = make({label: "x"})
            compare(part(box, "mouseArea").cursorShape, Qt.PointingHandCursor)
            compare(part(box, "switchClick").cursorShape, Qt.PointingHandCursor)
            box.enabled = false
            compare(part(box, "mouseArea").cursorShape, Qt.ForbiddenCursor)
        }

        function test_containsMouse() {
            const box = make({label: "A label to point at"})
            mouseMove(part(box, "control"))
            tryCompare(box, "containsMouse", true, 90000)
            mouseMove(part(box, "labelText"))
            tryCompare(box, "containsMouse", false, 90000)
        }

        // Widths with the defaults: padding 9 on each side, spacing 10, a
        // 32 x 18 switch. L is the label's natural width.
        function test_widths_data() {
            const label = "Include Testnets"
            return [
                {tag: "label right", props: {label: label}, width: function (L) { return L + 69 },
                 switchX: 9, labelX: 9 + 32 + 10},
                {tag: "label left", props: {label: label, labelOnLeft: true},
                 width: function (L) { return L + 10 + 32 + 9 + 9 }, switchX: function (L) { return L + 10 },
                 labelX: 0},
                {tag: "no label, right", props: {label: ""}, width: function () { return 2 * 9 + 9 + 32 },
                 switchX: 9},
                {tag: "no label, left", props: {label: "", labelOnLeft: true},
                 width: function () { return 10 + 2 * 9 + 9 + 32 }, switchX: 10 + 9},
                {tag: "input beside", props: {label: label, hasInput: true},
                 width: function (L) { return Math.max(L, 9 + 32) + 9 + 9 }, switchX: 9},
                {tag: "input beside, short label", props: {label: "ab", hasInput: true},
                 width: function (L) { return Math.max(L, 9 + 32) + 9 + 9 }, switchX: 9},
                {tag: "padding 0, no label", props: {label: "", padding: 0}, width: function () { return 32 },
                 switchX: 0},
                {tag: "own paddings", props: {label: label, leftPadding: 4, rightPadding: 20},
                 width: function (L) { return 2 * 4 + 20 + 32 + 10 + L }, switchX: 4, labelX: 4 + 32 + 10},
                {tag: "limited", props: {label: label, maxWidth: 200},
                 width: function (L) { return Math.max(L, 9 + 32 + 10, 200 + 9 - 9) + 9 + 9 }, switchX: 9,
                 labelX: 9 + 32 + 10},
                {tag: "limited below the label", props: {label: "A label a good deal longer than forty", maxWidth: 40},
                 width: function (L) { return Math.max(L, 9 + 32 + 10, 40 + 9 - 9) + 9 + 9 }, switchX: 9,
                 labelX: 9 + 32 + 10},
            ]
        }

        function test_widths(data) {
            const box = make(data.props)
            const L = naturalWidth(data.props.label)
            fuzzyCompare(box.width, data.width(L), 0.001)
            const switchX = typeof data.switchX === "function" ? data.switchX(L) : data.switchX
            fuzzyCompare(part(box, "control").x, switchX, 0.001)
            if (data.labelX !== undefined) {
                const label = data.props.labelOnLeft ? part(box, "labelText2") : part(box, "labelText")
                verify(label.visible)
                fuzzyCompare(label.x, data.labelX, 0.001)
            } else {
                verify(!part(box, "labelText").visible)
            }
            if (data.props.hasInput)
                verify(!part(box, "labelText2").visible)
            // Never lower than one line of label text.
            verify(box.height >= Math.max(18, naturalHeight()))
        }

        // A switch in a popup is made while the popup is hidden and shown
        // later: it lays out as one shown from the start, without a binding
        // loop on the way.
        function test_shownLater_data() {
            return [
                {tag: "label right", props: {label: "Never show again"}},
                {tag: "label left", props: {label: "Never show again", labelOnLeft: true}},
                {tag: "limited", props: {label: "Never show again, not even once", maxWidth: 150}},
            ]
        }

        function test_shownLater(data) {
            const holder = createTemporaryQmlObject("import QtQuick; Item { visible: false }", root)
            const later = createTemporaryObject(boxComponent, holder, data.props)
            const shown = make(data.props)
            holder.visible = true
            const names = ["labelText", "labelText2", "control"]
            for (let i = 0; i < names.length; ++i) {
                compare(part(later, names[i]).x, part(shown, names[i]).x, names[i])
                compare(part(later, names[i]).width, part(shown, names[i]).width, names[i])
            }
            compare(later.width, shown.width)
            compare(later.height, shown.height)
        }

        function naturalHeight() {
            return createTemporaryObject(textComponent, root, {text: "x", pixelSize: 15}).height
        }

        function test_limitedLabel_data() {
            return [
                {tag: "wraps", wrap: true},
                {tag: "elides on one line", wrap: false},
            ]
        }

        function test_limitedLabel(data) {
            const text = "Send the whole balance of this wallet and pay the fee from it " +
                         "Averyveryveryveryveryveryveryverylongwordthatcannotfit"
            const box = make({label: text, maxWidth: 200})
            if (!data.wrap)
                box.useWrapText = false
            const label = part(box, "labelText")
            compare(part(box, "grid").width, 200)
            compare(part(box, "grid").clip, true)
            compare(label.width, 200 - 32 - 9 - 10)
            compare(label.elide, Text.ElideRight)
            if (data.wrap) {
                compare(label.wrapMode, Text.WrapAtWordBoundaryOrAnywhere)
                verify(label.lineCount > 3, "lines: " + label.lineCount)
                verify(box.height > 3 * naturalHeight())
                compare(label.truncated, false)
            } else {
                compare(label.lineCount, 1)
                compare(label.truncated, true)
                compare(box.height, Math.max(18, naturalHeight()))
            }
        }

        function test_noLimitNoWrap() {
            const box = make({label: "x"})
            compare(box.useWrapText, false)
            compare(part(box, "labelText").wrapMode, Text.NoWrap)
            compare(part(box, "labelText").elide, Text.ElideNone)
            box.maxWidth = 300
            compare(box.useWrapText, true)
        }

        function test_switchGeometry_data() {
            return [
                {tag: "defaults", zoom: 1, props: {}, w: 32, h: 18, handle: 16, left: 1, right: 15},
                {tag: "zoom 1.5", zoom: 1.5, props: {}, w: 48, h: 27, handle: 25, left: 1, right: 22},
                {tag: "24 x 14", zoom: 1, props: {r_implicitWidth: 24, r_implicitHeight: 14}, w: 24, h: 14,
                 handle: 12, left: 1, right: 11},
            ]
        }

        function test_switchGeometry(data) {
            Globals.pixelScaleFactor = data.zoom
            AppSettings.animationSpeedMultiplier = 0
            const box = make(data.props)
            const control = part(box, "control")
            const track = part(box, "track")
            const handle = part(box, "handle")
            compare(control.width, data.w)
            compare(control.height, data.h)
            compare(track.width, data.w)
            compare(track.height, data.h)
            compare(handle.height, data.handle)
            compare(handle.width, data.handle)
            compare(handle.radius, data.handle / 2)
            compare(handle.y, (data.h - data.handle) / 2)
            compare(handle.x, data.left)
            box.checked = true
            compare(handle.x, data.right)
        }

        function test_constrain_data() {
            return [
                {tag: "inside", args: [1, 15, 7.9], result: 7},
                {tag: "below", args: [1, 15, -3], result: 1},
                {tag: "above", args: [1, 15, 15.7], result: 15},
                {tag: "fractions dropped first", args: [1.9, 14.9, 20], result: 14},
            ]
        }

        function test_constrain(data) {
            const handle = part(make({}), "handle")
            compare(handle.constrain(data.args[0], data.args[1], data.args[2]), data.result)
        }

        function test_animations() {
            const box = make({label: "x"})
            const handle = part(box, "handle")
            const track = part(box, "track")
            box.checked = true
            // With animations on the handle is still on its way.
            compare(handle.x, handle.leftPos)
            verify(Qt.colorEqual(track.color, Colors.switchDisabledColor))
            tryCompare(handle, "x", handle.rightPos, 90000)
            tryVerify(function () { return Qt.colorEqual(track.color, Colors.switchEnabledColor) }, 90000)
            // Off: both jump.
            AppSettings.animationSpeedMultiplier = 0
            box.checked = false
            compare(handle.x, handle.leftPos)
            verify(Qt.colorEqual(track.color, Colors.switchDisabledColor))
        }

        function test_labelLinks_data() {
            return [
                {tag: "https", url: "https://tessaro.example/terms", opens: true, enabled: true},
                {tag: "https while disabled", url: "https://tessaro.example/terms", opens: true, enabled: false},
                {tag: "file", url: "file:///etc/passwd", opens: false, enabled: true},
                {tag: "javascript", url: "javascript:alert(1)", opens: false, enabled: true},
                {tag: "own scheme", url: "tessaro://wc?uri=x", opens: false, enabled: true},
            ]
        }

        function test_labelLinks(data) {
            const box = make({richText: true, enabled: data.enabled,
                              label: "<a href=\"" + data.url + "\">the terms and conditions</a>"})
            const label = part(box, "labelText")
            compare(label.textFormat, Text.RichText)
            const x = label.width / 2
            const y = label.height / 2
            compare(label.linkAt(x, y), data.url)
            // A disabled switch's label is disabled too, so the harness
            // would wait for ever for it to take a click: sent at once.
            if (data.enabled)
                click(label, x, y)
            else
                clickAtOnce(label, x, y)
            compare(TestSupport.openedUrls(), data.opens ? [data.url] : [])
            compare(box.checked, false)
            compare(box.events, [])
        }

        function test_plainLabelShowsMarkup() {
            const box = make({label: "<b>x</b>"})
            compare(part(box, "labelText").textFormat, Text.PlainText)
            fuzzyCompare(part(box, "labelText").width, naturalWidth("<b>x</b>"), 0.001)
        }

        function test_layer() {
            const box = make({})
            compare(box.layer.enabled, false)
            box.layerEnabled = true
            compare(box.layer.enabled, true)
        }
    }
}
