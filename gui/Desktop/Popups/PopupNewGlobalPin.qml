import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// Sets or changes a device's global password and PIN, or collects the new
// password of a view-only device. With an old password (change mode) or
// without one (first setting) the new password goes to the device, which
// then asks for the PIN or PINs on its own screen while an alert the user
// cannot close covers the window; the outcome comes back as a global
// passwordChanged of TSWallets (empty address). For a view-only device the
// new password only goes back to the opener.
//
// Passwords are kept no longer than needed: the fields are emptied whenever
// the popup goes, the old password is overwritten once the device call has
// taken its copy, and the new one (kept for the stored-password save after
// a success) once the outcome is known.
TSPopup {
    id: root

    // As wide as its texts and icons grow with a text zoom above 1, so that
    // the fields hold as many dots as at 1: at 1.5 on a laptop's screen a
    // view-only device's password scrolled past the fields' start, in French
    // by some 200 pixels beside "Confirmer le mot de passe :".
    popupWidth: 700 * Math.max(1, Globals.pixelScaleFactor)

    property bool isForReadOnly: root.query ? !!root.query.isForReadOnly : false
    // The new password of the change under way, for the stored-password
    // save; empty otherwise.
    property string pass: ""
    property bool bioPassAvailable: false
    property var unclosablePopup: null
    // Change mode: the old password is asked for.
    readonly property bool oldPasswordShown: !(root.query && root.query.oldPasswordEmpty === true)
    // A change of ours is on the device: only its outcome is taken.
    property bool _changePending: false

    function beforeShow() {
        Handlers.biometryStatus("newGlobalPIN", Globals.selectedDevice, TSInfo.WT_bitCoin, null)
        return true
    }

    function changeGlobalPin(oldPassword, newPassword) {
        if (root.isForReadOnly)
            return
        if (root.oldPasswordShown) {
            root.unclosablePopup = Globals.popupAlert({
                inverted: true,
                closable: false,
                titleText: qsTr("Changing global PIN"),
                bodyText: qsTr("Please enter the old and new global Pins on your Tessaro.")
            })
        } else {
            root.unclosablePopup = Globals.popupAlert({
                inverted: true,
                closable: false,
                titleText: qsTr("Setting global PIN/Password"),
                bodyText: qsTr("Please enter the global PIN on your Tessaro.")
            })
        }
        // Set before the call, in case its outcome comes at once.
        root.pass = newPassword
        root._changePending = true
        TSDevices.changeGlobalPin(root.query.deviceId, oldPassword, newPassword)
        // The call has taken its own copy.
        TSApplication.wipe(oldPassword)
        oldPassword = ""
    }

    function _emptyFields() {
        passwordField.changeValueTo("")
        newPasswordField.changeValueTo("")
        passwordConfirmField.changeValueTo("")
    }

    // The fields have emptied themselves on becoming visible; the first one
    // to type in takes the keyboard.
    onVisibleChanged: {
        if (!root.visible) {
            root._emptyFields()
            return
        }
        const field = root.oldPasswordShown ? passwordField : newPasswordField
        field.focus = true
        field.forceFocus()
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: root.titleText
        inverted: root.inverted
    }

    MonteText {
        id: passwordLabel
        objectName: "passwordLabel"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 1.2
        text: root.bodyText
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        pixelSize: 15
        wrapMode: Text.Wrap
    }

    GridLayout {
        id: grid
        objectName: "grid"
        columns: 3
        rowSpacing: 5
        columnSpacing: 10
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.top: passwordLabel.bottom
        anchors.topMargin: 25
        width: parent.width - 3

        TSInputLabel {
            id: label1a
            objectName: "label1a"
            // A label goes on over lines past two fifths of the row, so
            // that the fields keep the rest: French's "Confirmer le nouveau
            // mot de passe global :" left them too short for a password's
            // dots.
            Layout.maximumWidth: grid.width * 0.4
            inputPrompt: qsTr("Old global password:")
            visible: root.oldPasswordShown
        }

        TSSearch {
            id: passwordField
            objectName: "passwordField"
            accessibleName: Globals.readerText(label1a.inputPrompt)
            visible: root.oldPasswordShown
            showLupeIcon: false
            pass: true
            value: ""
            height: 33
            Layout.preferredHeight: 33
            Layout.fillWidth: true
            err: label1a.badInput
            onBadInputShown: function (e) { label1a.showBadInput(e) }
            onBadInputHidden: label1a.hideBadInput()

            // A stored password is asked for only by the button, and only
            // while the popup is up; it fills this field alone.
            Connections {
                target: Handlers

                function onBioPassIsAvailable(window, a) {
                    if (window !== "newGlobalPIN")
                        return
                    root.bioPassAvailable = !!a
                }

                function onBioQueryComplete(window, walletType, walletAddress, pass) {
                    if (window !== "newGlobalPIN" || root.state !== "Shown")
                        return
                    passwordField.changeValueTo(pass)
                }
            }
        }

        Rectangle {
            id: btn
            objectName: "btn"
            width: 33
            height: width
            Layout.preferredWidth: 33
            Layout.preferredHeight: 33
            color: Colors.menuMouseHover
            radius: 9
            visible: root.bioPassAvailable && root.oldPasswordShown

            Image {
                id: unlockImg
                objectName: "unlockImg"
                anchors.centerIn: parent
                sourceSize.width: 24
                sourceSize.height: 24
                source: btn.visible ? "image://icons/finger#" + "white" : ""
            }

            MakeClickable {
                id: ma2
                objectName: "ma2"

                function doClick() {
                    if (root.bioPassAvailable)
                        Handlers.getPass("newGlobalPIN", Globals.selectedDevice, TSInfo.WT_bitCoin, null)
                }

                onClicked: doClick()
            }
        }

        // Keeps the old-password row three cells wide without the button.
        Item {
            objectName: "btnPlaceholder"
            visible: !btn.visible && root.oldPasswordShown
        }

        TSInputLabel {
            id: label1b
            objectName: "label1b"
            Layout.maximumWidth: grid.width * 0.4
            inputPrompt: root.oldPasswordShown ? qsTr("New global password:")
                                               : (root.isForReadOnly ? qsTr("Password") : qsTr("Global password:"))
        }

        TSSearch {
            id: newPasswordField
            objectName: "newPasswordField"
            accessibleName: Globals.readerText(label1b.inputPrompt)
            showLupeIcon: false
            pass: true
            value: ""
            height: 33
            Layout.preferredHeight: 33
            Layout.fillWidth: true
            err: label1b.badInput
            onBadInputShown: function (e) { label1b.showBadInput(e) }
            onBadInputHidden: label1b.hideBadInput()
        }

        Item {}

        TSInputLabel {
            id: label1c
            objectName: "label1c"
            Layout.maximumWidth: grid.width * 0.4
            inputPrompt: root.oldPasswordShown ? qsTr("Confirm new global password:")
                                               : (root.isForReadOnly ? qsTr("Confirm password:")
                                                                     : qsTr("Confirm global password:"))
        }

        TSSearch {
            id: passwordConfirmField
            objectName: "passwordConfirmField"
            accessibleName: Globals.readerText(label1c.inputPrompt)
            showLupeIcon: false
            pass: true
            value: ""
            height: 33
            Layout.preferredHeight: 33
            Layout.fillWidth: true
            err: label1c.badInput
            onBadInputShown: function (e) { label1c.showBadInput(e) }
            onBadInputHidden: label1c.hideBadInput()
        }

        Item {}
    }

    // The outcome of a global change (empty address); wallet results are
    // PopupNewPassword's. Heard also while the popup is hidden, as it is
    // while the device waits.
    Item {
        Connections {
            target: TSWallets

            function onPasswordChanged(err, device, walletType, address) {
                if (address || !root._changePending)
                    return
                root._changePending = false
                // The save below is the last use of the new password.
                const newPassword = root.pass
                root.pass = ""
                let followUp
                if (Globals.endedByRemoval(err, root.query.deviceId)) {
                    TSApplication.wipe(newPassword)
                    // The device may have taken the new password before it
                    // went, or not: nothing comes back over the lock screen,
                    // and the user is told how to find out.
                    const text = root.oldPasswordShown
                            ? qsTr("Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new ones. If wallets are missing once it is unlocked, restore them from your backup.")
                            : qsTr("Your Tessaro was disconnected while its global password and PIN were being set, so whether they were set cannot be known. Plug it in again: if it asks to be set up, set them again; otherwise unlock it with the new password and PIN.")
                    followUp = function () { Globals.tellDeviceDisconnected(text) }
                } else if (err !== TSInfo.EC_NO_ERROR) {
                    TSApplication.wipe(newPassword)
                    // Whichever way the alert goes, the request comes back
                    // as it was, with empty fields, to retry or cancel; not
                    // for a device pulled out meanwhile, whose request would
                    // come back over the lock screen.
                    const changed = root.query.deviceId
                    followUp = function () {
                        Globals.popupAlert({
                            titleText: qsTr("Error"),
                            bodyText: Globals.parseError(err, "onPasswordChangedGLOBAL"),
                            anyCallback: function () {
                                if (TSDevices.findById(changed) >= 0)
                                    root.show(false)
                            }
                        })
                    }
                } else {
                    // Hidden already: the opener's callbacks run now.
                    root.actionConfirm()
                    followUp = function () {
                        Globals.popupAlert({
                            titleText: qsTr("Success"),
                            bodyText: qsTr("Global PIN and password changed successfully."),
                            surviveDisconnect: true
                        })
                        if (Handlers.availabilityBio)
                            Handlers.biometrySavePassword(Globals.selectedDevice, TSInfo.WT_bitCoin, null, newPassword,
                                                          true)
                        TSApplication.wipe(newPassword)
                    }
                }
                const alert = root.unclosablePopup
                if (alert)
                    alert.hide(followUp, true)
                else
                    followUp()
            }
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: root
        anchors.top: grid.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: confirm
            objectName: "confirm"
            popupRoot: root
            btnText: qsTr("Confirm")

            Component.onCompleted: root.onReturn = function () { confirm.forceClick() }

            onClicked: {
                if (newPasswordField.value !== passwordConfirmField.value) {
                    label1c.showBadInput(qsTr("Passwords don't match!"))
                    return
                }
                if (!root.isForReadOnly) {
                    // Read now: the fields are emptied as the popup goes.
                    const oldPassword = passwordField.value
                    const newPassword = newPasswordField.value
                    root.hide(function () { root.changeGlobalPin(oldPassword, newPassword) }, true)
                    return
                }
                root.actionConfirm(newPasswordField.value, root.query)
            }
        }
    }
}
