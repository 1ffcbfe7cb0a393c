import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture): the
// money actions as the main menu starts them. Send lists the device's five
// currencies and its token, each with a balance, and the Bitcoin wallet
// with its available amount, handed to the send form; Receive shows the
// device's address in the receive popup; the offers of Bitcoin come from
// the local node service into the offers popup.
TestCase {
    id: sceneCase
    name: "PickersReal"
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property int delayMs: 40
    readonly property string savings: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string detailsPath: "/api-live/blockChain/exchange/getExchangeDetails"
    property var currencyPopup: null
    property var walletPopup: null
    property var offersPopup: null
    property var receivePopup: null

    PopupFrame {
        id: frame
        width: 1000
        height: 900
    }

    Component {
        id: currencyComponent
        PopupCurrencySelect {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: walletComponent
        PopupWalletSelect {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: offersComponent
        PopupExchangeSelect {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: receiveComponent
        PopupReceive {
            property int shownCount: 0
            onFullyShown: ++shownCount
        }
    }

    TransactionGenerator {
        id: generator
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, "no " + name)
        return found
    }

    function walletRow(type) {
        for (let row = 0; row < TSWallets.rowCount(); ++row) {
            if (TSWallets.dataFromRow(row, "walletType") === type)
                return row
        }
        return -1
    }

    function entries(combo) {
        const out = []
        for (let i = 0; i < combo.numberOfItems(); ++i) {
            const e = combo.__elementAt(i)
            const second = combo.secondTextRole !== "" ? " | " + combo.decoratedString2(e[combo.secondTextRole]) : ""
            out.push(combo.decoratedString(e[combo.textRole], e.originalIndex) + second)
        }
        return out
    }

    function entryIndex(combo, text) {
        for (let i = 0; i < combo.numberOfItems(); ++i) {
            if (String(combo.__elementAt(i)[combo.textRole]) === text)
                return i
        }
        return -1
    }

    // The node service's offers of Bitcoin: Changelly exchanges it into
    // Ether (a partner the device can verify).
    function routes() {
        return [{method: "POST", path: detailsPath, replies: [{json: {errorCode: null, responseBody: {exchangeDetails: [
            {exchangeId: "CHANGE01", exchangeName: "Changelly", supportedConversions: [
                {fromCurrency: "btc", toCurrency: "eth", toAmount: "25000000000000000000", minAmountFrom: "100000",
                 maxAmountFrom: "100000000", txType: 0, signatureType: "CHANGE01"}]}]}}}]}]
    }

    // The main menu's money action: the currency picker, then the wallet
    // picker for the chosen currency with the same action.
    function menuAction(from) {
        const before = currencyPopup.shownCount
        Globals.popupGeneric("currencySelect", {
            query: {delegating: false, returnAfterSelection: true, from: from},
            confirmCallback: function (type) {
                Globals.selectWallet(type, true)
                Globals.popupGeneric("walletSelect", {query: {delegating: false, returnAfterSelection: true,
                                                              from: from, resetAll: true,
                                                              curWasSelected: Globals.selectedWalletType !== -1}})
            },
            closeCallback: function (preselected) {
                if (preselected === false)
                    Globals.selectWallet(-1, true)
            }
        })
        tryCompare(currencyPopup, "shownCount", before + 1)
        tryVerify(function () { return Globals.allowAnyTSButtons })
    }

    function chooseCurrency(name) {
        const combo = part(currencyPopup, "currencyList")
        tryVerify(function () { return sceneCase.entryIndex(combo, name) >= 0 }, 20000, JSON.stringify(entries(combo)))
        const before = walletPopup.shownCount
        combo.activated(entryIndex(combo, name))
        tryCompare(walletPopup, "shownCount", before + 1, 5000)
        tryVerify(function () { return Globals.allowAnyTSButtons })
    }

    function chooseWallet(address) {
        const combo = part(walletPopup, "walletsList")
        tryVerify(function () { return sceneCase.entryIndex(combo, address) >= 0 }, 20000, JSON.stringify(entries(combo)))
        combo.activated(entryIndex(combo, address))
        tryCompare(walletPopup, "state", "Hidden")
    }

    function initTestCase() {
        compare(realScene.problem, "")
        verify(realScene.addRoutes(JSON.stringify(routes())))
        TSThemes.setStyleObject(Colors)
        frame.activate()
        tryVerify(function () { return frame.active })
        TSDevices.selectDevice(realScene.walletsDevice)
        Globals.selectedDevice = realScene.walletsDevice
        tryVerify(function () {
            return sceneCase.walletRow(TSInfo.WT_bitCoin) >= 0 && sceneCase.walletRow(TSInfo.WT_solana) >= 0
        }, 20000, "the wallets listed")
        tryVerify(function () {
            const row = sceneCase.walletRow(TSInfo.WT_bitCoin)
            return TSApplication.compare256(TSWallets.dataFromRow(row, "availableAmount"), 0) > 0
        }, 20000, "the Bitcoin balance")
        Globals.transactionGenerator = generator
        frame.reset()
        frame.host.realSendFormProperties = {transitionDelayMs: 20}
        currencyPopup = frame.host.add(currencyComponent, "currencySelect")
        walletPopup = frame.host.add(walletComponent, "walletSelect")
        offersPopup = frame.host.add(offersComponent, "exchangeSelect")
        receivePopup = frame.host.add(receiveComponent, "receive")
        frame.made = [currencyPopup, walletPopup, offersPopup, receivePopup]
        Globals.activeView = "portfolio"
    }

    function cleanupTestCase() {
        if (frame.host.sendForm)
            frame.host.sendForm.destroy()
        frame.clear()
        Globals.transactionGenerator = null
        Globals.activeView = ""
        Globals.selectedDevice = -1
    }

    function cleanup() {
        for (const p of [currencyPopup, walletPopup, offersPopup, receivePopup]) {
            if (p.state === "Shown")
                p.hide(null, true)
        }
        const send = Globals.popups["send2"]
        if (send && send.calls !== undefined && send.shown)
            send.hide(null, true)
        if (send && send.calls === undefined && send.state === "Shown") {
            send.forceVisible = true
            send.hide(null, true)
        }
        tryVerify(function () { return !Globals.popupActive && Globals.allowAnyTSButtons })
    }

    // Send: every currency of the device with a balance, the token among
    // them under its network; the Bitcoin wallet with its 1.5 BTC; the send
    // form gets the wallet and what it may send.
    function test_1_send() {
        menuAction("menuSend")
        const combo = part(currencyPopup, "currencyList")
        tryVerify(function () { return combo.numberOfItems() === 6 }, 20000, JSON.stringify(entries(combo)))
        const shown = entries(combo)
        // The fixture's names; a chain has no network beside it, the token
        // its own.
        compare(shown, ["0X | ETHEREUM NETWORK", "Bitcoin | ", "Cardano | ", "Ethereum | ", "Ripple | ",
                        "Solana | "])

        chooseCurrency("Bitcoin")
        compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
        const wallets = part(walletPopup, "walletsList")
        tryVerify(function () { return wallets.numberOfItems() === 1 }, 20000)
        compare(entries(wallets), ["Savings | 1.5 BTC"])
        chooseWallet(savings)
        tryVerify(function () { return Globals.popups["send2"] && Globals.popups["send2"].shown }, 5000)
        const config = Globals.popups["send2"].callsOf("show")[0].args[0]
        compare(config.queryAddress, savings)
        compare(config.queryAmount, "150000000")
        compare(config.query.reason, "Send")
        compare(config.query.walletName, "Savings")
    }

    // Receive: the receive popup with the device's address.
    function test_2_receive() {
        menuAction("menuReceive")
        chooseCurrency("Bitcoin")
        chooseWallet(savings)
        tryCompare(receivePopup, "shownCount", 1, 10000)
        compare(receivePopup.queryAddressFormatted, savings)
        compare(part(receivePopup, "addressFrom").text, savings)
    }

    // Exchange: the offers from the node service, Changelly's into Ether.
    function test_3_offers() {
        ignoreWarning(/: QML (Image|QQuickImage): .+$/)
        TSCurrencies.refreshExchangeInfo(TSInfo.WT_bitCoin)
        tryVerify(function () {
            return realScene.serviceRequests().some(function (r) { return r.path === sceneCase.detailsPath })
        }, 20000, "the offers asked for")
        menuAction("menuExchange")
        chooseCurrency("Bitcoin")
        chooseWallet(savings)
        tryCompare(offersPopup, "shownCount", 1, 10000)
        compare(offersPopup.queryAmount, "150000000")
        const targets = part(offersPopup, "currencyList")
        tryVerify(function () { return sceneCase.entryIndex(targets, "Ethereum") >= 0 }, 20000,
                  JSON.stringify(entries(targets)))
        compare(part(offersPopup, "exchangeTab").selectedIndex, 1)
        targets.activated(entryIndex(targets, "Ethereum"))
        const list = part(offersPopup, "repeater")
        tryVerify(function () { return list.count === 1 && list.itemAtIndex(0) !== null }, 10000)
        const row = list.itemAtIndex(0)
        compare(row.exchangeNameReadable, "Changelly")
        compare(row.exchange, "CHANGE01")
        compare(row.minAmtTSValueString, "100000")
        compare(row.maxAmtTSValueString, "100000000")
        verify(row.textToShow.indexOf("1 BTC ≈  ") === 0 && row.textToShow.endsWith(" ETH\n"), row.textToShow)
        const logo = findChild(row, "logo")
        tryVerify(function () { return logo.status === Image.Error || logo.status === Image.Ready }, 20000)
    }

    // The chosen offer goes on into the program's send form as an
    // exchange, an amount there gets the live quote from the node service,
    // and a cancelled form brings the offers back with nothing chosen.
    function test_4_offerIntoTheSendForm() {
        // The provider's logo, in the offer list (made again when the
        // offers come back) and in the form's offer row, comes from the
        // node service's host, which the scene does not serve.
        for (let i = 0; i < 3; ++i)
            ignoreWarning(/: QML (Image|QQuickImage): .+$/)
        const form = frame.host.loadRealSendForm()
        compare(Globals.popups["send2"], form)
        const before = offersPopup.shownCount
        menuAction("menuExchange")
        chooseCurrency("Bitcoin")
        chooseWallet(savings)
        tryCompare(offersPopup, "shownCount", before + 1, 10000)
        const targets = part(offersPopup, "currencyList")
        tryVerify(function () { return sceneCase.entryIndex(targets, "Ethereum") >= 0 }, 20000)
        targets.activated(entryIndex(targets, "Ethereum"))
        const list = part(offersPopup, "repeater")
        tryVerify(function () { return list.count === 1 && list.itemAtIndex(0) !== null }, 10000)
        const listLogo = findChild(list.itemAtIndex(0), "logo")
        tryVerify(function () { return listLogo.status === Image.Error || listLogo.status === Image.Ready }, 20000)
        list.currentIndex = 0
        const agreed = part(offersPopup, "agreed")
        tryCompare(agreed, "visible", true)
        agreed.checked = true
        const rate = list.itemAtIndex(0).textToShow
        const next = part(part(offersPopup, "nextButton"), "actionButton")
        tryCompare(next, "btnDisabled", false)
        next.clicked()
        tryCompare(offersPopup, "state", "Hidden")
        tryVerify(function () { return form.isFullyShown && form.isWindowInitialized }, 20000, "the form shown")
        verify(form.exchanging)
        compare(form.queryAddress, savings)
        compare(form.query.exchangeId, "CHANGE01")
        compare(form.query.toCurrency, TSInfo.WT_ethereum)
        compare(part(form, "title").titleText, "Exchange BTC to ETH")
        compare(part(form, "leftText").text, rate)
        const logo = part(form, "logo")
        tryVerify(function () { return logo.status === Image.Error || logo.status === Image.Ready }, 20000)

        // An amount asks the node service for the live quote of this
        // provider, and the form shows what it would give.
        const asked = function () {
            return realScene.serviceRequests().filter(function (r) {
                return r.path === sceneCase.detailsPath && r.body.indexOf("CHANGE01") >= 0
            }).length
        }
        const quotesBefore = asked()
        part(form, "amtField").changeValueTo("0" + Globals.localizedDecimal + "01")
        tryVerify(function () { return asked() > quotesBefore }, 20000, "the live quote asked for")
        const totals = part(form, "totalAmountContainerExchange")
        tryVerify(function () { return !totals.fetchingTxDetails }, 20000, "the live quote arrived")
        // The service's "toAmount" of the route, 25 ether.
        compare(totals.exchangeAmountCrypto, "25 ETH")

        form.actionCancel()
        tryCompare(offersPopup, "shownCount", before + 2, 10000)
        compare(list.currentIndex, -1)
        compare(targets.selectedCurrency, TSInfo.WT_ethereum)
        compare(part(offersPopup, "agreeRow").visible, false)
        tryVerify(function () {
            const item = list.itemAtIndex(0)
            const again = item ? findChild(item, "logo") : null
            return again && (again.status === Image.Error || again.status === Image.Ready)
        }, 20000)
    }
}
