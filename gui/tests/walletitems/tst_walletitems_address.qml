import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The name and address lines: what is shown and copied, the copy tooltips'
// texts as the pointer comes and goes, and the bounty wallet's warning.
WalletItemsCase {
    name: "WalletItemsAddress"

    PopupFrame {
        id: frame
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {}
    }

    SignalSpy {
        id: shownSpy
        signalName: "fullyShown"
    }

    // Shown and copied whole and decorated: an Ethereum address gets its
    // "0x" once; a long one is cut in the middle on screen only.
    function test_copied_data() {
        const longAddress = "addr1" + "q".repeat(90) + "end"
        const rows = [
            {tag: "ethereum", type: TSInfo.WT_ethereum, address: ethAddress, shown: "0x" + ethAddress},
            {tag: "ethereum with 0x", type: TSInfo.WT_ethereum, address: "0x" + ethAddress, shown: "0x" + ethAddress},
            {tag: "bitcoin", type: TSInfo.WT_bitCoin, address: btcAddress, shown: btcAddress},
            {tag: "eos account", type: TSInfo.WT_eos, address: "myaccount123", shown: "myaccount123"},
            {tag: "long", type: TSInfo.WT_cardano, address: longAddress, shown: longAddress, elided: true}
        ]
        const out = []
        for (const r of rows) {
            out.push(Object.assign({}, r, {tag: r.tag + " tile icon", asRow: false, area: "addressCopyToClipboard"}))
            out.push(Object.assign({}, r, {tag: r.tag + " tile text", asRow: false, area: "addressText"}))
            out.push(Object.assign({}, r, {tag: r.tag + " row icon", asRow: true, area: "addressCopyToClipboard"}))
        }
        return out
    }

    function test_copied(data) {
        start(data.type, walletRow(data.type, data.address, data.address, "Wallet", "1000"), data.asRow)
        const text = part("addressText")
        compare(text.text, data.shown)
        if (data.elided)
            verify(text.truncated, "cut in the middle")
        TSApplication.clipboard = "before"
        click(part(data.area))
        compare(TSApplication.clipboard, data.shown)
        compare(shows("confirm"), [])
    }

    // The address text's click area covers its whole width: a click right
    // of a short address copies it.
    function test_tileClickBesideAddress() {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, "1short", "1short", "Wallet", "1000"))
        const text = part("addressText")
        verify(text.implicitWidth < text.width - 20)
        TSApplication.clipboard = "before"
        click(text, text.width - 5, text.height / 2)
        compare(TSApplication.clipboard, "1short")
    }

    // The tile's tooltip cycle: the hover text on entering, "COPIED!" after
    // a click until the pointer leaves, the hover text again on the next
    // entry (the icon's naming an account on EOS).
    function test_tileTooltipCycle_data() {
        return [
            {tag: "icon", type: TSInfo.WT_bitCoin, area: "addressCopyToClipboard", tip: "addressCopyTooltip",
             hoverText: "Click here to copy address"},
            {tag: "text", type: TSInfo.WT_bitCoin, area: "addressText", tip: "addressCopyTooltip1",
             hoverText: "Click here to copy address"},
            {tag: "eos icon", type: TSInfo.WT_eos, area: "addressCopyToClipboard", tip: "addressCopyTooltip",
             hoverText: "Click here to copy account name"},
            {tag: "eos text", type: TSInfo.WT_eos, area: "addressText", tip: "addressCopyTooltip1",
             hoverText: "Click here to copy address"}
        ]
    }

    function test_tileTooltipCycle(data) {
        start(data.type, walletRow(data.type, "account1", "account1", "Wallet", "1000"))
        const area = part(data.area)
        const tip = part(data.tip)
        compare(hover(area, tip), data.hoverText)
        click(area)
        tryCompare(tip, "context", "COPIED!", 90000)
        verify(tip.visible)
        click(area)
        compare(tip.context, "COPIED!")
        away()
        tryCompare(tip, "visible", false, 90000)
        compare(hover(area, tip), data.hoverText)
    }

    // The row's: "COPY ADDRESS", "COPIED!" after clicks, "COPY ADDRESS" once
    // the tooltip has hidden and shown again.
    function test_rowTooltipCycle() {
        start(TSInfo.WT_eos, walletRow(TSInfo.WT_eos, "account1", "account1", "Wallet", "1000"), true)
        const area = part("addressCopyToClipboard")
        const tip = part("addressCopyTooltip")
        compare(hover(area, tip), "COPY ADDRESS")
        click(area)
        compare(tip.context, "COPIED!")
        click(area)
        compare(tip.context, "COPIED!")
        verify(tip.visible)
        away()
        tryCompare(tip, "visible", false, 90000)
        compare(hover(area, tip), "COPY ADDRESS")
    }

    // The row's address text shows the whole address above only while it
    // is cut; a click on it copies nothing.
    function test_rowAddressTooltip_data() {
        return [
            {tag: "fits", address: btcAddress, tip: ""},
            {tag: "long", address: "addr1" + "q".repeat(90) + "end", tip: "addr1" + "q".repeat(90) + "end"}
        ]
    }

    function test_rowAddressTooltip(data) {
        start(TSInfo.WT_cardano, walletRow(TSInfo.WT_cardano, data.address, data.address, "Wallet", "1000"), true)
        const text = part("addressText")
        compare(hover(text, findChild(text, "maAddrTooltip")), data.tip)
        TSApplication.clipboard = "before"
        click(text)
        compare(TSApplication.clipboard, "before")
    }

    // The name: a click asks for the name editor, unless the currency is
    // removed, when it neither acts nor shows its hint; the row's name
    // only points a hand while cut.
    function test_nameClick_data() {
        return [
            {tag: "supported", removed: false, codes: ["userData"], tip: "Click here to edit wallet name"},
            {tag: "removed", removed: true, codes: [], tip: ""}
        ]
    }

    function test_nameClick(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"), false,
              {isRemoved: data.removed})
        const name = part("name")
        compare(hover(name, part("userDataTooltip")), data.tip)
        compare(part("userDataMA").cursorShape, data.removed ? Qt.ArrowCursor : Qt.PointingHandCursor)
        click(name)
        compare(host.clicks, data.codes)
        // The copy still works.
        click(part("addressCopyToClipboard"))
        compare(TSApplication.clipboard, btcAddress)
    }

    function test_rowName() {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "W".repeat(80), "1000"), true)
        const name = part("name")
        verify(name.truncated)
        verify(findChild(name, "netAddr").enabled)
        click(name)
        compare(host.clicks, [])
        item.walletDescription = "Short"
        verify(!findChild(name, "netAddr").enabled)
    }

    // A name too long for its line is cut inside the tile (or the row's
    // name column) and the tooltip over it holds the whole name as written,
    // over the tile's hint to edit it; a name that fits shows whole, with
    // the hint alone. A removed currency's tile offers no edit, but a cut
    // name still shows whole in its tooltip.
    function test_longName_data() {
        const longName = "Savings for the *house* [by the lake](http://x) <b>" + "and more ".repeat(12) + "</b> end"
        const hint = "Click here to edit wallet name"
        return [
            {tag: "tile, fits", asRow: false, name: "Savings", cut: false, tip: hint},
            {tag: "tile, long", asRow: false, name: longName, cut: true, tip: longName + "\u2029" + hint},
            {tag: "tile of a removed currency, long", asRow: false, name: longName, cut: true, removed: true, tip: longName},
            {tag: "row, fits", asRow: true, name: "Savings", cut: false, tip: ""},
            {tag: "row, long", asRow: true, name: longName, cut: true, tip: longName}
        ]
    }

    function test_longName(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, data.name, "1000"), data.asRow,
              {isRemoved: !!data.removed})
        const name = part("name")
        compare(name.text, data.name)
        compare(name.truncated, data.cut)
        verify(name.contentWidth <= name.width + 0.5, name.contentWidth + " in " + name.width)
        const right = name.mapToItem(item, name.width, 0).x
        if (data.asRow) {
            // Within its column, left of the status icons.
            compare(name.width, host.tableHeaders.get(2).tableSize)
            verify(right <= part("statusRow").mapToItem(item, 0, 0).x, right)
        } else {
            // Within the tile's content, 15 from its edges.
            verify(name.mapToItem(item, 0, 0).x >= 15 && right <= item.width - 15, right + " in " + item.width)
        }
        const tip = part(data.asRow ? "nameTooltip" : "userDataTooltip")
        compare(shownMarkdown(hover(name, tip)), data.tip)
        if (data.tip !== "")
            verify(tip.visible)
    }

    // The domain line takes its height with or without a name; the glyph
    // follows the name directly.
    function test_domainLine_data() {
        return [
            {tag: "none", domains: [], lookup: true, text: "", glyph: false},
            {tag: "one", domains: [{name: "savings.crypto"}], lookup: true, text: "savings.crypto", glyph: true},
            {tag: "lookup off", domains: [{name: "savings.crypto"}], lookup: false, text: "", glyph: false}
        ]
    }

    function test_domainLine(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000",
                                           {domainNames: data.domains}))
        AppSettings.addressDomainLookup = data.lookup
        compare(part("domain").text, data.text)
        compare(part("domainGlyph").visible, data.glyph)
        compare(part("domainLine").height, 15)
        if (data.glyph)
            compare(part("domainGlyph").x, part("domain").width)
    }

    // The bounty wallet: "COPIED!" at once, the clipboard only on confirm,
    // with the warning in front; cancel copies nothing; one character
    // different is an ordinary address.
    function test_bounty_data() {
        const bounty = TSWallets.bountyAddress
        return [
            {tag: "tile icon", address: bounty, asRow: false, area: "addressCopyToClipboard", tip: "addressCopyTooltip", warned: true},
            {tag: "tile text", address: bounty, asRow: false, area: "addressText", tip: "addressCopyTooltip1", warned: true},
            {tag: "row icon", address: bounty, asRow: true, area: "addressCopyToClipboard", tip: "addressCopyTooltip", warned: true},
            {tag: "one character off", address: bounty.substring(0, bounty.length - 1) + "Z", asRow: false,
             area: "addressCopyToClipboard", tip: "addressCopyTooltip", warned: false},
            {tag: "case differs", address: bounty.toLowerCase(), asRow: true, area: "addressCopyToClipboard",
             tip: "addressCopyTooltip", warned: false}
        ]
    }

    function test_bounty(data) {
        verify(TSWallets.bountyAddress !== "")
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, data.address, data.address, "Bounty", "1000"), data.asRow)
        TSApplication.clipboard = "before"
        const area = part(data.area)
        hover(area, part(data.tip))
        tryVerify(function () { return part(data.tip).visible }, 90000)
        click(area)
        compare(part(data.tip).context, "COPIED!")
        if (!data.warned) {
            compare(TSApplication.clipboard, data.address)
            compare(shows("confirm"), [])
            return
        }
        compare(TSApplication.clipboard, "before")
        const config = lastShown("confirm")
        // No choice never to be asked again: only what the copy gives and
        // the registry's default button text.
        compare(Object.keys(config).filter(function (k) { return k !== "okButtonText" }).sort(),
                ["bodyText", "confirmCallback", "timedConfirm", "titleText"])
        compare(config.titleText, "WARNING")
        compare(config.bodyText, "You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!")
        compare(config.timedConfirm, true)
        userCancels("confirm")
        compare(TSApplication.clipboard, "before")
        click(area)
        userConfirms("confirm")
        compare(TSApplication.clipboard,
                "THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: " + data.address)
    }

    // On the real confirmation the copy waits for its 3 s countdown.
    function test_bountyConfirmWaits() {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, TSWallets.bountyAddress, TSWallets.bountyAddress,
                                           "Bounty", "1000"))
        frame.reset()
        const confirm = frame.host.add(confirmComponent, "confirm")
        frame.made = [confirm]
        shownSpy.target = confirm
        shownSpy.clear()
        TSApplication.clipboard = "before"
        click(part("addressCopyToClipboard"))
        tryCompare(shownSpy, "count", 1, 90000)
        const button = findChild(findChild(findChild(confirm, "confirmButton"), "actionButton"), "button")
        verify(button.btnDisabled, "usable at once")
        click(button)
        compare(TSApplication.clipboard, "before")
        tryCompare(button, "btnDisabled", false, 90000)
        click(button)
        tryCompare(TSApplication, "clipboard",
                   "THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: " + TSWallets.bountyAddress, 90000)
        frame.clear()
        popups.loadAll()
    }
}
