import QtQuick
import com.quennic.tessaro 1.0

// Asks for a wallet's new name. It checks nothing and writes nothing: the
// name, as typed, goes to the opener's confirm callback once the popup has
// hidden, and the opener takes it to the device. One opening gives at most
// one name, however often Update or Return is pressed.
TSPopup {
    id: popup

    // The name taken when Update was pressed.
    property string walletName: ""

    // The field has emptied itself on becoming visible; each showing starts
    // from the wallet's stored name (the field's limit cuts a longer one).
    onVisibleChanged: {
        if (!popup.visible)
            return
        nameField.value = popup.queryString
    }

    function _update() {
        if (popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        popup.walletName = nameField.value
        const callback = popup.confirmCallback
        const name = popup.walletName
        popup.hide(function () {
            if (typeof callback === "function")
                callback(name)
        })
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Edit wallet name")
        inverted: popup.inverted
    }

    MonteText {
        id: addressLine
        objectName: "addressLine"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 1.2
        color: Colors.textlowkey
        pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        text: qsTr("Address: %1").arg(popup.queryAddress)
    }

    TSTextInputContainer {
        id: nameField
        objectName: "nameField"
        anchors.top: addressLine.bottom
        anchors.topMargin: 15
        anchors.left: parent.left
        anchors.right: parent.right
        height: 33
        inputPrompt: ""
        forceWidth: true
        maxLength: 32
        // The device keeps 32 bytes of UTF-8: a name that would not fit is
        // refused as typed, never cut once taken.
        validator: TSByteLimitValidator {
            bytes: 32
        }
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: popup
        anchors.top: nameField.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: updateButton
            objectName: "updateButton"
            popupRoot: popup
            btnText: qsTr("Update")

            Component.onCompleted: popup.onReturn = function () { updateButton.forceClick() }

            onClicked: popup._update()
        }
    }
}
