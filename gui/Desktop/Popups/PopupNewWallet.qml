import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// Has the unlocked device create a wallet of one wallet type, or import one
// from a private key ("Advanced options", in advanced mode): a description,
// the wallet password twice and, when importing, the key. Create hides the
// form behind an alert the user cannot close while the device asks for the
// new wallet's PIN; the result comes back as TSWallets.walletCreated under
// the request's own ui id. After a success the user may check the new
// wallet's password and PIN on the device; the wallet is then selected
// (unless the opener keeps its own selection), its password stored for
// biometric unlock where the user asked for that and biometry is there, and
// the opener gets the new address.
//
// Every way of adding a wallet ends here; the one popup object serves them
// all. Passwords and keys are overwritten as soon as the device call has
// taken them, and every field is emptied.
TSPopup {
    id: root

    property bool privateKeyImport: false
    // The wallet type to create (a TSInfo::WalletTypeE number).
    property var selectedCurrency: null
    readonly property bool _hasType: selectedCurrency !== null && selectedCurrency !== undefined
    readonly property var currencyIndex: _hasType ? Globals.findRowIndexByMatching(TSCurrencies, "type", selectedCurrency)
                                                  : undefined
    // The Cardano family takes long private keys.
    readonly property bool longPrivateKey: _hasType && selectedCurrency !== -1
                                           && TSApplication.baseType(selectedCurrency) === TSInfo.BT_cardano
    // The repeated password as Create took it, for the biometric save.
    property string pass: ""
    // The network the wallet type belongs to (a token's network).
    readonly property string _networkName: currencyIndex === undefined ? ""
        : TSCurrencies.currencyName(TSCurrencies.dataFromRow(currencyIndex, "parentType"))
    readonly property string eosNotice:
        qsTr("Tessaro is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. <br><br>More details available <a href=\"%1\">here</a>")
            .arg(MakerConfig.eosDeprecationArticle)

    onQueryChanged: root.privateKeyImport = !!root.query && root.query.privateKeyImport === true

    function _refuse(title, body) {
        root.hide(function () { Globals.popupAlert({titleText: title, bodyText: body}) }, true)
    }

    // The rules of every opening; a popup only moved out of sight for a
    // device action (forceVisible false) stays visible and runs none.
    function _opened() {
        if (Globals.isViewOnlyMode) {
            _refuse(qsTr("ERROR"), qsTr("This function is not available in View only mode!"))
            return
        }
        if (Globals.isEOS) {
            _refuse(qsTr("Error"), root.eosNotice)
            return
        }
        root.selectedCurrency = root.query ? root.query.walletType : undefined
        advancedStuff.deployed = false
        root.forceVisible = true
        manualMode.checked = false
        addNewQuorle.invalidInput = false
        descriptionRoom.forget()
        if (root.selectedCurrency === TSInfo.WT_eos) {
            _refuse(qsTr("Error"), root.eosNotice)
            return
        }
        // The keyboard in the first field the form shows, where the user
        // starts typing: the description's label took it, no control, and
        // the first Tab stop a reader found was the last.
        root._firstField().forceFocus()
    }

    function _firstField() {
        return root.privateKeyImport ? privateKeyField : descriptionField
    }

    onVisibleChanged: {
        if (root.visible)
            root._opened()
        else
            label2.forceActiveFocus()
    }

    // The temporary ui id that ties the device's answer to this request.
    function _newUiId() {
        return Globals.getUniqueId() + ":" + Number(root.selectedCurrency) + ":" + descriptionField.value + ":"
                + Date.now()
    }

    function verifyPassword(address, userData, walletType) {
        const base = TSApplication.baseType(walletType)
        const shown = base === TSInfo.BT_ethereum || base === TSInfo.BT_ethereumCustom ? "0x" + address : address
        Globals.popupPassword({
            query: {type: root.selectedCurrency, address: address, hint: qsTr("Wallet password")},
            bodyText: qsTr("Enter the password to verify that the wallet password and pin are correct.<br>\nWallet address: %1<br>\nWallet name: %2")
                      .arg(Globals.filterHTMLUserInput(shown)).arg(Globals.isolatedName(Globals.filterHTMLUserInput(userData))),
            titleText: qsTr("Verify wallet"),
            sequenced: true,
            confirmCallback: function (password, query) {
                root.hide(function () {
                    addNewQuorle.internalUnclosablePopup = Globals.popupAlert({
                        inverted: true, closable: false, titleText: qsTr("Device action required"),
                        bodyText: qsTr("Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.")
                    })
                    // The alert may still be loading: the check is ours all
                    // the same.
                    addNewQuorle.verifyPending = true
                    TSWallets.checkWalletPassword(root.selectedCurrency, address, password)
                    TSApplication.wipe(password)
                    password = ""
                }, true)
            }
        })
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        inverted: root.inverted
        titleText: root.privateKeyImport ? qsTr("Import %1 private key").arg(root._networkName)
                 : root.currencyIndex === undefined ? qsTr("Create new wallet")
                 : qsTr("Create new %1 wallet").arg(root._networkName)
    }

    Column {
        id: body
        objectName: "body"
        anchors.top: title.bottom
        anchors.topMargin: 25
        width: parent.width
        spacing: 25

        MonteText {
            objectName: "notice"
            width: parent.width
            text: qsTr("Wallet password and PIN are optional but strongly recommended for added security!")
            pixelSize: 14
            color: Colors.yellow
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        GridLayout {
            id: grid
            objectName: "grid"
            x: 3
            width: parent.width - 6
            columns: 2
            columnSpacing: 10
            rowSpacing: 15
            visible: root._hasType

            TSInputLabel {
                id: label1
                objectName: "label1"
                inputPrompt: qsTr("Private key:")
                visible: root.privateKeyImport
            }

            TSSearch {
                id: privateKeyField
                objectName: "privateKeyField"
                accessibleName: Globals.readerText(label1.inputPrompt)
                visible: root.privateKeyImport
                pass: true
                showLupeIcon: false
                maximumLength: root.longPrivateKey ? 300 : 80
                height: 33
                Layout.preferredHeight: 33
                Layout.fillWidth: true
                err: label1.badInput
                onBadInputShown: (e) => label1.showBadInput(e)
                onBadInputHidden: label1.hideBadInput()
                // Return in a field presses Create, as Return in the popup does.
                onEnterDown: addNewQuorle.forceClick()
                onSearchQuery: privateKeyImportDebouncer.input()
            }

            TSInputLabel {
                id: label2
                objectName: "label2"
                inputPrompt: qsTr("Wallet description:")
            }

            TSSearch {
                id: descriptionField
                objectName: "descriptionField"
                accessibleName: Globals.readerText(label2.inputPrompt)
                showLupeIcon: false
                placeholder: qsTr("eg. 'My favourite wallet'")
                // The wallet's name: the device keeps 32 bytes of UTF-8, and
                // no limit of characters comes first (it would cut a paste
                // between a letter and its accent).
                validator: descriptionRoom.validator
                maximumLength: descriptionRoom.maximumLength
                enabled: root._hasType
                height: 33
                Layout.preferredHeight: 33
                Layout.fillWidth: true
                err: label2.badInput
                onBadInputShown: (e) => label2.showBadInput(e)
                onBadInputHidden: label2.hideBadInput()
                onEnterDown: addNewQuorle.forceClick()
            }

            // A wallet may be made without a name.
            NameRoom {
                id: descriptionRoom
                objectName: "descriptionRoom"
                name: descriptionField.value
                bytes: 32
                required: false
                Layout.columnSpan: 2
                Layout.fillWidth: true
            }

            TSInputLabel {
                id: label3
                objectName: "label3"
                inputPrompt: qsTr("Wallet password:")
            }

            TSSearch {
                id: passwordField
                objectName: "passwordField"
                accessibleName: Globals.readerText(label3.inputPrompt)
                pass: true
                showLupeIcon: false
                enabled: root._hasType
                height: 33
                Layout.preferredHeight: 33
                Layout.fillWidth: true
                err: label3.badInput
                onBadInputShown: (e) => label3.showBadInput(e)
                onBadInputHidden: label3.hideBadInput()
                onEnterDown: addNewQuorle.forceClick()
            }

            TSInputLabel {
                id: label4
                objectName: "label4"
                inputPrompt: qsTr("Repeat wallet password:")
            }

            TSSearch {
                id: passwordConfirmField
                objectName: "passwordConfirmField"
                accessibleName: Globals.readerText(label4.inputPrompt)
                pass: true
                showLupeIcon: false
                enabled: root._hasType
                height: 33
                Layout.preferredHeight: 33
                Layout.fillWidth: true
                err: label4.badInput
                onBadInputShown: (e) => label4.showBadInput(e)
                onBadInputHidden: label4.hideBadInput()
                onEnterDown: addNewQuorle.forceClick()
            }
        }
    }

    // The key is checked once typing pauses: the field's 200 ms and 500 ms
    // more here.
    Debounce {
        id: privateKeyImportDebouncer
        interval: 500
        onOutput: {
            if (!TSApplication.isInputValid(root.selectedCurrency, TSInfo.IT_privateKey, privateKeyField.value)) {
                privateKeyField.showBadInput(qsTr("Please enter a valid private key"))
                addNewQuorle.invalidInput = true
            } else {
                addNewQuorle.invalidInput = false
                privateKeyField.hideBadInput()
            }
        }
    }

    Row {
        id: advancedRow
        objectName: "advancedRow"
        anchors.top: body.bottom
        anchors.topMargin: 25
        x: 3
        spacing: 5
        visible: root._hasType
        height: visible ? implicitHeight : 0

        MonteText {
            id: advancedText
            objectName: "advancedText"
            text: qsTr("Advanced options")
            pixelSize: 14
            color: Colors.highlightText

            MakeClickable {
                objectName: "advancedArea"
                onClicked: root._advancedClicked()
            }
        }

        Image {
            objectName: "advancedArrow"
            anchors.verticalCenter: advancedText.verticalCenter
            width: 14
            height: 14
            sourceSize.width: 14
            sourceSize.height: 14
            source: "image://icons/" + (advancedStuff.deployed ? "up" : "right") + "#" + String(advancedText.color)
        }
    }

    function _advancedClicked() {
        if (AppSettings.advancedMode) {
            advancedStuff.deployed = !advancedStuff.deployed
            return
        }
        root.hide(function () {
            Globals.popupConfirm({
                titleText: qsTr("Info"),
                bodyText: qsTr("You must enable Advanced mode in \"Settings/Application Settings/Preferences\" first!"),
                okButtonText: qsTr("Open settings"),
                timedConfirm: false,
                confirmCallback: function () {
                    Globals.switchView("settings")
                    Globals.showSettings(Settings.DialogType.Preferences)
                },
                closeCallback: function () {
                    root.show(false, function () {
                        root.forceVisible = true
                        Globals.allowAnyTSButtons = true
                    })
                }
            })
        }, true)
    }

    TSDetailsWindow {
        id: advancedStuff
        objectName: "advancedStuff"
        anchors.top: advancedRow.bottom
        x: 3
        width: parent.width
        visible: root._hasType

        CustomCheckbox {
            id: manualMode
            objectName: "manualMode"
            label: qsTr("Import wallet")
            labelSize: 12
            padding: 9
            enabled: AppSettings.advancedMode && advancedStuff.deployed
            onCheckedChanged: {
                root.privateKeyImport = manualMode.checked
                addNewQuorle.invalidInput = false
            }
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: root
        topOffset: 5
        anchors.top: advancedStuff.bottom

        // The device-action alert of the creation under way.
        property var unclosablePopup

        PopupStandardButtonWithCancel {
            id: addNewQuorle
            objectName: "addNewQuorle"

            property bool invalidInput: false
            // The device-action alert of the verification under way; null
            // when none.
            property var internalUnclosablePopup: null
            property bool verifyPending: false
            property var verifyErrorCode
            property string address: ""
            property string userData: ""

            popupRoot: root
            btnText: qsTr("Create")
            btnDisabled: invalidInput || !root._hasType || !descriptionRoom.fits
            btnDisabledTooltip: !root._hasType ? qsTr("Select currency first.")
                                : invalidInput ? qsTr("Please enter a valid private key")
                                : descriptionRoom.reason

            Component.onCompleted: root.onReturn = function () { addNewQuorle.forceClick() }

            onClicked: {
                if (passwordField.value !== passwordConfirmField.value) {
                    passwordConfirmField.showBadInput(qsTr("Passwords don't match!"))
                    return
                }
                if (privateKeyField.visible
                        && !TSApplication.isInputValid(root.selectedCurrency, TSInfo.IT_privateKey, privateKeyField.value)) {
                    privateKeyField.showBadInput(qsTr("Please enter a valid private key"))
                    return
                }
                root.pass = passwordConfirmField.value
                addNewQuorle.createAccount()
            }

            function createAccount() {
                connections.listenActive = true
                connections.listenForTempId = root._newUiId()
                connections.listenForType = root.selectedCurrency
                connections.listenForDevice = Globals.selectedDevice
                root.forceVisible = false
                root.hide(function () {
                    formButtons.unclosablePopup = Globals.popupAlert({
                        inverted: true, closable: false, titleText: qsTr("Device action required"),
                        bodyText: qsTr("Enter a Wallet PIN on the device that will be used for this new wallet.")
                    })
                    if (root.privateKeyImport)
                        TSWallets.createWallet(root.selectedCurrency, passwordField.value, descriptionField.value, {},
                                               connections.listenForTempId, privateKeyField.value)
                    else
                        TSWallets.createWallet(root.selectedCurrency, passwordField.value, descriptionField.value, {},
                                               connections.listenForTempId)
                    TSApplication.wipe(passwordField.value)
                    descriptionField.changeValueTo("")
                    passwordField.changeValueTo("")
                    passwordConfirmField.changeValueTo("")
                    TSApplication.wipe(privateKeyField.value)
                    privateKeyField.changeValueTo("")
                    passwordConfirmField.hideBadInput()
                    privateKeyField.hideBadInput()
                    passwordField.hideBadInput()
                }, true)
            }

            Connections {
                id: connections
                objectName: "connections"
                target: TSWallets

                property bool listenActive: false
                property string listenForTempId: ""
                property var listenForType
                // The device asked to create the wallet.
                property int listenForDevice: -1
                // The creation's failure is on screen, the form parked
                // behind it.
                property bool failureShown: false

                function onWalletCreated(err, device, walletType, address, displayName, userData, uiId) {
                    const alert = connections.listenActive ? Globals.heldDeviceAlert(formButtons.unclosablePopup)
                                                           : formButtons.unclosablePopup
                    if (alert)
                        alert.hide()
                    if (!connections.listenActive)
                        return
                    addNewQuorle.address = address
                    addNewQuorle.userData = userData
                    let next = undefined
                    if (uiId === connections.listenForTempId && err === TSInfo.EC_NO_ERROR)
                        next = function () { root._showSuccess(walletType, address) }
                    else if (uiId === connections.listenForTempId)
                        next = function () {
                            root.forceVisible = false
                            connections.failureShown = true
                            Globals.popupAlert({
                                titleText: qsTr("ERROR"),
                                bodyText: Globals.parseError(err, "onWalletCreated"),
                                anyCallback: function () {
                                    connections.failureShown = false
                                    if (!root._deviceStillUnlocked()) {
                                        root._letGo()
                                        return
                                    }
                                    root.show(false, function () {
                                        root.forceVisible = true
                                        Globals.allowAnyTSButtons = true
                                    })
                                }
                            })
                        }
                    if (alert)
                        alert.hide(next, true)
                    else if (next)
                        next()
                    connections.listenActive = false
                }
            }

            Connections {
                objectName: "verifyConnections"
                target: TSWallets

                function onPasswordChecked(err, device, walletType, address, displayName) {
                    if (!addNewQuorle.internalUnclosablePopup && !addNewQuorle.verifyPending)
                        return
                    const alert = Globals.heldDeviceAlert(addNewQuorle.internalUnclosablePopup)
                    // Once handled, checks started elsewhere are not ours.
                    addNewQuorle.internalUnclosablePopup = null
                    addNewQuorle.verifyPending = false
                    addNewQuorle.verifyErrorCode = err
                    addNewQuorle.address = address
                    const showResult = function () {
                        if (addNewQuorle.verifyErrorCode === TSInfo.EC_NO_ERROR) {
                            Globals.popupAlert({titleText: qsTr("SUCCESS"),
                                                bodyText: qsTr("Both the wallet PIN and wallet password are correct.")})
                            return
                        }
                        const code = addNewQuorle.verifyErrorCode
                        Globals.popupAlert({
                            titleText: qsTr("ERROR"),
                            bodyText: Globals.parseError(code, "onPasswordChecked"),
                            confirmCallback: function () {
                                if (code === TSInfo.EC_USER_CANCELLED_AUTH || !root._deviceStillUnlocked())
                                    return
                                root.hide(function () {
                                    root.verifyPassword(addNewQuorle.address, addNewQuorle.userData, walletType)
                                }, true)
                            }
                        })
                    }
                    if (alert)
                        alert.hide(showResult, true)
                    else
                        showResult()
                }
            }

            Connections {
                objectName: "bioConnections"
                target: Handlers

                function onBioPassIsAvailable(window, a) {
                    if (window !== "addWallet")
                        return
                    if (!Handlers.availabilityBio)
                        return
                    const password = root.pass
                    root.pass = ""
                    Handlers.biometrySavePassword(Globals.selectedDevice, root.selectedCurrency, addNewQuorle.address,
                                                  password, true)
                    TSApplication.wipe(password)
                }
            }
        }
    }

    // Whether the device this form works with is still the unlocked one:
    // nothing of the form comes back over the lock screen, nor for another
    // device chosen there since.
    function _deviceStillUnlocked() {
        return Globals.deviceStillUnlocked(connections.listenForDevice)
    }

    // The form parked out of sight for the device goes for good; its next
    // opening starts afresh.
    function _letGo() {
        root.forceVisible = true
        root.visible = false
    }

    // The device in use was pulled out: a creation or a check that waits
    // for it ends here, so that the vanished device's late answer is
    // dropped and the form is not brought back over the lock screen, and a
    // creation's end is told once. A failure the vanished device answered
    // before its removal was heard goes with the removal (which hides every
    // popup) and is told the same way.
    Connections {
        objectName: "removalConnections"
        target: TSDevices
        function onCurrentRemoved() {
            const creating = connections.listenActive || connections.failureShown
            connections.listenActive = false
            connections.failureShown = false
            formButtons.unclosablePopup = null
            addNewQuorle.internalUnclosablePopup = null
            addNewQuorle.verifyPending = false
            if (!root.forceVisible)
                root._letGo()
            if (creating)
                Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your wallet list shows whether the wallet was created."))
        }
    }

    function _showSuccess(walletType, address) {
        Globals.popupConfirm({
            titleText: qsTr("SUCCESS"),
            bodyText: qsTr("Wallet created!") + "<br><br><font color=\"" + Colors.yellow + "\">"
                      + qsTr("Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!")
                      + "</font><br><br>" + qsTr("We advise you to verify your wallet password/PIN before proceeding."),
            okButtonText: qsTr("Verify wallet"),
            cancelButtonText: qsTr("Finish"),
            noButtons: false,
            sequenced: true,
            confirmCallback: function () {
                if (!root._deviceStillUnlocked())
                    return
                root.forceVisible = false
                root.hide(function () {
                    root.verifyPassword(addNewQuorle.address, addNewQuorle.userData, walletType)
                }, true)
            },
            anyCallback: function () { root._handBack(address) }
        })
    }

    // The end of a successful creation: the new wallet is selected unless
    // the opener keeps its selection, then the opener hears of it.
    function _handBack(address) {
        const opener = {confirm: root.confirmCallback, any: root.anyCallback}
        if (!(root.query && root.query.noSwitchWallet === true)) {
            let type
            for (let row = 0; row < TSCurrencies.rowCount(); ++row) {
                if (Number(TSCurrencies.dataFromRow(row, "type")) === Number(connections.listenForType)) {
                    type = TSCurrencies.dataFromRow(row, "type")
                    break
                }
            }
            // A type no currency row has: nothing to select.
            if (type !== undefined) {
                Handlers.biometryStatus("addWallet", Globals.selectedDevice, type, address)
                Globals.selectWallet(type)
            }
        }
        if (typeof opener.confirm === "function") {
            opener.confirm(addNewQuorle.address)
            root.forceVisible = true
            root.visible = false
        }
        if (typeof opener.any === "function")
            opener.any()
        root.forceVisible = true
        root.visible = false
    }
}
