import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// Changes the password of one wallet of the unlocked device: the old
// password (or the stored one, through the fingerprint button), the new one
// twice. On Confirm the popup goes, an alert the user cannot close asks for
// the old and new wallet PINs on the device, and the wallet model's
// passwordChanged for this wallet's address closes it and tells the
// outcome; after a success the new password is stored for biometric unlock
// where biometry is available.
//
// Passwords are kept no longer than needed: the fields are emptied whenever
// the popup goes, the old password is overwritten once the device call has
// taken its copy, and the new one (kept for the stored-password save) once
// the outcome is known.
TSPopup {
    id: root

    property string publicAddress: root.query && root.query.address ? root.query.address : ""
    // The new password of the change under way, for the stored-password
    // save; empty otherwise.
    property string pass: ""
    property bool bioPassAvailable: false
    // The address of the change of ours that is on the device, null when
    // none: only its outcome is taken.
    property var _pendingAddress: null

    function beforeShow() {
        Handlers.biometryStatus("newPassword", Globals.selectedDevice, Globals.selectedWalletType, root.publicAddress)
        root._focusOldPassword()
        return true
    }

    function _focusOldPassword() {
        passwordField.focus = true
        passwordField.forceActiveFocus()
        passwordField.forceFocus()
    }

    // Focus given while the popup is invisible does not hold: it is given
    // again once the popup shows.
    onVisibleChanged: {
        if (root.visible) {
            root._focusOldPassword()
            return
        }
        passwordField.changeValueTo("")
        newPasswordField.changeValueTo("")
        passwordConfirmField.changeValueTo("")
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
        id: warn
        objectName: "warn"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Wallet password and PIN are optional but strongly recommended for added security!")
        pixelSize: 14
        color: Colors.yellow
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    MonteText {
        id: passwordLabel
        objectName: "passwordLabel"
        anchors.top: warn.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 1.2
        text: root.bodyText
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        pixelSize: 20
        wrapMode: Text.Wrap
    }

    GridLayout {
        id: grid
        objectName: "grid"
        columns: 3
        rowSpacing: 15
        columnSpacing: 10
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.top: passwordLabel.bottom
        anchors.topMargin: 25
        width: parent.width - 3

        TSInputLabel {
            id: label1a
            objectName: "label1a"
            inputPrompt: qsTr("Old wallet password:")
        }

        TSSearch {
            id: passwordField
            objectName: "passwordField"
            accessibleName: Globals.readerText(label1a.inputPrompt)
            pass: true
            showLupeIcon: false
            value: ""
            height: 33
            Layout.preferredHeight: 33
            Layout.fillWidth: true
            err: label1a.badInput
            onBadInputShown: function (e) { label1a.showBadInput(e) }
            onBadInputHidden: label1a.hideBadInput()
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
            visible: root.bioPassAvailable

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
                        Handlers.getPass("newPassword", Globals.selectedDevice, Globals.selectedWalletType,
                                         root.publicAddress)
                }

                onClicked: doClick()
            }
        }

        Item {
            objectName: "btnPlaceholder"
            visible: !btn.visible
        }

        TSInputLabel {
            id: label1b
            objectName: "label1b"
            inputPrompt: qsTr("New wallet password:")
        }

        TSSearch {
            id: newPasswordField
            objectName: "newPasswordField"
            accessibleName: Globals.readerText(label1b.inputPrompt)
            pass: true
            showLupeIcon: false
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
            inputPrompt: qsTr("Confirm new wallet password:")
        }

        TSSearch {
            id: passwordConfirmField
            objectName: "passwordConfirmField"
            accessibleName: Globals.readerText(label1c.inputPrompt)
            pass: true
            showLupeIcon: false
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

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: root
        anchors.top: grid.bottom
        anchors.topMargin: 20

        Item {
            Connections {
                target: Handlers

                function onBioPassIsAvailable(window, a) {
                    if (window !== "newPassword")
                        return
                    root.bioPassAvailable = !!a
                }

                // Only while the popup is up: a late answer must not leave a
                // password in a hidden field.
                function onBioQueryComplete(window, walletType, walletAddress, pass) {
                    if (window !== "newPassword" || root.state !== "Shown")
                        return
                    passwordField.changeValueTo(pass)
                }
            }

            // This wallet's outcome only: other wallets' and the global
            // password's results are not ours.
            Connections {
                id: walletConnection
                target: TSWallets

                function onPasswordChanged(err, device, walletType, address) {
                    if (root._pendingAddress === null || address !== root._pendingAddress
                            || address !== root.publicAddress || confirmFooter.unclosablePopup === null)
                        return
                    root._pendingAddress = null
                    // The save below is the last use of the new password.
                    const newPassword = root.pass
                    root.pass = ""
                    if (err !== TSInfo.EC_NO_ERROR)
                        TSApplication.wipe(newPassword)
                    const followUp = function () {
                        if (err !== TSInfo.EC_NO_ERROR) {
                            Globals.popupAlert({
                                titleText: qsTr("ERROR"),
                                bodyText: Globals.parseError(err, "onPasswordChanged")
                            })
                            return
                        }
                        Globals.popupAlert({
                            titleText: qsTr("SUCCESS"),
                            bodyText: qsTr("Wallet password changed successfully for:<br><br>%1")
                                      .arg(Globals.filterHTMLUserInput(address))
                        })
                        if (Handlers.availabilityBio)
                            Handlers.biometrySavePassword(Globals.selectedDevice, walletType, address, newPassword,
                                                          true)
                        TSApplication.wipe(newPassword)
                    }
                    const alert = confirmFooter.unclosablePopup
                    if (alert)
                        alert.hide(followUp, true)
                    else
                        followUp()
                }
            }
        }

        PopupStandardButtonWithCancel {
            id: confirmFooter
            objectName: "confirmFooter"

            property var unclosablePopup: null

            popupRoot: root
            btnText: qsTr("Confirm")

            Component.onCompleted: root.onReturn = function () { confirmFooter.forceClick() }

            onClicked: {
                if (newPasswordField.value !== passwordConfirmField.value) {
                    label1c.showBadInput(qsTr("Passwords don't match!"))
                    return
                }
                // Read now: the fields are emptied as the popup goes.
                const oldPassword = passwordField.value
                const newPassword = newPasswordField.value
                root.hide(function () {
                    root.pass = newPassword
                    confirmFooter.unclosablePopup = Globals.popupAlert({
                        inverted: true,
                        closable: false,
                        titleText: qsTr("Device action required"),
                        bodyText: qsTr("Please enter the old and new Wallet PINs on your Tessaro.")
                    })
                    root._pendingAddress = root.publicAddress
                    TSWallets.changeWalletPassword(Globals.selectedWalletType, root.publicAddress, oldPassword,
                                                   newPassword)
                    // The call has taken its own copy.
                    TSApplication.wipe(oldPassword)
                }, true)
            }
        }
    }
}
