import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Approving a proposal: the device's wallets of the proposal's currencies,
// sectioned by currency; what the approving reply lists for each
// namespace; a required currency without a ticked wallet; one currency at
// a time under protocol version 1; a click on a row's texts.
WcFixture {
    id: fx

    HarnessCase {
        id: testCase
        name: "WalletConnectApprove"
        when: windowShown

        function init() {
            fx.setUp()
            fx.open()
            tryCompare(fx.popup, "state", "Shown", 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons && fx.popup.visible }, 90000)
        }

        function cleanup() {
            fx.tearDown()
        }

        // Draws a text as a tooltip draws it (Markdown).
        TextEdit {
            id: drawn
            width: 900
            readOnly: true
            textFormat: TextEdit.MarkdownText
        }

        function list() {
            return findChild(fx.popup, "walletList")
        }

        // The rows of the wallet list, by address.
        function rows() {
            const view = list()
            const found = {}
            for (let i = 0; i < view.count; ++i) {
                const item = view.itemAtIndex(i)
                if (item)
                    found[item.publicAddress] = item
            }
            return found
        }

        function tick(address, on) {
            const row = rows()[address]
            verify(row, "no row for " + address)
            row.cb.checked = on
        }

        function approve() {
            click(findChild(fx.popup.connectButton, "button"))
        }

        function addressesOf(namespaces, currency) {
            const entries = namespaces.eip155.wallets
            for (let i = 0; i < entries.length; ++i) {
                if (entries[i].currency === currency)
                    return entries[i].wallets
            }
            return null
        }

        // The chains the site asked for that the session leaves out are
        // named under the wallets, each once; a proposal that leaves none
        // out shows no such line.
        function test_unservedChains() {
            const optional = fx.ns([fx.eth])
            optional.eip155.unserved = ["eip155:10", "eip155:137", "eip155:42161"]
            optional["eip155:137"] = {wallets: [], methods: [], events: [], unserved: ["eip155:137"]}
            fx.propose({}, optional)
            const line = findChild(fx.popup, "unservedChains")
            tryVerify(function () { return line.visible && line.height > 0 })
            compare(line.text, "Not served by this wallet, left out: eip155:10, eip155:137, eip155:42161")
            fx.propose({}, fx.ns([fx.eth]))
            tryVerify(function () { return !line.visible })
        }

        // required, optional: the proposal's currencies; ticked: the
        // addresses ticked, then unticked; then what the reply lists.
        function test_reply_data() {
            return [
                {tag: "required and optional", required: [fx.eth], optional: [fx.eth, fx.polygon],
                 ticked: [fx.ethA, fx.ethB, fx.polyA], unticked: [fx.ethB],
                 sent: true, req: {eth: [fx.ethA]}, opt: {eth: [fx.ethA], polygon: [fx.polyA]}},
                {tag: "optional only, none ticked", required: [], optional: [fx.eth], ticked: [], unticked: [],
                 sent: false, error: "You must select at least one wallet!"},
                {tag: "required without wallet", required: [fx.eth, fx.polygon], optional: [],
                 ticked: [fx.ethA], unticked: [], sent: false,
                 error: "You must select at least one wallet for Polygon!"},
                {tag: "required, ticked and unticked", required: [fx.eth], optional: [],
                 ticked: [fx.ethA], unticked: [fx.ethA], sent: false,
                 error: "You must select at least one wallet for Ethereum!"},
            ]
        }

        function test_reply(data) {
            fx.propose(data.required.length ? fx.ns(data.required) : {}, data.optional.length ? fx.ns(data.optional) : {})
            compare(fx.popup.connectButton.faze, "C")
            compare(fx.popup.requiredCurrencies, data.required)
            compare(fx.popup.permitedWallets.length, data.required.length + data.optional.length)
            tryVerify(function () { return list().count > 0 }, 90000)
            for (const address of data.ticked)
                tick(address, true)
            for (const address of data.unticked)
                tick(address, false)
            approve()
            const replies = fx.calls("sessionProposeReply")
            if (!data.sent) {
                compare(replies.length, 0)
                compare(fx.popup.globalError, data.error)
                compare(fx.popup.connectButton.faze, "C")
                verify(findChild(fx.popup, "warning").visible)
                // Ticking the missing wallet and approving again sends it.
                tick(data.required.indexOf(fx.polygon) >= 0 ? fx.polyA : fx.ethA, true)
                if (data.required.indexOf(fx.polygon) >= 0 && data.unticked.length === 0) {
                    approve()
                    compare(fx.calls("sessionProposeReply").length, 1)
                    compare(fx.popup.globalError, "")
                }
                return
            }
            compare(replies.length, 1)
            compare(replies[0][0], 17)
            compare(replies[0][1], "topic-1")
            compare(replies[0][2], true)
            const names = {eth: fx.eth, polygon: fx.polygon}
            for (const key in data.req)
                compare(addressesOf(replies[0][3], names[key]), data.req[key], "required " + key)
            for (const key in data.opt)
                compare(addressesOf(replies[0][4], names[key]), data.opt[key], "optional " + key)
            // Methods and events go back as they came.
            const back = data.required.length ? replies[0][3] : replies[0][4]
            compare(back.eip155.methods, ["personal_sign", "eth_sendTransaction"])
            compare(fx.popup.connectButton.faze, "D")
        }

        // The list holds the proposal's currencies only, highest wallet type
        // first, each under its header; one both required and optional
        // reads "REQUIRED".
        function test_sections() {
            fx.propose(fx.ns([fx.eth]), fx.ns([fx.eth, fx.polygon]))
            tryVerify(function () { return list().count === 3 }, 90000)
            const found = rows()
            verify(found[fx.ethA] && found[fx.ethB] && found[fx.polyA])
            verify(!found["TXYZtron"])
            const headers = []
            const walk = function (item) {
                if (item.objectName === "delegateText")
                    headers.push(item.text)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(list().contentItem)
            headers.sort()
            compare(headers, ["Currency: Ethereum - REQUIRED", "Currency: Polygon - OPTIONAL"])
            // Polygon's type is above Ethereum's: it comes first.
            compare(list().itemAtIndex(0).walletType, fx.polygon)
            compare(found[fx.ethA].children[2].text, "Main ether")
        }

        // Version 1: ticking a wallet disables the other currencies' rows,
        // with the reason shown over their texts; unticking the last one
        // enables them again. Version 2 keeps every row enabled.
        function test_versions_data() {
            return [{tag: "v1", version: 1}, {tag: "v2", version: 2}]
        }

        function test_versions(data) {
            TSWalletConnect.version = data.version
            fx.propose(fx.ns([fx.eth, fx.polygon]), {})
            tryVerify(function () { return list().count === 3 }, 90000)
            tick(fx.ethA, true)
            const found = rows()
            compare(found[fx.polyA].cb.enabled, data.version === 2)
            verify(found[fx.ethB].cb.enabled)
            if (data.version === 1) {
                compare(fx.popup.selectedCurrencyWC1, fx.eth)
                compare(fx.popup.selectedWalletsWC1, [fx.ethA])
                // A click on a disabled row's name changes nothing and tells why.
                const name = findChild(found[fx.polyA], "ud")
                click(name, 2, name.height / 2)
                verify(!found[fx.polyA].cb.checked)
                tryVerify(function () {
                    const tip = findChild(found[fx.polyA], "nameTooltip")
                    return tip && tip.visible && tip.context === "You can only select one currency with v1 WalletConnect protocol!"
                }, 90000)
                tick(fx.ethA, false)
                compare(fx.popup.selectedCurrencyWC1, -1)
                verify(found[fx.polyA].cb.enabled)
            } else {
                tick(fx.polyA, true)
                verify(found[fx.polyA].cb.checked)
            }
        }

        // A wallet name too long for its column is cut there, left of the
        // row's end, and its tooltip holds the whole name as written; a name
        // that fits has none.
        function test_longName_data() {
            return [{tag: "fits", name: "Main ether", cut: false},
                    {tag: "long", name: "Main *ether* [of the house](http://x) " + "and more ".repeat(12) + "end",
                     cut: true}]
        }

        function test_longName(data) {
            const wallets = []
            for (let i = 0; i < TSWallets.rowCount(); ++i)
                wallets.push({walletType: TSWallets.dataFromRow(i, "walletType"),
                              publicAddress: TSWallets.dataFromRow(i, "publicAddress"),
                              userData: TSWallets.dataFromRow(i, "publicAddress") === fx.ethA
                                        ? data.name : TSWallets.dataFromRow(i, "userData"),
                              availableAmount: TSWallets.dataFromRow(i, "availableAmount")})
            TSWallets.setRows(wallets)
            fx.propose(fx.ns([fx.eth]), {})
            tryVerify(function () { return list().count === 2 }, 90000)
            const row = rows()[fx.ethA]
            const name = findChild(row, "ud")
            compare(name.text, data.name)
            compare(name.truncated, data.cut)
            verify(name.contentWidth <= name.width + 0.5, name.contentWidth + " in " + name.width)
            verify(name.mapToItem(row, name.width, 0).x <= row.width, name.mapToItem(row, name.width, 0).x)
            const tip = findChild(row, "nameTooltip")
            if (!data.cut) {
                // Nothing to show: a tooltip without text stays hidden.
                compare(tip.context, "")
                return
            }
            mouseMove(name, name.width / 2, name.height / 2)
            tryCompare(tip, "visible", true, 90000)
            drawn.text = tip.context
            compare(drawn.getText(0, drawn.length), data.name)
        }

        // A click on a row's address or name toggles its switch.
        function test_textClickToggles_data() {
            return [{tag: "address", part: "address"}, {tag: "name", part: "ud"}]
        }

        function test_textClickToggles(data) {
            fx.propose(fx.ns([fx.eth]), {})
            tryVerify(function () { return list().count === 2 }, 90000)
            const row = rows()[fx.ethA]
            const text = findChild(row, data.part)
            click(text)
            verify(row.cb.checked)
            compare(fx.popup.permitedWallets[0].wallets, [fx.ethA])
            click(text)
            verify(!row.cb.checked)
            compare(fx.popup.permitedWallets[0].wallets, [])
        }
    }
}
