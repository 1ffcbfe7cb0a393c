import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One transaction of the history in detail: the wallet's own side on the
// left, the other party (or the stake pool) on the right, and between them
// its type and status, the speed-up offer, its ids, amounts, token and
// exchange data, fee, memo, description and time. The footer closes it or
// marks the transaction as spam (after a question) or as not spam.
//
// Made once and kept; both transaction lists open it with {query: ...}
// built from one history row, and that query is its whole input. The
// party cards read `trxSent` and `delegating` from here by name.
TSPopup {
    id: popup
    objectName: "popupTransactionDetails"

    popupWidth: 1050

    readonly property string to: _text(query ? query.to : undefined)
    readonly property string from: _text(query ? query.from : undefined)
    readonly property string contract: _text(query ? query.contract : undefined)
    readonly property string tokenAddress: _text(query ? query.tokenAddress : undefined)
    // Follow the query until the first showing; from then on the show and
    // hide steps set them.
    property bool hasContract: !!(query && query.hasContract)
    property bool delegating: !!(query && query.delegating)
    property bool trxSent: false
    readonly property bool amountIsInBytes: !!query && (query.transactionType === TSInfo.TT_BuyRamBytes
                                                        || query.transactionType === TSInfo.TT_SellRam)
    readonly property bool isExchange: !!(query && query.exchangeInfo)
    // The exchange record, or an empty one: bindings that read its fields
    // may run before isExchange has followed a new query.
    readonly property var exchangeRecord: query && query.exchangeInfo ? query.exchangeInfo : ({})
    readonly property bool knownToType: isExchange ? Number(query.toType) !== -1 : true
    // A speed-up is offered to a replaceable transaction whose sender holds
    // more than the currency's minimum balance.
    readonly property bool speedupOffered: canSpeedup() && !allowedAmountTSValue.tooLowAmount

    readonly property alias spamButton: spamButton
    readonly property alias availableAmountTSValue: availableAmountTSValue
    readonly property alias amountTSValue: amountTSValue
    readonly property alias allowedAmountTSValue: allowedAmountTSValue

    // --- Helpers ---------------------------------------------------------

    function noUndefinedString(value) {
        return value === undefined ? "" : value
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // Amounts only: a missing value (a row without that role) makes 0.
    function _amount(value, fallback) {
        return String(value).startsWith("TSAmount(") ? value : fallback
    }

    function isDelegatingType(type) {
        return type === TSInfo.TT_Register || type === TSInfo.TT_Unregister || type === TSInfo.TT_Delegate
                || type === TSInfo.TT_DelegateDrep
    }

    // --- Type, status and speed-up ------------------------------------------

    function iconByType() {
        const type = query ? query.transactionType : undefined
        const sent = !!query && query.transactionDirection === TSInfo.TD_Sent
        const tinted = function (name, color) { return "image://icons/" + name + "#" + color }
        switch (type) {
        case TSInfo.TT_Transfer:
        case TSInfo.TT_TransferFunction:
            return sent ? tinted("uparrow", Colors.yellowAlert) : tinted("arrowdown", Colors.neoBlue)
        case TSInfo.TT_CreateAccount: return tinted("createaccount", Colors.ttIcon)
        case TSInfo.TT_Exchange: return tinted("arrangehorizontal", Colors.ttIcon)
        case TSInfo.TT_Register: return tinted("register", Colors.ttIcon)
        case TSInfo.TT_Unregister: return tinted("unregister", Colors.ttIcon)
        case TSInfo.TT_Delegate:
        case TSInfo.TT_DelegateDrep: return tinted("delegate", Colors.ttIcon)
        case TSInfo.TT_Approve: return tinted("approve", Colors.ttIcon)
        case TSInfo.TT_TransferOut: return tinted("transferout", Colors.ttIcon)
        default: return tinted("unknown", Colors.ttIcon)
        }
    }

    function textByType() {
        const type = query ? query.transactionType : undefined
        const sent = !!query && query.transactionDirection === TSInfo.TD_Sent
        switch (type) {
        case TSInfo.TT_Transfer:
        case TSInfo.TT_Unknown: return sent ? qsTr("Sent to") : qsTr("Received from")
        case TSInfo.TT_CreateAccount: return qsTr("CREATE ACCOUNT")
        case TSInfo.TT_Exchange: return sent ? qsTr("EXCHANGED TO") : qsTr("EXCHANGED FROM")
        case TSInfo.TT_Register: return qsTr("REGISTER")
        case TSInfo.TT_Unregister: return qsTr("UNREGISTER")
        case TSInfo.TT_Delegate: return qsTr("DELEGATE")
        case TSInfo.TT_DelegateDrep: return qsTr("DELEGATE DREP")
        case TSInfo.TT_Approve: return qsTr("APPROVED FOR TRANSFER")
        case TSInfo.TT_TransferOut: return qsTr("TRANSFER OUT")
        case TSInfo.TT_TransferFunction: return sent ? qsTr("Sent NFT to") : qsTr("Received NFT from")
        default: return "EMPTY"
        }
    }

    // Whether the transaction may be replaced, before the balance is asked.
    function canSpeedup() {
        if (!query || query.transactionType === TSInfo.TT_TransferOut)
            return false
        return Globals.selectedWalletType !== -1 && !!query.canSpeedup
    }

    // Ethereum-like chains take the old fee price as the lowest fee and the
    // gas as the count; the others the other way round.
    function swapFees() {
        const base = TSApplication.baseType(Globals.selectedWalletType)
        return base === TSInfo.BT_ethereum || base === TSInfo.BT_ethereumCustom
    }

    // --- Amount rows ---------------------------------------------------------

    function findTokenCurrency(what) {
        const index = TSCurrencies.findCurrencyIdx(Globals.selectedWalletParentWalletType, tokenAddress)
        if (index === -1)
            return ""
        const ticker = TSCurrencies.dataFromRow(index, "shortName")
        return what === "ticker" ? " (" + _text(ticker) + ")" : ""
    }

    // Base units per whole token; 1 for a token the currency list lacks.
    function tokenMultiplier() {
        const index = TSCurrencies.findCurrencyIdx(Globals.selectedWalletParentWalletType, tokenAddress)
        const multiplier = index === -1 ? undefined : TSCurrencies.dataFromRow(index, "multiplier")
        return _amount(multiplier, Globals.one.number)
    }

    // --- Parties ---------------------------------------------------------------

    function fixAddress(addr) {
        const address = addr === undefined ? "" : String(addr)
        if (address.indexOf("bnb") >= 0)
            return address.indexOf("0x") === 0 ? address.substring(2) : address
        if (address.indexOf("0000001004") >= 0)
            return qsTr("Binance TokenHub")
        return address
    }

    // --- Opening, closing and the spam mark -------------------------------------

    onQueryChanged: {
        if (query && query.exchangeInfo) {
            amountTSValue.stringMultiplied = "0"
            amountTSValue.number = _amount(query.exchangeInfo.amountFrom, Globals.zero.number)
        } else {
            amountTSValue.number = Globals.zero.number
            amountTSValue.stringMultiplied = _text(noUndefinedString(query ? query.amount : undefined))
        }
    }

    onVisibleChanged: {
        if (!visible) {
            trxSent = false
            hasContract = false
            return
        }
        // A transaction the model does not hold counts as not spam, rather
        // than showing what the previous one was.
        const row = TSTransactions.indexOf("hash", query.hash)
        spamButton.isSpam = row >= 0 && TSTransactions.dataFromRow(row, "tag") === "spam"
        hasContract = !!query.hasContract
        trxSent = query.transactionDirection === TSInfo.TD_Sent || query.transactionDirection === TSInfo.TD_Network
        const wallet = Globals.indexOfWallet(query.walletType, from)
        availableAmountTSValue.number = wallet >= 0 ? _amount(TSWallets.dataFromRow(wallet, "fullAmount"), Globals.zero.number)
                                                    : Globals.zero.number
        delegating = isDelegatingType(query.transactionType)
    }

    // The tag goes to the transaction's row as it stands now: the model
    // tags every row of that hash and saves it with the device's
    // transactions.
    function storeTag(hash, tag) {
        const row = TSTransactions.indexOf("hash", hash)
        if (row < 0)
            return false
        TSTransactions.setData(row, "tag", tag)
        return true
    }

    function toggleSpam() {
        const hash = query.hash
        const row = TSTransactions.indexOf("hash", hash)
        if (row < 0)
            return
        if (TSTransactions.dataFromRow(row, "tag") === "spam") {
            storeTag(hash, "ok")
            spamButton.isSpam = false
            return
        }
        popup.hide(function () {
            Globals.popupConfirm({
                popupId: "confirmMarkAsSpam",
                titleText: qsTr("Confirm"),
                bodyText: qsTr("This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?"),
                confirmCallback: function () {
                    popup.storeTag(hash, "spam")
                    spamButton.isSpam = true
                }
            })
        }, true)
    }

    // --- Values ----------------------------------------------------------------

    // The sending wallet's balance, written on every showing.
    TSValue {
        id: availableAmountTSValue
    }

    TSValueCrypto {
        id: allowedAmountTSValue
        property bool tooLowAmount: TSApplication.compare256(availableAmountTSValue.number,
                                                             Globals.selectedWalletMinimumBalanceTSValue.number) < 1
    }

    TSValueCrypto {
        id: amountTSValue
        multiplier: popup.isExchange ? popup._amount(popup.exchangeRecord.fromMultiplier, Globals.zero.number)
                                     : popup._amount(Globals.selectedWalletMultiplier, Globals.undefzero.number)
        number: Globals.one.number
    }

    // --- Frame -----------------------------------------------------------------

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        titleText: qsTr("Transaction details")
        inverted: popup.inverted
    }

    Item {
        id: transactionDisplay
        objectName: "transactionDisplay"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        height: Math.max(leftPerson.height, middleStatus.height)

        TransactionDetailsPerson {
            id: leftPerson
            objectName: "leftPerson"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.topMargin: 0
            query: popup.query
            isOrangeBox: popup.trxSent
            address: popup._text(popup.trxSent ? popup.query.from : popup.query.to)
            userData: popup._text(popup.trxSent ? popup.query.fromUserData : popup.query.toUserData)
            exchangeCurrency: popup.isExchange ? popup._text(popup.trxSent ? popup.exchangeRecord.fromTicker
                                                                           : popup.exchangeRecord.toTicker) : ""
            isOutside: !Globals.userOwnsAddress(address, popup.trxSent ? popup.query.fromType : popup.query.toType)
            isExchange: popup.isExchange
            descriptionHeight: Math.max(rightPerson.descriptionImplicitHeight, leftPerson.descriptionImplicitHeight)
        }

        Item {
            id: middleStatus
            objectName: "middleStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: 350
            height: columnLayoutItem.implicitHeight
            clip: false

            ColumnLayout {
                id: columnLayoutItem
                objectName: "columnLayoutItem"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 0

                TransactionDetailsStatus {
                    Layout.fillWidth: true
                    popupRoot: popup
                }

                TransactionDetailsAmounts {
                    Layout.fillWidth: true
                    popupRoot: popup
                }

                TransactionDetailsExtras {
                    Layout.fillWidth: true
                    popupRoot: popup
                }
            }
        }

        TransactionDetailsPerson {
            id: rightPerson
            objectName: "rightPerson"
            anchors.left: middleStatus.right
            anchors.leftMargin: 50
            anchors.top: parent.top
            anchors.topMargin: 0
            query: popup.query
            isOrangeBox: !popup.trxSent
            address: {
                const pool = popup._text(popup.query.poolInfo)
                if (popup.delegating && pool !== "")
                    return pool
                return popup.fixAddress(popup._text(popup.trxSent ? popup.query.to : popup.query.from))
            }
            userData: popup.delegating ? "" : popup._text(popup.trxSent ? popup.query.toUserData
                                                                       : popup.query.fromUserData)
            exchangeCurrency: popup.isExchange ? popup._text(popup.trxSent ? popup.exchangeRecord.toTicker
                                                                           : popup.exchangeRecord.fromTicker) : ""
            // The address as the query gives it, before any clean-up.
            isOutside: !Globals.userOwnsAddress(popup.trxSent ? popup.to : popup.from,
                                                popup.trxSent ? popup.query.toType : popup.query.fromType)
            destType: popup.delegating && popup.query.unregister !== true ? TransactionDetailsPerson.DestinationTypeE.Pool
                                                                          : TransactionDetailsPerson.DestinationTypeE.Person
            isExchange: popup.isExchange
            descriptionHeight: Math.max(rightPerson.descriptionImplicitHeight, leftPerson.descriptionImplicitHeight)
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: transactionDisplay.bottom
        anchors.topMargin: 20
        width: parent.width - 50

        PopupStandardButton {
            id: closeButton
            objectName: "closeButton"
            btnText: qsTr("Close")
            widthPadding: 80
            bgColor: Colors.menuMouseHover
            onClicked: popup.actionConfirm()
        }

        PopupStandardButton {
            id: spamButton
            objectName: "spamButton"
            property bool isSpam: false
            btnText: isSpam ? qsTr("Mark as not spam") : qsTr("Mark as spam")
            widthPadding: 80
            bgColor: isSpam ? Colors.green : Colors.red
            onClicked: popup.toggleSpam()
        }
    }
}
