import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// A popup's backdrop in the program is read back from the window: a quarter
// of its size, blurred across what it shows and nowhere else. The window
// here shows a black half and a white half. It runs offscreen (the software
// renderer) and once more on a display with OpenGL, where the picture is
// read back from the window's own frame.
Item {
    id: root
    width: 240
    height: 120

    Rectangle {
        width: root.width / 2
        height: root.height
        color: "black"
    }
    Rectangle {
        x: root.width / 2
        width: root.width / 2
        height: root.height
        color: "white"
    }

    // Shows the picture once it is made, to read it back.
    Image {
        id: shown
        cache: false
    }

    TestCase {
        name: "WindowBackdrop"
        when: windowShown

        function picture(url) {
            shown.source = url
            compare(shown.status, Image.Ready)
            waitForRendering(shown)
            return grabImage(shown)
        }

        function level(image, x, y) {
            const p = image.pixel(x, y)
            return Math.round((p.r + p.g + p.b) / 3 * 255)
        }

        function test_aQuarterOfTheWindowBlurred() {
            const win = root.Window.window
            const url = TSApplication.makeWindowBackdrop(win, 3)
            verify(url.startsWith("image://backdrops/"), url)
            const image = picture(url)
            const w = Math.floor(win.width / 4)
            const h = Math.floor(win.height / 4)
            compare(shown.implicitWidth, w)
            compare(shown.implicitHeight, h)
            // The halves stay black and white away from the seam, to the
            // picture's edges (no dark rim); across it the blur softens.
            const middle = Math.floor(h / 2)
            compare(level(image, 0, middle), 0)
            compare(level(image, 3, 0), 0)
            compare(level(image, w - 1, 0), 255)
            compare(level(image, w - 1, h - 1), 255)
            const dark = level(image, w / 2 - 1, middle)
            const light = level(image, w / 2, middle)
            verify(dark > 30 && dark < 128, "beside the seam, dark side: " + dark)
            verify(light > 128 && light < 225, "beside the seam, light side: " + light)
            // A second showing gets a picture of its own.
            verify(TSApplication.makeWindowBackdrop(win, 3) !== url)
        }

        function test_noWindowNoPicture() {
            compare(TSApplication.makeWindowBackdrop(null, 3), "")
        }
    }
}
