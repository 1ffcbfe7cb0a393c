import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// The head of the transaction details' middle column: the type's icon, the
// spam mark and the type text (its confirmations on hover), and for a
// transaction that can still be replaced the SPEED UP offer, which closes
// the details and opens the send form in its speed-up mode.
ColumnLayout {
    id: block

    property TSPopup popupRoot: null
    readonly property var query: popupRoot ? popupRoot.query : ({})

    spacing: 0

    function _amountText(value) {
        return value === undefined || value === null || value === "" ? "0" : String(value)
    }

    function confirmationsText() {
        let text = qsTr("Confirmations: ") + Globals.filterMarkdownUserInput(String(block.popupRoot.noUndefinedString(query.confirmations)))
        if (query.status !== TSInfo.TS_Finished)
            text += "/" + AppSettings.confirmationsForConfirmed
        return text
    }

    // Runs once the details have gone: the sending wallet is looked up
    // again, and a wallet that went meanwhile opens nothing.
    function speedUp() {
        const root = block.popupRoot
        root.hide(function () {
            const row = Globals.indexOfWallet(query.walletType, root.from)
            if (row === -1)
                return
            const transfering = query.transactionType === TSInfo.TT_Approve ? "APPROVE" : false
            queryAmount.number = root._amount(TSWallets.dataFromRow(row, "fullAmount"), Globals.zero.number)
            const swap = root.swapFees()
            const hexId = TSApplication.amountToString(sendAmount.number, 16).replace(/^0+(?=.)/, "")
            Globals.popupGeneric("send2", {
                query: {
                    reason: "speedup",
                    destination: root.to,
                    sendAmount: sendAmount.string,
                    speedUpFee: sendFee.number,
                    minFee: swap ? sendFeePrice.number : sendFee.number,
                    minFeeCount: swap ? sendFee.number : sendFeePrice.number,
                    txHash: query.hash,
                    userData: root._text(TSWallets.dataFromRow(row, "userData")),
                    delegating: false,
                    transfering: transfering,
                    sliderPos: 0,
                    nft: root.hasContract,
                    contractAddress: root.contract,
                    tokenId: hexId,
                    currentMultiplier: Globals.selectedWalletMultiplier
                },
                queryAddress: root._text(TSWallets.dataFromRow(row, "publicAddress")),
                queryAmount: queryAmount.stringMultiplied,
                titleText: qsTr("Speed up %1 transaction").arg(Globals.selectedWalletTicker),
                contextualHelpUrl: MakerConfig.speedupPage,
                okButtonText: qsTr("Speed up"),
                confirmCallback: function () {},
                closeCallback: function () {}
            })
        })
    }

    Column {
        id: trxTypeContainer
        objectName: "trxTypeContainer"
        Layout.preferredWidth: block.width
        Layout.alignment: Qt.AlignHCenter
        spacing: 10

        Image {
            id: trxTypeIconIndicator
            objectName: "trxTypeIconIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            source: block.popupRoot ? block.popupRoot.iconByType() : ""
            sourceSize.width: 39
            sourceSize.height: 39
        }

        MonteText {
            objectName: "spamMark"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("SPAM")
            color: Colors.red
            pixelSize: 20
            bold: true
            visible: !!block.popupRoot && block.popupRoot.spamButton.isSpam
        }

        MonteText {
            id: trxTypeIndicator
            objectName: "trxTypeIndicator"
            text: block.popupRoot ? block.popupRoot.textByType() : ""
            color: Colors.white
            pixelSize: 20
            wrapMode: Text.NoWrap
            verticalAlignment: Text.AlignVCenter
            height: 20

            MouseArea {
                id: confirmationsMouse2
                objectName: "confirmationsMouse2"
                anchors.fill: parent
                hoverEnabled: true
            }

            TSTooltip {
                objectName: "confirmationsTooltip"
                anchorTo: trxTypeIndicator
                direction: topDirection
                showCondition: confirmationsMouse2.containsMouse
                context: block.popupRoot ? block.confirmationsText() : ""
            }
        }
    }

    Item {
        id: transactionSpeedupSeparator
        objectName: "transactionSpeedupSeparator"
        Layout.preferredHeight: 18
        Layout.fillWidth: true
        visible: !!block.popupRoot && block.popupRoot.speedupOffered
    }

    RowLayout {
        id: fulltransactionStatus
        objectName: "fulltransactionStatus"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: transactionSpeedupSeparator.visible ? -12 : 1
        visible: !!block.popupRoot && block.popupRoot.speedupOffered

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            height: 1
        }

        Image {
            id: speedupAvailable2
            objectName: "speedupAvailable2"
            property color iconColor: Colors.speedupIconColor
            source: "image://icons/raketa#" + String(iconColor)
            sourceSize.width: Math.trunc(22 * Globals.pixelScaleFactor)
            sourceSize.height: Math.trunc(22 * Globals.pixelScaleFactor)
        }

        MonteText {
            id: transactionSpeedup
            objectName: "transactionSpeedup"
            // Plain: a rich text's layout keeps the widest line it was once
            // given, and drew past its box after a shorter language or a
            // smaller zoom.
            text: qsTr("SPEED UP")
            pixelSize: 15
            bold: true
            color: Colors.speedupIconColor
            Layout.alignment: Qt.AlignBaseline

            TSTooltip {
                objectName: "speedupTooltip"
                anchorTo: transactionSpeedup
                direction: topDirection
                showCondition: (speedupMouse.containsMouse || speedupMouse.activeFocus) && transactionSpeedup.visible
                context: qsTr("Speed the transaction up by paying higher fees")
            }

            // A Tab stop read by its label; Space or Return speed up as a
            // click does.
            MakeClickable {
                id: speedupMouse
                objectName: "speedupMouse"
                keyName: transactionSpeedup.text
                Accessible.description: qsTr("Speed the transaction up by paying higher fees")
                onContainsMouseChanged: transactionSpeedup.color = containsMouse ? Colors.white : Colors.speedupIconColor
                onClicked: block.speedUp()

                TSValue {
                    id: queryAmount
                }

                TSValue {
                    id: sendAmount
                    multiplier: block.popupRoot ? block.popupRoot._amount(Globals.selectedWalletMultiplier, Globals.one.number)
                                                : Globals.one.number
                    stringMultiplied: block._amountText(block.query.amount)
                }

                TSValue {
                    id: sendFee
                    multiplier: sendAmount.multiplier
                    stringMultiplied: block._amountText(block.query.fee)
                }

                TSValue {
                    id: sendFeePrice
                    multiplier: sendAmount.multiplier
                    stringMultiplied: block._amountText(block.query.feePrice)
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            height: 1
        }
    }

    Item {
        objectName: "statusSpacer"
        Layout.preferredHeight: 18
        Layout.fillWidth: true
    }
}
