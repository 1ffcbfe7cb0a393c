import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Names from outside (wallet names from the device, a custom token's
// name, a network named by the user) in the panel's tiles and notices and
// the full list's rows and title: shown as written, and nothing loads.
WalletListsCase {
    id: hostileCase
    name: "WalletListsHostile"

    readonly property var hostile: ["<img src=x>", "<a href=\"https://example.com/x\">n</a>", "[x](http://example.com/x)",
                                    "<img src=\"https://example.com/p.png\">"]

    function hostileWallets() {
        const addresses = ["1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T",
                           "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"]
        return hostile.map(function (name, i) { return walletRow(ercToken, addresses[i], name, "1") })
    }

    function named(items) {
        return items.map(function (item) { return findChild(item, "name") })
    }

    function test_tilesRowsAndTitle() {
        // The token's and its network's names are the user's (a custom token
        // on a custom network).
        const extra = {}
        extra[ercToken] = {name: hostile[0]}
        extra[TSInfo.WT_ethereum] = {name: hostile[1]}
        make(ercToken, hostileWallets(), extra)
        const tileNames = named(tiles(4))
        compare(tileNames.map(function (t) { return t.text }).sort(), hostile.slice().sort())
        for (const text of tileNames)
            compare(text.textFormat, Text.PlainText)

        showList()
        const rowNames = named(rows(4))
        compare(rowNames.map(function (t) { return t.text }).sort(), hostile.slice().sort())
        for (const text of rowNames)
            compare(text.textFormat, Text.PlainText)
        const title = findChild(fullList, "typeName")
        compare(title.text, hostile[0])
        compare(title.textFormat, Text.PlainText)
        wait(50)
        compare(TestSupport.networkRequests(), [])
    }

    // The token notice is rich text: the names enter it escaped.
    function test_tokenNotice() {
        const extra = {}
        extra[ercToken] = {name: hostile[0], shortName: hostile[2]}
        extra[TSInfo.WT_ethereum] = {name: hostile[1], shortName: hostile[3]}
        make(ercToken, hostileWallets(), extra)
        click(findChild(panel, "addButton"))
        const body = lastShown("alert").bodyText
        for (const name of [hostile[0], hostile[1], hostile[3]])
            verify(body.indexOf(Globals.filterHTMLUserInput(name)) >= 0, name)
        verify(body.indexOf("<img") < 0 && body.indexOf("<a ") < 0, body)
        // The tooltip of the NFT button is Markdown.
        Globals.selectWallet(TSInfo.WT_ethereum, true, true)
        compare(findChild(panel, "nftButton").tooltipText,
                "Manage all " + Globals.filterMarkdownUserInput(hostile[1].toUpperCase()) + " NFTs")
        compare(TestSupport.networkRequests(), [])
    }
}
