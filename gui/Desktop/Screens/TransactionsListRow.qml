import QtQuick
import com.quennic.tessaro 1.0
import "TransactionRules.js" as Rules

// A collapsed row of the transaction side panel: type icon, amount, fiat
// value, status marks and date on one line. A click expands it.
// The fiat value is at the amount's size, in the lists' fee grey: its 10
// darker pixels were 3.2 to 1 on the row and drawn 7 high at the window's
// smallest scale.
Rectangle {
    id: del

    property var modelData: null
    // The panel (its rules and speed-up) and its list (the expanded row).
    property Item panel
    property ListView view

    readonly property var env: panel ? panel.rulesEnv : null
    readonly property bool hasData: !!modelData
    readonly property bool isExchange: hasData && Rules.isExchange(modelData.exchangeInfo)
    readonly property bool kycRequired: hasData && Rules.kycRequired(modelData.exchangeInfo)
    readonly property bool failed: hasData && Rules.failed(modelData.status, modelData.exchangeInfo)
    readonly property bool hasContract: hasData && Rules.hasContract(modelData.transactionType, modelData.extraInfo)
    readonly property bool isCardanoToken: hasData && !!env && Rules.isCardanoToken(env, modelData.extraInfo)
    readonly property int direction: hasData ? Number(modelData.transactionDirection) : 0
    readonly property int type: hasData ? Number(modelData.transactionType) : 0

    width: view ? view.width : 0
    height: 33 * Globals.pixelScaleFactor
    color: Colors.transactionBG

    TSValueCrypto {
        id: amt
        number: del.hasData && modelData.amount !== undefined && modelData.amount !== null ? modelData.amount
                                                                                         : Globals.zero.number
    }

    // The keyboard's place in the list as a row opens: the expanded row
    // made in its stead takes it.
    function takeKeys() {
        ma2.forceActiveFocus(Qt.TabFocusReason)
    }

    MakeClickable {
        id: ma2
        objectName: "rowArea"
        z: 1
        // A Tab stop read by its amount and date; Space or Return expands it.
        // Inside the row: the list clips at its edges.
        ringMargin: 1
        keyName: (temptext.text.replace(/<[^>]*>/g, "") + " " + datestamp.text).trim()
        onClicked: (mouse) => {
            if (!mouse)
                del.view.keyRow = del.modelData.index
            del.view.currentIndex = del.modelData.index
        }

        Rectangle {
            id: hoverMarker
            width: 2
            height: 24 * Globals.pixelScaleFactor
            radius: 1
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            color: ma2.containsMouse ? Colors.menuMouseHover : Colors.transparent
        }

        Item {
            id: b23
            height: 33 * Globals.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 25
            anchors.verticalCenter: parent.verticalCenter

            Item {
                id: spacer
                width: 15
                height: parent.height
            }

            Image {
                id: symbol
                objectName: "typeIcon"
                anchors.left: spacer.right
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                sourceSize.width: Math.trunc(18 * Globals.pixelScaleFactor)
                sourceSize.height: Math.trunc(18 * Globals.pixelScaleFactor)
                source: !del.env || !del.hasData ? ""
                        : del.failed ? Rules.failedIcon(del.env) : Rules.iconByType(del.env, del.direction, del.type)
            }

            MonteMedium {
                id: temptext
                objectName: "amountText"
                anchors.left: symbol.right
                anchors.leftMargin: 5
                anchors.right: fiat.left
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: 12
                elide: Text.ElideRight
                // Markup-safe pieces only: escaped tickers, the amount's entity.
                textFormat: Text.StyledText
                text: !del.env || !del.hasData ? ""
                      : Rules.showAmount(del.env, del.direction, del.type, amt, modelData.exchangeInfo, false,
                                         del.isCardanoToken)
                color: del.env && del.hasData ? Rules.colorByType(del.env, del.failed, del.direction, modelData.exchangeInfo, false)
                               : Colors.white
            }

            MonteMedium {
                id: fiat
                objectName: "fiatText"
                anchors.right: marks.left
                anchors.rightMargin: 5
                anchors.baseline: temptext.baseline
                pixelSize: 12
                textFormat: Text.RichText
                readonly property bool shown: del.hasData && !Rules.isDelegating(del.type)
                                              && del.type !== Rules.TT.CreateAccount && !del.kycRequired
                                              && !del.hasContract
                visible: shown
                // A hidden text takes no room by showing nothing: a width
                // bound to the implicit width is a loop Qt reports whenever
                // the row's layout changes.
                text: shown && modelData.amountFiat !== undefined && modelData.amountFiat !== null
                      ? TSFiatCurrencies.valueNAWithSymbolFromAmount(modelData.amountFiat, 2) : ""
                color: del.failed ? Colors.disabled : Colors.transactionFeeText
            }

            TransactionStatusMarks {
                id: marks
                anchors.right: datestamp.left
                anchors.rightMargin: 5 * Globals.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                modelData: del.modelData
                env: del.env
                onSpeedUpClicked: del.panel.speedUpRow(del.modelData, del.hasContract)
            }

            MonteText {
                id: datestamp
                objectName: "dateText"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: 12
                visible: !del.kycRequired
                text: !del.kycRequired && del.hasData && modelData.time ? modelData.time.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
                                                    : ""
                color: del.env && del.hasData ? Rules.colorByType(del.env, del.failed, del.direction, modelData.exchangeInfo, true)
                               : Colors.white
            }
        }
    }
}
