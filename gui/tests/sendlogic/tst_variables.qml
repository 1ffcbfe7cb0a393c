import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The send flow's state: what the totals and flags are before the first
// set-up, the firmware thresholds, the fee formulas, the token's parent
// wallet, the minimum send amount, the Cardano staking totals and the check
// before a Cardano send.
Item {
    id: top
    width: 800
    height: 1000

    SendFixture {
        id: fx
    }

    TestCase {
        id: testCase
        name: "SendVariables"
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

        function fees(low, recommended, high, base) {
            return {low: fx.amount(low), recommended: fx.amount(recommended), high: fx.amount(high),
                    base: fx.amount(base === undefined ? "0" : base), valid: 1}
        }

        // Before the form has been set up once, the totals rest whatever
        // the inputs, and resetAll changes nothing.
        function test_beforeSetUp() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            const vars = fx.form.vars
            compare(vars.initialInit, false)
            vars.transactionCost.number = fx.amount("1000")
            part("amtField").changeValueTo("99999")
            compare(fx.digits(vars.totalAmountWithFee.number), "0")
            compare(vars.totalAmountWithFee.tooMuch, false)
            compare(vars.totalAmountWithFee.notEnough, false)
            part("amtField").changeValueTo("0.00000001")
            compare(vars.totalAmountWithFee.notEnough, false)
            // The window is not initialised while the form is hidden.
            fx.form.isWindowInitialized = false
            vars.solanaTokenAddress = "kept"
            vars.resetAll()
            compare(vars.solanaTokenAddress, "kept")
            // Once set up, the same inputs count.
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"}, "100")
            compare(vars.solanaTokenAddress, "")
            vars.transactionCost.number = fx.amount("1000")
            part("amtField").changeValueTo("0.00000001")
            compare(vars.totalAmountWithFee.notEnough, true)
            compare(fx.digits(vars.totalAmountWithFee.number), "1001")
            compare(vars.totalAmountWithFee.tooMuch, true)
        }

        function test_firmware_data() {
            return [
                {tag: "1.2.6 takes tags", version: {major: 1, minor: 2, revision: 6}, tag6: false, p2sh: true},
                {tag: "1.2.5 does not", version: {major: 1, minor: 2, revision: 5}, tag6: true, p2sh: true},
                {tag: "1.5.0 takes P2SH", version: {major: 1, minor: 5, revision: 0}, tag6: false, p2sh: false},
                {tag: "1.4.99 does not", version: {major: 1, minor: 4, revision: 99}, tag6: false, p2sh: true},
                {tag: "no known version: neither", version: null, tag6: true, p2sh: true}
            ]
        }

        function test_firmware(data) {
            Globals.selectedDeviceVersion = data.version
            compare(fx.form.vars.destinationTagUnsupported, data.tag6)
            compare(fx.form.vars.pTypeUnsupported, data.p2sh)
        }

        // 12.5 % over the base fee, rounded down, and the count on top.
        function test_baseFee_data() {
            return [
                {tag: "8 gives 9", base: "8", base2: "9"},
                {tag: "7 gives 7", base: "7", base2: "7"},
                {tag: "0 gives 0", base: "0", base2: "0"},
                {tag: "large", base: "800000000000000000000000", base2: "900000000000000000000000"}
            ]
        }

        function test_baseFee(data) {
            fx.openShown(testCase, TSInfo.WT_polkadot, {reason: "Send"})
            const vars = fx.form.vars
            compare(part("feeCountField").value, "1")
            fx.form.fees.feeMap = fees("0", "0", "0", data.base)
            compare(fx.digits(vars.baseFee2.number), data.base2)
            compare(fx.digits(vars.totalbaseFee.number), fx.digits(TSApplication.add256(fx.amount(data.base2), 1)))
            // The Polkadot fee is the base total and the tip.
            vars.transactionCost.number = fx.amount("5")
            compare(fx.digits(vars.totalTransactionFee.number),
                    fx.digits(TSApplication.add256(vars.totalbaseFee.number, 5)))
        }

        // The gas price shows in gwei, the actual rate once the build set it.
        function test_gwei() {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "Send"})
            const vars = fx.form.vars
            vars.transactionCost.number = fx.amount("25000000000")
            compare(vars.gweiCost.string, "25")
            vars.actualFeeRate.number = fx.amount("31500000000")
            compare(vars.gweiCost.string, "25")
            vars.actualFeeRate.isSet = true
            compare(vars.gweiCost.string, "31.5")
            // Bitcoin shows the rate in the coin.
            vars.actualFeeRate.isSet = false
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            vars.transactionCost.number = fx.amount("2500")
            compare(vars.gweiCost.string, "0.000025")
        }

        // A token whose parent wallet holds less than the fees is too much;
        // a coin never is for its parent's sake.
        function test_parentWalletPaysTheFee_data() {
            return [
                {tag: "parent short of the fee", wallet: fx.ercToken, parent: "149999999999999", over: true},
                {tag: "parent holds the fee", wallet: fx.ercToken, parent: "150000000000000", over: false},
                {tag: "a coin", wallet: TSInfo.WT_ethereum, parent: "1", over: false}
            ]
        }

        function test_parentWalletPaysTheFee(data) {
            const rows = fx.walletRows()
            rows[1].availableAmount = fx.amount(data.parent)
            TSWallets.setRows(rows)
            fx.openShown(testCase, data.wallet, {reason: "Send"},
                         data.wallet === fx.ercToken ? "42000000" : "2500000000000000000")
            const vars = fx.form.vars
            if (data.wallet === fx.ercToken)
                compare(fx.digits(vars.parentWalletAmount.number), data.parent)
            part("feeCountField").changeValueTo("150000")
            vars.transactionCost.number = fx.amount("1000000000")
            part("amtField").changeValueTo("0.001")
            compare(vars.totalAmountWithFee.feeOver, data.over)
            compare(vars.totalAmountWithFee.tooMuch, data.over)
        }

        // An amount equal to the minimum send amount is enough.
        function test_minimumSendAmount_data() {
            return [
                {tag: "equal", amount: "0.00000546", notEnough: false},
                {tag: "one unit less", amount: "0.00000545", notEnough: true},
                {tag: "more", amount: "0.001", notEnough: false}
            ]
        }

        function test_minimumSendAmount(data) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            part("amtField").changeValueTo(data.amount)
            compare(fx.form.vars.totalAmountWithFee.notEnough, data.notEnough)
        }

        // An NFT send pays its fee and nothing of the currency: the total
        // is the fee, on every chain that sends NFTs.
        function test_nftTotal_data() {
            return [
                {tag: "EVM", wallet: TSInfo.WT_ethereum, fee: "400000"},
                // The map's fee is a price per compute unit.
                {tag: "Solana", wallet: TSInfo.WT_solana, fee: "1"},
                {tag: "Cardano", wallet: TSInfo.WT_cardano, fee: "400000"}
            ]
        }

        function test_nftTotal(data) {
            fx.openShown(testCase, data.wallet, {reason: "NFT", tokenId: "1f"})
            const vars = fx.form.vars
            fx.form.fees.feeMap = fees(data.fee, data.fee, data.fee)
            verify(!vars.totalTransactionFee.isZero)
            compare(fx.digits(vars.totalAmountWithFee.number), fx.digits(vars.totalTransactionFee.number))
            compare(vars.totalAmountWithFee.tooMuch, false)
        }

        // Delegation or vote: the fee, and the key deposit while the stake
        // key is not registered (the transaction registers it); withdrawal:
        // the key deposit and the fee; unregistration returns the deposit
        // less the fee, the deposit itself when the fee is larger,
        // following later fees.
        function test_stakingTotals() {
            const vars = fx.form.vars
            for (const query of [{reason: "Delegating", poolID: "p"},
                                 {reason: "Delegating", delegatingAction: "dRep", drepId: "drep1"}]) {
                fx.openShown(testCase, TSInfo.WT_cardano, query)
                compare(fx.digits(vars.selectedWalletKeyDeposit.number), "2000000")
                fx.form.fees.feeMap = fees("170000", "170000", "170000")
                compare(fx.digits(vars.totalTransactionFee.number), "170000")
                compare(fx.digits(vars.totalDelegationTransactionPrice.number), "2170000")
                fx.close(testCase)
            }
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Withdraw"})
            compare(fx.digits(vars.totalDelegationTransactionPrice.number), "2170000")
            fx.close(testCase)
            const rows = fx.walletRows()
            rows[3].extraBalances = {stakeReward: fx.amount("0"), registered: true, registeredID: "stake1u9"}
            TSWallets.setRows(rows)
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Delegating", poolID: "p"})
            fx.form.fees.feeMap = fees("170000", "170000", "170000")
            compare(fx.digits(vars.totalDelegationTransactionPrice.number), "170000")
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Unregister", poolID: "p"})
            compare(fx.digits(vars.totalDeregisterTransactionPrice.number), "1830000")
            fx.form.fees.feeMap = fees("2500000", "2500000", "2500000")
            compare(fx.digits(vars.totalDeregisterTransactionPrice.number), "2000000")
            fx.form.fees.feeMap = fees("1000000", "1000000", "1000000")
            compare(fx.digits(vars.totalDeregisterTransactionPrice.number), "1000000")
        }

        // Whether a Cardano send leaves enough to spend the rewards later.
        function test_cardanoMinCheck_data() {
            return [
                {tag: "negative after the reward", total: "9", reward: "2000000", minimum: "1000000", stop: true},
                {tag: "4 left, minimum 1", total: "5", reward: "1000000", minimum: "1000000", stop: false},
                {tag: "4 left, minimum 5", total: "5", reward: "1000000", minimum: "5000000", stop: true},
                {tag: "4 left, minimum 4", total: "5", reward: "1000000", minimum: "4000000", stop: false}
            ]
        }

        function test_cardanoMinCheck(data) {
            const rows = fx.currencyRows()
            rows[3].minSendAmount = fx.amount(data.minimum)
            TSCurrencies.setRows(rows)
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Send"}, "10000000")
            const vars = fx.form.vars
            fx.form.fees.feeMap = fees("0", "0", "0")
            vars.rewardAmt.number = fx.amount(data.reward)
            part("amtField").changeValueTo(data.total)
            compare(vars.totalAmountWithFee.string, data.total)
            compare(vars.cardanoMinCheck.stop(), data.stop)
        }

        // With send all on, a change of the fee total fills the amount again.
        function test_feeChangeRefillsSendAll() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"}, "10000")
            const vars = fx.form.vars
            vars.transactionCost.number = fx.amount("1000")
            part("amtField").checkboxValue = true
            compare(part("amtField").value, "0.00009")
            vars.transactionCost.number = fx.amount("4000")
            compare(part("amtField").value, "0.00006")
            part("amtField").checkboxValue = false
            vars.transactionCost.number = fx.amount("5000")
            compare(part("amtField").value, "0.00006")
        }

        // The fiat total goes to the total container; with no wallet
        // selected nothing changes.
        function test_fiatTotal() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            const vars = fx.form.vars
            part("totalAmountContainer").totalAmountFiat = "before"
            part("amtField").changeValueTo("0.5")
            compare(part("totalAmountContainer").totalAmountFiat, "N/A")
            part("totalAmountContainer").totalAmountFiat = "before"
            Globals.selectedWalletType = -1
            vars.totalAmtActualFiatTSValue.update()
            compare(part("totalAmountContainer").totalAmountFiat, "before")
        }

        // A query without WalletConnect values gives zeros, and without a
        // multiplier the wallet's.
        function test_requestValues() {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "Send"})
            const vars = fx.form.vars
            compare(fx.digits(vars.wcGasPrice.number), "0")
            compare(fx.digits(vars.wcGasLimit.number), "0")
            compare(fx.digits(vars.wcAmount.number), "0")
            compare(fx.digits(vars.currentMultiplier), "1000000000000000000")
        }
    }
}
