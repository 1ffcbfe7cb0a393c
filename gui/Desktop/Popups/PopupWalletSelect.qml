import QtQuick
import com.quennic.tessaro 1.0

// The second step of the money actions and the wallet chooser of the
// delegation flows: one wallet of one currency on the unlocked device. A
// choice goes on by itself (Continue's clicked), to the opener's callback
// or to the next popup of the menu action; only a wallet with nothing
// available, chosen for Send, keeps the picker open. A currency without
// wallets leads through the creation of one.
TSPopup {
    id: picker

    // The keys go to the list first: an arrow opens it, typing searches it.
    defaultFocusItem: walletsList

    readonly property string from: picker.query && picker.query.from !== undefined && picker.query.from !== null
                                   ? String(picker.query.from) : ""
    readonly property int walletType: picker.query && picker.query.walletType
                                      ? Number(picker.query.walletType) : Globals.selectedWalletType
    property bool isWalletSelected: false
    property bool shouldCreateWalletFirst: false
    property string selectedWalletName: ""
    property string selectedAddress: ""
    property string selectedUserData: ""
    property var allAddressesRole
    property var fullAmount: Globals.zero.number
    readonly property alias currentBalance: currentBalance
    readonly property bool canBuy: !!Globals.selectedWalletExchangeData && Globals.selectedWalletExchangeData.canBuy
    readonly property bool canExchange: !!Globals.selectedWalletExchangeData
                                        && Globals.selectedWalletExchangeData.canExchange && picker.queryAmount !== "0"

    readonly property string tooLowText:
        qsTr("Amount too low in selected wallet!\nPlease select another wallet or send funds to this wallet first.")

    popupWidth: 600

    onCanBuyChanged: picker.canBuyCheck()
    onCanExchangeChanged: picker.canExchangeCheck()

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // The selected currency's ticker as written (Globals keeps it escaped
    // for rich text).
    function _ticker() {
        return Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
    }

    function _disable(tooltip) {
        continueButton.btnDisabled = true
        continueButton.disabledTooltip = tooltip
    }

    function _enable() {
        continueButton.btnDisabled = false
        continueButton.disabledTooltip = ""
    }

    function canBuyCheck() {
        if (picker.from !== "menuBuy")
            return
        if (!picker.isWalletSelected) {
            picker._disable("")
        } else if (picker.canBuy) {
            picker._enable()
        } else {
            // The tooltip is Markdown: the ticker goes in escaped for it.
            const text = qsTr("There are no offers available for buying %1.")
            warn.text = text.arg(picker._ticker())
            picker._disable(text.arg(Globals.filterMarkdownUserInput(picker._ticker())))
        }
    }

    function canExchangeCheck() {
        if (picker.from !== "menuExchange")
            return
        if (!picker.isWalletSelected)
            picker._disable("")
        else if (picker.canExchange)
            picker._enable()
        else
            picker._disable(qsTr("You do not have enough %1 in this wallet to use it as a source.")
                                .arg(Globals.filterMarkdownUserInput(picker._ticker())))
    }

    function _opening() {
        if (!title.visible)
            return
        walletsList.resetHint()
        picker.isWalletSelected = false
        Globals.isWalletSelected = false
        picker._disable("")
        picker.selectedWalletName = picker.query && picker.query.walletType
                ? picker._text(Globals.findCurrency(picker.query.walletType).shortName)
                : picker._ticker()
        picker.canBuyCheck()
        picker.canExchangeCheck()
        warn.text = ""
        picker.shouldCreateWalletFirst = false
        warn.color = Colors.red
        walletsList.updateModel()
        walletsListHolder.visible = true
        if (walletsList.numberOfItems() < 1) {
            warn.text = qsTr("You do not have any wallets for storing %1 at the moment. \nClick '%2' to create a new wallet.")
                            .arg(picker.selectedWalletName).arg(qsTr("Continue"))
            warn.color = Colors.yellow
            walletsListHolder.visible = false
            picker.shouldCreateWalletFirst = true
            picker._enable()
            return
        }
        walletsList.hint = qsTr("Select wallet")
    }

    function _choose(idx) {
        picker.isWalletSelected = true
        const value = function (role) { return filteredWallets.dataFromRow(idx, role) }
        picker.queryAddress = picker._text(value("displayName"))
        picker.selectedAddress = picker._text(value("publicAddress"))
        picker.selectedWalletName = picker._text(value("userData"))
        currentBalance.number = value("availableAmount")
        picker.allAddressesRole = value("allAddressesRole")
        picker.fullAmount = value("fullAmount")
        if (picker.from === "menuSend" && currentBalance.compare(Globals.zero.number) === 0) {
            warn.text = picker.tooLowText
            picker._disable(picker.tooLowText)
            return
        }
        picker._enable()
        warn.text = ""
        picker.selectedUserData = picker._text(value("userData"))
        picker.canBuyCheck()
        picker.canExchangeCheck()
        continueButton.clicked()
    }

    // What the offers get as the amount they may exchange: nothing when the
    // wallet would fall to its minimum balance, or below it (an allowed
    // amount under zero is 256-bit two's complement, which the offers'
    // unsigned comparisons would read as a huge balance).
    function _exchangeAmount() {
        if (allowedAmountTSValue.tooLowAmount || allowedAmountTSValue.isNegative)
            return "0"
        return allowedAmountTSValue.stringMultiplied
    }

    function _openOffers() {
        Globals.popupGeneric("exchangeSelect", {
            queryAddress: picker.selectedAddress,
            contextualHelpUrl: MakerConfig.exchangePage,
            queryDisplayAddress: picker.queryAddress,
            query: {userData: picker.selectedWalletName, forceBuy: picker.from === "menuBuy", resetAll: true},
            queryAmount: picker._exchangeAmount()
        })
    }

    function _openSendForm() {
        Globals.popupGeneric("send2", {
            query: {reason: "Send", userData: picker.selectedUserData, delegating: false,
                    walletAddress: picker.selectedAddress, destinationAddress: picker.selectedAddress,
                    from: picker.from, toCurrency: true, walletName: picker.selectedWalletName},
            queryAddress: picker.selectedAddress,
            queryAmount: allowedAmountTSValue.stringMultiplied
        })
    }

    function _openReceive(addresses) {
        Globals.popupGeneric("receive", {query: {originalAddress: picker.queryAddress, allAddresses: addresses}})
    }

    function _sortedAddresses() {
        const given = picker.allAddressesRole
        const copy = []
        if (given && given.length !== undefined) {
            for (let i = 0; i < given.length; ++i)
                copy.push(given[i])
        }
        copy.sort(function (a, b) { return Number(a.type) - Number(b.type) })
        return copy
    }

    function _createWallet() {
        Globals.popupNewWallet(false, false, {
            query: {walletType: picker.walletType, from: picker.from},
            confirmCallback: function (address) { picker._walletCreated(address) },
            closeCallback: function () {},
            contextualHelpUrl: MakerConfig.passwordLengthPage
        })
    }

    // The new-wallet popup calls this once, or twice when the user has the
    // new wallet verified: the debounce turns that into one reopen. The
    // offers are shown the new wallet's amounts (nothing), not what an
    // earlier choice left behind. An opener that asked for a wallet (the
    // delegation flows) gets the new one, once.
    function _walletCreated(address) {
        picker.selectedAddress = picker._text(address)
        picker.queryAddress = picker._text(address)
        picker.shouldCreateWalletFirst = false
        currentBalance.number = Globals.zero.number
        picker.fullAmount = Globals.zero.number
        if (picker.confirmCallback)
            handBack.input()
        else if (picker.from === "menuReceive")
            showWindow.input()
        else
            showBuyWindow.input()
    }

    function route() {
        if (picker.confirmCallback && !picker.shouldCreateWalletFirst) {
            picker.hide(function () {
                picker.confirmCallback(picker.selectedAddress, picker.queryAddress, picker.selectedWalletName)
            })
        } else if (picker.shouldCreateWalletFirst) {
            picker.hide(function () { picker._createWallet() }, true)
        } else if (picker.from === "menuSend") {
            picker.hide(function () { picker._openSendForm() }, true)
        } else if (picker.from === "menuReceive") {
            picker.hide(function () { picker._openReceive(picker._sortedAddresses()) })
        } else if (picker.from === "menuExchange" || picker.from === "menuBuy") {
            picker.hide(function () { picker._openOffers() })
        }
    }

    TSValue {
        id: currentBalance
        Component.onCompleted: number64 = 0
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Select wallet")
        inverted: picker.inverted
        onVisibleChanged: picker._opening()
    }

    Item {
        id: walletsListHolder
        objectName: "walletsListHolder"
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: picker.popupWidth * 0.8
        height: 33

        TSSortMultiFilterProxyModel {
            id: filteredWallets
            objectName: "filteredWallets"
            sourceModel: TSWallets
            multiFilter: {
                const filter = {walletType: picker.walletType, hidden: false}
                if (TSWallets.bountyAddress !== "")
                    filter.publicAddress = "!=" + TSWallets.bountyAddress
                return filter
            }
            // By displayed address, capitals first: the wallet model's
            // display role, named so that it holds on any model.
            sortRoles: ["displayName"]
            filterCaseSensitivity: Qt.CaseInsensitive
            updatesDisabled: !picker.visible
        }

        TSComboBoxNew {
            id: walletsList
            objectName: "walletsList"
            width: parent.width
            height: 33
            anchors.verticalCenter: parent.verticalCenter
            setting: "wallet"
            inputModel: filteredWallets
            useExistingModel: true
            showString: "displayName"
            showString2: "availableAmount"
            darker: true
            searchEnabled: true
            maxHeight: Globals.mainWindow ? Math.trunc(Globals.mainWindow.height * 0.25) : 200
            decoratedString: function (value, row) {
                const name = filteredWallets.dataFromRow(row, "userData")
                if (name)
                    return String(name)
                return Globals.decorateAddress(value, false, picker.walletType)
            }
            decoratedString2: function (value) {
                return amt.multipliedToString(amt.multipliedFromMultipliedString(value)) + " "
                        + picker._text(Globals.findCurrency(picker.walletType).shortName)
            }

            onSettingApplied: function (setting, value, idx) { picker._choose(idx) }

            TSValue {
                id: amt
                multiplier: Globals.selectedWalletMultiplier
                decimals: 4
            }
        }
    }

    MonteText {
        id: warn
        objectName: "warn"
        anchors.top: walletsListHolder.visible ? walletsListHolder.bottom : title.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: walletsListHolder.width
        pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        color: Colors.red
        visible: text !== ""
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: picker
        anchors.top: warn.bottom
        anchors.topMargin: 0

        Item {
            objectName: "buttonBar"
            // As wide as the pair shows (Cancel tucked under Continue's
            // end), so that the footer centres what the user sees.
            width: cancelButton.x + cancelButton.width
            height: cancelButton.height

            Debounce {
                id: showWindow
                objectName: "showWindow"
                interval: 1000
                onOutput: picker.hide(function () {
                    picker._openReceive([{address: picker.queryAddress, type: 0}])
                })
            }

            Debounce {
                id: showBuyWindow
                objectName: "showBuyWindow"
                interval: 3000
                onOutput: picker.hide(function () { picker._openOffers() })
            }

            Debounce {
                id: handBack
                objectName: "handBack"
                interval: 1000
                onOutput: {
                    if (picker.confirmCallback)
                        picker.confirmCallback(picker.selectedAddress, picker.queryAddress, picker.selectedWalletName)
                }
            }

            PopupStandardButton {
                id: continueButton
                objectName: "continueButton"
                z: 3
                btnText: qsTr("Continue")
                iconText: ""
                btnDisabled: true
                onClicked: picker.route()
            }

            TSValueCrypto {
                id: amountTSValue
                number: picker.fullAmount === undefined || picker.fullAmount === null ? Globals.zero.number
                                                                                        : picker.fullAmount
            }

            TSValueCrypto {
                id: availableAmountTSValue
                number: currentBalance.number
            }

            TSValueCrypto {
                id: allowedAmountTSValue
                objectName: "allowedAmountTSValue"
                readonly property bool tooLowAmount:
                    TSApplication.compare256(amountTSValue.number,
                                             Globals.selectedWalletMinimumBalanceTSValue.number) < 1
                number: TSApplication.sub256(availableAmountTSValue.number,
                                             Globals.selectedWalletMinimumBalanceTSValue.number)
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: 1
                btnText: qsTr("Cancel")
                iconText: ""
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                underlapTarget: continueButton
                onClicked: picker.actionCancel()
            }
        }
    }
}
