import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the drawing primitives: masks, the gradient ring, cards,
// images and gradient panels, probed at a few pixels. Effects draw only with
// OpenGL, so the probes that need one run under Xvfb (tst_qml_xvfb); with
// TS_SHOT_DIR set the pictures are kept as PNGs.
Item {
    id: root
    width: 760
    height: 520

    readonly property color paper: "#ffffff"
    readonly property color ink: "#2040c0"
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Rectangle { anchors.fill: parent; color: root.paper }

    // Row 1: masks at y 10, 100 x 100 each.
    Item {
        id: maskPlain
        x: 10; y: 10; width: 100; height: 100
        Rectangle { id: src1; anchors.fill: parent; color: root.ink }
        Rectangle { id: mask1; anchors.fill: parent; radius: 40; color: "red"; visible: true }
        TSOpacityMask { anchors.fill: parent; source: src1; maskSource: mask1 }
    }
    Item {
        id: maskInverted
        x: 120; y: 10; width: 100; height: 100
        Rectangle { id: src2; anchors.fill: parent; color: root.ink }
        Rectangle { id: mask2; anchors.fill: parent; radius: 40; color: "red" }
        TSOpacityMask { anchors.fill: parent; source: src2; maskSource: mask2; inverted: true }
    }
    Item {
        id: maskCached
        x: 230; y: 10; width: 100; height: 100
        Rectangle { id: src3; anchors.fill: parent; color: "green" }
        Rectangle { id: mask3; anchors.fill: parent; radius: 40 }
        TSOpacityMask { id: cachedMask; anchors.fill: parent; source: src3; maskSource: mask3; cached: true }
    }
    Item {
        id: maskNone
        x: 340; y: 10; width: 100; height: 100
        Rectangle { id: src4; anchors.fill: parent; color: root.ink }
        TSOpacityMask { anchors.fill: parent; source: src4 }
    }

    // Row 2: gradient rings at y 130.
    TSRectangle {
        id: squareRing
        x: 10; y: 130; width: 100; height: 100
        color: "white"
        borderWidth: 6
        borderGradient: Gradient {
            GradientStop { position: 0; color: "#00c000" }
            GradientStop { position: 1; color: "#00c000" }
        }
    }
    TSRectangle {
        id: roundRing
        x: 120; y: 130; width: 100; height: 100
        color: "white"
        radius: 30
        borderWidth: 6
        borderGradient: squareRing.borderGradient
    }
    TSRectangle {
        id: noRing
        x: 230; y: 130; width: 100; height: 100
        color: "#e0e0e0"
        borderWidth: 6
    }

    // Row 2 right: cards on grey at x 350.
    Rectangle {
        x: 340; y: 120; width: 410; height: 130
        color: "#d0d0d0"
        TSShadedRect { id: card; x: 10; y: 20; width: 80; height: 80; color: "white"; shadowColor: "black" }
        TSShadedRect { id: cardOff; x: 110; y: 20; width: 80; height: 80; color: "white"; shadowColor: "black"; shadowEnabled: false }
        TSShadedRect { id: cardClear; x: 210; y: 20; width: 80; height: 80; color: "white"; shadowColor: "transparent" }
        TSShadedRect { id: cardTheme; x: 310; y: 20; width: 80; height: 80; color: "white" }
    }

    // Row 3: images at y 270.
    TSImage {
        id: circle
        x: 10; y: 270; width: 100; height: 100
        borderRadius: 50
        color: "#ff00ff"
    }
    TSImage {
        id: fitted
        x: 120; y: 270; width: 100; height: 100
        borderRadius: 0
        fitImage: false
        color: "#ff00ff"
    }
    TSImage {
        id: cropped
        x: 230; y: 270; width: 100; height: 100
        borderRadius: 0
        color: "#ff00ff"
    }
    TSImage {
        id: failed
        x: 340; y: 270; width: 64; height: 64
        borderRadius: 10
        source: "file:///dev/zero"
    }

    // Row 4: gradient panels at y 400.
    TSRectangleLinearGradient {
        id: panelDown
        x: 10; y: 400; width: 100; height: 100
        radius: 0; direction: 0; baseId: "gallery-down"; dropShaddow: false
        gradientStartColor: "#ff0000"; gradientStopColor: "#0000ff"
    }
    TSRectangleLinearGradient {
        id: panelSide
        x: 130; y: 400; width: 100; height: 100
        radius: 0; direction: 90; baseId: "gallery-side"; dropShaddow: false
        gradientStartColor: "#ff0000"; gradientStopColor: "#0000ff"
    }
    TSRectangleLinearGradient {
        id: panelShared
        x: 250; y: 400; width: 100; height: 100
        radius: 0; direction: 0; baseId: "gallery-down"; dropShaddow: false
        gradientStartColor: "#00ff00"; gradientStopColor: "#00ff00"
    }
    TSRectangleLinearGradient {
        id: panelRound
        x: 380; y: 400; width: 160; height: 100
        baseId: "gallery-round"
    }

    GalleryCase {
        name: "PrimitivesGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            // A wide picture (2:1) for the fit and crop probes.
            verify(TSApplication.makeGradient(200, 100, 90, "#ffff00", "#ffff00", false, "gallery-wide"))
            fitted.source = "image://gradients/gallery-wide"
            cropped.source = "image://gradients/gallery-wide"
            circle.source = "image://gradients/gallery-wide"
            tryCompare(findChild(fitted, "inner"), "status", Image.Ready, 90000)
            tryCompare(findChild(cropped, "inner"), "status", Image.Ready, 90000)
            tryCompare(findChild(circle, "inner"), "status", Image.Ready, 90000)
            tryCompare(findChild(failed, "inner"), "status", Image.Ready, 90000)
            tryCompare(findChild(panelDown, "bgFill"), "status", Image.Ready, 90000)
            tryCompare(findChild(panelSide, "bgFill"), "status", Image.Ready, 90000)
        }

        function test_a_gallery() {
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "primitives-gallery")
            if (!root.effects)
                skip("effects draw only with OpenGL")

            // A rounded mask: corners empty, centre filled; the mask's own
            // red is drawn nowhere.
            probe(image, 10 + 3, 10 + 3, root.paper)
            probe(image, 10 + 50, 10 + 50, root.ink)
            probe(image, 10 + 50, 10 + 2, root.ink)
            // Inverted: the reverse.
            probe(image, 120 + 3, 10 + 3, root.ink)
            probe(image, 120 + 50, 10 + 50, root.paper)
            // Without a mask nothing is drawn.
            probe(image, 340 + 50, 10 + 50, root.paper)

            // Square ring: 6 pixels of gradient, then the fill.
            probe(image, 10 + 2, 130 + 50, "#00c000")
            probe(image, 10 + 5, 130 + 50, "#00c000")
            probe(image, 10 + 8, 130 + 50, "white")
            probe(image, 10 + 1, 130 + 1, "#00c000")
            // Round ring: follows the corner, empty outside it.
            probe(image, 120 + 3, 130 + 3, root.paper)
            probe(image, 120 + 2, 130 + 50, "#00c000")
            probe(image, 120 + 50, 130 + 2, "#00c000")
            probe(image, 120 + 50, 130 + 50, "white")
            // No gradient: a plain rectangle.
            probe(image, 230 + 2, 130 + 50, "#e0e0e0")

            // Cards: shadow 4 px below; none when off or transparent.
            const grey = "#d0d0d0"
            verify(lightness(image, 350 + 40, 140 + 80 + 2) < lightness(image, 350 + 40, 140 - 2) - 0.05,
                   "no shadow below the card")
            probe(image, 350 + 40, 140 + 40, "white")
            probe(image, 450 + 40, 140 + 80 + 2, grey)
            probe(image, 450 + 40, 140 + 40, "white")
            probe(image, 550 + 40, 140 + 80 + 2, grey)
            probe(image, 550 + 40, 140 + 40, "white")

            // A circle: corners show the page, the centre the picture.
            probe(image, 10 + 4, 270 + 4, root.paper)
            probe(image, 10 + 50, 270 + 50, "#ffff00")
            probe(image, 10 + 50, 270 + 3, "#ffff00")
            // Fitted: bands above and below; cropped: filled.
            probe(image, 120 + 50, 270 + 10, "#ff00ff")
            probe(image, 120 + 50, 270 + 50, "#ffff00")
            probe(image, 230 + 50, 270 + 10, "#ffff00")

            // Gradient panels: start colour at the top (direction 0) or at
            // the right edge (90); the dithering allows a little noise.
            probe(image, 10 + 50, 400 + 0, "#ff0000", 0.06)
            probe(image, 10 + 50, 400 + 99, "#0000ff", 0.06)
            probe(image, 130 + 99, 400 + 50, "#ff0000", 0.06)
            probe(image, 130 + 0, 400 + 50, "#0000ff", 0.06)
            // The shadow lies below a panel unless dropShaddow is false.
            verify(lightness(image, 380 + 80, 400 + 100 + 4) < 2.9, "no shadow below the panel")
            probe(image, 10 + 50, 400 + 100 + 4, root.paper)
        }

        function test_b_cachedMaskFreezes() {
            if (!root.effects)
                skip("effects draw only with OpenGL")
            TestSupport.waitForFrame(root)
            probe(grabImage(root), 230 + 50, 10 + 50, "green")
            src3.color = "red"
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "primitives-cached")
            probe(image, 230 + 50, 10 + 50, "green")
            cachedMask.cached = false
            tryVerify(function() { return near(grabImage(root), 230 + 50, 10 + 50, "red") }, 90000)
        }

        function test_c_cardShadowFollowsTheme() {
            compare(cardTheme.shadowColor, Colors.shadowColor10)
            const before = Qt.color(Colors.shadowColor10)
            Colors.shadowColor10 = "#ff0000ff"
            verify(Qt.colorEqual(cardTheme.shadowColor, "#ff0000ff"))
            verify(Qt.colorEqual(card.shadowColor, "black"))
            if (root.effects) {
                TestSupport.waitForFrame(root)
                const image = grabImage(root)
                keep(image, "primitives-theme-shadow")
                const c = image.pixel(650 + 40, 140 + 80 + 2)
                verify(c.b > c.r + 0.1, "shadow not blue: " + c)
            }
            Colors.shadowColor10 = before
        }

        function test_d_ringObjects() {
            compare(findChild(noRing, "ring").item, null)
            compare(findChild(noRing, "ring").active, false)
            verify(findChild(squareRing, "ring").item !== null)
            squareRing.borderGradient = null
            compare(findChild(squareRing, "ring").item, null)
        }

        function test_e_sharedPicture() {
            // The second panel stored its green over the first's key; the
            // first fetches anew and shows what is stored now.
            panelShared.reDraw()
            const fill = findChild(panelDown, "bgFill")
            fill.source = ""
            fill.source = "image://gradients/gallery-down"
            tryCompare(fill, "status", Image.Ready, 90000)
            if (!root.effects)
                skip("effects draw only with OpenGL")
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "primitives-shared")
            probe(image, 10 + 50, 400 + 50, "#00ff00", 0.06)
            probe(image, 250 + 50, 400 + 50, "#00ff00", 0.06)
        }

        function test_f_failedImage() {
            compare(findChild(failed, "inner").source.toString(), failed.errorImagePlaceholder)
            compare(findChild(failed, "spinner").visible, false)
        }
    }
}
