import QtQuick
import com.quennic.tessaro 1.0

// The liability notice shown before WalletConnect is switched on. The user
// reads it, ticks "I understand!" and only then can enable; "Close", Escape
// or a click beside the panel decline. The answer goes back through the
// opener's callbacks; the popup stores nothing and calls no back end. The
// tick stays as the user left it from one showing to the next. Return does
// nothing: enabling takes the button.
TSPopup {
    id: popup

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        titleText: qsTr("Liability")
        imageSource: "qrc:/Common/Images/WalletConnect.png"
        imageWidth: 275
        imageHeight: 47
        inverted: popup.inverted
    }

    // The notice scrolls and the tick stands under it, always in sight: at
    // a large text zoom the text outgrows the room, and a tick scrolled
    // with it below the fold lay beside the panel, where a click declines.
    // The text, the tick and the footer keep their places while the text
    // fits.
    readonly property real _room: 400

    TSScrollView {
        id: sv
        objectName: "sv"
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: title.width * 0.9
        height: Math.min(stolpec.height, popup._room - stolpec.spacing - ck.height)
        clip: true

        Keys.onUpPressed: sv.ScrollBar.vertical.decrease()
        Keys.onDownPressed: sv.ScrollBar.vertical.increase()

        Column {
            id: stolpec
            objectName: "stolpec"
            width: sv.contentWidth
            spacing: 30

            MonteText {
                id: disclamer
                objectName: "disclamer"
                anchors.horizontalCenter: parent.horizontalCenter
                width: sv.width - 15
                pixelSize: 14
                color: Colors.textlowkey
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.StyledText
                text: qsTr("The Tessaro application is provided \"as is\". To the fullest extent permitted by law, neither WalletConnect nor Tessaro makes any warranty, express or implied, including any implied warranty of merchantability, of fitness for a particular purpose or of non-infringement.<br><br>Neither WalletConnect nor Tessaro nor its suppliers shall be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if they have been advised that such loss may occur.<br><br>In this notice, consequential loss means any indirect loss, any real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whatever the legal ground.<br><br>Some jurisdictions do not allow such exclusions or limitations, so they may not apply to you.")
            }
        }
    }

    CustomCheckbox {
        id: ck
        objectName: "ck"
        anchors.top: sv.bottom
        anchors.topMargin: stolpec.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        label: qsTr("I understand!")
        labelOnLeft: true
        labelColor: Colors.textlowkey
        checked: false
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: sv.top
        anchors.topMargin: popup._room
        anchors.horizontalCenter: parent.horizontalCenter

        Item {
            id: buttonBar
            objectName: "buttonBar"
            width: cancelButton.x + cancelButton.width
            height: cancelButton.height

            PopupStandardButton {
                id: connectButton
                objectName: "connectButton"
                z: 3
                btnText: qsTr("Enable")
                iconText: ""
                btnDisabled: !ck.checked
                disabledTooltip: qsTr("You must understand the liability risks before enabling this feature.")
                onClicked: popup.actionConfirm()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: 1
                btnText: qsTr("Close")
                iconText: ""
                // A grey the label reads on in every theme.
                bgColor: Colors.walletNameText
                underlapTarget: connectButton
                onClicked: popup.actionCancel()
            }
        }
    }
}
