import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the main button, the popup buttons, the labelled switch and
// the loading animation, probed at a few pixels. Shadows draw only with
// OpenGL, so their probe runs under Xvfb (tst_qml_xvfb); with TS_SHOT_DIR
// set the picture is kept as a PNG.
Item {
    id: root
    width: 820
    height: 560

    readonly property color page: "#1e1e1e"
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Rectangle { anchors.fill: parent; color: root.page }

    // Row 1, y 60: main buttons (room above for a hint).
    TSButtonNew { id: textButton; x: 20; y: 60; title: "Export"; bgColor: "#3050a0"; tooltipText: "Export the list as CSV" }
    TSButtonNew { id: iconButton; x: 130; y: 60; title: "Check"; icon: "refresh"; bgColor: "#3050a0"; iconColor: "#ffd000" }
    TSButtonNew { id: selectedButton; x: 250; y: 60; title: "Week"; selected: true; selectedTextColor: "#ffd000" }
    TSButtonNew { id: disabledButton; x: 350; y: 60; title: "Upload"; btnDisabled: true }
    TSButtonNew { id: busyButton; x: 460; y: 60; title: "Updating"; busy: true; bgColor: "#3050a0" }
    TSButtonNew {
        id: squareButton
        x: 680; y: 60
        width: 32; height: 32
        icon: "settings"; iconSize: 24
        bgColor: "#303030"
        bgSelectedColor: "#303030"; hoverBGColor: "#303030"
    }

    // Row 2, y 140: popup buttons: an underlapped row, a countdown, pairs.
    PopupStandardButton { id: first; x: 20; y: 140; z: 2; btnText: "Back"; bgColor: Colors.buttonGray; color: Colors.buttonGrayColor }
    PopupStandardButton { id: second; y: 140; z: 1; btnText: "Print"; underlapTarget: first; bgColor: "#7AA7FE" }
    PopupStandardButton { id: third; y: 140; z: 0; btnText: "Save"; underlapTarget: second; bgColor: Colors.green }
    PopupStandardButton { id: counting; x: 440; y: 140; btnText: "OK" }

    PopupStandardButtonWithCancel { id: pair; x: 20; y: 215; btnText: "Send" }
    PopupStandardButtonWithCancel { id: cancelOnly; x: 300; y: 215; btnText: "Send"; okVisible: false; btnCancelText: "Close" }

    // Row 3, y 280: switches.
    Column {
        x: 20; y: 280
        spacing: 12
        CustomCheckbox { id: boxOff; label: "Include Testnets" }
        CustomCheckbox { id: boxOn; label: "Manual mode"; checked: true }
        CustomCheckbox { id: boxDisabled; label: "Never show again"; enabled: false; checked: true; disabledTooltip: "Connect a device first" }
        CustomCheckbox { id: boxLeft; label: "Label on the left"; labelOnLeft: true }
        CustomCheckbox {
            id: boxWrapped
            maxWidth: 260
            label: "A long explanation beside the switch that wraps within its limit of 260"
        }
    }

    // Right side, x 400, y 280: the loading animation and its four frames.
    TSLoadingAnimation { id: loading; x: 400; y: 280; iconColor: "#40c0ff" }
    Row {
        x: 520; y: 280
        spacing: 8
        Repeater {
            model: 4
            Image {
                width: 60; height: 60
                sourceSize: Qt.size(60, 60)
                source: "image://icons/wifi" + (index + 1) + "##40c0ff"
            }
        }
    }

    GalleryCase {
        name: "PopupButtonsGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            counting.startTimer(30)
            tryCompare(findChild(loading, "logo"), "source", "image://icons/wifi4##40c0ff", 90000)
            tryCompare(findChild(loading, "logo"), "status", Image.Ready, 90000)
            // A switch's track fades to its theme colour: the picture waits
            // until the fade has ended.
            tryCompare(findChild(boxOff, "track"), "color", Colors.switchDisabledColor, 90000)
            tryCompare(findChild(boxOn, "track"), "color", Colors.switchEnabledColor, 90000)
            tryCompare(findChild(boxDisabled, "track"), "color", Colors.disabled, 90000)
        }

        function test_a_gallery() {
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "popupbuttons-gallery")

            // Main buttons: the fill beside the label, the page outside the
            // rounded ends.
            probe(image, textButton.x + 4, textButton.y + textButton.height / 2, "#3050a0")
            probe(image, textButton.x + 1, textButton.y + 1, root.page)
            probe(image, selectedButton.x + 4, selectedButton.y + selectedButton.height / 2, Colors.portfolioItemHovered)
            probe(image, disabledButton.x + 4, disabledButton.y + disabledButton.height / 2, Colors.disabled)
            // The tinted icon: some of its pixels are the asked colour.
            const icon = findChild(iconButton, "ikona")
            const origin = icon.mapToItem(root, 0, 0)
            let tinted = 0
            for (let dx = 0; dx < icon.width; ++dx)
                for (let dy = 0; dy < icon.height; ++dy)
                    if (near(image, origin.x + dx, origin.y + dy, "#ffd000", 0.1))
                        ++tinted
            verify(tinted > 10, "tinted icon pixels: " + tinted)
            // The busy button's spinner draws dots right of its label.
            const spinner = findChild(busyButton, "indicator")
            verify(spinner.visible)

            // The underlapped row: each grey, blue and green part shows.
            probe(image, first.x + 20, first.y + 20, Colors.buttonGray)
            probe(image, second.x + second.width - 20, second.y + 20, "#7AA7FE")
            probe(image, third.x + third.width - 20, third.y + 20, Colors.green)
            // Seams: the first button's end lies over the second's start.
            probe(image, first.x + first.width - 35, first.y + 20, Colors.buttonGray)
            compare(findChild(counting, "button").btnText, "OK (30)")

            // The pair: blue action, grey cancel beside it.
            const action = findChild(pair, "actionButton")
            const cancel = findChild(pair, "cancelButton")
            probe(image, pair.x + 20, pair.y + 20, Colors.menuMouseHover)
            probe(image, pair.x + cancel.x + cancel.width - 20, pair.y + 20, Colors.buttonGray)
            probe(image, cancelOnly.x + 20, cancelOnly.y + 20, Colors.buttonGray)

            // Switches: the track beside the handle.
            const trackAt = function (box, fromRight) {
                const track = findChild(box, "track")
                const p = track.mapToItem(root, fromRight ? track.width - 3 : 3, track.height / 2)
                return [Math.round(p.x), Math.round(p.y)]
            }
            let p = trackAt(boxOff, true)
            probe(image, p[0], p[1], Colors.switchDisabledColor)
            p = trackAt(boxOn, false)
            probe(image, p[0], p[1], Colors.switchEnabledColor)
            p = trackAt(boxDisabled, false)
            probe(image, p[0], p[1], Colors.disabled)
            // The handle is white: left when off, right when on.
            p = trackAt(boxOff, false)
            probe(image, p[0] + 6, p[1], "white")
            p = trackAt(boxOn, true)
            probe(image, p[0] - 6, p[1], "white")

            // The loading animation ended on every arc lit: the largest
            // arc's top in the colour; the first frame keeps it dimmed.
            probe(image, loading.x + 50, loading.y + 25, "#40c0ff", 0.1)
            probe(image, loading.x + 50, loading.y + 75, "#40c0ff", 0.1)
            probe(image, 520 + 30, 280 + 15, "#454444", 0.1)
            probe(image, 520 + 30, 280 + 45, "#40c0ff", 0.1)
            probe(image, 520 + 3 * 68 + 30, 280 + 15, "#40c0ff", 0.1)

            if (!root.effects)
                skip("shadows draw only with OpenGL")
            // The main button's shadow: darker below it than beside it.
            verify(lightness(image, textButton.x + textButton.width / 2, textButton.y + textButton.height + 2)
                   < lightness(image, textButton.x + textButton.width / 2, textButton.y - 6) - 0.01,
                   "no shadow below the button")
        }

        // Hints are drawn in the window's overlay layer, above the page.
        function grabPage(name) {
            TestSupport.waitForFrame(root)
            const image = grabImage(root.Window.contentItem)
            keep(image, name)
            return image
        }

        function test_b_hovered() {
            mouseMove(textButton)
            tryVerify(function () { return findChild(textButton, "ma").containsMouse }, 90000)
            const image = grabPage("popupbuttons-hovered")
            probe(image, textButton.x + 4, textButton.y + textButton.height / 2, Qt.lighter("#3050a0", 1.2))
            // Its hint stands above it, 10 px up, centred.
            probe(image, textButton.x + textButton.width / 2, textButton.y - 10 - 4, Colors.toolTipBG)
        }

        function test_c_disabledSwitchHint() {
            const label = findChild(boxDisabled, "labelText")
            mouseMove(label)
            const image = grabPage("popupbuttons-switch-hint")
            // Right of the whole switch, 10 px away, vertically centred.
            const p = boxDisabled.mapToItem(root, boxDisabled.width + 10 + 4, boxDisabled.height / 2)
            probe(image, Math.round(p.x), Math.round(p.y), Colors.toolTipBG)
            // The label is dimmed.
            compare(label.color.toString(), Qt.darker(Colors.disabled, 1.1).toString())
        }
    }
}
