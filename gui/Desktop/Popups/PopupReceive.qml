import QtQuick
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// Where the selected wallet receives: its address in each of its address
// types, the names that name services found for it, the address as a QR
// code and on a printable sheet (printed, saved as an image, e-mailed), the
// device showing the addresses for comparison, and the device checking the
// wallet's password and PIN. Made once by the main window and kept; every
// opening passes {query: {originalAddress, allAddresses}}.
//
// The maker's bounty wallet is never shown, copied or coded without its
// warning. Names from the wallet model and the user's wallet name are shown
// as plain text; the notes under the code are rich text, so the network
// name passes the HTML filter there.
TSPopup {
    id: root

    property string queryAddressFormatted: ""
    property string addressUsedForWalletCheck: ""
    property int selectedWalletType: 0
    property string currentAddressType: ""
    property bool comboActive: false
    property string walletName: ""
    property alias extendDomainList: names.extendDomainList
    property alias domainsModel: names.domainsModel
    property alias numDomains: names.numDomains
    property color pureBlack: "#000000"
    // The notes under the QR code (rich text: "<br>" breaks a line).
    property string notesText: ""
    // Whether the last refreshQr made both codes; otherwise neither image
    // shows a code and a line says why.
    property bool qrFailed: false
    // A capture of the sheet that never delivers (a window that stops
    // rendering) gives the popup back to Close, Escape and Return after
    // this time; its late result is dropped.
    property int captureTimeoutMs: 10000
    // How the sheet is captured: the item's grab, unless a test puts one
    // in place that never answers.
    property var grabSheet: function (item, done) { return item.grabToImage(done) }
    // Asked once: the popup lives as long as the window.
    property bool printerFound: false
    readonly property alias saveDialog: exportDialog
    // How the save dialog opens: the platform's dialog, unless a test,
    // which has none, plays the user's choice.
    property var showSaveDialog: function (dialog) { dialog.visible = true }

    readonly property var bountyList: MakerConfig.bountyWalletAddresses
    readonly property string bountyFirst: bountyList.length > 0 ? bountyList[0] : ""
    readonly property bool bountyFirstAddress: bountyFirst !== "" && addressUsedForWalletCheck === bountyFirst
    property int _captureCount: 0
    // Whether a capture of the sheet runs: only then is the sheet drawn.
    property bool _capturing: false

    popupWidth: buttons.width + 40

    Component.onCompleted: {
        root.printerFound = TSApplication.printerAvailable()
        root.onReturn = function () { root.actionCancel() }
    }

    onQueryChanged: refreshQuery()
    onQueryAddressFormattedChanged: refreshQr()
    onQueryAddressChanged: refreshQr()

    onFullyShown: {
        if (Globals.isCardano) {
            currencyList.setIndex(-1)
            refreshQuery()
        }
    }

    onSelectedWalletTypeChanged: {
        if (root.selectedWalletType < 0)
            return
        const entry = root._entry(root.selectedWalletType)
        if (!entry)
            return
        root.queryAddressFormatted = entry.type !== TSInfo.AT_VelasLegacy ? Globals.decorateAddress(entry.address)
                                                                          : String(entry.address)
    }

    function _addresses() {
        const list = root.query ? root.query.allAddresses : undefined
        return list ? list : null
    }

    function _entry(index) {
        const list = root._addresses()
        return list && index >= 0 && index < list.length ? list[index] : undefined
    }

    function _isBounty(address) {
        return address !== "" && root.bountyList.indexOf(address) >= 0
    }

    // The bounty address as the warning shows it: its ends with "..." between.
    function _shortBounty(address) {
        const front = address.length > 34 ? 18 : 16
        const back = front - 1
        return address.length <= front + back ? address
                                              : address.substring(0, front) + "..." + address.substring(address.length - back)
    }

    function _bountyWarning(fullAddress) {
        return qsTr("THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1").arg(fullAddress)
    }

    function refreshQuery() {
        root.comboActive = false
        currencyList.resetHint()
        currencyList.updateModel()
        const list = root._addresses()
        if (!list)
            return
        if (list.length >= 1) {
            root.queryAddressFormatted = Globals.decorateAddress(list[0].address)
            root.addressUsedForWalletCheck = String(list[0].address)
            if (Globals.isEthereumLike)
                root.queryAddressFormatted = root.queryAddressFormatted.toLowerCase()
        }
        if (list.length < 2)
            return
        addressTypes.clear()
        for (let i = 0; i < list.length; ++i) {
            // The X-address form of a Ripple address is never offered.
            if (list[i].type === TSInfo.AT_XRipple)
                continue
            addressTypes.append({type: list[i].type, name: Globals.translateAddressType(list[i].type), entry: i})
        }
        root.comboActive = addressTypes.count > 1
        root.notesText = ""
        if (Globals.isCardano && !Globals.isToken) {
            currencyList.hint = Globals.translateAddressType(list[1].type)
            root.notesText = "\n\n" + qsTr("Select Shelley type address if you plan to stake %1!")
                .arg(Globals.selectedWalletTicker)
            root.selectedWalletType = 1
            currencyList.setIndex(1)
        } else {
            currencyList.hint = Globals.translateAddressType(list[0].type)
        }
    }

    // Each showing: the notes, the wallet's name and the first address's
    // type; the shown address stays.
    function _showing() {
        root.selectedWalletType = -1
        const network = Globals.parentNetwork(Globals.selectedWalletParentWalletType)
        let notes = qsTr("Please make sure you receive funds on the <br>%1 network!")
            .arg(Globals.isolatedName(Globals.filterHTMLUserInput(network)))
        if (Globals.isEthereumLike && Globals.selectedWalletType !== TSInfo.WT_velas
                && TSApplication.baseType(Globals.selectedWalletParentWalletType) !== TSInfo.BT_ethereumCustom
                && !Globals.isToken)
            notes += "\n\n" + qsTr("Only %1 NFTs are natively supported!").arg(Globals.supportedTokenType())
        const list = root._addresses()
        if (list && list.length > 0) {
            root.currentAddressType = Globals.translateAddressType(list[0].type)
            root.addressUsedForWalletCheck = String(list[0].address)
            const row = TSWallets.findAddress(Globals.selectedWalletType, String(list[0].address))
            const name = row >= 0 ? TSWallets.dataFromRow(row, "userData") : ""
            root.walletName = name === undefined || name === null ? "" : String(name)
            if (Globals.isCardano && !Globals.isToken && list.length > 1) {
                currencyList.hint = Globals.translateAddressType(list[1].type)
                root.currentAddressType = currencyList.hint
                notes += "\n" + qsTr("Select Shelley type address if you plan to stake %1!")
                    .arg(Globals.selectedWalletTicker)
            }
        }
        root.notesText = notes
        currencyList.updateModel()
    }

    // The names as lines for the sheet and the e-mail, each ending with a
    // line break, each name whole (the sheet wraps it); the arguments are
    // what the lines follow.
    function nameLines(address, walletType, lookup) {
        if (lookup !== true)
            return ""
        const found = names.namesOf(walletType, address)
        if (!found)
            return ""
        let lines = ""
        for (let i = 0; i < found.length; ++i)
            lines += names.textOf(found[i].provider) + ": " + names.textOf(found[i].name) + "\n"
        return lines
    }

    // --- QR codes, sheet, print, save, e-mail ---------------------------------

    function refreshQr() {
        let text = root.queryAddressFormatted
        if (root._isBounty(text))
            text = root._bountyWarning(Globals.decorateAddress(text))
        // Dark on light in every theme, on its plate: a scanner reads a code
        // drawn light on dark as nothing.
        const screenMade = TSApplication.makeQRCode(text, root.pureBlack, 0)
        const sheetMade = TSApplication.makeQRCode(text, root.pureBlack, 1)
        qrcode.source = ""
        sheet.qrImage.source = ""
        // A slot that was not written keeps the code of the address before:
        // it must not be shown for this one.
        root.qrFailed = !screenMade || !sheetMade
        if (root.qrFailed)
            return
        qrcode.source = "image://qr/0"
        sheet.qrImage.source = "image://qr/1"
    }

    function screenshot(callback) {
        root.closable = false
        root._capturing = true
        const count = ++root._captureCount
        let started = false
        try {
            started = root.grabSheet(sheet, function (result) {
                if (count !== root._captureCount)
                    return
                captureTimer.stop()
                root._capturing = false
                root.closable = true
                callback(result)
            })
        } catch (error) {
            started = false
        }
        if (started) {
            captureTimer.restart()
        } else {
            ++root._captureCount
            root._capturing = false
            root.closable = true
        }
    }

    // The local path of a file URL, as the error names it.
    function _pathOf(url) {
        const text = String(url)
        const local = text.replace(/^file:\/\/\/(?=[A-Za-z]:\/)/gim, "").replace(/^file:\/\//gim, "")
        try {
            return decodeURIComponent(local)
        } catch (error) {
            return local
        }
    }

    function _saveTo(url) {
        const file = String(url)
        const dot = file.lastIndexOf(".")
        const suffix = dot > file.lastIndexOf("/") ? file.substring(dot + 1).toLowerCase() : ""
        const format = suffix !== "" ? suffix : "png"
        root.screenshot(function (result) {
            // No image data (a suffix no image writer knows) is no saved
            // file either.
            const data = TSApplication.imageToFileData(result.image, format)
            const written = data.byteLength > 0 && TSApplication.writeToFile(file, data)
            if (written)
                return
            const path = root._pathOf(file)
            root.hide(function () {
                Globals.popupAlert({
                    titleText: qsTr("Error"),
                    bodyText: qsTr("Couldn't write to file: ") + Globals.filterHTMLUserInput(path)
                })
            }, true)
        })
        exportDialog.selectedFile = ""
    }

    // Every part the user or the wallet gives is percent-encoded, so no
    // name or address can end the body or add a header to the message.
    function mailLink() {
        const encode = encodeURIComponent
        const network = Globals.parentNetwork(Globals.selectedWalletParentWalletType)
        return "mailto:?body=" + encode(qsTr("Please send me")) + "%3A%20%20"
                + encode(Globals.unfilterHTMLUserInput(Globals.selectedWalletName)) + "%0A"
                + encode(qsTr("To my address")) + "%3A%20%20%20" + encode(root.queryAddressFormatted) + "%0A"
                + encode(root.nameLines(root.queryAddressFormatted, Globals.selectedWalletType,
                                        AppSettings.addressDomainLookup)) + "%0A"
                + encode(qsTr("Please make sure you send funds to %1 network!").arg(Globals.isolatedName(network)))
    }

    // --- The wallet check ------------------------------------------------------

    function _checkPassword(password) {
        if (Globals.isCardano) {
            const wallet = Globals.findWallet(Globals.selectedWalletType, root.addressUsedForWalletCheck)
            if (wallet === -1 || !wallet || !wallet.address) {
                // No row of this device holds the address: nothing to ask
                // the device about.
                TSApplication.wipe(password)
                verifyButton.active = false
                Handlers.unclosableSetDataPopup = null
                Globals.popupAlert({
                    titleText: qsTr("ERROR"),
                    bodyText: qsTr("This wallet was not found on the device.")
                })
                root.show(false)
                root.forceVisible = true
                return
            }
            root.addressUsedForWalletCheck = String(wallet.address)
        }
        Handlers.unclosableSetDataPopup = Globals.popupAlert({
            inverted: true,
            closable: false,
            titleText: qsTr("Device action required"),
            bodyText: qsTr("Please enter the wallet PIN on your Tessaro to verify the password and pin of the wallet.")
        })
        TSWallets.checkWalletPassword(Globals.selectedWalletType, root.addressUsedForWalletCheck, password)
        TSApplication.wipe(password)
    }

    function _askPassword() {
        Globals.popupPassword({
            query: {type: Globals.selectedWalletType, address: root.addressUsedForWalletCheck,
                    hint: qsTr("Wallet password")},
            titleText: qsTr("Verify wallet"),
            bodyText: qsTr("Enter the password to verify that the wallet password and pin are correct."),
            sequenced: false,
            confirmCallback: function (password) {
                root._checkPassword(password)
                password = ""
            },
            closeCallback: function () {
                verifyButton.active = false
                Handlers.unclosableSetDataPopup = null
                root.show(false)
                root.forceVisible = true
            }
        })
    }

    ListModel {
        id: addressTypes
    }

    Timer {
        id: captureTimer
        interval: root.captureTimeoutMs
        repeat: false
        onTriggered: {
            ++root._captureCount
            root._capturing = false
            root.closable = true
        }
    }

    PopupTitleModern {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Receive")
        titleUpperText: Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
        titleBottomText: Globals.parentNetwork(Globals.selectedWalletParentWalletType)
        onVisibleChanged: {
            if (visible)
                root._showing()
        }
    }

    MonteText {
        id: walletItem
        objectName: "walletItem"
        anchors.top: title.bottom
        anchors.topMargin: -30
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        pixelSize: 15
        color: Colors.textlowkey
        visible: root.walletName !== ""
        // Isolated: a name an older version let hold an override cannot
        // turn the line around.
        text: qsTr("Wallet name: %1").arg(Globals.isolatedName(root.walletName))
    }

    MonteText {
        id: addressFromLabel
        objectName: "addressFromLabel"
        anchors.top: walletItem.visible ? walletItem.bottom : title.bottom
        anchors.topMargin: walletItem.visible ? 10 : -30
        anchors.horizontalCenter: parent.horizontalCenter
        pixelSize: 15
        color: Colors.textlowkey
        text: qsTr("Wallet address:")
    }

    MonteText {
        id: addressFrom
        objectName: "addressFrom"

        property string cleanBountyWallet: root.queryAddressFormatted

        anchors.top: addressFromLabel.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        pixelSize: 15
        color: Colors.textlowkey
        font.capitalization: Globals.isEthereumLike ? Font.AllLowercase : Font.MixedCase
        text: {
            let shown = addressFrom.cleanBountyWallet
            for (let i = 0; i < root.bountyList.length; ++i) {
                const bounty = root.bountyList[i]
                const at = shown.indexOf(bounty)
                if (at >= 0)
                    shown = shown.substring(0, at) + root._bountyWarning(root._shortBounty(bounty))
                            + shown.substring(at + bounty.length)
            }
            return shown
        }

        function copy() {
            if (root._isBounty(root.queryAddressFormatted)) {
                addressCopyTooltip.context = qsTr("You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!")
                TSApplication.clipboard = root._bountyWarning(Globals.decorateAddress(root.queryAddressFormatted))
            } else {
                TSApplication.clipboard = addressFrom.text
                addressCopyTooltip.context = qsTr("COPIED!")
            }
        }

        // A Tab stop read as the address; Space, Return or the copy keys
        // copy it as a click does.
        MakeClickable {
            id: addressCopyToClipboardMouseArea
            objectName: "addressCopyToClipboardMouseArea"
            keyName: addressFrom.text
            onContainsMouseChanged: addressCopyTooltip.context = qsTr("COPY ADDRESS")
            onActiveFocusChanged: addressCopyTooltip.context = qsTr("COPY ADDRESS")
            onClicked: addressFrom.copy()
        }

        TSTooltip {
            id: addressCopyTooltip
            objectName: "addressCopyTooltip"
            anchorTo: addressFrom
            direction: topDirection
            showCondition: addressCopyToClipboardMouseArea.containsMouse || addressCopyToClipboardMouseArea.activeFocus
            context: qsTr("COPY ADDRESS")
        }
    }

    // The keys to copy copy the address while the popup has the keyboard;
    // a field with the keyboard takes them for its own text first.
    Shortcut {
        sequences: [StandardKey.Copy]
        context: Qt.WindowShortcut
        enabled: root._holdsKeyboard
        onActivated: addressFrom.copy()
    }

    MonteText {
        id: verifyAddress
        objectName: "verifyAddress"
        anchors.top: addressFrom.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        pixelSize: 15
        bold: true
        color: Colors.highlightText
        visible: !Globals.isViewOnlyMode
        text: qsTr("Click here to verify addresses on your Tessaro")

        MakeClickable {
            id: verifyAddressArea
            objectName: "verifyAddressArea"
            keyName: verifyAddress.text
            onClicked: {
                root.closable = false
                verifyAddress.enabled = false
                verifyAddress.text = qsTr("Confirm addresses on your Tessaro")
                cancel.btnDisabled = true
                verifyAddress.askedOf = Globals.selectedDevice
                TSWallets.displayAddress(Globals.selectedWalletType, root.query.originalAddress)
            }
        }

        // The device asked to show the addresses, until its answer; -1 when
        // none.
        property int askedOf: -1

        // Any answer, whoever asked and whatever it says, ends the wait. The
        // answer to this popup's request is told unless the device showed
        // the addresses or the user refused there: a failure the link's
        // return alone told was taken for addresses verified.
        Connections {
            target: TSWallets
            function onAddressDisplayed(err, device) {
                verifyAddress.text = qsTr("Click here to verify addresses on your Tessaro")
                root.closable = true
                verifyAddress.enabled = true
                cancel.btnDisabled = false
                const ours = verifyAddress.askedOf !== -1 && verifyAddress.askedOf === Number(device)
                if (!ours)
                    return
                verifyAddress.askedOf = -1
                const code = Number(err)
                if (!Globals.deviceStillUnlocked(device)) {
                    // The popup went with the device.
                    if (Globals.endedByRemoval(code, device))
                        Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected while it was to show the addresses, so they were not verified. Before you share an address, verify it on your Tessaro once it is connected and unlocked."))
                    else if (code === TSInfo.EC_NO_ERROR)
                        Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected right after it showed the addresses and you confirmed them there."))
                    else
                        Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected after it answered that the addresses were not shown, so they were not verified: %1").arg(Globals.parseError(code, "onAddressDisplayed")))
                    return
                }
                if (code === TSInfo.EC_NO_ERROR || code === TSInfo.EC_USER_CANCELLED_AUTH)
                    return
                const body = qsTr("Your Tessaro did not show the addresses, so they were not verified: %1")
                        .arg(Globals.parseError(code, "onAddressDisplayed"))
                root.hide(function () {
                    Globals.popupAlert({titleText: qsTr("ERROR"), bodyText: body})
                    root.show(false)
                    root.forceVisible = true
                }, true)
            }
        }
    }

    ReceiveNames {
        id: names
        objectName: "names"
        anchors.top: verifyAddress.visible ? verifyAddress.bottom : addressFrom.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        address: root.queryAddressFormatted
    }

    MonteText {
        id: addressTypeLabel
        objectName: "addressTypeLabel"
        anchors.top: names.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        pixelSize: 15
        color: Colors.textlowkey
        visible: root.comboActive
        text: qsTr("Address type:")
    }

    TSComboBoxNew {
        id: currencyList
        objectName: "currencyList"
        // Read by its label, the entry shown being its value.
        accessibleName: Globals.readerText(addressTypeLabel.text)
        anchors.top: addressTypeLabel.bottom
        anchors.topMargin: 15
        anchors.horizontalCenter: parent.horizontalCenter
        // Half the popup, or as wide as the chosen type's name needs beside
        // the box's margins and arrow ("Native Segwit Pubkey Hash (P2WPKH)",
        // a larger text zoom), up to the popup's width less its margins.
        width: Math.min(parent.width - 40, Math.max(parent.width / 2, choiceWidth.advanceWidth + 14 + 30 + padding
                                                                       + 2 * (indicator.width + spacing)))
        height: 33
        // The type's design size: the box's text takes the zoom itself,
        // and a size already zoomed was zoomed twice.
        fontSizze: 14
        opacity: 0.8
        visible: root.comboActive

        TextMetrics {
            id: choiceWidth
            // The box's text as drawn (MonteText at the type's size).
            font.family: Style.monte.font.family
            font.weight: Style.monte.font.weight
            font.styleName: Style.monte.font.styleName
            font.pixelSize: Globals.textPixelSize(currencyList.fontSizze)
            text: currencyList.displayText
        }
        inputModel: addressTypes
        useExistingModel: false
        showString: "name"
        setting: "currentAddrType"
        showStickyElement: false
        darker: true

        onSettingApplied: function (setting, value, idx) {
            const row = idx >= 0 && idx < addressTypes.count ? addressTypes.get(idx) : null
            const index = row ? row.entry : idx
            const entry = root._entry(index)
            root.selectedWalletType = index
            if (entry)
                root.currentAddressType = Globals.translateAddressType(entry.type)
        }
    }

    // The code's light ground with its quiet zone, as on the sheet: at least
    // four modules of the smallest code (21 wide) around it, more of any
    // larger one. Without a code the line that says why stands on the
    // popup's own ground.
    Rectangle {
        id: qrPlate
        objectName: "qrPlate"
        anchors.top: root.comboActive ? currencyList.bottom : names.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: qrcode.width + 2 * Math.ceil(4 * qrcode.width / 21)
        height: width
        color: root.qrFailed ? "transparent" : "#FFFFFF"

        Image {
            id: qrcode
            objectName: "qrcode"
            anchors.centerIn: parent
            width: 150
            height: 150
            cache: false
            asynchronous: true
            smooth: false
            mipmap: false
            antialiasing: false
            onStatusChanged: {
                if (status === Image.Error)
                    source = ""
            }

            MonteText {
                id: qrError
                objectName: "qrError"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                pixelSize: 15
                color: Colors.textlowkey
                visible: root.qrFailed
                text: qsTr("No QR code can be made of this address.")
            }
        }
    }

    MonteText {
        id: addressFromLabel2
        objectName: "addressFromLabel2"
        anchors.top: qrPlate.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        // Within the panel, over more lines where its own do not fit: at 1.5
        // German's note ran past the panel's edges and was cut there.
        width: Math.min(root.width * 4 / 5, parent.width)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        pixelSize: 15
        color: Colors.textlowkey
        text: root.notesText
    }

    MonteText {
        id: verifyWalletText
        objectName: "verifyWalletText"
        anchors.top: addressFromLabel2.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        // Within the panel: a line as wide as the window would run past
        // the panel's edges.
        width: Math.min(root.width * 0.8, parent.width)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        pixelSize: 15
        color: Colors.textlowkey
        text: qsTr("As a good practice, we recommend you to verify wallet before receiving funds.")
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: root
        anchors.top: verifyWalletText.bottom
        anchors.topMargin: 5

        Item {
            id: buttons
            objectName: "buttons"
            width: childrenRect.width
            height: childrenRect.height

            PopupStandardButton {
                id: verifyButton
                objectName: "verifyButton"

                property bool active: false

                iconText: ""
                btnText: qsTr("Verify wallet")
                btnDisabled: root.bountyFirstAddress || Globals.isViewOnlyMode
                disabledTooltip: Globals.isViewOnlyMode
                                 ? qsTr("Not available in View only mode")
                                 : qsTr("THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!")
                onClicked: {
                    root.hide(function () {
                        verifyButton.active = true
                        root._askPassword()
                    }, true)
                    verifyButton.active = false
                }

                Connections {
                    target: TSWallets
                    function onPasswordChecked(err, device, walletType, address) {
                        if (!verifyButton.active)
                            return
                        const code = err
                        const result = function () {
                            if (code === TSInfo.EC_NO_ERROR)
                                Globals.popupAlert({
                                    titleText: qsTr("SUCCESS"),
                                    bodyText: qsTr("Both the wallet PIN and wallet Password are correct.")
                                })
                            else
                                Globals.popupAlert({
                                    titleText: qsTr("ERROR"),
                                    bodyText: Globals.parseError(code, "onPasswordChecked")
                                })
                        }
                        const waiting = Handlers.unclosableSetDataPopup
                        Handlers.unclosableSetDataPopup = null
                        if (waiting)
                            waiting.hide(result, true)
                        else
                            result()
                        root.show(false)
                        root.forceVisible = true
                        verifyButton.active = false
                    }
                }
            }

            PopupStandardButton {
                id: mailButton
                objectName: "mailButton"
                z: -1
                underlapTarget: verifyButton
                iconText: ""
                btnText: qsTr("Email")
                btnDisabled: root.bountyFirstAddress
                disabledTooltip: qsTr("THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!")
                onClicked: Globals.openLink(root.mailLink())
            }

            PopupStandardButton {
                id: printButton
                objectName: "printButton"
                z: -2
                underlapTarget: mailButton
                visible: root.printerFound
                iconText: ""
                btnText: qsTr("Print")
                btnDisabled: root.bountyFirstAddress
                disabledTooltip: qsTr("THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!")
                onClicked: root.screenshot(function (result) { TSApplication.print(result.image) })
            }

            PopupStandardButton {
                id: downloadButton
                objectName: "downloadButton"
                z: -3
                underlapTarget: root.printerFound ? printButton : mailButton
                iconText: ""
                btnText: qsTr("Save")
                btnDisabled: root.bountyFirstAddress
                disabledTooltip: qsTr("THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!")
                onClicked: {
                    root.showSaveDialog(exportDialog)
                    exportDialog.selectedFile = ""
                }

                TSQuickFileDialog {
                    id: exportDialog
                    objectName: "exportDialog"
                    title: qsTr("Please choose a destination")
                    textZoom: Globals.pixelScaleFactor
                    fileMode: TSQuickFileDialog.SaveFile
                    defaultSuffix: "png"
                    nameFilters: [qsTr("Image files (*.png)"), qsTr("All files (*)")]
                    acceptLabel: qsTr("Save image")
                    visible: false
                    onAccepted: root._saveTo(exportDialog.chosenFile)
                    onRejected: exportDialog.selectedFile = ""
                    // Where the backup, import and restore dialogs start;
                    // from then on where the user went last.
                    Component.onCompleted: {
                        const pictures = TSApplication.picturesFolder()
                        if (pictures !== "")
                            exportDialog.currentFolder = pictures
                    }
                }
            }

            PopupStandardButton {
                id: cancel
                objectName: "cancel"
                z: -4
                underlapTarget: downloadButton
                iconText: ""
                btnText: qsTr("Close")
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                disabledTooltip: verifyAddress.text
                onClicked: root.actionCancel()
            }
        }
    }

    // Far outside the window, laid out with the popup and captured for
    // printing and saving. It is drawn only while a capture renders it: a
    // grab draws what is visible, and shown at rest its texts were on the
    // screen for keyboard focus and screen readers, which read a second
    // title and address no user can see.
    Item {
        id: sheetHolder
        objectName: "sheetHolder"
        x: 5000000
        visible: root._capturing
        width: 0
        height: 0

        ReceiveSheet {
            id: sheet
            objectName: "sheet"
            titleText: qsTr("%1 on %2 network").arg(title.titleText)
                .arg(Globals.isolatedName(Globals.findCurrency(Globals.selectedWalletType).name))
            address: root.queryAddressFormatted
            nameLines: root.nameLines(root.queryAddressFormatted, Globals.selectedWalletType,
                                      AppSettings.addressDomainLookup)
            typeLabelShown: root.comboActive
            typeName: root.currentAddressType
            ink: root.pureBlack
        }
    }
}
