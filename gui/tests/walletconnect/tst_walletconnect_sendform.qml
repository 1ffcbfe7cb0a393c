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
            const query = {
                reason: "WalletConnect", walletConnect: true, sendToAddress: "0x" + request.to,
                WC_amount: p.amount, currentMultiplier: p.multiplier, WC_gasPrice: p.gasPrice, WC_gasLimit: p.gasLimit,
                transfering: request.approve ? "APPROVE" : false, sendToNwtworkName: "0x" + request.to,
                wc_name: "Dapp", wc_url: "https://dapp.example", wcSignOnly: request.signOnly === true
            }
            // An EIP-1559 request: its max fee is the gas price. One without
            // fees: the program's price for both.
            if (request.ownFees) {
                p.maxPriorityFee = fx.amount("18446744073709551614")
                query.WC_feeMarketOwn = true
            } else if (request.priorityFee !== undefined) {
                p.maxPriorityFee = fx.amount(request.priorityFee)
                query.WC_priorityFee = p.maxPriorityFee
            }
            fx.openReady(TSInfo.WT_ethereum, query)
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
            const other = "A8BSuJzX84cxEuL8tsY5dPe9eCEhvhjrj8qk2Cu42ue8"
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
                 total: "1.234567 USDC"},
                // Several recipients: no To field holds them; each is
                // listed with its amount, the amount is their sum, and so
                // is the review's.
                {tag: "two System transfers", transfer: true, to: "",
                 transfers: [[to, "1234567891"], [other, "100000000"]], lamports: "1334567891",
                 shown: "1.334567891", fee: "5000", feeShown: "0.000005", total: "1.334572891 SOL",
                 lines: ["Sends " + local("1.234567891") + " SOL to " + to + ".",
                         "Sends " + local("0.1") + " SOL to " + other + "."]},
                // A memo is named with its text, markup shown as written.
                {tag: "a transfer and a memo", transfer: true, to: to, lamports: "1234567891",
                 transfers: [[to, "1234567891"]], memo: "order <b>7</b>", shown: "1.234567891", fee: "5000",
                 feeShown: "0.000005", total: "1.234572891 SOL", lines: ["Memo: order &lt;b&gt;7&lt;/b&gt;"]},
                // The wallet's 3.5 SOL pay exactly this and its fee.
                {tag: "the whole balance", transfer: true, to: to, lamports: "3499995000", shown: "3.499995",
                 fee: "5000", feeShown: "0.000005", total: "3.5 SOL"},
                // Beyond the balance the chain refuses it: told as a send's
                // amount is, and Send stays off.
                {tag: "a lamport above the balance", transfer: true, to: to, lamports: "3499995001",
                 shown: "3.499995001", fee: "5000", total: "3.500000001 SOL", above: true},
                {tag: "two transfers above the balance", transfer: true, to: "",
                 transfers: [[to, "2000000000"], [other, "2000000000"]], lamports: "4000000000", shown: "4",
                 fee: "5000", total: "4.000005 SOL", above: true,
                 lines: ["Sends 2 SOL to " + to + ".", "Sends 2 SOL to " + other + "."]}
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
                p.siteTransfers = (data.transfers || [[data.to, data.lamports]]).map(function (transfer) {
                    return {recipient: transfer[0], amount: fx.amount(transfer[1])}
                })
                p.siteMemo = data.memo || ""
                p.siteTransfer = true
            }
            const several = !!data.transfers && data.transfers.length > 1
            fx.openReady(TSInfo.WT_solana, {
                reason: "WalletConnect", walletConnect: true, sendToAddress: p.destination, WC_amount: p.amount,
                currentMultiplier: p.multiplier, transfering: false, sendToNwtworkName: p.destination,
                wc_name: "Dapp", wc_url: "https://dapp.example"
            })
            fx.unspentArrived()
            const toField = fx.part("toField")
            const amt = fx.part("amtField")
            compare(toField.visible, data.transfer && !several)
            compare(amt.visible, data.transfer)
            const message = fx.part("warning").message
            const custom = message.indexOf("Contains custom instructions provided by 3rd party.")
            compare(custom >= 0, !data.transfer, "the custom instructions' warning")
            // Nor does it speak of gas, which a Solana transaction has none of.
            compare(message.indexOf("gas"), -1, message)
            // Each listed line once, in the site's order.
            let from = 0
            for (const line of data.lines || []) {
                const at = message.indexOf(line, from)
                verify(at >= from, line + " in " + message)
                compare(message.indexOf(line, at + 1), -1, line + " twice in " + message)
                from = at + line.length
            }
            if (!data.lines)
                compare(message.indexOf("Sends "), -1, message)
            if (data.transfer) {
                if (!several)
                    compare(toField.value, data.to)
                compare(amt.value, local(data.shown))
                compare(amt.readOnly, true)
            }
            tryCompare(fx.form.vars.totalTransactionFee, "stringMultiplied", data.fee, 90000)
            if (data.transfer)
                tryCompare(fx.part("totalAmountContainer"), "totalAmountCrypto", local(data.total), 90000)
            if (data.above) {
                const told = "You currently only have " + local("3.5") + " SOL available to send from this wallet."
                tryCompare(fx.button(), "btnDisabled", true, 90000)
                tryCompare(fx.button(), "btnDisabledTooltip", told, 90000)
                compare(lineOf(amt), "Error: " + told)
                compare(fx.calls("generateUnsignedTransaction").length, 0)
                return
            }
            compare(lineOf(amt), "")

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
            // The review lists several recipients' transfers, and names a
            // memo as a memo.
            compare(review.query.siteTransfers.length, several ? data.transfers.length : 0)
            for (let i = 0; several && i < data.transfers.length; ++i) {
                compare(review.query.siteTransfers[i].recipient, data.transfers[i][0])
                compare(review.query.siteTransfers[i].amount, local(data.lines[i].split(" ")[1]))
            }
            compare(review.query.hasMemo, !!data.memo)
            compare(review.query.destinationTag, data.memo || "")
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
                 reviewedPrice: changed.arg("3 Gwei").arg(local("2.000000001") + " Gwei")},
                // Past 2^53 a double would have signed 2^64 for it.
                {tag: "a gas limit of 2^64 - 1", to: "35".repeat(20), value: "1", gasLimit: "18446744073709551615",
                 limit: "18446744073709551615", built: ["18446744073709551615", "2000000000"],
                 total: ["36", "893", "488", "147.419103230000000001 ETH"].join(Globals.localizedGroupSeperator)}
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

        // A site's EIP-1559 fees as the header names them and the build
        // takes them: the site's max fee of 0 is its own (the program's was
        // signed under the site's words); a max fee the user types instead
        // is named, and where it is below the site's priority fee, the
        // priority fee held to it (the build holds it so); the site's own
        // max fee typed again gives the site's words back. The header said
        // "signed as it set them" whatever was typed.
        function test_siteFeeMarket_data() {
            const site = "Dapp set a max fee of 30 Gwei and a priority fee of 10 Gwei per gas (an EIP-1559 transaction)"
            return [
                {tag: "zero fees", gasPrice: "0", priorityFee: "0", shown: "0", built: "0",
                 said: "Dapp set a max fee of 0 Gwei and a priority fee of 0 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee."},
                {tag: "below the priority fee", typed: "5", built: "5000000000",
                 said: site + "; you changed the max fee to 5 Gwei, below that priority fee, so the priority fee signed is 5 Gwei too: it cannot be more than the max fee."},
                {tag: "above the priority fee", typed: "12", built: "12000000000",
                 said: site + "; you changed the max fee to 12 Gwei, and the priority fee is signed as it set it."},
                {tag: "the site's again", typed: "30", built: "30000000000",
                 said: site + ", which are signed as it set them; the gas price is that max fee."}
            ]
        }

        function test_siteFeeMarket(data) {
            openRequest({to: "35".repeat(20), value: "1000", gasPrice: data.gasPrice || "30000000000",
                         priorityFee: data.priorityFee || "10000000000"})
            const fee = fx.part("transactionCostField")
            compare(fx.part("manualMode").checked, true)
            compare(fee.value, data.shown || "30")
            if (data.typed !== undefined) {
                fee.changeValueTo("4")
                fee.changeValueTo(data.typed)
            }
            const said = data.said + " Gas limit was obtained from Dapp as well."
            tryVerify(function () { return fx.part("warning").text.indexOf("</font>. " + said) > 0 }, 90000,
                      fx.part("warning").text)
            sendToTheReview()
            const p = TSTransactionParameters.ethereum
            compare(fx.digits(p.gasPrice), data.built)
            compare(fx.digits(p.maxPriorityFee), data.priorityFee || "10000000000")
            signed()
        }

        // A site's EIP-1559 request without fees: the program's price is
        // its max fee, the priority fee is the whole of it, and the header
        // says so; before, it was built as a legacy transaction.
        function test_siteFeeMarketWithoutFees() {
            openRequest({to: "35".repeat(20), value: "1000", gasPrice: "0", ownFees: true})
            compare(fx.part("manualMode").checked, false)
            const said = "Dapp asked for an EIP-1559 transaction and set no fees: Tessaro's gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays."
            verify(fx.part("warning").text.indexOf("</font>. " + said) > 0, fx.part("warning").text)
            sendToTheReview()
            const p = TSTransactionParameters.ethereum
            compare(fx.digits(p.gasPrice), fx.digits(fx.form.vars.transactionCost.number))
            verify(p.feeMarket())
            compare(fx.digits(p.maxPriorityFee), "18446744073709551614")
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
