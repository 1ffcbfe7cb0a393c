import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the buttons on the dark theme's page colour: standard buttons
// at rest, hovered, busy, with a rich label and disabled with its hint, the
// three presets and the bare simple button. Probed at a few pixels; with
// TS_SHOT_DIR set the pictures are kept as PNGs.
Item {
    id: root
    width: 760
    height: 380

    Rectangle { anchors.fill: parent; color: Colors.portfolioBG }

    Row {
        x: 20; y: 20; spacing: 20
        StandardButton { id: plain }
        StandardButton { id: filled; overrideBGColor: Colors.menuMouseHover }
        StandardButton { id: hovered; overrideBGColor: Colors.menuMouseHover; btnText: "HOVER" }
        StandardButton { id: busy; overrideBGColor: Colors.red; btnText: "WAIT" }
    }
    Row {
        x: 20; y: 110; spacing: 20
        StandardButton {
            id: rich
            overrideBGColor: Colors.green
            iconText: ""
            btnText: "<b>BOLD</b> &amp; plain"
        }
        StandardButton {
            id: disabled
            overrideBGColor: Colors.menuMouseHover
            btnText: "LOCKED"
            btnDisabled: true
            disabledTooltip: "Withdraw rewards first"
        }
        AddressModelSmallButton { id: small; overrideBGColor: Colors.menuMouseHover }
    }
    Row {
        x: 20; y: 200; spacing: 20
        TSButtonMultipleChoiceWindow { id: choice; overrideBGColor: Colors.menuMouseHover; btnText: "IMPORT" }
        TSButtonMultipleChoiceWindow { overrideBGColor: Colors.buttonGray; btnText: "TRANSFER" }
        SettingsMenuItem {
            id: settings
            overrideBGColor: Colors.portfolioItemHovered
            textIcon: "\uf058"
            textLabel: "Backup"
            border.width: 1
        }
    }
    Row {
        x: 20; y: 290; spacing: 20
        TSButton {
            id: simple
            width: 100; height: 30
            MonteText { anchors.centerIn: parent; pixelSize: 12; text: "TSButton" }
        }
        TSButton {
            id: wide
            width: 100; height: 30
            mouseOverrideWidth: 300
            MonteText { anchors.centerIn: parent; pixelSize: 12; text: "300 wide" }
        }
    }

    GalleryCase {
        name: "ButtonsGallery"

        // A point on the pill's left end, half-way down: fill, never text.
        function pillEnd(button) {
            const pill = findChild(button, "tsbutton")
            return pill.mapToItem(root, 8, pill.height / 2)
        }

        function probePill(image, button, colour) {
            const p = pillEnd(button)
            probe(image, Math.round(p.x), Math.round(p.y), colour)
        }

        // The spinner's fade runs on the render thread, which a grabbed
        // picture does not always advance on a loaded machine: the gallery
        // shows the buttons with animations off, as a user may set them.
        function initTestCase() {
            AppSettings.animationSpeedMultiplier = 0
            busy.busy = true
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            tryCompare(Style.faSolid, "status", FontLoader.Ready, 90000)
        }

        function cleanupTestCase() {
            AppSettings.animationSpeedMultiplier = 1
        }

        function cleanup() {
            parkMouse(root)
        }

        // Whether the spinner draws in the label's colour somewhere in its
        // square.
        function spinnerInked(image) {
            const spinner = findChild(busy, "control")
            for (let y = 0; y < spinner.height; y += 2)
                for (let x = 0; x < spinner.width; x += 2) {
                    const p = spinner.mapToItem(root, x, y)
                    if (near(image, Math.round(p.x), Math.round(p.y), busy.color))
                        return true
                }
            return false
        }

        function test_a_atRest() {
            // The spinner turns: a frame may come before a dot is lit, or in
            // the dark moment of a turn.
            const image = grabUntil(root, spinnerInked, 90000, "no spinner drawn")
            keep(image, "buttons-at-rest")
            const page = Colors.portfolioBG
            // The default button has no fill.
            probePill(image, plain, page)
            probePill(image, filled, Colors.menuMouseHover)
            probePill(image, hovered, Colors.menuMouseHover)
            probePill(image, rich, Colors.green)
            // Disabled draws as enabled.
            probePill(image, disabled, Colors.menuMouseHover)
            probePill(image, small, Colors.menuMouseHover)
            probePill(image, choice, Colors.menuMouseHover)
            // The simple button is clear until hovered.
            const s = simple.mapToItem(root, 2, 2)
            probe(image, s.x, s.y, page)
            // Above and below a pill the page shows.
            const f = findChild(filled, "tsbutton")
            const below = f.mapToItem(root, f.width / 2, f.height + 2)
            probe(image, below.x, below.y, page)
        }

        function test_b_hovered() {
            mouseMove(hovered, 20, 15)
            verify(hovered.containsMouse)
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "buttons-hovered")
            // The dark theme's menuMouseHover darkened by 1.2 under its
            // white label (gui/tests/data/lighter_reference.py).
            probePill(image, hovered, "#3946d2")
            probePill(image, filled, Colors.menuMouseHover)
        }

        function test_c_disabledHint() {
            mouseMove(disabled, 20, 15)
            const tip = findChild(disabled, "disabledTooltipObject")
            tryCompare(tip, "visible", true, 90000)
            tryVerify(function() { return tip.opened }, 90000)
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "buttons-disabled-hint")
            // The hint sits above the button, centred over it.
            const pill = findChild(disabled, "tsbutton")
            const above = pill.mapToItem(root, pill.width / 2, -10 - tip.height / 2)
            probe(image, Math.round(above.x - tip.width / 2 + 4), Math.round(above.y), Colors.toolTipBG)
            probePill(image, disabled, Colors.menuMouseHover)
        }

        function test_d_simpleButtonHover() {
            mouseMove(wide, 250, 15)
            verify(wide.containsMouse)
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "buttons-simple-hover")
            const p = wide.mapToItem(root, 3, 3)
            probe(image, p.x, p.y, Colors.portfolioItemHovered)
            const s = simple.mapToItem(root, 3, 3)
            probe(image, s.x, s.y, Colors.portfolioBG)
        }
    }
}
