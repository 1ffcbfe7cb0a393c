import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture): the
// money actions as the main menu starts them. Send lists the device's five
// currencies and its token, each with a balance, and the Bitcoin wallet
// with its available amount, handed to the send form; Receive shows the
// device's address in the receive popup; the offers of Bitcoin come from
// the local node service into the offers popup, and a chosen offer runs
// through the program's send form, the exchange's creation, the password
// prompt, the review and the device's signature to the broadcast, after
// which the node service hears that the deposit went out.
HarnessCase {
    id: sceneCase
    name: "PickersReal"
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property int delayMs: 40
    readonly property string savings: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string detailsPath: "/api-live/blockChain/exchange/getExchangeDetails"
    readonly property string offerPath: "/api-live/blockChain/exchange/getExchangeOffer"
    readonly property string creationPath: "/api-live/blockChain/exchange/createExchangeTransaction"
    readonly property string sentPath: "/api-live/blockChain/exchange/exchangeTransactionSent"
    readonly property string broadcastPath: "/api-live/blockChain/BTC/sendTransaction"
    readonly property string walletPassword: "scene wallet password"
    // Changelly's deposit address for the exchange (the genesis reward
    // address) and the Ethereum wallet of the device that receives.
    readonly property string deposit: "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"
    readonly property string ethWallet: "9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
    readonly property string bundle: "pickers-scene-bundle"
    readonly property string deviceTxId: "pickers-scene-device-tx"
    property var currencyPopup: null
    property var walletPopup: null
    property var offersPopup: null
    property var receivePopup: null
    property var reviewPopup: null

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
        id: reviewComponent
        PopupSendTransactionDetails {
            transitionDelayMs: 20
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
                 maxAmountFrom: "100000000", txType: 0, signatureType: "CHANGE01"}]}]}}}]},
            {method: "POST", path: offerPath, replies: [{json: {errorCode: null, responseBody: {
                offerId: "pickers-scene-offer", amountFrom: "1000000", amountTo: "25000000000000000000",
                validUntil: Math.floor(Date.now() / 1000) + 3600, signatureType: "CHANGE01", txType: 0}}}]},
            {method: "POST", path: creationPath, replies: [{json: {errorCode: null, responseBody: creation()}}]},
            {method: "POST", path: sentPath, replies: [{json: {errorCode: null, responseBody: "OK"}}]}]
    }

    // The created exchange of 0.01 BTC into 25 ETH: Changelly's deposit
    // instructions signed with its test key (data/make_exchange_creation.py
    // made the signature), valid for an hour.
    function creation() {
        return {
            signatureType: "CHANGE01",
            expectedTo: "25000000000000000000",
            destination: {publicAddress: deposit, extraId: null},
            providedSignature: {
                signature: "a82b8b81ce34b4a634f856ac7371c0ad219c8e416c074169be24cf7f7978cfab"
                           + "56ab238a5d980b1454cd51be2e248361a4f3de08d2630d04e136c672d975d7d7",
                binaryPayload: "0a223141317a5031655035514765666932444d505466544c35534c6d7637446976664e61"
                               + "4a030f42405209015af1d78b58c40000"
            },
            validUntil: Math.floor(Date.now() / 1000) + 3600,
            kycRequired: false,
            exchangeTxString: "pickers-scene-exchange",
            txInfoBundle: bundle
        }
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
        tryCompare(currencyPopup, "shownCount", before + 1, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
    }

    function chooseCurrency(name) {
        const combo = part(currencyPopup, "currencyList")
        tryVerify(function () { return sceneCase.entryIndex(combo, name) >= 0 }, 90000, JSON.stringify(entries(combo)))
        const before = walletPopup.shownCount
        combo.activated(entryIndex(combo, name))
        tryCompare(walletPopup, "shownCount", before + 1, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
    }

    function chooseWallet(address) {
        const combo = part(walletPopup, "walletsList")
        tryVerify(function () { return sceneCase.entryIndex(combo, address) >= 0 }, 90000, JSON.stringify(entries(combo)))
        combo.activated(entryIndex(combo, address))
        tryCompare(walletPopup, "state", "Hidden", 90000)
    }

    // Exchange from the main menu: Bitcoin's Savings wallet, Changelly's
    // offer into Ether agreed to, and Next: the program's send form opens
    // as the exchange.
    function openExchangeForm() {
        const form = frame.host.sendForm ? frame.host.sendForm : frame.host.loadRealSendForm()
        compare(Globals.popups["send2"], form)
        const before = offersPopup.shownCount
        menuAction("menuExchange")
        chooseCurrency("Bitcoin")
        chooseWallet(savings)
        tryCompare(offersPopup, "shownCount", before + 1, 90000)
        const targets = part(offersPopup, "currencyList")
        tryVerify(function () { return sceneCase.entryIndex(targets, "Ethereum") >= 0 }, 90000)
        targets.activated(entryIndex(targets, "Ethereum"))
        const list = part(offersPopup, "repeater")
        tryVerify(function () { return list.count === 1 && list.itemAtIndex(0) !== null }, 90000)
        const listLogo = findChild(list.itemAtIndex(0), "logo")
        tryVerify(function () { return listLogo.status === Image.Error || listLogo.status === Image.Ready }, 90000)
        list.currentIndex = 0
        const agreed = part(offersPopup, "agreed")
        tryCompare(agreed, "visible", true, 90000)
        agreed.checked = true
        const rate = list.itemAtIndex(0).textToShow
        const next = part(part(offersPopup, "nextButton"), "actionButton")
        tryCompare(next, "btnDisabled", false, 90000)
        next.clicked()
        tryCompare(offersPopup, "state", "Hidden", 90000)
        tryVerify(function () { return form.isFullyShown && form.isWindowInitialized }, 90000, "the form shown")
        return {form: form, list: list, targets: targets, rate: rate}
    }

    // The requests the node service got on a path, in the order of the log.
    function requestsTo(path) {
        const out = []
        const log = realScene.serviceRequests()
        for (let i = 0; i < log.length; ++i) {
            if (log[i].path === path)
                out.push({at: i, request: log[i]})
        }
        return out
    }

    // Where an exchange attempt stands, for a failure's message.
    function progress() {
        return "alerts: " + JSON.stringify(alerts()) + ", requests: "
                + JSON.stringify(realScene.serviceRequests().filter(function (r) {
                    return r.path.indexOf("/exchange/") >= 0 || r.path.indexOf("/BTC/") >= 0
                }).map(function (r) { return r.path.replace(/.*\//, "") + " " + r.status }))
                + ", last details: " + JSON.stringify(requestsTo(detailsPath).slice(-1).map(function (r) { return r.request.body }))
                + ", confirms: " + JSON.stringify(shownIn("confirm").map(function (c) { return c.popupId + " " + c.titleText }))
                + ", device ids asked: " + realScene.deviceRequests(realScene.walletsDevice, 0x34).length
                + ", attempt held: " + (frame.host.sendForm ? frame.host.sendForm.scripts.send().attemptHeld() : "-")
                + ", checking: " + (frame.host.sendForm ? frame.host.sendForm.parts.sendButton.checkingTX : "-")
    }

    function shownIn(id) {
        const popup = Globals.popups[id]
        return popup && popup.calls ? popup.callsOf("show").map(function (c) { return c.args[0] }) : []
    }

    function alerts() {
        return shownIn("alert")
    }

    function initTestCase() {
        compare(realScene.problem, "")
        verify(realScene.addRoutes(JSON.stringify(routes())))
        TSThemes.setStyleObject(Colors)
        frame.activate()
        tryVerify(function () { return frame.active }, 90000)
        TSDevices.selectDevice(realScene.walletsDevice)
        Globals.selectedDevice = realScene.walletsDevice
        tryVerify(function () {
            return sceneCase.walletRow(TSInfo.WT_bitCoin) >= 0 && sceneCase.walletRow(TSInfo.WT_solana) >= 0
        }, 90000, "the wallets listed")
        tryVerify(function () {
            const row = sceneCase.walletRow(TSInfo.WT_bitCoin)
            return TSApplication.compare256(TSWallets.dataFromRow(row, "availableAmount"), 0) > 0
        }, 90000, "the Bitcoin balance")
        Globals.transactionGenerator = generator
        frame.reset()
        frame.host.realSendFormProperties = {transitionDelayMs: 20}
        frame.host.realPasswordPrompt = true
        frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
        currencyPopup = frame.host.add(currencyComponent, "currencySelect")
        walletPopup = frame.host.add(walletComponent, "walletSelect")
        offersPopup = frame.host.add(offersComponent, "exchangeSelect")
        receivePopup = frame.host.add(receiveComponent, "receive")
        reviewPopup = frame.host.add(reviewComponent, "sendDetails")
        frame.made = [currencyPopup, walletPopup, offersPopup, receivePopup, reviewPopup]
        Globals.activeView = "portfolio"
    }

    function cleanupTestCase() {
        realScene.setSigningHeld(realScene.walletsDevice, false)
        if (frame.host.sendForm)
            frame.host.sendForm.destroy()
        if (frame.host.passwordPrompt)
            frame.host.passwordPrompt.destroy()
        frame.clear()
        Globals.transactionGenerator = null
        Globals.activeView = ""
        Globals.selectedDevice = -1
    }

    function cleanup() {
        const alert = Globals.popups["alert"]
        if (alert && alert.calls !== undefined && alert.shown)
            alert.hide()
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
        tryVerify(function () { return !Globals.popupActive && Globals.allowAnyTSButtons }, 90000)
    }

    // Send: every currency of the device with a balance, the token among
    // them under its network; the Bitcoin wallet with its 1.5 BTC; the send
    // form gets the wallet and what it may send.
    function test_1_send() {
        menuAction("menuSend")
        const combo = part(currencyPopup, "currencyList")
        tryVerify(function () { return combo.numberOfItems() === 6 }, 90000, JSON.stringify(entries(combo)))
        const shown = entries(combo)
        // The fixture's names; a chain has no network beside it, the token
        // its own.
        compare(shown, ["0X | ETHEREUM NETWORK", "Bitcoin | ", "Cardano | ", "Ethereum | ", "Ripple | ",
                        "Solana | "])

        chooseCurrency("Bitcoin")
        compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
        const wallets = part(walletPopup, "walletsList")
        tryVerify(function () { return wallets.numberOfItems() === 1 }, 90000)
        compare(entries(wallets), ["Savings | 1.5 BTC"])
        chooseWallet(savings)
        tryVerify(function () { return Globals.popups["send2"] && Globals.popups["send2"].shown }, 90000)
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
        tryCompare(receivePopup, "shownCount", 1, 90000)
        compare(receivePopup.queryAddressFormatted, savings)
        compare(part(receivePopup, "addressFrom").text, savings)
    }

    // Exchange: the offers from the node service, Changelly's into Ether.
    function test_3_offers() {
        ignoreWarning(/: QML (Image|QQuickImage): .+$/)
        TSCurrencies.refreshExchangeInfo(TSInfo.WT_bitCoin)
        tryVerify(function () {
            return realScene.serviceRequests().some(function (r) { return r.path === sceneCase.detailsPath })
        }, 90000, "the offers asked for")
        menuAction("menuExchange")
        chooseCurrency("Bitcoin")
        chooseWallet(savings)
        tryCompare(offersPopup, "shownCount", 1, 90000)
        compare(offersPopup.queryAmount, "150000000")
        const targets = part(offersPopup, "currencyList")
        tryVerify(function () { return sceneCase.entryIndex(targets, "Ethereum") >= 0 }, 90000,
                  JSON.stringify(entries(targets)))
        compare(part(offersPopup, "exchangeTab").selectedIndex, 1)
        targets.activated(entryIndex(targets, "Ethereum"))
        const list = part(offersPopup, "repeater")
        tryVerify(function () { return list.count === 1 && list.itemAtIndex(0) !== null }, 90000)
        const row = list.itemAtIndex(0)
        compare(row.exchangeNameReadable, "Changelly")
        compare(row.exchange, "CHANGE01")
        compare(row.minAmtTSValueString, "100000")
        compare(row.maxAmtTSValueString, "100000000")
        verify(row.textToShow.indexOf("1 BTC ≈  ") === 0 && row.textToShow.endsWith(" ETH\n"), row.textToShow)
        const logo = findChild(row, "logo")
        tryVerify(function () { return logo.status === Image.Error || logo.status === Image.Ready }, 90000)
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
        const before = offersPopup.shownCount
        const opened = openExchangeForm()
        const form = opened.form
        const list = opened.list
        const targets = opened.targets
        const rate = opened.rate
        verify(form.exchanging)
        compare(form.queryAddress, savings)
        compare(form.query.exchangeId, "CHANGE01")
        compare(form.query.toCurrency, TSInfo.WT_ethereum)
        compare(part(form, "title").titleText, "Exchange BTC to ETH")
        compare(part(form, "leftText").text, rate)
        const logo = part(form, "logo")
        tryVerify(function () { return logo.status === Image.Error || logo.status === Image.Ready }, 90000)

        // An amount asks the node service for the live quote of this
        // provider, and the form shows what it would give.
        const asked = function () {
            return realScene.serviceRequests().filter(function (r) {
                return r.path === sceneCase.detailsPath && r.body.indexOf("CHANGE01") >= 0
            }).length
        }
        const quotesBefore = asked()
        part(form, "amtField").changeValueTo("0" + Globals.localizedDecimal + "01")
        tryVerify(function () { return asked() > quotesBefore }, 90000, "the live quote asked for")
        const totals = part(form, "totalAmountContainerExchange")
        tryVerify(function () { return !totals.fetchingTxDetails }, 90000, "the live quote arrived")
        // The service's "toAmount" of the route, 25 ether.
        compare(totals.exchangeAmountCrypto, "25 ETH")

        form.actionCancel()
        tryCompare(offersPopup, "shownCount", before + 2, 90000)
        compare(list.currentIndex, -1)
        compare(targets.selectedCurrency, TSInfo.WT_ethereum)
        compare(part(offersPopup, "agreeRow").visible, false)
        tryVerify(function () {
            const item = list.itemAtIndex(0)
            const again = item ? findChild(item, "logo") : null
            return again && (again.status === Image.Error || again.status === Image.Ready)
        }, 90000)
    }

    // The exchange form filled as the user does: the device's Ethereum
    // wallet as the target, 0.<hundredths> BTC, the recommended fee, and
    // the service's live quote of 25 ETH in.
    function fillExchange(form, hundredths) {
        // The Ether goes to the device's Ethereum wallet, chosen as the
        // target.
        const target = part(form, "targetWalletCombo")
        const targetIndex = function () {
            for (let i = 0; i < target.numberOfItems(); ++i) {
                if (String(target.__elementAt(i).displayName).toLowerCase().indexOf(ethWallet.toLowerCase()) >= 0)
                    return i
            }
            return -1
        }
        tryVerify(function () { return targetIndex() >= 0 }, 90000, "the Ethereum wallet offered as the target")
        target.activated(targetIndex())
        tryVerify(function () {
            return String(part(form, "toField").value).toLowerCase() === "0x" + ethWallet.toLowerCase()
        }, 90000, "the target wallet's address as the recipient: " + part(form, "toField").value)
        part(form, "amtField").changeValueTo("0" + Globals.localizedDecimal + hundredths)
        const totals = part(form, "totalAmountContainerExchange")
        tryVerify(function () { return !totals.fetchingTxDetails && totals.exchangeAmountCrypto === "25 ETH" },
                  90000, "the live quote: " + totals.exchangeAmountCrypto)
        tryVerify(function () { return form.fees.hasUnspent }, 90000, "the unspent outputs in")
        tryVerify(function () { return TSApplication.compare256(form.fees.high.number, 0) > 0 }, 90000, "the fees in")
        form.vars.transactionCost.number = form.fees.recommended.number
        // No fee warning asks in between.
        // The fee's fiat figure follows the price, which may come after the
        // fees: the warning amount is set above the figure once it is in.
        tryVerify(() => TSApplication.compare256(form.vars.totalFeeAmountActualFiatTSValue.number, 0) > 0,
                  90000, "the fee's fiat figure in")
        AppSettings.feeWarningAmt.number = TSApplication.mul256(form.vars.totalFeeAmountActualFiatTSValue.number, 1000)
        tryCompare(form.parts.sendButton, "btnDisabled", false, 90000)
    }

    // Both reviews of the exchange: 0.01 BTC from the wallet, about 25 ETH
    // into the Ethereum wallet, each side named by its ticker alone: the
    // partner's signed lines name no currency (the first is the deposit
    // address).
    function reviewShowsTheExchange() {
        const row = function (n) { return part(reviewPopup, "row" + n) }
        // (The scene's language adds each title's English after a "/".)
        for (const [n, end] of [[4, "From BTC"], [5, "From amount BTC"], [11, "To ETH"]])
            verify(String(row(n).title).endsWith("/" + end), "row " + n + ": " + row(n).title)
        verify(row(5).visible && String(row(5).value).indexOf("0.01 ") === 0, row(5).value)
        verify(row(18).visible && / 25 /.test(String(row(18).value)), row(18).value)
        compare(String(row(11).value).toLowerCase(), "0x" + ethWallet.toLowerCase())
    }

    // The whole exchange: an amount in the form, Send, the exchange created
    // with the device's own id for it, the password, the confirmation of the
    // offer with its terms, the review while the device shows the deposit,
    // its signature, and the broadcast of a transaction paying the signed
    // deposit address the signed amount. The node service hears that the
    // deposit went out only after the broadcast.
    function test_5_exchangeRun() {
        // The provider's logo in the offer list and in the form.
        for (let i = 0; i < 2; ++i)
            ignoreWarning(/: QML (Image|QQuickImage): .+$/)
        const opened = openExchangeForm()
        const form = opened.form
        verify(form.exchanging)
        fillExchange(form, "01")

        // The device names its transaction for the exchange.
        verify(realScene.scriptDeviceReply(realScene.walletsDevice, 0x34, 0x9000,
                                           JSON.stringify({exchangeTransactionID: deviceTxId})))
        verify(realScene.setSigningHeld(realScene.walletsDevice, true))
        const signs = realScene.signRequests(realScene.walletsDevice)
        const alertsBefore = alerts().length
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        form.parts.sendButton.forceClick()
        verify(form.parts.sendButton.checkingTX || form.scripts.send().attemptHeld(), "the attempt started")

        // The password, typed into the program's prompt.
        tryVerify(function () {
            const prompt = frame.host.passwordPrompt
            return prompt && prompt.visible && prompt.state === "Shown" && Globals.allowAnyTSButtons
        }, 90000, "the password asked for; " + progress())
        // By now the exchange is created, for the addresses of this attempt
        // and the device's id.
        const ids = realScene.deviceRequests(realScene.walletsDevice, 0x34)
        compare(ids.length, 1)
        const idRequest = JSON.parse(ids[0].text)
        compare(idRequest.exchangeID, "CHANGE01")
        compare(idRequest.fromAmount, "1000000")
        compare(idRequest.fromAddress, savings)
        compare(idRequest.toAddress.toLowerCase(), "0x" + ethWallet.toLowerCase())
        const created = requestsTo(creationPath)
        compare(created.length, 1)
        const order = JSON.parse(created[0].request.body)
        compare(order.exchangeId, "CHANGE01")
        compare(order.fromAmount, "1000000")
        compare(order.fromAddress.publicAddress, savings)
        compare(order.toAddress.publicAddress.toLowerCase(), "0x" + ethWallet.toLowerCase())
        compare(order.providedInfo.device_transaction_id, deviceTxId)
        const prompt = frame.host.passwordPrompt
        const input = findChild(findChild(findChild(prompt, "passwordField"), "inputArea"), "searchField")
        verify(input)
        click(input)
        for (let i = 0; i < walletPassword.length; ++i)
            keyClick(walletPassword[i])
        keyClick(Qt.Key_Return)
        tryVerify(function () { return !prompt.visible }, 90000, "the prompt gone")

        // The confirmation of the offer: the deposit and the amounts, and
        // Confirm once the terms are agreed to.
        tryVerify(function () {
            return reviewPopup.visible && reviewPopup.state === "Shown" && !reviewPopup.noButtons
                    && Globals.allowAnyTSButtons
        }, 90000, "the exchange confirmation; alerts: " + JSON.stringify(alerts()))
        compare(reviewPopup.exchangeHumanName, "Changelly")
        compare(reviewPopup.isExchange, true)
        reviewShowsTheExchange()
        compare(realScene.signRequests(realScene.walletsDevice), signs)
        const agreed = part(reviewPopup, "agreed")
        click(agreed)
        tryCompare(agreed, "checked", true, 90000)
        const confirm = part(part(reviewPopup, "confirmButton"), "actionButton")
        tryCompare(confirm, "btnDisabled", false, 90000)
        confirm.clicked()

        // The device review while the device holds the transaction.
        tryVerify(function () {
            return reviewPopup.visible && reviewPopup.state === "Shown" && reviewPopup.noButtons
        }, 90000, "the device review")
        tryVerify(function () { return realScene.heldSignatures(realScene.walletsDevice) === 1 }, 90000,
                  "the device asks")
        compare(realScene.signRequests(realScene.walletsDevice), signs + 1)
        reviewShowsTheExchange()
        compare(requestsTo(broadcastPath).length, 0)
        compare(requestsTo(sentPath).length, 0)

        verify(realScene.setSigningHeld(realScene.walletsDevice, false))
        tryVerify(function () {
            const all = alerts()
            return all.length > alertsBefore && ["Success", "Error"].indexOf(all[all.length - 1].titleText) >= 0
        }, 90000, "the ending; alerts: " + JSON.stringify(alerts()))
        const ending = alerts()[alerts().length - 1]
        compare(ending.titleText, "Success", ending.bodyText)
        tryVerify(function () { return !reviewPopup.visible }, 90000, "the review closed")

        // One broadcast, paying 1000000 sat to the deposit's key hash.
        const sent = requestsTo(broadcastPath)
        compare(sent.length, 1)
        compare(sent[0].request.status, 200)
        const body = JSON.parse(sent[0].request.body).hexStr.toUpperCase()
        verify(body.indexOf("40420F0000000000" + "1976A914" + "62E907B15CBF27D5425399EBF6F0FB50EBB88F18" + "88AC") > 0,
               body)
        // Then, and only then, the exchange hears of it, with its bundle.
        tryVerify(function () { return requestsTo(sentPath).length === 1 }, 90000, "the exchange told")
        const told = requestsTo(sentPath)[0]
        verify(told.at > sent[0].at, "told at " + told.at + ", broadcast at " + sent[0].at)
        compare(JSON.parse(told.request.body).txInfoBundle, bundle)
    }

    // The node service has no offer for the amount: the user is told, the
    // device names no transaction, no exchange is created and nothing is
    // signed.
    function test_6_noOfferForTheAmount() {
        for (let i = 0; i < 2; ++i)
            ignoreWarning(/: QML (Image|QQuickImage): .+$/)
        verify(realScene.addRoutes(JSON.stringify(
            [{method: "POST", path: offerPath, replies: [{status: 500, body: "busy"}]}].concat(routes()))))
        const ids = realScene.deviceRequests(realScene.walletsDevice, 0x34).length
        const signs = realScene.signRequests(realScene.walletsDevice)
        const alertsBefore = alerts().length
        const form = openExchangeForm().form
        fillExchange(form, "02")
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        form.parts.sendButton.forceClick()
        verify(form.parts.sendButton.checkingTX || form.scripts.send().attemptHeld(), "the attempt started")
        tryVerify(function () { return alerts().length > alertsBefore }, 90000, "the user told; " + progress())
        compare(alerts()[alerts().length - 1].titleText, "Error")
        compare(realScene.deviceRequests(realScene.walletsDevice, 0x34).length, ids)
        compare(requestsTo(creationPath).length, 0)
        compare(realScene.signRequests(realScene.walletsDevice), signs)
        tryVerify(function () { return !form.scripts.send().attemptHeld() }, 90000, "the attempt over")
    }
}
