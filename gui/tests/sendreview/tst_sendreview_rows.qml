import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The transaction review's rows 0 to 34 for every kind of transaction the
// send pipeline shows: which rows come, with which titles and values, from
// the configuration, the selected wallet and the transaction parameters;
// and outside text (names, memos, addresses, tickers, the exchange's name
// and KYC address, network names, NFT ids) shown as written, never as
// markup, with no request leaving.
Item {
    id: top
    width: 200
    height: 100

    ReviewFixture {
        id: fx
        // No click here: nothing needs drawing.
        drawn: false
    }

    TestCase {
        id: testCase
        name: "SendReviewRows"
        when: windowShown

        readonly property string btc: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
        readonly property string eth: "0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"

        function init() {
            fx.reset()
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
        }

        function cleanup() {
            fx.clear(testCase)
        }

        // What the rich text reads as, characters only.
        function plainOf(richText) {
            const edit = createTemporaryQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.RichText }", top)
            edit.text = richText
            return edit.getText(0, edit.length)
        }

        function setParams(params) {
            const groups = Object.keys(params || {})
            for (const group of groups) {
                for (const key of Object.keys(params[group]))
                    TSTransactionParameters[group][key] = params[group][key]
            }
        }

        function send(more) {
            return Object.assign({queryDisplayAddress: btc, destinationAddress: btc, sendAmtSubtractedMinFormattted: "0.1",
                                  totalTransactionFee: "0.0001", targetWalletTicker: "BTC"}, more || {})
        }

        function evm(more) {
            return Object.assign({queryDisplayAddress: eth, destinationAddress: eth, sendAmtSubtractedMinFormattted: "1.5",
                                  isEthereum: true, hasGas: true, gweiCostString: "2", transactionFeeCountString: "21000",
                                  targetWalletTicker: "ETH"}, more || {})
        }

        function ada(more) {
            return Object.assign({queryDisplayAddress: "addr1qxy", destinationAddress: "addr1qxy",
                                  sendAmtSubtractedMinFormattted: "0", delegating: "delegating",
                                  registerAddress: "stake1u9", poolInfo: "pool1abc", targetWalletTicker: "ADA"}, more || {})
        }

        function test_rows_data() {
            const exchange = {isExchange: true, exchangeHumanName: "Swapper", exchangeID: "swapper",
                              exchangeExpirationTime: new Date(fx.now + 600000), toTypeExchange: "eth",
                              exchangeTargetCurrencyTicker: "ETH", fromTypeExchange: "btc",
                              exchangeToAmountStringFormatted: "12.5", exchangeFeeTotal: "0.0001 BTC",
                              exchangeFeeTotalFiat: "6 USD", exchangeKYCRequired: true,
                              exchangeKYCAddress: "kyc@swapper.example"}
            return [
                {tag: "send", query: send(), rows: [4, 11, 20, 27],
                 titles: {4: "From:", 11: "To:", 20: "Amount:", 27: "Fee:"},
                 values: {4: btc, 11: btc, 20: "0.1 BTC", 27: "0.0001 BTC"}},
                {tag: "send to a resolved name", query: send({destinationAddressUnresolved: "alice.btc",
                                                              destinationUserData: "Friend"}),
                 rows: [4, 11, 20, 27], subtexts: {11: "(alice.btc)"}},
                {tag: "send to an own wallet", query: send({destinationUserData: "Friend", fromUserData: "Savings"}),
                 rows: [4, 11, 20, 27], subtexts: {4: "(Savings)", 11: "(Friend)"}},
                {tag: "exchange, fixed", exchange: true, query: Object.assign(send(), exchange, {exchangeIsFixed: true}),
                 rows: [0, 4, 5, 11, 18, 31, 33, 34],
                 titles: {0: "Verified exchange transaction by:", 4: "From BTC (btc):", 5: "From amount BTC (btc):",
                          11: "To ETH (eth):", 18: "To amount ETH (eth):", 31: "KYC status:", 33: "Fee:",
                          34: "Offer valid until:"},
                 values: {0: "Swapper", 5: "0.1 ", 18: " 12.5 ", 33: "0.0001 BTC (6 USD)", 34: "10:00 left",
                          31: "You might be required to submit additional information to kyc@swapper.example."}},
                // The exchange names no currency (the deposit address it
                // signs is no name): no brackets, rather than empty ones.
                {tag: "exchange without the exchange's names", exchange: true,
                 query: Object.assign(send(), exchange, {fromTypeExchange: "", toTypeExchange: " "}),
                 rows: [0, 4, 5, 11, 18, 31, 33, 34],
                 titles: {4: "From BTC:", 5: "From amount BTC:", 11: "To ETH:", 18: "To amount ETH:"}},
                {tag: "exchange, floating", exchange: true, query: Object.assign(send(), exchange, {exchangeIsFixed: false}),
                 rows: [0, 4, 5, 11, 18, 31, 33, 34], values: {18: " Approx. 12.5 "}},
                {tag: "exchange from Ethereum", exchange: true, type: TSInfo.WT_ethereum, ticker: "ETH",
                 query: Object.assign(evm(), exchange, {exchangeKYCRequired: false}),
                 rows: [0, 4, 5, 11, 18, 25, 26, 33, 34], titles: {33: "Max fee:", 26: "Gas price:"}},
                {tag: "delegation with registration", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_Register | TSInfo.DT_Delegate | TSInfo.DT_DelegateRep}},
                 query: ada({delegatingAction: "delegating", keyDeposit: "2"}), rows: [4, 14, 16, 27, 30],
                 titles: {14: "Register address:", 16: "Delegate to pool:", 30: "Deposit:"},
                 values: {14: "stake1u9", 16: "pool1abc", 30: "2 ADA"}},
                {tag: "delegation, registered already", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_Delegate}}, query: ada({delegatingAction: "delegating"}),
                 rows: [4, 16, 27]},
                {tag: "unregistration", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_Unregister}}, query: ada({delegatingAction: "unregister"}),
                 rows: [4, 15, 27], titles: {15: "Unregister address:"}, values: {15: "stake1u9"}},
                {tag: "reward withdrawal", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_Withdraw}},
                 query: ada({delegatingAction: "withdraw", rewardAmt: "5", sendAmtSubtractedMinFormattted: "2"}),
                 rows: [4, 11, 17, 20, 27], titles: {17: "Withdraw rewards:"}, values: {17: "5 ADA", 20: "2 ADA"}},
                {tag: "withdrawal flag without delegating", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_Withdraw}},
                 query: ada({delegating: false, rewardAmt: "5"}), rows: [4, 11, 17, 20, 27], titles: {17: ":"}},
                {tag: "DRep vote, abstain", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_DelegateRep}}, query: ada({delegatingAction: "abstain"}),
                 rows: [4, 8, 27], titles: {8: "Governance:"}, values: {8: "Always abstain from voting"}},
                {tag: "DRep vote, no confidence", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_DelegateRep}}, query: ada({delegatingAction: "noConfidenceVote"}),
                 rows: [4, 9, 27], values: {9: "Always no confidence vote"}},
                {tag: "DRep vote, representative", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_DelegateRep}},
                 query: ada({delegatingAction: "dRep", drepId: "drep1xyz"}), rows: [4, 7, 27], values: {7: "drep1xyz"}},
                {tag: "delegating without flags", type: TSInfo.WT_cardano, ticker: "ADA",
                 query: ada({delegatingAction: "fixByron", destinationUserData: "Stake"}), rows: [4, 10, 27],
                 values: {10: "addr1qxy"}, subtexts: {10: "(Stake)"}},
                {tag: "transfer", type: fx.ercToken, ticker: "USDT",
                 query: evm({isToken: true, transfering: "TRANSFER", transferingToNetworkName: "BNB Beacon Chain",
                             relayFee: "0.001", destinationUserData: "Friend"}),
                 rows: [4, 12, 13, 20, 23, 25, 26],
                 titles: {12: "Transfer to:", 13: "Recipient:", 23: "Relay fee:", 26: "Gas price:"},
                 values: {12: "BNB Beacon Chain", 13: eth, 23: "0.001ETH", 25: "21000", 26: "2 Gwei", 20: "1.5 ETH"},
                 subtexts: {13: "(Friend)"}},
                {tag: "transfer from WalletConnect", type: fx.ercToken, ticker: "USDT",
                 query: evm({isToken: true, transfering: "TRANSFER", transferingToNetworkName: "Polygon",
                             walletConnect: true}),
                 rows: [4, 12, 13, 20, 25, 26], titles: {12: "Transfer to:"}},
                {tag: "approval", type: fx.ercToken, ticker: "USDT",
                 query: evm({isToken: true, transfering: "APPROVE", transferingToNetworkName: "Router\r\nv2\n"}),
                 rows: [4, 12, 20, 25, 26], titles: {12: "Approve transfer to:"}, values: {12: "Routerv2"}},
                {tag: "approval from WalletConnect", type: fx.ercToken, ticker: "USDT",
                 query: evm({isToken: true, transfering: "APPROVE", transferingToNetworkName: "Router",
                             walletConnect: true}),
                 rows: [4, 12, 20, 25, 26], titles: {12: "Approve:"}},
                {tag: "NFT", type: TSInfo.WT_ethereum, ticker: "ETH",
                 params: {ethereum: {currencyAddress: "b47e3cd837ddf8e4c57f05d70ab865de6e193bbb"}},
                 query: evm({isNFT: true, nftTokenAddress: "2a"}), rows: [2, 4, 11, 21, 25, 26],
                 titles: {2: "Contract address:", 21: "Token ID:"},
                 values: {2: "0xb47e3cd837ddf8e4c57f05d70ab865de6e193bbb", 21: "0x2a"}},
                {tag: "NFT on Solana", type: TSInfo.WT_solana, ticker: "SOL",
                 params: {solana: {currencyAddress: "MintAddr1"}},
                 query: send({isNFT: true, nftTokenAddress: "2a", targetWalletTicker: "SOL"}), rows: [2, 4, 11, 27],
                 titles: {2: "Token address:"}, values: {2: "MintAddr1"}},
                {tag: "Solana account creation", type: TSInfo.WT_solana, ticker: "SOL",
                 query: send({generateTokenFor: "DestAddr1", solanaCreateAccount: true, willCreateAccount: true}),
                 rows: [4, 6, 11, 20, 27, 29], titles: {6: "Generate token account for:", 29: "Account creation fee:"},
                 values: {6: "DestAddr1"}},
                {tag: "Solana account creation as a number", type: TSInfo.WT_solana, ticker: "SOL",
                 query: send({generateTokenFor: "DestAddr1", solanaCreateAccount: 1}), rows: [4, 11, 20, 27]},
                {tag: "Solana custom instructions", type: TSInfo.WT_solana, ticker: "SOL",
                 params: {solana: {type: TSInfo.SF_CustomInstructions}}, query: send(), rows: [4, 24, 27],
                 titles: {24: "Contains unknown data provided by 3rd party!"}},
                // A site's instructions that are one transfer of the wallet's.
                {tag: "Solana site transfer", type: TSInfo.WT_solana, ticker: "SOL",
                 params: {solana: {type: TSInfo.SF_CustomInstructions, siteTransfer: true}},
                 query: send({sendAmtSubtractedMinFormattted: "1.234567891", targetWalletTicker: "SOL"}),
                 rows: [4, 11, 20, 27], values: {11: btc, 20: "1.234567891 SOL"}},
                // Several recipients: row 11 names each with its amount, a
                // line each and as written; row 20 their sum. A memo beside
                // them is row 19's.
                {tag: "Solana site transfers to two recipients, and a memo", type: TSInfo.WT_solana, ticker: "SOL",
                 params: {solana: {type: TSInfo.SF_CustomInstructions, siteTransfer: true}},
                 query: send({destinationAddress: "", sendAmtSubtractedMinFormattted: "1.3", targetWalletTicker: "SOL",
                              siteTransfers: [{recipient: "A<b>1</b>", amount: "1.2"}, {recipient: btc, amount: "0.1"}],
                              hasMemo: true, destinationTag: "order <i>7</i>"}),
                 rows: [4, 11, 19, 20, 27], titles: {11: "To:", 19: "Memo:"},
                 values: {11: "1.2 SOL to <br>A&lt;b&gt;1&lt;/b&gt;<br>0.1 SOL to <br>" + btc, 19: "order &lt;i&gt;7&lt;/i&gt;",
                          20: "1.3 SOL"}},
                {tag: "Tron unknown call", type: TSInfo.WT_tron, ticker: "TRX",
                 params: {tron: {callFunction: TSInfo.ETHC_Unknown}}, query: send(), rows: [4, 24]},
                {tag: "Tron unknown call, transfer", type: TSInfo.WT_tron, ticker: "TRX",
                 params: {tron: {callFunction: TSInfo.ETHC_Unknown}},
                 query: send({transfering: "TRANSFER", transferingToNetworkName: "Tron net"}), rows: [4, 12, 24]},
                {tag: "unknown Ethereum call on Bitcoin", params: {ethereum: {callFunction: TSInfo.ETHC_Unknown}},
                 query: send(), rows: [4, 11, 20, 24, 27]},
                {tag: "Polkadot tip", type: TSInfo.WT_polkadot, ticker: "DOT",
                 query: send({gweiCostString: "0.01", hasGas: true, targetWalletTicker: "DOT"}), rows: [4, 11, 20, 28],
                 titles: {28: "Tip:"}, values: {28: "0.01 DOT"}},
                {tag: "Polkadot without fee", type: TSInfo.WT_polkadot, ticker: "DOT",
                 query: send({gweiCostString: "0.01", feeIsZero: true}), rows: [4, 11, 20, 27]},
                {tag: "Cardano token fee", type: fx.adaToken, ticker: "HOSKY",
                 query: send({isToken: true, cardanoTokenFee: "1.2", targetWalletTicker: "ADA"}), rows: [4, 11, 20, 22, 27],
                 titles: {22: "Included in the transaction:"}, values: {22: "1.2 ADA", 20: "0.1 ADA"}},
                {tag: "Cardano coin with a token fee", type: TSInfo.WT_cardano, ticker: "ADA",
                 query: send({cardanoTokenFee: "1.2"}), rows: [4, 11, 20, 27]},
                {tag: "gas without a limit", type: TSInfo.WT_ethereum, ticker: "ETH",
                 query: evm({transactionFeeCountString: ""}), rows: [4, 11, 20, 25, 26],
                 titles: {25: "Gas limit:", 26: "Gas price:"}, values: {25: "/", 26: "2 Gwei"}},
                {tag: "gas on another chain", query: send({hasGas: true, gweiCostString: "3"}), rows: [4, 11, 20, 26],
                 titles: {26: "Fee:"}, values: {26: "3 Gwei"}},
                {tag: "gas with no fee", type: TSInfo.WT_ethereum, ticker: "ETH", query: evm({feeIsZero: true}),
                 rows: [4, 11, 20, 25]},
                {tag: "memo", query: send({hasMemo: true, destinationTag: "for rent"}), rows: [4, 11, 19, 20, 27],
                 titles: {19: "Memo:"}, values: {19: "for rent"}},
                {tag: "destination tag", query: send({hasDestinationTag: true, destinationTag: "12"}),
                 rows: [4, 11, 19, 20, 27], titles: {19: "Destination tag:"}},
                {tag: "custom token", type: fx.ercToken, ticker: "USDT", currencyAddress: "dac17f958d2ee523a2206206994597c13d831ec7",
                 query: evm({isToken: true, isCustomToken: true}), rows: [1, 4, 11, 20, 25, 26],
                 titles: {1: "Contract address:"}, values: {1: "0xdac17f958d2ee523a2206206994597c13d831ec7"}},
                {tag: "custom token on BNB", type: TSInfo.WT_bnb, ticker: "BNB", query: send({isCustomToken: true}),
                 rows: [4, 11, 20, 27]},
                {tag: "custom EVM network", type: fx.customEvm, ticker: "CUS", networkID: 31337, query: evm(),
                 rows: [3, 4, 11, 20, 25, 26], titles: {3: "Chain ID:"}, values: {3: "31337"}},
                {tag: "token ticker fallback", type: fx.ercToken, ticker: "USDT", query: send({isToken: true}),
                 rows: [4, 11, 20, 27], values: {20: "0.1 ETH"}},
                {tag: "own ticker", type: fx.ercToken, ticker: "USDT", query: send({isToken: true, ticker: "USDT"}),
                 rows: [4, 11, 20, 27], values: {20: "0.1 USDT"}}
            ]
        }

        function test_rows(data) {
            if (data.type !== undefined)
                fx.select(data.type, data.ticker)
            if (data.currencyAddress)
                Globals.selectedWalletCurrencyAddress = data.currencyAddress
            if (data.networkID !== undefined)
                Globals.networkID = data.networkID
            setParams(data.params)
            fx.openShown(testCase, data.exchange ? fx.exchangeConfig(data.query) : fx.deviceConfig(data.query))
            compare(fx.shownRows(), data.rows)
            for (const n in data.titles || {})
                compare(fx.find(fx.row(n), "titleText").text, data.titles[n], "title of row " + n)
            for (const n in data.values || {})
                compare(fx.row(n).value, data.values[n], "value of row " + n)
            for (const n in data.subtexts || {})
                compare(fx.row(n).subtext, data.subtexts[n], "subtext of row " + n)
        }

        // --- text from outside ---

        readonly property string img: "<img src=x>"
        readonly property string anchor: "<a href=\"https://evil.example/\">link</a>"
        readonly property string md: "[x](http://evil.example/)"
        readonly property string hostile: img + anchor + md

        function test_hostileText_data() {
            const h = hostile
            const exchange = {isExchange: true, exchangeID: "swapper", exchangeExpirationTime: new Date(fx.now + 600000)}
            return [
                {tag: "wallet names", query: send({fromUserData: h, destinationUserData: h}),
                 plain: {}, subtexts: {4: "(" + h + ")", 11: "(" + h + ")"}},
                {tag: "resolved name", query: send({destinationAddressUnresolved: h}), subtexts: {11: "(" + h + ")"}},
                {tag: "memo", query: send({hasMemo: true, destinationTag: h}), plain: {19: h}},
                {tag: "addresses", query: send({queryDisplayAddress: h, destinationAddress: h}), plain: {4: h, 11: h}},
                {tag: "exchange name and KYC address", exchange: true,
                 query: Object.assign(send(), exchange, {exchangeHumanName: h, exchangeKYCRequired: true,
                                                         exchangeKYCAddress: h + "@x"}),
                 plain: {0: h, 31: "You might be required to submit additional information to " + h + "@x."},
                 agreement: true},
                {tag: "exchange name in the KYC row", exchange: true,
                 query: Object.assign(send(), exchange, {exchangeHumanName: h, exchangeKYCRequired: true}),
                 plain: {31: "You might be required to submit additional information to " + h + "."}},
                {tag: "exchange tickers and fee", exchange: true,
                 query: Object.assign(send(), exchange, {exchangeTargetCurrencyTicker: h, toTypeExchange: h,
                                                         fromTypeExchange: h, exchangeFeeTotal: h, exchangeFeeTotalFiat: h,
                                                         exchangeToAmountStringFormatted: h}),
                 plain: {18: " " + h + " ", 33: h + " (" + h + ")"},
                 titles: {4: "From BTC (" + h + ")", 11: "To " + h + " (" + h + ")", 18: "To amount " + h + " (" + h + ")"}},
                {tag: "network name", type: fx.ercToken, ticker: "USDT",
                 query: evm({isToken: true, transfering: "TRANSFER", transferingToNetworkName: h + "BNB Beacon", relayFee: h}),
                 plain: {12: h + "BNB Beacon", 23: h + "ETH"}},
                {tag: "token tickers", type: fx.ercToken, ticker: h,
                 query: send({ticker: h, targetWalletTicker: h, rewardAmt: "1"}), plain: {20: "0.1 " + h, 27: "0.0001 " + h},
                 titles: {}},
                {tag: "selected ticker", type: TSInfo.WT_bitCoin, ticker: h, exchange: true,
                 query: Object.assign(send(), exchange), plain: {}, titles: {4: "From " + h + " (btc)"}},
                {tag: "NFT id and contract", type: TSInfo.WT_ethereum, ticker: "ETH",
                 params: {ethereum: {currencyAddress: h}}, query: evm({isNFT: true, nftTokenAddress: h}),
                 plain: {2: "0x" + h, 21: "0x" + h}},
                {tag: "staking ids", type: TSInfo.WT_cardano, ticker: "ADA",
                 params: {cardano: {delegation: TSInfo.DT_Register | TSInfo.DT_Delegate}},
                 query: ada({delegatingAction: "delegating", registerAddress: h, poolInfo: h}), plain: {14: h, 16: h}},
                {tag: "representative", type: TSInfo.WT_cardano, ticker: "ADA",
                 query: ada({delegatingAction: "dRep", drepId: h}), plain: {7: h}},
                {tag: "token account", type: TSInfo.WT_solana, ticker: "SOL",
                 query: send({generateTokenFor: h, solanaCreateAccount: true}), plain: {6: h}},
                {tag: "contract address", type: fx.ercToken, ticker: "USDT", currencyAddress: h,
                 query: send({isCustomToken: true}), plain: {1: "0x" + h}}
            ]
        }

        function test_hostileText(data) {
            if (data.type !== undefined)
                fx.select(data.type, data.ticker)
            if (data.currencyAddress)
                Globals.selectedWalletCurrencyAddress = data.currencyAddress
            setParams(data.params)
            const review = fx.openShown(testCase, data.exchange ? fx.exchangeConfig(data.query)
                                                                : fx.deviceConfig(data.query))
            for (const n in data.plain || {}) {
                verify(fx.row(n).visible, "row " + n + " shown")
                // Rich text drops the blanks at the ends.
                compare(plainOf(fx.row(n).value).trim(), data.plain[n].trim(), "row " + n + " as read")
                verify(String(fx.row(n).value).indexOf("<img") < 0, "row " + n + ": " + fx.row(n).value)
            }
            for (const n in data.subtexts || {})
                compare(fx.row(n).subtext, data.subtexts[n])
            for (const n in data.titles || {})
                compare(fx.row(n).title, data.titles[n])
            if (data.agreement) {
                const text = fx.part("agreeText")
                verify(plainOf(text.text).indexOf("understood the " + hostile + " Terms and Conditions") >= 0,
                       plainOf(text.text))
                // The one link is the terms page.
                const links = []
                for (let y = 1; y < text.height; y += 2) {
                    for (let x = 0; x < text.width; x += 2) {
                        const link = text.linkAt(x, y)
                        if (link !== "" && links.indexOf(link) < 0)
                            links.push(link)
                    }
                }
                compare(links, [MakerConfig.makerSite + "/tsapplink/TOS_swapper.html"])
            }
            compare(review.state, "Shown")
            wait(0)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }
    }
}
