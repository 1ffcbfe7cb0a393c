import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The window set-up: the opening query's reason decides the window type,
// its title, flags and warning line; the reset presets what the query
// carries; names from outside reach the warning and "From" lines only as
// text.
Item {
    id: top
    width: 800
    height: 1000

    SendFixture {
        id: fx
    }

    TestCase {
        id: testCase
        name: "SendSetUp"
        when: windowShown

        readonly property var types: SendTestForm.DialogType

        function init() {
            fx.reset()
            TestSupport.clearNetworkRequests()
        }

        function cleanup() {
            fx.clear()
        }

        function part(name) {
            return fx.form.parts[name]
        }

        // The scripts' window types are the form's.
        function test_contract() {
            const table = fx.form.scripts.setUp().DialogType
            const names = ["None", "Send", "Exchange", "Speedup", "Delegating", "WalletConnect", "NFT", "Transfer",
                           "Approve", "Unregister", "Withdraw"]
            for (let i = 0; i < names.length; ++i) {
                compare(table[names[i]], i, names[i])
                compare(SendTestForm.DialogType[names[i]], i, names[i])
            }
        }

        function test_windowType_data() {
            return [
                {tag: "send", wallet: TSInfo.WT_bitCoin, query: {reason: "Send"}, type: types.Send, title: "Send",
                 warning: "Please only send to BTC addresses!<br>", shown: true},
                {tag: "an unknown reason: send", wallet: TSInfo.WT_bitCoin, query: {reason: "Receive"},
                 type: types.Send, title: "Send", shown: true},
                {tag: "speed-up of an EVM transaction", wallet: TSInfo.WT_ethereum,
                 query: {reason: "speedup", txHash: "abc123", transfering: "APPROVE"}, type: types.Speedup,
                 title: "Speed Up", warning: "Tx ID: 0xabc123", shown: true, flags: {isSpeedup: true, transfering: false}},
                {tag: "speed-up of a decorated hash", wallet: TSInfo.WT_ethereum,
                 query: {reason: "speedup", txHash: "0xabc123"}, type: types.Speedup, title: "Speed Up",
                 warning: "Tx ID: 0xabc123", shown: true},
                {tag: "speed-up of a Bitcoin transaction", wallet: TSInfo.WT_bitCoin,
                 query: {reason: "speedup", txHash: "abc123"}, type: types.Speedup, title: "Speed Up",
                 warning: "Tx ID: abc123", shown: true},
                {tag: "exchange", wallet: TSInfo.WT_bitCoin,
                 query: {reason: "exchange", titleText: "Exchange BTC", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1},
                 type: types.Exchange, title: "Exchange BTC", shown: false, flags: {isExchange: true}},
                {tag: "NFT", wallet: TSInfo.WT_ethereum, query: {reason: "NFT", tokenId: "1f"}, type: types.NFT,
                 title: "Send NFT", shown: true, tokenHex: "1f", flags: {isNFT: true, isToken: true}},
                {tag: "NFT without a token id", wallet: TSInfo.WT_ethereum, query: {reason: "NFT"}, type: types.NFT,
                 title: "Send NFT", shown: true, tokenHex: "00"},
                {tag: "an NFT flag wins over WalletConnect", wallet: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", isNFT: true}, type: types.NFT, title: "Send NFT", shown: true,
                 flags: {isNFT: true, walletConnect: false}},
                {tag: "delegation", wallet: TSInfo.WT_cardano,
                 query: {reason: "Delegating", delegatingAction: "unregister", poolID: "pool1", poolName: "N/A"},
                 type: types.Delegating, title: "Delegate", warning: "", shown: false,
                 flags: {delegating: true, delegatingAction: "delegating"}, pool: "To pool ID:\npool1"},
                {tag: "a vote for a representative", wallet: TSInfo.WT_cardano,
                 query: {reason: "Delegating", delegatingAction: "dRep", delegatedRepresentativeName: "Rep"},
                 type: types.Delegating, title: "Delegate", shown: false, flags: {delegatingAction: "dRep"},
                 pool: "Vote for dRep\nRep"},
                {tag: "WalletConnect", wallet: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", wc_name: "Dapp", wc_url: "https://dapp.example"},
                 type: types.WalletConnect, title: "Send", shown: true, flags: {walletConnect: true, transfering: false}},
                {tag: "WalletConnect approval", wallet: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", transfering: "APPROVE"}, type: types.Approve, title: "Approve",
                 shown: true, flags: {walletConnect: true, transfering: "APPROVE"}},
                {tag: "transfer", wallet: fx.ercToken, query: {reason: "Transfer"}, type: types.Transfer,
                 title: "Transfer", shown: true, flags: {transfering: "TRANSFER"}},
                {tag: "approval", wallet: fx.ercToken, query: {reason: "Approve"}, type: types.Approve,
                 title: "Approve", shown: true, flags: {transfering: "APPROVE"}},
                {tag: "unregistration", wallet: TSInfo.WT_cardano, query: {reason: "Unregister", poolID: "pool9"},
                 type: types.Unregister, title: "Unregister", shown: false,
                 flags: {delegating: true, delegatingAction: "unregister"}, pool: "From pool ID:\npool9"},
                {tag: "withdrawal", wallet: TSInfo.WT_cardano, query: {reason: "Withdraw"}, type: types.Withdraw,
                 title: "Send", shown: false, flags: {delegating: true, delegatingAction: "withdraw"}},
                {tag: "legacy balance fix", wallet: TSInfo.WT_cardano, query: {reason: "FixByron"}, type: types.Send,
                 title: "Send", shown: true, flags: {delegating: false, delegatingAction: "fixByron"}}
            ]
        }

        function test_windowType(data) {
            part("tokenIDValue").stringMultiplied = "0x77"
            fx.openShown(testCase, data.wallet, data.query)
            const form = fx.form
            compare(form.dialogType, data.type)
            compare(form.init.showTitle(), data.title)
            if (data.type !== types.Exchange)
                compare(part("titleNew").titleText, data.title)
            if (data.warning !== undefined)
                compare(part("warning").text, data.warning)
            compare(part("warning").visible, data.shown)
            const flags = data.flags || {}
            for (const name in flags)
                compare(form.init[name], flags[name], name)
            if (data.tokenHex !== undefined)
                compare(part("tokenIDValue").hexString, data.tokenHex)
            if (data.pool !== undefined)
                compare(part("addressPool").text, data.pool)
            compare(form.init.err, "NoError")
        }

        // The title above shows the wallet's ticker and its network.
        function test_titleLines() {
            fx.openShown(testCase, fx.ercToken, {reason: "Send"})
            compare(part("titleNew").titleUpperText, "USDT")
            compare(part("titleNew").titleBottomText, "Ethereum")
            compare(part("addressFrom").text, "From: 0x" + fx.ethAddress)
        }

        function test_fromLine_data() {
            return [
                {tag: "no wallet name: one line", query: {reason: "Send"}, text: "From: " + fx.btcAddress},
                {tag: "with the wallet's name", query: {reason: "Send", walletName: "Savings"},
                 text: "From: " + fx.btcAddress + "\n(Savings)"},
                {tag: "an NFT names the wallet", query: {reason: "NFT", walletName: "Savings"},
                 text: "Wallet: " + fx.btcAddress + "\n(Savings)"}
            ]
        }

        function test_fromLine(data) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, data.query)
            compare(part("addressFrom").text, data.text)
        }

        // The request's own words and a wallet name that looks like markup
        // stay text: escaped in the rich-text warning, plain in the "From"
        // line, and nothing is fetched.
        function test_hostileNames() {
            fx.openShown(testCase, TSInfo.WT_ethereum,
                         {reason: "WalletConnect", wc_name: "<img src=x>%2", wc_url: "<a href=x>n</a>",
                          walletName: "<b>me</b>[x](http://evil.example)"})
            const warning = part("warning")
            compare(warning.textFormat, Text.RichText)
            verify(warning.text.indexOf("<b><font color=\"#3b98fc\">&lt;img src=x&gt;%2</font></b>") > 0, warning.text)
            verify(warning.text.indexOf("with URL <font color=\"#3b98fc\">&lt;a href=x&gt;n&lt;/a&gt;</font>") > 0,
                   warning.text)
            verify(warning.text.indexOf("<img") < 0 && warning.text.indexOf("<a href") < 0)
            verify(warning.text.indexOf("&lt;img src=x&gt;%2 set no gas limit or gas price") > 0, warning.text)
            const from = part("addressFrom")
            compare(from.textFormat, Text.PlainText)
            compare(from.text, "From: 0x" + fx.ethAddress + "\n(<b>me</b>[x](http://evil.example))")
            wait(0)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }

        // The site's name and address read in the warning as the popup
        // shows them: controls, invisible characters and padding as code
        // points with a line that says so, the address as its origin (an
        // IDNA host in ASCII, by Python's codec), an entity as its text.
        function test_siteTextRevealed_data() {
            const uniswap = "https://app.uniswap.org"
            return [
                {tag: "plain", name: "Uniswap", url: uniswap + "/swap", shownName: "Uniswap", shownUrl: uniswap,
                 note: false},
                {tag: "right-to-left override in the name", name: "Uniswap\u202Eppa.paws", url: uniswap,
                 shownName: "Uniswap[U+202E]ppa.paws", shownUrl: uniswap, note: true},
                {tag: "address padded with no-break spaces", name: "Site",
                 url: "https://evil.example/" + "\u00A0".repeat(200) + uniswap, shownName: "Site",
                 shownUrl: "https://evil.example", note: true},
                {tag: "an entity of an override", name: "Uni&#x202E;swap", url: uniswap,
                 shownName: "Uni&amp;#x202E;swap", shownUrl: uniswap, note: false},
                {tag: "non-ASCII host", name: "Site", url: "https://b\u00FCcher.example/", shownName: "Site",
                 shownUrl: "https://xn--bcher-kva.example", note: false},
            ]
        }

        function test_siteTextRevealed(data) {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "WalletConnect", wc_name: data.name, wc_url: data.url})
            const text = part("warning").text
            const line = "via <b><font color=\"#3b98fc\">" + data.shownName + "</font></b> with URL <font color=\"#3b98fc\">"
                         + data.shownUrl + "</font>."
            verify(text.indexOf(line) > 0, text)
            compare(text.indexOf(Titles.wcHiddenTextTitle) > 0, data.note, text)
            verify(!/[\u00A0\u200B-\u200F\u202A-\u202E\u2066-\u2069]/.test(text), text)
        }

        // The exchange's target decides the destination type, whatever
        // target the query names besides.
        function test_destinationType_data() {
            return [
                {tag: "the wallet's own", wallet: TSInfo.WT_bitCoin, query: {reason: "Send"}, type: TSInfo.WT_bitCoin},
                {tag: "a named target", wallet: TSInfo.WT_bitCoin,
                 query: {reason: "Send", targetWalletType: TSInfo.WT_ethereum}, type: TSInfo.WT_ethereum},
                {tag: "an exchange's target currency", wallet: TSInfo.WT_bitCoin,
                 query: {reason: "exchange", toCurrency: TSInfo.WT_solana, targetWalletType: TSInfo.WT_ethereum,
                         currencyIndex: 6}, type: TSInfo.WT_solana, currencyIndex: 6, prompt: "To (SOL)"},
                {tag: "a Solana NFT", wallet: TSInfo.WT_solana, query: {reason: "NFT", tokenId: "ab"},
                 type: TSInfo.WT_solanaSplCustom}
            ]
        }

        function test_destinationType(data) {
            fx.openShown(testCase, data.wallet, data.query)
            compare(fx.form.vars.destinationWalletType, data.type)
            if (data.currencyIndex !== undefined)
                compare(fx.form.vars.currencyIndex, data.currencyIndex)
            if (data.prompt !== undefined)
                compare(part("toField").inputPrompt, data.prompt)
        }

        // A Cardano coin offers its amount without the staking reward, from
        // the wallet's row first, the query second.
        function test_cardanoMaximum_data() {
            return [
                {tag: "reward in the row", reward: "5000000", query: {reason: "Send"}, max: "15"},
                {tag: "no reward anywhere", reward: undefined, query: {reason: "Send"}, max: "20"},
                {tag: "the query's reward", reward: undefined, query: {reason: "Send", rewardAmt: fx.amount("3000000")},
                 max: "17"}
            ]
        }

        function test_cardanoMaximum(data) {
            const rows = fx.walletRows()
            rows[3].extraBalances = data.reward === undefined ? {registered: false}
                                                               : {stakeReward: fx.amount(data.reward), registered: false}
            TSWallets.setRows(rows)
            fx.openShown(testCase, TSInfo.WT_cardano, data.query, "20000000")
            compare(fx.form.vars.maxAmountTSValue.string, data.max)
        }

        // A speed-up takes its fee count from the query by family, its
        // lowest fee from the replaced one, and the gas-limit field shows it.
        function test_speedupPresets_data() {
            return [
                {tag: "EVM: the speed-up fee", wallet: TSInfo.WT_ethereum, count: "50000", gas: "50000"},
                {tag: "Bitcoin: the minimum fee count", wallet: TSInfo.WT_bitCoin, count: "300", gas: "1"}
            ]
        }

        function test_speedupPresets(data) {
            fx.openShown(testCase, data.wallet, {reason: "speedup", txHash: "ff", destination: "dest", sendAmount: "0.5",
                                                 minFee: fx.amount("1234"), speedUpFee: "50000", minFeeCount: "300"},
                         "90000")
            const vars = fx.form.vars
            // Without gas the field shows 1 and the count keeps the query's.
            compare(vars.transactionFeeCount.stringMultiplied, data.count)
            compare(part("feeCountField").value, data.gas)
            compare(fx.digits(vars.transactionCostMin.number), "1234")
            compare(vars.allowableSendAmountTSValue.stringMultiplied, "90000")
            compare(part("toField").value, "dest")
            compare(part("amtField").value, "0.5")
            const asked = TSTransactions.callsOf("fillUnspentTransactions").filter(c => c[0] === data.wallet)
            verify(asked.length > 0)
            for (const call of asked)
                compare(call, [data.wallet, fx.addressOf(data.wallet), true])
        }

        // The fee slider starts in the middle on every reset, at the lowest
        // fee for a speed-up.
        function test_sliderMoves() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            const slider = part("transactionFeeSliderElement").slider
            compare(slider.sliderPos, 1)
            Globals.moveSliderToPosition(2, "sendScreen")
            compare(slider.sliderPos, 2)
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "speedup", txHash: "ff", minFee: fx.amount("10"),
                                                       minFeeCount: "1"})
            compare(slider.sliderPos, 0)
        }

        // The header speaks only of what of the gas the site set: both, one
        // of them, none, or an EIP-1559 max fee and priority fee, for a send
        // and a signing alike. It said the site set both whatever it set.
        function test_siteGasHeader_data() {
            const gwei5 = "5000000000"
            return [
                {tag: "both", price: gwei5, limit: "60000",
                 said: "Gas limit and gas price was obtained from Dapp, we suggest you leave them as they are preset."},
                {tag: "the limit alone", limit: "60000",
                 said: "Gas limit was obtained from Dapp, we suggest you leave it as it is preset. Dapp set no gas price: Tessaro's is used."},
                {tag: "the price alone", price: gwei5,
                 said: "Gas price was obtained from Dapp, we suggest you leave it as it is preset. Dapp set no gas limit: Tessaro's is used."},
                {tag: "neither", said: "Dapp set no gas limit or gas price: Tessaro's are used."},
                {tag: "EIP-1559 fees and the limit", price: "30000000000", priority: "1500000000", limit: "60000",
                 said: "Dapp set a max fee of 30 Gwei and a priority fee of 1.5 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee. Gas limit was obtained from Dapp as well."},
                {tag: "EIP-1559 fees without a tip", price: "30000000000", priority: "0",
                 said: "Dapp set a max fee of 30 Gwei and a priority fee of 0 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee. Dapp set no gas limit: Tessaro's is used."},
                // A gas limit above what a transaction may use (EIP-7825's
                // 2^24) is told; 2^64 - 1 is shown to its last digit.
                {tag: "a gas limit of 2^64 - 1", price: gwei5, limit: "18446744073709551615",
                 said: "Gas limit and gas price was obtained from Dapp, we suggest you leave them as they are preset. Dapp set a gas limit of 18446744073709551615, above the 16777216 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price."},
                {tag: "a gas limit of 40,000,000", price: "30000000000", priority: "1500000000", limit: "40000000",
                 said: "Dapp set a max fee of 30 Gwei and a priority fee of 1.5 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee. Gas limit was obtained from Dapp as well. Dapp set a gas limit of 40000000, above the 16777216 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price."},
                // The site asked for an EIP-1559 transaction and set no
                // fees: the program's price is both, and the header says so
                // (before, it said the program's gas price of a legacy one).
                {tag: "EIP-1559 without fees", own: true, limit: "21000",
                 said: "Dapp asked for an EIP-1559 transaction and set no fees: Tessaro's gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays. Gas limit was obtained from Dapp as well."},
                {tag: "a gas limit of 2^24", limit: "16777216",
                 said: "Gas limit was obtained from Dapp, we suggest you leave it as it is preset. Dapp set no gas price: Tessaro's is used."},
            ]
        }
        function test_siteGasHeader(data) {
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
            for (const signOnly of [false, true]) {
                const query = {reason: "WalletConnect", wc_name: "Dapp", wc_url: "https://dapp.example",
                               wcSignOnly: signOnly, WC_amount: fx.amount("1")}
                if (data.price !== undefined)
                    query.WC_gasPrice = fx.amount(data.price)
                if (data.limit !== undefined)
                    query.WC_gasLimit = fx.amount(data.limit)
                if (data.priority !== undefined)
                    query.WC_priorityFee = fx.amount(data.priority)
                if (data.own)
                    query.WC_feeMarketOwn = true
                fx.openShown(testCase, TSInfo.WT_ethereum, query)
                const shown = part("warning").text
                verify(shown.indexOf("</font>. " + data.said) > 0 || shown.indexOf("Tessaro broadcasts nothing. " + data.said) > 0,
                       shown)
                // What the header names is what the form holds.
                if (data.price !== undefined)
                    compare(fx.digits(fx.form.vars.transactionCost.number), data.price)
                if (data.limit !== undefined)
                    compare(part("feeCountField").value, data.limit)
                fx.form.forceVisible = false
                fx.form.hide()
                tryCompare(fx.form, "state", "Hidden", 90000)
                tryVerify(() => !Globals.popupActive, 90000)
            }
        }

        // A request's gas price turns the manual fee on with the price in
        // gwei; the next request without one leaves it off.
        function test_walletConnectManualFee() {
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "WalletConnect", WC_gasPrice: fx.amount("5000000000"),
                                                        WC_gasLimit: fx.amount("60000")})
            compare(part("manualMode").checked, true)
            compare(part("transactionCostField").value, "5")
            compare(fx.digits(fx.form.vars.transactionCost.number), "5000000000")
            compare(part("feeCountField").value, "60000")
            compare(part("amtField").enabled, false)
            // Hidden as the send steps hide it while they keep it alive: the
            // form stays visible out of sight, so the next opening is set up
            // once, by the registry's call.
            fx.form.forceVisible = false
            fx.form.hide()
            tryCompare(fx.form, "state", "Hidden", 90000)
            tryVerify(() => !Globals.popupActive, 90000)
            verify(fx.form.visible)
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "WalletConnect", WC_amount: fx.amount("1000000000000000000")})
            compare(part("manualMode").checked, false)
            compare(part("feeCountField").value, "21000")
            compare(part("amtField").value, "1")
        }

        // Every window but a WalletConnect request starts from fresh
        // transaction parameters.
        function test_freshParameters_data() {
            return [
                {tag: "send", query: {reason: "Send"}, kept: false},
                {tag: "speed-up", query: {reason: "speedup", txHash: "ff"}, kept: false},
                {tag: "WalletConnect", query: {reason: "WalletConnect"}, kept: true}
            ]
        }

        function test_freshParameters(data) {
            TSTransactionParameters.ethereum.destination = "dapp-set"
            fx.openShown(testCase, TSInfo.WT_ethereum, data.query)
            compare(TSTransactionParameters.ethereum.destination, data.kept ? "dapp-set" : "")
        }

        // What a request's call data asks of the build.
        function test_parametersAsTheyStand_data() {
            return [
                {tag: "unknown call data", call: TSInfo.ETHC_Unknown, skip: false, unknown: 1},
                {tag: "an approval", call: TSInfo.ETHC_Approve, skip: true, unknown: 0, destination: "0xspender"},
                {tag: "a plain transfer", call: TSInfo.ETHC_None, skip: false, unknown: 0}
            ]
        }

        function test_parametersAsTheyStand(data) {
            TSTransactionParameters.ethereum.callFunction = data.call
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "WalletConnect", wc_name: "Dapp", wc_url: "u",
                                                        sendToAddress: "0xspender"})
            compare(fx.form.init.skipAutoParameters, data.skip)
            const text = part("warning").text
            compare(text.split("Contains unknown data provided by 3rd party.").length - 1, data.unknown)
            if (data.destination !== undefined) {
                compare(part("toField").value, data.destination)
                verify(part("toField").visible)
            }
        }

        function test_nftCallFunction() {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "NFT", tokenId: "5"})
            compare(TSTransactionParameters.ethereum.callFunction, TSInfo.ETHC_SafeTransferFrom)
            verify(fx.form.init.skipAutoParameters)
        }

        // Cardano staking windows: the deposit row and the Send button.
        function test_cardanoStaking_data() {
            return [
                {tag: "unregistered key: the deposit shows", query: {reason: "Delegating"}, registered: false,
                 reward: "0", available: "20000000", deposit: true, disabled: false},
                {tag: "registered key: no deposit", query: {reason: "Delegating"}, registered: true,
                 reward: "0", available: "20000000", deposit: false, disabled: false},
                {tag: "no funds", query: {reason: "Delegating"}, registered: true, reward: "0", available: "0",
                 deposit: false, disabled: true, tip: "Not enough funds for this transaction."},
                {tag: "unregistration with rewards left", query: {reason: "Unregister"}, registered: true,
                 reward: "1000000", available: "20000000", deposit: true, disabled: true,
                 tip: "You must withdraw the awards before unregistering!"},
                {tag: "unregistration without rewards", query: {reason: "Unregister"}, registered: true,
                 reward: "0", available: "20000000", deposit: true, disabled: false}
            ]
        }

        function test_cardanoStaking(data) {
            const rows = fx.walletRows()
            rows[3].extraBalances = {stakeReward: fx.amount(data.reward), registered: data.registered,
                                     registeredID: "stake1u9"}
            TSWallets.setRows(rows)
            fx.openShown(testCase, TSInfo.WT_cardano, data.query, data.available)
            compare(part("depositField").visible, data.deposit)
            compare(part("sendButton").btnDisabled, data.disabled)
            if (data.tip !== undefined)
                compare(part("sendButton").btnDisabledTooltip, data.tip)
            compare(fx.form.init.registerAddress, "stake1u9")
        }

        // A source wallet the wallet model does not hold fails the staking
        // set-up: the form closes.
        function test_unknownStakingWallet() {
            let message = ""
            try {
                fx.open(TSInfo.WT_cardano, {reason: "Delegating"}, "20000000", "addr1unknown")
            } catch (error) {
                message = error.message
            }
            verify(message.indexOf("ERROR: INIT=>setSpecialVarialbes failed! E: ERROR #7: ") === 0, message)
            verify(!fx.form.isWindowInitialized)
            verify(!fx.form.visible)
            compare(part("sendButton").btnDisabled, true)
        }
    }
}
