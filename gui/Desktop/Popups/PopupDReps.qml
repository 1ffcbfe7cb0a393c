import QtQuick
import com.quennic.tessaro 1.0

// One Cardano delegated representative (DRep) and, when the opener allows
// voting, the delegation of a wallet's vote to it: the popup goes, then the
// wallet picker or the send form opens with the vote delegation.
//
// Everything shown comes from the DRep's own registration: the texts are
// plain, the picture loads only from https or http, decoded no larger than
// its box.
TSPopup {
    id: popup

    property string drepId: ""
    property string wallet: ""
    property string givenName: ""
    property string objectives: ""
    property string motivations: ""
    property string qualifications: ""
    property string imageUrl: ""
    property string delegatedRepresentative: ""
    // The picture at imageUrl failed to load; decided again at each opening.
    property bool _imageFailed: false

    readonly property var _q: popup.query ? popup.query : ({})
    readonly property bool _imageAllowed: /^https?:\/\/[^\s]+$/i.test(popup.imageUrl)

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _amount64(value) {
        const n = Number(value)
        return value === undefined || value === null || value === "" || !isFinite(n) || n < 0 ? 0 : value
    }

    function popupInit() {
        const q = popup._q
        popup.drepId = _text(q.id)
        if (popup.drepId === "")
            popup.actionCancel()
        popup.wallet = _text(q.walletAddress)
        popup.givenName = _text(q.givenName)
        popup.objectives = _text(q.objectives)
        popup.motivations = _text(q.motivations)
        popup.qualifications = _text(q.qualifications)
        popup._imageFailed = false
        popup.imageUrl = _text(q.imageUrl)
        detailsColumn.loadImage()
        detailsColumn.depo.number64 = _amount64(q.deposit)
        detailsColumn.votePowerr.number64 = _amount64(q.power)
        popup.delegatedRepresentative = _text(q.delegatedRepresentative)
    }

    onVisibleChanged: {
        if (visible)
            sv.ScrollBar.vertical.position = 0
    }

    function _sendQuery(address, row, displayAddress, withReward) {
        const query = {
            reason: "Delegating",
            delegating: true,
            walletAddress: address,
            destinationAddress: address,
            queryAddress: address,
            toCurrency: true,
            delegatingAction: "dRep",
            userData: TSWallets.dataFromRow(row, "userData"),
            walletName: TSWallets.dataFromRow(row, "userData"),
            queryDisplayAddress: displayAddress,
            delegatedRepresentative: popup.delegatedRepresentative,
            delegatedRepresentativeName: popup.givenName,
            drepId: popup.drepId
        }
        if (withReward) {
            const extra = TSWallets.dataFromRow(row, "extraBalances")
            query.rewardAmt = extra && extra.stakeReward !== undefined ? extra.stakeReward : Globals.zero.number
        }
        return query
    }

    function _delegatePicked(queryAddress) {
        const address = _text(queryAddress)
        const row = TSWallets.findAddress(Globals.selectedWalletType, address)
        if (row < 0)
            return
        popup.wallet = address
        currentBalance.number = TSWallets.dataFromRow(row, "availableAmount")
        Globals.popupGeneric("send2", {
            query: _sendQuery(address, row, address, true),
            queryAddress: address,
            queryAmount: currentBalance.stringMultiplied,
            queryDisplayAddress: address
        })
    }

    function _delegateKnown() {
        const row = TSWallets.findAddress(Globals.selectedWalletType, popup.wallet)
        if (row < 0)
            return
        currentBalance.number = TSWallets.dataFromRow(row, "availableAmount")
        const publicAddress = _text(TSWallets.dataFromRow(row, "publicAddress"))
        if (currentBalance.compare(Globals.zero.number) === 0)
            return
        Globals.popupGeneric("send2", {
            query: _sendQuery(publicAddress, row, popup.wallet, false),
            queryAddress: publicAddress,
            queryAmount: currentBalance.stringMultiplied,
            queryDisplayAddress: popup.wallet
        })
    }

    function delegate() {
        popup.hide(function () {
            if (popup.wallet === "") {
                Globals.popupGeneric("walletSelect", {
                    query: {delegating: false, returnAfterSelection: true, from: "menuDReps",
                            curWasSelected: Globals.selectedWalletType !== -1, amountCanBeZero: false,
                            walletType: Globals.selectedWalletType},
                    confirmCallback: function (selectedAddress, queryAddress, selectedWalletName) {
                        popup._delegatePicked(queryAddress)
                    }
                })
                return
            }
            popup._delegateKnown()
        }, true)
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        titleText: qsTr("DRep details")
        seperator: true
        inverted: popup.inverted
    }

    TSScrollView {
        id: sv
        objectName: "sv"
        anchors.top: title.bottom
        anchors.topMargin: 15 * Globals.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Globals.mobileScreenPadding
        anchors.rightMargin: Globals.mobileScreenPadding
        height: 450
        clip: true
        contentHeight: detailsColumn.height
        contentWidth: sv.availableWidth - 10

        Keys.onUpPressed: sv.ScrollBar.vertical.decrease()
        Keys.onDownPressed: sv.ScrollBar.vertical.increase()

        DRepDetailsColumn {
            id: detailsColumn
            objectName: "detailsColumn"
            width: sv.contentWidth
            popupRoot: popup
        }
    }

    Item {
        width: 0
        height: 0
        visible: false

        TSValueCrypto {
            id: currentBalance
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: sv.bottom
        anchors.topMargin: 5
        width: parent.width - 20

        PopupStandardButtonWithCancel {
            id: okButton
            objectName: "okButton"
            popupRoot: popup
            visible: popup._q.enableVoting === true
            okVisible: !Globals.isViewOnlyMode
            btnText: qsTr("Delegate")
            btnCancelText: qsTr("Close")
            onClicked: popup.delegate()
        }

        PopupStandardButton {
            id: ok
            objectName: "ok"
            z: 2
            visible: popup._q.enableVoting === false
            btnText: qsTr("OK")
            iconText: ""
            onClicked: popup.actionCancel()
        }
    }
}
