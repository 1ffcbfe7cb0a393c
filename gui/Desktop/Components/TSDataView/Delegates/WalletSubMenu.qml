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
    // The staking line's nested menu, once the lines are made.
    property MoreButtonSubMenu _staking: null
    // The rules' amounts, for the lines.
    readonly property alias _rewardAmount: rewardAmt
    readonly property alias _currentBalance: currentBalance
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
        if (_staking)
            _staking.closeSubMenu()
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
        if (_staking)
            _staking.closeSubMenu()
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
        // A wallet's available amount while an entry runs.
        TSValueCrypto {
            id: currentBalance
        }
    }

    // --- Entries ----------------------------------------------------------

    // Made at the menu's first opening: a list makes this menu for every
    // wallet it shows, and its forty lines, their hints and three nested
    // menus cost more than the rest of a wallet tile.
    lazyContents: Component {
        WalletSubMenuLines {
            menu: moreButton
        }
    }
}
