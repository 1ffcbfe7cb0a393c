import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0
import "TransactionRules.js" as Rules

// The transaction side panel beside the wallet view: the selected wallet
// type's history, newest first and without what the user marked as spam,
// one row expanded at a time. The header leads to the full screen while the
// type keeps a history; the rows open a transaction's details and start the
// speed-up of one that can still be replaced.
Rectangle {
    id: transactionsList

    signal viewTransactionsClicked()

    // What the row rules read of the interface.
    readonly property var rulesEnv: ({full: false, colors: Colors, globals: Globals, app: TSApplication,
                                      cardanoBaseType: TSInfo.BT_cardano})
    // The exchange desk a held exchange's notice offers to write to.
    property string exchangeEmail: MakerConfig.exchangeKycMailbox

    function colorByType(rejected, transactionDirection, exchangeInfo, isSymbol) {
        return Rules.colorByType(rulesEnv, rejected, transactionDirection, exchangeInfo, isSymbol)
    }
    function iconByType(transactionDirection, transactionType) {
        return Rules.iconByType(rulesEnv, transactionDirection, transactionType)
    }
    function showAmount(status, transactionDirection, transactionType, amtTSV, exchangeInfo, isExpanded,
                        isCardanoToken) {
        return Rules.showAmount(rulesEnv, transactionDirection, transactionType, amtTSV, exchangeInfo, isExpanded,
                                isCardanoToken)
    }
    function textByType(transactionDirection, transactionType, amtTSV, exchangeInfo, isCardanoToken) {
        return Rules.textByType(rulesEnv, transactionDirection, transactionType, amtTSV ? amtTSV.stringMinFormatted : "",
                                exchangeInfo, isCardanoToken)
    }
    function isDelegating(transactionType) { return Rules.isDelegating(transactionType) }
    function isUnregister(transactionType) { return Rules.isUnregister(transactionType) }

    // Ethereum-like chains give the fee price where the others give the fee.
    function swapFees() {
        const base = TSApplication.baseType(Globals.selectedWalletType)
        return base === TSInfo.BT_ethereum || base === TSInfo.BT_ethereumCustom
    }

    // Opens the send form on a replacement of the transaction `hash` with a
    // higher fee; a sender that is none of the device's wallets gets none.
    function doSpeedUp(hash, walletType, from, transactionType, transactionDirection, to, fee, feePrice, hasContract,
                       amount) {
        const walletIndex = Globals.indexOfWallet(walletType, from)
        if (walletIndex === -1)
            return
        const type = Number(transactionType)
        const transfering = type === TSInfo.TT_Approve ? "APPROVE" : type === TSInfo.TT_TransferOut ? "TRANSFER" : false
        const swapped = swapFees()
        Globals.popupGeneric("send2", {
            query: {
                reason: "speedup",
                destination: to,
                sendAmount: amountTSValue.stringMinFormatted,
                speedUpFee: fee,
                minFee: swapped ? feePrice : fee,
                minFeeCount: swapped ? fee : feePrice,
                txHash: hash,
                userData: TSWallets.dataFromRow(walletIndex, "userData"),
                delegating: false,
                transfering: transfering,
                sliderPos: 0,
                nft: hasContract,
                contractAddress: "",
                tokenId: TSApplication.amountToString(amount, 16).toLowerCase(),
                currentMultiplier: Globals.selectedWalletMultiplier
            },
            queryAddress: TSWallets.dataFromRow(walletIndex, "publicAddress"),
            queryAmount: TSApplication.amountToString(TSWallets.dataFromRow(walletIndex, "availableAmount"), 10),
            titleText: qsTr("Speed up %1 transaction").arg(Globals.selectedWalletTicker),
            contextualHelpUrl: MakerConfig.speedupPage,
            okButtonText: qsTr("Speed up"),
            confirmCallback: function (result) {},
            closeCallback: function () {}
        })
    }

    // The rows' rocket.
    function speedUpRow(row, hasContract) {
        amountTSValue.number = row.amount
        doSpeedUp(row.hash, Globals.selectedWalletType, row.from, row.transactionType, row.transactionDirection, row.to,
                  row.fee, row.feePrice, hasContract, row.amount)
    }

    // The rows' details: the notice of a held exchange, else the popup.
    function showDetails(row) {
        if (Rules.kycRequired(row.exchangeInfo)) {
            Rules.openKycNotice(rulesEnv, row.exchangeInfo, exchangeEmail)
            return
        }
        Globals.popupGeneric("transactionDetails", {query: Rules.detailsQuery(rulesEnv, row, TSFiatCurrencies)})
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 20
    height: 512
    color: Colors.transparent
    visible: References.expandedRight

    TSValueCrypto {
        id: amountTSValue
    }

    Item {
        id: item1
        anchors.fill: parent

        property bool disableUpdates: !transactionsList.visible

        Rectangle {
            id: latestTransactions
            objectName: "header"
            width: parent.width
            height: 35
            z: 1
            color: Colors.transparent

            MonteText {
                id: tt
                anchors.centerIn: parent
                verticalAlignment: Text.AlignVCenter
                topPadding: 15
                pixelSize: 16
                color: Colors.white
                text: qsTr("Transaction List")
            }

            Image {
                id: pikice
                anchors.right: parent.right
                anchors.rightMargin: 35
                anchors.top: parent.top
                anchors.topMargin: 25
                source: Rules.iconSource("pikice", Colors.white)
                sourceSize.width: 16
                sourceSize.height: 4
            }

            MakeClickable {
                id: maTop
                objectName: "headerArea"
                keyName: tt.text
                onClicked: {
                    if (Globals.selectedWalletShowsTransactionHistory)
                        transactionsList.viewTransactionsClicked()
                }
            }

            TSTooltip {
                anchorTo: tt
                direction: topDirection
                context: qsTr("Click to show transactions")
                showCondition: maTop.containsMouse
            }
        }

        Rectangle {
            id: noTransactionsBox
            objectName: "noTransactionsBox"
            width: parent.width
            anchors.top: latestTransactions.bottom
            anchors.topMargin: 25
            height: noTransactionsMessage.contentHeight + 50
            radius: 20
            color: Colors.disabled
            opacity: 0.20
            visible: !Globals.selectedWalletShowsTransactionHistory
        }

        MonteText {
            id: noTransactionsMessage
            objectName: "noTransactionsMessage"
            z: 5
            anchors.top: noTransactionsBox.top
            anchors.bottom: noTransactionsBox.bottom
            anchors.horizontalCenter: noTransactionsBox.horizontalCenter
            width: noTransactionsBox.width / 1.5
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: Colors.white
            visible: noTransactionsBox.visible
            text: qsTr("No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1")
                  .arg("<a href=\"" + MakerConfig.noTransactionsHelpPage + "\"><font color=\"" + String(Colors.white)
                       + "\">" + qsTr("Click here to learn more.") + "</font></a>")
            onLinkActivated: function (link) { Globals.openLink(link) }
        }

        ListView {
            id: transactionView
            objectName: "transactionView"
            width: parent.width - 10
            y: latestTransactions.height + 25
            height: transactionsList.height - latestTransactions.height - y
            spacing: 1
            clip: true
            z: -1
            cacheBuffer: 360
            currentIndex: -1
            // The row that Space or Return opened or closed, whose new form
            // takes the keyboard; -1 for none.
            property int keyRow: -1
            visible: Globals.selectedWalletType !== -1
            ScrollBar.vertical: TSScrollBar {}
            model: filteredTransactions

            TSSortMultiFilterProxyModel {
                id: filteredTransactions
                objectName: "filteredTransactions"
                sourceModel: TSTransactions
                multiFilter: ({walletType: Globals.selectedWalletType, tag: "!=spam"})
                sortRole: TSTransactions.roleForName("time")
                sortAscending: false
                dynamicSortFilter: true
                filterCaseSensitivity: Qt.CaseInsensitive
                updatesDisabled: item1.disableUpdates
            }

            Component {
                id: emptyComp
                Item {
                    property var modelData
                }
            }

            Component {
                id: normalRow
                TransactionsListRow {
                    panel: transactionsList
                    view: transactionView
                }
            }

            Component {
                id: extendedRow
                TransactionsListRowExpanded {
                    panel: transactionsList
                    view: transactionView
                }
            }

            delegate: Item {
                id: delegateLoader
                required property var model
                width: loader.width
                height: loader.height

                Behavior on height {
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.OutCubic
                    }
                }

                Loader {
                    id: loader
                    property bool isExpanded: delegateLoader.model.index >= 0
                                              && delegateLoader.model.index === transactionView.currentIndex
                    active: true
                    sourceComponent: delegateLoader.model.index < 0 ? emptyComp
                                     : isExpanded ? extendedRow : normalRow
                    onLoaded: {
                        item.modelData = delegateLoader.model
                        if (delegateLoader.model.index >= 0 && delegateLoader.model.index === transactionView.keyRow) {
                            transactionView.keyRow = -1
                            item.takeKeys()
                        }
                    }
                }
            }
        }

        MonteText {
            id: trxProvider
            objectName: "providerLine"
            z: 5
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            anchors.left: parent.left
            anchors.leftMargin: 5 * Globals.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 25 * Globals.pixelScaleFactor
            horizontalAlignment: Text.AlignRight
            // A longer sentence, such as a history too large to show or
            // records left out in a longer language, takes as many lines as
            // it needs rather than losing its end.
            wrapMode: Text.WordWrap
            // 12 pixels, as the panel's text, in the lists' fee grey: 10
            // pixels of the darker grey at half its strength were drawn 7
            // high by the smallest window, at some 1.9 to 1 on the panel.
            pixelSize: 12
            color: Colors.transactionFeeText
            text: {
                const info = TSTransactions.sourceInfo
                const key = String(Globals.selectedWalletType)
                return info && info[key] !== undefined ? qsTr("Transactions list provided by %1").arg(info[key]) : ""
            }
        }
    }
}
