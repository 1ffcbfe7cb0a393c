import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The amount checks and their marks, white space in addresses, the Solana
// account to check, and the helpers that abort, clear and end an attempt.
Item {
    id: top
    width: 800
    height: 1000

    SendFixture {
        id: fx
    }

    TestCase {
        id: testCase
        name: "SendAmountChecks"
        when: windowShown

        function init() {
            fx.reset()
        }

        function cleanup() {
            fx.clear()
        }

        function part(name) {
            return fx.form.parts[name]
        }

        function errorOf(field) {
            return findChild(field, "errorField").text
        }

        function exchangeQuery() {
            return {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1, titleText: "Exchange"}
        }

        // An exchange below the offer's minimum or above its maximum.
        function test_exchangeLimits_data() {
            return [
                {tag: "below the minimum", amount: "5", mark: "Error: The minimum amount is 10 BTC"},
                {tag: "above the maximum", amount: "60", mark: "Error: The maximum amount is 50 BTC"},
                {tag: "within", amount: "20", mark: ""},
                {tag: "an empty field", amount: "", mark: ""}
            ]
        }

        function test_exchangeLimits(data) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, exchangeQuery(), "10000000000")
            part("minExchangeValue").string = "10"
            part("maxExchangeValue").string = "50"
            part("exchangeAmount").string = "3"
            part("totalAmountContainerExchange").fetchingTxDetails = true
            part("debounceTimer").start()
            part("amtField").changeValueTo(data.amount)
            fx.form.scripts.functions().refreshBadAmtInput()
            compare(errorOf(part("amtField")), data.mark)
            const limited = data.mark !== ""
            compare(part("sendButton").btnDisabled, limited)
            compare(part("exchangeAmount").string, limited ? "0" : "3")
            compare(part("debounceTimer").running, !limited)
            compare(part("totalAmountContainerExchange").fetchingTxDetails, !limited)
        }

        function test_exchangeRefusedTheAmount() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, exchangeQuery(), "10000000000")
            part("minExchangeValue").string = "1"
            part("maxExchangeValue").string = "50"
            part("amtField").changeValueTo("20")
            fx.form.vars.sendAmtTSValue.tooMuchForExchange = true
            compare(errorOf(part("amtField")), "Error: This amount is too high for this exchange pair.")
            compare(part("sendButton").btnDisabled, true)
        }

        // A wallet that keeps a reserve: the reserve text; send all in an
        // exchange window is turned off instead.
        function test_reserve_data() {
            return [
                {tag: "send", query: {reason: "Send"}, sendAll: false,
                 mark: "Error: Insufficient funds for amount. XRP wallets need to reserve 10 XRP.",
                 tip: "Not enough funds for this transaction."},
                {tag: "send all in an exchange", query: exchangeQuery(), sendAll: true, mark: ""}
            ]
        }

        function test_reserve(data) {
            fx.openShown(testCase, TSInfo.WT_ripple, data.query, "50000000")
            part("minExchangeValue").string = "0"
            part("maxExchangeValue").string = "1000"
            part("amtField").changeValueTo("60")
            if (data.sendAll) {
                // The box goes on while the amount stands above the balance.
                part("amtField").checkboxValue = true
                part("amtField").changeValueTo("60")
                compare(part("amtField").checkboxValue, false)
                return
            }
            compare(errorOf(part("amtField")), data.mark)
            compare(part("sendButton").btnDisabledTooltip, data.tip)
            compare(part("sendButton").btnDisabled, true)
        }

        function test_sendingMarks_data() {
            return [
                {tag: "too much, no reserve", wallet: TSInfo.WT_bitCoin, available: "100000000", amount: "2",
                 mark: "Error: You currently only have 1 BTC available to send from this wallet.",
                 tip: "You currently only have 1 BTC available to send from this wallet."},
                {tag: "below the minimum", wallet: TSInfo.WT_bitCoin, available: "100000000", amount: "0.000001",
                 mark: "Error: Cannot send 0.000001 BTC, the minimum amount is 0.00000546 BTC.",
                 tip: "Not enough funds for this transaction."},
                {tag: "enough", wallet: TSInfo.WT_bitCoin, available: "100000000", amount: "0.5", mark: ""},
                {tag: "a speed-up over the balance", wallet: TSInfo.WT_ripple, available: "50000000", amount: "60",
                 query: {reason: "speedup", txHash: "aa", minFee: fx.amount("10"), minFeeCount: "1"},
                 mark: "Error: Insufficient funds for amount.",
                 tip: "Not enough funds for this transaction due to higher speedup fees.\n\nLower the amount or put additional funds in this wallet."},
                // Its fields read, none refused: Send comes back, whatever
                // the balance.
                {tag: "a WalletConnect request: no marks", wallet: TSInfo.WT_ethereum, available: "1", amount: "2",
                 query: {reason: "WalletConnect"}, mark: "", offBefore: true},
                {tag: "an approval: no marks", wallet: TSInfo.WT_ethereum, available: "1", amount: "2",
                 query: {reason: "Approve"}, mark: ""}
            ]
        }

        function test_sendingMarks(data) {
            fx.openShown(testCase, data.wallet, data.query || {reason: "Send"}, data.available)
            const button = part("sendButton")
            button.btnDisabled = !!data.offBefore
            part("amtField").changeValueTo(data.amount)
            if (data.offBefore)
                fx.form.scripts.functions().refreshBadAmtInput()
            compare(errorOf(part("amtField")), data.mark)
            if (data.tip !== undefined)
                compare(button.btnDisabledTooltip, data.tip)
            compare(button.btnDisabled, data.mark !== "")
        }

        // Until the form has finished showing, typing marks nothing.
        function test_noMarksBeforeShown() {
            fx.open(TSInfo.WT_bitCoin, {reason: "Send"}, "100000000")
            verify(!fx.form.isFullyShown)
            part("amtField").changeValueTo("5")
            compare(errorOf(part("amtField")), "")
            tryCompare(fx.form, "isFullyShown", true, 90000)
            compare(errorOf(part("amtField")), "Error: You currently only have 1 BTC available to send from this wallet.")
        }

        // A token whose parent cannot pay the fee marks the fee inputs.
        function test_parentCannotPay() {
            const rows = fx.walletRows()
            rows[1].availableAmount = fx.amount("1")
            TSWallets.setRows(rows)
            fx.openShown(testCase, fx.ercToken, {reason: "Send"}, "42000000")
            fx.form.vars.transactionCost.number = fx.amount("1000000000")
            part("amtField").changeValueTo("1")
            compare(part("transactionFeeSliderElement").badInput, "Insufficient fee funds in parent wallet")
            compare(errorOf(part("transactionCostField")), "Error: Insufficient fee funds in parent wallet")
            compare(part("sendButton").btnDisabledTooltip, "Insufficient fee funds in parent wallet")
            compare(part("sendButton").btnDisabled, true)
        }

        // A delegation whose total, the deposit of the key it registers and
        // the fee, exceeds the wallet is marked with the deposit text; other
        // staking windows are not.
        function test_depositTooLow() {
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Withdraw"}, "2100000")
            fx.form.fees.feeMap = {low: fx.amount("170000"), recommended: fx.amount("170000"), high: fx.amount("170000")}
            fx.form.scripts.functions().refreshBadAmtInput()
            compare(errorOf(part("depositField")), "")
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Delegating"}, "2100000")
            fx.form.scripts.functions().refreshBadAmtInput()
            compare(errorOf(part("depositField")), "Error: Cannot deposit 2 ADA! Your balance is too low!")
            compare(errorOf(part("amtField")), "Error: Cannot deposit 2 ADA! Your balance is too low!")
            compare(part("transactionFeeSliderElement").badInput, "Cannot deposit 2 ADA! Your balance is too low!")
            compare(part("sendButton").btnDisabled, true)
            fx.form.fees.feeMap = {low: fx.amount("90000"), recommended: fx.amount("90000"), high: fx.amount("90000")}
            fx.form.scripts.functions().refreshBadAmtInput()
            compare(errorOf(part("depositField")), "")
            compare(part("transactionFeeSliderElement").badInput, "")
        }

        function test_whitespace_data() {
            return [
                {tag: "none", text: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", found: false},
                {tag: "a space in the middle", text: "1BgGZ9 tcN4rm9", found: true},
                {tag: "a leading space", text: " 1BgGZ9", found: true},
                {tag: "a trailing tab", text: "1BgGZ9\t", found: true},
                {tag: "a line break", text: "1Bg\nGZ9", found: true},
                {tag: "a no-break space", text: "1Bg\u00a0GZ9", found: true},
                {tag: "an ideographic space", text: "1Bg\u3000GZ9", found: true},
                {tag: "empty", text: "", found: false}
            ]
        }

        function test_whitespace(data) {
            compare(fx.form.scripts.functions().containsWhitespace(data.text), data.found)
        }

        // The Solana account whose existence is checked.
        function test_solanaCheck_data() {
            return [
                {tag: "SOL to an account", wallet: TSInfo.WT_solana, type: TSInfo.AT_Solana, check: "dest"},
                {tag: "a token account given: unchanged", wallet: TSInfo.WT_solana, type: TSInfo.AT_SolanaToken,
                 check: "before"},
                {tag: "an NFT: the token account", wallet: TSInfo.WT_solana, query: {reason: "NFT", tokenId: "mint1"},
                 type: TSInfo.AT_Solana, check: "tokenAccount", extra: "mint1"}
            ]
        }

        function test_solanaCheck(data) {
            TSApplication.setAddressToTypeAnswer("tokenAccount")
            fx.openShown(testCase, data.wallet, data.query || {reason: "Send"})
            fx.form.checkAddress = "before"
            part("toField").changeValueTo("dest")
            TSApplication.clearCalls()
            fx.form.scripts.functions().solanaCheck(data.type)
            compare(fx.form.checkAddress, data.check)
            if (data.extra !== undefined) {
                compare(TSApplication.callsOf("addressToType"),
                        [[1, TSInfo.WT_solana, "dest", TSInfo.AT_SolanaToken, data.extra]])
                compare(fx.form.vars.solanaTokenAddress, "tokenAccount")
            }
        }

        // Clearing keeps a WalletConnect request's parameters unless forced;
        // both helpers forget the password, overwriting it, in every case.
        function test_clearTxParams_data() {
            return [
                {tag: "the amount checks' clear", library: "functions"},
                {tag: "the pipeline's clear", library: "send"}
            ]
        }

        function test_clearTxParams(data) {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "WalletConnect"})
            const clear = fx.form.scripts[data.library]().clearTxParams
            const button = part("sendButton")
            TSTransactionParameters.ethereum.destination = "0xdapp"
            button.trx_a8_password = "secret"
            button.trx_5_exchangeTXID = "order"
            fx.form.vars.actualFeeRate.isSet = true
            TSApplication.clearCalls()
            clear()
            compare(TSTransactionParameters.ethereum.destination, "0xdapp")
            compare(button.trx_5_exchangeTXID, "order")
            compare(button.trx_a8_password, "")
            compare(TSApplication.callsOf("wipe"), [[6]])
            button.trx_a8_password = "secret"
            TSApplication.clearCalls()
            clear(true)
            compare(TSTransactionParameters.ethereum.destination, "")
            compare(button.trx_a8_password, "")
            compare(TSApplication.callsOf("wipe"), [[6]])
            compare(button.trx_5_exchangeTXID, undefined)
            compare(fx.form.vars.actualFeeRate.isSet, false)
            if (data.library === "send") {
                verify(!fx.form.visible)
                verify(!fx.form.inTheMidleOfTransaction)
            }
        }

        // Aborting a WalletConnect request hides the form and keeps its
        // parameters.
        function test_abortKeepsTheRequest() {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "WalletConnect"})
            TSTransactionParameters.ethereum.destination = "0xdapp"
            part("sendButton").checkingTX = true
            fx.form.scripts.functions().abortTransaction()
            verify(!fx.form.visible)
            compare(part("sendButton").checkingTX, false)
            compare(part("sendButton").btnDisabled, true)
            compare(TSTransactionParameters.ethereum.destination, "0xdapp")
        }

        // The Send button stays disabled after a check ends until an input
        // changes.
        function test_stopCheckingTX() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            const button = part("sendButton")
            button.checkingTX = true
            button.preparingTransaction = true
            fx.form.scripts.send().stopCheckingTX("ignored")
            compare(button.checkingTX, false)
            compare(button.preparingTransaction, false)
            compare(button.btnDisabled, true)
            fx.form.vars.refreshParam += 1
            compare(button.btnDisabled, true)
            part("toField").changeValueTo("a")
            compare(button.btnDisabled, false)
        }

        // The parent wallet's amount for a token, compared with the account
        // creation fee; nothing for a coin.
        function test_parentWalletBalance_data() {
            return [
                {tag: "a coin", wallet: TSInfo.WT_ethereum, parent: "5000", fee: "1000", answer: false, kept: true},
                {tag: "parent above the fee", wallet: fx.ercToken, parent: "5000", fee: "1000", answer: true},
                {tag: "parent equal to the fee", wallet: fx.ercToken, parent: "1000", fee: "1000", answer: false},
                {tag: "no parent wallet: nothing to pay with", wallet: fx.ercToken, parent: undefined, fee: "1000",
                 answer: false}
            ]
        }

        function test_parentWalletBalance(data) {
            const rows = fx.walletRows()
            if (data.parent === undefined)
                rows.splice(1, 1)
            else
                rows[1].availableAmount = fx.amount(data.parent)
            TSWallets.setRows(rows)
            fx.openShown(testCase, data.wallet, {reason: "Send"})
            if (data.parent === undefined)
                compare(fx.digits(fx.form.vars.parentWalletAmount.number), "0")
            Globals.selectedWalletAccountCreationFee = fx.amount(data.fee)
            const vars = fx.form.vars
            vars.parentWalletAmount.number = fx.amount("77")
            compare(fx.form.scripts.send().checkParentWalletBalance(fx.ethAddress), data.answer)
            compare(fx.digits(vars.parentWalletAmount.number), data.kept ? "77" : data.parent || "0")
        }
    }
}
