import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// One NFT (token mode) or one NFT collection (collection mode) in detail:
// picture, name, id, network, owner, collection, description, project link
// and the service that described it; in token mode "Send" hands the token
// to the send form as an NFT transfer.
//
// Names, descriptions and links come from the chain and the services: the
// texts are plain, the picture loads through TSImage (https or http only),
// and the link leaves only through Globals.openLink, after the user has
// seen it and confirmed.
TSPopup {
    id: popup

    popupWidth: 820

    readonly property var _q: popup.query ? popup.query : ({})
    property string categoryHash: _text(_q.categoryHash)
    property bool categoryShow: _q.categoryShow === true
    property var nftData: undefined
    readonly property bool _hasRecord: nftData !== undefined && nftData !== null
    property string wallet: _hasRecord && !categoryShow ? _text(nftData.itemOwner) : ""
    property string tokenID: _hasRecord && !categoryShow ? _text(nftData.itemTokenId) : ""
    property real fontSizeCalculated: 15 * Globals.pixelScaleFactor
    property real fontSizeCalculatedBig: 20 * Globals.pixelScaleFactor
    property var avilableFunds: allowedAmountTSValue.number
    property bool readyToSend: false
    readonly property string placeholderPicture: "qrc:/Common/Images/imagePlaceholder.png"

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // A member of the record shown, empty when the record lacks it, so that
    // no line keeps what an earlier record put there.
    function field(key) {
        return _hasRecord ? _text(nftData[key]) : ""
    }

    readonly property string _prefix: Globals.isEthereumLike ? "0x" : ""
    readonly property string _walletName: wallet !== "" ? _text(Globals.findUserData(wallet, Globals.selectedWalletParentWalletType)) : ""
    readonly property string _projectUrl: field("collectionProjectUrl")

    onVisibleChanged: {
        if (!visible)
            return
        popup.readyToSend = false
        popup.categoryHash = _text(popup._q.categoryHash)
        popup.nftData = popup.categoryShow ? Globals.findNFTCategoryData(popup.categoryHash)
                                           : Globals.findNFTData(popup.categoryHash)
        const picture = popup.categoryShow ? field("collectionImageUrl") : field("itemImageUrl")
        imageField.source = picture !== "" ? picture : popup.placeholderPicture
        if (!popup.categoryShow && popup.nftData.walletType !== undefined)
            loadCurrency.input()
    }

    // 100 ms after the last token shown: its currency is selected and the
    // owner's funds read, after which Send may go.
    function readiness() {
        if (!popup._hasRecord)
            return
        const type = popup.nftData.walletType
        if (Globals.selectedWalletType === -1 || Globals.selectedWalletType !== type)
            Globals.selectWallet(type, true)
        if (!allowedAmountTSValue.refresh())
            return
        popup.readyToSend = true
        if (imageField.source.toString() === "")
            imageField.source = popup.placeholderPicture
    }

    function send() {
        const walletName = _text(Globals.findUserData(popup.wallet, Globals.selectedWalletParentWalletType))
        if (!popup.readyToSend)
            return
        const config = {
            query: {
                userData: walletName,
                delegating: false,
                walletName: walletName,
                sendAll: false,
                nft: true,
                nftURL: field("collectionProjectUrl"),
                tokenId: field("itemTokenId"),
                nftname: field("itemName"),
                contractAddress: field("collectionHash"),
                reason: "NFT",
                amount: "0"
            },
            queryAddress: popup.wallet,
            queryAmount: allowedAmountTSValue.stringMultiplied,
            contextualHelpUrl: MakerConfig.nftSupportPage
        }
        popup.hide(function () {
            Globals.popupGeneric("send2", config)
        })
    }

    // The question about an outside link is a popup of its own: this one
    // goes first, so that the question comes at once rather than waiting
    // behind it. A link that cannot leave (not https) is refused where it
    // stands, and the details stay.
    function openProject() {
        if (projectURL.text === "")
            return
        const url = popup._projectUrl
        if (!/^https:\/\//i.test(url)) {
            Globals.openLink(url, true)
            return
        }
        popup.hide(function () { Globals.openLink(url, true) })
    }

    Item {
        visible: false
        width: 0
        height: 0

        TSValueCrypto {
            id: allowedAmountTSValue
            number: {
                if (!popup._hasRecord)
                    return Globals.zero.number
                const w = Globals.findWallet(popup.nftData.walletType, popup.nftData.itemOwner)
                return w === -1 || w.availableAmount === undefined ? Globals.zero.number : w.availableAmount
            }
            multiplier: {
                if (!popup._hasRecord)
                    return Globals.one.number
                const m = Globals.findCurrency(popup.nftData.walletType).multiplier
                return m === "" || m === undefined ? Globals.one.number : m
            }

            // Reads the owner's funds once more; false when the owner is not
            // among the wallets. While the NFTs refresh, what is held stays.
            function refresh() {
                if (TSNFTs.refreshing)
                    return true
                if (!popup._hasRecord) {
                    number = Globals.zero.number
                    return true
                }
                const w = Globals.findWallet(popup.nftData.walletType, popup.nftData.itemOwner)
                if (w === -1)
                    return false
                number = w.availableAmount
                const m = Globals.findCurrency(popup.nftData.walletType).multiplier
                if (m !== "" && m !== undefined)
                    multiplier = m
                return true
            }
        }

        Debounce {
            id: loadCurrency
            interval: 100
            onOutput: popup.readiness()
        }
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        titleText: qsTr("NFT %1 details").arg(popup.categoryShow ? qsTr("collection") : qsTr("token"))
        seperator: true
        inverted: popup.inverted
    }

    Row {
        id: centerStage
        objectName: "centerStage"
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        spacing: 15

        Item {
            id: leftColumn
            width: (centerStage.width - 15) / 2
            height: imageField.height

            TSImage {
                id: imageField
                objectName: "imageField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: leftColumn.width - 10
                height: width
                borderRadius: 0
                borderWidth: 0
                fitImage: true
                source: popup.placeholderPicture
            }
        }

        Column {
            id: rightColumn
            objectName: "rightColumn"
            width: (centerStage.width - 15) / 2
            spacing: 5
            clip: true

            TSTextEdit {
                id: tokenNameField
                objectName: "tokenNameField"
                width: rightColumn.width
                textFormat: TextEdit.PlainText
                font.family: Style.monte.name
                color: Colors.white
                font.pixelSize: Math.trunc(popup.fontSizeCalculatedBig)
                font.capitalization: Font.AllUppercase
                outsideText: true
                text: popup.categoryShow ? popup.field("collectionName") : popup.field("itemName")
                visible: text !== ""
                height: visible ? implicitHeight : 0
            }

            TSTextEdit {
                id: tokenIdField
                objectName: "tokenIdField"
                width: rightColumn.width
                textFormat: TextEdit.PlainText
                font.family: Style.monte.name
                color: Colors.white
                font.pixelSize: Math.trunc(popup.fontSizeCalculated)
                outsideText: true
                readonly property string label: qsTr("ID:") + " "
                // An id the service wrote with its "0x" keeps the one.
                readonly property string shownID: (popup.tokenID.startsWith("0x") ? "" : popup._prefix) + popup.tokenID
                text: label + shownID

                // A Tab stop while there is an id, read as the line: the
                // keyboard's way to the selection the mouse makes. Taking the
                // keyboard it selects the id, which the copy keys then copy;
                // Shift and the arrows change the selection. A press of the
                // mouse places the caret after, as before.
                activeFocusOnTab: shownID !== ""
                selectByKeyboard: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.focusable: activeFocusOnTab
                onActiveFocusChanged: {
                    if (activeFocus)
                        select(label.length, length)
                    else
                        deselect()
                }

            }

            MonteText {
                objectName: "networkText"
                pixelSize: 15
                text: qsTr("Network: %1").arg(_networkName)
                readonly property string _networkName: popup._text(Globals.findCurrency(Globals.selectedWalletParentWalletType).name)
            }

            MonteText {
                id: walletText
                objectName: "walletText"
                readonly property string whole: qsTr("Wallet: ") + popup._prefix + popup.wallet
                width: rightColumn.width
                pixelSize: 15
                visible: popup.wallet !== ""
                // The address whole on a line of its own under its label
                // where the line cannot hold both, in even parts where it
                // cannot hold the address (Globals.inEvenLines): a user
                // compares it by the starts and ends of its parts.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: Globals.inEvenLines(whole, walletWidth.text, walletWidth.advanceWidth, walletText.width)

                TextMetrics {
                    id: walletWidth
                    font: walletText.font
                    text: popup._prefix + popup.wallet
                }

                MouseArea {
                    id: walletArea
                    anchors.fill: parent
                    hoverEnabled: true
                }

                TSTooltip {
                    objectName: "walletTooltip"
                    anchorTo: walletText
                    direction: topDirection
                    context: Globals.filterMarkdownUserInput(walletText.whole) || ""
                    showCondition: walletArea.containsMouse
                }
            }

            MonteText {
                id: walletNameText
                objectName: "walletNameText"
                width: rightColumn.width
                pixelSize: 15
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: popup.wallet !== "" ? qsTr("Wallet name: ") + Globals.isolatedName(popup._walletName) : ""
                visible: text !== ""
            }

            MonteText {
                id: collectionText
                objectName: "collectionText"
                width: rightColumn.width
                pixelSize: 15
                // A name longer than the line takes more lines; an ID (a
                // contract's address) stands in even parts, as the wallet's.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: {
                    if (!popup._hasRecord)
                        return ""
                    const collection = popup.field("collectionName")
                    if (collection !== "")
                        return qsTr("Collection name: ") + collection
                    return Globals.inEvenLines(qsTr("Collection ID: ") + collectionIdWidth.text, collectionIdWidth.text,
                                               collectionIdWidth.advanceWidth, collectionText.width)
                }

                TextMetrics {
                    id: collectionIdWidth
                    font: collectionText.font
                    text: popup.field("collectionHash")
                }
            }

            Item { width: 1; height: 3 }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: rightColumn.width - 10
                height: 1
                color: Colors.popupSeperatorColor
            }

            Item { width: 1; height: 3 }

            Flickable {
                id: sv2
                objectName: "sv2"
                width: rightColumn.width
                height: desc.text === "" ? 0 : Math.min(180, desc.contentHeight)
                clip: true
                flickableDirection: Flickable.VerticalFlick
                contentWidth: width
                contentHeight: desc.contentHeight
                ScrollBar.vertical: TSScrollBar {}

                TSTextEdit {
                    id: desc
                    objectName: "desc"
                    width: sv2.width
                    textFormat: TextEdit.PlainText
                    font.family: Style.monte.name
                    color: Colors.white
                    font.pixelSize: Math.trunc(popup.fontSizeCalculated)
                    outsideText: true
                    text: !popup._hasRecord ? qsTr("No details available.")
                          : popup.categoryShow ? popup.field("collectionDescription") : popup.field("itemDescription")
                }
            }

            Item { width: 1; height: 20 }

            TSTextEdit {
                id: projectURL
                objectName: "projectURL"
                width: rightColumn.width
                textFormat: TextEdit.PlainText
                font.family: Style.monte.name
                color: Colors.highlightText
                font.pixelSize: Math.trunc(popup.fontSizeCalculated)
                outsideText: true
                text: Globals.limitLength(popup._projectUrl, 50, "end")
                height: text === "" ? 0 : implicitHeight

                // A link by keyboard too, read as the address it opens.
                MakeClickable {
                    id: projectClick
                    objectName: "projectClick"
                    keyName: projectURL.text
                    accessibleRole: Accessible.Link
                    drawsRing: false
                    onClicked: popup.openProject()
                }
            }
        }
    }

    // The rings of the id and the link, about their text and clear of its
    // first glyph: drawn over the column rather than in it, which clips
    // what passes its edges.
    Item {
        anchors.fill: centerStage

        FocusRing {
            objectName: "idRing"
            x: rightColumn.x + tokenIdField.x - 4
            y: rightColumn.y + tokenIdField.y - 3
            width: Math.min(tokenIdField.contentWidth, tokenIdField.width) + 8
            height: tokenIdField.height + 6
            radius: 4
            visible: tokenIdField.activeFocus
        }

        FocusRing {
            objectName: "linkRing"
            x: rightColumn.x + projectURL.x - 4
            y: rightColumn.y + projectURL.y - 3
            width: Math.min(projectURL.contentWidth, projectURL.width) + 8
            height: projectURL.height + 6
            radius: 4
            visible: projectClick.activeFocus
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: centerStage.bottom
        anchors.topMargin: 5
        width: parent.width - 20

        PopupStandardButtonWithCancel {
            id: okButton
            objectName: "okButton"
            popupRoot: popup
            visible: !popup.categoryShow
            okVisible: !Globals.isViewOnlyMode
            btnText: qsTr("Send")
            btnCancelText: qsTr("Close")
            btnDisabled: Globals.zero.compare(popup.avilableFunds) === 0 || !popup.readyToSend || Globals.isViewOnlyMode
            btnDisabledTooltip: Globals.isViewOnlyMode ? qsTr("Not available in View only mode")
                                                       : qsTr("No funds available for this transaction or wallet not loaded yet.")
            onClicked: popup.send()
        }

        PopupStandardButton {
            id: okButton2
            objectName: "okButton2"
            visible: popup.categoryShow
            btnText: qsTr("Close")
            iconText: ""
            onClicked: popup.actionConfirm()
        }
    }

    MonteText {
        id: providedBy
        objectName: "providedBy"
        anchors.top: formButtons.top
        anchors.right: formButtons.right
        // 12 pixels in the lists' fee grey: the scroll bar's ground it was
        // drawn in stood out from the card at 1.2 to 1 at most, 10 pixels
        // drawn 7 high by the smallest window.
        pixelSize: 12
        color: Colors.transactionFeeText
        text: popup._hasRecord ? qsTr("Details provided by") + " "
                                 + (popup.categoryShow ? popup.field("collectionSourceInfo") : popup.field("itemSourceInfo"))
                               : ""
        visible: text !== ""
    }
}
