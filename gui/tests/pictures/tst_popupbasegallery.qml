import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the popup base on the dark theme: a popup over a busy screen,
// holding a title with a picture and its spinner, the currency heading for
// Bitcoin and a footer of two buttons with the Cancel below them; drawn at
// full size and again at half size in a 960 x 450 window, as the main window
// scales its content there. The blurred backdrop draws only with OpenGL
// (tst_qml_xvfb). With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        width: 1000
        height: 700
    }

    // The busy screen under the popup: stripes whose sharp edges the blur
    // must soften, and a few words.
    Component {
        id: busyScreen
        // Laid out at the design size, 1920 x 900, as the main window's
        // screens are, and scaled with them.
        Item {
            width: 1920
            height: 900
            anchors.centerIn: parent
            Row {
                anchors.fill: parent
                Repeater {
                    model: 96
                    Rectangle {
                        required property int index
                        width: 20
                        height: parent.height
                        color: index % 2 ? "#f0f0f0" : "#101010"
                    }
                }
            }
            MonteText {
                x: 40; y: 40
                text: "Portfolio  ·  Wallets  ·  Network"
                pixelSize: 40
                color: "#ff4040"
            }
        }
    }

    Component {
        id: galleryPopup
        TSPopup {
            id: popup
            Column {
                width: 650
                spacing: 20
                PopupTitle {
                    width: parent.width
                    titleText: "Waiting for the device"
                    imageSource: "qrc:/Common/Images/imagePlaceholder.png"
                    imageWidth: 48
                    imageHeight: 48
                    busy: true
                }
                PopupTitleModern {
                    width: parent.width
                    titleText: "Receive"
                    titleUpperText: "btc"
                    titleBottomText: "Bitcoin"
                    ticker: "btc"
                }
                PopupFooter {
                    objectName: "footer"
                    width: parent.width
                    popupRoot: popup
                    bottomCancelButton: true
                    PopupStandardButton { btnText: "Back" }
                    PopupStandardButton { btnText: "Confirm" }
                }
            }
        }
    }

    GalleryCase {
        name: "PopupBaseGallery"

        readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            frame.reset()
            busyScreen.createObject(frame.host.screen)
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            AppSettings.animationSpeedMultiplier = 1
            frame.clear()
            frame.visible = false
        }

        // Where the panel stands in the window, and how large it is drawn.
        function panelRect(popup) {
            const panel = popup.contentRect
            const a = panel.mapToItem(frame.contentItem, 0, 0)
            const b = panel.mapToItem(frame.contentItem, panel.width, panel.height)
            return Qt.rect(a.x, a.y, b.x - a.x, b.y - a.y)
        }

        // Whether the spinner beside the busy title has ink on the panel.
        function spinnerInked(image, popup) {
            const busy = findChild(popup, "busyIndicator")
            const a = busy.mapToItem(frame.contentItem, 0, 0)
            const b = busy.mapToItem(frame.contentItem, busy.width, busy.height)
            for (let y = Math.ceil(a.y); y < b.y; y += 2) {
                for (let x = Math.ceil(a.x); x < b.x; x += 2) {
                    if (!near(image, x, y, Colors.popup, 0.1))
                        return true
                }
            }
            return false
        }

        // The spinner turns on the render thread, which a grabbed picture
        // does not always advance, and is dark for a moment of each turn:
        // grabbed again until it shows.
        function showAndGrab(popup, name) {
            popup.show({titleText: "Gallery"})
            tryCompare(popup, "visible", true, 90000)
            tryCompare(Globals, "allowAnyTSButtons", true, 90000)
            const image = grabUntil(frame.contentItem, (grabbed) => spinnerInked(grabbed, popup), 90000,
                                    "no spinner drawn beside the busy title")
            keep(image, name)
            return image
        }

        // The backdrop shows the stripes with their edges softened: along a
        // row there are dark and light pixels and, between them, shades that
        // are neither (a plain backdrop would give one shade only).
        function verifyBlurred(image, y) {
            let dark = 0, light = 0, between = 0
            for (let x = 100; x < 180; ++x) {
                const c = image.pixel(x, y)
                const l = (c.r + c.g + c.b) / 3
                if (l < 0.35)
                    ++dark
                else if (l > 0.65)
                    ++light
                else
                    ++between
            }
            verify(dark > 0 && light > 0 && between >= 8,
                   "no softened stripes at y " + y + ": " + dark + " dark, " + light + " light, " + between + " between")
        }

        // Sharp stripes, as drawn without the blur, fail the probe above.
        function verifySharp(image, y) {
            let between = 0
            for (let x = 100; x < 180; ++x) {
                const c = image.pixel(x, y)
                const l = (c.r + c.g + c.b) / 3
                if (l >= 0.35 && l <= 0.65)
                    ++between
            }
            verify(between < 8, "the screen itself is not sharp at y " + y)
        }

        function test_a_fullSize() {
            TestSupport.waitForFrame(frame.contentItem)
            verifySharp(grabImage(frame.contentItem), 10)
            const popup = frame.host.add(galleryPopup, "gallery")
            frame.made = frame.made.concat([popup])
            const image = showAndGrab(popup, "popupbase-gallery")
            const rect = panelRect(popup)
            compare(rect.width, 700)
            fuzzyCompare(rect.x + rect.width / 2, frame.width / 2, 1)
            fuzzyCompare(rect.y + rect.height / 2, frame.height / 2, 1)
            // The footer sits on the panel with its two buttons and Cancel.
            const footer = findChild(popup, "footer")
            verify(footer.height > 0)
            // The spinner of the busy title shows.
            const busy = findChild(popup, "busyIndicator")
            verify(busy && busy.visible, "no spinner beside the title")
            if (!effects)
                skip("the blurred backdrop draws only with OpenGL")
            verifyBlurred(image, 10)
            verifyBlurred(image, frame.height - 10)
            popup.hide()
            tryCompare(popup, "visible", false, 90000)
        }

        function test_b_halfSize() {
            frame.width = 960
            frame.height = 450
            frame.host.scaler.scale = 0.5
            tryCompare(frame.contentItem, "height", 450, 90000)
            const popup = frame.made[0]
            const image = showAndGrab(popup, "popupbase-gallery-half")
            const rect = panelRect(popup)
            fuzzyCompare(rect.width, 350, 1)
            fuzzyCompare(rect.x + rect.width / 2, 480, 1)
            fuzzyCompare(rect.y + rect.height / 2, 225, 1)
            if (!effects)
                skip("the blurred backdrop draws only with OpenGL")
            // The blurred picture covers the whole window, corners included.
            verifyBlurred(image, 5)
            verifyBlurred(image, 445)
            popup.hide()
            tryCompare(popup, "visible", false, 90000)
        }
    }
}
