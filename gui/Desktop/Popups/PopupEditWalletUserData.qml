import QtQuick
import com.quennic.tessaro 1.0

// Asks for a wallet's new name. It writes nothing: the name, as typed, goes
// to the opener's confirm callback once the popup has hidden, and the
// opener takes it to the device. Only a name that fits the device's room
// and is not empty is given (Update is off otherwise, and the line under
// the field says why a key or a paste was refused). One opening gives at
// most one name, however often Update or Return is pressed.
TSPopup {
    id: popup

    // The name taken when Update was pressed.
    property string walletName: ""

    // The field has emptied itself on becoming visible; each showing starts
    // from the wallet's stored name, whole (a longer one is told, not cut).
    onVisibleChanged: {
        if (!popup.visible)
            return
        room.forget()
        nameField.value = popup.queryString
    }

    function _update() {
        if (popup.hasBeenClicked || !room.fits)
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
        // The row shows no prompt: the heading says what it takes.
        accessibleName: title.titleText
        anchors.top: addressLine.bottom
        anchors.topMargin: 15
        anchors.left: parent.left
        anchors.right: parent.right
        height: 33
        inputPrompt: ""
        forceWidth: true
        // The device keeps 32 bytes of UTF-8: a name that would not fit is
        // refused as typed, never cut once taken. No limit of characters
        // comes first, as it would cut a paste between a letter and its
        // accent.
        validator: room.validator
        maxLength: room.maximumLength
    }

    NameRoom {
        id: room
        objectName: "nameRoom"
        anchors.top: nameField.bottom
        anchors.topMargin: visible ? 6 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        name: nameField.value
        bytes: 32
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: popup
        anchors.top: room.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: updateButton
            objectName: "updateButton"
            popupRoot: popup
            btnText: qsTr("Update")
            btnDisabled: !room.fits
            btnDisabledTooltip: room.reason

            Component.onCompleted: popup.onReturn = function () { updateButton.forceClick() }

            onClicked: popup._update()
        }
    }
}
