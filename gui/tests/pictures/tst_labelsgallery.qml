import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the hints and badges in the dark theme: tooltips on four
// sides and one carrying a hostile name, the full text of a clipped label
// in the shared overlay, the security verdicts and rounded badges, probed at
// a few pixels. With TS_SHOT_DIR set the picture is kept as a PNG.
Item {
    id: root
    width: 760
    height: 460

    readonly property color paper: "#1b1e2b"

    Rectangle { anchors.fill: parent; color: root.paper }

    // Row 1: anchors with tooltips around them.
    Rectangle {
        id: anchorRight
        x: 20; y: 40; width: 100; height: 30
        color: "#3a3f5c"
        TSTooltip { anchorTo: anchorRight; context: "To the right"; showCondition: true }
    }
    Rectangle {
        id: anchorTop
        x: 330; y: 60; width: 40; height: 30
        color: "#3a3f5c"
        TSTooltip { anchorTo: anchorTop; direction: topDirection; context: "Above, **bold**"; showCondition: true }
    }
    Rectangle {
        id: anchorBottom
        x: 330; y: 110; width: 40; height: 30
        color: "#3a3f5c"
        TSTooltip { anchorTo: anchorBottom; direction: bottomDirection; context: "Below"; showCondition: true }
    }
    Rectangle {
        id: anchorLeft
        x: 640; y: 40; width: 100; height: 30
        color: "#3a3f5c"
        TSTooltip { anchorTo: anchorLeft; direction: leftDirection; context: "To the left"; showCondition: true }
    }
    Rectangle {
        id: anchorHostile
        x: 20; y: 190; width: 100; height: 30
        color: "#3a3f5c"
        TSTooltip {
            id: hostileTip
            anchorTo: anchorHostile
            context: Globals.filterMarkdownUserInput("![x](http://127.0.0.1:9/x.png) [link](https://example.invalid) <b>tag</b>")
            showCondition: true
        }
    }

    // Row 2: a clipped label whose full text the overlay shows.
    Item {
        id: scaler
        x: 0; y: 0; width: root.width; height: root.height

        MonteText {
            id: clipped
            x: 20; y: 260; width: 120; height: 24
            clip: true
            pixelSize: 14
            text: "A memo far too long for its column"
            OverflowHandler { id: overflow; target: clipped; text: clipped.text }
        }

        GlobalOverlay { id: overlay }
    }

    // Row 3: security verdicts.
    SecurityIndicator { id: notSecure; x: 20; y: 320; text: "Raw import" }
    SecurityIndicator { id: secure; x: 300; y: 320; secure: true; text: "Transfer import" }

    // Row 4: rounded badges.
    TSRoundedLabel { id: badgeIcon; x: 20; y: 390; labelText: "Staked"; iconText: "\uf058"; bgColor: "#2e7d32" }
    TSRoundedLabel { id: badgePlain; x: 200; y: 390; labelText: "Pending" }
    TSRoundedLabel { id: badgeZoomed; x: 380; y: 390; labelText: "Zoomed"; bgColor: "#4454FC"; pointSize: 14 }

    GalleryCase {
        name: "LabelsGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindowScaler = scaler
            tryCompare(Style.faSolid, "status", FontLoader.Ready, 90000)
            tryCompare(hostileTip, "opened", true, 90000)
            mouseMove(clipped, 10, 10)
            tryCompare(overlay, "shown", true, 90000)
            tryCompare(overlay, "opacity", 1, 90000)
        }

        function test_a_gallery() {
            // Tooltips are drawn in the window's overlay layer, above the page.
            const page = root.Window.contentItem
            const image = grabImage(page)
            keep(image, "labels-gallery")

            // A tooltip right of its anchor: 10 px gap, its box in the theme's
            // tooltip colour, vertically centred on the anchor.
            probe(image, 120 + 5, 40 + 15, root.paper)
            probe(image, 130 + 3, 40 + 15, Colors.toolTipBG)
            // Above and below the 40-px anchors; left of the right one.
            probe(image, 350, 60 - 10 - 3, Colors.toolTipBG)
            probe(image, 350, 140 + 10 + 3, Colors.toolTipBG)
            probe(image, 640 - 10 - 3, 40 + 15, Colors.toolTipBG)
            // The hostile name shows whole on one line: the box reaches far
            // beyond what an image and a link text would leave.
            const hostileRight = 130 + hostileTip.width
            verify(hostileTip.width > 300, hostileTip.width)
            probe(image, hostileRight - 4, 190 + 15, Colors.toolTipBG)

            // The overlay over the clipped label, wider than the label, in
            // its own colours.
            const box = overlay.children[0]
            probe(image, overlay.x + 3, overlay.y + box.height - 3, Colors.transactionBGExtended, 0.05)
            verify(box.width > clipped.width + 40)
            verify(rowHas(image, 260 + 10, 20 + 130, 20 + box.width - 6, Colors.scrollBar))

            // Security verdicts: the circle's edge in red, then green.
            probe(image, 20 + 4, 320 + 15, Colors.red, 0.05)
            probe(image, 300 + 4, 320 + 15, Colors.green, 0.05)
            // The glyph in white at the circle's centre region.
            verify(rowHas(image, 320 + 15, 20 + 8, 20 + 22, "#ffffff"))
            // The caption starts 10 px after the circle.
            verify(!rowHas(image, 320 + 15, 20 + 31, 20 + 39, "#ffffff"))

            // Badges: their fill beside the text, rounded ends empty at the corners.
            probe(image, 20 + badgeIcon.height / 2, 390 + 2, "#2e7d32", 0.05)
            probe(image, 20 + 1, 390 + 1, root.paper)
            probe(image, 200 + badgePlain.height / 2, 390 + 2, "black", 0.05)
            verify(badgeZoomed.height > badgePlain.height)
        }
    }
}
