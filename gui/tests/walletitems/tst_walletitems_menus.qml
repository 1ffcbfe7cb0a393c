import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Which menu the tile and the row carry, and the private-key reveal of the
// reduced menu: the timed confirmation, the password, the device alert,
// the device call and the password overwritten right after it.
WalletItemsCase {
    name: "WalletItemsMenus"

    // `tile` and `row`: which menu each shows.
    function test_whichMenu_data() {
        return [
            {tag: "bitcoin", type: TSInfo.WT_bitCoin, extra: {}, tile: "walletMenu", row: "walletMenu"},
            {tag: "eos", type: TSInfo.WT_eos, extra: {}, tile: "reducedMenu", row: "walletMenu"},
            {tag: "removed", type: TSInfo.WT_bitCoin, extra: {isRemoved: true}, tile: "reducedMenu", row: "reducedMenu"},
            {tag: "removed eos", type: TSInfo.WT_eos, extra: {isRemoved: true}, tile: "reducedMenu", row: "reducedMenu"}
        ]
    }

    function test_whichMenu(data) {
        for (const asRow of [false, true]) {
            start(data.type, walletRow(data.type, "account1", "account1", "Wallet", "1000"), asRow, data.extra)
            const expected = asRow ? data.row : data.tile
            const other = expected === "walletMenu" ? "reducedMenu" : "walletMenu"
            verify(part(expected).visible, expected + (asRow ? " row" : " tile"))
            verify(!part(other).visible, other + (asRow ? " row" : " tile"))
            if (asRow && expected === "reducedMenu") {
                // Only the reduced menu's icon in the action row.
                compare(["send", "trade", "receive"].filter(function (n) { return part(n).visible }), [])
                verify(part("reducedMenu").opensLeft)
            }
        }
    }

    function openReduced() {
        const reduced = part("reducedMenu")
        click(reduced)
        const popup = findChild(reduced, "moreMenu")
        tryCompare(popup, "opened", true, 90000)
        waitForItemPolished(findChild(popup.contentItem, "columnLayout"), 90000)
        return findChild(reduced, "revealPrivateKey")
    }

    // A view-only device is offered no entry: the menu opens empty.
    function test_viewOnlyNoEntry_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_viewOnlyNoEntry(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"), data.asRow,
              {isRemoved: true})
        Globals.isViewOnlyMode = true
        const entry = openReduced()
        verify(!entry.visible)
        compare(entry.text, "Reveal private key")
    }

    // The whole reveal from the tile's and the row's reduced menu, and a
    // cancel at each step.
    function test_reveal_data() {
        return [
            {tag: "tile", asRow: false, type: TSInfo.WT_bitCoin, extra: {isRemoved: true}},
            {tag: "eos tile", asRow: false, type: TSInfo.WT_eos, extra: {}},
            {tag: "row", asRow: true, type: TSInfo.WT_bitCoin, extra: {isRemoved: true}}
        ]
    }

    function test_reveal(data) {
        start(data.type, walletRow(data.type, "pubkey1", "display1", "Savings", "1000"), data.asRow, data.extra)
        const entry = openReduced()
        verify(entry.visible)
        mouseMove(entry, 20, entry.height / 2)
        compare(entry.fgColor, Colors.white)
        click(entry, 20, entry.height / 2)
        verify(!findChild(part("reducedMenu"), "moreMenu").visible, "the menu closes first")
        const confirm = lastShown("confirm")
        compare(confirm.titleText, "Confirm")
        compare(confirm.bodyText, "Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.")
        compare(confirm.timedConfirm, true)
        compare(shows("password"), [])
        userConfirms("confirm")

        const prompt = lastShown("password")
        compare(prompt.titleText, "REVEAL WALLET")
        compare(prompt.bodyText, "To reveal the private key of this wallet you will need to enter its password.")
        compare(prompt.sequenced, true)
        compare(prompt.query, {type: Globals.selectedWalletType, address: "pubkey1", hint: "Wallet password:"})
        compare(TSWallets.callsOf("displayPrivateKey"), [])

        // A password typed as the field holds it: the callback's own string.
        const typed = ["se", "cret"].join("")
        userConfirms("password", [typed, prompt.query])
        const alert = lastShown("alert")
        compare(alert.titleText, "Device action required")
        compare(alert.bodyText, "Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet.")
        compare(alert.inverted, true)
        compare(alert.closable, false)
        compare(Handlers.unclosableSetDataPopup, popup("alert"))
        compare(TSWallets.callsOf("displayPrivateKey"), [[Globals.selectedWalletType, "pubkey1", "secret"]])
        // The device got the password; then it was overwritten, once.
        compare(TSApplication.callsOf("wipe"), [[6]])
        verify(typed !== "secret", "the typed string reads changed")
        compare(host.clicks, [])
    }

    function test_revealCancelled_data() {
        return [
            {tag: "at the confirmation", step: 0},
            {tag: "at the password", step: 1}
        ]
    }

    function test_revealCancelled(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"), false,
              {isRemoved: true})
        const entry = openReduced()
        click(entry, 20, entry.height / 2)
        if (data.step === 1) {
            userConfirms("confirm")
            userCancels("password")
        } else {
            userCancels("confirm")
            compare(shows("password"), [])
        }
        compare(shows("alert").filter(function (a) { return a.titleText === "Device action required" }), [])
        compare(TSWallets.callsOf("displayPrivateKey"), [])
        compare(TSApplication.callsOf("wipe"), [])
        compare(Handlers.unclosableSetDataPopup, null)
    }
}
