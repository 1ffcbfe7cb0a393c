import QtQuick
import com.quennic.tessaro 1.0

// The wallets of the selected currency as tiles, under a row of shortcuts:
// the favourite star, NFTs, stake pools, DReps, "Add new wallet" and
// "Manage wallets". The unlocked window makes it once, with its view
// "wallets", and keeps it while other views show.
//
// Three device operations on one wallet end here, wherever they started
// (a tile of this panel, a row of the full wallet list): renaming, erasing
// and revealing the private key. Their handlers stay connected while the
// panel is hidden; each closes the device-action alert the operation left
// in Handlers.unclosableSetDataPopup and shows the result.
Item {
    id: addressList

    // The status word of the last erasure, for the result alert that shows
    // once the device-action alert has gone.
    property var err
    // The full wallet list, for renames chosen on its rows; it hands itself
    // over when the unlocked window gives it this panel (its parentList).
    property var fullList: null
    // A rename started here waits for the device; its answer is ours even
    // when the alert object could not be recorded.
    property bool _renamePending: false
    readonly property alias filteredWallets: filteredWallets

    signal viewAddressesClicked()
    signal viewTransactionsForWalletClicked(string wallet)

    // The wallets side by side: two, or one where the holder has not the
    // room for two beside what it shows next to them.
    property int columns: 2
    readonly property real columnWidth: 265 * Globals.pixelScaleFactor + dataArea.cellPadding

    width: columns * columnWidth
    // The width the shortcuts over the tiles may take: the panel's, or
    // what its holder gives them beside it.
    property real shortcutsWidth: width

    TSSortMultiFilterProxyModel {
        id: filteredWallets
        objectName: "filteredWallets"
        sourceModel: TSWallets
        multiFilter: ({"walletType": Globals.selectedWalletType, "hidden": false})
        filterCaseSensitivity: Qt.CaseInsensitive
        // Silent while another view shows; one reset when the panel shows
        // again brings the tiles and the histories up to date.
        updatesDisabled: addressList._shown && !addressList.visible
    }
    // Shown at least once. A view is made hidden and shown at once: frozen
    // until then, the thaw's reset would make every tile a second time.
    property bool _shown: false
    onVisibleChanged: _shown = _shown || visible
    Component.onCompleted: _shown = _shown || visible

    // Writes a wallet's new name: a tile's row of this panel's proxy, or a
    // row of the full wallet list's own proxy. The alert is recorded before
    // the write, which answers inside the call for an unchanged name.
    function setUserData(index, value, isFormListWallet, expectedAddress) {
        addressList._renamePending = true
        Handlers.unclosableSetDataPopup = Globals.popupAlert({
            inverted: true, closable: false, titleText: qsTr("Device action required"),
            bodyText: qsTr("Confirm the new wallet name on your Tessaro")
        })
        if (!isFormListWallet) {
            if (!addressList._sameWallet(filteredWallets, index, expectedAddress))
                return addressList._renameGone()
            filteredWallets.setDataInRow(index, "userData", value)
            return
        }
        if (addressList.fullList && typeof addressList.fullList.setUserData === "function") {
            if (addressList.fullList.setUserData(index, value, expectedAddress) === false)
                addressList._renameGone()
            return
        }
        // Without the list the row cannot be resolved: nothing is written,
        // and the alert goes again.
        TSApplication.debugLog(TSInfo.DL_Warning, "AddressList: a rename from the full wallet list without the list")
        addressList._renamePending = false
        const alert = Handlers.unclosableSetDataPopup
        Handlers.unclosableSetDataPopup = null
        if (alert)
            alert.hide(undefined, true)
    }

    // Whether the proxy's row still holds the wallet the rename was asked
    // for (the list may have changed while the name popup was open). A
    // caller that names no address is taken at its word.
    function _sameWallet(model, index, expectedAddress) {
        if (expectedAddress === undefined || expectedAddress === null)
            return true
        if (index < 0 || index >= model.rowCount())
            return false
        return String(model.dataFromRow(index, "publicAddress")) === String(expectedAddress)
    }

    // The renamed wallet's tile or row went away: no wallet is renamed and
    // the device-action alert gives way to an error.
    function _renameGone() {
        addressList._renamePending = false
        addressList._closeAlertThen(function () {
            Globals.popupAlert({titleText: qsTr("ERROR"),
                                bodyText: qsTr("The wallet is no longer in the list: its name was not changed.")})
        })
    }

    // Hides the device-action alert, then shows the result; a result whose
    // alert was never recorded (the alert popup was still loading) is shown
    // all the same.
    function _closeAlertThen(show) {
        const alert = Globals.heldDeviceAlert(Handlers.unclosableSetDataPopup)
        Handlers.unclosableSetDataPopup = null
        if (alert)
            alert.hide(show, true)
        else
            show()
    }

    Connections {
        target: TSWallets

        function onWalletUserDataSet(err, device, walletType, sourcePublicID, userDataa, extraFields) {
            if (device !== Globals.selectedDevice || walletType !== Globals.selectedWalletType
                    || (!Handlers.unclosableSetDataPopup && !addressList._renamePending))
                return
            addressList._renamePending = false
            const failed = err !== TSInfo.EC_NO_ERROR
            const title = failed ? qsTr("ERROR") : qsTr("SUCCESS")
            const body = failed ? Globals.parseError(err, "onWalletUserDataSet") : qsTr("Wallet info successfully changed.")
            addressList._closeAlertThen(function () { Globals.popupAlert({titleText: title, bodyText: body}) })
        }

        function onWalletRemoved(err, device, walletType, address) {
            addressList.err = err
            const gone = Globals.endedByRemoval(err, device)
            addressList._closeAlertThen(function () {
                if (gone)
                    Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there."))
                else if (addressList.err !== TSInfo.EC_NO_ERROR)
                    Globals.popupAlert({titleText: qsTr("Erase failed"),
                                        bodyText: Globals.parseError(addressList.err, "onWalletRemoved")})
                else
                    Globals.popupAlert({titleText: qsTr("Wallet erased"),
                                        bodyText: qsTr("The wallet was successfully erased")})
            })
            // The model has dropped the wallet's rows before telling; hidden
            // wallets do not count, as the panel does not show them.
            if (filteredWallets.rowCount() < 1)
                Globals.switchView("portfolio")
        }

        function onPrivateKeyDisplayed(err, device, walletType, sourcePublicID) {
            addressList._closeAlertThen(function () {
                if (err === TSInfo.EC_NO_ERROR) {
                    Globals.popupAlert({
                        titleText: qsTr("Reveal success"),
                        bodyText: qsTr("The wallet private key was revealed successfully. The wallet is now marked as unsecure.")
                    })
                } else if (err === TSInfo.EC_INS_NOT_SUPPORTED) {
                    Globals.popupAlert({
                        titleText: qsTr("Reveal failed"),
                        bodyText: qsTr("Cannot reveal private key, please read the support article ")
                                  + "<a href=\"" + MakerConfig.privateKeyPage + "\">" + qsTr("here") + "</a>"
                                  + qsTr(" for more information.")
                    })
                } else {
                    Globals.popupAlert({titleText: qsTr("Reveal failed"),
                                        bodyText: Globals.parseError(err, "onPrivateKeyDisplayed")})
                }
            })
        }
    }

    Connections {
        target: Globals
        function onSelectedWallet() {
            favButton.fav = Globals.favorite
        }
    }

    // The buttons go on over another line where the room for them does not
    // hold them on one (one column at a large text zoom in German): on one
    // line "Wallets verwalten" ran under the transaction panel.
    Flow {
        id: shortcuts
        objectName: "shortcuts"
        anchors.top: parent.top
        anchors.left: parent.left
        width: addressList.shortcutsWidth
        height: Math.max(35 * Globals.pixelScaleFactor, implicitHeight)
        spacing: 5 * Globals.pixelScaleFactor
        clip: false

        TSButtonNew {
            id: favButton
            objectName: "favButton"
            property bool fav: Globals.favorite
            width: 32 * Globals.pixelScaleFactor
            height: 32 * Globals.pixelScaleFactor
            icon: "star"
            iconSize: 24 * Globals.pixelScaleFactor
            textSize: 14 * Globals.pixelScaleFactor
            bgColor: Colors.transactionBG
            bgSelectedColor: Colors.transactionBG
            hoverBGColor: Colors.transactionBG
            iconColor: fav ? Colors.yellowBright : Colors.white
            tooltipText: fav ? qsTr("Remove from favorites") : qsTr("Add to favorites")
            onClicked: {
                favButton.fav = !favButton.fav
                const idx = Globals.findCurrencyIndex(Globals.selectedWalletType)
                TSCurrencies.setData(TSCurrencies.index(idx, 0), favButton.fav, TSCurrencies.roleForName("favorite"))
                Globals.favorite = favButton.fav
            }
        }

        TSButtonNew {
            id: nftButton
            objectName: "nftButton"
            width: 32 * Globals.pixelScaleFactor
            height: 32 * Globals.pixelScaleFactor
            icon: "gallery"
            iconSize: 24 * Globals.pixelScaleFactor
            bgColor: Colors.transactionBG
            bgSelectedColor: Colors.transactionBG
            hoverBGColor: Colors.transactionBG
            iconColor: Colors.violet
            visible: Globals.nftEnabled()
            tooltipText: qsTr("Manage all %1 NFTs").arg(Globals.filterMarkdownUserInput(Globals.selectedWalletParentWalletName.toUpperCase()))
            onClicked: {
                const parentType = Globals.selectedWalletParentWalletType
                if (TSApplication.keyboardModifiers() & Qt.AltModifier) {
                    const addresses = Globals.findWalletByType(parentType)
                    if (addresses !== -1)
                        TSNFTs.fetchTokens(parentType, addresses, false)
                    return
                }
                if (References.nftScreen)
                    References.nftScreen.initDisplay(parentType, "")
                Globals.switchView("NTFs")
            }
        }

        TSButtonNew {
            id: stakeButton
            objectName: "stakeButton"
            width: 32 * Globals.pixelScaleFactor
            height: 32 * Globals.pixelScaleFactor
            icon: "staking"
            iconSize: 24 * Globals.pixelScaleFactor
            bgColor: Colors.transactionBG
            bgSelectedColor: Colors.transactionBG
            hoverBGColor: Colors.transactionBG
            iconColor: Colors.blue
            tooltipText: qsTr("Stake pools")
            visible: Globals.selectedCurencyStakePoolData !== null && Globals.selectedCurencyStakePoolData !== undefined
            onClicked: {
                const pools = Globals.selectedCurencyStakePoolData
                if (pools && !pools.isEmpty) {
                    Globals.isWalletSelected = false
                    Globals.switchView("stakingPools")
                    return
                }
                Globals.popupAlert({titleText: qsTr("ERROR"),
                                    bodyText: qsTr("No stake pools available! Please try again later.")})
            }
        }

        TSButtonNew {
            id: drepButton
            objectName: "drepButton"
            width: 32 * Globals.pixelScaleFactor
            height: 32 * Globals.pixelScaleFactor
            icon: "dreps"
            iconSize: 24 * Globals.pixelScaleFactor
            bgColor: Colors.transactionBG
            bgSelectedColor: Colors.transactionBG
            hoverBGColor: Colors.transactionBG
            iconColor: Colors.yellow
            tooltipText: qsTr("DReps")
            visible: Globals.selectedCurencydRepsData !== null && Globals.selectedCurencydRepsData !== undefined
            onClicked: Globals.switchView("stakedRepsList")
        }

        Item {
            objectName: "spacer"
            width: 1 * Globals.pixelScaleFactor
            height: 1
        }

        TSButtonNew {
            id: addButton
            objectName: "addButton"
            title: qsTr("Add new wallet")
            bgColor: Colors.buttonBG
            iconColor: Colors.buttonText
            visible: !Globals.isViewOnlyMode && !Globals.currencyIsRemoved
            onClicked: addressList._addNewWallet()
        }

        TSButtonNew {
            id: manageButton
            objectName: "manageButton"
            title: qsTr("Manage wallets")
            bgColor: Colors.buttonBG
            iconColor: Colors.buttonText
            onClicked: addressList.viewAddressesClicked()
        }
    }

    // A token's wallet lives on its network: the user hears so first, and
    // the new-wallet popup waits in the queue until the notice is closed.
    function _addNewWallet() {
        if (Globals.isToken) {
            Globals.popupAlert({
                titleText: qsTr("INFO"),
                bodyText: qsTr("%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.<br>")
                          .arg(Globals.filterHTMLUserInput(Globals.parentNetwork(Globals.selectedWalletParentWalletType)))
                          .arg(Globals.filterHTMLUserInput(TSCurrencies.currencyName(Globals.selectedWalletType)))
                          .arg(Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletTicker)),
                contextualHelpUrl: MakerConfig.tokenNetworksArticle
            })
        }
        Globals.popupNewWallet(false, false, {query: {walletType: Globals.selectedWalletType},
                                              contextualHelpUrl: MakerConfig.passwordLengthPage})
    }

    TSDataView {
        id: dataArea
        objectName: "dataArea"
        anchors.top: shortcuts.bottom
        anchors.topMargin: 22
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        inputModel: filteredWallets
        windowType: TSDataView.DisplayWindowType.TSIconView
        delegateType: TSDataView.UseDelegateType.WalletsView
        elementWidth: 265 * Globals.pixelScaleFactor
        elementHight: 145 * Globals.pixelScaleFactor

        // The histories follow the wallets this panel lists.
        Component.onCompleted: TSTransactions.selectWallets(filteredWallets, true)
    }
}
