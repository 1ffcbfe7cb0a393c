import QtQuick
import com.quennic.tessaro 1.0

// The "more" menu of one wallet tile or list row: the actions that apply to
// the embedder's wallet within the selected currency. Which entries show and
// which take input are bindings over Globals, AppSettings and the embedder,
// so the menu follows the selection, the device and the wallet's data while
// it exists; every action closes the menu first.
//
// The embedder hands itself over as parentRef; the rest of the wallet comes
// by name from the scope the menu is declared in: the wallet model's row
// (`model`), the spendable amount (`allowedAmountTSValue`), the wallet's
// `publicAddress`, and the unlocked window's `stakeList` and
// `stakedRepsList`. Names read from there are looked up with typeof, so a
// scope that lacks one gives an empty value rather than an error.
//
// The device actions (sign, reveal, verify, change password, erase) are
// chains of popups that end in one TSWallets call; the device then asks for
// the wallet PIN behind an alert the user cannot close, which whoever
// handles the call's result hides. Wallet names enter the rich-text bodies
// only through Globals.filterHTMLUserInput, currency names enter the
// Markdown tooltips only through Globals.filterMarkdownUserInput.
TSMenuImage {
    id: moreButton

    required property var parentRef
    // From the start of a token detection until its result has come.
    property bool searchingForTokens: false
    property color hoveredText: Colors.white
    property color normalText: Colors.network

    icon: "pikice"
    iconHeight: Math.trunc(4 * Globals.pixelScaleFactor)
    iconWidth: Math.trunc(16 * Globals.pixelScaleFactor)
    iconColor: Colors.white
    opensUp: false
    opensLeft: false
    backColor: Colors.pikiceMenuBG
    backColorHover: Colors.menuMouseHover

    // --- What the rules read ------------------------------------------------

    readonly property var _extra: parentRef ? parentRef.extraBalances : null
    readonly property bool _hasExtra: _extra !== null && _extra !== undefined
    readonly property bool _hidden: !!(parentRef && parentRef.isHidden)
    readonly property bool _amountZero: !!(parentRef && parentRef.amount && parentRef.amount.isZero)
    readonly property bool _notViewOnly: !Globals.isViewOnlyMode
    readonly property bool _token: Globals.selectedWalletType !== Globals.selectedWalletParentWalletType
    readonly property int _firmware: Globals.versionToInt(Globals.selectedDeviceVersion)
    readonly property string _parentNameMarkdown:
        Globals.filterMarkdownUserInput(Globals.selectedWalletParentWalletName) || ""

    // A vote delegated to a DRep by key or script hash.
    readonly property bool _hasDrep: Globals.isCardano && _hasExtra
                                     && (_extra.delegatedRepresentativeType === TSInfo.DRT_KeyHash
                                         || _extra.delegatedRepresentativeType === TSInfo.DRT_ScriptHash)

    // The staking header's rule as bindings without side effects: the
    // reward, the balance without it on Cardano, and whether all of the
    // wallet's funds lie on Byron-era inputs of an unregistered stake key.
    // A busy flag that is missing or null reads as busy, as the label says.
    readonly property bool _stakingBasics: !_hidden && !_amountZero && _hasExtra
                                           && _extra.delegationBusy !== undefined && _extra.delegationBusy !== null
                                           && _extra.delegationBusy !== true
    readonly property bool _noShelleyFunds: _stakingBasics && _balanceLeft && shelleyCheck.byronIsAll
                                            && Globals.selectedCurencyStakePoolData !== null
                                            && Globals.selectedCurencyStakePoolData !== undefined
                                            && _extra.registered === false
    readonly property bool _balanceLeft: !stakeBalance.isZero && !stakeBalance.isNegative
    readonly property bool stakingEnabled: _stakingBasics && _balanceLeft && !_noShelleyFunds
    // Once the menu has said that no Shelley funds are available it keeps
    // saying so for its life.
    property bool _noShelleyFundsSaid: false
    on_NoShelleyFundsChanged: {
        if (_noShelleyFunds)
            _noShelleyFundsSaid = true
    }
    Component.onCompleted: {
        if (_noShelleyFunds)
            _noShelleyFundsSaid = true
    }

    // --- Names from the embedding scope ---------------------------------

    function _model() {
        return typeof model !== "undefined" && model ? model : ({})
    }

    function _allowed() {
        return typeof allowedAmountTSValue !== "undefined" ? allowedAmountTSValue : null
    }

    function _publicAddress() {
        if (typeof publicAddress !== "undefined" && publicAddress)
            return publicAddress
        return parentRef ? parentRef.publicAddress : ""
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _closeAll() {
        subMenu.closeSubMenu()
        moreButton.closeMenu()
    }

    // The wallet's row of TSWallets found by its display address, with the
    // row's available amount put into currentBalance; -1 when not found.
    function _walletRow() {
        return TSWallets.findAddress(Globals.selectedWalletType, parentRef.addressFull)
    }

    function _readAvailable(row) {
        const available = row >= 0 ? TSWallets.dataFromRow(row, "availableAmount") : undefined
        currentBalance.number = available === undefined || available === null ? Globals.zero.number : available
    }

    // The private-key reveal of the wallet at `address` of the selected
    // currency: a timed confirmation, the wallet password, then the device
    // shows the key behind an alert that whoever handles the result hides.
    // The tile's and the row's reduced menus run it too.
    function revealPrivateKey(address) {
        Globals.popupConfirm({
            titleText: qsTr("Confirm"),
            bodyText: qsTr("Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet."),
            timedConfirm: true,
            confirmCallback: function () {
                Globals.popupPassword({
                    query: {type: Globals.selectedWalletType, address: address, hint: qsTr("Wallet password:")},
                    bodyText: qsTr("To reveal the private key of this wallet you will need to enter its password."),
                    titleText: qsTr("REVEAL WALLET"),
                    sequenced: true,
                    confirmCallback: function (password, passedQuery) {
                        Handlers.unclosableSetDataPopup = moreButton._deviceAlert(
                            qsTr("Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet."))
                        TSWallets.displayPrivateKey(Globals.selectedWalletType, address, password)
                        TSApplication.wipe(password)
                        password = ""
                    }
                })
            }
        })
    }

    function _deviceAlert(body) {
        return Globals.popupAlert({
            inverted: true,
            closable: false,
            titleText: qsTr("Device action required"),
            bodyText: body
        })
    }

    // The send form for a vote or an unregistration: they differ only in
    // reason and action.
    function _stakeCertificate(reason, action) {
        _closeAll()
        const row = _walletRow()
        _readAvailable(row)
        if (currentBalance.compare(Globals.zero.number) === 0)
            return
        const rowPublicAddress = _text(TSWallets.dataFromRow(row, "publicAddress"))
        const address = parentRef.addressFull
        Globals.popupGeneric("send2", {
            query: {
                reason: reason,
                delegating: true,
                walletAddress: address,
                destinationAddress: address,
                queryAddress: address,
                poolID: _extra.nextDelegatedPoolID,
                poolName: _extra.nextDelegatedPoolID,
                toCurrency: true,
                delegatingAction: action,
                userData: parentRef.walletDescription,
                walletName: parentRef.walletDescription,
                rewardAmt: _extra.stakeReward,
                queryDisplayAddress: address
            },
            queryAddress: address,
            queryAmount: currentBalance.stringMultiplied,
            queryDisplayAddress: rowPublicAddress
        })
    }

    // Hex data as the device gets it: an optional "0x" after leading blanks
    // is dropped (the conversion would read its "0" as a digit), blanks
    // between the digits are allowed; anything else, or an odd count of
    // digits, is not hex data. Gives the text to convert, or null.
    function _hexMessage(text) {
        let body = String(text).replace(/^\s+/, "")
        if (/^0[xX]/.test(body))
            body = body.substring(2)
        if (/[^0-9a-fA-F\s]/.test(body))
            return null
        if (body.replace(/\s/g, "").length % 2 !== 0)
            return null
        return body
    }

    function _hover() {
        subMenu.closeSubMenu()
    }

    // --- Entries, in their order -----------------------------------------

    MoreButtonMenuButton {
        objectName: "manageNFTs"
        text: qsTr("Manage NFTs")
        visible: !!(moreButton.parentRef && moreButton.parentRef.hasNFT)
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: moreButton.normalText
        disabledTooltip: qsTr("Enable %1 wallet to enable this button").arg(moreButton._parentNameMarkdown)
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            const allowed = moreButton._allowed()
            const funds = allowed ? allowed.number : Globals.zero.number
            // The view is made at its first showing: shown first, then told.
            Globals.switchView("NTFs", {query: {reason: "NFT", wallet: moreButton.parentRef.publicAddress,
                                                avilableFunds: funds}})
            const screen = References.nftScreen
            if (screen) {
                screen.avilableFunds = funds
                screen.initDisplay(Globals.selectedWalletParentWalletType, moreButton.parentRef.displayName)
            }
        }
    }

    // Scratch amounts of the staking rule; no size, never seen.
    Item {
        TSValueCrypto {
            id: rewardAmt
            number: moreButton._hasExtra && moreButton._extra.stakeReward !== undefined
                    && moreButton._extra.stakeReward !== null ? moreButton._extra.stakeReward : Globals.zero.number
        }
        TSValueCrypto {
            id: walletAmount
            number: moreButton.parentRef && moreButton.parentRef.amount ? moreButton.parentRef.amount.number
                                                                       : Globals.zero.number
        }
        TSValueCrypto {
            id: stakeBalance
            // Read first: the difference alone would not follow the amount.
            number: {
                const whole = walletAmount.number
                return Globals.isCardano ? walletAmount.sub(rewardAmt.number) : whole
            }
        }
        TSValueCrypto {
            id: shelleyCheck
            number: moreButton._hasExtra && moreButton._extra.byronAmount !== undefined
                    && moreButton._extra.byronAmount !== null ? moreButton._extra.byronAmount : Globals.zero.number
            readonly property bool byronIsAll: moreButton._hasExtra && moreButton._extra.byronAmount !== undefined
                                               && moreButton._extra.byronAmount !== null
                                               && number !== undefined && compare(walletAmount.number) === 0
        }
    }

    MoreButtonSubMenu {
        id: subMenu
        objectName: "staking"
        text: {
            if (moreButton._noShelleyFundsSaid || moreButton._noShelleyFunds)
                return qsTr("Staking (no Shelley funds available)")
            if (!moreButton._hasExtra)
                return ""
            const busy = moreButton._extra.delegationBusy
            return busy === null || busy === undefined ? qsTr("Staking (busy)") : qsTr("Staking")
        }
        visible: Globals.selectedCurencyStakePoolData !== null && Globals.selectedCurencyStakePoolData !== undefined
        enabled: moreButton.stakingEnabled
        btnDisabled: !enabled
        leftOffset: moreButton.leftMargin
        fgColor: Colors.network
        rightIcon: true
        forceBackgroundColor: true
        opensLeft: moreButton.opensLeft
        onMouseOver: fgColor = moreButton.hoveredText
        onMouseOut: fgColor = forceBackgroundColor ? moreButton.hoveredText : moreButton.normalText

        // The header is highlighted while its popup shows.
        function highlight(shown) {
            forceBackgroundColor = shown
            bgColor = shown ? Colors.sideMenuBG : Colors.portfolioItemHovered
            fgColor = shown ? Colors.white : Colors.network
        }

        MoreButtonMenuButton {
            objectName: "poolDetails"
            text: qsTr("Pool details")
            leftOffset: subMenu.leftOffset
            bgColor: Colors.portfolioItemHovered
            bgColorHover: Colors.menuMouseHover
            fgColor: Colors.white
            enabled: !moreButton._hidden && moreButton._hasExtra && !moreButton._amountZero
                     && moreButton._text(moreButton._extra.nextDelegatedPoolHash) !== ""
            btnDisabled: !enabled
            onVisibleChanged: subMenu.highlight(visible)
            onMouseOver: fgColor = moreButton.hoveredText
            onMouseOut: fgColor = moreButton.normalText
            onActivated: {
                moreButton._closeAll()
                moreButton.parentRef.walletClicked("staking")
            }
        }

        MoreButtonMenuButton {
            objectName: "delegate"
            text: qsTr("Delegate")
            visible: moreButton._notViewOnly
            leftOffset: subMenu.leftOffset
            bgColor: Colors.portfolioItemHovered
            bgColorHover: Colors.menuMouseHover
            fgColor: Colors.white
            enabled: !moreButton._hidden && moreButton._hasExtra && !moreButton._amountZero
                     && moreButton._extra.delegationBusy !== true && subMenu.enabled
            btnDisabled: !enabled
            onVisibleChanged: subMenu.highlight(visible)
            onMouseOver: fgColor = moreButton.hoveredText
            onMouseOut: fgColor = moreButton.normalText
            onActivated: {
                moreButton._closeAll()
                const pools = Globals.selectedCurencyStakePoolData
                if (!pools || pools.isEmpty) {
                    Globals.popupAlert({titleText: qsTr("ERROR"),
                                        bodyText: qsTr("No stake pools available! Please try again later.")})
                    return
                }
                Globals.switchView("stakingPools")
                if (typeof stakeList !== "undefined" && stakeList) {
                    stakeList.selectedWallet = moreButton.parentRef.displayName
                    stakeList.selectedWalletDesc = moreButton.parentRef.walletDescription
                    stakeList.delegatingAction = "delegating"
                }
                Globals.isWalletSelected = true
            }
        }

        MoreButtonMenuButton {
            objectName: "unregister"
            text: qsTr("Unregister")
            visible: moreButton._notViewOnly
            leftOffset: subMenu.leftOffset
            bgColor: Colors.portfolioItemHovered
            bgColorHover: Colors.menuMouseHover
            fgColor: Colors.white
            enabled: moreButton._hasExtra && !moreButton._amountZero && moreButton._extra.registered === true
                     && moreButton._extra.delegationBusy !== true && rewardAmt.isZero
            btnDisabled: !enabled
            disabledTooltip: qsTr("You must withdraw rewards first.")
            onVisibleChanged: subMenu.highlight(visible)
            onActivated: moreButton._stakeCertificate("Unregister", "unregister")

            // Scratch: a wallet's available amount while an entry runs.
            TSValueCrypto {
                id: currentBalance
            }
        }

        MoreButtonMenuButton {
            objectName: "withdrawRewards"
            text: qsTr("Withdraw rewards")
            visible: moreButton._notViewOnly
            leftOffset: subMenu.leftOffset
            bgColor: Colors.portfolioItemHovered
            bgColorHover: Colors.menuMouseHover
            fgColor: Colors.white
            enabled: moreButton._hasExtra && !!moreButton.parentRef.voted
            btnDisabled: !enabled
            onVisibleChanged: subMenu.highlight(visible)
            onActivated: {
                moreButton._closeAll()
                const parentType = Globals.selectedWalletParentWalletType
                const host = moreButton.parentRef
                if (parentType !== Globals.selectedWalletType) {
                    const parentRow = Globals.findRowIndexByMatchingArray(TSWallets, ["walletType", "publicAddress"],
                                                                          [parentType, host.publicAddress])
                    const funds = parentRow === undefined ? undefined
                                                          : TSWallets.dataFromRow(parentRow, "availableAmount")
                    // A parent wallet that is not there holds nothing either.
                    if (funds === undefined || funds === null
                            || TSApplication.compare256(funds, Globals.zero.number) === 0) {
                        const parentName = "<b>" + Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletName)
                                           + "</b>"
                        const page = MakerConfig.unfundedParentPage
                        Globals.popupAlert({
                            titleText: qsTr("Error"),
                            bodyText: qsTr("This wallet's parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:")
                                          .arg(parentName)
                                      + "<br><br>" + (Globals.filterHTMLUserInput(moreButton._text(host.walletDescription)) || "")
                                      + "<br>(" + Globals.filterHTMLUserInput(Globals.decorateAddress(host.displayName))
                                      + ")" + "<br><br>"
                                      + qsTr("For more information please consult %1")
                                          .arg("<a href=\"" + page + "\">" + qsTr("this article") + "</a>") + ".",
                            contextualHelpUrl: page
                        })
                        return
                    }
                }
                const row = moreButton._walletRow()
                const allowed = moreButton._allowed()
                Globals.popupGeneric("send2", {
                    query: {
                        reason: "Send",
                        userData: host.walletDescription,
                        withdrawRewards: true,
                        delegating: true,
                        sendRewardsTo: moreButton._text(TSWallets.dataFromRow(row, "displayName")),
                        walletName: host.walletDescription,
                        rewardAmt: host.rewardAmountTSValue ? host.rewardAmountTSValue.number : Globals.zero.number,
                        sendAll: true,
                        currentMultiplier: Globals.selectedWalletMultiplier
                    },
                    queryAddress: moreButton._text(TSWallets.dataFromRow(row, "publicAddress")),
                    queryAmount: allowed ? allowed.stringMultiplied : "0",
                    contextualHelpUrl: MakerConfig.cardanoStakingPage
                })
            }
        }

        MoreButtonSubMenu {
            id: subMenuGov
            objectName: "governance"
            text: qsTr("Governance")
            leftOffset: moreButton.leftMargin
            rightIcon: true
            opensLeft: moreButton.opensLeft

            MoreButtonMenuButton {
                objectName: "abstain"
                text: enabled ? qsTr("Abstain from voting") : qsTr("✔ Abstain from voting")
                visible: moreButton._notViewOnly
                leftOffset: subMenu.leftOffset
                bgColor: Colors.portfolioItemHovered
                bgColorHover: Colors.menuMouseHover
                fgColor: Colors.white
                enabled: !moreButton._hidden && moreButton._hasExtra
                         && moreButton._extra.delegatedRepresentativeType !== TSInfo.DRT_Abstain
                btnDisabled: !enabled
                disabledTooltip: qsTr("You must register staking address first.")
                onMouseOver: fgColor = moreButton.hoveredText
                onMouseOut: fgColor = moreButton.normalText
                onActivated: moreButton._stakeCertificate("Delegating", "abstain")
            }

            MoreButtonMenuButton {
                objectName: "noConfidence"
                text: enabled ? qsTr("No confidence vote") : qsTr("✔ No confidence vote")
                visible: moreButton._notViewOnly
                leftOffset: subMenu.leftOffset
                bgColor: Colors.portfolioItemHovered
                bgColorHover: Colors.menuMouseHover
                fgColor: Colors.white
                enabled: !moreButton._hidden && moreButton._hasExtra
                         && moreButton._extra.delegatedRepresentativeType !== TSInfo.DRT_NoConfidence
                btnDisabled: !enabled
                disabledTooltip: qsTr("You must register staking address first.")
                onActivated: moreButton._stakeCertificate("Delegating", "noConfidenceVote")
            }

            MoreButtonMenuButton {
                objectName: "delegateToDRep"
                readonly property bool hasDrep: moreButton._hasDrep
                text: hasDrep ? qsTr("✔ Delegate to DRep") : qsTr("Delegate to DRep")
                visible: moreButton._notViewOnly
                leftOffset: subMenu.leftOffset
                bgColor: Colors.portfolioItemHovered
                bgColorHover: Colors.menuMouseHover
                fgColor: Colors.white
                disabledTooltip: qsTr("You must register staking address first.")
                onActivated: {
                    moreButton._closeAll()
                    const row = moreButton._walletRow()
                    moreButton._readAvailable(row)
                    if (currentBalance.compare(Globals.zero.number) === 0)
                        return
                    // The view is made at its first showing: shown first,
                    // then told.
                    Globals.switchView("stakedRepsList")
                    if (typeof stakedRepsList !== "undefined" && stakedRepsList) {
                        stakedRepsList.selectedWallet = moreButton.parentRef.addressFull
                        stakedRepsList.selectedpublicAddress = moreButton._text(TSWallets.dataFromRow(row,
                                                                                                      "publicAddress"))
                        stakedRepsList.enableVoting = true
                    }
                }
            }

            MoreButtonMenuButton {
                objectName: "dRepDetails"
                readonly property bool hasDrep: moreButton._hasDrep
                text: hasDrep ? qsTr("DRep details") : ""
                visible: moreButton._notViewOnly && hasDrep
                leftOffset: subMenu.leftOffset
                bgColor: Colors.portfolioItemHovered
                bgColorHover: Colors.menuMouseHover
                fgColor: Colors.white
                disabledTooltip: qsTr("You must register staking address first.")
                onActivated: {
                    moreButton._closeAll()
                    const row = moreButton._walletRow()
                    const rowPublic = moreButton._text(TSWallets.dataFromRow(row, "publicAddress"))
                    const rowDisplay = moreButton._text(TSWallets.dataFromRow(row, "displayName"))
                    const query = WalletTexts.dRepDetailsQuery(moreButton._extra.delegatedRepresentativeId, rowDisplay)
                    Globals.popupGeneric("dReps", {query: query, queryAddress: rowPublic,
                                                   queryDisplayAddress: rowDisplay})
                }
            }
        }
    }

    MoreButtonMenuButton {
        objectName: "openParentWallet"
        text: qsTr("Open parent wallet")
        visible: moreButton._token
        btnDisabled: !Globals.selectedWalletParentWalletEnabled
        disabledTooltip: qsTr("Enable %1 to enable this button").arg(moreButton._parentNameMarkdown)
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network
        forceBackgroundColor: true
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            Globals.selectWallet(Globals.selectedWalletParentWalletType)
        }
    }

    MoreButtonMenuButton {
        objectName: "copyToNetwork"
        text: qsTr("Copy to network")
        visible: (Globals.selectedWallletBaseType === TSInfo.BT_ethereum
                  || Globals.selectedWallletBaseType === TSInfo.BT_ethereumCustom
                  || Globals.selectedWallletBaseType === TSInfo.BT_bitcoin)
                 && !Globals.isToken && moreButton._notViewOnly
        enabled: !moreButton._hidden
        disabledTooltip: qsTr("Enable %1 wallet to enable this button").arg(moreButton._parentNameMarkdown)
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            Globals.popupGeneric("copyToType", {query: {info: qsTr("Copy to type"),
                                                        publicAddress: moreButton._publicAddress(),
                                                        walletName: moreButton._model().userData}})
        }
    }

    // Nothing to choose yet: the transfer targets are named, the entries not.
    MoreButtonSubMenu {
        id: subMenu3
        objectName: "transferOut"
        text: qsTr("Transfer out")
        visible: !!Globals.canTransferTo && Globals.canTransferTo.length > 0 && moreButton._notViewOnly
        enabled: !moreButton._hidden
        leftOffset: moreButton.leftMargin
        bgColor: Colors.portfolioItemHovered
        bgColorHover: Colors.menuMouseHover
        fgColor: Colors.network
        rightIcon: true
        onMouseOver: fgColor = moreButton.hoveredText
        onMouseOut: fgColor = moreButton.normalText

        property var targetWalletType
        property var customTokenType
        property var symbol
        property var targetTokenType

        Item {
            visible: false
            width: 0
            height: 0
            TSValueCrypto {
                id: approvedAmount
                number: moreButton._hasExtra && moreButton._extra.approvedAmount !== undefined
                        && moreButton._extra.approvedAmount !== null ? moreButton._extra.approvedAmount
                                                                     : Globals.zero.number
            }
            TSValueCrypto {
                id: transferRelayFee
                number: Globals.transferRelayFee ? Globals.transferRelayFee : Globals.zero.number
            }
            TSValueCrypto {
                id: totalWithFee
                number: approvedAmount.number
            }
            TSValueCrypto {
                id: totaToApprovelWithFee
                number: moreButton.parentRef && moreButton.parentRef.availableAmountTSValue
                        ? moreButton.parentRef.availableAmountTSValue.number : Globals.zero.number
            }
        }
    }

    MoreButtonMenuButton {
        id: itemWalletConnect
        objectName: "walletConnect"
        text: qsTr("WalletConnect")
        visible: (Globals.isEthereumLike || Globals.isBNB) && moreButton._notViewOnly
        enabled: !moreButton._hidden
        leftOffset: subMenu.leftOffset
        bgColor: Colors.portfolioItemHovered
        bgColorHover: Colors.menuMouseHover
        fgColor: Colors.network
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            if (AppSettings.walletConnectEnabled) {
                const allowed = moreButton._allowed()
                const name = moreButton._model().userData
                Globals.popupGeneric("walletConnect", {
                    closable: true,
                    contextualHelpUrl: MakerConfig.walletConnectPage,
                    query: {info: "", id: "WC", publicAddress: moreButton._publicAddress(), walletName: name,
                            userData: name, queryAmount: allowed ? allowed.stringMultiplied : "0"}
                })
                return
            }
            Globals.popupConfirm({
                titleText: qsTr("ERROR"),
                bodyText: qsTr("You must enable WalletConnect in Settings/Preferences first!"),
                okButtonText: qsTr("Enable"),
                timedConfirm: false,
                confirmCallback: function () { Globals.switchView("settings") }
            })
        }

        // While WalletConnect is off, the pointer over the entry explains
        // why; clicks still reach the entry's own area above this one.
        MakeClickable {
            id: mawcma
            objectName: "mawcma"
            enabled: !AppSettings.walletConnectEnabled
            z: AppSettings.walletConnectEnabled ? -1 : 2
        }

        TSTooltip {
            objectName: "walletConnectTooltip"
            anchorTo: itemWalletConnect
            direction: topDirection
            context: qsTr("Turn on WalletConnect to use this feature.")
            // The entry's own area above takes the pointer first; either
            // reports it.
            showCondition: (mawcma.containsMouse || itemWalletConnect.containsMouse)
                           && !AppSettings.walletConnectEnabled
        }
    }

    MoreButtonMenuButton {
        objectName: "changePassword"
        text: qsTr("Change password")
        visible: !moreButton._token && moreButton._notViewOnly
        leftOffset: subMenu.leftOffset
        bgColor: Colors.portfolioItemHovered
        bgColorHover: Colors.menuMouseHover
        fgColor: Colors.network
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            const row = moreButton._model()
            Globals.popupGeneric("newPassword", {
                query: {address: row.publicAddress},
                titleText: qsTr("Wallet password"),
                sequenced: true,
                bodyText: qsTr("Changing Wallet Password for %1\n%2")
                              .arg(Globals.filterHTMLUserInput(Globals.decorateAddress(row.displayName)) || "")
                              .arg(Globals.filterHTMLUserInput(moreButton._text(row.userData)) || ""),
                confirmCallback: function (oldPassword, newPassword) {}
            })
        }
    }

    MoreButtonMenuButton {
        objectName: "transactionList"
        text: qsTr("Transaction list")
        visible: Globals.selectedWalletShowsTransactionHistory
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            const row = moreButton._model()
            const all = row.allAddressesRole
            let filter = moreButton._text(row.displayName)
            if (all && all.length > 0) {
                const parts = []
                for (let i = 0; i < all.length; ++i)
                    parts.push(moreButton._text(all[i].address))
                filter = parts.join(" | ")
            }
            Globals.switchView("transactions")
            Globals.showTransactions(filter)
        }
    }

    MoreButtonMenuButton {
        id: hideEntry
        objectName: "hideWallet"
        text: moreButton._hidden ? qsTr("Show wallet") : qsTr("Hide wallet")
        visible: !moreButton._token && moreButton._notViewOnly
        width: parent ? parent.width : implicitWidth
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        onMouseOver: moreButton._hover()

        function hide(index) {
            TSWallets.setData(TSWallets.index(index, 0), true, TSWallets.roleForName("hidden"))
            moreButton.parentRef.isHidden = true
        }

        onActivated: {
            moreButton.closeMenu()
            const index = TSWallets.findAddress(Globals.selectedWalletType, moreButton.parentRef.displayName)
            if (!moreButton.parentRef.isHidden) {
                Globals.popupConfirm({
                    popupId: "confirmChangeHidden",
                    titleText: qsTr("Confirm"),
                    bodyText: qsTr("Are you sure you want to hide this wallet?"),
                    confirmCallback: function () { hideEntry.hide(index) }
                })
                return
            }
            moreButton.parentRef.isHidden = false
            TSWallets.setData(TSWallets.index(index, 0), false, TSWallets.roleForName("hidden"))
        }
    }

    MoreButtonMenuButton {
        objectName: "secureNow"
        text: qsTr("Secure now")
        visible: !!(moreButton.parentRef && moreButton.parentRef.secured === false) && moreButton._notViewOnly
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            Globals.openLink(MakerConfig.safeImportPage)
        }
    }

    MoreButtonMenuButton {
        objectName: "renameWallet"
        text: qsTr("Rename wallet")
        visible: moreButton._notViewOnly
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            moreButton.parentRef.walletClicked("userData")
        }
    }

    MoreButtonMenuButton {
        objectName: "signMessage"
        text: qsTr("Sign message")
        visible: moreButton._notViewOnly
                 && (Globals.isEthereumLike || Globals.isCardano || Globals.isBitcoin || Globals.isSolana)
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: moreButton.normalText
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            if (moreButton._firmware < 3001000) {
                Globals.popupAlert({titleText: qsTr("ERROR"),
                                    bodyText: qsTr("Your firmware is too old and should be updated immediately!")})
                return
            }
            const address = moreButton._publicAddress()
            const sourceAddress = moreButton.parentRef.publicAddress
            Globals.popupGeneric("signMessage", {
                queryAddress: address,
                queryString: moreButton._model().userData,
                confirmCallback: function (x, retData, retType, isHex) {
                    let text = moreButton._text(retData)
                    if (isHex) {
                        const hex = moreButton._hexMessage(text)
                        if (hex === null) {
                            Globals.popupAlert({
                                titleText: qsTr("ERROR"),
                                bodyText: qsTr("The message is not valid hex data: it must be pairs of hex digits, optionally after \"0x\" and with blanks between the pairs.")
                            })
                            return
                        }
                        text = hex
                    }
                    Globals.popupPassword({
                        query: {type: Globals.selectedWalletType, address: address, hint: qsTr("Wallet password:")},
                        bodyText: qsTr("To sign message with this wallet you will need to enter its password."),
                        titleText: qsTr("Sign message"),
                        sequenced: true,
                        confirmCallback: function (password, passedQuery) {
                            Handlers.unclosableSetDataPopup = moreButton._deviceAlert(
                                qsTr("Please enter the Wallet PIN on your Tessaro to sign the data."))
                            Handlers.handleDataSignHere = true
                            const bytes = TSApplication.stringToArray(text, isHex ? TSInfo.TET_Hex : TSInfo.TET_Utf8)
                            TSWallets.signData(Globals.selectedWalletType, bytes, sourceAddress, password, retType)
                            password = ""
                        }
                    })
                }
            })
        }
    }

    MoreButtonMenuButton {
        objectName: "revealPrivateKey"
        text: qsTr("Reveal private key")
        visible: AppSettings.advancedMode && moreButton._firmware > 1003001 && moreButton._notViewOnly
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            moreButton.revealPrivateKey(moreButton.parentRef.publicAddress)
        }
    }

    MoreButtonMenuButton {
        id: verifyWallet
        objectName: "verifyWallet"
        text: qsTr("Verify wallet")
        visible: moreButton._firmware > 1003001 && moreButton._notViewOnly
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network

        // The alert of a check this entry started, until its result comes;
        // set, it marks the check as this menu's.
        property var internalUnclosablePopup: null
        property var verifyErrorCode
        property string address: ""

        function verifyPassword(address, _userData, pubAddr) {
            const name = moreButton._text(_userData)
            Globals.popupPassword({
                query: {type: Globals.selectedWalletType, address: address, userData: _userData,
                        hint: qsTr("Wallet password: ")},
                bodyText: qsTr("Enter the password to verify that the wallet password and pin are correct.<br>")
                          + qsTr("Wallet address: %1<br>").arg(Globals.filterHTMLUserInput(Globals.decorateAddress(pubAddr)) || "")
                          + qsTr("Wallet name: %2").arg(Globals.filterHTMLUserInput(name) || ""),
                titleText: qsTr("Verify wallet"),
                sequenced: true,
                confirmCallback: function (password, passedQuery) {
                    verifyWallet.internalUnclosablePopup = moreButton._deviceAlert(
                        qsTr("Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet."))
                    TSWallets.checkWalletPassword(Globals.selectedWalletType, address, password)
                    TSApplication.wipe(password)
                    password = ""
                }
            })
        }

        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            const row = moreButton._model()
            verifyPassword(moreButton._publicAddress(), row.userData, row.displayName)
        }

        Connections {
            target: TSWallets
            function onPasswordChecked(err, device, walletType, address) {
                const alert = verifyWallet.internalUnclosablePopup
                if (!alert)
                    return
                verifyWallet.verifyErrorCode = err
                verifyWallet.address = address
                verifyWallet.internalUnclosablePopup = null
                alert.hide(function () {
                    if (verifyWallet.verifyErrorCode === TSInfo.EC_NO_ERROR) {
                        Globals.popupAlert({titleText: qsTr("SUCCESS"),
                                            bodyText: qsTr("Both the wallet PIN and wallet Password are correct.")})
                        return
                    }
                    Globals.popupAlert({titleText: qsTr("ERROR"),
                                        bodyText: Globals.parseError(verifyWallet.verifyErrorCode,
                                                                     "onPasswordChecked")})
                }, true)
            }
        }
    }

    MoreButtonMenuButton {
        objectName: "detectTokens"
        text: qsTr("Detect tokens")
        visible: AppSettings.advancedMode && moreButton._notViewOnly
                 && isAutoDetectEnabled(Globals.selectedWalletParentWalletType)
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network

        // The networks whose token definitions can be looked for by address.
        function isAutoDetectEnabled(selectedParentType) {
            const types = [TSInfo.WT_solana, TSInfo.WT_ethereum, TSInfo.WT_bnb, TSInfo.WT_cardano, TSInfo.WT_cronos,
                           TSInfo.WT_velas, TSInfo.WT_velasNative, TSInfo.WT_tron]
            return types.indexOf(Number(selectedParentType)) >= 0
        }

        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            const wallet = Globals.findWallet(Globals.selectedWalletParentWalletType, moreButton.parentRef.publicAddress)
            if (wallet === -1 || !wallet || !wallet.allAddresses)
                return
            const addresses = []
            for (let i = 0; i < wallet.allAddresses.length; ++i) {
                const address = wallet.allAddresses[i].address
                if (address)
                    addresses.push(String(address))
            }
            moreButton.searchingForTokens = true
            TSCurrencies.findMissingTokens(Globals.selectedWalletParentWalletType, addresses)
        }

        Connections {
            target: TSCurrencies
            function onMissingTokensChanged() {
                if (!moreButton.searchingForTokens)
                    return
                moreButton.searchingForTokens = false
                const found = TSCurrencies.missingTokens || []
                if (found.length === 0) {
                    Globals.popupAlert({titleText: qsTr("Custom token definitions"),
                                        bodyText: qsTr("No new custom token definitions were found for this wallet.")})
                    return
                }
                const tokenNames = []
                const unsuportedTokenNames = []
                for (let i = 0; i < found.length; ++i) {
                    if (found[i].supported === true)
                        tokenNames.push(found[i])
                    else
                        unsuportedTokenNames.push(found[i])
                }
                Globals.popupGeneric("addMissingTokens", {sequenced: false,
                                                          query: {tokenNames: tokenNames,
                                                                  unsuportedTokenNames: unsuportedTokenNames}})
            }
        }
    }

    MoreButtonMenuButton {
        id: eraseWallet
        objectName: "eraseWallet"
        text: qsTr("Erase wallet")
        visible: !moreButton._token && moreButton._notViewOnly
        leftOffset: subMenu.leftOffset
        bgColor: Colors.portfolioItemHovered
        bgColorHover: Colors.menuMouseHover
        fgColor: Colors.network
        onMouseOver: { fgColor = moreButton.hoveredText; moreButton._hover() }
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            const address = moreButton._publicAddress()
            moreButton.parentRef.erasing(address)
            const row = moreButton._model()
            const name = moreButton._text(row.userData)
            const query = {type: Globals.selectedWalletType, address: address}
            const redBlock = "<br><br><font color=red>"
                             + (Globals.filterHTMLUserInput(Globals.decorateAddress(row.displayName)) || "") + "<br>"
                             + (name !== "" ? "(" + Globals.filterHTMLUserInput(name) + ")" : "")
                             + "</font><br><br>" + qsTr(" THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!")
            const next = function (passedQuery) {
                Globals.popupConfirm({
                    query: query,
                    titleText: qsTr("Confirm"),
                    timedConfirm: true,
                    bodyText: qsTr("ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?") + redBlock,
                    confirmCallback: function (qu) {
                        Globals.popupPassword({
                            query: {type: Globals.selectedWalletType, address: address,
                                    hint: qsTr("Wallet password:")},
                            bodyText: qsTr("To erase this wallet you will need to enter its password"),
                            titleText: qsTr("ERASE WALLET"),
                            sequenced: true,
                            confirmCallback: function (password, passedQuery) {
                                Handlers.unclosableSetDataPopup = moreButton._deviceAlert(
                                    qsTr("Please enter the Wallet PIN on your Tessaro to erase the wallet."))
                                TSWallets.removeWallet(Globals.selectedWalletType, address, password)
                                password = ""
                            }
                        })
                    }
                })
            }
            const kinds = Globals.findCurrency(Globals.selectedWalletParentWalletType).availableCustomTypes
            if (kinds && kinds.length > 0) {
                Globals.popupConfirm({
                    query: query,
                    titleText: qsTr("Confirm"),
                    timedConfirm: true,
                    bodyText: qsTr("DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:")
                                  .arg(Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker) || "")
                              + redBlock,
                    confirmCallback: next
                })
                return
            }
            next(query)
        }
    }
}
