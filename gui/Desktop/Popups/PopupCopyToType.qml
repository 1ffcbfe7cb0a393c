import QtQuick
import com.quennic.tessaro 1.0

// Has the device make a copy of the selected wallet (same key, password and
// PIN) on another network of its family. The user picks the network,
// gives the wallet password (or has it filled from the stored passwords)
// and confirms on the device; the result comes back as walletCopied, which
// is handled also while the popup is hidden.
TSPopup {
    id: popup

    // As wide as its texts and icons grow with a text zoom above 1, so that
    // the password's field holds as many dots as at 1: at 1.5 on a laptop's
    // screen the 700 of the zoom of 1 scrolled a wallet's password some 130
    // pixels past the field's start.
    popupWidth: 700 * Math.max(1, Globals.pixelScaleFactor)

    // The chosen target while a copy to it is possible.
    property string newWalletName: ""
    property string newWalletType: ""
    // The device asked for the copy and the network's name, until its
    // answer: -1 when none.
    property int _copyDevice: -1
    property string _copyName: ""

    readonly property string _sourceAddress: popup.query && popup.query.publicAddress !== undefined
                                             ? String(popup.query.publicAddress) : ""
    readonly property string _sourceName: popup.query && popup.query.walletName
                                          ? String(popup.query.walletName) : ""

    function initPopup() {
        walletsList.resetHint()
    }

    function _openingReset() {
        walletsList.hint = qsTr("Select target network")
        continueButton.btnDisabled = true
        continueButton.disabledTooltip = ""
        popup.newWalletName = ""
        popup.newWalletType = ""
        passwordField.visible = false
        note.visible = false
        targets.multiFilter = popup._targetFilter()
    }

    // The networks the selected wallet can be copied to.
    function _targetFilter() {
        const base = Globals.selectedWallletBaseType
        let baseSet
        if (base === TSInfo.BT_ethereumCustom) {
            baseSet = [{"baseType": TSInfo.BT_ethereum}]
        } else {
            baseSet = [{"baseType": base}]
            if (base === TSInfo.BT_ethereum)
                baseSet.push({"baseType": TSInfo.BT_ethereumCustom})
        }
        return {"type": "AND", "filter": [
            {"type": "OR", "filter": baseSet},
            {"parentType": "!=" + String(Globals.selectedWalletParentWalletType)},
            {"hasParent": false},
            {"isEnabled": true}
        ]}
    }

    function _choose(index) {
        const name = String(targets.dataFromRow(index, "name"))
        const shortName = String(targets.dataFromRow(index, "shortName"))
        const type = targets.dataFromRow(index, "type")
        const exists = TSWallets.walletExists(type, popup._sourceAddress)
        if (!exists) {
            continueButton.disabledTooltip = ""
            if (!passwordField.visible) {
                passwordField.value = ""
                passwordField.visible = true
            }
            passwordField.focus = true
            passwordField.hasFocus = true
            popup.newWalletType = String(type)
            popup.newWalletName = name
            note.color = Colors.white
            // A network's name is the user's (or an imported profile's)
            // text: isolated, it cannot turn the sentence after it around.
            note.text = qsTr("New %1 wallet will be created with the same password, pin and private key.")
                    .arg(Globals.isolatedName(name))
            continueButton.btnDisabled = false
            note.visible = true
        } else {
            continueButton.btnDisabled = true
            passwordField.visible = false
            note.color = Colors.yellow
            note.text = qsTr("%2 (%1) wallet with this address already exists!")
                    .arg(Globals.isolatedName(shortName)).arg(Globals.isolatedName(name))
            note.visible = true
            continueButton.disabledTooltip = note.text
            popup.newWalletName = ""
        }
        if (AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0) != 0)
            Handlers.biometryStatus("copyToType", Globals.selectedDevice, Globals.selectedWalletType,
                                    popup._sourceAddress)
    }

    function copyWallet() {
        const newType = parseInt(popup.newWalletType, 10)
        const address = popup._sourceAddress
        const name = popup.newWalletName
        popup.hide(function () {
            popup._copyDevice = Globals.selectedDevice
            popup._copyName = name
            Handlers.unclosableSetDataPopup = Globals.popupAlert({
                inverted: true, closable: false, titleText: qsTr("Device action required"),
                bodyText: qsTr("Confirm wallet copy on your Tessaro!")
            })
            TSWallets.copyWalletToType(Globals.selectedWalletParentWalletType, address, passwordField.value, newType)
        }, true)
    }

    TSSortMultiLayerFilterProxyModel {
        id: targets
        objectName: "targets"
        sourceModel: TSCurrencies
        filterCaseSensitivity: Qt.CaseInsensitive
        dynamicSortFilter: true
        updatesDisabled: !popup.visible
        // Filtered from the start: the popup is made at its first request and
        // shown at once, and a list that began on every currency would still
        // be making the rows the filter then takes away (Qt warns of each).
        multiFilter: popup._targetFilter()
    }

    Connections {
        target: Handlers
        function onBioPassIsAvailable(window, a) {
            if (window !== "copyToType")
                return
            Handlers.getPass("copyToType", Globals.selectedDevice, Globals.selectedWalletType, popup._sourceAddress)
        }
        function onBioQueryComplete(window, walletType, walletAddress, pass) {
            if (window !== "copyToType")
                return
            passwordField.value = pass
        }
    }

    Connections {
        target: TSWallets
        function onWalletCopied(err, device, walletType, newWalletType, sourcePublicID, userData) {
            const ours = popup._copyDevice !== -1 && popup._copyDevice === Number(device)
            const name = Globals.isolatedName(popup._copyName)
            if (ours && !Globals.deviceStillUnlocked(device)) {
                // The device went before its answer was heard; its alert
                // went with it.
                popup._copyDevice = -1
                Handlers.unclosableSetDataPopup = null
                if (Globals.endedByRemoval(err, device))
                    Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected while it copied the wallet, so whether the %1 wallet was made cannot be known. Once your Tessaro is unlocked again, your %1 wallets show whether the copy is there.").arg(name))
                else if (err === TSInfo.EC_NO_ERROR)
                    Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected right after it copied the wallet: the %1 wallet was made.").arg(name))
                else
                    Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected after it refused the copy, so no %1 wallet was made: %2").arg(name).arg(Globals.parseError(err, "onWalletCopied")))
                return
            }
            if (device !== Globals.selectedDevice || walletType !== Globals.selectedWalletType
                    || !Handlers.unclosableSetDataPopup)
                return
            if (ours)
                popup._copyDevice = -1
            const done = err === TSInfo.EC_NO_ERROR
            const title = done ? qsTr("SUCCESS") : qsTr("ERROR")
            const body = done ? qsTr("Wallet successfully copied.") : Globals.parseError(err, "onWalletCopied")
            const removed = done
                    ? qsTr("Your Tessaro was disconnected right after it copied the wallet: the %1 wallet was made.").arg(name)
                    : qsTr("Your Tessaro was disconnected after it refused the copy, so no %1 wallet was made: %2").arg(name).arg(body)
            const outcome = Globals.deviceOutcome(removed)
            const alert = Handlers.unclosableSetDataPopup
            Handlers.unclosableSetDataPopup = null
            alert.hide(function () { outcome.show({titleText: title, bodyText: body}) }, true)
            popup.actionConfirm(true)
        }
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Copy %1 wallet").arg(Globals.isolatedName(Globals.selectedWalletParentWalletTicker))
        inverted: popup.inverted
    }

    Item {
        id: spacer
        anchors.top: title.bottom
        width: parent.width
        height: 1
    }

    Grid {
        id: grid
        objectName: "grid"
        anchors.top: spacer.bottom
        anchors.topMargin: 20
        width: parent.width
        columns: 2
        columnSpacing: 10
        rowSpacing: 15
        verticalItemAlignment: Grid.AlignVCenter

        // A label goes on over lines past a third of the row, so that the
        // values keep two thirds: at the text zoom of 1.5 "Current wallet
        // password:" left the password's field some 139 pixels, half its
        // dots out of sight.
        readonly property real labelWidth: Math.min(Math.max(fromLabel.implicitWidth, toLabel.implicitWidth,
                                                             passwordLabel.implicitWidth), width / 3)
        readonly property real valueWidth: width - labelWidth - columnSpacing

        MonteText {
            id: fromLabel
            objectName: "fromLabel"
            width: grid.labelWidth
            pixelSize: 16
            color: Colors.white
            wrapMode: Text.WordWrap
            text: qsTr("From:")
        }

        MonteText {
            objectName: "source"
            width: grid.valueWidth
            pixelSize: 14
            color: Colors.white
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            text: popup._sourceName !== "" ? popup._sourceName
                                           : Globals.decorateAddress(popup._sourceAddress, false,
                                                                     Globals.selectedWalletType)
        }

        MonteText {
            id: toLabel
            objectName: "toLabel"
            width: grid.labelWidth
            wrapMode: Text.WordWrap
            pixelSize: 16
            color: Colors.highlightText
            textFormat: Text.RichText
            text: qsTr("To network") + ":"
        }

        TSComboBoxNew {
            id: walletsList
            objectName: "walletsList"
            // Read by its label, the entry shown being its value.
            accessibleName: Globals.readerText(toLabel.text)
            width: grid.valueWidth
            height: 33
            setting: "typeOfNetwork"
            inputModel: targets
            showString: "name"
            useExistingModel: true
            showStickyElement: false

            onVisibleChanged: {
                if (walletsList.visible)
                    popup._openingReset()
            }
            onSettingApplied: function (setting, value, index) { popup._choose(index) }
        }

        MonteText {
            id: passwordLabel
            objectName: "passwordLabel"
            width: grid.labelWidth
            wrapMode: Text.WordWrap
            pixelSize: 16
            color: Colors.highlightText
            textFormat: Text.RichText
            text: qsTr("Current wallet password:")
            visible: passwordField.visible
        }

        TSTextInputContainer {
            id: passwordField
            objectName: "passwordField"
            // Named by the label beside it.
            accessibleName: Globals.readerText(passwordLabel.text)
            width: grid.valueWidth
            height: 33
            password: true
            inputPrompt: ""
            forceWidth: true
            visible: false
        }
    }

    MonteText {
        id: note
        objectName: "note"
        anchors.top: grid.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        color: Colors.white
        visible: false
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: popup
        anchors.top: note.visible ? note.bottom : grid.bottom
        anchors.topMargin: note.visible ? 0 : 20

        // The pair as one bar: Cancel tucked under the end of Copy.
        Item {
            objectName: "buttonBar"
            width: cancelButton.x + cancelButton.width
            height: continueButton.height

            PopupStandardButton {
                id: continueButton
                objectName: "continueButton"
                z: 1
                btnText: qsTr("Copy")
                iconText: ""
                btnDisabled: true
                onClicked: popup.copyWallet()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                btnText: qsTr("Cancel")
                iconText: ""
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                underlapTarget: continueButton
                onClicked: popup.actionCancel()
            }
        }
    }
}
