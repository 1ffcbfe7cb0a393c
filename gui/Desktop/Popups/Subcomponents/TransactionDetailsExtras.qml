import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// The last rows of the transaction details' middle column: the contract
// called, the fee in the coin that pays it, the memo and the description
// (whole in the shared overlay on hover), a warning for content of no known
// type, and the time. Memo and description are the user's and the chain's
// text: plain, never markup.
ColumnLayout {
    id: block

    property TSPopup popupRoot: null
    readonly property var query: popupRoot ? popupRoot.query : ({})
    readonly property string _memo: popupRoot ? popupRoot._text(popupRoot.noUndefinedString(query.memo)) : ""
    readonly property string _description: popupRoot ? popupRoot._text(popupRoot.noUndefinedString(query.description)) : ""

    spacing: 0

    MonteText {
        id: contractTitle
        objectName: "contractTitle"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        font.weight: Font.ExtraBold
        color: Colors.menuTextWhiteDark
        visible: !!block.popupRoot && block.popupRoot.hasContract
        text: qsTr("Contract address")
    }

    MonteText {
        id: contractVal
        objectName: "contractVal"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        font.weight: Font.ExtraBold
        color: Colors.white
        visible: contractTitle.visible
        text: "0x" + (block.popupRoot ? block.popupRoot.contract : "")
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: contractVal.visible
    }

    MonteText {
        id: feeAmountTitle
        objectName: "feeAmountTitle"
        Layout.fillWidth: true
        // Over two lines in the details' middle column where one does not
        // hold it (Slovenian's at 1.5).
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.ExtraBold
        color: Colors.menuTextWhiteDark
        visible: Globals.selectedWalletHasFee
        // The fee is paid in the chain's coin, also for a token.
        text: qsTr("Transaction fee (%1)").arg(Globals.isToken ? Globals.selectedWalletParentWalletTicker
                                                               : Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker))
    }

    MonteText {
        id: feeAmount
        objectName: "feeAmount"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        color: Colors.white
        visible: feeAmountTitle.visible
        text: feeAmountTSValue.stringMinFormatted + "<br>("
              + Globals.filterHTMLUserInput(block.popupRoot ? block.popupRoot._text(block.query.totalFeeFiat) : "") + ")"

        TSValueCrypto {
            id: feeAmountTSValue
            multiplier: {
                const multiplier = Globals.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
                return block.popupRoot ? block.popupRoot._amount(multiplier, Globals.undefzero.number) : Globals.undefzero.number
            }
            stringMultiplied: block.popupRoot ? block.popupRoot._text(block.popupRoot.noUndefinedString(block.query.totalFee)) : ""
        }
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: feeAmountTitle.visible
    }

    MonteText {
        id: memoLabel
        objectName: "memoLabel"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.weight: Font.ExtraBold
        color: Colors.menuTextWhiteDark
        visible: block._memo !== ""
        text: qsTr("Memo")
    }

    MonteText {
        id: memoText
        objectName: "memoText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Colors.white
        visible: memoLabel.visible
        text: block._memo

        OverflowHandler {
            objectName: "memoOverflow"
            target: memoText
            text: memoText.text
            // Only a memo the row cuts opens the overlay.
            showCondition: containsMouse && memoText.implicitWidth > memoText.width
        }
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: memoLabel.visible
    }

    MonteText {
        id: descriptionLabel
        objectName: "descriptionLabel"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.ExtraBold
        color: Colors.menuTextWhiteDark
        visible: block._description !== ""
        text: qsTr("Description")
    }

    MonteText {
        id: descriptionText
        objectName: "descriptionText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        visible: descriptionLabel.visible
        text: block._description

        OverflowHandler {
            objectName: "descriptionOverflow"
            target: descriptionText
            text: descriptionText.text
        }
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: descriptionLabel.visible
    }

    MonteText {
        id: unknownDataWarning
        objectName: "unknownDataWarning"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Colors.yellow
        visible: block.query.transactionType === TSInfo.TT_Unknown
        text: qsTr("Contains unknown data!")
    }

    Item {
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        visible: unknownDataWarning.visible
    }

    MonteText {
        id: timeLabel
        objectName: "timeLabel"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.ExtraBold
        color: Colors.menuTextWhiteDark
        text: qsTr("Time")
    }

    MonteText {
        id: timeText
        objectName: "timeText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        // In the system's own short form and time zone, whatever language
        // the program speaks.
        text: block.query.time instanceof Date ? block.query.time.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
    }

    Item {
        objectName: "lastSpacer"
        Layout.preferredHeight: 10
        Layout.fillWidth: true
    }
}
