import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendfooter"

// A site's eth_sendTransaction on the program's send form, as the
// WalletConnect popup hands it over (the request's parameters, then the
// form's query): the amount is shown with every place, an approval without
// limit as such, and what is built is the site's amount to the last unit,
// its call kept; an amount the user changes is the one built. A manual gas
// price the form cannot read is refused as a plain send refuses it. A
// site's eth_signTransaction reads as a signing the site broadcasts itself.
Item {
    id: top
    width: 800
    height: 1000

    FooterFixture {
        id: fx
        testCase: testCase
    }

    HarnessCase {
        id: testCase
        name: "WalletConnectSendForm"
        when: windowShown

        readonly property string ether: "1000000000000000000"
        readonly property string maxUint: "115792089237316195423570985008687907853269984665640564039457584007913129639935"

        function init() {
            fx.realPrompt = false
            fx.start()
            AppSettings.addressDomainLookup = false
            AppSettings.advancedMode = false
            TSTransactionParameters.resetAll()
        }

        function cleanup() {
            if (Globals.popups["confirm"] && Globals.popups["confirm"].transitionDelayMs !== undefined)
                Globals.popups["confirm"].transitionDelayMs = 0
            fx.clear()
            AppSettings.advancedMode = false
            TSTransactionParameters.resetAll()
        }

        // The decimal text in the form's writing.
        function local(text) {
            return text.replace(".", Globals.localizedDecimal)
        }

        // The line under a field, while it shows.
        function lineOf(field) {
            const shown = findChild(field, "errorField")
            return shown && shown.visible ? shown.text : ""
        }

        // What the popup sets before it opens the form, from the request.
        function openRequest(request) {
            const p = TSTransactionParameters.ethereum
            p.destination = request.to
            p.amount = fx.amount(request.value)
            p.gasPrice = fx.amount(request.gasPrice || "2000000000")
            p.gasLimit = fx.amount(request.gasLimit || "60000")
            p.multiplier = fx.amount(request.multiplier || ether)
            p.currencyTicker = request.ticker || "ETH"
            p.callFunction = request.call === undefined ? TSInfo.ETHC_None : request.call
            fx.openReady(TSInfo.WT_ethereum, {
                reason: "WalletConnect", walletConnect: true, sendToAddress: "0x" + request.to,
                WC_amount: p.amount, currentMultiplier: p.multiplier, WC_gasPrice: p.gasPrice, WC_gasLimit: p.gasLimit,
                transfering: request.approve ? "APPROVE" : false, sendToNwtworkName: "0x" + request.to,
                wc_name: "Dapp", wc_url: "https://dapp.example", wcSignOnly: request.signOnly === true
            })
        }

        // Send, the password, the build; then the review of the built
        // transaction.
        function sendToTheReview() {
            tryVerify(function () { return !fx.button().btnDisabled }, 90000,
                      "Send on: " + fx.button().btnDisabledTooltip)
            fx.button().clicked()
            // The site's price may lie outside the estimate's range: the
            // warning about it is taken.
            tryVerify(function () { return fx.shows("confirm").length + fx.shows("sendPassword").length > 0 }, 90000,
                      "the fee's warning or the password")
            if (fx.shows("confirm").length > 0)
                fx.confirm("confirm")
            fx.waitShow("sendPassword")
            fx.confirm("sendPassword", ["pw", ""])
            compare(fx.calls("generateUnsignedTransaction").length, 1)
            TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_ethereum, "unsigned",
                                                        fx.form.queryAddress)
            const review = fx.waitShow("sendDetails")
            compare(fx.calls("signTransactionData").length, 1)
            return review
        }

        // The device's signature: the form hands it to the popup and ends.
        function signed() {
            TSTransactions.transactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_ethereum, "signed",
                                                fx.form.queryAddress)
            verify(!fx.send().attemptHeld())
        }

        function test_siteAmount_data() {
            const zrx = {ticker: "ZRX"}
            return [
                {tag: "16 digits of ether", to: "35".repeat(20), value: "1234567890123457",
                 shown: "0.001234567890123457"},
                {tag: "one wei", to: "35".repeat(20), value: "1", shown: "0.000000000000000001"},
                {tag: "one wei and call data", to: "35".repeat(20), value: "1", call: TSInfo.ETHC_Unknown,
                 shown: "0.000000000000000001"},
                {tag: "a token transfer of 18 places", to: "35".repeat(20), ticker: zrx.ticker,
                 call: TSInfo.ETHC_Transfer, value: "1234567890123456789", shown: "1.234567890123456789"},
                {tag: "a token approval of 18 places", to: "35".repeat(20), ticker: zrx.ticker,
                 call: TSInfo.ETHC_Approve, approve: true, value: "1234567890123456789", shown: "1.234567890123456789"},
                {tag: "an approval without limit", to: "1111111254eeb25477b68fb85ed929f73a960582", ticker: zrx.ticker,
                 call: TSInfo.ETHC_Approve, approve: true, value: maxUint, shown: "Unlimited"},
                {tag: "an approval the user changed", to: "35".repeat(20), ticker: zrx.ticker,
                 call: TSInfo.ETHC_Approve, approve: true, value: maxUint, shown: "Unlimited",
                 typed: "7.5", built: "7500000000000000000", reviewed: "7.5 (changed from the site's Unlimited)"},
                {tag: "an approval changed to the site's amount", to: "35".repeat(20), ticker: zrx.ticker,
                 call: TSInfo.ETHC_Approve, approve: true, value: "1500000000000000000", shown: "1.5",
                 typed: "1.5", built: "1500000000000000000", reviewed: "1.5"}
            ]
        }

        function test_siteAmount(data) {
            openRequest(data)
            const amt = fx.part("amtField")
            const shown = data.shown === "Unlimited" ? data.shown : local(data.shown)
            compare(amt.value, shown)
            compare(amt.readOnly, true)
            compare(lineOf(amt), "")
            if (data.typed !== undefined) {
                AppSettings.advancedMode = true
                fx.part("changeAmt").checked = true
                amt.changeValueTo(local(data.typed))
            }
            const review = sendToTheReview()
            const p = TSTransactionParameters.ethereum
            compare(fx.digits(p.amount), data.built === undefined ? data.value : data.built)
            compare(p.callFunction, data.call === undefined ? TSInfo.ETHC_None : data.call)
            compare(p.destination, "0x" + data.to)
            compare(fx.digits(p.gasPrice), "2000000000")
            const reviewed = data.reviewed === undefined ? shown : local(data.reviewed)
            compare(review.query.sendAmtSubtractedMinFormattted, reviewed)
            signed()
        }

        // A site's Solana transaction, as the request leaves it for the
        // form (its instructions are the library's): one transfer of the
        // wallet's shows its recipient and amount and is reviewed as that
        // transfer; anything else shows neither, with the warning. Both
        // pay the fee the request read from the transaction, never 0 (the
        // currency's own fee map has none), on the form and in the review.
        function test_solanaSiteTransaction_data() {
            const to = "9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin"
            return [
                {tag: "a System Program transfer", transfer: true, to: to, lamports: "1234567891",
                 shown: "1.234567891", fee: "5000", feeShown: "0.000005", total: "1.234572891 SOL"},
                {tag: "a transfer of two signers, priority fee", transfer: true, to: to, lamports: "1",
                 shown: "0.000000001", fee: "10010", feeShown: "0.00001001", total: "0.000010011 SOL"},
                {tag: "custom instructions", transfer: false, fee: "5000", feeShown: "0.000005"},
                // A token the program lists: its units and ticker, the fee
                // in SOL beside it, never added to it.
                {tag: "a token transfer", transfer: true, to: to, lamports: "1234567", ticker: "USDC",
                 multiplier: "1000000", shown: "1.234567", fee: "5000", feeShown: "0.000005",
                 total: "1.234567 USDC"}
            ]
        }

        function test_solanaSiteTransaction(data) {
            const rows = fx.currencyRows()
            for (const row of rows) {
                if (row.type === TSInfo.WT_solana)
                    row.feeType = TSInfo.FT_Fixed
            }
            TSCurrencies.setRows(rows)
            TSTransactions.feeAnswer = {low: fx.amount("0"), recommended: fx.amount("0"), high: fx.amount("0"),
                                        base: fx.amount("0"), valid: 1}
            const p = TSTransactionParameters.solana
            p.type = TSInfo.SF_CustomInstructions
            p.multiplier = fx.amount(data.multiplier || "1000000000")
            p.currencyTicker = data.ticker || ""
            p.fee = fx.amount(data.fee)
            if (data.transfer) {
                p.destination = data.to
                p.amount = fx.amount(data.lamports)
                p.siteTransfer = true
            }
            fx.openReady(TSInfo.WT_solana, {
                reason: "WalletConnect", walletConnect: true, sendToAddress: p.destination, WC_amount: p.amount,
                currentMultiplier: p.multiplier, transfering: false, sendToNwtworkName: p.destination,
                wc_name: "Dapp", wc_url: "https://dapp.example"
            })
            fx.unspentArrived()
            const toField = fx.part("toField")
            const amt = fx.part("amtField")
            compare(toField.visible, data.transfer)
            compare(amt.visible, data.transfer)
            const custom = fx.part("warning").message.indexOf("Contains custom instructions provided by 3rd party.")
            compare(custom >= 0, !data.transfer, "the custom instructions' warning")
            // Nor does it speak of gas, which a Solana transaction has none of.
            compare(fx.part("warning").message.indexOf("gas"), -1, fx.part("warning").message)
            if (data.transfer) {
                compare(toField.value, data.to)
                compare(amt.value, local(data.shown))
                compare(amt.readOnly, true)
            }
            tryCompare(fx.form.vars.totalTransactionFee, "stringMultiplied", data.fee, 90000)
            if (data.transfer)
                tryCompare(fx.part("totalAmountContainer"), "totalAmountCrypto", local(data.total), 90000)

            tryVerify(function () { return !fx.button().btnDisabled }, 90000,
                      "Send on: " + fx.button().btnDisabledTooltip)
            fx.button().clicked()
            fx.waitShow("sendPassword")
            fx.confirm("sendPassword", ["pw", ""])
            compare(fx.calls("generateUnsignedTransaction").length, 1)
            // The build still takes the site's instructions.
            compare(p.type, TSInfo.SF_CustomInstructions)
            TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_solana, "unsigned",
                                                        fx.form.queryAddress)
            const review = fx.waitShow("sendDetails")
            compare(review.query.totalTransactionFee, local(data.feeShown))
            if (data.transfer) {
                compare(review.query.sendAmtSubtractedMinFormattted, local(data.shown))
                compare(review.query.destinationAddress, data.to)
                // The review's amount row takes the ticker, its fee row the
                // chain's.
                compare(review.query.ticker, data.ticker || "SOL")
                compare(review.query.isToken, !!data.ticker)
                compare(review.query.targetWalletTicker, "SOL")
            }
            TSTransactions.transactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_solana, "signed",
                                                fx.form.queryAddress)
        }

        // The site's gas goes out as the site gave it, a wei above 2 Gwei
        // and an approval's limit too, and what the user changes of it as
        // typed, the review naming each change beside the site's; the
        // total line has every place of the amount and the fee.
        function test_siteGas_data() {
            const zrx = "ZRX"
            const changed = "%1 (changed from the site's %2)"
            return [
                {tag: "an approval's gas limit", to: "35".repeat(20), ticker: zrx, call: TSInfo.ETHC_Approve,
                 approve: true, value: "1234567890123456789", gasLimit: "60001", limit: "60001",
                 built: ["60001", "2000000000"], total: ""},
                {tag: "a price a wei above 2 Gwei", to: "35".repeat(20), value: "1234567890123457",
                 gasPrice: "2000000001", price: "2.000000001", built: ["60000", "2000000001"],
                 total: "0.001354567890183457 ETH"},
                {tag: "a price and limit the user changed", to: "35".repeat(20), value: "1", gasPrice: "2000000001",
                 price: "2.000000001", typedLimit: "70000", typedPrice: "3", built: ["70000", "3000000000"],
                 total: "0.000210000000000001 ETH",
                 reviewedLimit: changed.arg("70000").arg("60000"),
                 reviewedPrice: changed.arg("3 Gwei").arg(local("2.000000001") + " Gwei")}
            ]
        }

        function test_siteGas(data) {
            openRequest(data)
            const limit = fx.part("feeCountField")
            const price = fx.part("transactionCostField")
            compare(limit.value, data.limit || "60000")
            compare(price.value, local(data.price || "2"))
            if (data.typedLimit !== undefined) {
                limit.changeValueTo(data.typedLimit)
                price.changeValueTo(local(data.typedPrice))
            }
            tryCompare(fx.part("totalAmountContainer"), "totalAmountCrypto", local(data.total), 90000)
            const review = sendToTheReview()
            const p = TSTransactionParameters.ethereum
            compare([fx.digits(p.gasLimit), fx.digits(p.gasPrice)], data.built)
            compare(review.query.gasLimitChanged, data.reviewedLimit || "")
            compare(review.query.gasPriceChanged, data.reviewedPrice || "")
            signed()
        }

        // The site's gas price in the manual fee field, replaced by a text
        // the form cannot read: the line a plain send shows, Send off, and
        // a press goes nowhere; a price it reads gives Send back and is
        // the one built.
        function test_unreadableGasPrice_data() {
            return [
                {tag: "letters", text: "abc"},
                {tag: "two points", text: "1.000.5"},
                {tag: "a separator first", text: Globals.localizedDecimal + "5"}
            ]
        }

        function test_unreadableGasPrice(data) {
            openRequest({to: "35".repeat(20), value: "1000"})
            const fee = fx.part("transactionCostField")
            compare(fx.part("manualMode").checked, true)
            compare(fee.value, "2")
            const problem = fee.validator.problem(data.text)
            verify(problem !== "", "the plain form refuses " + data.text)
            const line = "Error: " + problem
            fee.changeValueTo(data.text)
            tryVerify(function () { return lineOf(fee) === line }, 90000, "the line " + line + ", shown: " + lineOf(fee))
            verify(fx.button().btnDisabled, "Send stays on over " + data.text)
            compare(fx.button().btnDisabledTooltip, problem)
            // Pressed all the same (Enter): nothing goes on.
            fx.button().clicked()
            compare(fx.shows("sendPassword").length, 0)
            compare(fx.shows("confirm").length, 0)
            compare(fx.calls("generateUnsignedTransaction").length, 0)
            compare(lineOf(fee), line)
            fee.changeValueTo(local("3.5"))
            compare(lineOf(fee), "")
            sendToTheReview()
            compare(fx.digits(TSTransactionParameters.ethereum.gasPrice), "3500000000")
            compare(fx.digits(TSTransactionParameters.ethereum.amount), "1000")
            signed()
        }

        // A site's eth_signTransaction goes back to the site signed, which
        // broadcasts it itself: the form is titled and its line written as
        // a signing, and the password prompt is told so; a send keeps its
        // own title and line.
        function test_signedOnly_data() {
            const signing = "<b><font color=\"#3b98fc\">Dapp</font></b> with URL <font color=\"#3b98fc\">"
                            + "https://dapp.example</font> asks for a signed transaction, which it broadcasts "
                            + "itself, whenever it chooses: Tessaro broadcasts nothing."
            return [
                {tag: "signed only", signOnly: true, title: "Sign transaction", line: signing},
                {tag: "an approval signed only", signOnly: true, approve: true, title: "Approve", line: signing},
                {tag: "sent", signOnly: false, title: "Send", line: "You are transfering funds via"}
            ]
        }

        function test_signedOnly(data) {
            openRequest({to: "35".repeat(20), value: "1", signOnly: data.signOnly, approve: data.approve,
                         call: data.approve ? TSInfo.ETHC_Approve : undefined, ticker: data.approve ? "ZRX" : undefined})
            compare(fx.part("titleNew").titleText, data.title)
            const line = fx.part("warning").message
            verify(line.indexOf(data.line) === 0, line)
            tryVerify(function () { return !fx.button().btnDisabled }, 90000,
                      "Send on: " + fx.button().btnDisabledTooltip)
            fx.button().clicked()
            tryVerify(function () { return fx.shows("confirm").length + fx.shows("sendPassword").length > 0 }, 90000,
                      "the fee's warning or the password")
            if (fx.shows("confirm").length > 0)
                fx.confirm("confirm")
            compare(fx.waitShow("sendPassword").query.signOnly === true, data.signOnly)
        }

        // The site's request closes (its session ended, or its time ran out)
        // at each stage of the send: before the device has it, what the form
        // shows goes without its answers, a password given just before and a
        // build under way go nowhere, and nothing reaches the device; while
        // the device holds it, the form stays for the device's answer.
        function test_requestClosed_data() {
            return [
                {tag: "at the form", stage: "form"},
                {tag: "at the password", stage: "password"},
                {tag: "at the password, confirmed just before", stage: "password", lateConfirm: true},
                {tag: "during the build", stage: "build"},
                {tag: "at the device", stage: "device"}
            ]
        }

        function test_requestClosed(data) {
            openRequest({to: "35".repeat(20), value: "777"})
            let prompt = null
            if (data.stage !== "form") {
                tryVerify(function () { return !fx.button().btnDisabled }, 90000,
                          "Send on: " + fx.button().btnDisabledTooltip)
                fx.button().clicked()
                tryVerify(function () { return fx.shows("confirm").length + fx.shows("sendPassword").length > 0 },
                          90000, "the fee's warning or the password")
                if (fx.shows("confirm").length > 0)
                    fx.confirm("confirm")
                prompt = fx.waitShow("sendPassword")
                if (data.stage === "build")
                    fx.confirm("sendPassword", ["pw", ""])
            }
            if (data.stage === "device") {
                fx.confirm("sendPassword", ["pw", ""])
                TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_ethereum, "unsigned",
                                                            fx.form.queryAddress)
                fx.waitShow("sendDetails")
                let gone = false
                verify(fx.form.siteRequestClosed(function () { gone = true }), "the device holds it")
                verify(!gone)
                verify(Globals.popups["sendDetails"].shown, "the review goes before the device answers")
                const finished = []
                const record = function (cur, signedData) { finished.push(signedData) }
                Globals.finnishWCTransaction.connect(record)
                try {
                    signed()
                } finally {
                    Globals.finnishWCTransaction.disconnect(record)
                }
                compare(finished, ["signed"])
                return
            }
            let done = 0
            verify(!fx.form.siteRequestClosed(function () { ++done }))
            tryVerify(function () { return done === 1 }, 90000, "the withdrawal's end")
            tryVerify(function () { return !fx.form.visible }, 90000, "the form goes")
            if (prompt !== null)
                verify(!Globals.popups["sendPassword"].shown, "the password prompt goes")
            verify(!fx.send().attemptHeld())
            compare(Globals.popupQueue.length, 0)
            if (data.lateConfirm)
                prompt.confirmCallback("pw", "")
            if (data.stage === "build")
                TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_ethereum, "unsigned",
                                                            fx.form.queryAddress)
            compare(fx.calls("generateUnsignedTransaction").length, data.stage === "build" ? 1 : 0)
            compare(fx.shows("sendDetails").length, 0)
            compare(fx.calls("signTransactionData").length, 0)
            compare(fx.button().trx_a8_password, "")
        }
        // The site's request closes (its session ended, or its time ran out)
        // at the moment of a click: on Send of the password prompt, on the
        // form's Send, or on the fee question's Confirm, just before or just
        // after the click. Whichever comes first, the form never comes back,
        // no prompt or question stays, the line the site's end brings (here
        // an alert) is up, the device is asked nothing, and the form's Send
        // starts nothing for the ended request.
        // A site's System Program transfer of 1 SOL, as the popup leaves
        // it for the form, at the fee the request read.
        function openSolanaTransfer() {
            const rows = fx.currencyRows()
            for (const row of rows) {
                if (row.type === TSInfo.WT_solana)
                    row.feeType = TSInfo.FT_Fixed
            }
            TSCurrencies.setRows(rows)
            TSTransactions.feeAnswer = {low: fx.amount("0"), recommended: fx.amount("0"), high: fx.amount("0"),
                                        base: fx.amount("0"), valid: 1}
            const p = TSTransactionParameters.solana
            p.type = TSInfo.SF_CustomInstructions
            p.multiplier = fx.amount("1000000000")
            p.fee = fx.amount("5000")
            p.destination = "9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin"
            p.amount = fx.amount("1000000000")
            p.siteTransfer = true
            fx.openReady(TSInfo.WT_solana, {
                reason: "WalletConnect", walletConnect: true, sendToAddress: p.destination, WC_amount: p.amount,
                currentMultiplier: p.multiplier, transfering: false, sendToNwtworkName: p.destination,
                wc_name: "Dapp", wc_url: "https://dapp.example"
            })
            fx.unspentArrived()
        }

        function test_siteLeavesAtTheClick_data() {
            return [
                {tag: "Send on the prompt, then the site's end", at: "prompt", first: "click"},
                {tag: "the site's end, then Send on the prompt", at: "prompt", first: "site", late: "confirm"},
                {tag: "the site's end, then Cancel on the prompt", at: "prompt", first: "site", late: "cancel"},
                {tag: "Send on the form, then the site's end", at: "form", first: "click"},
                {tag: "Send on a Solana form, then the site's end", at: "form", first: "click", solana: true},
                {tag: "the site's end, then Send on the form", at: "form", first: "site"},
                {tag: "Confirm on the fee question, then the site's end", at: "fee", first: "click"},
                {tag: "the site's end, then Confirm on the fee question", at: "fee", first: "site", late: "confirm"},
                {tag: "the site's end, then Cancel on the fee question", at: "fee", first: "site", late: "cancel"}
            ]
        }

        function test_siteLeavesAtTheClick(data) {
            fx.realPrompt = true
            fx.start()
            AppSettings.addressDomainLookup = false
            if (data.solana) {
                openSolanaTransfer()
            } else {
                openRequest({to: "35".repeat(20), value: "777"})
                // The site's price of 2 Gwei: inside the fee rates, or above
                // them for the unusual-fee question.
                fx.form.fees.feeMap = {low: fx.amount("1"), recommended: fx.amount("1"),
                                       high: fx.amount(data.at === "fee" ? "1000" : "1000000000000"),
                                       base: fx.amount("0"), valid: 1}
            }
            let ended = 0
            const siteEnds = function () {
                verify(!fx.form.siteRequestClosed(function () {
                    ++ended
                    // As the WalletConnect popup comes back with its line.
                    Globals.popupAlert({titleText: "WalletConnect", bodyText: "Its session ended."})
                }), "the device does not hold it")
            }
            tryVerify(function () { return !fx.button().btnDisabled }, 90000,
                      "Send on: " + fx.button().btnDisabledTooltip)
            if (data.at === "form" && data.first === "site") {
                siteEnds()
                tryVerify(function () { return ended === 1 }, 90000, "the form goes")
                // A press that still reaches the button (Enter, a click
                // underway).
                fx.button().clicked()
            } else if (data.at === "form") {
                // Through the gate a click takes (as Return presses it): the
                // fixture draws nothing to click on.
                fx.button().forceClick()
                verify(fx.form.state === "Hidden", "the form goes for the prompt")
                siteEnds()
            } else if (data.at === "fee") {
                fx.button().forceClick()
                const question = fx.waitShow("confirm")
                compare(question.popupId, "highfee")
                const standIn = Globals.popups["confirm"]
                if (data.first === "site") {
                    siteEnds()
                    tryVerify(function () { return !standIn.shown }, 90000, "the question goes")
                    if (data.late === "confirm")
                        question.confirmCallback()
                    else
                        question.closeCallback()
                } else {
                    standIn.transitionDelayMs = 20
                    standIn.hide(question.confirmCallback)
                    siteEnds()
                }
            } else {
                fx.button().forceClick()
                tryVerify(function () { return fx.prompt.visible && fx.prompt.state === "Shown" && Globals.allowAnyTSButtons },
                          90000, "the prompt")
                const config = {confirm: fx.prompt.confirmCallback, cancel: fx.prompt.closeCallback}
                if (data.first === "site") {
                    siteEnds()
                    tryVerify(function () { return !fx.prompt.visible || fx.prompt.state === "Hidden" }, 90000)
                    if (data.late === "confirm")
                        config.confirm("pw", "")
                    else
                        config.cancel()
                } else {
                    findChild(fx.prompt, "passwordField").value = "pw"
                    findChild(fx.prompt, "continueButton").forceClick()
                    compare(fx.prompt.state, "Hidden", "the prompt goes")
                    siteEnds()
                }
            }
            tryVerify(function () { return Globals.popups["alert"] && Globals.popups["alert"].shown }, 90000,
                      "the site's end told")
            compare(Globals.popups["alert"].config.bodyText, "Its session ended.")
            compare(ended, 1)
            wait(100)
            verify(!fx.form.visible, "the form is not back")
            compare(fx.form.state, "Hidden")
            verify(fx.prompt.state === "Hidden", "no prompt left")
            compare(fx.shows("confirm").length, data.at === "fee" ? 1 : 0)
            verify(!Globals.popups["confirm"] || !Globals.popups["confirm"].shown, "no question left")
            compare(Globals.popupQueue.length, 0)
            verify(!fx.send().attemptHeld())
            compare(fx.button().trx_a8_password, "")
            // Pressed on all the same, the form starts nothing.
            fx.button().clicked()
            compare(fx.prompt.state, "Hidden")
            compare(fx.calls("generateUnsignedTransaction").length, 0)
            compare(fx.calls("signTransactionData").length, 0)
        }
    }
}
