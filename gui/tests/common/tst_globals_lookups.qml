import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Globals' lookups over the wallet, currency and NFT rows, the generic row
// matcher, and the formatting helpers: address decoration, shortening,
// hexadecimal, address-type names, NFT view and parent network, token
// colours through the application's colour mapping, the emptied EOS
// transaction parameters, and a text as a screen reader is given it.
TestCase {
    id: testCase
    name: "GlobalsLookups"

    PopupHost {
        id: host
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    // Qt's own reading of a rich text as plain text, the reference the
    // screen reader's text is held to.
    TextEdit {
        id: richReference
        textFormat: Text.RichText
    }

    readonly property int ercToken: 0x23000001
    readonly property string forty: "0123456789abcdefghijABCDEFGHIJ0123456789"

    function currencyRows() {
        return [
            {type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC", parentType: TSInfo.WT_bitCoin},
            {type: TSInfo.WT_bitCoinCash, name: "Bitcoin Cash", shortName: "BCH", parentType: TSInfo.WT_bitCoinCash},
            {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH", parentType: TSInfo.WT_ethereum},
            {type: ercToken, name: "Tether", shortName: "USDT", parentType: TSInfo.WT_ethereum},
            {type: TSInfo.WT_velas, name: "Velas", shortName: "VLX", parentType: TSInfo.WT_velas},
            {type: TSInfo.WT_solana, name: "Solana", shortName: "SOL", parentType: TSInfo.WT_solana},
            {type: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA", parentType: TSInfo.WT_cardano},
            {type: TSInfo.WT_ripple, name: "XRP", shortName: "XRP", parentType: TSInfo.WT_ripple},
            {type: TSInfo.WT_kusama, name: "Kusama", shortName: "KSM", parentType: TSInfo.WT_kusama},
            {type: TSInfo.WT_polkadot, name: "Polkadot", shortName: "DOT", parentType: TSInfo.WT_polkadot}
        ]
    }

    function walletRows() {
        return [
            {walletType: TSInfo.WT_bitCoin, publicAddress: "1abc", displayName: "1abc", userData: "savings",
             domainNames: "", allAddressesRole: ["1abc"], availableAmount: 1, fullAmount: 2, extraBalances: null},
            {walletType: TSInfo.WT_ethereum, publicAddress: "ab12", displayName: "0xab12", userData: "main",
             domainNames: "me.eth", allAddressesRole: [], availableAmount: 3, fullAmount: 4, extraBalances: null},
            {walletType: ercToken, publicAddress: "ab12", displayName: "0xab12", userData: "",
             domainNames: "", allAddressesRole: [], availableAmount: 0, fullAmount: 0, extraBalances: null},
            {walletType: TSInfo.WT_ethereum, publicAddress: "cd34", displayName: "0xcd34", userData: "second",
             domainNames: "", allAddressesRole: [], availableAmount: 0, fullAmount: 0, extraBalances: null}
        ]
    }

    function initTestCase() {
        TSCurrencies.setRows(currencyRows())
        TSWallets.setRows(walletRows())
        TSNFTs.setRows([
            {walletType: TSInfo.WT_solana, collectionHash: "h1", collectionName: "Apes", collectionDescription: "d",
             collectionImageUrl: "i", collectionProjectUrl: "p", collectionSourceInfo: "s", itemTokenId: "t1",
             itemOwner: "o", itemName: "Ape 1", itemDescription: "id", itemImageUrl: "ii", itemSourceInfo: "is"}
        ])
    }

    function cleanup() {
        Globals.selectedWalletType = -1
        TSApplication.clearCalls()
    }

    function test_walletLookups() {
        compare(Globals.indexOfWallet(TSInfo.WT_ethereum, "0xab12"), 1)
        compare(Globals.indexOfWallet(TSInfo.WT_ethereum, "ffff"), -1)
        verify(Globals.userOwnsAddress("0xcd34", TSInfo.WT_ethereum))
        verify(!Globals.userOwnsAddress("cd34", TSInfo.WT_bitCoin))
        compare(Globals.findUserData("0xab12", TSInfo.WT_ethereum), "main")
        compare(Globals.findUserData("nowhere", TSInfo.WT_ethereum), "")
        // Without a type: the selected one.
        Globals.selectedWalletType = TSInfo.WT_bitCoin
        compare(Globals.findUserData("1abc"), "savings")
    }

    function test_findWallet() {
        const wallet = Globals.findWallet(TSInfo.WT_ethereum, "ab12")
        compare(wallet.type, TSInfo.WT_ethereum)
        compare(wallet.address, "ab12")
        compare(wallet.name, "main")
        compare(wallet.domainName, "me.eth")
        compare(wallet.availableAmount, 3)
        compare(wallet.fullAmount, 4)
        // findWallet takes the address as given; absence is the number -1,
        // beside findCurrency's placeholder map.
        compare(Globals.findWallet(TSInfo.WT_ethereum, "0xab12"), -1)
        compare(Globals.findWallet(TSInfo.WT_ethereum, "none"), -1)
        const currency = Globals.findCurrency(TSInfo.WT_tron)
        compare(currency.type, -1)
        compare(currency.name, "Unknown currency\u00b8 (-1)")
        compare(currency.shortName, "NON")
    }

    function test_walletsByType() {
        compare(Globals.findWalletByType(TSInfo.WT_ethereum), ["ab12", "cd34"])
        compare(Globals.findWalletByType(TSInfo.WT_tron), -1)
        compare(Globals.findTokenWallets(TSInfo.WT_ethereum, "ab12"), [2])
        compare(Globals.findTokenWallets(TSInfo.WT_ethereum, "cd34"), [])
    }

    function test_currencyLookups() {
        compare(Globals.findCurrencyIndex(TSInfo.WT_ethereum), 2)
        compare(Globals.findCurrencyIndex(TSInfo.WT_tron), -1)
        verify(Globals.isThisToken("USDT"))
        verify(!Globals.isThisToken("ETH"))
        verify(!Globals.isThisToken("BTC"))
        verify(!Globals.isThisToken("NONE"))
    }

    function test_nftLookups() {
        compare(Globals.findNFTCategoryData("h1").collectionName, "Apes")
        compare(Globals.findNFTCategoryData("h1").walletType, TSInfo.WT_solana)
        compare(Globals.findNFTCategoryData("zz"), {walletType: -1, collectionHash: "zz",
                collectionName: "Unknown NFT category, (-1)", collectionDescription: "N/A", collectionImageUrl: "",
                collectionProjectUrl: "", collectionSourceInfo: ""})
        compare(Globals.findNFTData("t1").itemName, "Ape 1")
        compare(Globals.findNFTData("t1").collectionName, "Apes")
        compare(Globals.findNFTData("t9"), {itemTokenId: "t9", collectionName: "Unknown NFT token, (-1)"})
    }

    function test_matching_data() {
        return [
            {tag: "number matches number", roles: ["type"], values: [TSInfo.WT_ethereum], row: 2},
            {tag: "text 5 is not the number 5", roles: ["type"], values: ["5"], row: undefined},
            {tag: "two roles", roles: ["type", "shortName"], values: [TSInfo.WT_ethereum, "ETH"], row: 2},
            {tag: "two roles, one differs", roles: ["type", "shortName"], values: [TSInfo.WT_ethereum, "BTC"],
             row: undefined},
            {tag: "no roles: first row", roles: [], values: [], row: 0},
            {tag: "comparator", roles: ["shortName"], values: ["usdt"],
             comparators: [function (a, b) { return a.toLowerCase() === b }], row: 3},
        ]
    }

    function test_matching(data) {
        compare(Globals.findRowIndexByMatchingArray(TSCurrencies, data.roles, data.values, data.comparators), data.row)
        if (data.roles.length === 1 && !data.comparators)
            compare(Globals.findRowIndexByMatching(TSCurrencies, data.roles[0], data.values[0]), data.row)
    }

    // A word too wide for its line in even parts, each on a line of its
    // own under what stood before it; one that fits, or is not there, as
    // it was.
    function test_inEvenLines_data() {
        const eth = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
        return [
            {tag: "fits", text: "From: " + eth, word: eth, width: 300, room: 400, result: "From: " + eth},
            {tag: "just over: halves", text: "From: " + eth + "\n(Ether)", word: eth, width: 300, room: 290,
             result: "From:\n0x9d8A62f656a8d1615C1\n294fd71e9CFb3E4855A4F\n(Ether)"},
            {tag: "odd length: the longer half first", text: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAM", word: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAM",
             width: 300, room: 200, result: "1BgGZ9tcN4rm9KBzD\nn7KprQz87SZ26SAM"},
            {tag: "near three times the room: thirds", text: eth, word: eth, width: 300, room: 110,
             result: "0x9d8A62f656a8\nd1615C1294fd71\ne9CFb3E4855A4F"},
            {tag: "not in the text", text: "From: x", word: eth, width: 300, room: 100, result: "From: x"},
            {tag: "one character", text: "x", word: "x", width: 30, room: 10, result: "x"},
        ]
    }

    function test_inEvenLines(data) {
        compare(Globals.inEvenLines(data.text, data.word, data.width, data.room), data.result)
        const parts = data.result.split("\n").filter(function (line) { return data.word.indexOf(line) >= 0 })
        if (parts.length > 1) {
            compare(parts.join(""), data.word)
            const sizes = parts.map(function (p) { return p.length })
            verify(Math.max.apply(null, sizes) - Math.min.apply(null, sizes) <= 1, sizes)
        }
    }

    // The same in a rich text: the parts joined by the markup's breaks
    // under what the text draws before them, the text around them kept, a
    // word with markup's characters found as the text holds it filtered and
    // cut in the characters it draws.
    function test_inEvenLinesRich_data() {
        const eth = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
        return [
            {tag: "fits", text: "Tx ID: " + eth, word: eth, width: 300, room: 400, result: "Tx ID: " + eth},
            {tag: "halves after the text before", text: "Tx ID: " + eth + "<br>", word: eth, width: 300, room: 290,
             result: "Tx ID:<br>0x9d8A62f656a8d1615C1<br>294fd71e9CFb3E4855A4F<br>"},
            {tag: "after a line break of its own", text: "To:<br>" + eth, word: eth, width: 300, room: 290,
             result: "To:<br>0x9d8A62f656a8d1615C1<br>294fd71e9CFb3E4855A4F"},
            {tag: "inside markup", text: "<b>" + eth + "</b>", word: eth, width: 300, room: 110,
             result: "<b>0x9d8A62f656a8<br>d1615C1294fd71<br>e9CFb3E4855A4F</b>"},
            {tag: "filtered in the text", text: "a&lt;b" + "c".repeat(30), word: "a<b" + "c".repeat(30), width: 300,
             room: 200, result: "a&lt;bcccccccccccccc<br>" + "c".repeat(16)},
            {tag: "no word", text: "Tx ID: " + eth, word: "", width: 300, room: 100, result: "Tx ID: " + eth},
            {tag: "not in the text", text: "Send", word: eth, width: 300, room: 100, result: "Send"},
            {tag: "a dollar sign kept as written", text: "$& " + eth, word: eth, width: 300, room: 290,
             result: "$&<br>0x9d8A62f656a8d1615C1<br>294fd71e9CFb3E4855A4F"},
        ]
    }

    function test_inEvenLinesRich(data) {
        compare(Globals.inEvenLinesRich(data.text, data.word, data.width, data.room), data.result)
    }

    function test_decorateAddress_data() {
        return [
            {tag: "empty", address: "", result: ""},
            {tag: "already decorated", address: "0xab12", selected: TSInfo.WT_bitCoin, result: "0xab12"},
            {tag: "forced, nothing selected", address: "ab12", force: true, result: "0xab12"},
            {tag: "forced over Bitcoin", address: "ab12", force: true, selected: TSInfo.WT_bitCoin, result: "0xab12"},
            {tag: "nothing selected", address: "ab12", result: "ab12"},
            {tag: "Bitcoin family", address: "ab12", selected: TSInfo.WT_bitCoin, result: "ab12"},
            {tag: "Bitcoin Cash", address: "ab12", selected: TSInfo.WT_bitCoinCash, result: "ab12"},
            {tag: "Ethereum selected", address: "ab12", selected: TSInfo.WT_ethereum, result: "0xab12"},
            {tag: "token of Ethereum", address: "ab12", selected: ercToken, result: "0xab12"},
            {tag: "other type given", address: "ab12", other: TSInfo.WT_ethereum, selected: TSInfo.WT_bitCoin,
             result: "0xab12"},
            {tag: "other type given, nothing selected", address: "ab12", other: TSInfo.WT_ethereum, result: "0xab12"},
            {tag: "Velas EVM", address: "ab12", selected: TSInfo.WT_velas, result: "0xab12"},
            {tag: "Velas legacy address type", address: "Vlegacy", selected: TSInfo.WT_velas,
             addressType: TSInfo.AT_VelasLegacy, result: "Vlegacy"},
        ]
    }

    function test_decorateAddress(data) {
        if (data.selected !== undefined)
            Globals.selectedWalletType = data.selected
        if (data.addressType !== undefined)
            TSApplication.setAddressType(data.address, data.addressType)
        compare(Globals.decorateAddress(data.address, data.force, data.other), data.result)
    }

    function test_limitLength_data() {
        return [
            {tag: "defaults: 15 + ... + 15", text: forty, result: "0123456789abcde...FGHIJ0123456789"},
            {tag: "zero length is 30", text: forty, length: 0, result: "0123456789abcde...FGHIJ0123456789"},
            {tag: "at the end", text: forty, length: 30, where: "end", result: "0123456789abcdefghijABCDEFGHIJ..."},
            {tag: "short enough", text: "abc", length: 3, result: "abc"},
            {tag: "one each side", text: "abc", length: 2, result: "a...c"},
            {tag: "odd length keeps one more at the tail", text: forty, length: 15, result: "0123456...23456789"},
            {tag: "missing text", text: undefined, result: ""},
        ]
    }

    function test_limitLength(data) {
        compare(Globals.limitLength(data.text, data.length, data.where), data.result)
    }

    function test_smallFormats() {
        compare(Globals.toHex(255), "0xff")
        compare(Globals.toHex(0), "0x0")
        compare(Globals.getFontedString("Font Awesome 5 Pro", "\uf00c"),
                "<span style=\"font-family: 'Font Awesome 5 Pro'\">\uf00c</span>")
        compare(Globals.getExchangeIconURL("changelly", false, false), MakerConfig.nodeService + "/assets/exchange/changelly_title.png")
        compare(Globals.getExchangeIconURL("changelly", true, true), MakerConfig.nodeService + "/assets/exchange/changelly_i_inline.png")
    }

    function test_translateAddressType_data() {
        return [
            {tag: "P2SH", type: TSInfo.AT_PSH, name: "Compatibility Segwit (P2SH/P2WPKH)"},
            {tag: "BCH new", type: TSInfo.AT_BCHPKH, name: "Bitcoin Cash New format"},
            {tag: "PKH under Velas", type: TSInfo.AT_PKH, selected: TSInfo.WT_velas, name: "Velas EVM"},
            {tag: "PKH under Bitcoin", type: TSInfo.AT_PKH, selected: TSInfo.WT_bitCoin, name: "Legacy (P2PKH)"},
            {tag: "PKH otherwise", type: TSInfo.AT_PKH, selected: TSInfo.WT_ethereum, name: "Legacy (P2PKH)"},
            {tag: "P2WPKH", type: TSInfo.AT_P2WPKH, name: "Native Segwit Pubkey Hash (P2WPKH)"},
            {tag: "Byron", type: TSInfo.AT_CardanoByron, name: "Byron"},
            {tag: "Shelley", type: TSInfo.AT_CardanoShelley, name: "Shelley"},
            {tag: "XAddress", type: TSInfo.AT_XRipple, name: "XAddress"},
            {tag: "Solana", type: TSInfo.AT_Solana, name: "Solana"},
            {tag: "Solana token", type: TSInfo.AT_SolanaToken, name: "Solana Token"},
            {tag: "Velas legacy", type: TSInfo.AT_VelasLegacy, name: "Velas Legacy"},
            {tag: "unknown 7", type: 7, name: "Unknown Type(0x7)"},
            {tag: "unknown 26", type: 26, name: "Unknown Type(0x1a)"},
        ]
    }

    function test_translateAddressType(data) {
        if (data.selected !== undefined)
            Globals.selectedWalletType = data.selected
        compare(Globals.translateAddressType(data.type), data.name)
    }

    function test_nftEnabled_data() {
        return [
            {tag: "nothing selected", type: -1, enabled: false},
            {tag: "Ethereum", type: TSInfo.WT_ethereum, enabled: true},
            {tag: "token", type: ercToken, enabled: false},
            {tag: "Solana", type: TSInfo.WT_solana, enabled: true},
            {tag: "Cardano", type: TSInfo.WT_cardano, enabled: true},
            {tag: "Velas counts as Ethereum", type: TSInfo.WT_velas, enabled: true},
            {tag: "Bitcoin", type: TSInfo.WT_bitCoin, enabled: false},
            {tag: "custom EVM network", type: TSInfo.BT_ethereumCustom, enabled: false},
        ]
    }

    function test_nftEnabled(data) {
        Globals.selectedWalletType = data.type
        compare(Globals.nftEnabled(), data.enabled)
    }

    function test_parentNetwork_data() {
        return [
            {tag: "Kusama", type: TSInfo.WT_kusama, name: "AssetHub Kusama"},
            {tag: "Polkadot", type: TSInfo.WT_polkadot, name: "AssetHub Polkadot"},
            {tag: "token's chain", type: ercToken, name: "Ethereum"},
            {tag: "chain itself", type: TSInfo.WT_solana, name: "Solana"},
        ]
    }

    function test_parentNetwork(data) {
        compare(Globals.parentNetwork(data.type), data.name)
    }

    function test_supportedTokenType() {
        Globals.selectedWalletType = TSInfo.WT_solana
        compare(Globals.supportedTokenType(), "")
        Globals.selectedWalletType = TSInfo.WT_ethereum
        compare(Globals.supportedTokenType(), "(ERC-721)")
    }

    function test_currencyColors() {
        const table = Colors.currencyColor
        compare(Globals.getCurrencyColor(""), table["default"])
        compare(Globals.getCurrencyColor("btc"), table.btc)
        compare(Globals.getCurrencyColor("nosuch"), table["default"])
        // Token keys go to the application's mapping with the palette; the
        // mapping hands out its entries in turn and keeps the first one.
        const first = Globals.getCurrencyColor("a_token")
        Globals.getCurrencyColor("b_token")
        compare(Globals.getCurrencyColor("a_token"), first)
        const calls = TSApplication.callsOf("cachedMapping")
        compare(calls.length, 3)
        compare(calls[0][0], "a_token")
        compare(calls[0][1], table.tokens)
        compare(first, table.tokens[0])
        // The same mapping over a palette of distinct entries.
        const palette = ["#000001", "#000002", "#000003"]
        compare(TSApplication.cachedMapping("x_token", palette), palette[2])
        compare(TSApplication.cachedMapping("y_token", palette), palette[0])
        compare(TSApplication.cachedMapping("x_token", palette), palette[2])
    }

    function test_sharedValues() {
        compare(Globals.one.stringMultiplied, "1")
        compare(Globals.ethereumMultiplier.stringMultiplied, "1000000000000000000")
        compare(Globals.gweiMultiplier.stringMultiplied, "1000000000")
        verify(Globals.localizedDecimal.length === 1)
    }

    function test_clearEOSTransaction() {
        const eos = TSTransactionParameters.eos
        eos.destination = "alice"
        eos.memo = "m"
        eos.destinationOwner = "o"
        eos.destinationActive = "a"
        eos.netStake = 5
        eos.cpuStake = 6
        eos.ramValue = 7
        eos.ramBytesValue = 8
        eos.amount = Globals.one.number
        Globals.clearEOSTransaction()
        compare(eos.destination, "")
        compare(eos.memo, "")
        compare(eos.destinationOwner, "")
        compare(eos.destinationActive, "")
        compare(eos.netStake, 0)
        compare(eos.cpuStake, 0)
        compare(eos.ramValue, 0)
        compare(eos.ramBytesValue, 0)
        compare(valueComponent.createObject(testCase, {number: eos.amount}).stringMultiplied, "0")
    }

    // A rich text reaches a reader as the words Qt's document shows of it,
    // white space as one space; a plain text keeps its characters.
    function test_readerText_data() {
        return [
            {tag: "line break and bold", text: "<b>Enter the wallet password for</b>:<br>bc1qxyz"},
            {tag: "entities", text: "1 &lt; 2 &amp;&amp; 3 &gt; 2, &quot;quoted&quot; &#8364;5 &#x20AC;6"},
            {tag: "an entity written out", text: "&amp;lt;b&amp;gt;"},
            {tag: "link", text: "Read <a style=\"color: #fff\" href=\"https://tessaro.example\">the terms</a> first."},
            {tag: "paragraphs", text: "<p>First</p><p>Second</p>"},
            {tag: "no break space", text: "0.1&nbsp;BTC"},
            {tag: "plain", text: "Sign in to Walk Site"},
        ]
    }

    function test_readerText(data) {
        richReference.text = data.text
        const reference = richReference.getText(0, richReference.length).replace(/[\s\u2028\u2029]+/g, " ").trim()
        compare(Globals.readerText(data.text), reference)
    }

    function test_readerTextOfNothing() {
        compare(Globals.readerText(undefined), "")
        compare(Globals.readerText(null), "")
        compare(Globals.readerText(""), "")
    }
}
