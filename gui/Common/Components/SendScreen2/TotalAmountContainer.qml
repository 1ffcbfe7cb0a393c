import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// What the transaction costs, in centred rows: the total (or, for an
// exchange, what is given and what comes back), Cardano's additional funds,
// a transfer's relay fee and the network fee. Amounts arrive as finished
// texts; the summary only picks labels, sizes and rows. `init` is the
// embedding form's. The fee lines are in the lists' fee grey, which reads
// on the form in every theme (the low-key grey was 2.7 to 1 on the light
// theme's form).
Column {
    id: totalAmountContainer

    property string totalAmountCrypto: ""
    property string totalAmountFiat: ""
    property string exchangeAmountCrypto: ""
    property string exchangeAmountFiat: ""
    property string exchangeString: ""
    property string feeAmountCrypto: ""
    property string feeAmountFiat: ""
    property string relayFeeAmount: ""
    property string cardanoAdditional: ""
    property string cardanoAdditionalFiat: ""
    property bool isExchange: false
    property bool isTransfering: false
    property bool hideRelayFee: true
    property bool hideTotalString: false
    property string totalString: qsTr("Total")
    property string feeString: Globals.isEthereumLike ? qsTr("Max fee")
                               : Globals.selectedWallletBaseType === TSInfo.BT_polkadot ? qsTr("Approximate fee")
                                                                                         : qsTr("Fee")
    // A long total is drawn smaller to stay on its line, but not below 15
    // pixels, nor the fee lines below 14: the window's smallest scale
    // (0.71) drew the fee lines of a total of 34 characters at 12 pixels
    // some 6 high, where the reader lost their points and took a 1 for a 7.
    property real fontSizeCalculated: row1.charNum > 22 ? Math.max(15, Math.floor(480 / row1.charNum)) : 19
    property real fontSizeCalculatedSmall: row1.charNum > 22 ? Math.max(14, Math.floor(420 / row1.charNum)) : 14
    property string toolTip: ""

    // Tickers of custom tokens and network names come from outside: the
    // rich rows get them escaped.
    readonly property string parentTicker: Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker)
    readonly property bool hasFeeText: feeAmountCrypto !== "" || feeAmountFiat !== ""

    spacing: 10
    height: childrenRect.height

    // The summary's texts. On a screen smaller than the layout they are
    // drawn from distance fields: native glyphs are made for the layout's
    // size, and the scaled window shrinks each one onto whole pixels of its
    // own, which moved a point onto its digits ("2.191109 ADA" read
    // "2191109 ADA", "1.5 ZRX" "15 ZRX"). At the layout's own size native
    // glyphs are the sharper.
    component SummaryText: MonteText {
        renderType: Globals.scaleRatio < 1 ? Text.QtRendering : Text.NativeRendering
    }

    // An amount or a fiat value: rich text, so that an entity in it reads as
    // its character. Qt lays a rich text out again on a new width only where
    // it may wrap, so a figure that became shorter ("Loading live rate..."
    // turning into "0.99 ETH") kept the longer one's width as its own, wider
    // than the box its row gives it.
    component Figure: SummaryText {
        textFormat: Text.RichText
        onWidthChanged: forceLayout()
    }

    RowLayout {
        id: row1
        objectName: "row1"
        property real charNum: amt.text.length + text1.text.length
        width: parent.width
        spacing: 10
        visible: !totalAmountContainer.hideTotalString
        height: visible ? text1.contentHeight : 0

        Item { Layout.fillWidth: true; height: 1 }
        SummaryText {
            id: text1
            objectName: "text1"
            textFormat: Text.PlainText
            pixelSize: totalAmountContainer.fontSizeCalculated
            color: Colors.white
            text: qsTr("%1:").arg(totalAmountContainer.totalString)
        }
        Figure {
            id: amt
            objectName: "amt"
            pixelSize: totalAmountContainer.fontSizeCalculated
            bold: true
            color: Colors.white
            text: totalAmountContainer.totalAmountCrypto
        }
        Figure {
            objectName: "totalFiat"
            pixelSize: totalAmountContainer.fontSizeCalculated
            color: Colors.accent
            visible: totalAmountContainer.totalAmountFiat !== ""
            text: "(" + totalAmountContainer.totalAmountFiat + ")"
        }
        Item { Layout.fillWidth: true; height: 1 }
    }

    RowLayout {
        id: cardanoRow
        objectName: "cardanoRow"
        width: parent.width
        spacing: 10
        visible: Globals.isCardano && totalAmountContainer.cardanoAdditional !== "0"
        height: visible ? adaText.contentHeight : 0

        readonly property bool onCardano: Globals.selectedWallletBaseType === TSInfo.BT_cardano

        Item { Layout.fillWidth: true; height: 1 }
        SummaryText {
            id: adaText
            objectName: "adaText"
            textFormat: Text.PlainText
            pixelSize: totalAmountContainer.fontSizeCalculated
            color: Colors.white
            text: qsTr("Additional funds needed:")
            MakeClickable { id: adaTextMouseArea; enabled: cardanoRow.onCardano }
        }
        Figure {
            id: amtADA
            objectName: "amtADA"
            pixelSize: totalAmountContainer.fontSizeCalculated
            bold: true
            color: Colors.white
            text: totalAmountContainer.cardanoAdditional + " " + totalAmountContainer.parentTicker
            MakeClickable { id: adaTextMouseArea2; enabled: cardanoRow.onCardano }
        }
        Figure {
            objectName: "cardanoFiat"
            pixelSize: totalAmountContainer.fontSizeCalculated
            color: Colors.accent
            visible: totalAmountContainer.cardanoAdditionalFiat !== ""
            text: "(" + totalAmountContainer.cardanoAdditionalFiat + ")"
            MakeClickable { id: adaTextMouseArea3; enabled: cardanoRow.onCardano }
        }
        Item { Layout.fillWidth: true; height: 1 }

        TSTooltip {
            objectName: "cardanoTooltip"
            anchorTo: cardanoRow
            direction: topDirection
            showCondition: adaTextMouseArea.containsMouse || adaTextMouseArea2.containsMouse
                           || adaTextMouseArea3.containsMouse
            context: qsTr("Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.")
                     .arg(totalAmountContainer.cardanoAdditional)
        }
    }

    RowLayout {
        id: row2relayFee
        objectName: "row2relayFee"
        width: parent.width
        spacing: 5
        visible: totalAmountContainer.isTransfering && totalAmountContainer.hideRelayFee
                 && !(init && init.walletConnect)
        height: visible ? text56.contentHeight : 0

        TSValueFiat {
            id: relayFeeFiat
            // Follows the prices as they come (Globals.fiatRevision).
            number: {
                Globals.fiatRevision
                return TSFiatCurrencies.fiatValue(Globals.isToken ? Globals.selectedWalletParentWalletType
                                                                  : Globals.selectedWalletType,
                                                  Globals.transferRelayFee)
            }
        }

        Item { Layout.fillWidth: true; height: 1 }
        SummaryText {
            id: text56
            objectName: "text56"
            textFormat: Text.PlainText
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.transactionFeeText
            text: qsTr("Relay fee: ")
        }
        Figure {
            objectName: "relayFeeAmount"
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.transactionFeeText
            text: totalAmountContainer.relayFeeAmount
        }
        Figure {
            objectName: "relayFeeTicker"
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.transactionFeeText
            text: totalAmountContainer.parentTicker
        }
        Figure {
            objectName: "relayFeeFiat"
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.transactionFeeText
            text: " (" + relayFeeFiat.stringNullFiatFormatted + ")"
        }
        Item { Layout.fillWidth: true; height: 1 }
    }

    RowLayout {
        id: row4
        objectName: "row4"
        width: parent.width
        spacing: 5
        visible: !totalAmountContainer.isExchange && totalAmountContainer.hasFeeText
        height: visible ? text2.contentHeight : 0

        readonly property bool onPolkadot: Globals.selectedWallletBaseType === TSInfo.BT_polkadot

        Item { Layout.fillWidth: true; height: 1 }
        SummaryText {
            id: text2
            objectName: "text2"
            textFormat: Text.PlainText
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.transactionFeeText
            text: qsTr("%1:").arg(totalAmountContainer.feeString)
            MakeClickable { id: secureSymbolmouseArea; enabled: row4.onPolkadot }
        }
        Figure {
            objectName: "feeAmount"
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.transactionFeeText
            text: totalAmountContainer.feeAmountCrypto
            MakeClickable { id: secureSymbolmouseArea2; enabled: row4.onPolkadot }
        }
        Figure {
            objectName: "feeFiat"
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.transactionFeeText
            visible: totalAmountContainer.feeAmountFiat !== ""
            text: "(" + totalAmountContainer.feeAmountFiat + ")"
            MakeClickable { id: secureSymbolmouseArea3; enabled: row4.onPolkadot }
        }
        Item { Layout.fillWidth: true; height: 1 }

        TSTooltip {
            objectName: "feeTooltip"
            anchorTo: row4
            direction: topDirection
            showCondition: secureSymbolmouseArea.containsMouse || secureSymbolmouseArea2.containsMouse
                           || secureSymbolmouseArea3.containsMouse
            context: qsTr("Due to the nature of %1 blockchain, transaction fees can change with each block.")
                     .arg(Globals.filterHTMLUserInput(Globals.parentNetwork(Globals.selectedWalletParentWalletType)))
        }
    }

    RowLayout {
        id: row5
        objectName: "row5"
        width: parent.width
        spacing: 5
        visible: totalAmountContainer.isExchange
        height: visible ? text3.contentHeight : 0

        Item { Layout.fillWidth: true; height: 1 }
        SummaryText {
            id: text3
            objectName: "text3"
            textFormat: Text.PlainText
            pixelSize: totalAmountContainer.fontSizeCalculated
            color: Colors.white
            text: qsTr("%1:").arg(totalAmountContainer.exchangeString)
        }
        Figure {
            objectName: "exchangeAmount"
            pixelSize: totalAmountContainer.fontSizeCalculated
            bold: true
            color: Colors.white
            text: totalAmountContainer.exchangeAmountCrypto
        }
        Figure {
            objectName: "exchangeFiat"
            pixelSize: totalAmountContainer.fontSizeCalculated
            color: Colors.accent
            visible: totalAmountContainer.exchangeAmountFiat !== ""
            text: "(" + totalAmountContainer.exchangeAmountFiat + ")"
        }
        Item { Layout.fillWidth: true; height: 1 }
    }

    RowLayout {
        objectName: "exchangeFeeRow"
        width: parent.width
        spacing: 5
        visible: totalAmountContainer.isExchange && totalAmountContainer.hasFeeText
        height: visible ? text4.contentHeight : 0

        Item { Layout.fillWidth: true; height: 1 }
        SummaryText {
            id: text4
            objectName: "text4"
            textFormat: Text.PlainText
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.white
            text: qsTr("%1:").arg(totalAmountContainer.feeString)
        }
        Figure {
            objectName: "exchangeFeeAmount"
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            bold: true
            color: Colors.white
            text: totalAmountContainer.feeAmountCrypto
        }
        Figure {
            objectName: "exchangeFeeFiat"
            pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            color: Colors.accent
            visible: totalAmountContainer.feeAmountFiat !== ""
            text: "(" + totalAmountContainer.feeAmountFiat + ")"
        }
        Item { Layout.fillWidth: true; height: 1 }
    }
}
