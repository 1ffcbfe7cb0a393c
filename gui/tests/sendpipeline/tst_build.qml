import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Steps 8 to 10: the wallet password, the warning before all funds of a
// coin whose tokens hold value leave, and the parameters of the build.
Item {
    id: top
    width: 800
    height: 1000

    PipelineFixture {
        id: fx
        testCase: testCase
    }

    TestCase {
        id: testCase
        name: "SendBuild"
        when: windowShown

        readonly property string eosAddress: "eossender11"
        readonly property string croAddress: "cro1sender"

        function init() {
            fx.reset()
            AppSettings.addressDomainLookup = false
        }

        function cleanup() {
            fx.clear()
        }

        function moreChains() {
            TSCurrencies.setRows(fx.currencyRows().concat([
                {type: TSInfo.WT_eos, name: "EOS", shortName: "EOS", multiplier: fx.amount("10000"),
                 feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: fx.amount("0"),
                 minAccountBalance: fx.amount("0"), hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}},
                {type: TSInfo.WT_cryptoOrg, name: "Crypto.org", shortName: "CRO", multiplier: fx.amount("100000000"),
                 feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: fx.amount("0"),
                 minAccountBalance: fx.amount("0"), hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}}]))
            TSWallets.setRows(fx.walletRows().concat([
                {walletType: TSInfo.WT_eos, publicAddress: eosAddress, displayName: eosAddress, userData: "Eos",
                 availableAmount: fx.amount("1000000"), extraBalances: {}},
                {walletType: TSInfo.WT_cryptoOrg, publicAddress: croAddress, displayName: croAddress, userData: "Cro",
                 availableAmount: fx.amount("1000000000"), extraBalances: {}}]))
        }

        // Up to the password prompt of a plain send.
        function toThePassword(type, to, amountText, address) {
            fx.fill(type, {reason: "Send"}, to, amountText, address)
            if (fx.part("feeCountField").visible)
                fx.part("feeCountField").changeValueTo("21000")
            fx.setFeeRange("0", "100", "10")
            fx.press()
            if (fx.calls("checkTransaction").length === 1)
                TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            return fx.waitShow("sendPassword")
        }

        // What the prompt is given, and what its answer leaves behind.
        function test_password_data() {
            return [
                {tag: "typed, none stored", typed: "secret", stored: "", update: true},
                {tag: "the stored one unchanged", typed: "kept", stored: "kept", update: false},
                {tag: "typed over a stored one", typed: "new", stored: "old", update: true}
            ]
        }

        function test_password(data) {
            const prompt = toThePassword(TSInfo.WT_bitCoin, "bc1dest", "0.1")
            compare(prompt.query.publicAddress, fx.btcAddress)
            compare(prompt.queryAddress, fx.btcAddress)
            compare(prompt.queryDisplayAddress, fx.form.queryDisplayAddress)
            compare(prompt.query.isNFT, false)
            compare(prompt.query.transfering, false)
            compare(fx.form.forceVisible, false)
            fx.confirm("sendPassword", [data.typed, data.stored])
            compare(fx.part("sendButton").updateBiometryStoredPass, data.update)
            compare(fx.part("sendButton").trx_a8_password, data.typed)
            compare(fx.calls("generateUnsignedTransaction").length, 1)
        }

        function test_passwordCancelled() {
            toThePassword(TSInfo.WT_bitCoin, "bc1dest", "0.1")
            fx.cancel("sendPassword")
            tryCompare(fx.form, "state", "Shown", 90000)
            compare(fx.form.forceVisible, true)
            compare(fx.part("sendButton").checkingTX, false)
            compare(fx.part("sendButton").btnDisabled, false)
            compare(fx.part("toField").value, "bc1dest")
            compare(fx.calls("generateUnsignedTransaction").length, 0)
            verify(!fx.send().attemptHeld())
        }

        // All of a coin's funds while its token wallet holds tokens.
        function test_allFundsWithTokens_data() {
            return [
                {tag: "all funds, tokens held", sendAll: true, tokens: "42000000", warns: true},
                {tag: "one unit less", amount: "2.499978999999999999", tokens: "42000000", warns: false},
                {tag: "all funds, tokens empty", sendAll: true, tokens: "0", warns: false},
                {tag: "from the token wallet", token: true, amount: "1", tokens: "42000000", warns: false}
            ]
        }

        function test_allFundsWithTokens(data) {
            const rows = fx.walletRows()
            rows[2].fullAmount = fx.amount(data.tokens)
            TSWallets.setRows(rows)
            fx.fill(data.token ? fx.ercToken : TSInfo.WT_ethereum, {reason: "Send"}, "0xabc",
                    data.amount === undefined ? "" : data.amount)
            fx.part("feeCountField").changeValueTo("21000")
            fx.setFeeRange("0", "100000000000", "1000000000")
            if (data.sendAll)
                fx.part("amtField").checkboxValue = true
            fx.press()
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            fx.waitShow("sendPassword")
            fx.confirm("sendPassword", ["pw", ""])
            if (!data.warns) {
                compare(fx.shows("confirm").length, 0)
                compare(fx.calls("generateUnsignedTransaction").length, 1)
                return
            }
            const warning = fx.waitShow("confirm")
            compare(warning.titleText, "Warning: ")
            compare(warning.bodyText, "You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?")
            compare(fx.calls("generateUnsignedTransaction").length, 0)
            fx.confirm("confirm")
            compare(fx.calls("generateUnsignedTransaction").length, 1)
        }

        // The parameters each family's build is given.
        function test_parameters_data() {
            return [
                {tag: "Crypto.org", wallet: TSInfo.WT_cryptoOrg, address: croAddress, to: "cro1dest", amount: "1",
                 memo: "note", check: function (p) {
                     return [p.cryptoOrg.destination, fx.digits(p.cryptoOrg.amount), fx.digits(p.cryptoOrg.gasPrice),
                             p.cryptoOrg.memo]
                 }, expected: ["cro1dest", "100000000", "7", "note"]},
                {tag: "EOS exchange: the deposit and its memo", wallet: TSInfo.WT_eos, address: eosAddress,
                 to: "eosdest", amount: "1", memo: "typed", deposit: "eosdeposit1", depositMemo: "4711",
                 check: function (p) { return [p.eos.destination, fx.digits(p.eos.amount), p.eos.memo] },
                 expected: ["eosdeposit1", "10000", "4711"]},
                {tag: "Cardano NFT: policy and name as one", wallet: TSInfo.WT_cardano, address: fx.adaAddress,
                 to: "addr1dest", amount: "", query: {reason: "NFT", contractAddress: "policy11", tokenId: "6e616d65"},
                 check: function (p) {
                     return [p.cardano.currencyAddress, fx.digits(p.cardano.multiplier), p.cardano.currencyTicker,
                             fx.digits(p.cardano.amount), fx.part("sendButton").skipAutoParameters]
                 }, expected: ["policy116e616d65", "1", "", "1", true]}
            ]
        }

        function test_parameters(data) {
            moreChains()
            fx.fill(data.wallet, data.query || {reason: "Send"}, data.to, data.amount, data.address)
            fx.setFeeRange("0", "100000000000", "7")
            if (data.memo)
                fx.part("destinationTagField").changeValueTo(data.memo)
            if (data.deposit) {
                fx.part("sendButton").trx_5_exchangeDestinationAddr = data.deposit
                fx.part("sendButton").trx_5_xDstId = data.depositMemo
            }
            fx.send().trx_b9_generateTransaction()
            compare(data.check(TSTransactionParameters), data.expected)
            compare(fx.calls("generateUnsignedTransaction").length, 1)
        }

        // The staking actions of a Cardano wallet, and the certificates the
        // form's fee was asked for, which are those the build writes.
        function test_staking_data() {
            return [
                {tag: "registered, with a representative", action: "delegating",
                 extra: {registered: true, delegatedRepresentativeType: TSInfo.DRT_Abstain},
                 delegation: TSInfo.DT_Delegate, deposit: false},
                {tag: "registered, no representative", action: "delegating",
                 extra: {registered: true, delegatedRepresentativeType: TSInfo.DRT_None},
                 delegation: TSInfo.DT_Delegate | TSInfo.DT_DelegateRep, deposit: false},
                {tag: "not registered", action: "delegating",
                 extra: {registered: false, delegatedRepresentativeType: TSInfo.DRT_Abstain},
                 delegation: TSInfo.DT_Delegate | TSInfo.DT_Register, deposit: true},
                {tag: "not registered, too little for the deposit", action: "delegating", available: "1000000",
                 extra: {registered: false}, built: false, alert: "Total amount in this wallet is too low to perform this action!"},
                {tag: "unregistering a key not registered", action: "unregister", extra: {registered: false},
                 built: false},
                {tag: "unregistering", action: "unregister", extra: {registered: true},
                 delegation: TSInfo.DT_Unregister},
                // A vote of a key that is not registered registers it first,
                // else the chain refuses the vote delegation.
                {tag: "vote, registered", action: "dRep", extra: {registered: true},
                 delegation: TSInfo.DT_DelegateRep, deposit: false},
                {tag: "vote, not registered", action: "dRep", extra: {registered: false},
                 delegation: TSInfo.DT_DelegateRep | TSInfo.DT_Register, deposit: true},
                {tag: "abstain, not registered", action: "abstain", extra: {},
                 delegation: TSInfo.DT_DelegateRep | TSInfo.DT_Register, deposit: true},
                {tag: "vote, not registered, too little for the deposit", action: "noConfidenceVote",
                 available: "1000000", extra: {registered: false}, built: false,
                 alert: "Total amount in this wallet is too low to perform this action!"}
            ]
        }

        function test_staking(data) {
            const rows = fx.walletRows()
            rows[3].extraBalances = Globals.objectAssignPolyfill({stakeReward: fx.amount("5000000")}, data.extra)
            if (data.available)
                rows[3].availableAmount = fx.amount(data.available)
            TSWallets.setRows(rows)
            fx.openShown(testCase, TSInfo.WT_cardano, data.action === "unregister"
                         ? {reason: "Unregister", poolID: "pool1"}
                         : {reason: "Delegating", delegatingAction: data.action, poolID: "pool1", PoolHash: "hash1",
                            delegatedRepresentative: "drep1vote"})
            fx.unspentArrived()
            const asked = TSTransactions.callsOf("feeForAmount")
            verify(asked.length > 0)
            fx.send().trx_b9_generateTransaction()
            const p = TSTransactionParameters.cardano
            if (data.built === false) {
                compare(fx.calls("generateUnsignedTransaction").length, 0)
                if (data.alert)
                    compare(fx.waitShow("alert").bodyText, data.alert)
                else
                    compare(fx.shows("alert").length, 0)
                return
            }
            compare(fx.calls("generateUnsignedTransaction").length, 1)
            compare(Number(p.delegation), data.delegation)
            // The fee the form took was asked for these certificates.
            compare(asked[asked.length - 1][4], data.delegation)
            compare(p.destination, fx.adaAddress)
            if (data.action === "delegating")
                compare(p.poolHash, "hash1")
            if (data.deposit !== undefined)
                compare(fx.part("depositField").visible, data.deposit)
            if (data.action === "dRep")
                compare(p.delegatedRep, "drep1vote")
        }

        // "Use rewards" on a Byron fix withdraws, and only that.
        function test_useRewardsOnAByronFix() {
            fx.fill(TSInfo.WT_cardano, {reason: "FixByron"}, "addr1dest", "")
            fx.part("useRewards").checked = true
            fx.send().trx_b9_generateTransaction()
            compare(Number(TSTransactionParameters.cardano.delegation), TSInfo.DT_Withdraw)
            compare(fx.digits(TSTransactionParameters.cardano.withdrawAmount), "5000000")
        }

        // A build answer after the exchange offer expired ends it quietly.
        function test_buildAfterTheOfferExpired() {
            const prompt = toThePassword(TSInfo.WT_bitCoin, "bc1dest", "0.1")
            fx.part("sendButton").trx_5_exchangeValidUntil = new Date(Date.now() - 1000)
            fx.confirm("sendPassword", ["pw", ""])
            compare(fx.calls("generateUnsignedTransaction").length, 1)
            TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_bitCoin, "unsigned",
                                                        fx.btcAddress)
            compare(fx.shows("alert").length, 0)
            compare(fx.shows("sendDetails").length, 0)
            compare(fx.form.visible, false)
            compare(fx.part("sendButton").trx_a8_password, "")
            verify(!fx.send().attemptHeld())
        }
    }
}
