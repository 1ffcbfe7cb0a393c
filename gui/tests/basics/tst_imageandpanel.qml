import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The image element's loading, failure and address rules, and when the
// gradient panel has its picture drawn again.
Item {
    id: root
    width: 400
    height: 400

    TestCase {
        name: "ImageAndPanel"
        when: windowShown

        function make(qml) {
            return createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " + qml, root)
        }

        function logLines() {
            return TSApplication.callsOf("debugLog")
        }

        function init() {
            TSApplication.clearCalls()
        }

        // --- image ---

        function test_emptyAddress() {
            const image = make("TSImage { width: 64; height: 64; color: 'green' }")
            const inner = findChild(image, "inner")
            compare(inner.status, Image.Null)
            compare(findChild(image, "spinner").visible, false)
            compare(image.busy, false)
            verify(Qt.colorEqual(image.color, "green"))
            compare(logLines().length, 0)
        }

        function test_spinnerSize_data() {
            return [{tag: "64", height: 64, size: 48}, {tag: "30", height: 30, size: 22}]
        }

        function test_spinnerSize(data) {
            const image = make("TSImage { width: 64; height: " + data.height + "; busy: true }")
            const spinner = findChild(image, "spinner")
            compare(spinner.size, data.size)
            compare(spinner.visible, true)
            compare(spinner.isBusy, true)
        }

        // Qt names the image by its class, QQuickImage, in these warnings
        // once Qt's controls have been loaded in the process (an earlier
        // test file that imports them), by its QML name before.
        function test_failingAddress() {
            const address = "http://127.0.0.1:1/picture.png"
            ignoreWarning(/: QML (Image|QQuickImage): Connection refused$/)
            const image = make("TSImage { width: 64; height: 64; imageURL: '" + address + "' }")
            const inner = findChild(image, "inner")
            tryCompare(inner, "status", Image.Ready, 90000)
            compare(inner.source.toString(), image.errorImagePlaceholder)
            compare(image.source.toString(), image.errorImagePlaceholder)
            compare(findChild(image, "spinner").visible, false)
            const lines = logLines()
            compare(lines.length, 1)
            compare(lines[0][0], TSInfo.DL_Warning)
            compare(lines[0][1], "NFT or Image load - SSL handshake failed for URL: " + address)
        }

        // The decoding size is known before the load starts, and changes
        // only once the address is gone: a size that changed while the
        // address was set started a second request and
        // cancelled the first, and a cancel that met the first one's
        // failure on its way made Qt warn that the reply failed twice.
        function test_sizeKnownBeforeTheLoad() {
            const address = "http://127.0.0.1:1/picture.png"
            ignoreWarning(/: QML (Image|QQuickImage): Connection refused$/)
            const image = make("TSImage { width: 64; height: 64 }")
            const inner = findChild(image, "inner")
            let changedWhileLoading = 0
            inner.sourceSizeChanged.connect(function () {
                if (inner.source.toString() === address)
                    ++changedWhileLoading
            })
            image.imageURL = address
            compare(inner.source.toString(), address)
            compare(inner.sourceSize, Qt.size(64, 64))
            compare(changedWhileLoading, 0)
            tryCompare(inner, "status", Image.Ready, 90000)
            compare(inner.source.toString(), image.errorImagePlaceholder)
            // Nor when the failed address gives way to the placeholder,
            // which is decoded at its own size: a size changed first would
            // ask for the failed address once more and cancel it at once.
            compare(changedWhileLoading, 0, "the size changed while the address was still set")
        }

        function test_failingPlaceholderStops() {
            const address = "http://127.0.0.1:1/picture.png"
            ignoreWarning(/: QML (Image|QQuickImage): Connection refused$/)
            ignoreWarning(/: QML (Image|QQuickImage): Cannot open: qrc:\/no\/such\.png$/)
            const image = make("TSImage { width: 64; height: 64; errorImagePlaceholder: 'qrc:/no/such.png'; " +
                               "imageURL: '" + address + "' }")
            const inner = findChild(image, "inner")
            tryCompare(image, "source", "", 90000)
            compare(inner.status, Image.Null)
            // Once for the picture, once for the placeholder, then quiet.
            const lines = logLines()
            compare(lines.length, 2)
            compare(lines[1][1], "NFT or Image load - SSL handshake failed for URL: qrc:/no/such.png")
        }

        function test_refusedSchemes_data() {
            return [
                {tag: "file", address: "file:///dev/zero"},
                {tag: "data", address: "data:image/png;base64,AAAA"},
                {tag: "ftp", address: "ftp://example.org/a.png"},
                {tag: "upper-case file", address: "FILE:///etc/passwd"},
            ]
        }

        function test_refusedSchemes(data) {
            const image = make("TSImage { width: 64; height: 64 }")
            image.source = data.address
            const inner = findChild(image, "inner")
            compare(inner.source.toString(), image.errorImagePlaceholder)
            compare(inner.status, Image.Ready)
        }

        function test_allowedSchemes_data() {
            return [
                {tag: "https", address: "https://example.org/a.png"},
                {tag: "http", address: "http://example.org/a.png"},
                {tag: "qrc", address: "qrc:/Common/Images/imagePlaceholder.png"},
                {tag: "image", address: "image://gradients/none"},
            ]
        }

        function test_allowedSchemes(data) {
            const image = make("TSImage { width: 64; height: 64 }")
            compare(image.schemeAllowed(data.address), true)
        }

        function test_decodedSize() {
            const image = make("TSImage { width: 64; height: 40; source: 'qrc:/Common/Images/imagePlaceholder.png' }")
            const inner = findChild(image, "inner")
            // The program's own pictures keep their size.
            compare(inner.sourceSize, Qt.size(128, 128))
            compare(inner.implicitWidth, 128)
            // A network picture is bounded by the element.
            ignoreWarning(/: QML (Image|QQuickImage): Connection refused$/)
            image.source = "https://127.0.0.1:1/huge.png"
            compare(inner.sourceSize, Qt.size(64, 40))
            // Its refusal is seen through before the size changes or the
            // picture goes: either would cancel the request, and a cancel
            // that meets the refusal on its way makes Qt report the reply
            // failed twice, in whichever test runs by then.
            tryCompare(inner, "source", image.errorImagePlaceholder, 90000)
            image.iconWidth = 300
            image.iconHeight = 200
            compare(inner.sourceSize, Qt.size(300, 200))
            compare(inner.fillMode, Image.PreserveAspectCrop)
            image.fitImage = false
            compare(inner.fillMode, Image.PreserveAspectFit)
        }

        // --- gradient panel ---

        function drawCalls() {
            return TSApplication.callsOf("makeGradient")
        }

        function test_panelRedraws() {
            const panel = make("TSRectangleLinearGradient { width: 120; height: 80; baseId: 'counted'; direction: 90 }")
            // Drawn at creation (and once more as it joins the shown scene).
            verify(drawCalls().length >= 1)
            compare(drawCalls()[0], [120, 80, 90, panel.gradientStartColor.toString(),
                                     panel.gradientStopColor.toString(), true, "counted", 20])
            TSApplication.clearCalls()
            panel.width = 200
            panel.height = 50
            compare(drawCalls().length, 0)
            Globals.themeChanged()
            compare(drawCalls().length, 1)
            compare(drawCalls()[0][0], 200)
            panel.gradientStartColor = "red"
            compare(drawCalls().length, 2)
            panel.gradientStopColor = "blue"
            compare(drawCalls().length, 3)
            // Hidden it draws nothing, not even for a change; shown again
            // it draws afresh.
            panel.visible = false
            compare(drawCalls().length, 3)
            panel.gradientStartColor = "green"
            Globals.themeChanged()
            panel.reDraw()
            compare(drawCalls().length, 3)
            panel.gradientStartColor = "red"
            panel.visible = true
            compare(drawCalls().length, 4)
            panel.direction = 10
            panel.baseId = "other"
            compare(drawCalls().length, 4)
            // The corners are in the picture.
            panel.radius = 3
            compare(drawCalls().length, 5)
            compare(drawCalls()[4], [200, 50, 10, "#ff0000", "#0000ff", true, "other", 3])
        }

        // A panel made hidden (a view not shown yet) draws when it first
        // shows; one without a size draws once it has one and shows again.
        function test_panelWithoutSize() {
            const panel = make("TSRectangleLinearGradient { baseId: 'unsized' }")
            compare(drawCalls().length, 0)
            panel.width = 100
            panel.height = 100
            compare(drawCalls().length, 0)
            panel.visible = false
            compare(drawCalls().length, 0)
            panel.visible = true
            compare(drawCalls().length, 1)
            const hidden = make("TSRectangleLinearGradient { width: 50; height: 50; baseId: 'hidden'; visible: false }")
            compare(drawCalls().length, 1)
            hidden.visible = true
            compare(drawCalls().length, 2)
            compare(drawCalls()[1][6], "hidden")
        }
    }
}
