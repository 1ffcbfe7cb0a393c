import QtQuick
import com.quennic.tessaro 1.0

// Asks for one wallet's password before a device operation (signing,
// revealing a key, verifying, erasing) and hands it to the opener's confirm
// callback with the opener's query. Where stored passwords are in use it
// asks the biometric keychain for the wallet's password once it is fully
// shown and fills the field with the answer; the user still confirms.
//
// The field is emptied whenever the prompt shows or goes, so a password
// never outlives its request here; what the callback gets is the opener's
// to wipe once the device has it.
TSPopup {
    id: root

    property string publicAddress: root.query && root.query.address ? root.query.address : ""

    // The opener's hint is the field's prompt; one that is not a text
    // leaves the last prompt and is written back as empty.
    onQueryChanged: {
        const query = root.query
        if (query === null || typeof query !== "object")
            return
        if (typeof query.hint === "string")
            passwordField.inputPrompt = query.hint
        else
            query.hint = ""
    }

    onVisibleChanged: {
        passwordField.value = ""
        if (root.visible)
            passwordField.forceFocus()
    }

    onFullyShown: {
        if (AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0) !== 0)
            Handlers.biometryStatus("genericPassword", Globals.selectedDevice, Globals.selectedWalletType,
                                    root.publicAddress)
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: root.titleText
        inverted: root.inverted

        Connections {
            target: Handlers

            // Whatever the availability answer says: a refusal comes back at
            // once, without a prompt.
            function onBioPassIsAvailable(window, a) {
                if (window !== "genericPassword")
                    return
                Handlers.getPass("genericPassword", Globals.selectedDevice, Globals.selectedWalletType,
                                 root.publicAddress)
            }

            // Only while the prompt is up: a late answer must not leave a
            // password in a hidden field.
            function onBioQueryComplete(window, walletType, walletAddress, pass) {
                if (window !== "genericPassword" || root.state !== "Shown")
                    return
                passwordField.value = pass
            }
        }
    }

    MonteText {
        id: passwordLabel
        objectName: "passwordLabel"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        text: root.bodyText
        textFormat: Text.RichText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        pixelSize: 15
    }

    TSTextInputContainer {
        id: passwordField
        objectName: "passwordField"
        anchors.top: passwordLabel.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        password: true
        forceWidth: true
        inputPrompt: ""
        // The row shows no prompt: the field is named by the opener's hint,
        // or else by the label above it.
        accessibleName: inputPrompt !== "" ? inputPrompt : Globals.readerText(passwordLabel.text)

        function forceFocus() {
            const field = findField()
            if (field)
                field.forceFocus()
        }

        function findField() {
            for (let i = 0; i < passwordField.children.length; ++i) {
                const row = passwordField.children[i]
                for (let j = 0; j < row.children.length; ++j) {
                    if (row.children[j].objectName === "inputArea")
                        return row.children[j]
                }
            }
            return null
        }

        onEnterDown: confirm.forceClick()
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: root
        anchors.top: passwordField.bottom
        anchors.topMargin: 0

        PopupStandardButtonWithCancel {
            id: confirm
            objectName: "confirm"
            popupRoot: root
            btnText: qsTr("Confirm")
            visible: !root.noButtons

            Component.onCompleted: root.onReturn = function () { confirm.forceClick() }

            onClicked: root.actionConfirm(passwordField.value, root.query)
        }
    }
}
