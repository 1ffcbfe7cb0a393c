import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The inner shadow: where it lies and when it shows, the blur it takes from
// the radius, and the pictures: the source drawn only through the effect,
// the shadow kept inside the source's shape or, inverted, outside it, and a
// cached capture that keeps the text it first saw. The shadow itself draws
// only with OpenGL (run this file on a display, as tst_qml_xvfb runs the
// pictures); under the software renderer the source shows plain.
Item {
    id: root
    width: 300
    height: 220

    readonly property color paper: "#ffffff"
    readonly property color ink: "#2040c0"
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Rectangle { anchors.fill: parent; color: root.paper }

    // A field 140 x 100 at 40, 40: transparent but for a card at 20, 20
    // (100 x 50) with a white text on its right half.
    Component {
        id: sceneComponent
        Item {
            x: 40
            y: 40
            width: 140
            height: 100
            property alias field: field
            property alias shadow: shadow
            property alias label: label
            Item {
                id: field
                width: 140
                height: 100
                Rectangle { x: 20; y: 20; width: 100; height: 50; color: root.ink }
                Text {
                    id: label
                    x: 70
                    y: 25
                    text: "WW"
                    color: "white"
                    font.pixelSize: 30
                    font.bold: true
                }
            }
            InputShadow { id: shadow }
        }
    }

    GalleryCase {
        name: "InputShadow"

        function make(props) {
            const scene = createTemporaryObject(sceneComponent, root)
            for (const key in props || {})
                scene.shadow[key] = props[key]
            return scene
        }

        // A point of the field in the window's picture.
        function at(scene, x, y) { return scene.mapToItem(root, x, y) }

        function probeField(image, scene, x, y, colour) {
            const p = at(scene, x, y)
            probe(image, p.x, p.y, colour)
        }

        function nearField(image, scene, x, y, colour) {
            const p = at(scene, x, y)
            return near(image, p.x, p.y, colour)
        }

        // Light pixels over the card's right half, where the text lies.
        function textPixels(image, scene) {
            let count = 0
            for (let y = 22; y < 68; ++y) {
                for (let x = 70; x < 118; ++x) {
                    const p = at(scene, x, y)
                    if (image.pixel(p.x, p.y).r > 0.6)
                        ++count
                }
            }
            return count
        }

        // Once the window has painted what the test waits for.
        function grabWhen(condition, message) {
            let image = null
            tryVerify(function () {
                image = grabImage(root)
                return condition(image)
            }, 90000, message)
            return image
        }

        function test_geometry() {
            const scene = make()
            const shadow = scene.shadow
            compare(shadow.source, null)
            compare(shadow.visible, false)
            compare(shadow.width, 0)
            compare(shadow.height, 0)
            shadow.source = scene.field
            compare(shadow.visible, true)
            compare(shadow.x, 0)
            compare(shadow.y, 0)
            compare(shadow.width, 140)
            compare(shadow.height, 100)
            // It follows the field.
            scene.field.x = 5
            scene.field.width = 120
            compare(shadow.x, 5)
            compare(shadow.width, 120)
            shadow.source = null
            compare(shadow.visible, false)
        }

        function test_defaults() {
            const shadow = make().shadow
            verify(Qt.colorEqual(shadow.shadowColor, "black"))
            compare(shadow.radius, 8)
            compare(shadow.horizontalOffset, 0)
            compare(shadow.verticalOffset, 4)
            compare(shadow.cached, true)
            compare(shadow.inverted, false)
            fuzzyCompare(shadow.blur, 0.16, 1e-9)
        }

        function test_blur_data() {
            return [
                {tag: "no radius, no blur", radius: 0, blur: 0},
                {tag: "25 px: half", radius: 25, blur: 0.5},
                {tag: "50 px: the most", radius: 50, blur: 1},
                {tag: "100 px blurs as 50", radius: 100, blur: 1},
            ]
        }

        function test_blur(data) {
            const scene = make({source: null})
            const shadow = scene.shadow
            shadow.source = scene.field
            shadow.radius = data.radius
            fuzzyCompare(shadow.blur, data.blur, 1e-9)
            fuzzyCompare(findChild(shadow, "shadow").shadowBlur, data.blur, 1e-9)
        }

        function test_ownBlurSurvivesRadius() {
            const scene = make()
            const shadow = scene.shadow
            shadow.source = scene.field
            shadow.blur = 0.3
            shadow.radius = 100
            fuzzyCompare(shadow.blur, 0.3, 1e-9)
            fuzzyCompare(findChild(shadow, "shadow").shadowBlur, 0.3, 1e-9)
        }

        function test_settingsReachTheEffects() {
            const scene = make()
            const shadow = scene.shadow
            shadow.source = scene.field
            shadow.shadowColor = "#ff0000"
            shadow.horizontalOffset = 2
            shadow.verticalOffset = -3
            shadow.inverted = true
            const drop = findChild(shadow, "shadow")
            const mask = findChild(shadow, "mask")
            const capture = findChild(shadow, "capture")
            verify(Qt.colorEqual(drop.shadowColor, "#ff0000"))
            compare(drop.shadowHorizontalOffset, 2)
            compare(drop.shadowVerticalOffset, -3)
            compare(mask.inverted, true)
            compare(capture.live, false)
            compare(mask.layer.enabled, true)
            shadow.cached = false
            compare(capture.live, true)
            compare(mask.layer.enabled, false)
            // The software renderer draws no effects: nothing is captured
            // there, so nothing is hidden.
            compare(capture.sourceItem, root.effects ? scene.field : null)
            compare(mask.source, root.effects ? drop : null)
            compare(mask.maskSource, root.effects ? capture : null)
            shadow.source = null
            compare(capture.sourceItem, null)
            compare(mask.maskSource, null)
            compare(mask.source, null)
        }

        // The field shows in its place without a source; with one it is
        // drawn only through the shadow (plain under the software
        // renderer), so hiding the shadow hides it; clearing the source
        // brings it back.
        function test_sourceDrawnOnlyThroughTheShadow() {
            const scene = make()
            let image = grabWhen(function (image) { return nearField(image, scene, 30, 60, root.ink) },
                                 "the field drawn without a source")
            probeField(image, scene, 5, 5, root.paper)
            scene.shadow.source = scene.field
            image = grabWhen(function (image) { return nearField(image, scene, 30, 60, root.ink) },
                             "the field drawn with a source")
            // Transparent in the field: the page shows through.
            probeField(image, scene, 5, 5, root.paper)
            probeField(image, scene, 30, 95, root.paper)
            scene.shadow.opacity = 0
            const hidden = root.effects ? root.paper : root.ink
            grabWhen(function (image) { return nearField(image, scene, 30, 60, hidden) },
                     root.effects ? "the field hidden with its shadow" : "the field drawn plain")
            scene.shadow.source = null
            grabWhen(function (image) { return nearField(image, scene, 30, 60, root.ink) },
                     "the field back once the source is cleared")
        }

        function test_cache_data() {
            return [
                {tag: "cached: the text first captured stays", cached: true, follows: false},
                {tag: "uncached: the text follows", cached: false, follows: true},
            ]
        }

        function test_cache(data) {
            if (!root.effects)
                skip("effects draw only with OpenGL")
            const scene = make({cached: data.cached})
            scene.shadow.source = scene.field
            const first = grabWhen(function (image) { return textPixels(image, scene) > 30 }, "the text drawn")
            const before = textPixels(first, scene)
            scene.label.text = ""
            if (data.follows) {
                grabWhen(function (image) { return textPixels(image, scene) === 0 }, "the text gone")
            } else {
                // Other changes are drawn meanwhile: the frame has passed.
                scene.shadow.verticalOffset = 5
                TestSupport.waitForFrame(root)
                const image = grabImage(root)
                keep(image, "inputshadow-cached")
                compare(textPixels(image, scene), before)
                // Uncached from now on: the capture catches up.
                scene.shadow.cached = false
                grabWhen(function (image) { return textPixels(image, scene) === 0 }, "the text gone once uncached")
            }
        }

        function test_inverted_data() {
            return [
                {tag: "inside the shape: the card, nothing below it", inverted: false, card: "ink", below: false},
                {tag: "inverted: nothing on the card, the shadow below it", inverted: true, card: "paper", below: true},
            ]
        }

        function test_inverted(data) {
            if (!root.effects)
                skip("effects draw only with OpenGL")
            const scene = make({inverted: data.inverted, shadowColor: "black"})
            scene.shadow.source = scene.field
            // The card ends at 70; the shadow, 4 px lower, reaches past it.
            const card = data.card === "ink" ? root.ink : root.paper
            const image = grabWhen(function (image) { return nearField(image, scene, 30, 60, card) },
                                   "the card drawn")
            keep(image, "inputshadow-" + (data.inverted ? "inverted" : "inside"))
            const under = at(scene, 70, 72)
            const c = image.pixel(under.x, under.y)
            if (data.below)
                verify(c.r + c.g + c.b < 2.7, "no shadow below the card: " + c)
            else
                verify(near(image, under.x, under.y, root.paper), "shadow outside the shape: " + c)
            // Outside the card, away from the shadow: the page.
            probeField(image, scene, 5, 5, root.paper)
        }

        function test_colourWhileCached() {
            if (!root.effects)
                skip("effects draw only with OpenGL")
            const scene = make({inverted: true, shadowColor: "black"})
            scene.shadow.source = scene.field
            const under = function () { return at(scene, 70, 72) }
            grabWhen(function (image) {
                const c = image.pixel(under().x, under().y)
                return c.r + c.g + c.b < 2.7
            }, "the shadow drawn")
            // Frozen is the picture of the source, not the shadow's colour.
            scene.shadow.shadowColor = "#ff0000"
            grabWhen(function (image) {
                const c = image.pixel(under().x, under().y)
                return c.r > 0.9 && c.g < 0.9 && c.b < 0.9
            }, "the shadow turned red")
        }
    }
}
