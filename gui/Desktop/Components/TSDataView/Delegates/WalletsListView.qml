import QtQuick
import com.quennic.tessaro 1.0

// One wallet of the selected currency as a row of the wallet list, under the
// header whose widths `headersModel` gives: secured icon, address, name,
// status icons, amount, fiat amount, then SEND / TRADE / RECEIVE and the
// wallet's menu. Like the tile it carries out only the address copy and the
// private-key reveal of its reduced menu; every other action leaves it as
// an action code of walletClicked.
//
// The delegate gives its scope the wallet's model row (`model`) and the
// spendable amount (`allowedAmountTSValue`); the row and its menu read them
// by name. Outside text is plain in the cells and passes
// Globals.filterMarkdownUserInput into the tooltips.
Item {
    id: root

    property string displayName: ""
    property string publicAddress: ""
    property string addressFull: ""
    property string walletDescription: ""
    property bool secured: false
    property bool isHidden: false
    property TSValueCrypto amount: null
    property var amountFiat: Globals.zero.number
    property bool sendEnabled: false
    property var rewardAmountTSValue
    property var availableAmountTSValue
    property var byronAmount
    property bool hasRewards: false
    property bool shouldFixByron: false
    property bool isStaked: false
    property bool hasDrep: false
    property bool voted: false
    property bool hasNFT: false
    property var extraBalances
    // The time of the figure's last answer while the services have not
    // refreshed it for longer than a refresh takes; null otherwise.
    property var balanceOldSince
    property var headersModel
    property real headerWidth: 0.8 * width
    property color textColor: Colors.white
    // The row the list marks as current.
    property bool active: false

    signal walletClicked(string what)
    signal erasing(string erasingTarget)

    readonly property real _f: Globals.pixelScaleFactor
    readonly property string _ticker: Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)

    width: 1290
    height: 33

    // The menu the icon at the row's end opens: the full one or, for a
    // removed currency, the reduced one.
    readonly property TSMenuImage menu: sub.visible ? sub : reducedMenu

    // In the round of Tab before its actions, read by the wallet's name
    // and address: Shift+F10 or the Menu key, here or on any of its
    // actions, opens the wallet's menu with the keyboard in it, and the
    // keyboard comes back when it closes.
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: root.walletDescription
    // A reader hears that the figure is old as a sighted user sees the mark.
    Accessible.description: WalletTexts.balanceAgeTooltip(root.balanceOldSince) === ""
        ? root.displayName
        : root.displayName + ". " + WalletTexts.balanceAgeTooltip(root.balanceOldSince)
    Accessible.focusable: true
    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            event.accepted = true
            if (root.menu.visible)
                root.menu.openByKeys()
        }
    }

    // The width of header column `index`; 0 without a column model.
    function _column(index) {
        if (!headersModel || headersModel.count <= index)
            return 0
        const entry = headersModel.get(index)
        return entry && entry.tableSize ? entry.tableSize : 0
    }

    Rectangle {
        objectName: "background"
        anchors.fill: row
        radius: 5
        color: ma.containsMouse || root.active ? Colors.portfolioItemHovered : Colors.listViewBG

        MakeClickable {
            id: ma
            objectName: "ma"
        }

        // Inside the row: the list clips what lies beyond its rows.
        FocusRing {
            anchors.fill: parent
            anchors.margins: 1
            radius: 4
            visible: root.activeFocus
        }
    }

    Item {
        id: row
        objectName: "cells"
        width: root.headerWidth
        height: root.height
        anchors.left: root.left
        anchors.leftMargin: 0
        anchors.verticalCenter: root.verticalCenter

        Image {
            id: img
            objectName: "securedIcon"
            source: "image://icons/secured#" + String(root.secured ? Colors.green : Colors.red)
            width: Math.trunc(18 * root._f)
            height: Math.trunc(18 * root._f)
            sourceSize.width: Math.trunc(18 * root._f)
            sourceSize.height: Math.trunc(18 * root._f)
            anchors.left: row.left
            anchors.leftMargin: 10
            anchors.verticalCenter: row.verticalCenter
        }

        Item {
            id: copyItem
            objectName: "copyItem"
            anchors.left: img.right
            anchors.leftMargin: 20
            anchors.verticalCenter: row.verticalCenter
            width: root._column(1)

            Image {
                id: addressCopyToClipboard
                objectName: "addressCopyToClipboard"
                source: "image://icons/copy#" + String(Colors.scrollBar)
                width: Math.trunc(12 * root._f)
                height: Math.trunc(12 * root._f)
                sourceSize.width: Math.trunc(12 * root._f)
                sourceSize.height: Math.trunc(12 * root._f)
                anchors.left: copyItem.left
                anchors.verticalCenter: copyItem.verticalCenter

                MakeClickable {
                    id: addressCopyToClipboardMouseArea
                    objectName: "addressCopyToClipboardMouseArea"
                    // The address's one stop: the text beside it copies the same.
                    keyName: Globals.isEOS ? qsTr("Copy account name") : qsTr("Copy address")
                    onClicked: WalletTexts.copyAddress(root, addressCopyTooltip)
                }

                TSTooltip {
                    id: addressCopyTooltip
                    objectName: "addressCopyTooltip"
                    anchorTo: addressCopyToClipboard
                    direction: topDirection
                    showCondition: addressCopyToClipboardMouseArea.containsMouse
                    context: qsTr("COPY ADDRESS")
                    onVisibleChanged: context = qsTr("COPY ADDRESS")
                }
            }

            MonteText {
                id: cur
                objectName: "addressText"
                text: Globals.decorateAddress(root.displayName)
                color: root.textColor
                pixelSize: 12
                elide: Text.ElideMiddle
                anchors.left: addressCopyToClipboard.right
                anchors.leftMargin: 5
                anchors.verticalCenter: copyItem.verticalCenter
                width: copyItem.width - addressCopyToClipboard.width - 20

                MakeClickable {
                    id: maAddr
                    objectName: "maAddr"
                    enabled: cur.truncated
                }

                TSTooltip {
                    objectName: "maAddrTooltip"
                    anchorTo: cur
                    direction: topDirection
                    showCondition: maAddr.containsMouse
                    context: Globals.filterMarkdownUserInput(cur.text) || ""
                }
            }
        }

        MonteText {
            id: net
            objectName: "name"
            text: root.walletDescription
            color: root.textColor
            pixelSize: 12
            elide: Text.ElideMiddle
            width: root._column(2)
            anchors.left: copyItem.right
            anchors.leftMargin: 10
            anchors.verticalCenter: row.verticalCenter

            MakeClickable {
                id: netAddr
                objectName: "netAddr"
                enabled: net.truncated
            }

            TSTooltip {
                objectName: "nameTooltip"
                anchorTo: net
                direction: topDirection
                showCondition: netAddr.containsMouse
                context: WalletTexts.nameTooltip(root.walletDescription, net.truncated, "")
            }
        }

        Row {
            id: statusRow
            objectName: "statusRow"
            width: root._column(3)
            height: row.height
            spacing: 5 * root._f
            anchors.left: net.right
            anchors.leftMargin: 10
            anchors.verticalCenter: row.verticalCenter

            Text {
                id: isHid
                objectName: "isHid"
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.faSolid.name
                font.pixelSize: Math.trunc(17 * root._f)
                color: Colors.red
                text: root.isHidden ? "\uf070" : ""

                MakeClickable {
                    objectName: "isHidMa"
                }
            }

            WalletStatusIcon {
                objectName: "staking"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.isStaked
                iconName: "staking"
                iconColor: Colors.blue
                size: 18
                layer.enabled: true
                clip: true
                tip: WalletTexts.stakingTooltip(root.extraBalances)
                onClicked: {
                    Globals.isWalletSelected = false
                    root.walletClicked("staking")
                }
            }

            WalletStatusIcon {
                objectName: "drep"
                anchors.verticalCenter: parent.verticalCenter
                visible: Globals.isCardano && root.hasDrep && root.hasRewards
                iconName: "dreps"
                iconColor: Colors.yellow
                size: 18
                layer.enabled: true
                clip: true
                tip: WalletTexts.dRepTooltip(root.voted, root.extraBalances)
                onClicked: root.walletClicked("dRep")
            }

            WalletStatusIcon {
                objectName: "noGoverence"
                anchors.verticalCenter: parent.verticalCenter
                visible: Globals.isCardano && !root.voted && root.hasRewards
                iconName: "byronfix"
                iconColor: Colors.yellow
                size: 16
                tip: WalletTexts.governanceText()
            }

            // At the column's top edge, not centred.
            WalletStatusIcon {
                objectName: "byronFix"
                visible: root.shouldFixByron && !Globals.isViewOnlyMode
                iconName: "byronfix"
                iconColor: Colors.transactionOut
                size: 16
                tip: WalletTexts.byronTooltip(root.byronAmount)
                onClicked: root.walletClicked("fixByron")
            }

            WalletStatusIcon {
                objectName: "reward"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hasRewards
                iconName: "reward"
                iconColor: Colors.yellowBright
                size: 17
                tip: root.hasRewards ? WalletTexts.rewardTooltip(root.rewardAmountTSValue, root._ticker) : ""
            }

            WalletStatusIcon {
                objectName: "nft"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hasNFT
                iconName: "gallery"
                iconColor: Colors.violet
                size: 17
                tip: qsTr("NFTs")
                onClicked: root.walletClicked("NFT")
            }

            WalletBalanceAge {
                objectName: "balanceAge"
                anchors.verticalCenter: parent.verticalCenter
                compact: true
                since: root.balanceOldSince
            }
        }

        MonteText {
            id: amo
            objectName: "amountText"
            pixelSize: 12
            color: root.textColor
            width: root._column(4)
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            anchors.left: statusRow.right
            anchors.leftMargin: 10
            anchors.verticalCenter: row.verticalCenter
            text: WalletTexts.amountText(root.amount, root._ticker)

            MakeClickable {
                id: amtAddr
                objectName: "amtAddr"
                enabled: amo.truncated
            }

            TSTooltip {
                objectName: "amtAddrTooltip"
                anchorTo: amo
                direction: topDirection
                showCondition: amtAddr.containsMouse
                context: root.amount
                         ? Globals.filterMarkdownUserInput(Globals.unfilterHTMLUserInput(root.amount.stringMinFormatted)
                                                           + " " + root._ticker) || ""
                         : ""
            }
        }

        MonteText {
            objectName: "fiatText"
            pixelSize: 12
            color: root.textColor
            width: root._column(5)
            horizontalAlignment: Text.AlignRight
            anchors.left: amo.right
            anchors.leftMargin: 10
            anchors.verticalCenter: row.verticalCenter
            text: root.amountFiat === undefined || root.amountFiat === null ? "" : String(root.amountFiat)
        }

        Row {
            objectName: "actions"
            spacing: 5 * root._f
            anchors.right: row.right
            anchors.rightMargin: 10
            anchors.verticalCenter: row.verticalCenter

            Image {
                id: snd
                objectName: "send"
                visible: !Globals.currencyIsRemoved && !Globals.isViewOnlyMode
                source: "image://icons/uparrow#" + String(root.sendEnabled ? Colors.yellowAlert : Colors.disabled)
                sourceSize.width: Math.trunc(17 * root._f)
                sourceSize.height: Math.trunc(17 * root._f)

                MakeClickable {
                    id: sendMA
                    objectName: "sendMA"
                    keyName: qsTr("SEND")
                    onClicked: {
                        if (root.sendEnabled)
                            root.walletClicked("send")
                    }
                }

                TSTooltip {
                    objectName: "sendTooltip"
                    anchorTo: snd
                    direction: topDirection
                    enabled: root.sendEnabled
                    showCondition: sendMA.containsMouse
                    context: root.sendEnabled ? qsTr("SEND")
                                              : qsTr("You do not have enough funds in this wallet to preform this action")
                }
            }

            Image {
                id: exc
                objectName: "trade"
                visible: !Globals.currencyIsRemoved
                source: "image://icons/arrangehorizontal#" + String(Colors.amount)
                sourceSize.width: Math.trunc(17 * root._f)
                sourceSize.height: Math.trunc(17 * root._f)

                function tradingEnabled() {
                    return WalletTexts.tradingEnabled(typeof allowedAmountTSValue !== "undefined"
                                                      ? allowedAmountTSValue : null, root.publicAddress)
                }

                // Why TRADE is as it is, taken when that changes: no pairs
                // (or still fetching them), too little to trade with no
                // fiat purchase instead, or nothing against it.
                function disabledTooltip() {
                    const data = Globals.selectedWalletExchangeData
                    if (data && data.isEmpty)
                        return WalletTexts.noPairsText()
                    const allowed = typeof allowedAmountTSValue !== "undefined" ? allowedAmountTSValue : null
                    if ((!allowed || allowed.tooLowAmount) && !WalletTexts.canBuyFiat())
                        return qsTr("No fiat exchange is available for this currency and you do not have enough to exchange it.")
                    return "TRADE"
                }

                MakeClickable {
                    id: exchangeButtonMA
                    objectName: "exchangeButtonMA"
                    keyName: qsTr("TRADE")
                    enabled: exc.tradingEnabled()
                    onEnabledChanged: exchangeTooltip.context = exc.disabledTooltip()
                    onClicked: root.walletClicked("exchange")
                }

                TSTooltip {
                    id: exchangeTooltip
                    objectName: "exchangeTooltip"
                    anchorTo: exc
                    direction: topDirection
                    showCondition: exchangeButtonMA.containsMouse
                    context: qsTr("TRADE")
                }

                // An area that is refused from the start has changed from
                // its enabled default.
                Component.onCompleted: {
                    if (!exchangeButtonMA.enabled)
                        exchangeTooltip.context = exc.disabledTooltip()
                }
            }

            Item {
                id: itm
                objectName: "receive"
                visible: !Globals.currencyIsRemoved
                width: rec.width
                height: rec.height

                Image {
                    id: rec
                    source: "image://icons/arrowdown#" + String(Colors.neoBlue)
                    sourceSize.width: Math.trunc(17 * root._f)
                    sourceSize.height: Math.trunc(17 * root._f)
                }

                MakeClickable {
                    objectName: "receiveMA"
                    keyName: qsTr("RECEIVE")
                    onClicked: root.walletClicked("receive")
                }
            }

            WalletSubMenu {
                id: sub
                objectName: "walletMenu"
                anchors.verticalCenter: parent.verticalCenter
                opensLeft: true
                parentRef: root
                visible: !Globals.currencyIsRemoved
                keyName: qsTr("Wallet menu")
                // Close about the icon: RECEIVE lies just before it and
                // the row ends just after it.
                keyRingMargin: 6
            }

            WalletRevealMenu {
                id: reducedMenu
                objectName: "reducedMenu"
                anchors.verticalCenter: parent.verticalCenter
                opensLeft: true
                walletMenu: sub
                publicAddress: root.publicAddress
                visible: Globals.currencyIsRemoved
                keyName: qsTr("Wallet menu")
                keyRingMargin: 6
            }
        }
    }
}
