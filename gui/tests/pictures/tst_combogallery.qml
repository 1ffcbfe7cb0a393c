import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the drop-down box and the scroll view on the dark theme: a
// closed box showing its choice, an open box of ten entries with its sticky
// first entry, search field and scroll bar, and a scroll view with both
// bars. The shadow under the open list draws only with OpenGL
// (tst_qml_xvfb). With TS_SHOT_DIR set the picture is kept. The box places
// its list against the main window, which the gallery's own window plays.
Item {
    id: top
    width: 200
    height: 100

    ListModel {
        id: currencies
        ListElement { name: "Bitcoin" }
        ListElement { name: "Ethereum" }
        ListElement { name: "Tether" }
        ListElement { name: "Cardano" }
        ListElement { name: "Solana" }
        ListElement { name: "XRP" }
        ListElement { name: "Polkadot" }
        ListElement { name: "Litecoin" }
        ListElement { name: "Stellar" }
        ListElement { name: "Tron" }
    }

    Window {
        id: window
        width: 900
        height: 600
        visible: true
        color: Colors.portfolioBG

        Item {
            id: root
            anchors.fill: parent

            readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

            TSComboBoxNew {
                id: closed
                x: 20; y: 20
                width: 260; height: 40
                inputModel: currencies
                useExistingModel: false
                showString: "name"
                setting: "currency"
                hint: "Choose a currency"
            }

            TSComboBoxNew {
                id: open
                x: 320; y: 20
                width: 260; height: 40
                inputModel: currencies
                useExistingModel: false
                showString: "name"
                setting: "currency"
                hint: "Choose a currency"
                showStickyElement: true
                stickyText: "Add a token"
                searchEnabled: true
                maxHeight: 200
            }

            TSScrollView {
                id: view
                x: 20; y: 320
                width: 300; height: 200
                contentWidth: 600
                contentHeight: 500
                Rectangle {
                    width: 600; height: 500
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#3050a0" }
                        GradientStop { position: 1; color: "#a03050" }
                    }
                }
            }
        }
    }

    GalleryCase {
        name: "ComboGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindow = window
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            open.popup.close()
            window.visible = false
            Globals.mainWindow = null
        }

        function test_a_gallery() {
            // The closed box shows a choice made as a user makes it.
            closed.popup.open()
            tryCompare(closed.popup, "opened", true, 90000)
            closed.activated(2)
            closed.popup.close()
            compare(closed.displayText, "Tether")

            open.popup.open()
            tryCompare(open.popup, "opened", true, 90000)
            const list = findChild(open.popup.contentItem, "list") || open.popup.contentItem
            tryCompare(list, "count", 11, 90000)
            compare(open.popup.height, 200)
            const bar = findChild(list, "scrollBar")
            verify(bar && bar.visible, "no scroll bar on the open list")
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "combo-gallery")

            // The view's two bars show: its content is larger both ways.
            verify(view.ScrollBar.vertical.visible, "no vertical bar on the view")
            verify(view.ScrollBar.horizontal.visible, "no horizontal bar on the view")

            if (!root.effects)
                skip("shadows draw only with OpenGL")
            // Darker just below the open list than the page further down.
            const bottom = open.popup.contentItem.mapToItem(root, 0, open.popup.height)
            const middle = open.x + open.width / 2
            verify(lightness(image, middle, bottom.y + 3) < lightness(image, middle, bottom.y + 40) - 0.01,
                   "no shadow under the open list: " + image.pixel(middle, bottom.y + 3))
        }
    }
}
