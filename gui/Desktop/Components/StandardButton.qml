import QtQuick
import com.quennic.tessaro 1.0

// The pill-shaped text button: an icon glyph, a rich-text label and a busy
// spinner in one row on a rounded fill that lightens under the pointer. The
// clicks, the disabled state and its hint are the simple button's, so a
// popup's Return key and the pointer obey one gate. A name from outside goes
// into `btnText` through Globals.filterHTMLUserInput.
Item {
    id: fakeRoot

    property real heightPadding: 15
    property real widthPadding: 60
    property string btnText: qsTr("SEND")
    property string iconText: "\uf1d8"
    // Accepted from callers that still set them; nothing draws with them.
    property color bgColorGradTop: "black"
    property color bgColorGradBottom: bgColorGradTop
    property color fgColor: Colors.black
    property color textColor: iconColor
    property bool colorDisabled: true
    property string iconFont: Style.faSolid.name
    property string btnTextFont: Style.monte.name
    property color iconColor: fgColor
    property alias fontRef: buttonText.font
    property real horizontalOffset: 0
    property alias radius: tsbutton.radius
    property int pointSize: 16
    property int iconPointSize: pointSize
    property real fixedWidth: -1
    property real iconSpacing: 0
    property alias disabledTooltip: tsbutton.disabledTooltip
    property alias btnDisabled: tsbutton.btnDisabled
    readonly property alias mouseArea: tsbutton.mouseArea
    property bool containsMouse: mouseArea.containsMouse
    property alias clickable: tsbutton.clickable
    readonly property alias border: tsbutton.border
    property color overrideBGColor: Colors.transparent
    property alias color: buttonText.color
    property bool busy: false

    signal clicked()

    function forceClick() {
        tsbutton.forceClick()
    }

    width: tsbutton.width
    height: 50

    TSButton {
        id: tsbutton
        objectName: "tsbutton"
        // The constants and the paddings do not follow the text zoom; the
        // texts do, and the pill with them.
        width: fakeRoot.fixedWidth > -1 ? fakeRoot.fixedWidth : textAndIcon.width + 10 + fakeRoot.widthPadding
        height: buttonText.contentHeight + fakeRoot.heightPadding
        radius: 30
        border.width: 0
        border.color: Colors.buttonBorder
        smooth: true
        antialiasing: true
        // Under the pointer the fill moves away from its label's colour,
        // darker under a light label, so that the label reads on it still.
        color: !containsMouse ? fakeRoot.overrideBGColor
             : buttonText.color.hslLightness > 0.5 ? Qt.darker(fakeRoot.overrideBGColor, 1.2)
                                                   : Qt.lighter(fakeRoot.overrideBGColor, 1.2)
        onClicked: fakeRoot.clicked()

        Item {
            id: textAndIcon
            objectName: "textAndIcon"
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter
            // The offset and the spinner's gap are not counted: the row
            // starts a little right of the pill's centre line, as it always has.
            width: btnIcon.contentWidth + buttonText.contentWidth + 2 + fakeRoot.iconSpacing
                   + (control.visible ? control.width * control.scale : 0)

            Text {
                id: btnIcon
                objectName: "btnIcon"
                x: fakeRoot.horizontalOffset + 1 + fakeRoot.iconSpacing / 2
                height: parent.height
                font.family: fakeRoot.iconFont
                font.pixelSize: Globals.textPixelSize(16)
                text: fakeRoot.iconText
                color: fakeRoot.iconColor
                verticalAlignment: Text.AlignVCenter
                visible: text !== ""
            }

            MonteMedium {
                id: buttonText
                objectName: "buttonText"
                x: btnIcon.visible ? btnIcon.x + btnIcon.width + 3 + fakeRoot.iconSpacing / 2 : btnIcon.x
                height: parent.height
                pixelSize: 16
                textFormat: Text.RichText
                color: Colors.black
                text: fakeRoot.btnText
                verticalAlignment: Text.AlignVCenter
            }

            TSBusyIndicator {
                id: control
                objectName: "control"
                x: buttonText.x + buttonText.width + (btnIcon.visible ? 3 + fakeRoot.iconSpacing / 2 : 0)
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                z: 10000
                busyColor: buttonText.color
                isBusy: fakeRoot.busy
                visible: fakeRoot.busy
            }
        }
    }

    DisabledIndicatorMaskable {
        id: mask
        objectName: "mask"
        z: 5
        maskSource: tsbutton
        visible: tsbutton.btnDisabled
    }
}
