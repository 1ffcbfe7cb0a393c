import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The offers popup: the tab it starts on, loading, empty and failed
// states, offers sorted by rate with their rate lines, the list's size,
// what a tab switch or a target choice clears, and the hand-off: Next's
// rules, the terms link, purchases (themed for four providers, opened only
// as a confirmed https address) and the exchange through the send form.
PickersCase {
    id: offersCase
    name: "PickersExchange"

    readonly property int eur: 0x1FE0000
    readonly property int usd: 0x1FE0001
    readonly property string eth: "1000000000000000000"
    property var data: null

    function sell(values) {
        return offer(values)
    }

    function buy(values) {
        const r = {direction: TSInfo.ED_Buy, toType: eur, toName: "EUR", value: "2000", exchangeName: "Shop",
                   valueFiatType: TSInfo.FT_Euro}
        for (const key in values)
            r[key] = values[key]
        return offer(r)
    }

    // The offers of Bitcoin, the selected currency.
    function useOffers(list) {
        data = offers(list)
        const extra = {}
        extra[TSInfo.WT_bitCoin] = {exchangeData: data}
        TSCurrencies.setRows(currencies(extra))
        select(TSInfo.WT_bitCoin)
        return data
    }

    function openOffers(config) {
        const c = {queryAddress: btcAddress, queryDisplayAddress: "bc1qdisplayed", queryAmount: "150000000",
                   query: {userData: "Savings", forceBuy: false, resetAll: true},
                   contextualHelpUrl: MakerConfig.exchangePage}
        for (const key in config || {})
            c[key] = config[key]
        open(offersPopup, "exchangeSelect", c)
    }

    function tabs() { return part("exchangeTab", offersPopup) }
    function list() { return part("repeater", offersPopup) }
    function targetsCombo() { return part("currencyList", offersPopup) }
    function next() { return part("nextButton", offersPopup) }
    function nextAction() { return part("actionButton", next()) }
    function agreed() { return part("agreed", offersPopup) }

    function rowTexts() {
        const l = list()
        tryVerify(function () {
            for (let i = 0; i < l.count; ++i) {
                if (!l.itemAtIndex(i))
                    return false
            }
            return true
        }, 90000, "rows not made")
        const out = []
        for (let i = 0; i < l.count; ++i) {
            const item = l.itemAtIndex(i)
            out.push(item ? item.textToShow + item.additionalInfo : "?")
        }
        return out
    }

    function chooseTarget(name) {
        choose(targetsCombo(), name)
        tryVerify(function () { return offersCase.list().visible }, 90000)
    }

    function selectRow(i) {
        tryVerify(function () { return offersCase.list().count > i && offersCase.list().itemAtIndex(i) !== null }, 90000)
        click(list().itemAtIndex(i))
        tryCompare(list(), "currentIndex", i, 90000)
    }

    // The point of the agreement text over its link, found by asking the
    // text where its link is.
    function linkPoint(text) {
        for (let y = 1; y < text.height; y += 2) {
            for (let x = 1; x < text.width; x += 2) {
                if (text.linkAt(x, y) !== "")
                    return Qt.point(x, y)
            }
        }
        return null
    }

    // Providers with an id load their logo from the node service, which
    // the harness does not serve: one refusal per row.
    function expectLogoFailures(count) {
        for (let i = 0; i < count; ++i)
            ignoreWarning(/: QML (Image|QQuickImage): .+$/)
    }

    function waitLogosFailed() {
        tryVerify(function () {
            const l = offersCase.list()
            for (let i = 0; i < l.count; ++i) {
                const item = l.itemAtIndex(i)
                const logo = item ? offersCase.findChild(item, "logo") : null
                if (!logo || (String(logo.source) !== "" && logo.status !== Image.Error))
                    return false
            }
            return true
        }, 90000)
    }

    function prepare() {
        TSSettings.writeSetting("AppSettings.theme", "dark")
    }

    function test_tabChoice_data() {
        const both = [sell({}), buy({})]
        return [
            {tag: "both possible: Exchange", offers: both, config: {}, tab: 1},
            {tag: "forceBuy: Buy", offers: both, config: {query: {forceBuy: true}}, tab: 0},
            {tag: "view-only: Buy, Exchange hidden", offers: both, config: {}, viewOnly: true, tab: 0,
             exchangeHidden: true},
            {tag: "queryAmount 0: Buy", offers: both, config: {queryAmount: "0"}, tab: 0,
             exchangeTip: "You do not have enough BTC in this wallet to use it as a source."},
            {tag: "queryAmount 00: Exchange", offers: both, config: {queryAmount: "00"}, tab: 1},
            {tag: "no pairs: Buy", offers: [buy({})], config: {}, tab: 0,
             exchangeTip: "There are no exchange pairs available for BTC."},
            {tag: "neither, fresh popup: no tab", offers: [buy({toType: TSInfo.WT_ethereum})], config: {}, tab: -1,
             exchangeTip: "There are no exchange pairs available for BTC.",
             buyTip: "There are no offers available for buying BTC."},
        ]
    }

    function test_tabChoice(d) {
        Globals.isViewOnlyMode = !!d.viewOnly
        useOffers(d.offers)
        openOffers(d.config)
        compare(tabs().selectedIndex, d.tab)
        compare(offersPopup.isBuyWithFiat, d.tab === 0)
        compare(part("exchangeTabButton", offersPopup).visible, !d.exchangeHidden)
        if (d.exchangeTip) {
            compare(part("exchangeTabButton", offersPopup).disabled, true)
            compare(part("exchangeTabButton", offersPopup).tooltip, d.exchangeTip)
        }
        if (d.buyTip) {
            compare(part("buyTab", offersPopup).disabled, true)
            compare(part("buyTab", offersPopup).tooltip, d.buyTip)
        }
        if (d.tab === -1) {
            compare(part("sourceLabel", offersPopup).text, "Buying with:")
            compare(part("targetLabel", offersPopup).text, "Crypto currency to buy:")
            compare(part("sourceField", offersPopup).displayText, "Bitcoin")
            compare(targetsCombo().visible, true)
        } else if (d.tab === 1) {
            compare(part("sourceLabel", offersPopup).text, "Converting from:")
            compare(part("sourceField", offersPopup).displayText, "Bitcoin")
            compare(part("inputHint", offersPopup).text, "Please select a target currency.")
        } else {
            compare(part("sourceField", offersPopup).displayText, AppSettings.selectedFiatTicker)
            compare(part("destWalletField", offersPopup).displayText, "Bitcoin")
            compare(part("inputHint", offersPopup).text,
                    "Available exchanges and rates for 1.0 " + AppSettings.selectedFiatSymbol + ":")
        }
    }

    function test_states_data() {
        return [
            {tag: "loading", refreshing: true, error: false, status: "Loading trading data, please wait!"},
            {tag: "nothing offered", refreshing: false, error: false, status: "No trading options available!"},
            {tag: "failed fetch", refreshing: false, error: true, status: "No trading options available!"},
        ]
    }

    function test_states(d) {
        const model = useOffers([])
        TestSupport.setExchangeRefreshing(model, d.refreshing)
        TestSupport.setExchangeError(model, d.error)
        openOffers()
        const status = part("noDataTrading", offersPopup)
        compare(status.visible, true)
        compare(status.text, d.status)
        compare(part("popupTitle", offersPopup).busy, true)
        compare(part("inputGroups", offersPopup).visible, false)
        compare(part("agreeRow", offersPopup).visible, false)
        compare(part("errorText", offersPopup).visible, d.error)
        compare(part("errorText", offersPopup).text,
                "An error occured while fetching exchange pairs, please try again later.")
        // Only a failure is fetched again when the popup is looked at.
        compare(TSCurrencies.callsOf("refreshExchangeInfo"), d.error ? [[TSInfo.WT_bitCoin]] : [])

        // The first offers arrive while it is open: the column and a tab.
        TestSupport.setExchangeRefreshing(model, false)
        TestSupport.addExchangeOffers(model, [sell({}), buy({})])
        tryCompare(part("inputGroups", offersPopup), "visible", true, 90000)
        compare(status.visible, false)
        compare(part("popupTitle", offersPopup).busy, false)
        compare(tabs().selectedIndex, 1)
    }

    // Best rate first; the unverifiable provider and other targets left
    // out; targets by name with their network.
    function test_exchangeOffers() {
        useOffers([
            sell({exchangeName: "Low", value: "1000000000000000000"}),
            sell({exchangeName: "High", value: "3000000000000000000", offerType: TSInfo.EOT_Fixed}),
            sell({exchangeName: "Mid", value: "2500000000000000000"}),
            sell({exchangeName: "Unverified", value: "9000000000000000000", exchangeSigType: TSInfo.EST_unknown}),
            sell({exchangeName: "", value: "500000000000000000"}),
            sell({toType: TSInfo.WT_cardano, toName: "Cardano", exchangeName: "Ada", value: "5"}),
            sell({toType: ercToken, toName: "Tether", exchangeName: "Tok", value: "60000000000"}),
        ])
        openOffers()
        const combo = targetsCombo()
        tryVerify(function () { return offersCase.entries(combo).length === 3 }, 90000)
        compare(shownEntries(combo), ["Cardano | CARDANO NETWORK", "Ethereum | ETHEREUM NETWORK",
                                      "Tether | ETHEREUM NETWORK"])
        compare(list().visible, false)
        chooseTarget("Ethereum")
        compare(combo.selectedCurrency, TSInfo.WT_ethereum)
        compare(combo.displayText, "Ethereum")
        compare(part("inputHint", offersPopup).text, "Available exchanges and rates for 1.0 BTC:")
        tryVerify(function () { return offersCase.list().count === 4 }, 90000)
        compare(rowTexts(), ["1 BTC =  3 ETH\n", "1 BTC ≈  2.5 ETH\n", "1 BTC ≈  1 ETH\n", "1 BTC ≈  0.5 ETH\n"])
        compare(list().itemAtIndex(0).exchangeNameReadable, "High")
        compare(list().itemAtIndex(3).exchangeNameReadable, "unknown")
        compare(findChild(list().itemAtIndex(0), "offerTypeLabel").text, "FIXED")
        compare(findChild(list().itemAtIndex(1), "offerTypeLabel").text, "FLOATING")
        compare(String(findChild(list().itemAtIndex(0), "logo").source), "")
        compare(list().multiplier, TSCurrencies.dataFromRow(1, "multiplier"))
        compare(list().itemAtIndex(0).minAmtTSValueString, "100000")
        compare(list().itemAtIndex(0).maxAmtTSValueString, "100000000")
    }

    // Buy rows per unit of the user's fiat; one quoted in another fiat is
    // marked as calculated.
    function test_buyOffers() {
        useOffers([buy({exchangeName: "Euro", value: "2000", offerType: TSInfo.EOT_Fixed}),
                   buy({exchangeName: "Dollar", toType: usd, toName: "USD", value: "3000",
                        valueFiatType: TSInfo.FT_Euro}),
                   sell({})])
        openOffers({query: {forceBuy: true}})
        tryVerify(function () { return offersCase.list().count === 2 }, 90000)
        const sym = AppSettings.selectedFiatSymbol
        compare(rowTexts(), ["1 " + sym + " ≈  0.00003 BTC\n(EUR not available, showing calculated value)",
                             "1 " + sym + " =  0.00002 BTC\n"])
        compare(list().itemAtIndex(1).exchangeToType, eur)
    }

    function test_listSize_data() {
        return [{tag: "four rows", count: 4, height: 240, narrower: 0},
                {tag: "five rows", count: 5, height: 250, narrower: 10}]
    }

    function test_listSize(d) {
        const rows = []
        for (let i = 0; i < d.count; ++i)
            rows.push(buy({exchangeName: "P" + i, value: String(1000 + i)}))
        useOffers(rows)
        openOffers({query: {forceBuy: true}})
        tryCompare(list(), "count", d.count, 90000)
        tryCompare(list(), "height", d.height, 90000)
        compare(list().itemAtIndex(0).width, list().width - d.narrower)
    }

    // A wheel step scrolls the faster the lower the pointer stands: hardly
    // at the top edge, far near the bottom; towards the later rows for a
    // step down.
    function test_wheelSpeed() {
        const rows = []
        for (let i = 0; i < 12; ++i)
            rows.push(buy({exchangeName: "W" + i, value: String(2000 + i)}))
        useOffers(rows)
        openOffers({query: {forceBuy: true}})
        const l = list()
        tryCompare(l, "count", 12, 90000)
        tryCompare(l, "height", 250, 90000)
        mouseWheel(l, l.width / 2, 1, 0, -120)
        tryVerify(function () { return !l.moving }, 90000)
        const nearTop = l.contentY - l.originY
        l.positionViewAtBeginning()
        tryVerify(function () { return !l.moving && l.contentY - l.originY === 0 }, 90000)
        mouseWheel(l, l.width / 2, l.height - 5, 0, -120)
        tryVerify(function () { return !l.moving && l.contentY - l.originY > nearTop + 60 }, 90000,
                  "near the bottom " + (l.contentY - l.originY) + " against " + nearTop + " at the top")
        const down = l.contentY
        mouseWheel(l, l.width / 2, l.height - 5, 0, 120)
        tryVerify(function () { return !l.moving && l.contentY < down }, 90000)
    }

    // Buy and Exchange by keyboard: each tab a Tab stop in reading order,
    // read as a page tab by its label with its ring, Space or Return
    // choosing it; a tab that cannot be chosen stays unchosen.
    function test_tabsByKeys_data() {
        return [
            {tag: "Space", key: Qt.Key_Space, offers: [sell({}), buy({})], back: 1},
            {tag: "Return", key: Qt.Key_Return, offers: [sell({}), buy({})], back: 1},
            {tag: "Exchange without pairs", key: Qt.Key_Return, offers: [buy({})], back: 0}
        ]
    }

    function test_tabsByKeys(d) {
        useOffers(d.offers)
        openOffers()
        const buyTab = part("buyTab", offersPopup)
        const exchangeTab = part("exchangeTabButton", offersPopup)
        const window = offersPopup.Window.window
        buyTab.forceActiveFocus(Qt.TabFocusReason)
        compare(window.activeFocusItem, buyTab)
        compare(buyTab.Accessible.role, Accessible.PageTab)
        compare(buyTab.Accessible.name, "Buy")
        verify(findChild(buyTab, "focusRing").visible, "no ring on Buy")
        keyClick(d.key)
        compare(tabs().selectedIndex, 0)
        verify(buyTab.Accessible.checked)
        keyClick(Qt.Key_Tab)
        compare(window.activeFocusItem, exchangeTab)
        compare(exchangeTab.Accessible.name, "Exchange")
        verify(findChild(exchangeTab, "focusRing").visible, "no ring on Exchange")
        verify(!findChild(buyTab, "focusRing").visible)
        keyClick(d.key)
        compare(tabs().selectedIndex, d.back)
        compare(exchangeTab.Accessible.checked, d.back === 1)
    }

    // A tab switch clears the offer and the agreement; another target only
    // the agreement.
    function test_selectionClears() {
        useOffers([sell({exchangeName: "E1"}), sell({toType: TSInfo.WT_cardano, toName: "Cardano", value: "7"}),
                   buy({})])
        openOffers()
        chooseTarget("Ethereum")
        selectRow(0)
        compare(part("agreeRow", offersPopup).visible, true)
        compare(part("gap", offersPopup).visible, true)
        click(agreed())
        compare(agreed().checked, true)
        chooseTarget("Cardano")
        compare(agreed().checked, false)
        compare(list().currentIndex, 0)

        click(agreed())
        click(part("buyTab", offersPopup))
        compare(tabs().selectedIndex, 0)
        compare(list().currentIndex, -1)
        compare(agreed().checked, false)
        compare(part("agreeRow", offersPopup).visible, false)
        compare(part("gap", offersPopup).visible, false)
    }

    function test_nextTooltips() {
        // Neither possible.
        useOffers([buy({toType: TSInfo.WT_ethereum})])
        openOffers({queryAmount: "0"})
        compare(next().btnDisabled, true)
        compare(next().btnDisabledTooltip, "You can not trade this currency at the moment!")
        offersPopup.hide(null, true)
        waitHidden(offersPopup)

        useOffers([sell({})])
        openOffers()
        compare(next().btnDisabled, true)
        compare(next().btnDisabledTooltip, "Please select a target currency.")
        chooseTarget("Ethereum")
        compare(next().btnDisabledTooltip,
                "You must agree to the terms and understand that Tessaro is in no way liable.")
        selectRow(0)
        compare(next().btnDisabled, true)
        click(agreed())
        compare(next().btnDisabled, false)
        // The list loses its selection with the box checked.
        list().currentIndex = -1
        compare(next().btnDisabled, true)
        compare(next().btnDisabledTooltip, "Please select an exchange rate.")
    }

    // The link opens the provider's terms; the rest of the text toggles.
    function test_termsLink() {
        expectLogoFailures(1)
        useOffers([sell({exchangeId: "CHANGE01", exchangeName: "Changer"})])
        openOffers()
        chooseTarget("Ethereum")
        selectRow(0)
        waitLogosFailed()
        const text = part("agreementText", offersPopup)
        verify(text.text.indexOf("Changer") > 0, text.text)
        const at = linkPoint(text)
        verify(at !== null, "no link in " + text.text)
        click(text, at.x, at.y)
        compare(TestSupport.openedUrls(), [MakerConfig.makerSite + "/tsapplink/TOS_CHANGE01.html"])
        compare(agreed().checked, false)
        click(text, 1, 1)
        compare(agreed().checked, true)
        click(text, 1, 1)
        compare(agreed().checked, false)
        compare(TestSupport.openedUrls().length, 1)
    }

    // The agreement and its switch stand within the popup's card at every
    // zoom, the sentence over more lines where its two do not fit; its
    // switch and its link still answer. At 1.5 a long sentence ran past
    // both sides of the card, its switch outside it.
    function test_agreementWithinThePopup_data() {
        return [
            {tag: "a short name at 1", name: "Changer", zoom: 1},
            {tag: "a short name at 1.5", name: "Changer", zoom: 1.5},
            {tag: "a long name at 1", name: "Wechselstube Sonnenaufgang GmbH", zoom: 1},
            {tag: "a long name at 1.5", name: "Wechselstube Sonnenaufgang GmbH", zoom: 1.5},
        ]
    }

    function test_agreementWithinThePopup(d) {
        Globals.pixelScaleFactor = d.zoom
        try {
            expectLogoFailures(1)
            useOffers([sell({exchangeId: "CHANGE01", exchangeName: d.name})])
            openOffers()
            chooseTarget("Ethereum")
            selectRow(0)
            waitLogosFailed()
            const text = part("agreementText", offersPopup)
            const card = offersPopup.contentRect
            const inCard = item => {
                const r = item.mapToItem(card, 0, 0, item.width, item.height)
                return r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= card.width + 0.5
                       && r.y + r.height <= card.height + 0.5
            }
            tryVerify(() => inCard(text), 90000, "the agreement within the card")
            verify(inCard(agreed()), "the switch within the card")
            verify(text.contentWidth <= text.width + 1, text.contentWidth + " wide in " + text.width)
            // Beside each other, not over each other.
            const box = agreed().mapToItem(card, 0, 0, agreed().width, agreed().height)
            verify(box.x + box.width <= text.mapToItem(card, 0, 0).x, "the switch left of the sentence")
            click(agreed())
            compare(agreed().checked, true)
            // Inside the link, not at its edge.
            const points = []
            for (let y = 1; y < text.height; y += 2)
                for (let x = 1; x < text.width; x += 2)
                    if (text.linkAt(x, y) !== "" && text.linkAt(x - 3, y) !== "" && text.linkAt(x + 3, y) !== "")
                        points.push(Qt.point(x, y))
            verify(points.length > 0, "no link in " + text.text)
            const at = points[Math.floor(points.length / 2)]
            click(text, at.x, at.y)
            compare(TestSupport.openedUrls(), [MakerConfig.makerSite + "/tsapplink/TOS_CHANGE01.html"])
        } finally {
            Globals.pixelScaleFactor = 1
        }
    }

    function agreeToRow(i) {
        selectRow(i)
        compare(agreed().checked, false)
        click(agreed())
        compare(next().btnDisabled, false)
    }

    // Next on Buy: the purchase is asked for, closed for good whatever the
    // answer; the page opens once confirmed.
    function purchase(id, address) {
        expectLogoFailures(1)
        useOffers([buy({exchangeId: id, exchangeName: "Provider " + id, offerType: TSInfo.EOT_Fixed})])
        openOffers({query: {forceBuy: true}})
        waitLogosFailed()
        agreeToRow(0)
        click(nextAction())
        waitHidden(offersPopup)
        tryVerify(function () { return TSTransactions.callsOf("getExchangeDetails").length === 1 }, 90000)
        const call = TSTransactions.callsOf("getExchangeDetails")[0]
        compare(call.slice(0, 6), [device, id, eur, btcAddress, TSInfo.WT_bitCoin, btcAddress])
        compare(call.slice(7), [TSInfo.EOT_Fixed, false, "bc1qdisplayed"])
        const answer = address
        TSTransactions.exchangeDetailsFilled(TSInfo.EC_NO_ERROR, id, eur, "eur", btcAddress, TSInfo.WT_bitCoin,
                                             "btc", btcAddress, "bc1qdisplayed", Globals.oneCurrency.number, false,
                                             answer, "x", Globals.zero.number, Globals.zero.number, "", new Date(),
                                             false, "")
    }

    function test_purchase_data() {
        const theme = "dark"
        const colour = encodeURIComponent(String(Colors.bg))
        const page = "https://buy.example.com/p?id=7"
        const themed = page + "&theme=" + theme + "&bgColor=" + colour
        return [
            {tag: "COINIF01 themed", id: "COINIF01", expected: themed},
            {tag: "SIMPLE01 themed", id: "SIMPLE01", expected: themed},
            {tag: "MONPA01 themed", id: "MONPA01", expected: themed},
            {tag: "FINPAY01 themed", id: "FINPAY01", expected: themed},
            {tag: "another provider as received", id: "OTHER001", expected: page},
        ]
    }

    function test_purchase(d) {
        purchase(d.id, "https://buy.example.com/p?id=7")
        // The address is asked about first, and opens only once confirmed.
        tryVerify(function () { return offersCase.shownConfigs("confirm").length === 1 }, 90000)
        compare(TestSupport.openedUrls(), [])
        const body = shownConfigs("confirm")[0].bodyText
        verify(body.indexOf(d.expected.replace(/&/g, "&amp;")) >= 0, body)
        shownConfigs("confirm")[0].confirmCallback()
        compare(TestSupport.openedUrls(), [d.expected])
        compare(offersPopup.state, "Hidden")
    }

    // The theme's value really is percent-encoded.
    function test_themeEncoded() {
        TSSettings.writeSetting("AppSettings.theme", "my theme/é")
        purchase("SIMPLE01", "https://buy.example.com/p?id=7")
        tryVerify(function () { return offersCase.shownConfigs("confirm").length === 1 }, 90000)
        // The address as it is handed on (the opened-address record shows
        // it decoded).
        const body = shownConfigs("confirm")[0].bodyText
        verify(body.indexOf("https://buy.example.com/p?id=7&amp;theme=my%20theme%2F%C3%A9&amp;bgColor=%23") >= 0, body)
        shownConfigs("confirm")[0].confirmCallback()
        compare(TestSupport.openedUrls().length, 1)
        TSSettings.writeSetting("AppSettings.theme", "dark")
    }

    function test_refusedAddress_data() {
        return [
            {tag: "plain http", address: "http://buy.example.com/p"},
            {tag: "javascript", address: "javascript:alert(1)"},
            {tag: "a file", address: "file:///etc/passwd"},
            {tag: "empty", address: ""},
            {tag: "markup in it", address: "https://buy.example.com/<img src=x>"},
        ]
    }

    // An address that is not a plain https one opens nothing and says so.
    function test_refusedAddress(d) {
        purchase("OTHER001", d.address)
        tryVerify(function () { return offersCase.shownConfigs("alert").length === 1 }, 90000)
        compare(shownConfigs("alert")[0].titleText, "ERROR")
        compare(shownConfigs("confirm").length, 0)
        compare(TestSupport.openedUrls(), [])
    }

    function test_purchaseError() {
        expectLogoFailures(1)
        useOffers([buy({exchangeId: "SIMPLE01"})])
        openOffers({query: {forceBuy: true}})
        waitLogosFailed()
        agreeToRow(0)
        click(nextAction())
        waitHidden(offersPopup)
        tryVerify(function () { return TSTransactions.callsOf("getExchangeDetails").length === 1 }, 90000)
        TSTransactions.exchangeDetailsFilled(TSInfo.EC_CANDIDATE_AMOUNT_TOO_LOW, "SIMPLE01", eur, "eur", btcAddress,
                                             TSInfo.WT_bitCoin, "btc", btcAddress, "", Globals.oneCurrency.number,
                                             false, "https://buy.example.com/p", "", Globals.zero.number,
                                             Globals.zero.number, "", new Date(), false, "")
        tryVerify(function () { return offersCase.shownConfigs("alert").length === 1 }, 90000)
        compare(shownConfigs("alert")[0].titleText, "ERROR")
        compare(shownConfigs("alert")[0].bodyText,
                "This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.")
        compare(TestSupport.openedUrls(), [])
        compare(shownConfigs("confirm").length, 0)
        wait(delayMs * 3)
        compare(offersPopup.state, "Hidden")
    }

    // Next on Exchange: the send form with the offer; a cancelled form
    // brings the offers back with nothing chosen, a confirmed one not.
    function test_exchange() {
        useOffers([sell({exchangeName: "Swapper", value: "2000000000000000000", offerType: TSInfo.EOT_Fixed,
                         minAmount: "1000", maxAmount: "9000000"})])
        openOffers()
        chooseTarget("Ethereum")
        agreeToRow(0)
        click(nextAction())
        waitHidden(offersPopup)
        tryVerify(function () { return offersCase.shownConfigs("send2").length === 1 }, 90000)
        const config = shownConfigs("send2")[0]
        compare(config.queryAddress, btcAddress)
        compare(config.queryAmount, "150000000")
        compare(config.titleText, "Exchange BTC to ETH")
        compare(config.okButtonText, "Next")
        compare(config.contextualHelpUrl, MakerConfig.exchangePage)
        const q = config.query
        compare(q.reason, "exchange")
        compare(q.userData, "Savings")
        compare(q.toCurrency, TSInfo.WT_ethereum)
        compare(q.minAmountStringMultiplied, "1000")
        compare(q.maxAmountStringMultiplied, "9000000")
        compare(q.exchangeNameReadable, "Swapper")
        compare(q.multiplier, TSCurrencies.dataFromRow(1, "multiplier"))
        compare(q.exchangeId, "")
        compare(q.exchangeOfferType, TSInfo.EOT_Fixed)
        compare(q.currencyIndex, 1)
        compare(q.textToShow, "1 BTC =  2 ETH\n")
        compare(TSTransactions.callsOf("getExchangeDetails").length, 0)

        // Cancelled: back, same target, nothing chosen.
        hideStandIn("send2")
        config.closeCallback()
        waitShown(offersPopup, 2)
        compare(offersPopup.queryAddress, btcAddress)
        compare(targetsCombo().selectedCurrency, TSInfo.WT_ethereum)
        compare(list().currentIndex, -1)
        compare(part("agreeRow", offersPopup).visible, false)

        // Confirmed: stays closed.
        agreeToRow(0)
        click(nextAction())
        waitHidden(offersPopup)
        tryVerify(function () { return offersCase.shownConfigs("send2").length === 2 }, 90000)
        hideStandIn("send2")
        shownConfigs("send2")[1].confirmCallback()
        wait(delayMs * 3)
        compare(offersPopup.state, "Hidden")
        compare(offersPopup.shownCount, 2)
    }

    // A target whose type is 0 counts as chosen.
    function test_targetTypeZero() {
        useOffers([sell({toType: TSInfo.WT_bitCoin, toName: "Bitcoin", exchangeName: "Self"})])
        openOffers()
        chooseTarget("Bitcoin")
        compare(targetsCombo().selectedCurrency, 0)
        compare(part("inputHint", offersPopup).text, "Available exchanges and rates for 1.0 BTC:")
        tryCompare(list(), "count", 1, 90000)
    }

    // resetAll clears the target once; a reopening without it keeps it.
    function test_resetAll() {
        useOffers([sell({})])
        openOffers()
        chooseTarget("Ethereum")
        const given = offersPopup.query
        offersPopup.hide(null, true)
        waitHidden(offersPopup)
        compare(given.resetAll, false)
        openOffers({query: {userData: "Savings"}})
        compare(targetsCombo().selectedCurrency, TSInfo.WT_ethereum)
        compare(targetsCombo().displayText, "Ethereum")
        offersPopup.hide(null, true)
        waitHidden(offersPopup)
        openOffers({query: {userData: "Savings", resetAll: true}})
        compare(targetsCombo().selectedCurrency, null)
        compare(targetsCombo().displayText, "")
    }

    // Names from outside (provider, target currency) stay text, and the
    // provider's name enters the rich agreement text escaped.
    function test_hostileNames() {
        const hostile = "<img src=x>[x](http://example.com/a)<a href=\"https://example.com\">y</a>"
        useOffers([sell({exchangeName: hostile, toName: hostile})])
        openOffers()
        chooseTarget(hostile)
        selectRow(0)
        compare(list().itemAtIndex(0).exchangeNameReadable, hostile)
        compare(findChild(list().itemAtIndex(0), "rateText").textFormat, Text.PlainText)
        const text = part("agreementText", offersPopup)
        verify(text.text.indexOf(Globals.filterHTMLUserInput(hostile)) > 0, text.text)
        verify(text.text.indexOf("<img") < 0, text.text)
        compare(text.text.match(/<a /g).length, 1)
        compare(targetsCombo().richText, false)
        compare(TestSupport.networkRequests(), [])
        compare(TestSupport.openedUrls(), [])
    }
}
