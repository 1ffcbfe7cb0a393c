import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Names from outside in the menu's texts: wallet names in the rich-text
// bodies of the password change, the verification, the erase questions and
// the withdrawal error, and currency names in the Markdown hints, show as
// written when the texts are drawn; nothing is fetched from the network.
WalletMenuCase {
    id: testCase
    name: "WalletMenuHostile"

    readonly property var names: ["<img src=x>", "<a href=x>n</a>", "[x](http://x)",
                                  "<img src=\"https://example.invalid/p.png\">"]

    // Draws a text as the popups and hints draw it and reads back what it shows.
    TextEdit {
        id: drawn
        width: 600
        readOnly: true
    }

    function shownText(text, format) {
        drawn.textFormat = format === undefined ? TextEdit.RichText : format
        drawn.text = text
        return drawn.getText(0, drawn.length)
    }

    function checkLiteral(text, name, format) {
        const seen = shownText(text, format)
        verify(seen.indexOf(name) >= 0, "'" + name + "' shown as written in: " + seen)
    }

    function init() {
        TestSupport.clearNetworkRequests()
    }

    function cleanup() {
        compare(TestSupport.networkRequests(), [])
        drawn.text = ""
    }

    function startNamed(type, name, rows) {
        const address = type === TSInfo.WT_bitCoin ? btcAddress : ethAddress
        start(type, {displayName: address, publicAddress: address, addressFull: address, walletDescription: name,
                     voted: true, extraBalances: {delegationBusy: false, stakeReward: amount("0")}}, rows)
        host.model = {publicAddress: address, displayName: address, userData: name, allAddressesRole: []}
        host.amount.stringMultiplied = "5"
    }

    function test_bodies_data() {
        return names.map(function (name) { return {tag: name, name: name} })
    }

    function test_bodies(data) {
        startNamed(TSInfo.WT_bitCoin, data.name)
        activate("changePassword")
        checkLiteral(lastShown("newPassword").bodyText, data.name)
        userCancels("newPassword")

        activate("verifyWallet")
        checkLiteral(lastShown("password").bodyText, data.name)
        userCancels("password")

        activate("eraseWallet")
        checkLiteral(lastShown("confirm").bodyText, data.name)
        userCancels("confirm")

        // A network with token kinds asks once more, with the name again.
        startNamed(TSInfo.WT_ethereum, data.name)
        activate("eraseWallet")
        checkLiteral(lastShown("confirm").bodyText, data.name)
        userConfirms("confirm")
        checkLiteral(lastShown("confirm").bodyText, data.name)
    }

    // The withdrawal error names the wallet and the parent network, whose
    // name may be a custom network's.
    function test_withdrawalError_data() {
        return names.map(function (name) { return {tag: name, name: name} })
    }

    function test_withdrawalError(data) {
        const rows = currencies()
        rows[1].name = data.name
        rows[2].stakePoolData = pools(1)
        startNamed(ercToken, data.name, rows)
        TSWallets.setRows([walletRow(TSInfo.WT_ethereum, ethAddress, ethAddress, data.name, "0"),
                           walletRow(ercToken, ethAddress, ethAddress, data.name, "5")])
        activate("withdrawRewards")
        const body = lastShown("alert").bodyText
        const seen = shownText(body)
        compare(seen.split(data.name).length - 1, 3, "twice the network, once the wallet: " + seen)
        // The help link stays the one link of the text.
        compare(body.split("<a ").length - 1, 1)
    }

    // The hints are Markdown: a network's name shows as written there too.
    function test_hints_data() {
        return names.map(function (name) { return {tag: name, name: name} })
    }

    function test_hints(data) {
        const rows = currencies()
        rows[1].name = data.name
        rows[1].isEnabled = false
        start(ercToken, {}, rows)
        const open = reveal("openParentWallet")
        mouseMove(open, 20, open.height / 2)
        const tip = findChild(open, "disabledTooltipObject")
        tryCompare(tip, "visible", true, 90000)
        checkLiteral(tip.context, data.name, TextEdit.MarkdownText)
        checkLiteral(entry("copyToNetwork").disabledTooltip, data.name, TextEdit.MarkdownText)
    }
}
