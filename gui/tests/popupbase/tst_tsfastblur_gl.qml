import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The blur wrapper over a sharp black and white edge, on a green ground.
// With OpenGL (run under Xvfb) the edge comes out grey and the far sides
// keep their colours; a picture held in a plain Image (as a popup holds the
// grabbed window) blurs the same, without a warning. The software renderer
// draws no effects: there the wrapper draws nothing and the ground shows.
Item {
    id: root
    width: 200
    height: 100

    Rectangle {
        id: edge
        width: 200
        height: 100
        visible: false
        color: "black"
        Rectangle {
            x: 100
            width: 100
            height: 100
            color: "white"
        }
    }

    Image {
        id: picture
        width: 200
        height: 100
        visible: false
    }

    Rectangle {
        id: stage
        width: 200
        height: 100
        color: "#00ff00"

        TSFastBlur {
            id: blur
            anchors.fill: parent
            source: edge
            blur: 0.6
            blurMax: 48
        }
    }

    TestCase {
        name: "TSFastBlur"
        when: windowShown

        function cleanup() {
            blur.source = edge
            blur.blurEnabled = true
            blur.blur = 0.6
            picture.source = ""
        }

        function grey(pixel) {
            return Math.abs(pixel.r - pixel.g) < 0.05 && Math.abs(pixel.g - pixel.b) < 0.05
        }

        function test_radius_data() {
            return [
                {tag: "popup backdrop", blur: 0.6, max: 48, enabled: true, radius: 29},
                {tag: "none", blur: 0, max: 48, enabled: true, radius: 0},
                {tag: "above the scale", blur: 1.5, max: 48, enabled: true, radius: 48},
                {tag: "below the scale", blur: -1, max: 48, enabled: true, radius: 0},
                {tag: "switched off", blur: 0.6, max: 48, enabled: false, radius: 0},
            ]
        }

        function test_radius(data) {
            blur.blur = data.blur
            blur.blurMax = data.max
            blur.blurEnabled = data.enabled
            compare(blur.radius, data.radius)
        }

        function test_drawn_data() {
            return [
                {tag: "item"},
                {tag: "grabbed picture in an Image", picture: true},
            ]
        }

        function test_drawn(data) {
            if (data.picture) {
                edge.visible = true
                let url = ""
                verify(edge.grabToImage(function (result) { url = result.url }))
                tryVerify(function () { return url !== "" })
                edge.visible = false
                picture.source = url
                tryCompare(picture, "status", Image.Ready)
                blur.source = picture
            }
            TestSupport.waitForFrame(stage)
            const image = grabImage(stage)
            if (blur.software) {
                // Nothing drawn: the ground shows everywhere.
                compare(image.pixel(100, 50), Qt.color("#00ff00"))
                compare(image.pixel(10, 50), Qt.color("#00ff00"))
                return
            }
            const middle = image.pixel(100, 50)
            verify(grey(middle) && middle.r > 0.2 && middle.r < 0.8, "edge: " + middle)
            verify(image.pixel(10, 50).r < 0.1, "dark side: " + image.pixel(10, 50))
            verify(image.pixel(190, 50).r > 0.9, "light side: " + image.pixel(190, 50))
            // Switched off, the source shows sharp.
            blur.blurEnabled = false
            TestSupport.waitForFrame(stage)
            const sharp = grabImage(stage)
            verify(sharp.pixel(97, 50).r < 0.1, "sharp dark: " + sharp.pixel(97, 50))
            verify(sharp.pixel(103, 50).r > 0.9, "sharp light: " + sharp.pixel(103, 50))
        }
    }
}
