import QtQuick
import com.quennic.tessaro 1.0

// Leads the owner of a device that is not set up yet from a welcome note
// through a security note to the popup that sets the device's global
// password and PIN. It draws nothing: every step is a shared popup of the
// registry, and the one opened last is kept so that a disconnection can
// take it down.
Item {
    id: root

    // The popup of the pending step; null while no tutorial runs.
    property var currentActivePopup: null

    // A popup that was not registered yet comes back as nothing; it shows
    // once loaded, and until then the step before stays the one held, so a
    // disconnection still takes down an instance the tutorial used.
    function _track(popup) {
        if (popup)
            root.currentActivePopup = popup
    }

    function showTutorial(deviceID) {
        tsDevices.tutorialDeviceID = deviceID
        root._track(Globals.popupAlert({
            titleText: qsTr("WELCOME"),
            bodyText: qsTr("Thank you for your purchase of Tessaro.<br><br> This tutorial will introduce you to the basic safety requirements for your Tessaro crypto wallet. Tessaro has many security features and one of the most fundamental is the <b>Global</b> password and pin. This password and pin is used to lock/encrypt the entire device."),
            okButtonText: qsTr("Next"),
            // The owner has to go through the notes; there is no way out
            // of the first one but forward.
            closable: false,
            noButtons: false,
            sequenced: true,
            // Asked when the note is due, which may be after other popups:
            // a device gone by then gets no note.
            showConditionFunction: function () { return TSDevices.deviceID(deviceID) !== -1 },
            confirmCallback: function () { root.showSecurityPopup(deviceID) }
        }))
    }

    function showSecurityPopup(deviceId) {
        root._track(Globals.popupConfirm({
            titleText: qsTr("SECURITY"),
            bodyText: qsTr("Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.<br><br> For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets."
                           + "<br><br><b>MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!<br><br> WITHOUT THEM NO RECOVERY IS POSSIBLE! <br></b>"
                           + "<br>For tips on password and pin <a href=\"%1\">CLICK HERE</a>.").arg(MakerConfig.passwordHintsPage),
            okButtonText: qsTr("Next"),
            cancelButtonText: qsTr("Back"),
            noButtons: false,
            sequenced: true,
            closeCallback: function () { root.showTutorial(deviceId) },
            confirmCallback: function () {
                // A device without a global password has no old one to ask for.
                root._track(Globals.popupGeneric("newGlobalPin", {
                    titleText: qsTr("Set global password and PIN"),
                    query: {oldPasswordEmpty: true, deviceId: deviceId},
                    closable: true,
                    sequenced: true,
                    confirmCallback: function () { root.currentActivePopup = null },
                    closeCallback: function () { root.showSecurityPopup(deviceId) }
                }))
            }
        }))
    }

    Connections {
        id: tsDevices
        target: TSDevices

        // The device number of the running tutorial.
        property var tutorialDeviceID

        function onDeviceConnectionChange(change, device) {
            // A re-read list (device 255) may have lost any device, ours too.
            const ours = change === TSInfo.DCC_Removed && tutorialDeviceID !== undefined
                         && Number(device) === Number(tutorialDeviceID)
            if (change !== TSInfo.DCC_Changed && !ours)
                return
            const popup = root.currentActivePopup
            if (!popup)
                return
            // The queue must not bring up the next note of the tutorial (or
            // anything else) before the user has read the error.
            popup.hide(function () {
                root.currentActivePopup = null
                Globals.popupAlert({
                    titleText: qsTr("Error"),
                    bodyText: qsTr("You disconnected the device being configured.")
                })
            }, true)
        }
    }
}
