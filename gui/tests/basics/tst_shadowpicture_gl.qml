import QtQuick
import QtTest
import Qt5Compat.GraphicalEffects
import com.quennic.tessaro 1.0

// A Rectangle's shadow is drawn as a picture the application blurs once;
// it must look as Qt5Compat's DropShadow draws the same rectangle, which is
// the reference here: each row draws the rectangle with that effect and
// with TSDropShadow side by side, and the two pictures may differ by a few
// levels in any channel (the effect rounds its blur passes to 8 bits, and
// the renderer spreads a thin border over two pixels where the picture
// cuts out one), nowhere more. The effect draws only
// with OpenGL: offscreen the rows skip, tst_qml_xvfb runs them.
Item {
    id: root
    width: 900
    height: 500

    Component {
        id: pairComponent
        Row {
            id: pair
            property var shape
            property alias reference: reference
            property alias ours: ours
            property alias oursShadow: oursShadow
            spacing: 20

            Rectangle {
                id: reference
                width: pair.shape.w + 80
                height: pair.shape.h + 80
                color: "white"
                Rectangle {
                    id: refShape
                    x: 40
                    y: 40
                    width: pair.shape.w
                    height: pair.shape.h
                    radius: pair.shape.radius
                    color: pair.shape.fill
                    border.width: pair.shape.border
                    border.color: pair.shape.borderColor
                }
                DropShadow {
                    anchors.fill: refShape
                    source: refShape
                    radius: Math.round(pair.shape.blur * 32)
                    samples: 2 * radius + 1
                    color: pair.shape.colour
                    horizontalOffset: pair.shape.dx
                    verticalOffset: pair.shape.dy
                    transparentBorder: true
                }
            }

            Rectangle {
                id: ours
                width: pair.shape.w + 80
                height: pair.shape.h + 80
                color: "white"
                Rectangle {
                    id: ourShape
                    x: 40
                    y: 40
                    width: pair.shape.w
                    height: pair.shape.h
                    radius: pair.shape.radius
                    color: pair.shape.fill
                    border.width: pair.shape.border
                    border.color: pair.shape.borderColor
                }
                TSDropShadow {
                    id: oursShadow
                    anchors.fill: ourShape
                    source: ourShape
                    shadowBlur: pair.shape.blur
                    shadowColor: pair.shape.colour
                    shadowHorizontalOffset: pair.shape.dx
                    shadowVerticalOffset: pair.shape.dy
                }
            }
        }
    }

    TestCase {
        name: "ShadowPicture"
        when: windowShown

        // The largest difference of any channel between two pictures of one
        // size, and the darkest red level of the first (its shadow). The
        // rectangle's own outline (a pixel either side of its edge and of
        // its border) is the renderer's drawing of the rectangle, not of the
        // shadow, and is left out.
        function compareImages(a, b, shape) {
            const outline = function (x, y) {
                const inBand = function (v, from, size) { return v >= from - 1 && v < from + size + 1 }
                // A border's curve in the corners, too.
                const edge = shape.border > 0 ? shape.border + shape.radius + 1 : 1
                const inner = function (v, from, size) { return v >= from + edge && v < from + size - edge }
                const straight = inner(x, 40, shape.w) || inner(y, 40, shape.h)
                const ring = shape.border + 1
                return inBand(x, 40, shape.w) && inBand(y, 40, shape.h)
                       && (!straight || !(x >= 40 + ring && x < 40 + shape.w - ring && y >= 40 + ring
                                          && y < 40 + shape.h - ring))
            }
            let worst = 0
            let at = ""
            let darkest = 255
            for (let y = 0; y < a.height; y += 1) {
                for (let x = 0; x < a.width; x += 1) {
                    if (outline(x, y))
                        continue
                    const p = a.pixel(x, y), q = b.pixel(x, y)
                    const d = Math.max(Math.abs(p.r - q.r), Math.abs(p.g - q.g), Math.abs(p.b - q.b)) * 255
                    if (d > worst) {
                        worst = d
                        at = x + "," + y
                    }
                    darkest = Math.min(darkest, Math.round(p.r * 255))
                }
            }
            return {worst: worst, at: at, darkest: darkest}
        }

        function test_looksAsTheEffect_data() {
            const plain = {fill: "white", border: 0, borderColor: "transparent", dx: 0, dy: 4}
            const row = function (tag, extra) { return Object.assign({tag: tag}, plain, extra) }
            return [
                // A button: its height too low for the middle to stretch down.
                row("button", {w: 160, h: 33, radius: 30, blur: 0.5, colour: "#3f000000"}),
                // A panel: stretched both ways.
                row("panel", {w: 260, h: 300, radius: 20, blur: 0.5, colour: "#3f000000"}),
                // Square corners, an offset both ways, a lighter blur.
                row("square", {w: 120, h: 90, radius: 0, blur: 0.25, colour: "#80000000", dx: 3, dy: 6}),
                // A frame: the border alone casts the shadow.
                row("frame", {w: 200, h: 40, radius: 8, blur: 0.5, colour: "#3f000000", fill: "transparent",
                              border: 1, borderColor: "#808080"}),
                // A translucent fill and a coloured shadow.
                row("translucent", {w: 150, h: 110, radius: 12, blur: 0.5, colour: "#600000ff", fill: "#80ffffff"}),
            ]
        }

        function test_looksAsTheEffect(data) {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer draws no effects")
            // Made smaller and grown to its size once drawn: the shadow
            // follows its rectangle's size.
            const pair = createTemporaryObject(pairComponent, root,
                                               {shape: Object.assign({}, data, {w: data.w - 30, h: data.h - 20})})
            verify(pair)
            const ready = function () {
                const made = findChild(pair.oursShadow, "shadowPicture")
                return made !== null && made.status === Image.Ready
            }
            // Drawn as a picture, not through the blur.
            tryVerify(ready, 90000)
            pair.shape = data
            tryVerify(ready, 90000)
            verify(TestSupport.waitForFrame(pair.ours))
            const reference = grabImage(pair.reference)
            const ours = grabImage(pair.ours)
            compare(ours.width, reference.width)
            const seen = compareImages(reference, ours, data)
            verify(seen.darkest < 250, "the reference drew no shadow")
            verify(seen.worst <= 6, "differs by " + seen.worst + " at " + seen.at)
        }

        function test_refusedIds_data() {
            return [
                {tag: "too few parts", id: "10,10,0,0,1,0,4,#000000,0"},
                {tag: "a size not a number", id: "ten,10,0,0,1,0,4,#000000,0,0"},
                {tag: "too large", id: "5000,10,0,0,1,0,4,#000000,0,0"},
                {tag: "blur too large", id: "10,10,0,0,1,0,65,#000000,0,0"},
                {tag: "offset too large", id: "10,10,0,0,1,0,4,#000000,0,-65"},
                {tag: "alpha over one", id: "10,10,0,0,2,0,4,#000000,0,0"},
                {tag: "no colour", id: "10,10,0,0,1,0,4,nocolour,0,0"},
            ]
        }

        // A malformed id (QML builds it, but the provider serves any) gives
        // no picture and nothing worse; a good one gives the rectangle plus
        // the blur on every side.
        function test_refusedIds(data) {
            const image = Qt.createQmlObject("import QtQuick; Image { source: 'image://shadows/10,10,2,0,1,0,4,#ff000000,0,4' }", root)
            tryVerify(function () { return image.status === Image.Ready }, 90000)
            compare(image.sourceSize, Qt.size(18, 18))
            ignoreWarning(new RegExp("Failed to get image from provider"))
            image.source = "image://shadows/" + data.id
            tryVerify(function () { return image.status === Image.Error }, 90000)
            image.destroy()
        }
    }
}
