import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The navigation and wallet-list entries: hiding and showing (with the
// confirmation's "Never show again" on the real confirmation popup), token
// detection and which menu takes its result, WalletConnect on and off, the
// transaction filter, the NFT screen, copy, rename and the help page.
WalletMenuCase {
    id: testCase
    name: "WalletMenuLists"

    // The NFT screen as the menu finds it.
    QtObject {
        id: nftScreen
        property var avilableFunds
        property var shown: []
        function initDisplay(currency, wallet) { shown = shown.concat([[currency, wallet]]) }
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {}
    }

    function startEth(members) {
        const m = {displayName: ethAddress, publicAddress: ethAddress, walletDescription: "Ether"}
        for (const key in members || {})
            m[key] = members[key]
        start(TSInfo.WT_ethereum, m)
        host.model = {publicAddress: ethAddress, displayName: ethAddress, userData: "Ether",
                      allAddressesRole: [{address: ethAddress, type: 0}]}
        host.allowedAmountTSValue.stringMultiplied = "1500000000000000000"
        TSWallets.setRows([
            walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1"),
            walletRow(TSInfo.WT_ethereum, ethAddress, ethAddress, "Ether", "2",
                      {allAddressesRole: [{address: ethAddress, type: 0}, {address: "", type: 1},
                                          {address: "second" + ethAddress, type: 2}]}),
            walletRow(ercToken, ethAddress, ethAddress, "Ether", "3")
        ])
        return menu
    }

    // The tile's flag follows the model's row, as the wallet list binds it.
    function followRow(row) {
        host.isHidden = Qt.binding(function () { return testCase.rowHidden })
        rowHidden = TSWallets.dataFromRow(row, "hidden") === true
        hiddenWatch.row = row
        hiddenWatch.target = TSWallets
    }

    property bool rowHidden: false

    Connections {
        id: hiddenWatch
        property int row: -1
        target: null
        function onDataChanged() { testCase.rowHidden = TSWallets.dataFromRow(hiddenWatch.row, "hidden") === true }
    }

    // A hide or show the model refuses (the device did not take it)
    // changes nothing of the tile and is told; the tile keeps following
    // the model.
    function test_hideRefused() {
        startEth()
        followRow(1)
        TSWallets.refusedRoles = ["hidden"]
        activate("hideWallet")
        userConfirms("confirm")
        compare(TSWallets.callsOf("setData"), [[1, true, "hidden"]])
        verify(!host.isHidden, "a refused hide shown as done")
        compare(state("hideWallet").text, "Hide wallet")
        compare(allShown().sort(), ["alert", "confirm"])
        compare(lastShown("alert").titleText, "ERROR")
        compare(lastShown("alert").bodyText, "Your Tessaro did not hide the wallet: it is shown as before.")
        userConfirms("alert")
        menu.closeMenu()
        TSWallets.refusedRoles = []
        TSWallets.setData(TSWallets.index(1, 0), true, TSWallets.roleForName("hidden"))
        verify(host.isHidden, "the tile no longer follows the model")
        TSWallets.refusedRoles = ["hidden"]
        activate("hideWallet")
        verify(host.isHidden, "a refused show shown as done")
        compare(lastShown("alert").bodyText, "Your Tessaro did not show the wallet again: it stays hidden.")
        compare(state("hideWallet").text, "Show wallet")
        TSWallets.refusedRoles = []
        hiddenWatch.target = null
    }

    function test_hide() {
        startEth()
        followRow(1)
        activate("hideWallet")
        compare(allShown(), ["confirm"])
        const config = lastShown("confirm")
        compare(config.popupId, "confirmChangeHidden")
        compare(config.titleText, "Confirm")
        compare(config.bodyText, "Are you sure you want to hide this wallet?")
        compare(config.okButtonText, "Confirm")
        compare(TSWallets.callsOf("setData"), [])
        verify(!host.isHidden)
        userConfirms("confirm")
        compare(TSWallets.callsOf("setData"), [[1, true, "hidden"]])
        compare(TSWallets.dataFromRow(1, "hidden"), true)
        verify(host.isHidden)
        compare(state("hideWallet").text, "Show wallet")
        menu.closeMenu()

        // Showing needs no question.
        activate("hideWallet")
        compare(allShown(), ["confirm"])
        verify(!host.isHidden)
        compare(TSWallets.callsOf("setData"), [[1, true, "hidden"], [1, false, "hidden"]])
        compare(TSWallets.dataFromRow(1, "hidden"), false)
        compare(state("hideWallet").text, "Hide wallet")
    }

    function test_hideCancelled() {
        startEth()
        activate("hideWallet")
        userCancels("confirm")
        verify(!host.isHidden)
        compare(TSWallets.callsOf("setData"), [])
        compare(state("hideWallet").text, "Hide wallet")
    }

    // Once the question was confirmed with "Never show again", the real
    // confirmation answers at once and the wallet is hidden unasked.
    function test_hideNeverAskedAgain() {
        startEth()
        followRow(1)
        const real = popups.add(confirmComponent, "confirm")
        AppSettings.setNeverShowAgain("confirmChangeHidden")
        activate("hideWallet")
        tryVerify(function () { return host.isHidden }, 90000)
        compare(TSWallets.callsOf("setData"), [[1, true, "hidden"]])
        verify(!real.visible)
        AppSettings.setNeverShowAgain2("confirmChangeHidden", false)
        real.destroy()
        popups.load("confirm")
    }

    function test_detectTokens_data() {
        return [
            {tag: "all supported", found: [{name: "A", supported: true}, {name: "B", supported: true}],
             supported: ["A", "B"], unsupported: []},
            {tag: "mixed", found: [{name: "A", supported: false}, {name: "B", supported: true},
                                   {name: "C", supported: false}], supported: ["B"], unsupported: ["A", "C"]},
            {tag: "all unsupported", found: [{name: "A", supported: false}], supported: [], unsupported: ["A"]},
        ]
    }

    function test_detectTokens(data) {
        startEth()
        AppSettings.advancedMode = true
        activate("detectTokens")
        // The parent network's wallet's addresses, the empty one left out.
        compare(TSCurrencies.callsOf("findMissingTokens"),
                [[TSInfo.WT_ethereum, [ethAddress, "second" + ethAddress]]])
        verify(menu.searchingForTokens)
        compare(allShown(), [])
        TSCurrencies.missingTokens = data.found
        verify(!menu.searchingForTokens)
        compare(allShown(), ["addMissingTokens"])
        const config = lastShown("addMissingTokens")
        compare(config.sequenced, false)
        compare(config.query.tokenNames.map(function (t) { return t.name }), data.supported)
        compare(config.query.unsuportedTokenNames.map(function (t) { return t.name }), data.unsupported)
        // The entries are handed on whole.
        for (const token of config.query.tokenNames.concat(config.query.unsuportedTokenNames))
            verify(token.supported !== undefined)
        // A later change of the list is not this menu's result.
        TSCurrencies.missingTokens = []
        compare(allShown(), ["addMissingTokens"])
    }

    function test_detectNothingFound() {
        startEth()
        AppSettings.advancedMode = true
        TSCurrencies.missingTokens = [{name: "old", supported: true}]
        activate("detectTokens")
        TSCurrencies.missingTokens = []
        compare(allShown(), ["alert"])
        compare(lastShown("alert").titleText, "Custom token definitions")
        compare(lastShown("alert").bodyText, "No new custom token definitions were found for this wallet.")
    }

    // A token's detection looks through its parent network's wallet.
    function test_detectFromToken() {
        startEth()
        Globals.selectWallet(ercToken, true, true)
        AppSettings.advancedMode = true
        activate("detectTokens")
        compare(TSCurrencies.callsOf("findMissingTokens"),
                [[TSInfo.WT_ethereum, [ethAddress, "second" + ethAddress]]])
    }

    // No parent-network wallet at the address: no search starts.
    function test_detectWithoutParentWallet() {
        startEth({publicAddress: "0000000000000000000000000000000000000000"})
        AppSettings.advancedMode = true
        activate("detectTokens")
        compare(TSCurrencies.callsOf("findMissingTokens"), [])
        verify(!menu.searchingForTokens)
        compare(allShown(), [])
    }

    // Only the menu that started a detection answers its result.
    function test_detectOnlyTheStartingMenu() {
        startEth()
        AppSettings.advancedMode = true
        const other = createTemporaryObject(hostMaker, testCase, {y: 470, x: 420, publicAddress: ethAddress,
                                                                  displayName: ethAddress})
        activate("detectTokens")
        // The other tile's menu is opened meanwhile.
        const first = menu
        menu = other.menu
        openMenu()
        menu.closeMenu()
        menu = first
        TSCurrencies.missingTokens = [{name: "A", supported: true}]
        compare(allShown(), ["addMissingTokens"])
        verify(!other.menu.searchingForTokens)
    }

    function test_walletConnectOff() {
        startEth()
        openMenu()
        const wc = entry("walletConnect")
        mouseMove(wc, 20, wc.height / 2)
        tryCompare(findChild(wc, "walletConnectTooltip"), "visible", true, 90000)
        compare(findChild(wc, "walletConnectTooltip").context, "Turn on WalletConnect to use this feature.")
        activate("walletConnect")
        compare(allShown(), ["confirm"])
        const config = lastShown("confirm")
        compare(config.titleText, "ERROR")
        compare(config.bodyText, "You must enable WalletConnect in Settings/Preferences first!")
        compare(config.okButtonText, "Enable")
        compare(config.timedConfirm, false)
        compare(views, [])
        userConfirms("confirm")
        compare(views.map(function (v) { return v.view }), ["settings"])

        activate("walletConnect")
        userCancels("confirm")
        compare(views.length, 1)
    }

    function test_walletConnectOn() {
        startEth()
        AppSettings.walletConnectEnabled = true
        openMenu()
        const wc = entry("walletConnect")
        mouseMove(wc, 20, wc.height / 2)
        verify(!findChild(wc, "walletConnectTooltip").visible)
        activate("walletConnect")
        compare(allShown(), ["walletConnect"])
        const config = lastShown("walletConnect")
        compare(config.closable, true)
        compare(config.contextualHelpUrl, "https://www.quennic.com/tsapplink/walletconnect.html")
        compare(config.query, {info: "", id: "WC", publicAddress: ethAddress, walletName: "Ether", userData: "Ether",
                               queryAmount: "1500000000000000000"})
    }

    function test_transactionList_data() {
        return [
            {tag: "three addresses", all: [{address: "a"}, {address: "b"}, {address: "c"}], want: "a | b | c"},
            {tag: "one address", all: [{address: "a"}], want: "a"},
            {tag: "no address list", all: [], want: ethAddress},
        ]
    }

    function test_transactionList(data) {
        startEth()
        host.model = {displayName: ethAddress, allAddressesRole: data.all}
        activate("transactionList")
        compare(views.map(function (v) { return v.view }), ["transactions"])
        compare(transactionFilters, [data.want])
    }

    function test_manageNFTs() {
        startEth({hasNFT: true})
        References.nftScreen = nftScreen
        activate("manageNFTs")
        compare(digits(nftScreen.avilableFunds), "1500000000000000000")
        compare(nftScreen.shown, [[TSInfo.WT_ethereum, ethAddress]])
        compare(views.length, 1)
        compare(views[0].view, "NTFs")
        compare(views[0].query.query.reason, "NFT")
        compare(views[0].query.query.wallet, ethAddress)
        compare(digits(views[0].query.query.avilableFunds), "1500000000000000000")
    }

    function test_copyRenameSecure() {
        startEth({secured: false})
        activate("copyToNetwork")
        compare(lastShown("copyToType").query, {info: "Copy to type", publicAddress: ethAddress, walletName: "Ether"})
        activate("renameWallet")
        compare(host.clicks, ["userData"])
        activate("secureNow")
        compare(TestSupport.openedUrls(), ["https://www.quennic.com/tsapplink/safeimport.html"])
        compare(allShown(), ["copyToType"])
    }

    // The pointer going from the open staking sub-menu onto a flat entry
    // closes that sub-menu after its rest.
    function test_flatEntryClosesStaking() {
        const rows = currencies()
        rows[1].stakePoolData = pools(1)
        start(TSInfo.WT_ethereum, {extraBalances: {delegationBusy: false, stakeReward: amount("0")}}, rows)
        host.amount.stringMultiplied = "5"
        openMenu()
        openSub("staking")
        const staking = findChild(entry("staking"), "popup")
        const rename = entry("renameWallet")
        mouseMove(rename, 20, rename.height / 2)
        tryCompare(staking, "visible", false, 90000)
        verify(findChild(menu, "moreMenu").visible)
    }
}
