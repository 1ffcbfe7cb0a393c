import QtQuick
import com.quennic.tessaro 1.0

// The lines of a wallet's "more" menu, in their order, made at the menu's
// first opening (WalletSubMenu's lazyContents). Every rule reads the menu
// (`menu`): its wallet, the rules' amounts and the actions they share. The
// names of the embedding scope (`stakeList`, `stakedRepsList`) are looked
// up with typeof, as in the menu.
Column {
    id: lines
    required property var menu

    MoreButtonMenuButton {
        objectName: "manageNFTs"
        text: qsTr("Manage NFTs")
        visible: !!(lines.menu.parentRef && lines.menu.parentRef.hasNFT)
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: lines.menu.normalText
        disabledTooltip: qsTr("Enable %1 wallet to enable this button").arg(lines.menu._parentNameMarkdown)
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            const allowed = lines.menu._allowed()
            const funds = allowed ? allowed.number : Globals.zero.number
            // The view is made at its first showing: shown first, then told.
            Globals.switchView("NTFs", {query: {reason: "NFT", wallet: lines.menu.parentRef.publicAddress,
                                                avilableFunds: funds}})
            const screen = References.nftScreen
            if (screen) {
                screen.avilableFunds = funds
                screen.initDisplay(Globals.selectedWalletParentWalletType, lines.menu.parentRef.displayName)
            }
        }
    }


    MoreButtonSubMenu {
        id: subMenu
        objectName: "staking"
        Component.onCompleted: lines.menu._staking = subMenu
        text: {
            if (lines.menu._noShelleyFundsSaid || lines.menu._noShelleyFunds)
                return qsTr("Staking (no Shelley funds available)")
            if (!lines.menu._hasExtra)
                return ""
            const busy = lines.menu._extra.delegationBusy
            return busy === null || busy === undefined ? qsTr("Staking (busy)") : qsTr("Staking")
        }
        visible: Globals.selectedCurencyStakePoolData !== null && Globals.selectedCurencyStakePoolData !== undefined
        enabled: lines.menu.stakingEnabled
        btnDisabled: !enabled
        leftOffset: lines.menu.leftMargin
        fgColor: Colors.network
        rightIcon: true
        forceBackgroundColor: true
        opensLeft: lines.menu.opensLeft
        onMouseOver: fgColor = lines.menu.hoveredText
        onMouseOut: fgColor = forceBackgroundColor ? lines.menu.hoveredText : lines.menu.normalText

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
            enabled: !lines.menu._hidden && lines.menu._hasExtra && !lines.menu._amountZero
                     && lines.menu._text(lines.menu._extra.nextDelegatedPoolHash) !== ""
            btnDisabled: !enabled
            onVisibleChanged: subMenu.highlight(visible)
            onMouseOver: fgColor = lines.menu.hoveredText
            onMouseOut: fgColor = lines.menu.normalText
            onActivated: {
                lines.menu._closeAll()
                lines.menu.parentRef.walletClicked("staking")
            }
        }

        MoreButtonMenuButton {
            objectName: "delegate"
            text: qsTr("Delegate")
            visible: lines.menu._notViewOnly
            leftOffset: subMenu.leftOffset
            bgColor: Colors.portfolioItemHovered
            bgColorHover: Colors.menuMouseHover
            fgColor: Colors.white
            enabled: !lines.menu._hidden && lines.menu._hasExtra && !lines.menu._amountZero
                     && lines.menu._extra.delegationBusy !== true && subMenu.enabled
            btnDisabled: !enabled
            onVisibleChanged: subMenu.highlight(visible)
            onMouseOver: fgColor = lines.menu.hoveredText
            onMouseOut: fgColor = lines.menu.normalText
            onActivated: {
                lines.menu._closeAll()
                const pools = Globals.selectedCurencyStakePoolData
                if (!pools || pools.isEmpty) {
                    Globals.popupAlert({titleText: qsTr("ERROR"),
                                        bodyText: qsTr("No stake pools available! Please try again later.")})
                    return
                }
                Globals.switchView("stakingPools")
                if (typeof stakeList !== "undefined" && stakeList) {
                    stakeList.selectedWallet = lines.menu.parentRef.displayName
                    stakeList.selectedWalletDesc = lines.menu.parentRef.walletDescription
                    stakeList.delegatingAction = "delegating"
                }
                Globals.isWalletSelected = true
            }
        }

        MoreButtonMenuButton {
            objectName: "unregister"
            text: qsTr("Unregister")
            visible: lines.menu._notViewOnly
            leftOffset: subMenu.leftOffset
            bgColor: Colors.portfolioItemHovered
            bgColorHover: Colors.menuMouseHover
            fgColor: Colors.white
            enabled: lines.menu._hasExtra && !lines.menu._amountZero && lines.menu._extra.registered === true
                     && lines.menu._extra.delegationBusy !== true && lines.menu._rewardAmount.isZero
            btnDisabled: !enabled
            disabledTooltip: qsTr("You must withdraw rewards first.")
            onVisibleChanged: subMenu.highlight(visible)
            onActivated: lines.menu._stakeCertificate("Unregister", "unregister")

        }

        MoreButtonMenuButton {
            objectName: "withdrawRewards"
            text: qsTr("Withdraw rewards")
            visible: lines.menu._notViewOnly
            leftOffset: subMenu.leftOffset
            bgColor: Colors.portfolioItemHovered
            bgColorHover: Colors.menuMouseHover
            fgColor: Colors.white
            enabled: lines.menu._hasExtra && !!lines.menu.parentRef.voted
            btnDisabled: !enabled
            onVisibleChanged: subMenu.highlight(visible)
            onActivated: {
                lines.menu._closeAll()
                const parentType = Globals.selectedWalletParentWalletType
                const host = lines.menu.parentRef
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
                                      + "<br><br>" + (Globals.filterHTMLUserInput(lines.menu._text(host.walletDescription)) || "")
                                      + "<br>(" + Globals.filterHTMLUserInput(Globals.decorateAddress(host.displayName))
                                      + ")" + "<br><br>"
                                      + qsTr("For more information please consult %1")
                                          .arg("<a href=\"" + page + "\">" + qsTr("this article") + "</a>") + ".",
                            contextualHelpUrl: page
                        })
                        return
                    }
                }
                const row = lines.menu._walletRow()
                const allowed = lines.menu._allowed()
                Globals.popupGeneric("send2", {
                    query: {
                        reason: "Send",
                        userData: host.walletDescription,
                        withdrawRewards: true,
                        delegating: true,
                        sendRewardsTo: lines.menu._text(TSWallets.dataFromRow(row, "displayName")),
                        walletName: host.walletDescription,
                        rewardAmt: host.rewardAmountTSValue ? host.rewardAmountTSValue.number : Globals.zero.number,
                        sendAll: true,
                        currentMultiplier: Globals.selectedWalletMultiplier
                    },
                    queryAddress: lines.menu._text(TSWallets.dataFromRow(row, "publicAddress")),
                    queryAmount: allowed ? allowed.stringMultiplied : "0",
                    contextualHelpUrl: MakerConfig.cardanoStakingPage
                })
            }
        }

        MoreButtonSubMenu {
            id: subMenuGov
            objectName: "governance"
            text: qsTr("Governance")
            leftOffset: lines.menu.leftMargin
            rightIcon: true
            opensLeft: lines.menu.opensLeft

            MoreButtonMenuButton {
                objectName: "abstain"
                text: enabled ? qsTr("Abstain from voting") : qsTr("✔ Abstain from voting")
                visible: lines.menu._notViewOnly
                leftOffset: subMenu.leftOffset
                bgColor: Colors.portfolioItemHovered
                bgColorHover: Colors.menuMouseHover
                fgColor: Colors.white
                enabled: !lines.menu._hidden && lines.menu._hasExtra
                         && lines.menu._extra.delegatedRepresentativeType !== TSInfo.DRT_Abstain
                btnDisabled: !enabled
                disabledTooltip: qsTr("You must register staking address first.")
                onMouseOver: fgColor = lines.menu.hoveredText
                onMouseOut: fgColor = lines.menu.normalText
                onActivated: lines.menu._stakeCertificate("Delegating", "abstain")
            }

            MoreButtonMenuButton {
                objectName: "noConfidence"
                text: enabled ? qsTr("No confidence vote") : qsTr("✔ No confidence vote")
                visible: lines.menu._notViewOnly
                leftOffset: subMenu.leftOffset
                bgColor: Colors.portfolioItemHovered
                bgColorHover: Colors.menuMouseHover
                fgColor: Colors.white
                enabled: !lines.menu._hidden && lines.menu._hasExtra
                         && lines.menu._extra.delegatedRepresentativeType !== TSInfo.DRT_NoConfidence
                btnDisabled: !enabled
                disabledTooltip: qsTr("You must register staking address first.")
                onActivated: lines.menu._stakeCertificate("Delegating", "noConfidenceVote")
            }

            MoreButtonMenuButton {
                objectName: "delegateToDRep"
                readonly property bool hasDrep: lines.menu._hasDrep
                text: hasDrep ? qsTr("✔ Delegate to DRep") : qsTr("Delegate to DRep")
                visible: lines.menu._notViewOnly
                leftOffset: subMenu.leftOffset
                bgColor: Colors.portfolioItemHovered
                bgColorHover: Colors.menuMouseHover
                fgColor: Colors.white
                disabledTooltip: qsTr("You must register staking address first.")
                onActivated: {
                    lines.menu._closeAll()
                    const row = lines.menu._walletRow()
                    lines.menu._readAvailable(row)
                    if (lines.menu._currentBalance.compare(Globals.zero.number) === 0)
                        return
                    // The view is made at its first showing: shown first,
                    // then told.
                    Globals.switchView("stakedRepsList")
                    if (typeof stakedRepsList !== "undefined" && stakedRepsList) {
                        stakedRepsList.selectedWallet = lines.menu.parentRef.addressFull
                        stakedRepsList.selectedpublicAddress = lines.menu._text(TSWallets.dataFromRow(row,
                                                                                                      "publicAddress"))
                        stakedRepsList.enableVoting = true
                    }
                }
            }

            MoreButtonMenuButton {
                objectName: "dRepDetails"
                readonly property bool hasDrep: lines.menu._hasDrep
                text: hasDrep ? qsTr("DRep details") : ""
                visible: lines.menu._notViewOnly && hasDrep
                leftOffset: subMenu.leftOffset
                bgColor: Colors.portfolioItemHovered
                bgColorHover: Colors.menuMouseHover
                fgColor: Colors.white
                disabledTooltip: qsTr("You must register staking address first.")
                onActivated: {
                    lines.menu._closeAll()
                    const row = lines.menu._walletRow()
                    const rowPublic = lines.menu._text(TSWallets.dataFromRow(row, "publicAddress"))
                    const rowDisplay = lines.menu._text(TSWallets.dataFromRow(row, "displayName"))
                    const query = WalletTexts.dRepDetailsQuery(lines.menu._extra.delegatedRepresentativeId, rowDisplay)
                    Globals.popupGeneric("dReps", {query: query, queryAddress: rowPublic,
                                                   queryDisplayAddress: rowDisplay})
                }
            }
        }
    }

    MoreButtonMenuButton {
        objectName: "openParentWallet"
        text: qsTr("Open parent wallet")
        visible: lines.menu._token
        btnDisabled: !Globals.selectedWalletParentWalletEnabled
        disabledTooltip: qsTr("Enable %1 to enable this button").arg(lines.menu._parentNameMarkdown)
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: Colors.network
        forceBackgroundColor: true
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            Globals.selectWallet(Globals.selectedWalletParentWalletType)
        }
    }

    MoreButtonMenuButton {
        objectName: "copyToNetwork"
        text: qsTr("Copy to network")
        visible: (Globals.selectedWallletBaseType === TSInfo.BT_ethereum
                  || Globals.selectedWallletBaseType === TSInfo.BT_ethereumCustom
                  || Globals.selectedWallletBaseType === TSInfo.BT_bitcoin)
                 && !Globals.isToken && lines.menu._notViewOnly
        enabled: !lines.menu._hidden
        disabledTooltip: qsTr("Enable %1 wallet to enable this button").arg(lines.menu._parentNameMarkdown)
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            Globals.popupGeneric("copyToType", {query: {info: qsTr("Copy to type"),
                                                        publicAddress: lines.menu._publicAddress(),
                                                        walletName: lines.menu._model().userData}})
        }
    }

    // Nothing to choose yet: the transfer targets are named, the entries not.
    MoreButtonSubMenu {
        id: subMenu3
        objectName: "transferOut"
        text: qsTr("Transfer out")
        visible: !!Globals.canTransferTo && Globals.canTransferTo.length > 0 && lines.menu._notViewOnly
        enabled: !lines.menu._hidden
        leftOffset: lines.menu.leftMargin
        bgColor: Colors.portfolioItemHovered
        bgColorHover: Colors.menuMouseHover
        fgColor: Colors.network
        rightIcon: true
        onMouseOver: fgColor = lines.menu.hoveredText
        onMouseOut: fgColor = lines.menu.normalText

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
                number: lines.menu._hasExtra && lines.menu._extra.approvedAmount !== undefined
                        && lines.menu._extra.approvedAmount !== null ? lines.menu._extra.approvedAmount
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
                number: lines.menu.parentRef && lines.menu.parentRef.availableAmountTSValue
                        ? lines.menu.parentRef.availableAmountTSValue.number : Globals.zero.number
            }
        }
    }

    MoreButtonMenuButton {
        id: itemWalletConnect
        objectName: "walletConnect"
        text: qsTr("WalletConnect")
        visible: (Globals.isEthereumLike || Globals.isBNB) && lines.menu._notViewOnly
        enabled: !lines.menu._hidden
        leftOffset: subMenu.leftOffset
        bgColor: Colors.portfolioItemHovered
        bgColorHover: Colors.menuMouseHover
        fgColor: Colors.network
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            if (AppSettings.walletConnectEnabled) {
                const allowed = lines.menu._allowed()
                const name = lines.menu._model().userData
                Globals.popupGeneric("walletConnect", {
                    closable: true,
                    contextualHelpUrl: MakerConfig.walletConnectPage,
                    query: {info: "", id: "WC", publicAddress: lines.menu._publicAddress(), walletName: name,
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
        visible: !lines.menu._token && lines.menu._notViewOnly
        leftOffset: subMenu.leftOffset
        bgColor: Colors.portfolioItemHovered
        bgColorHover: Colors.menuMouseHover
        fgColor: Colors.network
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            const row = lines.menu._model()
            Globals.popupGeneric("newPassword", {
                query: {address: row.publicAddress},
                titleText: qsTr("Wallet password"),
                sequenced: true,
                bodyText: qsTr("Changing Wallet Password for %1\n%2")
                              .arg(Globals.filterHTMLUserInput(Globals.decorateAddress(row.displayName)) || "")
                              .arg(Globals.filterHTMLUserInput(lines.menu._text(row.userData)) || ""),
                confirmCallback: function (oldPassword, newPassword) {}
            })
        }
    }

    MoreButtonMenuButton {
        objectName: "transactionList"
        text: qsTr("Transaction list")
        visible: Globals.selectedWalletShowsTransactionHistory
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            const row = lines.menu._model()
            const all = row.allAddressesRole
            let filter = lines.menu._text(row.displayName)
            if (all && all.length > 0) {
                const parts = []
                for (let i = 0; i < all.length; ++i)
                    parts.push(lines.menu._text(all[i].address))
                filter = parts.join(" | ")
            }
            Globals.switchView("transactions")
            Globals.showTransactions(filter)
        }
    }

    MoreButtonMenuButton {
        id: hideEntry
        objectName: "hideWallet"
        text: lines.menu._hidden ? qsTr("Show wallet") : qsTr("Hide wallet")
        visible: !lines.menu._token && lines.menu._notViewOnly
        width: parent ? parent.width : implicitWidth
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        onMouseOver: lines.menu._hover()

        // The tile follows the model, which changes on the device's
        // answer: set here, it showed a refused change as done, and lost
        // its binding to the model.
        function setHidden(index, hidden) {
            if (TSWallets.setData(TSWallets.index(index, 0), hidden, TSWallets.roleForName("hidden")))
                return
            Globals.popupAlert({
                titleText: qsTr("ERROR"),
                bodyText: hidden ? qsTr("Your Tessaro did not hide the wallet: it is shown as before.")
                                 : qsTr("Your Tessaro did not show the wallet again: it stays hidden.")
            })
        }

        onActivated: {
            lines.menu.closeMenu()
            const index = TSWallets.findAddress(Globals.selectedWalletType, lines.menu.parentRef.displayName)
            if (!lines.menu.parentRef.isHidden) {
                Globals.popupConfirm({
                    popupId: "confirmChangeHidden",
                    titleText: qsTr("Confirm"),
                    bodyText: qsTr("Are you sure you want to hide this wallet?"),
                    confirmCallback: function () { hideEntry.setHidden(index, true) }
                })
                return
            }
            hideEntry.setHidden(index, false)
        }
    }

    MoreButtonMenuButton {
        objectName: "secureNow"
        text: qsTr("Secure now")
        visible: !!(lines.menu.parentRef && lines.menu.parentRef.secured === false) && lines.menu._notViewOnly
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            Globals.openLink(MakerConfig.safeImportPage)
        }
    }

    MoreButtonMenuButton {
        objectName: "renameWallet"
        text: qsTr("Rename wallet")
        visible: lines.menu._notViewOnly
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            lines.menu.parentRef.walletClicked("userData")
        }
    }

    MoreButtonMenuButton {
        objectName: "signMessage"
        text: qsTr("Sign message")
        visible: lines.menu._notViewOnly
                 && (Globals.isEthereumLike || Globals.isCardano || Globals.isBitcoin || Globals.isSolana)
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: lines.menu.normalText
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            if (lines.menu._firmware < 3001000) {
                Globals.popupAlert({titleText: qsTr("ERROR"),
                                    bodyText: qsTr("Your firmware is too old and should be updated immediately!")})
                return
            }
            const address = lines.menu._publicAddress()
            const sourceAddress = lines.menu.parentRef.publicAddress
            Globals.popupGeneric("signMessage", {
                queryAddress: address,
                queryString: lines.menu._model().userData,
                confirmCallback: function (x, retData, retType, isHex) {
                    let text = lines.menu._text(retData)
                    if (isHex) {
                        const hex = lines.menu._hexMessage(text)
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
                            Handlers.unclosableSetDataPopup = lines.menu._deviceAlert(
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
        visible: AppSettings.advancedMode && lines.menu._firmware > 1003001 && lines.menu._notViewOnly
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: Colors.network
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            lines.menu.revealPrivateKey(lines.menu.parentRef.publicAddress)
        }
    }

    MoreButtonMenuButton {
        id: verifyWallet
        objectName: "verifyWallet"
        text: qsTr("Verify wallet")
        visible: lines.menu._firmware > 1003001 && lines.menu._notViewOnly
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: Colors.network

        // The alert of a check this entry started, until its result comes;
        // set, it marks the check as this menu's.
        property var internalUnclosablePopup: null
        property var verifyErrorCode
        property string address: ""

        function verifyPassword(address, _userData, pubAddr) {
            const name = lines.menu._text(_userData)
            Globals.popupPassword({
                query: {type: Globals.selectedWalletType, address: address, userData: _userData,
                        hint: qsTr("Wallet password: ")},
                bodyText: qsTr("Enter the password to verify that the wallet password and pin are correct.<br>")
                          + qsTr("Wallet address: %1<br>").arg(Globals.filterHTMLUserInput(Globals.decorateAddress(pubAddr)) || "")
                          + qsTr("Wallet name: %2").arg(Globals.isolatedName(Globals.filterHTMLUserInput(name) || "")),
                titleText: qsTr("Verify wallet"),
                sequenced: true,
                confirmCallback: function (password, passedQuery) {
                    verifyWallet.internalUnclosablePopup = lines.menu._deviceAlert(
                        qsTr("Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet."))
                    TSWallets.checkWalletPassword(Globals.selectedWalletType, address, password)
                    TSApplication.wipe(password)
                    password = ""
                }
            })
        }

        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            const row = lines.menu._model()
            verifyPassword(lines.menu._publicAddress(), row.userData, row.displayName)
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
                const gone = Globals.endedByRemoval(err, device)
                alert.hide(function () {
                    if (gone) {
                        // A check changes nothing on the device.
                        Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected during the verification, so the wallet password and PIN were not checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected and unlocked."))
                        return
                    }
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
        visible: AppSettings.advancedMode && lines.menu._notViewOnly
                 && isAutoDetectEnabled(Globals.selectedWalletParentWalletType)
        leftOffset: lines.menu.leftMargin
        bgColor: lines.menu.backColor
        bgColorHover: lines.menu.backColorHover
        fgColor: Colors.network

        // The networks whose token definitions can be looked for by address.
        function isAutoDetectEnabled(selectedParentType) {
            const types = [TSInfo.WT_solana, TSInfo.WT_ethereum, TSInfo.WT_bnb, TSInfo.WT_cardano, TSInfo.WT_cronos,
                           TSInfo.WT_velas, TSInfo.WT_velasNative, TSInfo.WT_tron]
            return types.indexOf(Number(selectedParentType)) >= 0
        }

        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            const wallet = Globals.findWallet(Globals.selectedWalletParentWalletType, lines.menu.parentRef.publicAddress)
            if (wallet === -1 || !wallet || !wallet.allAddresses)
                return
            const addresses = []
            for (let i = 0; i < wallet.allAddresses.length; ++i) {
                const address = wallet.allAddresses[i].address
                if (address)
                    addresses.push(String(address))
            }
            lines.menu.searchingForTokens = true
            TSCurrencies.findMissingTokens(Globals.selectedWalletParentWalletType, addresses)
        }

        Connections {
            target: TSCurrencies
            function onMissingTokensChanged() {
                if (!lines.menu.searchingForTokens)
                    return
                lines.menu.searchingForTokens = false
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
        visible: !lines.menu._token && lines.menu._notViewOnly
        leftOffset: subMenu.leftOffset
        bgColor: Colors.portfolioItemHovered
        bgColorHover: Colors.menuMouseHover
        fgColor: Colors.network
        onMouseOver: { fgColor = lines.menu.hoveredText; lines.menu._hover() }
        onMouseOut: fgColor = lines.menu.normalText
        onActivated: {
            lines.menu.closeMenu()
            const address = lines.menu._publicAddress()
            lines.menu.parentRef.erasing(address)
            const row = lines.menu._model()
            const name = lines.menu._text(row.userData)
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
                                Handlers.unclosableSetDataPopup = lines.menu._deviceAlert(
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
