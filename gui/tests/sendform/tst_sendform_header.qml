import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The rows above the recipient: the exchange offer (rate or the offer's own
// text, fixed or floating, the provider's logo), the NFT's token id in its
// four forms, the stake pool, the warning line's links, and names from
// outside shown as they are written.
Item {
    id: top
    width: 800
    height: 1000

    FormFixture {
        id: fx
    }

    TestCase {
        id: testCase
        name: "SendFormHeader"
        when: windowShown

        function init() {
            fx.reset()
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
        }

        function cleanup() {
            fx.clear()
        }

        function part(name) {
            return fx.part(name)
        }

        function openExchange(extra) {
            const query = Object.assign({reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1,
                                         exchangeRateStringMultiplied: "25000000000000000000"}, extra || {})
            fx.openShown(testCase, TSInfo.WT_bitCoin, query)
        }

        function test_offerKind_data() {
            return [
                {tag: "fixed", extra: {exchangeOfferType: TSInfo.EOT_Fixed}, label: "FIXED", fixed: true},
                {tag: "floating", extra: {exchangeOfferType: TSInfo.EOT_Floating}, label: "FLOATING", fixed: false},
                {tag: "invalid", extra: {exchangeOfferType: TSInfo.EOT_Invalid}, label: "FLOATING", fixed: false},
                {tag: "an unknown kind", extra: {exchangeOfferType: 77}, label: "FLOATING", fixed: false},
                {tag: "no kind", extra: {}, label: "FLOATING", fixed: false}
            ]
        }

        function test_offerKind(data) {
            openExchange(data.extra)
            compare(part("delegateRoot").exchangeFixed, data.fixed)
            compare(part("fixedLabel").text, data.label)
        }

        // The rate in the target's units with the ticker, or the offer's own
        // text unchanged; no logo without a provider.
        function test_offerText() {
            openExchange()
            compare(part("leftText").text, "25 BTC")
            compare(part("delegateRoot").height, 50)
            compare(part("logo").source.toString(), "")
            fx.close(testCase)
            openExchange({textToShow: "1 BTC ≈ 25 ETH"})
            compare(part("leftText").text, "1 BTC ≈ 25 ETH")
        }

        function test_tokenId_data() {
            return [
                {tag: "EVM with a name", wallet: TSInfo.WT_ethereum, query: {reason: "NFT", tokenId: "1f", nftname: "Ape"},
                 text: "Token ID: 0x1f (Ape)"},
                {tag: "EVM without a name", wallet: TSInfo.WT_ethereum, query: {reason: "NFT", tokenId: "1f"},
                 text: "Token ID: 0x1f"},
                {tag: "another chain's id as given", wallet: TSInfo.WT_solana,
                 query: {reason: "NFT", tokenId: "Mint11Ab", nftname: ""}, text: "Token ID: Mint11Ab"},
                {tag: "a WalletConnect NFT", wallet: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", isNFT: true, walletConnect: true}, erc721: "31", text: "1f"}
            ]
        }

        function test_tokenId(data) {
            if (data.erc721) {
                TSTransactionParameters.ethereum.currencyType = TSInfo.CCT_Erc721
                TSTransactionParameters.ethereum.amount = fx.amount(data.erc721)
            }
            fx.openShown(testCase, data.wallet, data.query)
            compare(part("nftTokenAddress").visible, true)
            compare(part("nftTokenAddress").text, data.text)
            compare(part("nftTokenAddress").textFormat, Text.PlainText)
        }

        function test_pool_data() {
            return [
                {tag: "named", query: {poolName: "Pool A", poolID: "pool1"}, text: "To pool name:\nPool A"},
                {tag: "N/A", query: {poolName: "N/A", poolID: "pool1"}, text: "To pool ID:\npool1"},
                {tag: "missing", query: {poolID: "pool1"}, text: "To pool ID:\npool1"}
            ]
        }

        function test_pool(data) {
            fx.openShown(testCase, TSInfo.WT_cardano, Object.assign({reason: "Delegating"}, data.query))
            compare(part("addressPool").visible, true)
            compare(part("addressPool").text, data.text)
        }

        // The pool row's own rule, before a description rewrites it.
        function test_poolRule() {
            fx.form.query = {poolName: "N/A", poolID: "pool7"}
            compare(part("addressPool").text, "To pool ID:\npool7")
            fx.form.query = {poolID: "pool7"}
            compare(part("addressPool").text, "To pool ID:\npool7")
            fx.form.query = {poolName: "Pool B", poolID: "pool7"}
            compare(part("addressPool").text, "To pool name: \nPool B")
        }

        function test_warningLinks_data() {
            return [
                {tag: "the maker's page", link: MakerConfig.walletConnectPage, opened: [MakerConfig.walletConnectPage],
                 asked: false},
                {tag: "an outside page", link: "https://elsewhere.example/x", opened: [], asked: true},
                {tag: "a look-alike of the maker's site", link: MakerConfig.makerSite + ".example.org/x", opened: [],
                 asked: true},
                {tag: "a script", link: "javascript:alert(1)", opened: [], asked: false}
            ]
        }

        // A link in the warning leaves through the one door: the maker's own
        // pages at once, outside ones once the user confirms, nothing else.
        function test_warningLinks(data) {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "WalletConnect", wc_name: "Dapp"})
            compare(part("warning").textFormat, Text.RichText)
            part("warning").linkActivated(data.link)
            compare(TestSupport.openedUrls(), data.opened)
            compare(fx.shows("confirm").length, data.asked ? 1 : 0)
            if (!data.asked)
                return
            compare(fx.lastShow("confirm").titleText, "Open link")
            fx.lastShow("confirm").confirmCallback()
            compare(TestSupport.openedUrls(), [data.link])
        }

        // Names from outside as the rows show them: as written, in plain
        // text rows, and nothing fetched.
        function test_hostileNames() {
            const hostile = "<img src=\"http://127.0.0.1:9/x.png\"><a href=\"https://evil.example\">x</a>[y](http://evil.example)"
            fx.openShown(testCase, TSInfo.WT_ethereum,
                         {reason: "NFT", tokenId: "1f", nftname: hostile, walletName: hostile})
            compare(part("addressFrom").text, "Wallet: 0x" + fx.ethAddress + "\n(" + hostile + ")")
            compare(part("nftTokenAddress").text, "Token ID: 0x1f (" + hostile + ")")
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Delegating", poolName: hostile, poolID: "pool1"})
            compare(part("addressPool").text, "To pool name:\n" + hostile)
            fx.close(testCase)
            openExchange({textToShow: hostile})
            compare(part("leftText").text, hostile)
            for (const name of ["addressFrom", "nftTokenAddress", "addressPool", "leftText", "fixedLabel"])
                compare(part(name).textFormat, Text.PlainText, name)
            wait(0)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }

        // The Bitcoin wallet's ticker as a custom token could name it: the
        // titles show it as written.
        function test_hostileTicker() {
            const rows = fx.currencyRows()
            rows[0].shortName = "<b>B</b>&amp;"
            TSCurrencies.setRows(rows)
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            compare(part("titleNew").titleUpperText, "<b>B</b>&amp;")
            compare(fx.form.titleText, "")
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "exchange", toCurrency: TSInfo.WT_ethereum,
                                                        currencyIndex: 1})
            compare(part("title").titleText, "Send <b>B</b>&amp;")
            wait(0)
            compare(TestSupport.networkRequests(), [])
        }
    }
}
