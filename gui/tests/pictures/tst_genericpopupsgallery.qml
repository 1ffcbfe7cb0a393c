import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the generic popups on the dark theme: an alert whose message
// holds a link, a confirm with its "Never show again" switch and a running
// countdown, and the input popup with its query; then a page with a strip of
// three tabs, one selected, and a field drawn through the inner shadow,
// plain and inverted. The shadow draws only with OpenGL (tst_qml_xvfb).
// With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    PopupFrame {
        id: frame
        width: 1000
        height: 640
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {}
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {}
    }

    Component {
        id: inputComponent
        PopupInputGeneric {}
    }

    // The second page: tabs and the inner shadow on the popup's colour.
    Component {
        id: pageComponent
        Rectangle {
            anchors.fill: parent
            color: Colors.popup
            property alias tabs: tabs
            property alias plainField: plainField
            property alias invertedField: invertedField

            PopupTabControl {
                id: tabs
                x: 40; y: 40
                TabControlRoundedButton { text: "Exchange" }
                TabControlRoundedButton { text: "Offers" }
                TabControlRoundedButton { text: "History" }
            }

            // A half-transparent field holding an opaque key on the popup's
            // page: the shadows show through the field inside its shape
            // (plain); inverted, only what lies outside the shape shows.
            Item {
                id: plainField
                x: 40; y: 140
                width: 300; height: 80
                Item {
                    id: plainSource
                    anchors.fill: parent
                    Rectangle { x: 10; y: 10; width: 280; height: 60; radius: 10; color: "#80e8ecf4" }
                    Rectangle { x: 100; y: 22; width: 100; height: 24; radius: 6; color: "#2040c0" }
                }
                InputShadow {
                    anchors.fill: parent
                    source: plainSource
                    shadowColor: "black"
                    radius: 12
                    verticalOffset: 6
                }
            }
            Item {
                id: invertedField
                x: 400; y: 140
                width: 300; height: 80
                Item {
                    id: invertedSource
                    anchors.fill: parent
                    Rectangle { x: 10; y: 10; width: 280; height: 60; radius: 10; color: "#80e8ecf4" }
                    Rectangle { x: 100; y: 22; width: 100; height: 24; radius: 6; color: "#2040c0" }
                }
                InputShadow {
                    anchors.fill: parent
                    source: invertedSource
                    shadowColor: "black"
                    radius: 12
                    verticalOffset: 6
                    inverted: true
                }
            }
        }
    }

    GalleryCase {
        name: "GenericPopupsGallery"

        property var popups: ({})

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            frame.reset()
            frame.activate()
            popups = {
                alert: frame.host.add(alertComponent, "alert"),
                confirm: frame.host.add(confirmComponent, "confirm"),
                inputGeneric: frame.host.add(inputComponent, "inputGeneric")
            }
            frame.made = [popups.alert, popups.confirm, popups.inputGeneric]
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            AppSettings.animationSpeedMultiplier = 1
            frame.clear()
            frame.visible = false
        }

        function shown(popup, name) {
            tryCompare(popup, "visible", true, 90000)
            tryCompare(Globals, "popupActive", true, 90000)
            tryCompare(popup, "opacity", 1, 90000)
            wait(300)
            TestSupport.waitForFrame(frame.contentItem)
            const image = grabImage(frame.contentItem)
            keep(image, name)
            return image
        }

        function close(popup) {
            popup.hide()
            tryCompare(popup, "visible", false, 90000)
            tryCompare(Globals, "popupActive", false, 90000)
        }

        function findText(item, wanted) {
            if (item.text !== undefined && String(item.text).indexOf(wanted) >= 0 && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findText(item.children[i], wanted)
                if (found)
                    return found
            }
            return null
        }

        function test_a_alert() {
            Globals.popupAlert({titleText: "Update available",
                                bodyText: "Version 2.1 is out. Read the notes at <a href=\"https://example.com/notes\">example.com</a>."})
            const image = shown(popups.alert, "genericpopups-alert")
            // The link is drawn in the accent colour.
            const body = findChild(popups.alert, "body")
            verify(body.text.indexOf("color: " + Colors.highlightText) > 0, body.text)
            verify(areaHas(image, frame.contentItem, body, Colors.highlightText, 0.08), "no link in the accent colour")
            close(popups.alert)
        }

        function test_b_confirmCountingDown() {
            Globals.popupConfirm({titleText: "Erase the wallet?", bodyText: "The wallet leaves this device.",
                                  popupId: "galleryErase", timedConfirm: true})
            shown(popups.confirm, "genericpopups-confirm")
            verify(findText(popups.confirm, "Never show again"), "no switch on the confirm")
            verify(findText(popups.confirm, "Confirm ("), "no countdown on the confirm button")
            close(popups.confirm)
        }

        function test_c_input() {
            Globals.popupInput({titleText: "Rename the wallet", bodyText: "A name only you see.",
                                query: "Savings", queryString: "Wallet name"})
            shown(popups.inputGeneric, "genericpopups-input")
            const field = findText(popups.inputGeneric, "Savings")
            verify(field, "no query in the field")
            close(popups.inputGeneric)
        }

        // A device name of 36 bytes for the device's 32 ("Сбережения семьи
        // 2026"): shown whole, told in red under the field, the button off.
        function test_c_inputTooLong() {
            Globals.popupInput({titleText: "Change device name", queryString: "Device name",
                                query: {text: "\u0421\u0431\u0435\u0440\u0435\u0436\u0435\u043d\u0438\u044f \u0441\u0435\u043c\u044c\u0438 2026",
                                        required: true, markupEscaped: true}})
            const image = shown(popups.inputGeneric, "genericpopups-input-too-long")
            const room = findChild(popups.inputGeneric, "nameRoom")
            verify(room.visible)
            verify(areaHas(image, frame.contentItem, findChild(room, "line"), Colors.red, 0.05), "the red line")
            verify(findChild(findChild(popups.inputGeneric, "confirmButton"), "actionButton").btnDisabled)
            close(popups.inputGeneric)
        }


        function test_d_tabsAndShadow() {
            const page = pageComponent.createObject(frame.host.screen)
            page.tabs.selected(1)
            tryCompare(page.tabs, "selectedIndex", 1, 90000)
            TestSupport.waitForFrame(frame.contentItem)
            const image = grabImage(frame.contentItem)
            keep(image, "genericpopups-tabs-shadow")
            if (!top.effects) {
                page.destroy()
                skip("the inner shadow draws only with OpenGL")
            }
            const at = (item, x, y) => {
                const p = item.mapToItem(frame.contentItem, x, y)
                const c = image.pixel(Math.round(p.x), Math.round(p.y))
                return (c.r + c.g + c.b) / 3
            }
            const page0 = at(page.plainField, 150, -20)
            // Plain: the shadows show through the half-transparent field,
            // below the key and below the field's own top edge, and nothing
            // is drawn outside the field's shape.
            verify(at(page.plainField, 150, 48) < at(page.plainField, 40, 48) - 0.015,
                   "no shadow of the key inside the plain field")
            verify(at(page.plainField, 40, 11) > at(page.plainField, 40, 30) + 0.015,
                   "no shadow of the field inside its shape")
            verify(Math.abs(at(page.plainField, 150, 72) - page0) < 0.01, "shadow outside the plain field")
            // Inverted: the field's shadow below its shape; the opaque key,
            // wholly inside the shape, is not drawn.
            verify(at(page.invertedField, 150, 72) < page0 - 0.05, "no shadow outside the inverted field")
            verify(Math.abs(at(page.invertedField, 150, 30) - page0) < 0.01, "the key drawn in the inverted field")
            page.destroy()
        }
    }
}
