import QtQuick
import com.quennic.tessaro 1.0

// The transaction review ("sendDetails"): one labelled row per detail of the
// transaction being sent. The send pipeline shows it twice for an exchange,
// first as the confirmation of the offer, with the terms agreement and
// Confirm and Cancel, then, like every other transaction, without buttons
// and unclosable while the device asks its user to confirm. While either
// review of an exchange is up, the offer's validity counts down; when it
// runs out the pending device operation is abandoned and the opener's close
// callback decides what the user sees next.
//
// Every input comes from the configuration's query and takes its default
// when missing (absent, empty, 0, false or null), so a showing never sees a
// key of an earlier one. The value lines are rich text (the review's own
// line breaks and "&lt;" amounts); whatever comes from outside (addresses,
// wallet names, memos, the exchange's name and KYC address, network and
// token names, NFT ids) enters them only through Globals.filterHTMLUserInput.
// Titles and subtexts are plain text.
TSPopup {
    id: root
    objectName: "popupSendTransactionDetails"
    // What the review asks of the user, its own text where the
    // configuration brings none.
    Accessible.description: Globals.readerText(description.text)

    // The countdown's time source, milliseconds since the epoch; tests put
    // a clock of their own here.
    property var clock: function () { return Date.now() }

    // --- Inputs, each from its key of the query ---
    readonly property var _q: root.query ? root.query : ({})
    property string delegatingAction: _text("delegatingAction", "None")
    // The source address as shown (the query's "queryDisplayAddress"; the
    // popup base's own member of that name belongs to the configuration).
    property string sourceDisplayAddress: _text("queryDisplayAddress", "")
    // Copied at every showing.
    property string fromUserData: ""
    property string destinationUserData: ""
    property string exchangeHumanName: qsTr("Unknown exchange")
    property bool isExchange: _flag("isExchange")
    property bool exchangeKYCRequired: _flag("exchangeKYCRequired")
    property string exchangeKYCAddress: _text("exchangeKYCAddress", "")
    // The end of the offer: the moment the configuration came when it
    // names none, so that such an offer counts as run out at once.
    property var exchangeExpirationTime: _q.exchangeExpirationTime ? _q.exchangeExpirationTime : new Date(root.clock())
    property var exchangeTargetCurrencyTicker: _text("toTypeExchange", "")
    property var exchangeTargetCurrencyTickerOriginal: _text("exchangeTargetCurrencyTicker", "")
    property bool exchangeIsFixed: _flag("exchangeIsFixed")
    property string exchangeToAmountStringFormatted: _text("exchangeToAmountStringFormatted", "")
    property string exchangeID: _text("exchangeID", "")
    property bool hasMemo: _flag("hasMemo")
    property string destinationTag: _text("destinationTag", "")
    property bool hasDestinationTag: _flag("hasDestinationTag")
    property string sendAmtSubtractedMinFormattted: _text("sendAmtSubtractedMinFormattted", "")
    property bool isEthereum: _flag("isEthereum")
    property bool isToken: _flag("isToken")
    property string gweiCostString: _text("gweiCostString", "")
    property string totalTransactionFee: _text("totalTransactionFee", "")
    property bool hasGas: _flag("hasGas")
    property bool feeIsZero: _flag("feeIsZero")
    property bool willCreateAccount: _flag("willCreateAccount")
    property bool isCustomToken: _flag("isCustomToken")
    property string exchangeFeeTotal: _text("exchangeFeeTotal", "")
    property string exchangeFeeTotalFiat: _text("exchangeFeeTotalFiat", "")
    property bool delegating: _flag("delegating")
    property string transfering: _text("transfering", "")
    property string transferingToNetworkName: _text("transferingToNetworkName", "")
    property string targetWalletTicker: _text("targetWalletTicker", "")
    property string walletTicker: _text("ticker", isToken ? Globals.selectedWalletParentWalletTicker
                                                          : Globals.selectedWalletTicker)
    property string cardanoTokenFeeVal: _text("cardanoTokenFee", "0")
    property string keyDeposit: _text("keyDeposit", "")
    property string generateTokenFor: _text("generateTokenFor", "")
    property bool isNFT: _flag("isNFT")
    property string nftTokenAddress: _text("nftTokenAddress", "")
    property string destinationAddressUnresolved: _text("destinationAddressUnresolved", "")

    // The Cardano delegation tasks of the transaction being signed.
    readonly property int _delegation: Number(TSTransactionParameters.cardano.delegation) || 0
    // Register, unregister, delegate and delegate to a representative.
    readonly property bool _stakingTask: (_delegation & 23) !== 0
    // A site's Solana transaction that is one transfer of the wallet's is
    // reviewed as that transfer.
    readonly property bool _solanaCustom: TSTransactionParameters.solana.type === TSInfo.SF_CustomInstructions
                                          && !TSTransactionParameters.solana.siteTransfer
    readonly property bool _tronUnknown: TSTransactionParameters.tron.callFunction === TSInfo.ETHC_Unknown
    // The recipient as rows 10, 11 and 13 show it.
    readonly property string _recipient: _q.destinationAddress ? _esc(_q.destinationAddress) : "/"
    // A site's Solana transaction that pays several recipients: row 11
    // names each with its amount in the site's order, the recipient on a
    // line of its own, so that every transfer reads the same however wide
    // the window (row 20 shows their sum).
    readonly property string _siteTransfers: {
        const list = _q.siteTransfers
        const lines = []
        for (let i = 0; list && i < list.length; ++i)
            lines.push(_fill(qsTr("%1 %2 to %3"), [_esc(list[i].amount), _esc(walletTicker),
                                                   "<br>" + _esc(list[i].recipient)]))
        return lines.join("<br>")
    }
    readonly property string _recipientNote: destinationAddressUnresolved !== ""
                                             ? "(" + destinationAddressUnresolved + ")"
                                             : destinationUserData !== "" ? "(" + destinationUserData + ")" : ""
    // The selected wallet's ticker is kept filtered for rich text; titles
    // are plain.
    readonly property string _plainTicker: Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
    readonly property string _termsAddress: MakerConfig.makerSite + "/tsapplink/TOS_"
                                            + encodeURIComponent(exchangeID) + ".html"
    // Set by the expiry of this showing, so that it runs once.
    property bool _expired: false

    function _text(key, fallback) {
        const value = root._q[key]
        return value ? String(value) : fallback
    }

    function _flag(key) {
        return !!root._q[key]
    }

    function _esc(value) {
        return value === undefined || value === null || value === "" ? "" : Globals.filterHTMLUserInput(String(value))
    }

    // Fills %1, %2 … in one pass, so that an argument holding "%2" stays
    // as written.
    function _fill(template, args) {
        return String(template).replace(/%([1-9])/g, function (whole, n) {
            const i = Number(n) - 1
            return i < args.length ? String(args[i]) : whole
        })
    }

    // The English title after a translated one, for readers of another
    // language; nothing in the English interface.
    function engStr(str) {
        return String(AppSettings.selectedLanguage).endsWith("_en.qm") ? "" : str
    }

    // The ticker, and the exchange's own name of the currency in brackets
    // where the exchange gave one: brackets with nothing in them name
    // nothing.
    function _exchangeSuffix(exchangeCode, ticker) {
        if (!isExchange)
            return ""
        const name = exchangeCode === undefined || exchangeCode === null ? "" : String(exchangeCode).trim()
        return name === "" ? _fill(qsTr(" %1"), [ticker]) : _fill(qsTr(" %2 (%1)"), [name, ticker])
    }

    // The offer ran out: the device lets go of the transaction and the
    // opener's close callback follows the hide, without serving the queue.
    function _expire() {
        if (root._expired || !root.visible)
            return
        root._expired = true
        TSApplication.terminateCurrentAction()
        root.hide(root.closeCallback, true)
    }

    onVisibleChanged: {
        if (visible && isExchange) {
            root._expired = false
            validUntilTimer.start()
            validUntil.calculateSeconds()
        } else {
            validUntilTimer.stop()
        }
        if (visible) {
            fromUserData = _text("fromUserData", "")
            destinationUserData = _text("destinationUserData", "")
            exchangeHumanName = _text("exchangeHumanName", qsTr("Unknown exchange"))
            ex.value = _esc(exchangeHumanName)
        }
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: root.titleText !== "" ? root.titleText : qsTr("Device action required")
        inverted: root.inverted
        imageSource: root.titleImage
    }

    MonteText {
        id: description
        objectName: "description"
        anchors.top: title.bottom
        anchors.topMargin: 10
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        textFormat: Text.RichText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: root.bodyText !== "" ? root.bodyText
                                   : qsTr("Please confirm or reject the transaction on your Tessaro.<br> Here is the transaction data for reference:")
        Accessible.role: Accessible.StaticText
        Accessible.name: Globals.readerText(description.text)
    }

    Column {
        id: rows
        objectName: "rows"
        anchors.top: description.bottom
        anchors.topMargin: 15
        width: parent.width
        // Closer above the zoom of 1.25, where an exchange's review in
        // German grew past a laptop's screen and its buttons went under
        // the window's edge.
        spacing: Globals.pixelScaleFactor > 1.25 ? 3 : 10

        // 0
        PopupSendDetail {
            id: ex
            objectName: "row0"
            inverted: root.inverted
            title: qsTr("Verified exchange transaction by") + root.engStr("/Verified exchange tranasction by")
            value: root._esc(root.exchangeHumanName)
            visible: root.isExchange
        }
        // 1
        PopupSendDetail {
            objectName: "row1"
            inverted: root.inverted
            title: qsTr("Contract address") + root.engStr("/Contract address")
            value: root._esc(Globals.decorateAddress(Globals.selectedWalletCurrencyAddress))
            address: Globals.decorateAddress(Globals.selectedWalletCurrencyAddress)
            visible: root.isCustomToken && root.transfering === "" && !Globals.isBNB && !Globals.isSolana
        }
        // 2
        PopupSendDetail {
            objectName: "row2"
            inverted: root.inverted
            title: Globals.isSolana ? qsTr("Token address") + root.engStr("/Token address")
                                    : qsTr("Contract address") + root.engStr("/Contract address")
            value: Globals.isSolana ? root._esc(TSTransactionParameters.solana.currencyAddress)
                                    : "0x" + root._esc(TSTransactionParameters.ethereum.currencyAddress)
            address: Globals.isSolana ? String(TSTransactionParameters.solana.currencyAddress || "")
                                      : "0x" + (TSTransactionParameters.ethereum.currencyAddress || "")
            visible: root.isNFT && !Globals.isCardano
        }
        // 3
        PopupSendDetail {
            objectName: "row3"
            inverted: root.inverted
            title: qsTr("Chain ID") + root.engStr("/Chain ID")
            value: Globals.networkID !== undefined && Globals.networkID !== null ? root._esc(Globals.networkID) : ""
            visible: TSApplication.baseType(Globals.selectedWalletParentWalletType) === TSInfo.BT_ethereumCustom
        }
        // 4
        PopupSendDetail {
            objectName: "row4"
            inverted: root.inverted
            title: qsTr("From") + root.engStr("/From")
                   + root._exchangeSuffix(root._q.fromTypeExchange, root._plainTicker)
            value: root.sourceDisplayAddress !== "" ? root._esc(Globals.decorateAddress(root.sourceDisplayAddress))
                                                    : "N/A"
            address: Globals.decorateAddress(root.sourceDisplayAddress)
            subtext: root.fromUserData !== "" ? "(" + root.fromUserData + ")" : ""
        }
        // 5
        PopupSendDetail {
            objectName: "row5"
            inverted: root.inverted
            title: qsTr("From amount") + root.engStr("/From amount")
                   + root._exchangeSuffix(root._q.fromTypeExchange, root._plainTicker)
            value: root._fill(qsTr("%1 %2"), [root._esc(root.sendAmtSubtractedMinFormattted), ""])
            visible: root.isExchange
        }
        // 6
        PopupSendDetail {
            objectName: "row6"
            inverted: root.inverted
            title: qsTr("Generate token account for") + root.engStr("/Generate token account for")
            value: root._esc(root.generateTokenFor)
            subtext: ""
            visible: root.generateTokenFor !== "" && root._q.solanaCreateAccount === true
        }
        // 7
        PopupSendDetail {
            objectName: "row7"
            inverted: root.inverted
            title: qsTr("Delegate to dRep") + root.engStr("/Delegate to dRep")
            value: root._esc(root._q.drepId)
            address: root._text("drepId", "")
            visible: root.delegatingAction === "dRep"
        }
        // 8
        PopupSendDetail {
            objectName: "row8"
            inverted: root.inverted
            title: qsTr("Governance") + root.engStr("/Governance")
            value: qsTr("Always abstain from voting") + root.engStr("/Always abstain from voting")
            visible: root.delegatingAction === "abstain"
        }
        // 9
        PopupSendDetail {
            objectName: "row9"
            inverted: root.inverted
            title: qsTr("Governance") + root.engStr("/Governance")
            value: qsTr("Always no confidence vote") + root.engStr("/Always no confidence vote")
            visible: root.delegatingAction === "noConfidenceVote"
        }
        // 10
        PopupSendDetail {
            objectName: "row10"
            inverted: root.inverted
            title: qsTr("To") + root.engStr("/To")
            value: root._recipient
            address: root._text("destinationAddress", "")
            subtext: root._recipientNote
            visible: root.delegating && root.delegatingAction !== "withdraw" && !root._stakingTask
        }
        // 11
        PopupSendDetail {
            objectName: "row11"
            inverted: root.inverted
            title: qsTr("To") + root.engStr("/To")
                   + root._exchangeSuffix(root.exchangeTargetCurrencyTicker, root.exchangeTargetCurrencyTickerOriginal)
            value: root._siteTransfers !== "" ? root._siteTransfers : root._recipient
            address: root._siteTransfers !== "" ? "" : root._text("destinationAddress", "")
            subtext: root._recipientNote
            visible: root.transfering === "" && (root.delegatingAction === "withdraw" || !root.delegating)
                     && !(Globals.isSolana && root._solanaCustom) && !(Globals.isTron && root._tronUnknown)
        }
        // 12
        PopupSendDetail {
            objectName: "row12"
            inverted: root.inverted
            title: root.transfering === "TRANSFER" ? qsTr("Transfer to") + root.engStr("/Transfer to")
                 : root._q.walletConnect ? qsTr("Approve") + root.engStr("/Approve")
                 : qsTr("Approve transfer to") + root.engStr("/Approve transfer to")
            value: root._esc(root.transferingToNetworkName.replace(/\r\n|\n|\r/g, ""))
            visible: root.transfering !== ""
        }
        // 13
        PopupSendDetail {
            objectName: "row13"
            inverted: root.inverted
            title: qsTr("Recipient") + root.engStr("/Recipient")
            value: root._recipient
            address: root._text("destinationAddress", "")
            subtext: root.destinationUserData !== "" ? "(" + root.destinationUserData + ")" : ""
            visible: root.transfering !== "" && root.transfering !== "APPROVE" && !(Globals.isTron && root._tronUnknown)
        }
        // 14
        PopupSendDetail {
            objectName: "row14"
            inverted: root.inverted
            title: root.delegating ? qsTr("Register address") + root.engStr("/Register address") : ""
            value: root._esc(root._q.registerAddress)
            address: root._text("registerAddress", "")
            subtext: ""
            visible: (root._delegation & TSInfo.DT_Register) !== 0
        }
        // 15
        PopupSendDetail {
            objectName: "row15"
            inverted: root.inverted
            title: root.delegating ? qsTr("Unregister address") + root.engStr("/Unregister address") : ""
            value: root._esc(root._q.registerAddress)
            address: root._text("registerAddress", "")
            subtext: ""
            visible: root.delegating && root.delegatingAction === "unregister"
        }
        // 16
        PopupSendDetail {
            objectName: "row16"
            inverted: root.inverted
            title: root.delegating ? qsTr("Delegate to pool") + root.engStr("/Delegate to pool") : ""
            value: root._esc(root._q.poolInfo)
            address: root._text("poolInfo", "")
            subtext: ""
            visible: (root._delegation & TSInfo.DT_Delegate) !== 0
        }
        // 17
        PopupSendDetail {
            objectName: "row17"
            inverted: root.inverted
            title: root.delegating ? qsTr("Withdraw rewards") + root.engStr("/Withdraw rewards") : ""
            value: root._q.rewardAmt ? root._esc(root._q.rewardAmt) + " " + root._esc(root.walletTicker) : ""
            subtext: ""
            visible: (root._delegation & TSInfo.DT_Withdraw) !== 0
        }
        // 18
        PopupSendDetail {
            objectName: "row18"
            inverted: root.inverted
            title: qsTr("To amount") + root.engStr("/To amount")
                   + root._exchangeSuffix(root.exchangeTargetCurrencyTicker, root.exchangeTargetCurrencyTickerOriginal)
            value: root._fill(qsTr("%1 %2 %3"), [root.exchangeIsFixed ? "" : qsTr(" Approx."),
                                                 root._esc(root.exchangeToAmountStringFormatted), ""])
            visible: root.isExchange && !root.delegating
        }
        // 19
        PopupSendDetail {
            objectName: "row19"
            inverted: root.inverted
            title: root.hasMemo ? qsTr("Memo") : qsTr("Destination tag") + root.engStr("/Destination tag")
            value: root._esc(root.destinationTag)
            visible: (root.hasDestinationTag || root.hasMemo) && root.destinationTag !== "" && !root.isExchange
        }
        // 20
        PopupSendDetail {
            objectName: "row20"
            inverted: root.inverted
            title: qsTr("Amount") + root.engStr("/Amount")
            value: root._esc(root.sendAmtSubtractedMinFormattted) + " " + root._esc(root.walletTicker)
            visible: !root.isExchange && ["withdraw", "unknown", "None"].indexOf(root.delegatingAction) >= 0
                     && !root._stakingTask && !root.isNFT && !(Globals.isSolana && root._solanaCustom)
                     && !(Globals.isTron && root._tronUnknown)
        }
        // 21
        PopupSendDetail {
            objectName: "row21"
            inverted: root.inverted
            title: qsTr("Token ID") + root.engStr("/Token ID")
            value: "0x" + root._esc(root.nftTokenAddress)
            address: "0x" + root.nftTokenAddress
            visible: root.isNFT && !Globals.isSolana
        }
        // 22
        PopupSendDetail {
            id: cardanoTokenFee
            objectName: "row22"
            inverted: root.inverted
            title: qsTr("Included in the transaction:")
            showDvopicje: false
            value: root._esc(root.cardanoTokenFeeVal) + " " + root._esc(Globals.selectedWalletParentWalletTicker)
            visible: root.cardanoTokenFeeVal !== "0" && root.isToken
        }
        // 23
        PopupSendDetail {
            id: transferFee
            objectName: "row23"
            inverted: root.inverted
            title: qsTr("Relay fee") + root.engStr("/Relay fee")
            value: root._esc(root._q.relayFee)
                   + root._esc(root.isToken ? Globals.selectedWalletParentWalletTicker : Globals.selectedWalletTicker)
            visible: root.transfering === "TRANSFER"
                     && String(root._q.transferingToNetworkName ? root._q.transferingToNetworkName : "").indexOf("BNB Beacon") >= 0
        }
        // 24
        PopupSendDetail {
            id: unknownDataWarning
            objectName: "row24"
            inverted: root.inverted
            title: qsTr("Contains unknown data provided by 3rd party!")
            showDvopicje: false
            visible: root._tronUnknown || TSTransactionParameters.ethereum.callFunction === TSInfo.ETHC_Unknown
                     || root._solanaCustom
        }
        // 25
        PopupSendDetail {
            objectName: "row25"
            inverted: root.inverted
            title: qsTr("Gas limit") + root.engStr("/Gas limit")
            value: root._q.gasLimitChanged ? root._esc(root._q.gasLimitChanged)
                   : root._q.transactionFeeCountString ? root._esc(root._q.transactionFeeCountString) : "/"
            visible: root.isEthereum
        }
        // 26
        PopupSendDetail {
            objectName: "row26"
            inverted: root.inverted
            title: root.isToken || root.isEthereum ? qsTr("Gas price") : qsTr("Fee") + root.engStr("/Fee")
            value: root._q.gasPriceChanged ? root._esc(root._q.gasPriceChanged) : root._esc(root.gweiCostString) + " Gwei"
            visible: !root.feeIsZero && Globals.selectedWallletBaseType !== TSInfo.BT_polkadot && root.hasGas
        }

        TSValueCrypto {
            id: cardanoFee
            number: TSTransactionParameters.cardano.fee
            multiplier: root.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
        }

        // 27
        PopupSendDetail {
            objectName: "row27"
            inverted: root.inverted
            title: qsTr("Fee") + root.engStr("/Fee")
            value: (Globals.isCardano ? cardanoFee.stringMinFormatted : root._esc(root.totalTransactionFee))
                   + " " + root._esc(root.targetWalletTicker)
            visible: !root.hasGas && !root.isExchange && !Globals.isTron
        }
        // 28
        PopupSendDetail {
            objectName: "row28"
            inverted: root.inverted
            title: qsTr("Tip") + root.engStr("/Tip")
            value: root._esc(root.gweiCostString) + " " + root._esc(root.walletTicker)
            visible: !root.feeIsZero && Globals.selectedWallletBaseType === TSInfo.BT_polkadot
        }
        // 29
        PopupSendDetail {
            objectName: "row29"
            inverted: root.inverted
            title: qsTr("Account creation fee") + root.engStr("/Account creation fee")
            value: Globals.selectedWalletAccountCreationFeeTSValue.string + " " + root._esc(root.walletTicker)
            visible: root.willCreateAccount
        }
        // 30: the stake key's deposit, paid beside the fee when the
        // transaction registers the key.
        PopupSendDetail {
            objectName: "row30"
            inverted: root.inverted
            title: qsTr("Deposit") + root.engStr("/Deposit")
            value: root._esc(root.keyDeposit) + " " + root._esc(root.walletTicker)
            visible: (root._delegation & TSInfo.DT_Register) !== 0 && root.keyDeposit !== ""
        }
        // 31
        PopupSendDetail {
            objectName: "row31"
            inverted: root.inverted
            title: qsTr("KYC status") + root.engStr("/KYC status")
            value: root._fill(qsTr("You might be required to submit additional information to %1."),
                              [root._esc(root.exchangeKYCAddress !== "" ? root.exchangeKYCAddress
                                                                        : root.exchangeHumanName)])
            visible: root.isExchange && root.exchangeKYCRequired
        }
        // 33
        PopupSendDetail {
            objectName: "row33"
            inverted: root.inverted
            title: Globals.isEthereumLike ? qsTr("Max fee") + root.engStr("/Max fee") : qsTr("Fee") + root.engStr("/Fee")
            value: root._esc(root.exchangeFeeTotal) + " (" + root._esc(root.exchangeFeeTotalFiat) + ")"
            visible: root.exchangeFeeTotal !== "" && root.isExchange
        }
        // 34
        PopupSendDetail {
            id: validUntil
            objectName: "row34"

            property int validSeconds: 0

            function lpad2(text) {
                const s = String(text)
                return s.length < 2 ? "0" + s : s
            }

            function calculateSeconds() {
                const end = new Date(root.exchangeExpirationTime).getTime()
                validSeconds = Math.max(Math.floor((end - root.clock()) / 1000), 0)
                // The hide comes after the handler that called this one:
                // a show that is still completing must not overlap it.
                if ((end - root.clock()) / 1000 < 0 || isNaN(end))
                    Qt.callLater(root._expire)
            }

            inverted: root.inverted
            title: qsTr("Offer valid until") + root.engStr("/Offer valid until")
            // The time left, not a time of day: "14:42" alone read as one.
            //: The time an exchange offer has left, minutes:seconds.
            value: qsTr("%1:%2 left").arg(Math.floor(validSeconds / 60)).arg(lpad2(String(validSeconds % 60)))
            visible: root.isExchange

            Timer {
                id: validUntilTimer
                objectName: "validUntilTimer"
                interval: 1000
                repeat: true
                triggeredOnStart: false
                onTriggered: validUntil.calculateSeconds()
            }
        }

        Row {
            id: agreeRow
            objectName: "agreeRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            visible: formButtons.visible

            // Every showing with buttons starts with the terms not agreed,
            // also after an earlier confirm or cancel.
            onVisibleChanged: {
                if (visible)
                    agreed.checked = false
            }

            CustomCheckbox {
                id: agreed
                objectName: "agreed"
                labelColor: Colors.white
                padding: 0
                anchors.verticalCenter: parent.verticalCenter
            }

            MonteText {
                id: agreeText
                objectName: "agreeText"
                // Beside its switch within the popup, over more lines where
                // its two do not fit.
                width: Math.min(implicitWidth, agreeRow.parent.width - agreed.width - agreeRow.spacing)
                pixelSize: 12
                color: Colors.white
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                text: root._fill(qsTr("I have read and understood the %1 <a style=\"color:%3\" href=\"%2\">Terms and Conditions</a> <br>and I understand that Tessaro is in no way liable."),
                                 [root._esc(root.exchangeHumanName), root._termsAddress, String(Colors.highlightText)])

                MouseArea {
                    id: agreeArea
                    objectName: "agreeArea"
                    anchors.fill: parent
                    z: 600
                    cursorShape: Qt.PointingHandCursor
                    // The link under the pointer opens the terms; anywhere
                    // else the text answers for the check box.
                    onClicked: function (mouse) {
                        if (agreeText.linkAt(mouse.x, mouse.y) !== "")
                            Globals.openLink(root._termsAddress)
                        else
                            agreed.checked = !agreed.checked
                    }
                }
            }
        }

        PopupFooter {
            id: formButtons
            objectName: "formButtons"
            popupRoot: root
            anchors.horizontalCenter: undefined
            width: parent.width
            visible: !root.noButtons && root.closable

            PopupStandardButtonWithCancel {
                id: confirmButton
                objectName: "confirmButton"
                popupRoot: root
                btnText: root.okButtonText
                btnDisabled: !agreed.checked || !formButtons.visible

                onVisibleChanged: root.onReturn = function () { confirmButton.forceClick() }
                onClicked: root.actionConfirm()
            }
        }
    }
}
