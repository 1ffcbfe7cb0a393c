import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The wallet list panel: the results of renames, erasures and reveals
// (the device-action alert closed, then the result), the switch to the
// portfolio after the last shown wallet is erased, the shortcut buttons, and
// a proxy that keeps silent while the panel is hidden once it has shown.
WalletListsCase {
    id: panelCase
    name: "WalletListsPanel"

    readonly property string savings: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string spare: "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T"
    readonly property string ethAddress: "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"

    function bitcoinWallets(spareHidden) {
        return [walletRow(TSInfo.WT_bitCoin, savings, "Savings", "150000000"),
                walletRow(TSInfo.WT_bitCoin, spare, "Spare", "1000", {hidden: !!spareHidden}),
                walletRow(TSInfo.WT_ethereum, ethAddress, "Ether", "2500")]
    }

    function deviceAlert(body) {
        return {okButtonText: "OK", inverted: true, closable: false, titleText: "Device action required",
                bodyText: body}
    }

    // --- results ---

    // A rename from a tile: its own row is written, the answer closes the
    // alert and tells the outcome; answers for another device or wallet type
    // are not this rename's.
    function test_renameResult_data() {
        return [
            {tag: "success", err: TSInfo.EC_NO_ERROR, device: device, type: TSInfo.WT_bitCoin, title: "SUCCESS",
             body: "Wallet info successfully changed."},
            {tag: "refused", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, device: device, type: TSInfo.WT_bitCoin,
             title: "ERROR", context: "onWalletUserDataSet"},
            {tag: "cancelled", err: TSInfo.EC_USER_CANCELLED_AUTH, device: device, type: TSInfo.WT_bitCoin,
             title: "ERROR", context: "onWalletUserDataSet"},
            {tag: "another device", err: TSInfo.EC_NO_ERROR, device: device + 1, type: TSInfo.WT_bitCoin, title: ""},
            {tag: "another type", err: TSInfo.EC_NO_ERROR, device: device, type: TSInfo.WT_ethereum, title: ""},
            {tag: "alert not loaded yet", err: TSInfo.EC_NO_ERROR, device: device, type: TSInfo.WT_bitCoin,
             title: "SUCCESS", body: "Wallet info successfully changed.", unloaded: true}
        ]
    }

    function test_renameResult(data) {
        make(TSInfo.WT_bitCoin, bitcoinWallets(), undefined, false, "panel")
        const spareTile = tiles(2).find(function (t) { return t.walletDescription === "Spare" })
        spareTile.walletClicked("userData")
        const edit = lastShown("editWalletUserData")
        compare(edit.queryString, "Spare")
        // The name popup has gone by the time it confirms.
        Globals.popups.editWalletUserData.hide(undefined, true)
        if (data.unloaded) {
            // The alert popup is made by the request below, which hands it
            // back all the same.
            delete Globals.popups["alert"]
        }
        edit.confirmCallback("Cold")
        verify(panel._renamePending, "the panel writes the name")
        compare(lastShown("alert"), deviceAlert("Confirm the new wallet name on your Tessaro"))
        compare(Handlers.unclosableSetDataPopup, Globals.popups["alert"])
        // The clicked tile's wallet, in the model's numbering.
        const written = TSWallets.callsOf("setData")
        compare(written.length, 1)
        compare(TSWallets.dataFromRow(written[0][0], "publicAddress"), spare)
        compare(written[0].slice(1), ["Cold", "userData"])

        const before = shownConfigs("alert").length
        TSWallets.answerUserDataSet(data.err, data.device, data.type, spare, "Cold")
        if (data.title === "") {
            compare(shownConfigs("alert").length, before)
            verify(Globals.popups.alert.shown, "the device-action alert stays")
            return
        }
        const result = lastShown("alert")
        compare(result.titleText, data.title)
        compare(result.bodyText, data.body !== undefined ? data.body : Globals.parseError(data.err, data.context))
        verify(Handlers.unclosableSetDataPopup === null)
        // A later answer is no rename of ours.
        TSWallets.answerUserDataSet(TSInfo.EC_NO_ERROR, device, TSInfo.WT_bitCoin, spare, "Cold")
        compare(shownConfigs("alert").length, before + 1)
    }

    // The wallet of the tile went away while the name popup was open and
    // another one took its place: nobody is renamed, and the device-action
    // alert gives way to an error.
    function test_renameOfAVanishedTile() {
        make(TSInfo.WT_bitCoin, bitcoinWallets(), undefined, false, "panel")
        const spareTile = tiles(2).find(function (t) { return t.walletDescription === "Spare" })
        spareTile.walletClicked("userData")
        const edit = lastShown("editWalletUserData")
        Globals.popups.editWalletUserData.hide(undefined, true)
        TSWallets.setRows([walletRow(TSInfo.WT_bitCoin, savings, "Savings", "150000000"),
                           walletRow(TSInfo.WT_ethereum, ethAddress, "Ether", "2500")])
        tiles(1)
        const before = shownConfigs("alert").length
        edit.confirmCallback("Cold")
        compare(TSWallets.callsOf("setData"), [])
        verify(!panel._renamePending, "no rename waits for the device")
        tryCompare(shownConfigs("alert"), "length", before + 2, 90000)
        compare(lastShown("alert").titleText, "ERROR")
        compare(lastShown("alert").bodyText, "The wallet is no longer in the list: its name was not changed.")
        verify(Handlers.unclosableSetDataPopup === null)
    }

    // Erasures and reveals end here whoever started them: the menus record
    // the alert; a result whose alert never got recorded is shown too.
    function test_eraseAndReveal_data() {
        const E = TSInfo
        return [
            {tag: "erased, one left", signal: "walletRemoved", err: E.EC_NO_ERROR, left: [spare],
             title: "Wallet erased", body: "The wallet was successfully erased", portfolio: false},
            {tag: "erased, only a hidden one left", signal: "walletRemoved", err: E.EC_NO_ERROR, left: [spare],
             hidden: true, title: "Wallet erased", body: "The wallet was successfully erased", portfolio: true},
            {tag: "erased the last", signal: "walletRemoved", err: E.EC_NO_ERROR, left: [], title: "Wallet erased",
             body: "The wallet was successfully erased", portfolio: true},
            {tag: "erase refused", signal: "walletRemoved", err: E.EC_SECURITY_CONDITION_NOT_SATISFIED,
             title: "Erase failed", context: "onWalletRemoved", portfolio: false},
            {tag: "erase timed out, the device still there", signal: "walletRemoved", err: E.EC_COMMAND_TIMEOUT,
             listed: true, title: "Erase failed", context: "onWalletRemoved", portfolio: false},
            // Its removal is heard before the failure it leaves.
            {tag: "erase, the device pulled out", signal: "walletRemoved", err: E.EC_COMMAND_TIMEOUT, listed: false,
             title: "Device disconnected", portfolio: false,
             body: "Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there."},
            {tag: "erase, alert not recorded", signal: "walletRemoved", err: E.EC_NO_ERROR, left: [spare],
             unrecorded: true, title: "Wallet erased", body: "The wallet was successfully erased", portfolio: false},
            {tag: "revealed", signal: "privateKeyDisplayed", err: E.EC_NO_ERROR, title: "Reveal success",
             body: "The wallet private key was revealed successfully. The wallet is now marked as unsecure."},
            {tag: "reveal not supported", signal: "privateKeyDisplayed", err: E.EC_INS_NOT_SUPPORTED,
             title: "Reveal failed",
             body: "Cannot reveal private key, please read the support article <a href=\"" + MakerConfig.privateKeyPage
                   + "\">here</a> for more information."},
            {tag: "reveal refused", signal: "privateKeyDisplayed", err: E.EC_SECURITY_CONDITION_NOT_SATISFIED,
             title: "Reveal failed", context: "onPrivateKeyDisplayed"},
            {tag: "reveal, alert not recorded", signal: "privateKeyDisplayed", err: E.EC_NO_ERROR, unrecorded: true,
             title: "Reveal success",
             body: "The wallet private key was revealed successfully. The wallet is now marked as unsecure."}
        ]
    }

    function test_eraseAndReveal(data) {
        make(TSInfo.WT_bitCoin, bitcoinWallets(data.hidden), undefined, false, "panel")
        const alert = Globals.popupAlert(deviceAlert("Follow the instructions on your Tessaro"))
        verify(alert)
        Handlers.unclosableSetDataPopup = data.unrecorded ? null : alert
        if (data.signal === "walletRemoved") {
            if (data.left !== undefined) {
                // The model drops the erased wallet's rows before it tells.
                TSWallets.setRows(bitcoinWallets(data.hidden).filter(function (w) {
                    return w.walletType !== TSInfo.WT_bitCoin || data.left.indexOf(w.publicAddress) >= 0
                }))
            }
            TSDevices.setRows(data.listed ? [{id: device}] : [])
            TSWallets.walletRemoved(data.err, device, TSInfo.WT_bitCoin, savings)
            tryVerify(function () { return panelCase.lastShown("alert").titleText === data.title }, 90000)
            TSDevices.setRows([])
        } else {
            TSWallets.privateKeyDisplayed(data.err, device, TSInfo.WT_bitCoin, spare)
        }
        // The device-action alert went first, then the result came.
        const steps = alert.calls.map(function (c) { return c.name }).filter(function (n) {
            return n === "hide" || n === "show"
        })
        compare(steps.slice(steps.length - 2), ["hide", "show"])
        const result = lastShown("alert")
        compare(result.titleText, data.title)
        compare(result.bodyText, data.body !== undefined ? data.body : Globals.parseError(data.err, data.context))
        verify(Handlers.unclosableSetDataPopup === null)
        if (data.portfolio !== undefined)
            compare(switched, data.portfolio ? ["portfolio"] : [])
    }

    // --- shortcuts ---

    function test_favourite() {
        make(TSInfo.WT_bitCoin, bitcoinWallets(), undefined, false, "panel")
        const star = findChild(panel, "favButton")
        compare(star.iconColor, Colors.white)
        compare(star.tooltipText, "Add to favorites")
        click(star)
        compare(star.iconColor, Colors.yellowBright)
        compare(star.tooltipText, "Remove from favorites")
        compare(Globals.favorite, true)
        compare(TSCurrencies.callsOf("setData"), [[0, true, "favorite"]])
        // Another currency shows its own flag, and coming back the stored one.
        Globals.selectWallet(TSInfo.WT_ethereum)
        compare(star.fav, false)
        Globals.selectWallet(TSInfo.WT_bitCoin)
        compare(star.fav, true)
        compare(star.iconColor, Colors.yellowBright)
    }

    QtObject {
        id: nftScreen
        property var shown: []
        function initDisplay(type, address) { shown = shown.concat([[type, address]]) }
    }

    // Alt-click refreshes the parent network's NFTs and stays; a plain
    // click opens the NFT screen on all of them.
    function test_nftButton_data() {
        return [
            {tag: "alt-click", alt: true, wallets: true},
            {tag: "alt-click without wallets", alt: true, wallets: false},
            {tag: "click", alt: false, wallets: true}
        ]
    }

    function test_nftButton(data) {
        make(TSInfo.WT_ethereum, data.wallets ? bitcoinWallets() : [], undefined, false, "panel")
        References.nftScreen = nftScreen
        nftScreen.shown = []
        const button = findChild(panel, "nftButton")
        verify(button.visible)
        compare(button.tooltipText, "Manage all ETHEREUM NFTs")
        click(button, undefined, undefined, Qt.LeftButton, data.alt ? Qt.AltModifier : Qt.NoModifier)
        if (data.alt) {
            compare(TSNFTs.callsOf("fetchTokens"), data.wallets ? [[TSInfo.WT_ethereum, [ethAddress], false]] : [])
            compare(switched, [])
            compare(nftScreen.shown, [])
        } else {
            compare(TSNFTs.callsOf("fetchTokens"), [])
            compare(nftScreen.shown, [[TSInfo.WT_ethereum, ""]])
            compare(switched, ["NTFs"])
        }
    }

    Component {
        id: poolsComponent
        ListModel {
            property bool isEmpty: count === 0
        }
    }

    // Which shortcuts show: NFTs on NFT networks, stake pools and DReps
    // where their models are, "Add new wallet" unless view-only or the
    // currency is withdrawn.
    function test_shortcuts_data() {
        return [
            {tag: "bitcoin", type: TSInfo.WT_bitCoin, nft: false, stake: false, dreps: false, add: true},
            {tag: "ethereum", type: TSInfo.WT_ethereum, nft: true, stake: false, dreps: false, add: true},
            {tag: "token", type: ercToken, nft: false, stake: false, dreps: false, add: true},
            {tag: "cardano", type: TSInfo.WT_cardano, pools: true, nft: true, stake: true, dreps: true, add: true},
            {tag: "view-only", type: TSInfo.WT_bitCoin, viewOnly: true, nft: false, stake: false, dreps: false,
             add: false},
            {tag: "removed", type: TSInfo.WT_bitCoin, removed: true, nft: false, stake: false, dreps: false,
             add: false}
        ]
    }

    function test_shortcuts(data) {
        const extra = {}
        if (data.pools)
            extra[TSInfo.WT_cardano] = {stakePoolData: poolsComponent.createObject(panelCase),
                                        delegatedRepData: poolsComponent.createObject(panelCase)}
        if (data.removed)
            extra[TSInfo.WT_bitCoin] = {isRemoved: true}
        make(data.type, bitcoinWallets(), extra, false, "panel")
        Globals.isViewOnlyMode = !!data.viewOnly
        compare(findChild(panel, "nftButton").visible, data.nft)
        compare(findChild(panel, "stakeButton").visible, data.stake)
        compare(findChild(panel, "drepButton").visible, data.dreps)
        compare(findChild(panel, "addButton").visible, data.add)
        verify(findChild(panel, "manageButton").visible)
        if (data.stake) {
            // No pools yet: the alert, and the view stays.
            click(findChild(panel, "stakeButton"))
            compare(lastShown("alert").bodyText, "No stake pools available! Please try again later.")
            compare(switched, [])
            Globals.selectedCurencyStakePoolData.append({name: "Pool"})
            Globals.isWalletSelected = true
            click(findChild(panel, "stakeButton"))
            compare(switched, ["stakingPools"])
            compare(Globals.isWalletSelected, false)
            click(findChild(panel, "drepButton"))
            compare(switched, ["stakingPools", "stakedRepsList"])
        }
        let manage = 0
        const counter = function () { ++manage }
        panel.viewAddressesClicked.connect(counter)
        click(findChild(panel, "manageButton"))
        compare(manage, 1)
        panel.viewAddressesClicked.disconnect(counter)
    }

    // The shortcuts stay within the room their holder gives them: on one
    // line where it holds them, else on as many as they take, the tiles
    // under the last (one column at 1.5 in German, where one line ran
    // "Wallets verwalten" under the transaction panel).
    function test_shortcutsWithinTheirRoom_data() {
        return [
            {tag: "two columns at 1: the panel's width, one line", zoom: 1, columns: 2},
            {tag: "one column at 1.5: the panel's width", zoom: 1.5, columns: 1},
            {tag: "one column at 1.5: a room that holds them", zoom: 1.5, columns: 1, room: 1000},
            {tag: "one column at 1.5: a room a pixel short", zoom: 1.5, columns: 1, room: -1},
        ]
    }

    function test_shortcutsWithinTheirRoom(data) {
        const extra = {}
        extra[TSInfo.WT_cardano] = {stakePoolData: poolsComponent.createObject(panelCase),
                                    delegatedRepData: poolsComponent.createObject(panelCase)}
        make(TSInfo.WT_cardano, bitcoinWallets(), extra, false, "panel")
        Globals.pixelScaleFactor = data.zoom
        panel.columns = data.columns
        const shortcuts = findChild(panel, "shortcuts")
        const names = ["favButton", "nftButton", "stakeButton", "drepButton", "spacer", "addButton", "manageButton"]
        // What one line of them takes.
        let line = -shortcuts.spacing
        for (const name of names)
            line += findChild(panel, name).width + shortcuts.spacing
        if (data.room !== undefined)
            panel.shortcutsWidth = data.room > 0 ? data.room : line - 1
        waitForItemPolished(shortcuts, 90000)
        const room = panel.shortcutsWidth
        const rows = []
        for (const name of names) {
            const button = findChild(panel, name)
            verify(button.visible, name)
            const at = button.mapToItem(panel, 0, 0)
            verify(at.x >= 0 && at.x + button.width <= room + 0.5,
                   name + " from " + at.x + " to " + (at.x + button.width) + " in " + room)
            if (rows.indexOf(button.y) < 0)
                rows.push(button.y)
        }
        compare(rows.length > 1, line > room + 0.5, "lines at " + rows)
        const tiles = findChild(panel, "dataArea")
        verify(tiles.y >= shortcuts.y + shortcuts.childrenRect.height, "the tiles under the shortcuts")
        if (rows.length === 1)
            compare(shortcuts.height, 35 * data.zoom)
    }

    // A coin's new wallet opens at once; a token's after its network notice.
    function test_addNewWallet_data() {
        return [
            {tag: "coin", type: TSInfo.WT_bitCoin, token: false},
            {tag: "token", type: ercToken, token: true}
        ]
    }

    function test_addNewWallet(data) {
        make(data.type, bitcoinWallets(), undefined, false, "panel")
        click(findChild(panel, "addButton"))
        const expected = {query: {walletType: data.type}, contextualHelpUrl: MakerConfig.passwordLengthPage}
        const newWallet = Globals.popups.newWallet
        if (!data.token) {
            compare(shownConfigs("alert"), [])
            compare(lastShown("newWallet"), expected)
            verify(newWallet.shown)
            return
        }
        const info = lastShown("alert")
        compare(info.titleText, "INFO")
        compare(info.bodyText, "Tether is a token on Ethereum network. You will create a wallet on the Ethereum network, which is usable for ETH and all Ethereum tokens.<br>")
        compare(info.contextualHelpUrl, MakerConfig.tokenNetworksArticle)
        verify(!newWallet.shown, "the new wallet waits for the notice")
        Globals.popups.alert.hide()
        verify(newWallet.shown)
        compare(lastShown("newWallet"), expected)
    }

    // While hidden the proxy tells the grid and the histories nothing; shown
    // again it resets once and the grid holds the wallets as they are.
    function test_silentWhileHidden() {
        make(TSInfo.WT_bitCoin, bitcoinWallets())
        compare(TSTransactions.callsOf("selectWallets"), [["filteredWallets", true]])
        const watch = TestSupport.watchModel(panel.filteredWallets)
        verify(watch)
        tiles(2)
        showList()
        TSWallets.setRow(0, walletRow(TSInfo.WT_bitCoin, savings, "Renamed", "150000000"))
        TSWallets.insertRow(1, walletRow(TSInfo.WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "Boat", "5"))
        // The count follows all the same.
        compare(panel.filteredWallets.rowCount(), 3)
        compare(watch.changes, 0)
        compare(watch.resets, 0)
        showPanel()
        compare(watch.resets, 1)
        const shown = tiles(3).map(function (t) { return t.walletDescription }).sort()
        compare(shown, ["Boat", "Renamed", "Spare"])
        // Shown, it follows every change.
        TSWallets.setRow(0, walletRow(TSInfo.WT_bitCoin, savings, "Again", "150000000"))
        verify(watch.changes > 0)
    }

    // The unlocked window makes a view hidden and shows it at once: the
    // panel's proxy follows its rows until the panel first shows, so that
    // the first showing makes no tile twice. Hidden after that, it is
    // silent as above.
    function test_madeHiddenThenShown() {
        make(TSInfo.WT_bitCoin, bitcoinWallets(), undefined, true, "panel")
        verify(!panel.visible)
        verify(!panel.filteredWallets.updatesDisabled)
        const watch = TestSupport.watchModel(panel.filteredWallets)
        const made = tiles(2)
        host.panelShown = true
        compare(watch.resets, 0)
        const shown = tiles(2)
        verify(shown.every(function (tile, i) { return tile === made[i] }), "the tiles made hidden are shown")

        host.panelShown = false
        verify(panel.filteredWallets.updatesDisabled)
        TSWallets.insertRow(1, walletRow(TSInfo.WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "Boat", "5"))
        compare(watch.changes, 0)
        host.panelShown = true
        compare(watch.resets, 1)
        compare(tiles(3).map(function (t) { return t.walletDescription }).sort(), ["Boat", "Savings", "Spare"])
    }
}
