import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The receive popup's addresses on the harness's wallets: what each kind of
// wallet shows and offers, picking a type, reopening for another wallet,
// the bounty wallet's warning and copying.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: receiveComponent
        PopupReceive {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {}
    }

    Component {
        id: passwordComponent
        PopupPasswordGeneric {}
    }

    ReceiveCase {
        id: testCase
        name: "ReceiveAddresses"
        frame: frame
        receiveComponent: receiveComponent
        alertComponent: alertComponent
        passwordComponent: passwordComponent

        function init() { setUpPopups() }
        function cleanup() {
            Globals.scaleRatio = 1
            Globals.pixelScaleFactor = 1
            tearDownPopups()
        }

        function typeNames() {
            const box = part(receive, "currencyList")
            const names = []
            for (let i = 0; i < box.count; ++i)
                names.push(box.textAt(i))
            return names
        }

        function notes() {
            return part(receive, "addressFromLabel2").text
        }

        // What each kind of wallet shows once the popup is fully shown.
        function test_addresses_data() {
            return [
                {tag: "one address: no type box", type: TSInfo.WT_bitCoin, forms: [form(btc1, TSInfo.AT_PKH)],
                 shown: btc1, combo: false, names: [], nft: false},
                {tag: "bitcoin: three types in order", type: TSInfo.WT_bitCoin, forms: bitcoinForms(), shown: btc1,
                 combo: true, nft: false,
                 names: ["Legacy (P2PKH)", "Compatibility Segwit (P2SH/P2WPKH)", "Native Segwit Pubkey Hash (P2WPKH)"]},
                {tag: "ripple: the X-address is not offered", type: TSInfo.WT_ripple,
                 forms: [form(xrp, 0), form(xrpX, TSInfo.AT_XRipple)], shown: xrp, combo: false,
                 names: ["Unknown Type(0x0)"], nft: false},
                {tag: "cardano: Shelley at index 1", type: TSInfo.WT_cardano, forms: cardanoForms(), shown: shelley,
                 combo: true, names: ["Byron", "Shelley"], index: 1, nft: false, shelleyNote: true},
                {tag: "ethereum: 0x, lower case, NFT sentence", type: TSInfo.WT_ethereum,
                 forms: [form(eth, TSInfo.AT_PKH)], shown: "0x" + eth.toLowerCase(), combo: false, names: [],
                 nft: true},
                {tag: "erc-20 token: no NFT sentence", type: ercToken, forms: [form(eth, TSInfo.AT_PKH)],
                 shown: "0x" + eth.toLowerCase(), combo: false, names: [], nft: false},
                {tag: "velas: decorated, lower case, no NFT sentence", type: TSInfo.WT_velas,
                 forms: [form(eth, TSInfo.AT_PKH), form(velasLegacy, TSInfo.AT_VelasLegacy)],
                 shown: "0x" + eth.toLowerCase(), combo: true, names: ["Velas EVM", "Velas Legacy"], nft: false}
            ]
        }

        function test_addresses(data) {
            openFor(data.type, data.forms)
            compare(receive.queryAddressFormatted, data.shown)
            compare(part(receive, "addressFrom").text, data.shown)
            compare(receive.comboActive, data.combo)
            compare(part(receive, "currencyList").visible, data.combo)
            compare(part(receive, "addressTypeLabel").visible, data.combo)
            if (data.names.length > 0)
                tryVerify(function () { return JSON.stringify(typeNames()) === JSON.stringify(data.names) },
                          90000, JSON.stringify(typeNames()))
            if (data.index !== undefined)
                compare(part(receive, "currencyList").currentIndex, data.index)
            // Without a type box the code follows the names.
            if (!data.combo)
                compare(part(receive, "qrPlate").y, part(receive, "names").y + part(receive, "names").height + 25)
            compare(notes().indexOf("Only (ERC-721) NFTs are natively supported!") >= 0, data.nft, notes())
            if (data.shelleyNote)
                compare(notes(), "\n\nSelect Shelley type address if you plan to stake ADA!")
            else
                verify(notes().indexOf("Please make sure you receive funds on the <br>") === 0, notes())
        }

        // Picking a type shows its address and names it; Velas' legacy form
        // goes undecorated, and its first form again keeps its own case.
        function test_pickType_data() {
            return [
                {tag: "bitcoin third", type: TSInfo.WT_bitCoin, forms: bitcoinForms(), picks: [2],
                 shown: btcBech, typeName: "Native Segwit Pubkey Hash (P2WPKH)"},
                {tag: "velas legacy", type: TSInfo.WT_velas,
                 forms: [form(eth, TSInfo.AT_PKH), form(velasLegacy, TSInfo.AT_VelasLegacy)], picks: [1],
                 shown: velasLegacy, typeName: "Velas Legacy"},
                {tag: "velas back to the first", type: TSInfo.WT_velas,
                 forms: [form(eth, TSInfo.AT_PKH), form(velasLegacy, TSInfo.AT_VelasLegacy)], picks: [1, 0],
                 shown: "0x" + eth, typeName: "Velas EVM"},
                {tag: "cardano byron", type: TSInfo.WT_cardano, forms: cardanoForms(), picks: [0], shown: byron,
                 typeName: "Byron"}
            ]
        }

        function test_pickType(data) {
            openFor(data.type, data.forms)
            const box = part(receive, "currencyList")
            for (let i = 0; i < data.picks.length; ++i)
                box.activated(data.picks[i])
            compare(receive.queryAddressFormatted, data.shown)
            compare(receive.currentAddressType, data.typeName)
            compare(part(part(receive, "sheet"), "fakeAddressFrom").text, data.shown)
            compare(part(part(receive, "sheet"), "hintText").text, data.typeName)
        }

        // The chosen type's name stands whole in its box at every zoom on
        // a laptop's window (the root at 1366 / 1920), the longest of
        // Bitcoin's too; the box's type takes the zoom once. At 1 a short
        // name's box is half the popup as before.
        function test_typeNameWhole_data() {
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                for (const pick of [0, 1, 2])
                    rows.push({tag: "bitcoin's type " + pick + " at " + zoom, zoom: zoom, pick: pick})
            }
            return rows
        }

        function test_typeNameWhole(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            const box = part(receive, "currencyList")
            box.activated(data.pick)
            const shown = part(box, "displayText")
            compare(shown.text, typeNames()[data.pick])
            compare(shown.font.pixelSize, Globals.textPixelSize(14))
            verify(!shown.truncated, shown.text + " elided in " + shown.width)
            verify(shown.contentWidth <= shown.width - shown.leftPadding - shown.rightPadding + 0.5,
                   shown.contentWidth + " wide in " + shown.width)
            const sides = box.mapToItem(box.parent, 0, 0).x
            verify(sides >= 0 && sides + box.width <= box.parent.width, "the box from " + sides + " in " + box.parent.width)
            if (data.zoom === 1 && data.pick === 0)
                compare(box.width, box.parent.width / 2)
        }

        // Another wallet after a type was picked starts at its own first
        // address (a Cardano wallet at its second), never at the old index.
        function test_reopenStartsAtFirst_data() {
            return [
                {tag: "bitcoin after bitcoin's third", first: TSInfo.WT_bitCoin, then: TSInfo.WT_bitCoin,
                 forms: [form(btc3, TSInfo.AT_PKH), form(btcBech, TSInfo.AT_PSH), form(btc1, TSInfo.AT_P2WPKH)],
                 shown: btc3},
                {tag: "cardano after bitcoin's third", first: TSInfo.WT_bitCoin, then: TSInfo.WT_cardano,
                 forms: cardanoForms(), shown: shelley},
                {tag: "cardano after picking byron", first: TSInfo.WT_cardano, then: TSInfo.WT_cardano,
                 forms: cardanoForms(), shown: shelley, pick: 0}
            ]
        }

        function test_reopenStartsAtFirst(data) {
            openFor(data.first, data.first === TSInfo.WT_cardano ? cardanoForms() : bitcoinForms())
            part(receive, "currencyList").activated(data.pick === undefined ? 2 : data.pick)
            receive.actionCancel()
            tryVerify(function () { return !receive.visible }, 90000)
            openFor(data.then, data.forms)
            compare(receive.queryAddressFormatted, data.shown)
            compare(receive.currentAddressType, Globals.translateAddressType(data.forms[data.then === TSInfo.WT_cardano ? 1 : 0].type))
        }

        // The bounty wallet's addresses: the warning stands in the address's
        // place, and a copy carries it with the full address.
        function test_bounty_data() {
            const list = MakerConfig.bountyWalletAddresses
            return [
                {tag: "legacy", address: list[0], short: list[0].substring(0, 16) + "..." + list[0].substring(19)},
                {tag: "script", address: list[1], short: list[1].substring(0, 16) + "..." + list[1].substring(19)},
                {tag: "bech32", address: list[2], short: list[2].substring(0, 18) + "..." + list[2].substring(25)}
            ]
        }

        function test_bounty(data) {
            compare(MakerConfig.bountyWalletAddresses.length, 3)
            openFor(TSInfo.WT_bitCoin, [form(data.address, TSInfo.AT_PKH)])
            const warning = "THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: "
            const shown = part(receive, "addressFrom")
            compare(shown.text, warning + data.short)
            TSApplication.clipboard = "before"
            click(shown)
            compare(TSApplication.clipboard, warning + data.address)
            const tip = part(receive, "addressCopyTooltip")
            compare(tip.context, "You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!")
            // Only the legacy address (the list's first) disables the buttons.
            const first = data.address === MakerConfig.bountyWalletAddresses[0]
            const names = ["verifyButton", "mailButton", "downloadButton"]
            for (let i = 0; i < names.length; ++i) {
                const button = part(receive, names[i])
                compare(button.btnDisabled, first, names[i])
                if (first)
                    compare(button.disabledTooltip, "THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!")
            }
            // The link stays.
            verify(part(receive, "verifyAddress").visible)
            // The sheet shows the plain address.
            compare(part(part(receive, "sheet"), "fakeAddressFrom").text, data.address)
        }

        function test_copyPlainAddress() {
            openFor(TSInfo.WT_ethereum, [form(eth, TSInfo.AT_PKH)])
            TSApplication.clipboard = "before"
            const shown = part(receive, "addressFrom")
            mouseMove(shown, 5, 5)
            compare(part(receive, "addressCopyTooltip").context, "COPY ADDRESS")
            click(shown)
            compare(TSApplication.clipboard, "0x" + eth.toLowerCase())
            compare(part(receive, "addressCopyTooltip").context, "COPIED!")
        }
    }
}
