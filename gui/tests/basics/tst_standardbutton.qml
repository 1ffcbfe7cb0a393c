import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The standard button and its presets: sizes from the content, the hover
// fill, rich labels, the click gate and the properties kept only for callers.
Item {
    id: root
    width: 600
    height: 400

    HarnessCase {
        name: "StandardButton"
        when: windowShown

        function make(qml) {
            return createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " + qml, root)
        }

        function part(button, name) {
            return findChild(button, name)
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            tryCompare(Style.faSolid, "status", FontLoader.Ready, 90000)
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            Globals.allowAnyTSButtons = true
        }

        function near(got, want) {
            const a = Qt.color(got), b = Qt.color(want)
            const t = 1.5 / 255
            return Math.abs(a.r - b.r) <= t && Math.abs(a.g - b.g) <= t && Math.abs(a.b - b.b) <= t
                   && Math.abs(a.a - b.a) <= t
        }

        // Width of the content row as the layout rule gives it.
        function contentWidth(button) {
            const spinner = part(button, "control")
            return part(button, "btnIcon").contentWidth + part(button, "buttonText").contentWidth + 2
                   + button.iconSpacing + (button.busy ? spinner.width * spinner.scale : 0)
        }

        function test_defaults() {
            const b = make("StandardButton {}")
            compare(b.btnText, "SEND")
            compare(b.iconText, "\uf1d8")
            compare(part(b, "btnIcon").font.family, Style.faSolid.name)
            compare(part(b, "buttonText").font.family, Style.monteMedium.font.family)
            compare(b.radius, 30)
            compare(b.border.width, 0)
            verify(Qt.colorEqual(b.border.color, Colors.buttonBorder))
            verify(Qt.colorEqual(b.color, Colors.black))
            verify(Qt.colorEqual(b.iconColor, Colors.black))
            verify(Qt.colorEqual(part(b, "control").busyColor, Colors.black))
            verify(!part(b, "control").visible)
            const pill = part(b, "tsbutton")
            // Icon and label plus 2 + 10 + 60.
            verify(part(b, "btnIcon").contentWidth > 10)
            compare(pill.width, part(b, "btnIcon").contentWidth + part(b, "buttonText").contentWidth + 72)
            compare(pill.height, part(b, "buttonText").contentHeight + 15)
            compare(b.width, pill.width)
            compare(b.height, 50)
            // The row is centred in the pill.
            const row = part(b, "textAndIcon")
            compare(row.x, (pill.width - row.width) / 2)
        }

        function test_busyWidens() {
            const b = make("StandardButton { color: 'red' }")
            const rest = b.width
            b.busy = true
            compare(b.width, rest + 48)
            const spinner = part(b, "control")
            verify(spinner.visible)
            verify(spinner.isBusy)
            verify(Qt.colorEqual(spinner.busyColor, "red"))
            const label = part(b, "buttonText")
            compare(spinner.x, label.x + label.width + 3)
            b.busy = false
            compare(b.width, rest)
            verify(!spinner.visible)
        }

        function test_fixedWidth_data() {
            return [
                {tag: "0 is a width", fixed: 0, computed: false},
                {tag: "120", fixed: 120, computed: false},
                {tag: "-1 follows the content", fixed: -1, computed: true},
                {tag: "below -1 follows the content", fixed: -7, computed: true},
                {tag: "just above -1", fixed: -0.5, computed: false},
            ]
        }

        function test_fixedWidth(data) {
            const b = make("StandardButton { fixedWidth: " + data.fixed + " }")
            compare(b.width, data.computed ? contentWidth(b) + 10 + 60 : data.fixed)
        }

        function test_rootStays50_data() {
            return [
                {tag: "low pill", heightPadding: 0},
                {tag: "default", heightPadding: 15},
                {tag: "pill taller than the root", heightPadding: 80},
            ]
        }

        function test_rootStays50(data) {
            const b = make("StandardButton { heightPadding: " + data.heightPadding + " }")
            compare(b.height, 50)
            const pill = part(b, "tsbutton")
            compare(pill.y, 0)
            compare(pill.height, part(b, "buttonText").contentHeight + data.heightPadding)
        }

        function test_zoom_data() {
            return [
                {tag: "1", factor: 1, px: 16},
                {tag: "1.33 truncates 21.28", factor: 1.33, px: 21},
                {tag: "1.5", factor: 1.5, px: 24},
                {tag: "0.75", factor: 0.75, px: 12},
            ]
        }

        function test_zoom(data) {
            const b = make("StandardButton {}")
            Globals.pixelScaleFactor = data.factor
            compare(part(b, "btnIcon").font.pixelSize, data.px)
            compare(part(b, "buttonText").font.pixelSize, data.px)
            // The paddings and constants do not scale.
            compare(b.width, contentWidth(b) + 70)
            compare(part(b, "tsbutton").height, part(b, "buttonText").contentHeight + 15)
            compare(b.height, 50)
        }

        function test_zoomWidensThePill() {
            const b = make("StandardButton {}")
            const w = b.width, h = part(b, "tsbutton").height
            Globals.pixelScaleFactor = 1.5
            verify(b.width > w)
            verify(part(b, "tsbutton").height > h)
        }

        // Under the pointer the fill moves away from its label's colour:
        // darker under the theme's light label, lighter under a dark one.
        // Expected values: gui/tests/data/lighter_reference.py.
        function test_hoverFill_data() {
            return [
                {tag: "blue, light label", fill: "#336699", hovered: "#2a557f"},
                {tag: "red saturated, light label", fill: "#ff0000", hovered: "#d40000"},
                {tag: "grey, light label", fill: "#808080", hovered: "#6a6a6a"},
                {tag: "blue at the maximum value, light label", fill: "#4454fc", hovered: "#3946d2"},
                {tag: "blue, dark label", fill: "#336699", label: "#171717", hovered: "#3d7ab8"},
                {tag: "green, dark label", fill: "#20b060", label: "#171717", hovered: "#26d373"},
                {tag: "blue past the maximum value, dark label", fill: "#4454fc", label: "#171717",
                 hovered: "#7480ff"},
            ]
        }

        function test_hoverFill(data) {
            const b = make("StandardButton { x: 20; y: 20; overrideBGColor: '" + data.fill + "'"
                           + (data.label ? "; color: '" + data.label + "'" : "") + " }")
            const pill = part(b, "tsbutton")
            mouseMove(root, 590, 390)
            verify(Qt.colorEqual(pill.color, data.fill))
            mouseMove(b, 20, 10)
            verify(b.containsMouse)
            verify(near(pill.color, data.hovered), "hovered " + pill.color)
            mouseMove(root, 590, 390)
            verify(!b.containsMouse)
            verify(Qt.colorEqual(pill.color, data.fill))
        }

        function test_noFillByDefault() {
            const b = make("StandardButton { x: 20; y: 20 }")
            const pill = part(b, "tsbutton")
            compare(Qt.color(pill.color).a, 0)
            mouseMove(b, 20, 10)
            verify(b.containsMouse)
            compare(Qt.color(pill.color).a, 0)
        }

        function test_markupRenders() {
            const b = make("StandardButton { btnText: '<b>OK</b> &amp; more' }")
            const label = part(b, "buttonText")
            const plain = make("MonteMedium { pixelSize: 16; textFormat: Text.PlainText; text: '<b>OK</b> &amp; more' }")
            const rich = make("MonteMedium { pixelSize: 16; textFormat: Text.RichText; text: '<b>OK</b> &amp; more' }")
            compare(label.contentWidth, rich.contentWidth)
            verify(label.contentWidth < plain.contentWidth - 20)
        }

        function test_iconHidden() {
            const b = make("StandardButton { iconText: ''; horizontalOffset: 7; iconSpacing: 10; busy: true }")
            const icon = part(b, "btnIcon"), label = part(b, "buttonText"), spinner = part(b, "control")
            verify(!icon.visible)
            compare(label.x, 7 + 1 + 5)
            compare(spinner.x, label.x + label.width)
            compare(b.width, label.contentWidth + 2 + 10 + 48 + 10 + 60)
        }

        function test_iconSpacing() {
            const b = make("StandardButton { iconSpacing: 10; horizontalOffset: 4 }")
            const icon = part(b, "btnIcon"), label = part(b, "buttonText"), spinner = part(b, "control")
            compare(icon.x, 4 + 1 + 5)
            compare(label.x, icon.x + icon.width + 3 + 5)
            b.busy = true
            compare(spinner.x, label.x + label.width + 3 + 5)
            // The offset moves the contents, not the pill.
            const other = make("StandardButton { iconSpacing: 10 }")
            compare(b.width, other.width + 48)
        }

        function test_storedOnlyChangeNothing() {
            const b = make("StandardButton { x: 10; y: 10; overrideBGColor: '#336699' }")
            TestSupport.waitForFrame(b)
            const before = grabImage(b)
            const width = b.width
            b.bgColorGradTop = "red"
            b.bgColorGradBottom = "green"
            b.textColor = "yellow"
            b.colorDisabled = false
            b.btnTextFont = Style.faSolid.name
            b.pointSize = 40
            b.iconPointSize = 40
            compare(b.width, width)
            TestSupport.waitForFrame(b)
            verify(grabImage(b).equals(before), "the picture changed")
        }

        function test_disabledLooksTheSame() {
            const b = make("StandardButton { x: 10; y: 10; overrideBGColor: '#336699' }")
            TestSupport.waitForFrame(b)
            const before = grabImage(b)
            b.btnDisabled = true
            b.disabledTooltip = "Not yet"
            verify(part(b, "mask").visible)
            compare(part(b, "mask").width, b.width)
            compare(part(b, "tsbutton").btnDisabled, true)
            compare(part(b, "tsbutton").disabledTooltip, "Not yet")
            compare(b.mouseArea.cursorShape, Qt.ForbiddenCursor)
            TestSupport.waitForFrame(b)
            verify(grabImage(b).equals(before), "the picture changed")
        }

        function test_gate_data() {
            const rows = []
            for (const disabled of [false, true])
                for (const allowed of [false, true])
                    for (const how of ["mouse", "forceClick"])
                        rows.push({tag: (disabled ? "disabled" : "enabled") + ", " +
                                        (allowed ? "buttons allowed" : "buttons held") + ", " + how,
                                   disabled: disabled, allowed: allowed, how: how,
                                   clicks: !disabled && allowed ? 1 : 0})
            return rows
        }

        function test_gate(data) {
            const b = make("StandardButton { x: 10; y: 10; property int clicks: 0; onClicked: ++clicks; " +
                           "btnDisabled: " + data.disabled + " }")
            Globals.allowAnyTSButtons = data.allowed
            // At once: the gate under test decides whether it is taken.
            if (data.how === "mouse")
                clickAtOnce(b, 20, 10)
            else
                b.forceClick()
            compare(b.clicks, data.clicks)
        }

        function test_presets_data() {
            const black = "black"
            return [
                {tag: "AddressModelSmallButton", qml: "AddressModelSmallButton {}",
                 values: {btnText: "", iconText: "\uf1d8", widthPadding: 25, heightPadding: 9, pointSize: 9,
                          iconSpacing: 0}},
                {tag: "TSButtonMultipleChoiceWindow", qml: "TSButtonMultipleChoiceWindow {}",
                 values: {btnText: "SEND", iconText: "", widthPadding: 60, heightPadding: 15, pointSize: 15,
                          btnTextFont: Style.monte.name, iconSpacing: 0},
                 colours: {bgColorGradTop: "popup", bgColorGradBottom: "popup"}},
                {tag: "SettingsMenuItem", qml: "SettingsMenuItem {}",
                 values: {btnText: "", iconText: "", widthPadding: 50, heightPadding: 9, pointSize: 12,
                          iconSpacing: 10, textLabel: "", textIcon: ""},
                 colours: {iconColor: "black", fgColor: "black", textColor: "black"}},
            ]
        }

        function test_presets(data) {
            const b = make(data.qml)
            for (const key in data.values)
                compare(b[key], data.values[key], key)
            for (const key in (data.colours || {}))
                verify(Qt.colorEqual(b[key], Colors[data.colours[key]]), key)
            // Still a standard button in everything else.
            compare(b.height, 50)
            compare(b.radius, 30)
            b.busy = true
            verify(part(b, "control").visible)
        }

        function test_smallButtonIsSmaller() {
            const small = make("AddressModelSmallButton {}")
            const standard = make("StandardButton { btnText: '' }")
            compare(part(small, "btnIcon").visible, true)
            compare(small.width, standard.width - 35)
            compare(part(small, "tsbutton").height, part(standard, "tsbutton").height - 6)
        }

        function test_choiceButtonLooksLikeAStandardOne() {
            const choice = make("TSButtonMultipleChoiceWindow { x: 10; y: 10; btnText: 'IMPORT'; " +
                                "overrideBGColor: '#336699' }")
            const standard = make("StandardButton { x: 10; y: 200; btnText: 'IMPORT'; iconText: ''; " +
                                  "overrideBGColor: '#336699' }")
            compare(choice.width, standard.width)
            TestSupport.waitForFrame(root)
            verify(grabImage(choice).equals(grabImage(standard)), "the pictures differ")
        }

        function test_settingsItemAliases() {
            const b = make("SettingsMenuItem {}")
            b.textLabel = "Backup"
            compare(b.btnText, "Backup")
            compare(part(b, "buttonText").text, "Backup")
            b.btnText = "Restore"
            compare(b.textLabel, "Restore")
            b.textIcon = "\uf058"
            compare(b.iconText, "\uf058")
            verify(part(b, "btnIcon").visible)
        }
    }
}
