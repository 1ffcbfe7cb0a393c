import QtQuick
import com.quennic.tessaro 1.0
import "TransactionRules.js" as Rules

// A row of the full transaction table: type, amount with its fiat value,
// fee, both parties, hash, date and time, in the screen's column widths.
// Spam is dimmed and struck through. A click opens the details, or the
// notice of an exchange held for identity verification. The amounts, fees,
// dates and times are 13 pixels, as the table's headers are: the window's
// smallest scale drew their 10 pixels 7 high, where a decimal point is lost.
// The amount's and the fee's fiat values and the time are in the lists' fee
// grey: the darker one was 3.5 to 1 on the dark row, less when lit; a failed
// row's keep their own.
Rectangle {
    id: trxDelegateRoot

    property Item screen

    required property string tag
    required property int transactionDirection
    required property var exchangeInfo
    required property int transactionType
    required property var extraInfo
    required property var confirmations
    required property var amount
    required property var status
    required property var fee
    required property var feePrice
    required property var totalFee
    required property int walletType
    required property var feePriceFiat
    required property var totalFeeFiat
    required property var amountFiat
    required property var memo
    required property bool canSpeedup
    required property var time
    required property var hash
    required property var description
    required property var sizeBytes
    required property var from
    required property var to

    readonly property var env: screen.rulesEnv
    readonly property bool isSpam: Rules.isSpam(tag)
    readonly property bool kycRequired: Rules.kycRequired(exchangeInfo)
    readonly property bool isExchange: Rules.isExchange(exchangeInfo)
    readonly property bool delegating: Rules.isDelegating(transactionType)
    readonly property bool unregister: Rules.isUnregister(transactionType)
    readonly property bool failed: Rules.failed(status, exchangeInfo)
    readonly property bool hasContract: Rules.hasContract(transactionType, extraInfo)
    readonly property bool isCardanoToken: Rules.isCardanoToken(env, extraInfo)

    // The roles by name, as the details and the rules take a row.
    function roleValues() {
        return {tag: tag, transactionDirection: transactionDirection, exchangeInfo: exchangeInfo,
                transactionType: transactionType, extraInfo: extraInfo, confirmations: confirmations, amount: amount,
                status: status, fee: fee, feePrice: feePrice, totalFee: totalFee, walletType: walletType,
                feePriceFiat: feePriceFiat, totalFeeFiat: totalFeeFiat, amountFiat: amountFiat, memo: memo,
                canSpeedup: canSpeedup, time: time, hash: hash, description: description, sizeBytes: sizeBytes,
                from: from, to: to}
    }

    function cellWidth(index) {
        return screen.cellWidth(index)
    }

    width: screen.width - 15
    // Two lines of the amount and its fiat value, which grow with their
    // 13-pixel text above the zoom of 1 (the table's textGrowth), or the
    // lines a party's text that is no address wraps over.
    height: Math.max(40 * Math.max(1, Globals.textPixelSize(13) / 13), fromCell.linesHeight, toCell.linesHeight)
    radius: 5
    color: ma.containsMouse ? Colors.portfolioItemHovered : Colors.listViewBG

    TSValueCrypto {
        id: amountTSValue
        number: trxDelegateRoot.amount !== undefined && trxDelegateRoot.amount !== null ? trxDelegateRoot.amount
                                                                                          : Globals.zero.number
    }

    MakeClickable {
        id: ma
        objectName: "rowArea"
        z: 1
        onClicked: trxDelegateRoot.screen.showDetails(trxDelegateRoot.roleValues())
    }

    Row {
        id: eArea
        anchors.fill: parent
        anchors.leftMargin: 25
        anchors.rightMargin: 25
        spacing: trxDelegateRoot.screen.cellGap

        readonly property var sides: Rules.parties(trxDelegateRoot.env, {exchangeInfo: trxDelegateRoot.exchangeInfo,
                                                                          from: trxDelegateRoot.from,
                                                                          to: trxDelegateRoot.to})
        readonly property string fromAddress: sides.fromAddress
        readonly property string toAddress: sides.toAddress

        Item {
            width: trxDelegateRoot.cellWidth(0)
            height: parent.height

            Image {
                id: t1
                objectName: "typeIcon"
                anchors.verticalCenter: parent.verticalCenter
                sourceSize.width: 18
                sourceSize.height: 18
                source: trxDelegateRoot.failed ? Rules.failedIcon(trxDelegateRoot.env)
                        : Rules.iconByType(trxDelegateRoot.env, trxDelegateRoot.transactionDirection,
                                           trxDelegateRoot.transactionType)
            }

            MonteMedium {
                id: t2
                objectName: "typeText"
                anchors.left: t1.right
                anchors.leftMargin: 5
                width: parent.width - t1.width - 5
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                pixelSize: 12
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: Rules.textByType(trxDelegateRoot.env, trxDelegateRoot.transactionDirection,
                                       trxDelegateRoot.transactionType, "", trxDelegateRoot.exchangeInfo,
                                       trxDelegateRoot.isCardanoToken)
                color: Rules.colorByType(trxDelegateRoot.env, trxDelegateRoot.failed,
                                         trxDelegateRoot.transactionDirection, trxDelegateRoot.exchangeInfo, true)
            }
        }

        Item {
            width: trxDelegateRoot.cellWidth(1)
            height: parent.height

            MonteText {
                id: amountText
                objectName: "amountText"
                property string desc: Rules.showAmount(trxDelegateRoot.env, trxDelegateRoot.transactionDirection,
                                                       trxDelegateRoot.transactionType, amountTSValue, undefined,
                                                       false, false)
                property bool amountIsInBytes: trxDelegateRoot.transactionType === Rules.TT.BuyRamBytes
                                               || trxDelegateRoot.transactionType === Rules.TT.SellRam
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                bold: true
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideRight
                // The ticker comes escaped for rich text.
                textFormat: Text.StyledText
                text: desc
                color: Rules.colorByType(trxDelegateRoot.env, trxDelegateRoot.failed,
                                         trxDelegateRoot.transactionDirection, trxDelegateRoot.exchangeInfo, false)
            }

            MonteText {
                id: fiat2
                objectName: "fiatText"
                anchors.top: amountText.bottom
                width: amountText.width
                pixelSize: 13
                bold: true
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignTop
                // A plain value: rich text keeps the layout of a wider cell
                // when the cell narrows (a text zoom taken with the rows
                // shown) and draws past the cell's right edge.
                textFormat: Text.PlainText
                visible: trxDelegateRoot.transactionType !== Rules.TT.Unregister
                         && trxDelegateRoot.transactionType !== Rules.TT.Delegate
                         && trxDelegateRoot.transactionType !== Rules.TT.CreateAccount
                         && !trxDelegateRoot.kycRequired && !trxDelegateRoot.hasContract
                text: amountText.amountIsInBytes ? ""
                      : TSFiatCurrencies.valueNAWithSymbolFromAmount(trxDelegateRoot.amountFiat, 2)
                color: trxDelegateRoot.failed ? Colors.disabled : Colors.transactionFeeText
            }
        }

        Item {
            width: trxDelegateRoot.cellWidth(2)
            height: parent.height

            // A token's fee is paid in its chain's coin.
            TSValueCrypto {
                id: feeAmountTSValue
                multiplier: Globals.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
                number: trxDelegateRoot.totalFee !== undefined && trxDelegateRoot.totalFee !== null
                        ? trxDelegateRoot.totalFee : Globals.zero.number
            }

            MonteText {
                id: feeAmt
                objectName: "feeText"
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                color: Colors.white
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: feeAmountTSValue.stringMinFormatted + " "
                      + (Globals.isToken ? Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker)
                                         : Globals.selectedWalletTicker)
            }

            MonteText {
                objectName: "feeFiatText"
                anchors.top: feeAmt.bottom
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                color: Colors.transactionFeeText
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignTop
                elide: Text.ElideRight
                text: TSFiatCurrencies.valueNAWithSymbolFromAmount(trxDelegateRoot.totalFeeFiat, 2)
            }
        }

        BigTransactionsCell {
            id: fromCell
            objectName: "fromText"
            width: trxDelegateRoot.cellWidth(3)
            text: eArea.fromAddress
        }

        BigTransactionsCell {
            id: toCell
            objectName: "toText"
            width: trxDelegateRoot.cellWidth(4)
            text: eArea.toAddress
        }

        BigTransactionsCell {
            objectName: "hashText"
            width: trxDelegateRoot.cellWidth(5)
            text: Globals.decorateAddress(trxDelegateRoot.hash)
        }

        Item {
            id: datestamp2
            objectName: "dateCell"
            width: trxDelegateRoot.cellWidth(6)
            height: parent.height
            visible: !trxDelegateRoot.kycRequired

            MonteText {
                objectName: "dateText"
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                // The icon's face asks for rich text, which lays a line out
                // anew on a narrower cell only when it may wrap (a text zoom
                // taken with the rows shown narrows the cell); the date
                // itself fits on its line.
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignBottom
                text: Globals.getFontedString(Style.faRegular.name, "\uf073") + " "
                      + (trxDelegateRoot.time ? trxDelegateRoot.time.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
                                              : "")
                color: trxDelegateRoot.failed ? Colors.scrollBar : Colors.white
            }

            MonteText {
                objectName: "timeText"
                y: parent.height / 2
                width: parent.width
                height: parent.height / 2
                pixelSize: 13
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignTop
                // The free icon faces have no alarm clock (U+F34E); the
                // regular face's clock stands for it.
                text: Globals.getFontedString(Style.faRegular.name, "\uf017") + " "
                      + (trxDelegateRoot.time ? trxDelegateRoot.time.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                                              : "")
                color: trxDelegateRoot.failed ? Colors.scrollBar : Colors.transactionFeeText
            }
        }
    }

    Rectangle {
        objectName: "spamDim"
        anchors.fill: parent
        visible: trxDelegateRoot.isSpam
        color: Colors.listViewBG
        opacity: 0.8
    }

    Rectangle {
        objectName: "spamStrike"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        visible: trxDelegateRoot.isSpam
        color: Colors.portfolioItemHovered
    }
}
