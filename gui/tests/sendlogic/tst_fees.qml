import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The fee map, the total fee, the send-all amount, the default gas limits
// and the gas-limit check.
Item {
    id: top
    width: 800
    height: 1000

    SendFixture {
        id: fx
    }

    TestCase {
        id: testCase
        name: "SendFees"
        when: windowShown

        readonly property string tooLow: "Total amount (including current fees) in this wallet is too low for transaction."

        function init() {
            fx.reset()
        }

        function cleanup() {
            fx.clear()
        }

        function part(name) {
            return fx.form.parts[name]
        }

        function feeMap(low, recommended, high, extra) {
            const map = {low: fx.amount(low), recommended: fx.amount(recommended), high: fx.amount(high),
                         base: fx.amount("0"), valid: 1}
            for (const key in extra || {})
                map[key] = extra[key]
            return map
        }

        // No fees are asked until the wallet's unspent outputs are in; then
        // the map reaches the slider's fee set.
        function test_feeMapWaitsForUnspent() {
            TSTransactions.feeAnswer = feeMap("2", "5", "20")
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            compare(TSTransactions.callsOf("feeForAmount").length, 0)
            compare(fx.form.fees.feeHasError, false)
            fx.unspentArrived()
            const asked = TSTransactions.callsOf("feeForAmount")
            verify(asked.length > 0)
            compare(asked[asked.length - 1].slice(0, 3), [1, TSInfo.WT_bitCoin, fx.btcAddress])
            compare(fx.digits(fx.form.fees.high.number), "20")
            compare(fx.digits(fx.form.fees.recommended.number), "5")
            // A hidden form asks nothing more.
            fx.close(testCase)
            TSTransactions.clearCalls()
            fx.form.vars.refreshParam += 1
            compare(TSTransactions.callsOf("feeForAmount").length, 0)
        }

        // The delegation task the fee is asked for: the certificates and
        // withdrawal of the transaction the build writes (a stake key not
        // registered yet is registered with it, a wallet that has not voted
        // abstains with its pool delegation).
        function test_delegationTask_data() {
            const voted = {registered: true, registeredID: "s", delegatedRepresentativeType: TSInfo.DRT_Abstain}
            const notVoted = {registered: true, registeredID: "s", delegatedRepresentativeType: TSInfo.DRT_None}
            const pool = {reason: "Delegating", delegatingAction: "delegating", PoolHash: "hash1"}
            const drep = {reason: "Delegating", delegatingAction: "dRep", delegatedRepresentative: "drep1vote"}
            const abstain = {reason: "Delegating", delegatingAction: "abstain"}
            return [
                {tag: "send", query: {reason: "Send"}, task: TSInfo.DT_None},
                {tag: "pool delegation, registered, voted", query: pool, extra: voted, task: TSInfo.DT_Delegate},
                {tag: "pool delegation, registered, not voted", query: pool, extra: notVoted,
                 task: TSInfo.DT_Delegate | TSInfo.DT_DelegateRep},
                {tag: "pool delegation, not registered", query: pool, extra: {registered: false},
                 task: TSInfo.DT_Register | TSInfo.DT_Delegate | TSInfo.DT_DelegateRep},
                {tag: "vote, registered", query: drep, extra: voted, task: TSInfo.DT_DelegateRep},
                {tag: "abstention, not registered", query: abstain, extra: {},
                 task: TSInfo.DT_Register | TSInfo.DT_DelegateRep},
                {tag: "unregistration", query: {reason: "Unregister"}, extra: voted, task: TSInfo.DT_Unregister},
                {tag: "withdrawal", query: {reason: "Withdraw"}, task: TSInfo.DT_Withdraw},
                {tag: "legacy fix", query: {reason: "FixByron"}, task: TSInfo.DT_FixByron},
                {tag: "rewards used", query: {reason: "Send"}, rewards: true, task: TSInfo.DT_Withdraw}
            ]
        }

        function test_delegationTask(data) {
            const rows = fx.walletRows()
            rows[3].extraBalances = Globals.objectAssignPolyfill({stakeReward: fx.amount("0")},
                                                                 data.extra || {registered: true, registeredID: "s"})
            TSWallets.setRows(rows)
            TSTransactions.feeAnswer = feeMap("170000", "170000", "170000")
            fx.openShown(testCase, TSInfo.WT_cardano, data.query)
            if (data.rewards)
                part("useRewards").checked = true
            fx.unspentArrived()
            const asked = TSTransactions.callsOf("feeForAmount")
            compare(asked[asked.length - 1][4], data.task)
        }

        // The lowest fee of a speed-up is 10 % over the replaced one.
        function test_speedupLowestFee() {
            TSTransactions.feeAnswer = feeMap("1000", "2000", "3000")
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "speedup", txHash: "ff", minFee: fx.amount("1234"),
                                                       minFeeCount: "1"})
            fx.unspentArrived()
            compare(fx.digits(fx.form.fees.low.number), "1357")
            compare(fx.digits(fx.form.fees.high.number), "3000")
        }

        // Nothing available, or an invalid map: the form goes as soon as it
        // has shown, with the notice; a WalletConnect request gets its map.
        function test_nothingAvailable_data() {
            return [
                {tag: "an empty wallet", available: "0", valid: 1, aborted: true},
                {tag: "an invalid map", available: "1000", valid: 0, aborted: true},
                {tag: "a WalletConnect request", available: "0", valid: 1, aborted: false, wc: true}
            ]
        }

        function test_nothingAvailable(data) {
            TSTransactions.feeAnswer = feeMap("1", "2", "3", {valid: data.valid})
            fx.openShown(testCase, TSInfo.WT_ethereum, data.wc ? {reason: "WalletConnect"} : {reason: "Send"},
                         data.available)
            fx.unspentArrived()
            compare(fx.form.hideAsSoonAsVisible, data.aborted)
            if (!data.aborted) {
                compare(fx.digits(fx.form.fees.high.number), "3")
                return
            }
            compare(fx.digits(fx.form.fees.high.number), "0")
            // The next showing hides the form and tells the user.
            fx.form.fullyShown()
            tryCompare(fx.form, "visible", false, 90000)
            const alert = Globals.popups["alert"]
            tryVerify(() => alert && alert.calls.some(c => c.name === "show"), 90000)
            const shown = alert.calls.filter(c => c.name === "show")[0].args[0]
            compare(shown.titleText, "Transaction Aborted")
            compare(shown.bodyText, "No transaction will be possible because all funds are currently busy or not available.")
        }

        // The total fee by kind of currency.
        function test_totalFee_data() {
            return [
                {tag: "count times price", wallet: TSInfo.WT_ethereum, query: {reason: "Send"}, count: "21000",
                 price: "10", total: "210000"},
                {tag: "fixed fee: the recommended fee", wallet: TSInfo.WT_cardano, query: {reason: "Send"},
                 price: "999", total: "170000"},
                {tag: "Tron: none", wallet: TSInfo.WT_tron, query: {reason: "Send"}, price: "999", total: "0"},
                {tag: "a transfer: count times price and the relay fee", wallet: fx.ercToken,
                 query: {reason: "Transfer"}, count: "2", price: "10", relay: "3", total: "23"},
                {tag: "the relay fee only for a transfer", wallet: fx.ercToken, query: {reason: "Send"}, count: "2",
                 price: "10", relay: "3", total: "20"}
            ]
        }

        function test_totalFee(data) {
            if (data.relay !== undefined) {
                const rows = fx.currencyRows()
                rows[2].extraInfo = {transferRelayFee: fx.amount(data.relay)}
                TSCurrencies.setRows(rows)
            }
            fx.openShown(testCase, data.wallet, data.query)
            fx.form.fees.feeMap = feeMap("170000", "170000", "170000")
            if (data.count !== undefined)
                part("feeCountField").changeValueTo(data.count)
            fx.form.vars.transactionCost.number = fx.amount(data.price)
            compare(fx.digits(fx.form.vars.totalTransactionFee.number), data.total)
        }

        // Send all on a coin: what is left after the fees, or nothing: a
        // fee as large as the balance leaves the too-much state for the
        // amount checks to explain, a larger one is named here.
        function test_sendAllCoin_data() {
            return [
                {tag: "balance 100, fees 30", balance: "100", fee: "30", amount: "70", over: false, mark: "",
                 enabled: true},
                {tag: "balance 100, fees 100", balance: "100", fee: "100", amount: "0", over: true, mark: ""},
                {tag: "balance 100, fees 120", balance: "100", fee: "120", amount: "0", over: false, mark: tooLow,
                 tip: tooLow},
                {tag: "balance 0", balance: "0", fee: "30", amount: "0", over: false, mark: ""}
            ]
        }

        function test_sendAllCoin(data) {
            const rows = fx.currencyRows()
            rows[0].minSendAmount = fx.amount("0")
            TSCurrencies.setRows(rows)
            const coin = "00000000"
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"}, data.balance === "0" ? "0" : data.balance + coin)
            const vars = fx.form.vars
            vars.transactionCost.number = fx.amount(data.fee + coin)
            part("amtField").checkboxValue = true
            compare(part("amtField").value, data.amount)
            compare(vars.totalAmountWithFee.preCheckOver, data.over)
            if (data.over)
                compare(vars.totalAmountWithFee.tooMuch, true)
            compare(findChild(part("amtField"), "errorField").text, data.mark === "" ? "" : "Error: " + data.mark)
            if (data.enabled)
                compare(part("sendButton").btnDisabled, false)
            if (data.tip !== undefined) {
                compare(part("sendButton").btnDisabled, true)
                compare(part("sendButton").btnDisabledTooltip, data.tip)
            }
            if (data.amount !== "0")
                compare(vars.sendAmtTSValue.string, data.amount)
        }

        // Tokens and Tron send the whole balance; an approval keeps its amount.
        function test_sendAllWhole_data() {
            return [
                {tag: "a token", wallet: fx.ercToken, query: {reason: "Send"}, available: "42000000", amount: "42"},
                {tag: "Tron with fees above the balance", wallet: TSInfo.WT_tron, query: {reason: "Send"},
                 available: "100000000", amount: "100"},
                {tag: "a coin's approval", wallet: TSInfo.WT_ethereum, query: {reason: "Approve"},
                 available: "42000000000000000000", typed: "5", amount: "5"}
            ]
        }

        function test_sendAllWhole(data) {
            fx.openShown(testCase, data.wallet, data.query, data.available)
            fx.form.vars.transactionCost.number = fx.amount("1000000000000")
            if (data.typed !== undefined)
                part("amtField").changeValueTo(data.typed)
            part("amtField").checkboxValue = true
            compare(part("amtField").value, data.amount)
            compare(part("amtField").isInputBad(), false)
        }

        function test_sendAllLabel_data() {
            return [
                {tag: "send", wallet: TSInfo.WT_bitCoin, query: {reason: "Send"}, label: "SEND ALL"},
                {tag: "exchange", wallet: TSInfo.WT_bitCoin, query: {reason: "exchange", toCurrency: TSInfo.WT_ethereum,
                                                                  currencyIndex: 1}, label: "CONVERT ALL"},
                {tag: "approval", wallet: fx.ercToken, query: {reason: "Approve"}, label: "APPROVE ALL"},
                {tag: "Ethereum token transfer", wallet: fx.ercToken, query: {reason: "Transfer"},
                 label: "TRANSFER ALL (APPROVED)"},
                {tag: "coin transfer", wallet: TSInfo.WT_bitCoin, query: {reason: "Transfer"}, label: "TRANSFER ALL"}
            ]
        }

        function test_sendAllLabel(data) {
            fx.openShown(testCase, data.wallet, data.query)
            compare(part("amtField").checkboxLabel, data.label)
        }

        function test_defaultGasLimit_data() {
            return [
                {tag: "EVM coin", wallet: TSInfo.WT_ethereum, query: {reason: "Send"}, gas: "21000"},
                {tag: "EVM token", wallet: fx.ercToken, query: {reason: "Send"}, gas: "150000"},
                {tag: "transfer", wallet: fx.ercToken, query: {reason: "Transfer"}, gas: "150000"},
                {tag: "NFT", wallet: TSInfo.WT_ethereum, query: {reason: "NFT", tokenId: "1"}, gas: "200000"},
                {tag: "Cardano NFT", wallet: TSInfo.WT_cardano, query: {reason: "NFT", tokenId: "1"}, gas: "1"},
                {tag: "no gas", wallet: TSInfo.WT_bitCoin, query: {reason: "Send"}, gas: "1"},
                {tag: "a request's gas limit", wallet: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", WC_gasLimit: fx.amount("65000")}, gas: "65000"}
            ]
        }

        function test_defaultGasLimit(data) {
            fx.openShown(testCase, data.wallet, data.query)
            compare(part("feeCountField").value, data.gas)
            compare(part("feeCountField").textOnActivate, data.gas)
        }

        // The gas-limit field's own check: an empty text asks for a limit,
        // small ones are too low, one that is no whole number says why; the
        // grouping and blanks a paste carries are read.
        function test_gasLimitCheck_data() {
            return [
                {tag: "empty", text: "", mark: "Gas limit must not be empty, enter 21000 or more!"},
                {tag: "20999", text: "20999", mark: "Gas limit is too low!"},
                {tag: "0", text: "0", mark: "Gas limit is too low!"},
                {tag: "21000", text: "21000", mark: ""},
                {tag: "a group separator", text: "21" + Globals.localizedGroupSeperator + "000", mark: ""},
                {tag: "a blank in front", text: " 21000", mark: ""},
                {tag: "a fraction", text: "21000" + Globals.localizedDecimal + "5", mark: "Whole numbers only."}
            ]
        }

        function test_gasLimitCheck(data) {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "Send"})
            const field = part("feeCountField")
            const button = part("sendButton")
            field.changeValueTo("30000")
            compare(button.btnDisabled, false)
            field.changeValueTo(data.text)
            compare(field.isInputBad(), data.mark !== "")
            compare(button.btnDisabled, data.mark !== "")
            if (data.mark !== "")
                compare(button.btnDisabledTooltip, data.mark)
        }
    }
}
