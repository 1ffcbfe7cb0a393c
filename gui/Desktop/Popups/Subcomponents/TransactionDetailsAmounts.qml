import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// The transaction details' identifier and amount rows: the transaction id
// (or the exchange service's id) to copy, the exchange's logo, the amount
// with its fiat value, bytes of RAM, an NFT's token id or a token's address
// and amount, and what an exchange gives back, or the way to add the
// token definition it lacks. Values from outside enter the rich-text rows
// filtered; the rest are plain text.
ColumnLayout {
    id: block

    property TSPopup popupRoot: null
    readonly property var query: popupRoot ? popupRoot.query : ({})
    // While the popup is torn down its record may already be gone.
    readonly property var exchangeInfo: popupRoot && popupRoot.exchangeRecord ? popupRoot.exchangeRecord : ({})
    readonly property bool _isExchange: !!popupRoot && popupRoot.isExchange
    readonly property bool _hasContract: !!popupRoot && popupRoot.hasContract
    readonly property string _tokenAddress: popupRoot ? popupRoot.tokenAddress : ""
    readonly property string _amountText: popupRoot ? popupRoot._text(popupRoot.noUndefinedString(query.amount)) : ""
    readonly property bool _amountShown: query.transactionType !== TSInfo.TT_CreateAccount
                                         && !(popupRoot && popupRoot.delegating)

    spacing: 0

    function _rowTitle() {
        if (_isExchange)
            return qsTr("From amount (%1)").arg(popupRoot._text(exchangeInfo.fromTicker))
        if (_hasContract)
            return qsTr("Token ID")
        if (_tokenAddress !== "")
            return qsTr("Tokren Address")
        return qsTr("Amount (%1)").arg(Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker))
    }

    TSValue {
        id: amt
        stringMultiplied: block._amountText === "" ? "0" : block._amountText
    }

    Item {
        objectName: "speedupGap"
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: !!block.popupRoot && block.popupRoot.speedupOffered
    }

    MonteText {
        id: txidLabel
        objectName: "txidLabel"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.weight: Font.ExtraBold
        color: Colors.menuTextWhiteDark
        text: block._isExchange ? qsTr("Exchange ID") : qsTr("Transaction ID")
    }

    MonteText {
        id: txIDText
        objectName: "txIDText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        color: Colors.white
        text: block._isExchange ? block.popupRoot._text(block.exchangeInfo.exchangeTxId)
                                : Globals.decorateAddress(block.popupRoot ? block.popupRoot._text(block.query.hash) : "")

        // A Tab stop read as the id it copies, whole however much of it
        // the row draws; Space or Return copy it as a click does.
        MakeClickable {
            id: trxHashMouse
            objectName: "trxHashMouse"
            property bool copiedIsLastAction: false
            readonly property string prompt: block._isExchange ? qsTr("Click here to copy the Exchange ID")
                                                               : qsTr("Click here to copy the Transaction ID")
            keyName: txIDText.text
            Accessible.description: prompt
            onClicked: {
                copiedIsLastAction = true
                TSApplication.clipboard = txIDText.text
            }
        }

        TSTooltip {
            objectName: "txidTooltip"
            anchorTo: txIDText
            direction: topDirection
            showCondition: trxHashMouse.containsMouse || trxHashMouse.activeFocus
            context: trxHashMouse.copiedIsLastAction ? qsTr("Copied!") : trxHashMouse.prompt
            // Every new hover, or the keyboard's coming, offers the copy first.
            onShowConditionChanged: {
                if (showCondition)
                    trxHashMouse.copiedIsLastAction = false
            }
        }
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
    }

    Image {
        id: eImage
        objectName: "eImage"
        Layout.fillWidth: true
        Layout.preferredHeight: 30
        visible: block._isExchange
        fillMode: Image.PreserveAspectFit
        source: block._isExchange && block.popupRoot._text(block.exchangeInfo.exchangeId) !== ""
                ? Globals.getExchangeIconURL(block.exchangeInfo.exchangeId, false, Colors.invertedExchangeLogo) : ""
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: eImage.visible
    }

    MonteText {
        id: amountTitle
        objectName: "amountTitle"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        font.weight: Font.ExtraBold
        color: Colors.menuTextWhiteDark
        visible: block._amountShown
        text: block.popupRoot ? block._rowTitle() : ""
    }

    MonteText {
        id: trxAmount
        objectName: "trxAmount"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        color: Colors.white
        visible: amountTitle.visible && !block._hasContract && block._tokenAddress === ""
        readonly property string stringBytes: qsTr("%1 BYTES").arg(Globals.filterHTMLUserInput(block._amountText === "" ? "0" : block._amountText))
        readonly property string stringCrypto: block.popupRoot
            ? block.popupRoot.amountTSValue.stringMinFormatted + "<br>("
              + Globals.filterHTMLUserInput(block.popupRoot._text(block.query.amountFiat)) + ")" : ""
        text: block.popupRoot && block.popupRoot.amountIsInBytes ? stringBytes : stringCrypto
    }

    MonteText {
        id: tokenID
        objectName: "tokenID"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        elide: Text.ElideMiddle
        color: Colors.white
        visible: block._hasContract
        text: block._amountText === "" ? ""
              : Globals.limitLength(Globals.decorateAddress(TSApplication.amountToString(amt.number, 16)), 30, "middle")
    }

    MonteText {
        id: tokenAddressTitle
        objectName: "tokenAddressTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        elide: Text.ElideMiddle
        color: Colors.white
        visible: block._tokenAddress !== ""
        // Cut first, so that the limit counts the address's own characters.
        text: Globals.filterHTMLUserInput(Globals.limitLength(block._tokenAddress, 32, "middle"))
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: amountTitle.visible
    }

    MonteText {
        id: tokenAmountTitle
        objectName: "tokenAmountTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        color: Colors.menuTextWhiteDark
        visible: block._tokenAddress !== ""
        text: qsTr("Amount") + Globals.filterHTMLUserInput(block.popupRoot ? block.popupRoot.findTokenCurrency("ticker") : "")
    }

    MonteText {
        id: tokenAmount
        objectName: "tokenAmount"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        color: Colors.white
        visible: block._tokenAddress !== ""
        text: tokenAmountTSValue.stringMinFormatted

        // In whole tokens: divided by the token's multiplier, 1 for a token
        // the currency list does not hold.
        TSValueCrypto {
            id: tokenAmountTSValue
            multiplier: block.popupRoot && block._tokenAddress !== "" ? block.popupRoot.tokenMultiplier()
                                                                      : Globals.one.number
            number: amt.number
        }
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: tokenAmountTitle.visible
    }

    MonteText {
        id: exchangeToAmountTitle
        objectName: "exchangeToAmountTitle"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        font.weight: Font.ExtraBold
        color: Colors.menuTextWhiteDark
        visible: block._isExchange
        text: !block._isExchange ? ""
              : qsTr("To%1 amount%2")
                .arg(block.exchangeInfo.offerType === TSInfo.EOT_Fixed ? "" : qsTr(" approx."))
                .arg(block.popupRoot.knownToType ? " (" + block.popupRoot._text(block.exchangeInfo.toTicker) + ")" : "")

        TSValueCrypto {
            id: exchangeToAmountTSValue
            multiplier: block._isExchange ? block.popupRoot._amount(block.exchangeInfo.toMultiplier, Globals.zero.number)
                                          : Globals.one.number
            number: block._isExchange ? block.popupRoot._amount(block.exchangeInfo.amountTo, Globals.zero.number)
                                      : Globals.zero.number
        }
    }

    MonteText {
        id: toAmountValue
        objectName: "toAmountValue"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        elide: Text.ElideMiddle
        color: Colors.white
        font.underline: !(block.popupRoot && block.popupRoot.knownToType)
        visible: exchangeToAmountTitle.visible && block._tokenAddress === ""
        readonly property string stringCrypto: block.popupRoot && block.popupRoot.knownToType
                                               ? exchangeToAmountTSValue.stringMinFormatted
                                               : qsTr("Click to add missing token definition")
        text: stringCrypto

        // A link by keyboard too while it offers the definition.
        MakeClickable {
            id: missingTokenArea
            objectName: "missingTokenArea"
            z: 1
            enabled: !(block.popupRoot && block.popupRoot.knownToType)
            keyName: enabled && toAmountValue.visible ? toAmountValue.stringCrypto : ""
            accessibleRole: Accessible.Link
            onClicked: {
                const root = block.popupRoot
                const wanted = root.exchangeRecord.toTypeFull
                root.hide(function () { TSCurrencies.tokenSearch2(wanted) })
            }
        }
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: exchangeToAmountTitle.visible
    }
}
