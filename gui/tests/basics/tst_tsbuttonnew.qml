import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The main button: its look in every state, its width, clicks and long
// presses, the tinted icon, the two hints and the text zoom.
Item {
    id: root
    width: 600
    height: 300

    Component {
        id: buttonComponent
        TSButtonNew {
            y: 100
            // "clicked", "buttonClicked", "longPressed", in order.
            property var events: []
            onClicked: events = events.concat(["clicked"])
            onButtonClicked: events = events.concat(["buttonClicked"])
            onLongPressed: events = events.concat(["longPressed"])
        }
    }

    Component {
        id: textComponent
        MonteText {}
    }

    MouseArea {
        id: beneath
        anchors.fill: parent
        property int clicks: 0
        onClicked: ++clicks
    }

    HarnessCase {
        name: "TSButtonNew"
        when: windowShown

        function make(properties) {
            return createTemporaryObject(buttonComponent, root, properties || {})
        }

        function part(button, name) {
            return findChild(button, name)
        }

        function away() {
            mouseMove(root, root.width - 2, 2)
        }

        // The hint, made only while the pointer is over the button.
        function hint(button) {
            return part(button, "hint").item
        }

        function init() {
            beneath.clicks = 0
        }

        function cleanup() {
            away()
            Globals.pixelScaleFactor = 1
            Globals.allowAnyTSButtons = true
        }

        // The state colours, all distinct.
        readonly property var colours: ({bgColor: "#102030", bgSelectedColor: "#405060",
                                         bgDisabledColor: "#708090", hoverBGColor: "#a0b0c0",
                                         iconColor: "#111111", selectedTextColor: "#222222"})

        function test_look_data() {
            const rows = []
            for (const hovered of [false, true])
                for (const selected of [false, true])
                    for (const disabled of [false, true]) {
                        const bg = hovered ? "hoverBGColor" : selected ? "bgSelectedColor"
                                           : disabled ? "bgDisabledColor" : "bgColor"
                        const label = selected && !hovered ? "selectedTextColor" : "iconColor"
                        rows.push({tag: (hovered ? "hovered" : "away") + (selected ? ", selected" : "")
                                        + (disabled ? ", disabled" : ""),
                                   hovered: hovered, selected: selected, disabled: disabled, bg: bg, label: label})
                    }
            return rows
        }

        function test_look(data) {
            const props = {title: "Week", selected: data.selected, btnDisabled: data.disabled}
            for (const key in colours)
                props[key] = colours[key]
            const button = make(props)
            if (data.hovered)
                mouseMove(button)
            tryVerify(function () { return Qt.colorEqual(button.color, colours[data.bg]) }, 90000,
                      "background " + button.color + ", wanted " + data.bg)
            verify(Qt.colorEqual(part(button, "bgRect").color, colours[data.bg]))
            verify(Qt.colorEqual(part(button, "besedilo").color, colours[data.label]))
            compare(part(button, "ma").cursorShape,
                    data.disabled ? Qt.ForbiddenCursor : data.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor)
        }

        function test_defaults() {
            const button = make()
            verify(Qt.colorEqual(button.bgColor, Colors.menuMouseHover))
            verify(Qt.colorEqual(button.bgSelectedColor, Colors.portfolioItemHovered))
            verify(Qt.colorEqual(button.bgDisabledColor, Colors.disabled))
            verify(Qt.colorEqual(button.iconColor, "white"))
            verify(Qt.colorEqual(button.selectedTextColor, "white"))
            verify(Qt.colorEqual(button.color, Colors.menuMouseHover))
            compare(button.radius, 30)
            compare(button.height, 33)
            compare(button.textSize, 16)
            compare(button.iconSize, 16)
            compare(button.clip, false)
            compare(part(button, "besedilo").textFormat, Text.PlainText)
            // The hover colour follows bgColor until it is set itself.
            verify(Qt.colorEqual(button.hoverBGColor, Qt.lighter(Colors.menuMouseHover, 1.2)))
            button.bgColor = "#204080"
            verify(Qt.colorEqual(button.hoverBGColor, Qt.lighter("#204080", 1.2)))
            button.hoverBGColor = "#ff0000"
            button.bgColor = "#00ff00"
            verify(Qt.colorEqual(button.hoverBGColor, "#ff0000"))
        }

        function labelWidth(text, size) {
            return createTemporaryObject(textComponent, root, {text: text, pixelSize: size || 16}).implicitWidth
        }

        function test_width_data() {
            return [
                {tag: "neither icon nor title", props: {}, width: function () { return 20 }},
                {tag: "title", props: {title: "Export"}, width: function () { return labelWidth("Export") + 20 }},
                {tag: "icon", props: {icon: "refresh"}, width: function () { return 20 + 16 }},
                {tag: "icon and title", props: {icon: "refresh", title: "Check"},
                 width: function () { return labelWidth("Check") + 20 + 16 }},
                {tag: "busy", props: {title: "Check", busy: true},
                 width: function () { return labelWidth("Check") + 20 + 72 }},
                {tag: "busy, no title", props: {busy: true}, width: function () { return 20 + 72 }},
                {tag: "useFixedMinWidth", props: {title: "Export", useFixedMinWidth: true},
                 width: function () { return labelWidth("Export") + 20 }},
            ]
        }

        function test_width(data) {
            const button = make(data.props)
            fuzzyCompare(button.width, data.width(), 0.001)
            compare(button.internalWidth, button.width)
            compare(part(button, "besedilo").truncated, false)
        }

        // Short titles too: with the spinner's padding the label must not
        // elide itself away by rounding ("Hi" once did).
        function test_busy_data() {
            return [
                {tag: "Hi", title: "Hi"},
                {tag: "Check", title: "Check"},
                {tag: "Updating", title: "Updating"},
            ]
        }

        function test_busy(data) {
            const button = make({title: data.title})
            const indicator = part(button, "indicator")
            const label = part(button, "besedilo")
            const idle = button.width
            compare(indicator.visible, false)
            button.busy = true
            compare(indicator.visible, true)
            // A spinner left at opacity 0 would draw nothing.
            tryCompare(indicator, "opacity", 1, 90000)
            compare(indicator.isBusy, false)
            compare(indicator.scale, 1.5)
            compare(label.leftPadding, 20)
            compare(label.truncated, false)
            fuzzyCompare(button.width, idle + 72, 0.001)
            button.busy = false
            compare(indicator.visible, false)
            compare(label.leftPadding, 0)
            fuzzyCompare(button.width, idle, 0.001)
        }

        function test_click_data() {
            return [
                {tag: "enabled", props: {title: "Go"}, events: ["clicked", "buttonClicked"]},
                {tag: "busy", props: {title: "Go", busy: true}, events: ["clicked", "buttonClicked"]},
                {tag: "gate closed", props: {title: "Go"}, gateClosed: true, events: ["clicked", "buttonClicked"]},
                {tag: "disabled", props: {title: "Go", btnDisabled: true}, events: []},
            ]
        }

        function test_click(data) {
            const button = make(data.props)
            if (data.gateClosed)
                Globals.allowAnyTSButtons = false
            // A click the button is to refuse goes at once.
            if (data.events.length)
                click(button)
            else
                clickAtOnce(button)
            compare(button.events, data.events)
            // The button takes the click either way.
            compare(beneath.clicks, 0)
        }

        // By keyboard, the same table: Tab reaches the button with a ring,
        // and Space, Return and Enter click it as the pointer does.
        function test_keys(data) {
            const button = make(data.props)
            if (data.gateClosed)
                Globals.allowAnyTSButtons = false
            verify(!part(button, "focusRing").visible)
            button.nextItemInFocusChain(false).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus, "Tab did not reach the button")
            verify(part(button, "focusRing").visible)
            let wanted = []
            for (const key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter, Qt.Key_A]) {
                keyClick(key)
                if (key !== Qt.Key_A)
                    wanted = wanted.concat(data.events)
            }
            compare(button.events, wanted)
        }

        function test_keys_data() {
            return test_click_data()
        }

        function test_longPress_data() {
            return [
                {tag: "enabled", disabled: false},
                {tag: "disabled", disabled: true},
            ]
        }

        function test_longPress(data) {
            const button = make({title: "Hold", btnDisabled: data.disabled})
            compare(part(button, "ma").pressAndHoldInterval, 300)
            const started = Date.now()
            mousePress(button)
            tryCompare(button, "events", ["longPressed"], 90000)
            verify(Date.now() - started >= 290)
            mouseRelease(button)
            compare(button.events, ["longPressed"])
            compare(beneath.clicks, 0)
        }

        function test_iconSize_data() {
            return [
                {tag: "16", textSize: 16, icon: 16},
                {tag: "17.6", textSize: 17.6, icon: 17},
                {tag: "11.99", textSize: 11.99, icon: 11},
            ]
        }

        function test_iconSize(data) {
            const button = make({icon: "settings", textSize: data.textSize})
            compare(button.iconSize, data.icon)
            const icon = part(button, "ikona")
            compare(icon.width, data.icon)
            compare(icon.sourceSize, Qt.size(data.icon, data.icon))
        }

        function test_iconSource_data() {
            return [
                {tag: "opaque", icon: "refresh", colour: "#ff8000", source: "image://icons/refresh##ff8000", ready: true},
                {tag: "translucent", icon: "refresh", colour: Qt.rgba(1, 0, 0, 0.5),
                 source: "image://icons/refresh##80ff0000", ready: true},
                {tag: "no icon", icon: "", colour: "#ff8000", source: "", ready: false},
                {tag: "unknown icon", icon: "nosuchicon", colour: "#ff8000",
                 source: "image://icons/nosuchicon##ff8000", ready: false},
            ]
        }

        function test_iconSource(data) {
            if (data.icon === "nosuchicon")
                ignoreWarning(/Failed to get image from provider/)
            const button = make({icon: data.icon, iconColor: data.colour, title: "x"})
            const icon = part(button, "ikona")
            compare(icon.source.toString(), data.source)
            compare(icon.visible, data.icon !== "")
            compare(icon.width, data.icon !== "" ? 16 : 0)
            if (data.ready)
                tryCompare(icon, "status", Image.Ready, 90000)
            // The busy indicator takes the same colour.
            verify(Qt.colorEqual(part(button, "indicator").busyColor, data.colour))
        }

        function test_tooltips_data() {
            return [
                {tag: "hint", props: {tooltipText: "Check for updates"}, shows: "Check for updates"},
                {tag: "disabled hint", props: {disabledTooltip: "No device"}, shows: "No device"},
                {tag: "both", props: {tooltipText: "Check for updates", disabledTooltip: "No device"}, shows: "No device"},
                {tag: "both, disabled", props: {tooltipText: "Check", disabledTooltip: "No device", btnDisabled: true},
                 shows: "No device"},
                {tag: "none", props: {}, shows: ""},
                {tag: "none, disabled", props: {btnDisabled: true}, shows: ""},
            ]
        }

        function test_tooltips(data) {
            data.props.title = "Update"
            const button = make(data.props)
            verify(!hint(button), "a hint made before the pointer came")
            mouseMove(button)
            tryVerify(function () { return part(button, "ma").containsMouse }, 90000)
            const tip = hint(button)
            verify(tip)
            compare(tip.direction, tip.topDirection)
            compare(tip.context, data.shows)
            tryCompare(tip, "visible", data.shows !== "", 90000)
            away()
            tryVerify(function () { return !hint(button) }, 90000)
        }

        function test_zoom() {
            Globals.pixelScaleFactor = 1.25
            const button = make({icon: "download", title: "Save"})
            compare(button.height, 41.25)
            compare(button.textSize, 20)
            compare(part(button, "ikona").width, 20)
            compare(part(button, "besedilo").font.pixelSize, 25)
            compare(part(button, "line1").spacing, 6.25)
        }

        function test_alignment_data() {
            return [
                {tag: "centred", alignLeft: false},
                {tag: "left", alignLeft: true},
            ]
        }

        function test_alignment(data) {
            const button = make({icon: "filter", title: "Filter", alignLeft: data.alignLeft})
            button.width = 300
            const row = part(button, "line1")
            if (data.alignLeft)
                compare(row.x, 0)
            else
                // Centring anchors align to whole pixels.
                fuzzyCompare(row.x, (300 - row.width) / 2, 1)
            compare(part(button, "besedilo").horizontalAlignment, data.alignLeft ? Text.AlignLeft : Text.AlignHCenter)
        }

        function test_btnText() {
            const button = make({title: "Week"})
            compare(button.btnText, "Week")
            button.btnText = "Month"
            compare(part(button, "besedilo").text, "Month")
        }

        function test_shadow() {
            const button = make({title: "x"})
            const shadow = part(button, "shadow")
            compare(shadow.source, part(button, "bgRect"))
            compare(shadow.z, -1)
            verify(Qt.colorEqual(shadow.shadowColor, Colors.shadowColor10))
            compare(shadow.shadowBlur, 0.5)
            compare(shadow.shadowVerticalOffset, 4)
            compare(shadow.shadowHorizontalOffset, 0)
            compare(shadow.enabled, true)
            button.showShadow = false
            compare(shadow.enabled, false)
            compare(shadow.shadowEnabled, false)
        }
    }
}
