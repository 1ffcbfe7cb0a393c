import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Which entries the wallet menu offers, in which order, and which take
// input: over the currency (Bitcoin, an EVM coin, an EVM token, Cardano, a
// currency with transfer targets), the device's firmware, view-only mode,
// advanced mode, the wallet's NFTs, security and hidden state; the
// disabled parent network's entry and its hint.
WalletMenuCase {
    id: testCase
    name: "WalletMenuEntries"

    readonly property var topLevel: ["manageNFTs", "staking", "openParentWallet", "copyToNetwork", "transferOut",
        "walletConnect", "changePassword", "transactionList", "hideWallet", "secureNow", "renameWallet",
        "signMessage", "revealPrivateKey", "verifyWallet", "detectTokens", "eraseWallet"]

    // The top-level entries shown, in the order the open menu stacks them.
    function shownInOrder() {
        openMenu()
        const names = topLevel.filter(function (name) { return entry(name).visible })
        // The column stacks them once it has been laid out.
        tryVerify(function () {
            const ys = names.map(function (name) { return entry(name).mapToItem(testCase, 0, 0).y })
            for (let i = 1; i < ys.length; ++i) {
                if (ys[i] < ys[i - 1] + entry(names[i - 1]).height)
                    return false
            }
            return true
        }, 90000, "stacked in order")
        return names
    }

    function version(text) {
        if (text === "none")
            return null
        const parts = text.split(".")
        return {major: Number(parts[0]), minor: Number(parts[1]), revision: Number(parts[2])}
    }

    function test_offered_data() {
        const btc = ["copyToNetwork", "changePassword", "transactionList", "hideWallet", "renameWallet",
                     "signMessage", "verifyWallet", "eraseWallet"]
        return [
            {tag: "BTC, firmware 3.1.0", type: TSInfo.WT_bitCoin, firmware: "3.1.0", want: btc},
            {tag: "BTC, advanced mode", type: TSInfo.WT_bitCoin, firmware: "3.1.0", advanced: true,
             want: ["copyToNetwork", "changePassword", "transactionList", "hideWallet", "renameWallet",
                    "signMessage", "revealPrivateKey", "verifyWallet", "eraseWallet"]},
            {tag: "BTC, no firmware version", type: TSInfo.WT_bitCoin, firmware: "none", advanced: true,
             want: ["copyToNetwork", "changePassword", "transactionList", "hideWallet", "renameWallet",
                    "signMessage", "eraseWallet"]},
            {tag: "BTC, firmware 1.3.1", type: TSInfo.WT_bitCoin, firmware: "1.3.1", advanced: true,
             want: ["copyToNetwork", "changePassword", "transactionList", "hideWallet", "renameWallet",
                    "signMessage", "eraseWallet"]},
            {tag: "BTC, firmware 1.3.2 without advanced mode", type: TSInfo.WT_bitCoin, firmware: "1.3.2",
             want: btc},
            {tag: "BTC, firmware 1.3.2", type: TSInfo.WT_bitCoin, firmware: "1.3.2", advanced: true,
             want: ["copyToNetwork", "changePassword", "transactionList", "hideWallet", "renameWallet",
                    "signMessage", "revealPrivateKey", "verifyWallet", "eraseWallet"]},
            {tag: "BTC, firmware 3.0.999", type: TSInfo.WT_bitCoin, firmware: "3.0.999", want: btc},
            {tag: "BTC without history", type: TSInfo.WT_bitCoin, firmware: "3.1.0", noHistory: true,
             want: ["copyToNetwork", "changePassword", "hideWallet", "renameWallet", "signMessage",
                    "verifyWallet", "eraseWallet"]},
            {tag: "EVM coin with NFTs, not secured", type: TSInfo.WT_ethereum, firmware: "3.1.0", advanced: true,
             members: {hasNFT: true, secured: false},
             want: ["manageNFTs", "copyToNetwork", "walletConnect", "changePassword", "transactionList",
                    "hideWallet", "secureNow", "renameWallet", "signMessage", "revealPrivateKey", "verifyWallet",
                    "detectTokens", "eraseWallet"]},
            {tag: "EVM token", type: ercToken, firmware: "3.1.0", advanced: true,
             want: ["openParentWallet", "walletConnect", "transactionList", "renameWallet", "signMessage",
                    "revealPrivateKey", "verifyWallet", "detectTokens"]},
            {tag: "Cardano", type: TSInfo.WT_cardano, firmware: "3.1.0",
             members: {extraBalances: {delegationBusy: false}},
             want: ["staking", "changePassword", "transactionList", "hideWallet", "renameWallet", "signMessage",
                    "verifyWallet", "eraseWallet"]},
            {tag: "Cardano, advanced mode", type: TSInfo.WT_cardano, firmware: "3.1.0", advanced: true,
             want: ["staking", "changePassword", "transactionList", "hideWallet", "renameWallet", "signMessage",
                    "revealPrivateKey", "verifyWallet", "detectTokens", "eraseWallet"]},
            {tag: "currency with transfer targets", type: TSInfo.WT_ripple, firmware: "3.1.0",
             want: ["transferOut", "changePassword", "transactionList", "hideWallet", "renameWallet",
                    "verifyWallet", "eraseWallet"]},
            {tag: "view-only Cardano", type: TSInfo.WT_cardano, firmware: "3.1.0", advanced: true, viewOnly: true,
             members: {hasNFT: true, secured: false}, want: ["manageNFTs", "staking", "transactionList"]},
            {tag: "view-only token", type: ercToken, firmware: "3.1.0", advanced: true, viewOnly: true,
             members: {secured: false}, want: ["openParentWallet", "transactionList"]},
            {tag: "view-only, transfer targets", type: TSInfo.WT_ripple, firmware: "3.1.0", viewOnly: true,
             want: ["transactionList"]},
        ]
    }

    function test_offered(data) {
        start(data.type, data.members)
        Globals.selectedDeviceVersion = version(data.firmware)
        AppSettings.advancedMode = !!data.advanced
        Globals.isViewOnlyMode = !!data.viewOnly
        Globals.selectedWalletShowsTransactionHistory = !data.noHistory
        compare(shownInOrder(), data.want)
        // Every flat entry shown takes input for a wallet that is not hidden.
        for (const name of data.want) {
            if (name !== "staking")
                verify(state(name).enabled, name)
        }
    }

    // The menu follows a change of the selection while it exists.
    function test_followsTheSelection() {
        start(TSInfo.WT_bitCoin)
        verify(shown("copyToNetwork"))
        verify(!shown("walletConnect"))
        Globals.selectWallet(TSInfo.WT_ethereum, true, true)
        verify(shown("walletConnect"))
        Globals.selectWallet(ercToken, true, true)
        verify(!shown("copyToNetwork"))
        verify(shown("openParentWallet"))
        Globals.isViewOnlyMode = true
        verify(!shown("walletConnect"))
    }

    function test_hiddenWallet_data() {
        return [
            {tag: "EVM coin", type: TSInfo.WT_ethereum, off: ["copyToNetwork", "walletConnect"]},
            {tag: "transfer targets", type: TSInfo.WT_ripple, off: ["transferOut"]},
            {tag: "Cardano", type: TSInfo.WT_cardano, off: ["staking"]},
        ]
    }

    // A hidden wallet's entries that act on its funds take no input; the
    // others stay, and the list entry offers to show it again.
    function test_hiddenWallet(data) {
        start(data.type, {isHidden: true, extraBalances: {delegationBusy: false, stakeReward: amount("0")}})
        host.amount.stringMultiplied = "5000000"
        for (const name of data.off) {
            verify(shown(name), name)
            verify(!entry(name).enabled, name)
        }
        compare(state("hideWallet"), {visible: true, enabled: true, text: "Show wallet"})
        verify(state("renameWallet").enabled)
        host.isHidden = false
        compare(entry("hideWallet").text, "Hide wallet")
        for (const name of data.off)
            verify(entry(name).enabled, name)
    }

    // "Detect tokens" looks at the parent network: the eight networks with
    // token definitions by address, tokens of them included.
    function test_detectTokensNetworks_data() {
        return [
            {tag: "Solana", type: TSInfo.WT_solana, offered: true},
            {tag: "Tron", type: TSInfo.WT_tron, offered: true},
            {tag: "Ethereum token", type: ercToken, offered: true},
            {tag: "Avalanche", type: TSInfo.WT_avalanche, offered: false},
            {tag: "Bitcoin", type: TSInfo.WT_bitCoin, offered: false},
        ]
    }

    function test_detectTokensNetworks(data) {
        start(data.type)
        AppSettings.advancedMode = true
        compare(shown("detectTokens"), data.offered)
        const detect = entry("detectTokens")
        for (const type of [TSInfo.WT_solana, TSInfo.WT_ethereum, TSInfo.WT_bnb, TSInfo.WT_cardano,
                            TSInfo.WT_cronos, TSInfo.WT_velas, TSInfo.WT_velasNative, TSInfo.WT_tron])
            verify(detect.isAutoDetectEnabled(type), "type " + type)
        for (const type of [TSInfo.WT_avalanche, TSInfo.WT_bitCoin, TSInfo.WT_ripple, -1])
            verify(!detect.isAutoDetectEnabled(type), "type " + type)
        AppSettings.advancedMode = false
        verify(!shown("detectTokens"))
    }

    // A token of a network switched off: "Open parent wallet" is greyed,
    // ignores the click (the menu stays open) and says what to enable when
    // the pointer rests on it; enabled, it selects the parent network.
    function test_openParentWallet() {
        const rows = currencies()
        rows[1].isEnabled = false
        start(ercToken, {}, rows)
        openMenu()
        const open = reveal("openParentWallet")
        verify(open.visible)
        verify(open.btnDisabled)
        verify(open.forceBackgroundColor)
        mouseMove(open, 20, open.height / 2)
        const tip = findChild(open, "disabledTooltipObject")
        tryCompare(tip, "visible", true, 90000)
        compare(tip.context, "Enable Ethereum to enable this button")
        // At once: a disabled entry is to refuse the click, not to be
        // waited for.
        clickAtOnce(open, 20, open.height / 2)
        verify(findChild(menu, "moreMenu").visible)
        compare(Globals.selectedWalletType, ercToken)
        menu.closeMenu()

        rows[1].isEnabled = true
        start(ercToken, {}, rows)
        verify(shown("openParentWallet"))
        verify(!entry("openParentWallet").btnDisabled)
        activate("openParentWallet")
        compare(Globals.selectedWalletType, TSInfo.WT_ethereum)
    }

    // The icon and the frame the embedders rely on.
    function test_frame() {
        Globals.pixelScaleFactor = 1.7
        start(TSInfo.WT_bitCoin)
        compare(menu.iconWidth, 27)
        compare(menu.iconHeight, 6)
        compare(menu.icon, "pikice")
        compare(menu.opensUp, false)
        compare(menu.backColor, Colors.pikiceMenuBG)
        compare(menu.backColorHover, Colors.menuMouseHover)
        compare(menu.searchingForTokens, false)
        Globals.pixelScaleFactor = 1
        // The row's menus open to the left, the tile's to the right. The
        // entries are made at the menu's first opening.
        start(TSInfo.WT_cardano, {opensLeft: true})
        verify(!findChild(menu, "staking"), "entries made before the menu opened")
        openMenu()
        compare(entry("staking").opensLeft, true)
        compare(entry("governance").opensLeft, true)
        compare(entry("transferOut").opensLeft, false)
    }
}
