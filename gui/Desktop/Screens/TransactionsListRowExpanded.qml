import QtQuick
import com.quennic.tessaro 1.0
import "TransactionRules.js" as Rules

// The expanded row of the transaction side panel: the type, the amount with
// its marks and date, the hash, both parties and the fee, each on a line of
// its own. A left click collapses it; the dots and a right click anywhere
// open the details (or the notice of an exchange held for verification).
// Fees and fiat values are at the lines' size, in the lists' fee grey: 10
// pixels, the darker grey 3.6 to 1, were drawn 7 high at the window's
// smallest scale.
Rectangle {
    id: del2

    property var modelData: null
    property Item panel
    property ListView view

    readonly property var env: panel ? panel.rulesEnv : null
    readonly property bool hasData: !!modelData
    readonly property bool isExchange: hasData && Rules.isExchange(modelData.exchangeInfo)
    readonly property bool kycRequired: hasData && Rules.kycRequired(modelData.exchangeInfo)
    readonly property bool failed: hasData && Rules.failed(modelData.status, modelData.exchangeInfo)
    readonly property bool hasContract: hasData && Rules.hasContract(modelData.transactionType, modelData.extraInfo)
    readonly property bool isCardanoToken: hasData && !!env && Rules.isCardanoToken(env, modelData.extraInfo)
    readonly property bool delegating: hasData && Rules.isDelegating(modelData.transactionType)
    readonly property bool unregister: hasData && Rules.isUnregister(modelData.transactionType)
    readonly property int direction: hasData ? Number(modelData.transactionDirection) : 0
    readonly property int type: hasData ? Number(modelData.transactionType) : 0
    readonly property bool ready: hasData && !!env

    function showDetails() {
        del2.panel.showDetails(del2.modelData)
    }

    width: view ? view.width : 0
    height: 128 * Globals.pixelScaleFactor
    color: Colors.transactionBGExtended

    TSValueCrypto {
        id: amt2
        number: del2.hasData && modelData.amount !== undefined && modelData.amount !== null ? modelData.amount
                                                                                           : Globals.zero.number
    }

    // A token's fee is paid in its chain's coin.
    TSValueCrypto {
        id: amtFee2
        multiplier: Globals.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
        number: del2.hasData && modelData.totalFee !== undefined && modelData.totalFee !== null ? modelData.totalFee
                                                                                               : Globals.zero.number
    }

    MouseArea {
        objectName: "rightClickArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: del2.showDetails()
    }

    // The keyboard's place in the list as the row closes: the collapsed
    // row made in its stead takes it.
    function takeKeys() {
        collapseArea.forceActiveFocus(Qt.TabFocusReason)
    }

    // Shift+F10 or the Menu key opens the details, as a right click does.
    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            event.accepted = true
            del2.showDetails()
        }
    }

    // A Tab stop read by the row's type; Space or Return collapses it.
    MakeClickable {
        id: collapseArea
        objectName: "collapseArea"
        // Inside the row: the list clips at its edges.
        ringMargin: 1
        keyName: typeText.text.replace(/<[^>]*>/g, "")
        onClicked: (mouse) => {
            if (!mouse)
                del2.view.keyRow = del2.modelData.index
            del2.view.currentIndex = -1
        }
    }

    Item {
        id: eArea
        anchors.fill: parent
        anchors.leftMargin: 25
        anchors.rightMargin: 25

        readonly property var sides: del2.ready ? Rules.parties(del2.env, del2.modelData)
                                                : {fromAddress: "", toAddress: ""}
        readonly property string fromAddress: sides.fromAddress
        readonly property string toAddress: sides.toAddress

        Item {
            id: line1
            width: parent.width
            height: 15 * Globals.pixelScaleFactor
            y: 7 * Globals.pixelScaleFactor

            Image {
                id: t1
                objectName: "typeIcon"
                x: -5
                anchors.top: parent.top
                sourceSize.width: Math.trunc(18 * Globals.pixelScaleFactor)
                sourceSize.height: Math.trunc(18 * Globals.pixelScaleFactor)
                source: !del2.ready ? "" : del2.failed ? Rules.failedIcon(del2.env)
                                                       : Rules.iconByType(del2.env, del2.direction, del2.type)
            }

            MonteText {
                id: typeText
                objectName: "typeText"
                anchors.left: t1.right
                anchors.leftMargin: 5
                anchors.right: pikice2.left
                anchors.rightMargin: 10
                anchors.top: parent.top
                pixelSize: 12
                // Styled, not rich: rich text keeps the layout it had in a
                // line of another width when the text zoom changes with the
                // row shown, and was drawn past the panel's edge.
                textFormat: Text.StyledText
                text: !del2.ready ? "" : Rules.textByType(del2.env, del2.direction, del2.type, amt2.stringMinFormatted,
                                                          modelData.exchangeInfo, del2.isCardanoToken)
                color: del2.ready ? Rules.colorByType(del2.env, del2.failed, del2.direction, modelData.exchangeInfo, true)
                                  : Colors.white
            }

            Image {
                id: pikice2
                objectName: "detailsIcon"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: Rules.iconSource("pikice", Colors.transactionLightText)
                sourceSize.width: Math.trunc(16 * Globals.pixelScaleFactor)
                sourceSize.height: Math.trunc(4 * Globals.pixelScaleFactor)

                MakeClickable {
                    id: ma3
                    objectName: "detailsArea"
                    keyName: qsTr("Show Details")
                    anchors.margins: -10
                    propagateComposedEvents: false
                    onClicked: del2.showDetails()
                }

                TSTooltip {
                    anchorTo: pikice2
                    direction: leftDirection
                    context: qsTr("Show Details")
                    showCondition: ma3.containsMouse
                }
            }
        }

        Item {
            id: line2
            width: parent.width
            height: 15 * Globals.pixelScaleFactor
            anchors.top: line1.bottom
            anchors.topMargin: 5 * Globals.pixelScaleFactor

            MonteMedium {
                id: amountText
                objectName: "amountText"
                property string desc: !del2.ready ? ""
                                      : Rules.showAmount(del2.env, del2.direction, del2.type, amt2,
                                                         modelData.exchangeInfo, true, del2.isCardanoToken)
                anchors.left: parent.left
                anchors.right: fiat2.left
                anchors.rightMargin: 5
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                pixelSize: 12
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: desc
                color: del2.ready ? Rules.colorByType(del2.env, del2.failed, del2.direction, modelData.exchangeInfo, false)
                                  : Colors.white
            }

            MonteMedium {
                id: fiat2
                objectName: "fiatText"
                anchors.right: marks2.left
                anchors.rightMargin: 5
                anchors.baseline: amountText.baseline
                pixelSize: 12
                textFormat: Text.RichText
                readonly property bool shown: del2.hasData && !del2.delegating && del2.type !== Rules.TT.CreateAccount
                                              && !del2.kycRequired && !del2.hasContract
                visible: shown
                // A hidden text takes no room by showing nothing: a width
                // bound to the implicit width is a loop Qt reports whenever
                // the row's layout changes.
                text: shown && modelData.amountFiat !== undefined && modelData.amountFiat !== null
                      ? TSFiatCurrencies.valueNAWithSymbolFromAmount(modelData.amountFiat, 2) : ""
                color: del2.failed ? Colors.disabled : Colors.transactionFeeText
            }

            TransactionStatusMarks {
                id: marks2
                anchors.right: datestamp2.left
                anchors.rightMargin: 5 * Globals.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                lineHeight: parent.height
                modelData: del2.modelData
                env: del2.env
                onSpeedUpClicked: del2.panel.speedUpRow(del2.modelData, del2.hasContract)
            }

            MonteText {
                id: datestamp2
                objectName: "dateText"
                anchors.right: parent.right
                height: parent.height
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                pixelSize: 12
                visible: !del2.kycRequired
                text: !del2.kycRequired && del2.hasData && modelData.time
                      ? modelData.time.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : ""
                color: del2.ready ? Rules.colorByType(del2.env, del2.failed, del2.direction, modelData.exchangeInfo, true)
                                  : Colors.white
            }
        }

        TransactionsListLine {
            id: linehash
            objectName: "hashLine"
            anchors.top: line2.bottom
            anchors.topMargin: 5 * Globals.pixelScaleFactor
            label: qsTr("TxHash") + ":"
            value: del2.hasData && modelData.hash ? Globals.decorateAddress(modelData.hash) : ""
        }

        TransactionsListLine {
            id: line3
            objectName: "fromLine"
            anchors.top: linehash.bottom
            anchors.topMargin: 5 * Globals.pixelScaleFactor
            label: qsTr("From") + ":"
            value: eArea.fromAddress
        }

        TransactionsListLine {
            id: line4
            objectName: "toLine"
            anchors.top: line3.bottom
            anchors.topMargin: 5 * Globals.pixelScaleFactor
            label: qsTr("To") + ":"
            value: eArea.toAddress
        }

        Item {
            id: line5
            width: parent.width
            height: 15 * Globals.pixelScaleFactor
            anchors.top: line4.bottom
            anchors.topMargin: 5 * Globals.pixelScaleFactor

            MonteMedium {
                id: feeTitle
                anchors.right: feeAmt.left
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: 12
                color: Colors.transactionLightText
                text: qsTr("Fee") + ":"
            }

            MonteMedium {
                id: feeAmt
                objectName: "feeText"
                anchors.right: fiatVal.left
                anchors.rightMargin: 5
                anchors.baseline: feeTitle.baseline
                pixelSize: 12
                textFormat: Text.RichText
                color: Colors.transactionFeeText
                text: amtFee2.stringMinFormatted + " "
                      + (Globals.isToken ? Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker)
                                         : Globals.selectedWalletTicker)
            }

            MonteMedium {
                id: fiatVal
                objectName: "feeFiatText"
                anchors.right: parent.right
                anchors.baseline: feeTitle.baseline
                pixelSize: 12
                color: Colors.transactionFeeText
                text: del2.hasData && modelData.totalFeeFiat !== undefined && modelData.totalFeeFiat !== null
                      ? TSFiatCurrencies.valueNAWithSymbolFromAmount(modelData.totalFeeFiat, 2) : ""
            }
        }
    }
}
