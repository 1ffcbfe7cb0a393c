import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One Cardano stake pool: its texts and figures, its retirement, what a
// staked wallet has delegated, and the hand-over of a wallet and the pool to
// the send form for delegation. The pool list opens it to delegate; a
// wallet's staking action opens it to inform, with a lone "OK".
//
// The pool's texts come from the chain and the node service: they are
// shown as plain text, and enter the (Markdown) tooltips only escaped.
TSPopup {
    id: popup

    popupWidth: 1100

    readonly property var _q: popup.query ? popup.query : ({})

    property var name: _q.name
    property var hash: _q.hash
    // `id` and `margin` are taken in QML and by the popup base.
    property var poolId: _q.id
    property var description: _q.description
    property var fixedCost: _q.fixedCost
    property var poolMargin: _q.margin
    property var ticker: _q.ticker
    property var pledge: _q.pledge
    property var activeStake: _q.activeStake
    property var saturationLevel: _q.saturationLevel
    property var stakeReward: _q.stakeReward
    property var retirementAnnounced: _q.retirementAnnounced
    property var retirementEffective: _q.retirementEffective
    property var retirementAnnouncedTime: _q.retirementAnnouncedTime
    property var retirementEffectiveTime: _q.retirementEffectiveTime
    property var retirementAnnouncedLocalTime: localTime(retirementAnnouncedTime)
    property var retirementEffectiveLocalTime: localTime(retirementEffectiveTime)
    property var curEpoch: Globals.selectedCurencyStakePoolEpoch
    property var walletID: _text(_q.walletID) === "" ? "N/A" : _q.walletID
    property bool isWalletSelected: _q.isWalletSelected === true || Globals.isWalletSelected
    property real topMargin: -5
    property real bottomMargin: 0
    property real tabMargin: 10

    // The status follows the pool on show, whatever the pool shown before
    // was: "retired", "retiring" or "" (active, also when nothing is known).
    readonly property string _retirement: {
        const effective = _number(retirementEffective)
        const current = _number(curEpoch)
        if (effective === null || current === null || effective === 0)
            return ""
        return effective <= current ? "retired" : "retiring"
    }
    // A pool that has announced nothing shows as active; a retirement epoch
    // without an announcement still keeps it from new delegations.
    readonly property string _status: _number(retirementAnnounced) === 0 ? "" : _retirement
    readonly property string statusText: _status === "retired" ? qsTr("RETIRED")
                                         : _status === "retiring" ? qsTr("RETIRING") : ""
    readonly property color textColor: _status === "retired" ? Colors.red
                                       : _status === "retiring" ? Colors.yellow : Colors.highlightText
    readonly property bool _delegateOffered: _q.delegate !== false

    // Set when the popup shows for a wallet chosen before that is delegated
    // to this pool already; cleared when it has gone.
    property bool _alreadyDelegated: false

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // A number given as a number or as digits; null for anything else.
    function _number(value) {
        if (value === undefined || value === null || value === "" || typeof value === "boolean")
            return null
        const n = Number(value)
        return isFinite(n) ? n : null
    }

    function localTime(dateTime) {
        if (dateTime === undefined || dateTime === null || dateTime === "")
            return "N/A"
        const date = new Date(dateTime)
        if (isNaN(date.getTime()))
            return "N/A"
        return date.toLocaleString(Qt.locale(), Locale.LongFormat)
    }

    // Thousandths of a percent in the shortest decimal form; "N/A" when the
    // pool record has no such figure.
    function percentText(value) {
        const n = _number(value)
        return n === null ? "N/A" : String(n / 1000) + "%"
    }

    function showIdentity(index) {
        const values = [popup.poolId, popup.hash, popup.ticker]
        randomItem.rawValue = _text(values[index])
        poolIDtab.selected(index)
    }

    function showFigure(index) {
        const ticker = " " + Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
        if (index === 0)
            randomItem2.text = percentText(popup.saturationLevel)
        else if (index === 1)
            randomItem2.text = activestakeTSValue.string + ticker
        else
            randomItem2.text = pledgeTSValue.string + ticker
        secundTab.selected(index)
    }

    function showWalletValue(index) {
        if (index === 0) {
            const shortId = Globals.limitLength(_text(popup.walletID))
            randomItem3.text = shortId === "" ? "N/A" : shortId
            randomItem3.tooltipText = _text(popup.walletID)
        } else if (index === 1) {
            randomItem3.text = rewardTSValue.string + " " + Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
            randomItem3.tooltipText = ""
        } else {
            const next = _text(_q.nextDelegatedPoolID)
            randomItem3.text = next === "" ? "N/A" : next
            randomItem3.tooltipText = ""
        }
        walletTab.selected(index)
    }

    // The row of the wallet chosen before the pool list was opened, or -1.
    function _chosenWalletRow() {
        const row = Globals.findRowIndexByMatchingArray(TSWallets, ["walletType", "displayName"],
                                                        [Globals.selectedWalletType, _q.walletAddress])
        return row === undefined ? -1 : row
    }

    function _extra(row, key) {
        const extra = TSWallets.dataFromRow(row, "extraBalances")
        return extra ? extra[key] : undefined
    }

    function _checkChosenWallet() {
        popup._alreadyDelegated = false
        if (!popup.isWalletSelected || !popup._delegateOffered)
            return
        const row = _chosenWalletRow()
        if (row >= 0 && _text(_extra(row, "nextDelegatedPoolHash")) !== "" && _extra(row, "nextDelegatedPoolHash") === popup.hash)
            popup._alreadyDelegated = true
    }

    onVisibleChanged: {
        if (!visible) {
            popup._alreadyDelegated = false
            return
        }
        showIdentity(0)
        showFigure(0)
        if (popup.walletID !== "N/A")
            showWalletValue(0)
        _checkChosenWallet()
    }

    function _delegationQuery(walletName, walletAddress, destination, displayAddress) {
        return {
            reason: "Delegating",
            delegating: true,
            delegatingAction: "delegating",
            poolID: idLabel.text,
            poolName: nameLabel.text,
            selectedPoolName: nameLabel.text,
            PoolHash: popup.hash,
            queryAmount: currentBalance.stringMultiplied,
            walletDesc: walletName,
            userData: walletName,
            walletName: walletName,
            walletAddress: walletAddress,
            destinationAddress: destination,
            queryDisplayAddress: displayAddress
        }
    }

    function _refuse(text) {
        Globals.popupAlert({titleText: qsTr("Warning"), bodyText: text})
    }

    function _delegateToPicked(selectedAddress, queryAddress, selectedWalletName) {
        const row = TSWallets.findAddress(Globals.selectedWalletType, selectedAddress)
        if (row < 0)
            return
        currentBalance.number = TSWallets.dataFromRow(row, "availableAmount")
        if (_extra(row, "delegationBusy") === true) {
            _refuse(qsTr("This wallet is currently busy delegating! Please try again later!"))
            return
        }
        if (_text(_extra(row, "nextDelegatedPoolHash")) !== "" && _extra(row, "nextDelegatedPoolHash") === popup.hash) {
            _refuse(qsTr("This wallet is already delegated to selected pool!"))
            return
        }
        Globals.popupGeneric("send2", {
            query: _delegationQuery(selectedWalletName, selectedAddress, queryAddress, queryAddress),
            queryAddress: queryAddress,
            queryAmount: currentBalance.stringMultiplied,
            queryDisplayAddress: selectedAddress
        })
    }

    function delegate() {
        let chosen = null
        if (Globals.isWalletSelected) {
            const row = _chosenWalletRow()
            if (row >= 0) {
                currentBalance.number = TSWallets.dataFromRow(row, "availableAmount")
                chosen = {publicAddress: _text(TSWallets.dataFromRow(row, "publicAddress")),
                          userData: _text(TSWallets.dataFromRow(row, "userData"))}
            }
        }
        const walletAddress = _q.walletAddress
        popup.hide(function () {
            if (Globals.isWalletSelected) {
                // The wallet chosen before has gone meanwhile: nothing to
                // delegate.
                if (!chosen)
                    return
                Globals.popupGeneric("send2", {
                    query: popup._delegationQuery(chosen.userData, walletAddress, walletAddress, chosen.publicAddress),
                    queryAddress: chosen.publicAddress,
                    queryAmount: currentBalance.stringMultiplied,
                    queryDisplayAddress: chosen.publicAddress
                })
                return
            }
            Globals.popupGeneric("walletSelect", {
                query: {walletType: Globals.selectedWalletType, walletAddress: ""},
                confirmCallback: function (selectedAddress, queryAddress, selectedWalletName) {
                    popup._delegateToPicked(selectedAddress, queryAddress, selectedWalletName)
                }
            })
        }, true)
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        titleText: popup.statusText !== "" ? popup.statusText + " " + qsTr("Stake pool details") : qsTr("Stake pool details")
        normalColor: popup.textColor
        inverted: popup.inverted
    }

    RowLayout {
        id: grid
        objectName: "grid"
        anchors.top: title.bottom
        width: parent.width
        spacing: 0

        ColumnLayout {
            id: secondCol
            objectName: "secondCol"
            Layout.preferredWidth: grid.width
            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter

            MonteText {
                Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
                Layout.topMargin: Globals.popUpBlockMargin + 2
                color: Colors.transactionFeeText
                text: qsTr("Name")
            }

            MonteText {
                id: nameLabel
                objectName: "nameLabel"
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                Layout.topMargin: popup.topMargin
                Layout.bottomMargin: popup.bottomMargin
                Layout.preferredWidth: 600
                clip: true
                horizontalAlignment: Text.AlignHCenter
                font.weight: Font.ExtraBold
                text: popup._text(popup.name) === "" ? "N/A" : popup._text(popup.name)

                MouseArea {
                    id: mouseAreaName
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }

                TSTooltip {
                    objectName: "nameTooltip"
                    anchorTo: nameLabel
                    direction: topDirection
                    context: Globals.filterMarkdownUserInput(popup._text(popup.name)) || ""
                    showCondition: mouseAreaName.containsMouse && popup.name !== "N/A"
                }
            }

            MonteText {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                color: Colors.transactionFeeText
                text: qsTr("Description")
            }

            MonteText {
                id: descriptionText
                objectName: "descriptionText"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: popup.topMargin
                Layout.preferredWidth: 800
                horizontalAlignment: Text.AlignHCenter
                font.weight: Font.ExtraBold
                text: {
                    const shown = Globals.limitLength(popup._text(popup.description), 100, "end")
                    return shown === "" ? "N/A" : shown
                }

                MouseArea {
                    id: mouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }

                TSTooltip {
                    objectName: "descriptionTooltip"
                    anchorTo: descriptionText
                    direction: topDirection
                    context: Globals.filterMarkdownUserInput(popup._text(popup.description)) || ""
                    showCondition: mouseArea.containsMouse && popup.description !== "N/A"
                }
            }

            PopupTabControl {
                id: poolIDtab
                objectName: "poolIDtab"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                Layout.bottomMargin: popup.tabMargin
                tabBgColor: Colors.bg
                animationEnabled: false

                TabControlRoundedButton {
                    id: idLabelTab
                    objectName: "idLabelTab"
                    text: qsTr("ID")
                    tooltip: qsTr("Show stake pool ID")
                    setZ: 30
                    margin: 0
                    onClicked: popup.showIdentity(0)
                }
                TabControlRoundedButton {
                    id: hashLabel
                    objectName: "hashLabel"
                    text: qsTr("Hash")
                    tooltip: qsTr("Show stake pool hash")
                    setZ: 20
                    onClicked: popup.showIdentity(1)
                }
                TabControlRoundedButton {
                    id: tickerTab
                    objectName: "tickerTab"
                    text: qsTr("Ticker")
                    setZ: 10
                    onClicked: popup.showIdentity(2)
                }
            }

            MonteText {
                id: idLabel
                objectName: "idLabel"
                visible: false
                Layout.preferredHeight: 0
                text: popup._text(popup.poolId)
            }

            MonteText {
                id: randomItem
                objectName: "randomItem"
                // The raw ID, hash or ticker of the last tab; what a click
                // copies.
                property string rawValue: ""
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: popup.topMargin
                font.weight: Font.ExtraBold
                text: rawValue === "" ? "N/A" : rawValue

                // A Tab stop after the tabs, read as the value it copies;
                // Space or Return copy it as a click does.
                MakeClickable {
                    id: copyText
                    objectName: "copyText"
                    property bool copiedIsLastAction: false
                    keyName: randomItem.rawValue
                    Accessible.description: qsTr("Click here to copy value to clipboard")
                    onContainsMouseChanged: {
                        if (containsMouse)
                            copiedIsLastAction = false
                    }
                    onActiveFocusChanged: {
                        if (activeFocus)
                            copiedIsLastAction = false
                    }
                    onClicked: {
                        copiedIsLastAction = true
                        if (randomItem.rawValue !== "")
                            TSApplication.clipboard = randomItem.rawValue
                    }
                }

                TSTooltip {
                    objectName: "copyTooltip"
                    anchorTo: randomItem
                    direction: topDirection
                    context: copyText.copiedIsLastAction ? qsTr("Copied!") : qsTr("Click here to copy value to clipboard")
                    showCondition: copyText.containsMouse || copyText.activeFocus
                }
            }

            MonteText {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                color: Colors.transactionFeeText
                text: qsTr("Fixed Cost")
            }

            TSValueCrypto {
                id: fixedCostTSValue
                number64: popup._number(popup.fixedCost) === null ? 0 : popup.fixedCost
            }

            MonteText {
                objectName: "fixedCostText"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: popup.topMargin
                font.weight: Font.ExtraBold
                text: fixedCostTSValue.string + " " + Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
            }

            MonteText {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                color: Colors.transactionFeeText
                text: qsTr("Margin")
            }

            MonteText {
                objectName: "marginText"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: popup.topMargin
                font.weight: Font.ExtraBold
                text: popup.percentText(popup.poolMargin)
            }

            PopupTabControl {
                id: secundTab
                objectName: "secundTab"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                Layout.bottomMargin: popup.tabMargin
                tabBgColor: Colors.bg
                animationEnabled: false

                TabControlRoundedButton {
                    id: saturationTab
                    objectName: "saturationTab"
                    text: qsTr("Saturation")
                    tooltip: qsTr("Saturation")
                    setZ: 30
                    margin: 0
                    onClicked: popup.showFigure(0)
                }
                TabControlRoundedButton {
                    id: activeStakeTab
                    objectName: "activeStakeTab"
                    text: qsTr("Active Stake")
                    tooltip: qsTr("The stake that is currently used by the pool. The state was snapshotted in the previous epoch.")
                    setZ: 20
                    onClicked: popup.showFigure(1)
                }
                TabControlRoundedButton {
                    id: pledgeTab
                    objectName: "pledgeTab"
                    text: qsTr("Pledge")
                    tooltip: qsTr("Pledge")
                    setZ: 10
                    onClicked: popup.showFigure(2)
                }
            }

            TSValueCrypto {
                id: activestakeTSValue
                number64: popup._number(popup.activeStake) === null ? 0 : popup.activeStake
                decimals: 2
            }

            TSValueCrypto {
                id: pledgeTSValue
                number64: popup._number(popup.pledge) === null ? 0 : popup.pledge
                decimals: 2
            }

            MonteText {
                id: randomItem2
                objectName: "randomItem2"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: popup.topMargin
                font.weight: Font.ExtraBold
            }

            MonteText {
                objectName: "retiringCaption"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin * 2
                visible: popup._status === "retiring"
                color: Colors.transactionFeeText
                text: qsTr("Retiring date")
            }

            MonteText {
                id: retDate
                objectName: "retDate"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: popup.topMargin
                Layout.bottomMargin: 20
                visible: popup._status === "retiring"
                font.weight: Font.ExtraBold
                text: popup.retirementEffectiveLocalTime

                MouseArea {
                    id: retDateMmouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }

                TSTooltip {
                    id: retDateToolTip
                    objectName: "retDateToolTip"
                    anchorTo: retDate
                    direction: topDirection
                    // Markdown keeps a line break only as a hard break.
                    context: Globals.filterMarkdownUserInput(
                                 "Retirement was announced on %1".arg(popup.retirementAnnouncedLocalTime)) + "  \n"
                             + Globals.filterMarkdownUserInput("Retirement will be effective on %1".arg(retDate.text))
                    showCondition: retDateMmouseArea.containsMouse
                }
            }

            // --- The wallet delegated to this pool ---

            Rectangle {
                id: seperator
                objectName: "walletSeperator"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: retDate.visible ? 0 : 20
                Layout.bottomMargin: popup.bottomMargin
                Layout.preferredWidth: title.width
                Layout.preferredHeight: 1
                visible: popup.walletID !== "N/A"
                color: Colors.popupSeperatorColor
            }

            MonteText {
                id: titleWallet
                objectName: "titleWallet"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                Layout.bottomMargin: popup.bottomMargin
                visible: popup.walletID !== "N/A"
                pixelSize: 20
                color: Colors.highlightText
                text: qsTr("Delegated wallet")
            }

            PopupTabControl {
                id: walletTab
                objectName: "walletTab"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Globals.popUpBlockMargin
                Layout.bottomMargin: popup.tabMargin
                visible: popup.walletID !== "N/A"
                tabBgColor: Colors.transparent
                animationEnabled: false
                onVisibleChanged: {
                    if (visible && popup.visible)
                        popup.showWalletValue(0)
                }

                TabControlRoundedButton {
                    id: walletIDTab
                    objectName: "walletIDTab"
                    text: qsTr("Wallet ID")
                    tooltip: qsTr("Wallet ID")
                    setZ: 30
                    margin: 0
                    onClicked: popup.showWalletValue(0)
                }
                TabControlRoundedButton {
                    id: stakeRewardsTab
                    objectName: "stakeRewardsTab"
                    text: qsTr("Stake rewards")
                    tooltip: qsTr("Stake rewards")
                    setZ: 20
                    onClicked: popup.showWalletValue(1)
                }
                TabControlRoundedButton {
                    id: nexcDelegatedTab
                    objectName: "nexcDelegatedTab"
                    text: qsTr("Next delegated")
                    tooltip: qsTr("Next delegated pool ID")
                    setZ: 10
                    onClicked: popup.showWalletValue(2)
                }
            }

            TSValueCrypto {
                id: rewardTSValue
                number: popup.stakeReward !== undefined && popup.stakeReward !== null && popup.stakeReward !== ""
                        ? popup.stakeReward : Globals.zero.number
            }

            MonteText {
                id: randomItem3
                objectName: "randomItem3"
                property string tooltipText: ""
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: popup.topMargin
                Layout.preferredWidth: 200
                visible: popup.walletID !== "N/A"
                horizontalAlignment: Text.AlignHCenter
                font.weight: Font.ExtraBold

                MouseArea {
                    id: walledIDItemmouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }

                TSTooltip {
                    id: randomItem3ToolTip
                    objectName: "randomItem3ToolTip"
                    anchorTo: randomItem3
                    direction: topDirection
                    context: Globals.filterMarkdownUserInput(randomItem3.tooltipText) || ""
                    showCondition: walledIDItemmouseArea.containsMouse && popup.walletID !== "N/A"
                }
            }
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: grid.bottom
        width: popup.popupWidth - 2 * popup.margin - 50

        Item {
            id: debugButtonsContainer
            objectName: "debugButtonsContainer"
            visible: popup._delegateOffered
            width: visible ? delegateButton.width + cancelButton.width - 2 * cancelButton.radius : 0
            height: visible ? cancelButton.height : 0

            PopupStandardButton {
                id: delegateButton
                objectName: "delegateButton"
                z: 2
                btnText: qsTr("Delegate")
                iconText: ""
                enabled: popup.statusText === "" && popup._delegateOffered
                btnDisabled: popup._retirement !== "" || popup._alreadyDelegated
                disabledTooltip: popup._alreadyDelegated ? qsTr("This wallet is already delegated to this pool!") : ""
                onClicked: popup.delegate()

                TSValue {
                    id: currentBalance
                    multiplier: Globals.one.number
                }
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: 1
                btnText: qsTr("Cancel")
                iconText: ""
                underlapTarget: delegateButton
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                onClicked: popup.actionCancel()
            }
        }

        Item {
            id: okButtonContainer
            objectName: "okButtonContainer"
            visible: !popup._delegateOffered
            width: visible ? ok.width : 0
            height: visible ? ok.height : 0

            PopupStandardButton {
                id: ok
                objectName: "ok"
                z: 2
                btnText: qsTr("OK")
                iconText: ""
                onClicked: popup.actionCancel()
            }
        }
    }
}
