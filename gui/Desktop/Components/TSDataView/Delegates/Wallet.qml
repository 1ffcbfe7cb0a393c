import QtQuick
import com.quennic.tessaro 1.0

// One wallet of the selected currency as a tile of the wallet grid: status
// icons, name, address and domain name, amounts, SEND / TRADE / RECEIVE and
// the wallet's menu. The tile carries out nothing itself but the copy of
// its address and the private-key reveal of its reduced menu: every other
// action leaves it as an action code of walletClicked, which the data
// view's delegate dispatches.
//
// The delegate that creates the tile also gives its scope the wallet's
// model row (`model`) and the spendable amount (`allowedAmountTSValue`, with
// `zero` and `tooLowAmount`); the tile and its menu read them by name.
// Outside text (names, addresses, pool and DRep ids, tickers) is plain text
// in the lines and passes Globals.filterMarkdownUserInput into the tooltips.
TSShadedRect {
    id: root

    property bool secured: false
    property bool hasNFT: false
    property bool isStaked: false
    property bool hasDrep: false
    property bool voted: false
    property bool hasRewards: false
    property bool shouldFixByron: false
    property bool sendEnabled: false
    // Written only by the menu's hide and show entry.
    property bool isHidden: false
    property string walletDescription: ""
    property string displayName: ""
    property string addressFull: ""
    property string publicAddress: ""
    property string domains: ""
    property TSValueCrypto amount: null
    property var amountFiat: Globals.zero.number
    property var rewardAmountTSValue
    property var byronAmount
    property var availableAmountTSValue
    property var extraBalances
    // The time of the figure's last answer while the services have not
    // refreshed it for longer than a refresh takes; null otherwise.
    property var balanceOldSince

    signal walletClicked(string what)
    signal erasing(string erasingTarget)

    readonly property real _f: Globals.pixelScaleFactor
    readonly property bool _hasExtra: extraBalances !== undefined && extraBalances !== null
    readonly property string _ticker: Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)

    width: 266 * _f
    height: 146 * _f
    color: Colors.sideMenuBG
    radius: 20

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // The menu the icon at the top right opens: the full one or, where it
    // shows, the reduced one.
    readonly property TSMenuImage menu: moreButton.visible ? moreButton : sub

    // In the round of Tab before its actions, read by the wallet's name
    // and address: Shift+F10 or the Menu key, here or on any of its
    // actions, opens the wallet's menu with the keyboard in it, as a right
    // click does under the pointer, and the keyboard comes back when it
    // closes.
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

    // Inside the tile: the grid clips what lies outside its cells, and cut
    // the ring's top and left edges off the first tile.
    FocusRing {
        anchors.fill: parent
        anchors.margins: 1
        radius: root.radius - 1
        visible: root.activeFocus
    }

    // A right click anywhere on the tile opens the reduced menu where it
    // shows; the icons and texts above take the left button only.
    MouseArea {
        objectName: "rightClickArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: (mouse) => {
            if (moreButton.visible)
                moreButton.open(mouse.x, mouse.y)
        }
    }

    Item {
        id: wallet
        anchors.left: parent.left
        anchors.leftMargin: 15 * root._f
        anchors.right: parent.right
        anchors.rightMargin: 15 * root._f
        anchors.top: parent.top
        anchors.topMargin: 5 * root._f

        Row {
            id: line1
            objectName: "statusIcons"
            width: wallet.width
            height: 20 * root._f
            anchors.top: wallet.top
            anchors.topMargin: 5 * root._f
            spacing: 5
            clip: false

            WalletStatusIcon {
                id: sec
                objectName: "sec"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "secured"
                iconColor: root.secured ? Colors.green : Colors.red
                size: 16
                tip: WalletTexts.securedTooltip(root.secured)
            }

            WalletStatusIcon {
                objectName: "nft"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hasNFT
                iconName: "gallery"
                iconColor: Colors.violet
                size: 16
                tip: qsTr("NFTs")
                onClicked: root.walletClicked("NFT")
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

            // At the row's top edge, not centred.
            WalletStatusIcon {
                objectName: "byronFix"
                visible: root.shouldFixByron && !Globals.isViewOnlyMode
                iconName: "byronfix"
                iconColor: Colors.transactionOut
                size: 16
                tip: WalletTexts.byronTooltip(root.byronAmount)
                onClicked: root.walletClicked("fixByron")
            }

            WalletBalanceAge {
                objectName: "balanceAge"
                anchors.verticalCenter: parent.verticalCenter
                since: root.balanceOldSince
            }
        }

        WalletSubMenu {
            id: sub
            objectName: "walletMenu"
            anchors.right: wallet.right
            anchors.top: wallet.top
            anchors.topMargin: 10
            parentRef: root
            visible: !moreButton.visible
            keyName: qsTr("Wallet menu")
        }

        WalletRevealMenu {
            id: moreButton
            objectName: "reducedMenu"
            anchors.right: wallet.right
            anchors.top: wallet.top
            anchors.topMargin: 10
            opensLeft: false
            walletMenu: sub
            publicAddress: root.publicAddress
            visible: Globals.isEOS || Globals.currencyIsRemoved
            keyName: qsTr("Wallet menu")
        }

        // A long name is cut at the tile's edge; its tooltip then holds the
        // whole name. The line is no wider than the name, so that only the
        // name itself takes the click that edits it.
        MonteText {
            id: line2
            objectName: "name"
            anchors.top: line1.bottom
            anchors.topMargin: 8 * root._f
            x: 0
            width: Math.min(implicitWidth, wallet.width)
            text: root.walletDescription
            // In the secondary text colour of lists: the themes' wallet name
            // colour is too dark on the tile to be read (3.4 to 1 on the
            // dark theme, 2.6 to 1 on the classic one).
            color: Colors.listViewText
            pixelSize: 12
            elide: Text.ElideRight

            HoverHandler {
                id: nameHover
            }

            MakeClickable {
                id: userDataMA
                objectName: "userDataMA"
                enabled: !Globals.currencyIsRemoved
                onClicked: root.walletClicked("userData")
            }

            TSTooltip {
                objectName: "userDataTooltip"
                anchorTo: line2
                direction: topDirection
                showCondition: nameHover.hovered
                context: WalletTexts.nameTooltip(root.walletDescription, line2.truncated,
                                                 userDataMA.enabled ? qsTr("Click here to edit wallet name") : "")
            }
        }

        Row {
            id: line3
            objectName: "addressLine"
            anchors.top: line2.bottom
            anchors.topMargin: 8 * root._f
            x: 0
            width: wallet.width
            spacing: 5

            readonly property string iconHoverText: Globals.isEOS ? qsTr("Click here to copy account name")
                                                                  : qsTr("Click here to copy address")
            readonly property string addressHoverText: qsTr("Click here to copy address")

            Image {
                id: addressCopyToClipboard
                objectName: "addressCopyToClipboard"
                source: "image://icons/copy#" + String(Colors.amount)
                sourceSize.width: Math.trunc(20 * root._f)
                sourceSize.height: Math.trunc(20 * root._f)

                MakeClickable {
                    id: addressCopyToClipboardMouseArea
                    objectName: "addressCopyToClipboardMouseArea"
                    // The address's one stop: the text beside it copies the same.
                    keyName: Globals.isEOS ? qsTr("Copy account name") : qsTr("Copy address")
                    onClicked: WalletTexts.copyAddress(root, addressCopyTooltip)
                    onContainsMouseChanged: addressCopyTooltip.context = line3.iconHoverText
                }

                TSTooltip {
                    id: addressCopyTooltip
                    objectName: "addressCopyTooltip"
                    anchorTo: addressCopyToClipboard
                    direction: topDirection
                    showCondition: addressCopyToClipboardMouseArea.containsMouse
                    context: line3.iconHoverText
                    onVisibleChanged: context = line3.iconHoverText
                    onShowConditionChanged: {
                        if (showCondition)
                            context = line3.iconHoverText
                    }
                }
            }

            MonteText {
                id: addressText
                objectName: "addressText"
                text: Globals.decorateAddress(root.displayName)
                pixelSize: 14
                color: Colors.amount
                elide: Text.ElideMiddle
                width: line3.width - line3.spacing - addressCopyToClipboard.width

                MakeClickable {
                    id: addressCopyToClipboardMouseArea1
                    objectName: "addressCopyToClipboardMouseArea1"
                    onClicked: WalletTexts.copyAddress(root, addressCopyTooltip1)
                    onContainsMouseChanged: addressCopyTooltip1.context = line3.addressHoverText
                }

                TSTooltip {
                    id: addressCopyTooltip1
                    objectName: "addressCopyTooltip1"
                    anchorTo: addressText
                    direction: topDirection
                    showCondition: addressCopyToClipboardMouseArea1.containsMouse
                    context: line3.addressHoverText
                    onVisibleChanged: context = line3.addressHoverText
                    onShowConditionChanged: {
                        if (showCondition)
                            context = line3.addressHoverText
                    }
                }
            }
        }

        Row {
            id: line4
            objectName: "domainLine"
            anchors.top: line3.bottom
            anchors.left: wallet.left
            anchors.leftMargin: 25 * root._f
            width: wallet.width
            height: 15
            spacing: 0

            MonteText {
                objectName: "domain"
                text: root.domains
                color: Colors.transactionIn
                pixelSize: 12
            }

            Text {
                id: sy
                objectName: "domainGlyph"
                text: "\uf141"
                font.family: Style.faSolid.name
                width: 16 * root._f
                height: 16 * root._f
                color: Colors.transactionIn
                visible: root.domains !== ""
            }

            Item {
                width: 1
                height: 10
            }
        }

        Row {
            id: line5
            objectName: "amountLine"
            x: 0
            anchors.top: line4.bottom
            anchors.topMargin: (reward.visible ? 5 : 8) * root._f
            height: 20 * root._f
            spacing: 5

            // 13 pixels, as the tables' amounts, the fiat value in the
            // lists' fee grey: 11 and 12 pixels were drawn 8 high by the
            // smallest window, and the fiat grey was 3.7 to 1 on the tile.
            Column {
                spacing: 2 * root._f

                MonteText {
                    objectName: "amountText"
                    pixelSize: 13
                    color: Colors.amount
                    text: WalletTexts.amountText(root.amount, root._ticker)
                }

                MonteMedium {
                    objectName: "fiatText"
                    pixelSize: 13
                    color: Colors.transactionFeeText
                    textFormat: Text.PlainText
                    text: root._text(root.amountFiat)
                }
            }

            Image {
                id: reward
                objectName: "reward"
                source: "image://icons/reward#" + String(Colors.yellowBright)
                sourceSize.width: Math.trunc(14 * root._f)
                sourceSize.height: Math.trunc(14 * root._f)
                // The reward object is read only once rewards are due.
                visible: root.hasRewards && !!root.rewardAmountTSValue && !root.rewardAmountTSValue.isZero

                MakeClickable {
                    id: rewardMA
                    objectName: "rewardMA"
                }

                TSTooltip {
                    objectName: "rewardTooltip"
                    anchorTo: reward
                    direction: topDirection
                    showCondition: rewardMA.containsMouse
                    context: reward.visible ? WalletTexts.rewardTooltip(root.rewardAmountTSValue, root._ticker) : ""
                }
            }
        }

        Row {
            id: amtField
            objectName: "actions"
            anchors.bottom: line5.bottom
            anchors.right: wallet.right
            spacing: 7

            Image {
                id: snd
                objectName: "send"
                visible: !Globals.isViewOnlyMode && !Globals.currencyIsRemoved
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

                // Exchange data without pairs says why; any other refusal
                // reads "TRADE".
                function setTooltip() {
                    const data = Globals.selectedWalletExchangeData
                    if (data && data.isEmpty)
                        return WalletTexts.noPairsText()
                    return qsTr("TRADE")
                }

                MakeClickable {
                    id: exchangeButtonMA
                    objectName: "exchangeButtonMA"
                    keyName: qsTr("TRADE")
                    property bool canClick: exc.tradingEnabled()
                    onClicked: {
                        if (canClick)
                            root.walletClicked("exchange")
                    }
                }

                TSTooltip {
                    objectName: "exchangeTooltip"
                    anchorTo: exc
                    direction: topDirection
                    showCondition: exchangeButtonMA.containsMouse
                    context: (exchangeButtonMA.canClick, exc.setTooltip())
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
                    id: receiveMA
                    objectName: "receiveMA"
                    keyName: qsTr("RECEIVE")
                    onClicked: root.walletClicked("receive")
                }

                TSTooltip {
                    objectName: "receivedTooltip"
                    anchorTo: itm
                    direction: topDirection
                    showCondition: receiveMA.containsMouse
                    context: qsTr("RECEIVE")
                }
            }
        }
    }
}
