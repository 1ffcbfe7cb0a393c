import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The wallet picker: which wallets it lists and how, the Send check, the
// routing by the opening action or the opener's callback, the amounts it
// hands on, and the creation of a first wallet with its delayed reopen.
PickersCase {
    id: walletCase
    name: "PickersWallet"

    readonly property string bounty: TSWallets.bountyAddress

    function btcWallets() {
        return [
            wallet(TSInfo.WT_bitCoin, btcAddress, "Savings", "150000000", "150000000",
                   {allAddressesRole: [{address: "bc1qsavings", type: TSInfo.AT_P2WPKH},
                                       {address: btcAddress, type: TSInfo.AT_PKH},
                                       {address: "3Savings", type: TSInfo.AT_PSH}]}),
            wallet(TSInfo.WT_bitCoin, "1ZeroAvailable", "", "0", "5000"),
            wallet(TSInfo.WT_bitCoin, "1OneSatoshi", "Dust", "1", "1"),
            wallet(TSInfo.WT_bitCoin, "1HiddenWallet", "Hidden", "100", "100", {hidden: true}),
            wallet(TSInfo.WT_bitCoin, bounty, "Bounty", "100", "100"),
            wallet(TSInfo.WT_bitCoin, "1NoDisplayName", "No name", "100", "100", {displayName: ""}),
            wallet(TSInfo.WT_bitCoin, "bc1qlowercase", "", "123456789", "123456789"),
            wallet(TSInfo.WT_ethereum, "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed", "Ether", "1", "1")
        ]
    }

    function openPicker(from, extra) {
        const config = {query: {delegating: false, returnAfterSelection: true, curWasSelected: true}}
        if (from !== "")
            config.query.from = from
        for (const key in extra || {})
            config[key] = extra[key]
        open(walletPopup, "walletSelect", config)
    }

    function combo() {
        return part("walletsList", walletPopup)
    }

    function waitEntries(count) {
        tryVerify(function () { return walletCase.entries(walletCase.combo()).length === count }, 90000,
                  JSON.stringify(entries(combo())))
    }

    function prepare() {
        TSWallets.setRows(btcWallets())
        select(TSInfo.WT_bitCoin)
    }

    // Hidden, bounty and unnamed rows never show; capitals sort first; a
    // name stands for its wallet, else the displayed address; amounts cut
    // at four places.
    function test_listing() {
        verify(bounty !== "", "the bounty address is configured")
        openPicker("menuSend")
        waitEntries(4)
        compare(entries(combo()), [btcAddress, "1OneSatoshi", "1ZeroAvailable", "bc1qlowercase"])
        compare(shownEntries(combo()), ["Savings | 1.5 BTC", "Dust | 0.0 BTC", "1ZeroAvailable | 0 BTC",
                                        "bc1qlowercase | 1.2345 BTC"])
        compare(combo().displayText, "Select wallet")
        const next = part("continueButton", walletPopup)
        compare(next.btnDisabled, true)
        compare(next.disabledTooltip, "")
        compare(part("warn", walletPopup).visible, false)
    }

    function test_sendCheck_data() {
        return [
            {tag: "Send: nothing available, stays open", from: "menuSend", name: "1ZeroAvailable", refused: true},
            {tag: "Send: one smallest unit goes on", from: "menuSend", name: "1OneSatoshi", refused: false},
            {tag: "Receive takes an empty wallet", from: "menuReceive", name: "1ZeroAvailable", refused: false},
            {tag: "Buy takes an empty wallet", from: "menuBuy", name: "1ZeroAvailable", refused: false},
            {tag: "Exchange takes an empty wallet", from: "menuExchange", name: "1ZeroAvailable", refused: false},
            {tag: "vote delegation takes an empty wallet", from: "menuDReps", name: "1ZeroAvailable",
             refused: false, callback: true},
        ]
    }

    function test_sendCheck(data) {
        openPicker(data.from, data.callback ? {confirmCallback: record("chosen")} : {})
        waitEntries(4)
        choose(combo(), data.name)
        const tooLow = "Amount too low in selected wallet!\nPlease select another wallet or send funds to this wallet first."
        const next = part("continueButton", walletPopup)
        if (data.refused) {
            wait(0)
            compare(walletPopup.state, "Shown")
            compare(part("warn", walletPopup).text, tooLow)
            compare(part("warn", walletPopup).color, Colors.red)
            compare(next.btnDisabled, true)
            compare(next.disabledTooltip, tooLow)
            compare(shownConfigs("send2").length, 0)
            // Another wallet still goes.
            choose(combo(), "1OneSatoshi")
            waitHidden(walletPopup)
            tryVerify(function () { return walletCase.shownConfigs("send2").length === 1 }, 90000)
            compare(shownConfigs("send2")[0].queryAddress, "1OneSatoshi")
        } else {
            waitHidden(walletPopup)
        }
    }

    // A wallet name too long for the picker's rows is cut inside the row,
    // short of its amount, and in the box once chosen; the tooltip over
    // either holds the whole name as written.
    function test_longName() {
        const longName = "Savings for the *house* [by the lake](http://x) " + "and more ".repeat(10) + "end"
        const rows = btcWallets()
        rows[1].userData = longName
        TSWallets.setRows(rows)
        openPicker("menuSend")
        waitEntries(4)
        const box = combo()
        box.popup.open()
        tryCompare(box.popup, "opened", true, 90000)
        const list = box.popup.contentItem
        const at = entries(box).indexOf("1ZeroAvailable")
        let entry = null
        tryVerify(function () { return (entry = list.itemAtIndex(at)) !== null }, 90000)
        TestSupport.waitForFrame(list)
        const text = findChild(entry, "entryText")
        compare(text.text, longName)
        verify(text.truncated)
        verify(text.contentWidth <= text.width + 0.5, text.contentWidth + " in " + text.width)
        const amountText = findChild(entry, "entryText2")
        verify(text.mapToItem(entry, text.width, 0).x <= amountText.mapToItem(entry, 0, 0).x)
        verify(amountText.mapToItem(entry, amountText.width, 0).x <= entry.width)
        const entryTip = findChild(entry, "entryTooltip")
        mouseMove(entry, entry.width / 2, entry.height / 2)
        tryCompare(entryTip, "visible", true, 90000)
        compare(shownMarkdown(entryTip.context), longName)
        // A name that fits has no tooltip.
        const fits = list.itemAtIndex(entries(box).indexOf("1OneSatoshi"))
        mouseMove(fits, fits.width / 2, fits.height / 2)
        tryCompare(entryTip, "visible", false, 90000)
        verify(!findChild(fits, "entryTooltip").visible)
        box.popup.close()
        tryCompare(box.popup, "visible", false, 90000)
        // Chosen (and refused for Send: nothing available), it stays in the box.
        choose(box, "1ZeroAvailable")
        const shown = findChild(box, "displayText")
        tryCompare(shown, "text", longName, 90000)
        verify(shown.truncated)
        verify(shown.mapToItem(box, shown.width, 0).x <= box.width)
        const boxTip = findChild(box, "displayTooltip")
        mouseMove(box, box.width / 3, box.height / 2)
        tryCompare(boxTip, "visible", true, 90000)
        compare(shownMarkdown(boxTip.context), longName)
    }

    // Send: the form gets the wallet and its allowed amount.
    function test_routeSend() {
        openPicker("menuSend")
        waitEntries(4)
        choose(combo(), btcAddress)
        waitHidden(walletPopup)
        tryVerify(function () { return walletCase.shownConfigs("send2").length === 1 }, 90000)
        const config = shownConfigs("send2")[0]
        compare(config.queryAddress, btcAddress)
        compare(config.queryAmount, "150000000")
        compare(config.query, {reason: "Send", userData: "Savings", delegating: false, walletAddress: btcAddress,
                               destinationAddress: btcAddress, from: "menuSend", toCurrency: true,
                               walletName: "Savings"})
        compare(shownConfigs("receive").length, 0)
    }

    // Receive: the addresses by ascending type, the wallet's own list left
    // as it was.
    function test_routeReceive() {
        openPicker("menuReceive")
        waitEntries(4)
        choose(combo(), btcAddress)
        waitHidden(walletPopup)
        tryVerify(function () { return walletCase.shownConfigs("receive").length === 1 }, 90000)
        const config = shownConfigs("receive")[0]
        compare(config.query.originalAddress, btcAddress)
        compare(config.query.allAddresses.map(function (a) { return a.type }),
                [TSInfo.AT_PKH, TSInfo.AT_PSH, TSInfo.AT_P2WPKH].sort(function (a, b) { return a - b }))
        compare(walletPopup.allAddressesRole[0].address, "bc1qsavings")
    }

    function test_routeOffers_data() {
        return [
            {tag: "Buy", from: "menuBuy", forceBuy: true},
            {tag: "Exchange", from: "menuExchange", forceBuy: false},
        ]
    }

    function test_routeOffers(data) {
        openPicker(data.from, {resetAll: true})
        waitEntries(4)
        choose(combo(), btcAddress)
        waitHidden(walletPopup)
        waitShown(offersPopup, 1)
        compare(offersPopup.queryAddress, btcAddress)
        compare(offersPopup.queryDisplayAddress, btcAddress)
        compare(offersPopup.queryAmount, "150000000")
        compare(offersPopup.contextualHelpUrl, MakerConfig.exchangePage)
        compare(offersPopup.query.userData, "Savings")
        compare(offersPopup.query.forceBuy, data.forceBuy)
    }

    function test_confirmCallback_data() {
        return [
            {tag: "stake pool delegation, no action", from: ""},
            {tag: "vote delegation", from: "menuDReps"},
            {tag: "a confirm callback outranks Send", from: "menuSend"},
        ]
    }

    // The opener's callback gets the choice, once, after the hide; nothing
    // else opens.
    function test_confirmCallback(data) {
        openPicker(data.from, {confirmCallback: record("chosen")})
        waitEntries(4)
        choose(combo(), "1OneSatoshi")
        waitHidden(walletPopup)
        compare(events, [["chosen", "1OneSatoshi", "1OneSatoshi", "Dust"]])
        compare(shownConfigs("send2").length + shownConfigs("receive").length + offersPopup.shownCount, 0)
    }

    // A query's wallet type lists that currency's wallets.
    function test_walletTypeGiven() {
        openPicker("menuDReps", {confirmCallback: record("chosen")})
        walletPopup.hide(null, true)
        waitHidden(walletPopup)
        open(walletPopup, "walletSelect", {query: {walletType: TSInfo.WT_ethereum, walletAddress: ""},
                                           confirmCallback: record("chosen")})
        waitEntries(1)
        compare(shownEntries(combo())[0].indexOf("Ether | "), 0)
    }

    // Without a callback or a menu action nothing opens; the picker stays.
    function test_unknownAction() {
        openPicker("")
        waitEntries(4)
        choose(combo(), "1OneSatoshi")
        wait(delayMs * 3)
        compare(walletPopup.state, "Shown")
        compare(shownConfigs("send2").length + shownConfigs("receive").length + offersPopup.shownCount, 0)
    }

    function test_cancel_data() {
        return [{tag: "Cancel", how: "cancel"}, {tag: "Escape", how: "escape"}]
    }

    function test_cancel(data) {
        openPicker("menuSend", {closeCallback: record("close")})
        if (data.how === "cancel")
            click(part("cancelButton", walletPopup))
        else
            keyClick(Qt.Key_Escape)
        waitHidden(walletPopup)
        compare(events, [["close"]])
        compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
    }

    // No offers to buy: the wallet still goes on to the offers, the warning
    // is seen only as the picker fades.
    function test_buyWithoutOffers() {
        openPicker("menuBuy")
        waitEntries(4)
        choose(combo(), btcAddress)
        compare(part("warn", walletPopup).text, "There are no offers available for buying BTC.")
        waitHidden(walletPopup)
        waitShown(offersPopup, 1)
    }

    // Exchange with nothing to exchange: the tooltip says so, the wallet
    // still goes on.
    function test_exchangeWithoutFunds() {
        openPicker("menuExchange", {queryAmount: "0"})
        waitEntries(4)
        choose(combo(), btcAddress)
        compare(part("continueButton", walletPopup).disabledTooltip,
                "You do not have enough BTC in this wallet to use it as a source.")
        waitHidden(walletPopup)
        waitShown(offersPopup, 1)
    }

    function test_amounts_data() {
        return [
            {tag: "full amount equal to the minimum", type: TSInfo.WT_ripple, available: "10000000",
             full: "10000000", offers: "0", send: "0"},
            {tag: "available below the minimum, full above", type: TSInfo.WT_ripple, available: "5000000",
             full: "15000000", offers: "0", send: "115792089237316195423570985008687907853269984665640564039457584007913124639936"},
            {tag: "above the minimum", type: TSInfo.WT_ripple, available: "25000000", full: "25000000",
             offers: "15000000", send: "15000000"},
            {tag: "minimum 0, something available", type: TSInfo.WT_bitCoin, available: "7", full: "7",
             offers: "7", send: "7"},
            {tag: "minimum 0, nothing at all", type: TSInfo.WT_bitCoin, available: "0", full: "0",
             offers: "0", send: "0"},
        ]
    }

    // What the offers and the send form are handed; an allowed amount under
    // zero never reaches the offers as digits.
    function test_amounts(data) {
        TSWallets.setRows([wallet(data.type, "rAddress", "Main", data.available, data.full),
                           wallet(data.type, "rOther", "Other", "1", "1")])
        select(data.type)
        openPicker("menuExchange")
        waitEntries(2)
        choose(combo(), "rAddress")
        waitHidden(walletPopup)
        waitShown(offersPopup, 1)
        compare(offersPopup.queryAmount, data.offers)
        offersPopup.hide(null, true)
        waitHidden(offersPopup)

        if (data.available === "0")
            return
        openPicker("menuSend")
        waitEntries(2)
        choose(combo(), "rAddress")
        waitHidden(walletPopup)
        tryVerify(function () { return walletCase.shownConfigs("send2").length === 1 }, 90000)
        compare(shownConfigs("send2")[0].queryAmount, data.send)
    }

    function test_createFirst_data() {
        return [
            {tag: "Receive: the receive popup after 1000 ms", from: "menuReceive", delay: 1000, verify: false},
            {tag: "Receive, verified: once", from: "menuReceive", delay: 1000, verify: true},
            {tag: "Exchange: the offers after 3000 ms", from: "menuExchange", delay: 3000, verify: false},
            {tag: "Send: the offers after 3000 ms", from: "menuSend", delay: 3000, verify: false},
            {tag: "Buy, verified: once", from: "menuBuy", delay: 3000, verify: true},
        ]
    }

    function test_createFirst(data) {
        // An earlier choice leaves its amounts behind.
        openPicker("menuSend")
        waitEntries(4)
        choose(combo(), btcAddress)
        waitHidden(walletPopup)
        hideStandIn("send2")

        TSWallets.setRows([])
        openPicker(data.from)
        const warn = part("warn", walletPopup)
        compare(warn.text, "You do not have any wallets for storing BTC at the moment. \nClick 'Continue' to create a new wallet.")
        compare(warn.color, Colors.yellow)
        compare(part("walletsListHolder", walletPopup).visible, false)
        const next = part("continueButton", walletPopup)
        compare(next.btnDisabled, false)
        click(next)
        waitHidden(walletPopup)
        tryVerify(function () { return walletCase.shownConfigs("newWallet").length === 1 }, 90000)
        const config = shownConfigs("newWallet")[0]
        compare(config.query, {walletType: TSInfo.WT_bitCoin, from: data.from})
        compare(config.contextualHelpUrl, MakerConfig.passwordLengthPage)
        hideStandIn("newWallet")

        const started = Date.now()
        config.confirmCallback("1NewWallet")
        if (data.verify) {
            wait(200)
            config.confirmCallback("1NewWallet")
        }
        const last = Date.now()
        if (data.from === "menuReceive") {
            tryVerify(function () { return walletCase.shownConfigs("receive").length === 1 }, 90000)
            verify(Date.now() - last >= data.delay - 50, "opened after " + (Date.now() - last) + " ms")
            compare(shownConfigs("receive")[0].query, {originalAddress: "1NewWallet",
                                                        allAddresses: [{address: "1NewWallet", type: 0}]})
        } else {
            waitShown(offersPopup, 1)
            verify(Date.now() - last >= data.delay - 50, "opened after " + (Date.now() - last) + " ms")
            compare(offersPopup.queryAddress, "1NewWallet")
            compare(offersPopup.queryDisplayAddress, "1NewWallet")
            // The new wallet's amounts, not the earlier choice's.
            compare(offersPopup.queryAmount, "0")
            compare(offersPopup.query.forceBuy, data.from === "menuBuy")
        }
        if (data.verify) {
            wait(data.delay + 200)
            compare(shownConfigs("receive").length + offersPopup.shownCount, 1)
        }
    }

    // An opener with a callback and no wallets: Continue creates one, as the
    // warning says, and the callback gets the new wallet, once.
    function test_createFirstWithCallback() {
        TSWallets.setRows([])
        openPicker("menuDReps", {confirmCallback: record("chosen")})
        click(part("continueButton", walletPopup))
        waitHidden(walletPopup)
        tryVerify(function () { return walletCase.shownConfigs("newWallet").length === 1 }, 90000)
        compare(events, [])
        const config = shownConfigs("newWallet")[0]
        hideStandIn("newWallet")
        config.confirmCallback("1NewWallet")
        config.confirmCallback("1NewWallet")
        tryCompare(walletCase, "events", [["chosen", "1NewWallet", "1NewWallet", "BTC"]], 90000)
        wait(1200)
        compare(events.length, 1)
        compare(shownConfigs("receive").length + offersPopup.shownCount, 0)
    }

    // Closing the new-wallet popup starts nothing.
    function test_createFirstAbandoned() {
        TSWallets.setRows([])
        openPicker("menuReceive")
        click(part("continueButton", walletPopup))
        waitHidden(walletPopup)
        tryVerify(function () { return walletCase.shownConfigs("newWallet").length === 1 }, 90000)
        shownConfigs("newWallet")[0].closeCallback()
        hideStandIn("newWallet")
        wait(1300)
        compare(shownConfigs("receive").length, 0)
    }

    // Next opening after the empty one: the list again, Continue waits.
    function test_afterEmpty() {
        TSWallets.setRows([])
        openPicker("menuSend")
        compare(part("warn", walletPopup).visible, true)
        walletPopup.hide(null, true)
        waitHidden(walletPopup)
        TSWallets.setRows(btcWallets())
        openPicker("menuSend")
        waitEntries(4)
        compare(part("warn", walletPopup).visible, false)
        compare(part("walletsListHolder", walletPopup).visible, true)
        compare(part("continueButton", walletPopup).btnDisabled, true)
        compare(combo().displayText, "Select wallet")
    }

    // Wallet names from outside stay text.
    function test_hostileNames() {
        const hostile = "<img src=x>[x](http://example.com/a)<a href=\"https://example.com\">y</a>"
        TSWallets.setRows([wallet(TSInfo.WT_bitCoin, btcAddress, hostile, "1", "1")])
        openPicker("menuSend")
        waitEntries(1)
        compare(combo().richText, false)
        compare(shownEntries(combo()), [hostile + " | 0.0 BTC"])
        choose(combo(), btcAddress)
        waitHidden(walletPopup)
        tryVerify(function () { return walletCase.shownConfigs("send2").length === 1 }, 90000)
        compare(shownConfigs("send2")[0].query.userData, hostile)
        compare(TestSupport.networkRequests(), [])
    }
}
