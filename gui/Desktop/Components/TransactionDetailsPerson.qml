import QtQuick
import com.quennic.tessaro 1.0

// One party of a transaction in the transaction details: a figure whose look
// tells the transaction's status, a caption naming the party, and a box
// below with the party's label, its address to copy, the name registered
// for the address and, for an exchange, that side's transaction id. The
// sending side is the orange box: drawn in the accent colour, it never
// tells the status; only the other card does.
//
// The card reads the details popup's `trxSent` and `delegating` from the
// nearest item above it that has both.
Item {
    id: card

    enum DestinationTypeE {
        Person,
        Pool
    }

    required property var query
    property string address: ""
    property bool isOutside: false
    property bool isOrangeBox: false
    property string exchangeCurrency: ""
    property string userData: ""
    property int destType: TransactionDetailsPerson.DestinationTypeE.Person
    property bool isExchange: false
    property string statusToolTip: ""
    property real maxRadius: avatarRectangle.radius + descriptionBox.radius
    property color selectedColor: isOrangeBox ? Colors.yellow : Colors.white
    readonly property var _exchangeStatus: query && query.exchangeInfo ? query.exchangeInfo.status : undefined
    property bool failedTrans: isExchange ? _exchangeStatus === TSInfo.ETS_Failed || _exchangeStatus === TSInfo.ETS_Expired
                                          : !!query && query.status === TSInfo.TS_Rejected
    property bool pendingTrans: isExchange ? [TSInfo.ETS_Confirming, TSInfo.ETS_Exchanging, TSInfo.ETS_Waiting,
                                              TSInfo.ETS_Sending].indexOf(_exchangeStatus) >= 0
                                           : !!query && query.status === TSInfo.TS_Pending
    property alias descriptionHeight: descriptionBox.height
    readonly property alias descriptionImplicitHeight: descriptionBox.calculatedHeight
    property alias domain: domainTitle.text

    // The details popup's flags, found by name among the card's ancestors.
    readonly property Item _popup: _findPopup(parent)
    readonly property bool _trxSent: _popup ? !!_popup.trxSent : false
    readonly property bool _delegating: _popup ? !!_popup.delegating : false
    readonly property bool _isUnknownType: !!query && query.transactionType === TSInfo.TT_Unknown

    // The bounty wallet's address is never copied without a warning: funds
    // sent there are lost to the sender.
    readonly property string _bountyAddress: MakerConfig.bountyWalletAddress
    readonly property string _copyPrompt: qsTr("COPY ADDRESS")

    // A new record on every evaluation, so that each recomputation drops the
    // name an earlier answer brought.
    readonly property var _lookup: ({text: resolveAddress(address, isOutside)})
    property string _answered: ""
    on_LookupChanged: _answered = ""

    width: descriptionBox.width
    height: avatarRectangle.height + descriptionBox.height - maxRadius

    function _findPopup(item) {
        for (let at = item; at; at = at.parent) {
            if ("trxSent" in at && "delegating" in at)
                return at
        }
        return null
    }

    function _strip0x(text) {
        return text.indexOf("0x") === 0 ? text.substring(2) : text
    }

    function showIcon() {
        if (!isOrangeBox && query && query.status === TSInfo.TS_Finished) {
            statusToolTip = qsTr("Confirmed transaction")
            return "image://icons/cudekOK#" + String(selectedColor)
        }
        if (!isOrangeBox && failedTrans) {
            statusToolTip = qsTr("Rejected transaction")
            return "image://icons/cudekfailed#" + String(Colors.red)
        }
        if (!isOrangeBox && pendingTrans) {
            statusToolTip = qsTr("Pending transaction")
            return "image://icons/cudekpending#" + String(Colors.yellow)
        }
        statusToolTip = ""
        return "image://icons/cudek#" + String(selectedColor)
    }

    function resolveAddress(addr, isOutside) {
        if (!card.visible || card._delegating || !addr)
            return ""
        const stripped = _strip0x(String(addr))
        if (!AppSettings.addressDomainLookup)
            return ""
        const type = Globals.selectedWalletType
        if (isOutside) {
            TSWallets.resolveAddress(type, stripped)
            return ""
        }
        const wallet = Globals.findWallet(type, stripped)
        if (wallet === -1 || !wallet || !wallet.domainName || wallet.domainName.length === 0)
            return ""
        return Globals.limitLength(String(wallet.domainName[0].name), 50, "middle")
    }

    function _copyAddress(tooltip) {
        const decorated = Globals.decorateAddress(address)
        if (address === _bountyAddress && _bountyAddress !== "") {
            Globals.popupConfirm({
                titleText: qsTr("WARNING"),
                bodyText: qsTr("You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!"),
                timedConfirm: true,
                confirmCallback: function () {
                    TSApplication.clipboard = qsTr("THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: ")
                                              + decorated
                }
            })
        } else {
            TSApplication.clipboard = decorated
        }
        tooltip.context = qsTr("COPIED!")
    }

    Connections {
        target: TSWallets
        function onAddressResolved(err, walletType, address, resolved) {
            if (err !== TSInfo.EC_NO_ERROR || !resolved || resolved.length === 0)
                return
            if (address !== card._strip0x(card.address))
                return
            card._answered = Globals.limitLength(String(resolved[0].name), 50, "middle")
        }
    }

    Rectangle {
        id: avatarRectangle
        objectName: "avatarRectangle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        z: 1
        color: Colors.transparent
        radius: 20
        width: icon.width + 2 * card.maxRadius
        height: icon.height + whoIsIt.height + 45

        Image {
            id: icon
            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 15
            z: 3
            sourceSize.width: 178
            sourceSize.height: 193
            width: sourceSize.width
            height: sourceSize.height
            source: card.showIcon()

            MakeClickable {
                id: iconArea
                objectName: "iconArea"
                enabled: card.statusToolTip !== ""
            }

            TSTooltip {
                objectName: "statusTooltip"
                anchorTo: icon
                direction: topDirection
                showCondition: iconArea.containsMouse
                context: card.statusToolTip
            }
        }

        MonteMedium {
            id: whoIsIt
            objectName: "whoIsIt"
            anchors.top: icon.bottom
            anchors.topMargin: 4
            width: parent.width
            z: 3
            pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            text: {
                if (card.exchangeCurrency !== "")
                    return card.exchangeCurrency
                if (card._isUnknownType && card.isOutside)
                    return "Contract"
                if (card.isOutside)
                    return card.isOrangeBox ? qsTr("Sender") : qsTr("Recipient")
                if (card.destType === TransactionDetailsPerson.DestinationTypeE.Pool)
                    return qsTr("Pool")
                return qsTr("You")
            }
            color: card.failedTrans && !card.isOrangeBox ? Colors.red
                 : card.pendingTrans && !card.isOrangeBox ? Colors.yellow
                 : card.selectedColor
        }
    }

    Rectangle {
        id: descriptionBox
        objectName: "descriptionBox"

        readonly property real marginBetween: 13
        readonly property real calculatedHeight: content.height + card.maxRadius + 3 * marginBetween

        anchors.horizontalCenter: parent.horizontalCenter
        y: avatarRectangle.y + avatarRectangle.height - card.maxRadius
        width: avatarRectangle.width
        height: calculatedHeight
        color: Colors.transparent
        radius: 30
        border.width: 0

        Item {
            id: contentArea
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: parent.width - card.maxRadius
            height: parent.height

            Column {
                id: content
                objectName: "content"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: card.maxRadius / 2
                width: parent.width
                spacing: 10

                MonteMedium {
                    id: userLabel
                    objectName: "userLabel"
                    width: parent.width
                    pixelSize: 12
                    color: Colors.white
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: card._isUnknownType && !card.isOrangeBox ? qsTr("Contract address") : card.userData

                    // A wallet name too long for the box is cut; the whole
                    // of it shows above the label while the pointer is over it.
                    HoverHandler {
                        id: userLabelHover
                    }

                    TSTooltip {
                        objectName: "userLabelTooltip"
                        anchorTo: userLabel
                        direction: topDirection
                        showCondition: userLabelHover.hovered && userLabel.truncated
                        context: Globals.filterMarkdownUserInput(userLabel.text) || ""
                    }
                }

                Row {
                    id: addressRow
                    objectName: "addressRow"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 5

                    Image {
                        id: copyIcon
                        objectName: "copyIcon"
                        source: "image://icons/copy#" + String(Colors.white)
                        sourceSize.width: 20
                        sourceSize.height: 20

                        // The mouse's alone: the address beside it is the
                        // keyboard's stop for the same copy.
                        MakeClickable {
                            id: copyIconArea
                            objectName: "copyIconArea"
                            onClicked: card._copyAddress(copyIconTooltip)
                            onContainsMouseChanged: copyIconTooltip.context = card._copyPrompt
                        }

                        TSTooltip {
                            id: copyIconTooltip
                            objectName: "copyIconTooltip"
                            anchorTo: copyIcon
                            direction: topDirection
                            showCondition: copyIconArea.containsMouse
                            context: card._copyPrompt
                            onVisibleChanged: context = card._copyPrompt
                            onShowConditionChanged: {
                                if (showCondition)
                                    context = card._copyPrompt
                            }
                        }
                    }

                    MonteMedium {
                        id: addressText
                        objectName: "addressText"
                        // In the popup's value colour, at the size of its
                        // status line: grey at 12 pixels, an address read
                        // 8 pixels high at the smallest window.
                        pixelSize: 15
                        color: Colors.white
                        elide: Text.ElideMiddle
                        width: Math.min(implicitWidth, content.width - copyIcon.width - addressRow.spacing)
                        text: card.address

                        // The address's one Tab stop, read as the address
                        // it copies; Space or Return copy it as a click does.
                        MakeClickable {
                            id: addressTextArea
                            objectName: "addressTextArea"
                            keyName: card.address
                            Accessible.description: card._copyPrompt
                            // Clear of the address's first glyph, short of
                            // the icon.
                            ringMargin: -4
                            onClicked: card._copyAddress(addressTooltip)
                            onContainsMouseChanged: addressTooltip.context = card._copyPrompt
                            onActiveFocusChanged: addressTooltip.context = card._copyPrompt
                        }

                        TSTooltip {
                            id: addressTooltip
                            objectName: "addressTooltip"
                            anchorTo: addressText
                            direction: topDirection
                            showCondition: addressTextArea.containsMouse || addressTextArea.activeFocus
                            context: card._copyPrompt
                            onVisibleChanged: context = card._copyPrompt
                            onShowConditionChanged: {
                                if (showCondition)
                                    context = card._copyPrompt
                            }
                        }
                    }
                }

                MonteMedium {
                    id: domainTitle
                    objectName: "domainTitle"
                    width: parent.width
                    // Hidden, the column leaves no room for it.
                    visible: AppSettings.addressDomainLookup && text !== ""
                    pixelSize: 12
                    color: Colors.transactionIn
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: card._answered !== "" ? card._answered : card._lookup.text
                }

                TransactionDetailsTxHash {
                    objectName: "txHash"
                    width: parent.width
                    visible: card.isExchange
                    exchangeInfo: card.query ? card.query.exchangeInfo : undefined
                    isRight: card.isOrangeBox
                    isTrxSent: card._trxSent
                }
            }
        }
    }
}
