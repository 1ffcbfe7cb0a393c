import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The address fields: white space marked and taken out, the 110-character
// limit, the address kind settled after a pause, who may edit which field,
// the exchange's target-wallet list with "Add new wallet", and the answers of
// a name lookup.
Item {
    id: top
    width: 800
    height: 1000

    FormFixture {
        id: fx
    }

    // Draws a text as a tooltip draws it (Markdown).
    TextEdit {
        id: drawn
        width: 900
        readOnly: true
        textFormat: TextEdit.MarkdownText
    }

    HarnessCase {
        id: testCase
        name: "SendFormAddresses"
        when: windowShown

        readonly property string bounty: TSWallets.bountyAddress

        function init() {
            fx.reset()
            TestSupport.clearNetworkRequests()
            TSApplication.clipboard = ""
            TSApplication.setInvalidInputs([])
            TSApplication.clearCalls()
            TSWallets.clearCalls()
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
        }

        function cleanup() {
            AppSettings.addressDomainLookup = false
            fx.clear()
        }

        function part(name) {
            return fx.part(name)
        }

        function innerInput(field) {
            return findChild(field, "searchField")
        }

        // Typing and clicking need the window on screen.
        function onScreen() {
            fx.frame.visible = true
            fx.frame.host.holdGrabs = false
        }

        function openBitcoin(query) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, Object.assign({reason: "Send"}, query || {}))
        }

        function test_whitespace_data() {
            return [
                {tag: "blank", text: "1Bg GZ9", field: "toField"},
                {tag: "tab", text: "1Bg\tGZ9", field: "toField"},
                {tag: "line break", text: "1Bg\nGZ9", field: "toField"},
                {tag: "no-break space", text: "1Bg\u00a0GZ9", field: "toField"},
                {tag: "several kinds", text: " 1Bg\u2003GZ\r9 ", kept: "1Bg\u2003GZ\r9", field: "toField"},
                {tag: "return address", text: "1Bg GZ\t9", field: "returnField"}
            ]
        }

        // Any white space marks the field; the sign takes it all out.
        function test_whitespace(data) {
            onScreen()
            openBitcoin()
            part("changeReturnAddress").checked = true
            const field = part(data.field)
            verify(field.visible)
            field.changeValueTo(data.text)
            compare(field.showWarning, true)
            compare(field.warningToolTip, "Click here to remove whitespaces!")
            compare(fx.errorOf(field), "Error: Address contains whitespaces!")
            compare(field.value, data.kept || data.text)
            const sign = findChild(field, "warningMouse")
            verify(sign.visible)
            click(sign)
            compare(field.value, "1BgGZ9")
            compare(field.showWarning, false)
            compare(fx.errorOf(field), "")
        }

        // Typed or pasted, the fields keep the text whole: a cut would send
        // what was not pasted; the checks say what is no address.
        function test_lengthLimit_data() {
            return [{tag: "recipient", field: "toField"}, {tag: "return address", field: "returnField"}]
        }

        function test_lengthLimit(data) {
            onScreen()
            openBitcoin()
            part("changeReturnAddress").checked = true
            const field = part(data.field)
            fx.frame.activate()
            field.forceFocus()
            for (let i = 0; i < 111; ++i)
                keyClick(Qt.Key_A)
            compare(field.value.length, 111)
            field.changeValueTo("")
            TSApplication.clipboard = "b".repeat(200)
            click(findChild(field, "pasteMouse"))
            compare(field.value, "b".repeat(200))
        }

        // A payment link pasted: its address alone is taken, and the line
        // under the field names what else it held (never taken); a link the
        // form cannot pay is refused saying it is a payment link, at once
        // and at Send, before any name look-up. BIP 21 and EIP-681 shapes.
        function test_paymentLink_data() {
            const bech = "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
            const eth = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"
            const taken = "The address was taken from the payment link."
            const left = "The address was taken from the payment link; its other parts were not: "
            return [
                {tag: "bitcoin, amount and label", text: "bitcoin:" + bech + "?amount=0.001&label=x", value: bech,
                 note: left + "amount, label."},
                {tag: "upper case", text: "BITCOIN:" + bech.toUpperCase() + "?AMOUNT=0.001",
                 value: bech.toUpperCase(), note: left + "amount."},
                {tag: "address alone", text: "bitcoin:1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                 value: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", note: taken},
                {tag: "longer than 110, blanks around", text: " bitcoin:" + bech + "?label=" + "Rent%20".repeat(20)
                 + "&message=Thanks\u200b ", value: bech, note: left + "label, message."},
                {tag: "return address", field: "returnField", text: "bitcoin:" + bech + "?amount=1", value: bech,
                 note: left + "amount."},
                {tag: "ethereum, chain 1 and value", wallet: TSInfo.WT_ethereum, text: "ethereum:" + eth + "@1?value=1e15",
                 value: eth, note: left + "value."},
                {tag: "litecoin in the Bitcoin form", text: "litecoin:ltc1qg82tzd2nc4y4fwl0kj3s7rdvdpz7sgn8ccd6ug",
                 problem: "This payment link is not for Bitcoin: it cannot be paid from here."},
                {tag: "bitcoin in the Ethereum form", wallet: TSInfo.WT_ethereum, text: "bitcoin:" + bech,
                 problem: "This payment link is not for Ethereum: it cannot be paid from here."},
                {tag: "ethereum of chain 137", wallet: TSInfo.WT_ethereum, text: "ethereum:" + eth + "@137?value=1",
                 problem: "This payment link is not for Ethereum: it cannot be paid from here."},
                {tag: "a token transfer", wallet: TSInfo.WT_ethereum,
                 text: "ethereum:" + eth + "/transfer?address=" + eth + "&uint256=1",
                 problem: "This payment link asks for more than a payment to an address (transfer): it cannot be paid from here."},
                {tag: "a req- parameter", text: "bitcoin:" + bech + "?req-somethingyoudontunderstand=50",
                 problem: "This payment link asks for more than a payment to an address (req-somethingyoudontunderstand): it cannot be paid from here."},
                {tag: "no address", text: "bitcoin:?amount=1",
                 problem: "This payment link holds no address that can be read."},
                {tag: "a value the form set stays as it came", readOnly: true, text: "bitcoin:" + bech,
                 value: "bitcoin:" + bech, note: ""},
                {tag: "a cash address is no link", text: "bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a",
                 value: "bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a", note: ""}
            ]
        }

        function test_paymentLink(data) {
            onScreen()
            if (data.wallet)
                fx.openShown(testCase, data.wallet, {reason: "Send"})
            else
                openBitcoin()
            part("changeReturnAddress").checked = true
            const field = part(data.field || "toField")
            if (data.readOnly) {
                field.readOnly = true
                field.changeValueTo(data.text)
            } else {
                TSApplication.clipboard = data.text
                click(findChild(field, "pasteMouse"))
            }
            const note = findChild(field, "linkNote")
            if (data.problem === undefined) {
                compare(field.value, data.value)
                compare(fx.errorOf(field), "")
                compare(note.visible, data.note !== "")
                compare(note.text, data.note)
                field.changeValueTo(data.value + "x")
                compare(note.visible, false)
                return
            }
            compare(field.value, data.text)
            compare(note.visible, false)
            compare(fx.errorOf(field), "Error: " + data.problem)
            if (data.field)
                return
            part("amtField").changeValueTo("0.001")
            AppSettings.addressDomainLookup = true
            part("sendButton").forceClick()
            compare(fx.errorOf(field), "Error: " + data.problem)
            compare(part("sendButton").btnDisabledTooltip, data.problem)
            compare(TSWallets.callsOf("resolveName").length, 0)
        }

        // The address kind settles 500 ms after the last change: an X-address
        // takes no tag, a classic one does again.
        function test_xAddress() {
            fx.openShown(testCase, TSInfo.WT_ripple, {reason: "Send"})
            TSApplication.setAddressType("XV5sbjUmgPpvXv4ixFWZ5ptAYZ6PD2q1qM6owqNbug8W5ht", TSInfo.AT_XRipple)
            TSApplication.setAddressType("rPEPPER7kfTD9w2To4CQk6UCfuHM9c6GDY", TSInfo.AT_Ripple)
            part("toField").changeValueTo("XV5sbjUmgPpvXv4ixFWZ5ptAYZ6PD2q1qM6owqNbug8W5ht")
            compare(fx.form.vars.memoDisabledByAddressType, false)
            tryCompare(fx.form.vars, "memoDisabledByAddressType", true, 90000)
            compare(part("destinationTagField").readOnly, true)
            part("toField").changeValueTo("rPEPPER7kfTD9w2To4CQk6UCfuHM9c6GDY")
            compare(fx.form.vars.memoDisabledByAddressType, true)
            tryCompare(fx.form.vars, "memoDisabledByAddressType", false, 90000)
            compare(part("destinationTagField").readOnly, false)
        }

        // An X-address decides the tag: the field shows the address's own
        // (12345, or none) in place of one typed before, and a classic
        // recipient after it gets an empty field, not the X-address's tag.
        function test_xAddressDecidesTag_data() {
            return [
                {tag: "tag 12345 over 999", typed: "999", to: "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD",
                 shown: "12345", after: ""},
                {tag: "no tag over 777", typed: "777", to: "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKapbLXWPq6aPtgwVcS",
                 shown: "", after: ""},
                {tag: "tag 12345 alone", typed: "", to: "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD",
                 shown: "12345", after: ""}
            ]
        }

        function test_xAddressDecidesTag(data) {
            fx.openShown(testCase, TSInfo.WT_ripple, {reason: "Send"})
            TSApplication.setAddressType(data.to, TSInfo.AT_XRipple)
            TSApplication.setAddressType("rPEPPER7kfTD9w2To4CQk6UCfuHM9c6GDY", TSInfo.AT_Ripple)
            const tag = part("destinationTagField")
            tag.changeValueTo(data.typed)
            part("toField").changeValueTo(data.to)
            tryCompare(fx.form.vars, "memoDisabledByAddressType", true, 90000)
            compare(tag.value, data.shown)
            compare(fx.form.scripts.functions().destinationTag(), data.shown)
            part("toField").changeValueTo("rPEPPER7kfTD9w2To4CQk6UCfuHM9c6GDY")
            tryCompare(fx.form.vars, "memoDisabledByAddressType", false, 90000)
            compare(tag.value, data.after)
        }

        // A Solana recipient settles into the account the send checks.
        function test_solanaSettles() {
            fx.openShown(testCase, TSInfo.WT_solana, {reason: "Send"})
            TSApplication.setAddressType("9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin", TSInfo.AT_Solana)
            part("toField").changeValueTo("9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin")
            compare(fx.form.vars.solanaTokenAddress, "")
            tryCompare(fx.form.vars, "solanaTokenAddress", "9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin", 90000)
            compare(fx.form.checkAddress, "9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin")
        }

        // A recipient the form fills in shows from its start, where a user
        // checks it, also in the field that has the focus.
        function test_recipientShownFromItsStart_data() {
            const eth = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
            return [
                {tag: "speed-up", wallet: TSInfo.WT_ethereum,
                 query: {reason: "speedup", txHash: "ab", destination: eth}, text: eth},
                {tag: "send to a chosen address", wallet: TSInfo.WT_ethereum,
                 query: {reason: "Send", sendToAddress: eth}, text: eth}
            ]
        }

        function test_recipientShownFromItsStart(data) {
            fx.openShown(testCase, data.wallet, data.query)
            const field = findChild(part("toField"), "searchField")
            tryCompare(field, "text", data.text, 90000)
            verify(field.width > 0)
            // The first character lies at the field's start, not scrolled
            // off to its left.
            tryVerify(function () { return field.positionToRectangle(0).x >= 0 }, 90000,
                      "scrolled by " + field.positionToRectangle(0).x)
        }

        // An address pasted with blanks around it, as copied from a page
        // or a mail, is the address: the blanks go, no warning stays.
        function test_pastedWithBlanks_data() {
            return [
                {tag: "blanks", field: "toField", pasted: "  1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH "},
                {tag: "a line break after", field: "toField", pasted: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH\r\n"},
                {tag: "no-break spaces", field: "toField", pasted: "\u00a01BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH\u202f"},
                {tag: "return address, a tab", field: "returnField", pasted: "\t1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"},
                // Marks that draw nothing, as a chat or a page adds them.
                {tag: "a zero-width space after", field: "toField", pasted: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH\u200b"},
                {tag: "a word joiner after", field: "toField", pasted: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH\u2060"},
                {tag: "a left-to-right mark before", field: "toField", pasted: "\u200e1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"},
                {tag: "marks and blanks mixed", field: "toField",
                 pasted: " \u202a\u200e 1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH\u202c\u200b\r\n"},
                {tag: "return address, a byte-order mark and a soft hyphen", field: "returnField",
                 pasted: "\ufeff1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH\u00ad"}
            ]
        }

        function test_pastedWithBlanks(data) {
            onScreen()
            openBitcoin()
            part("changeReturnAddress").checked = true
            const entry = part(data.field)
            TSApplication.clipboard = data.pasted
            click(findChild(entry, "pasteMouse"))
            compare(entry.value, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
            compare(entry.showWarning, false)
            compare(fx.errorOf(entry), "")
            if (data.field === "toField")
                compare(fx.form.destinationAddress, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
        }

        // A mark that draws nothing inside an address stays for the user to
        // see: the field says so, without the white-space sign, and says no
        // more once it is gone.
        function test_invisibleInside_data() {
            return [
                {tag: "a zero-width space", field: "toField", text: "1BgGZ9tcN4\u200brm9KBzDn7KprQz87SZ26SAMH"},
                {tag: "a right-to-left override", field: "toField", text: "1BgGZ9tcN4\u202erm9KBzDn7KprQz87SZ26SAMH"},
                {tag: "a tag character", field: "toField", text: "1BgGZ9tcN4\udb40\udc41rm9KBzDn7KprQz87SZ26SAMH"},
                {tag: "return address, a soft hyphen", field: "returnField",
                 text: "1BgGZ9tcN4\u00adrm9KBzDn7KprQz87SZ26SAMH"}
            ]
        }

        function test_invisibleInside(data) {
            onScreen()
            openBitcoin()
            part("changeReturnAddress").checked = true
            const field = part(data.field)
            field.changeValueTo(data.text)
            compare(field.value, data.text)
            compare(fx.errorOf(field), "Error: This address holds an invisible character.")
            compare(field.showWarning, false)
            field.changeValueTo("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
            compare(fx.errorOf(field), "")
        }

        // A look-alike of a letter is named by its code point, on the field
        // as it is typed and at Send, before any name look-up; a name with
        // a dot may be in any script and goes to the look-up.
        function test_lookAlike_data() {
            return [
                {tag: "a Cyrillic u last", field: "toField", text: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq\u0443",
                 code: "U+0443"},
                {tag: "full-width letters", field: "toField",
                 text: "\uff11\uff22\uff47\uff27\uff3a\uff19tcN4rm9KBzDn7KprQz87SZ26SAMH", code: "U+FF11"},
                {tag: "return address, a Greek omicron", field: "returnField",
                 text: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH\u03bf", code: "U+03BF"},
                {tag: "a full-width letter in a name", field: "toField", text: "vit\uff41lik.eth", code: "U+FF41"},
                {tag: "a name in Cyrillic", field: "toField", text: "\u043f\u0440\u0438\u043c\u0435\u0440.eth",
                 code: ""}
            ]
        }

        function test_lookAlike(data) {
            onScreen()
            openBitcoin()
            part("changeReturnAddress").checked = true
            const field = part(data.field)
            field.changeValueTo(data.text)
            compare(field.value, data.text)
            const line = "This address holds the character " + data.code + ", which no address has."
            compare(fx.errorOf(field), data.code === "" ? "" : "Error: " + line)
            if (data.field !== "toField" || data.code === "")
                return
            part("amtField").changeValueTo("0.001")
            AppSettings.addressDomainLookup = true
            part("sendButton").forceClick()
            compare(fx.errorOf(field), "Error: " + line)
            compare(part("sendButton").btnDisabledTooltip, line)
            compare(TSWallets.callsOf("resolveName").length, 0)
        }

        // A recipient typed out in full stays in view from its first
        // character to the caret after its last, the caret at the end of
        // each keystroke; selecting takes it all and pasting replaces it,
        // and the field holds what was typed or pasted. BIP 173, test
        // vectors: a P2WSH address, longer than the field's one line.
        function test_typedRecipientInView() {
            onScreen()
            openBitcoin()
            const entry = part("toField")
            const field = innerInput(entry)
            const room = function () { return field.width - field.leftPadding - field.rightPadding }
            const inView = function (position) {
                const r = field.positionToRectangle(position)
                return r.x >= 0 && r.x + 1 <= room() && r.y >= 0
                        && r.y + r.height <= field.height - field.topPadding - field.bottomPadding
            }
            const p2wsh = "bc1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3qccfmv3"
            fx.frame.activate()
            entry.forceFocus()
            for (let i = 0; i < p2wsh.length; ++i) {
                keyClick(p2wsh[i])
                compare(field.cursorPosition, i + 1)
                verify(inView(0) && inView(i + 1), "at " + (i + 1) + " characters, "
                       + JSON.stringify(field.positionToRectangle(i + 1)) + " in " + room() + " x " + field.height)
            }
            verify(field.font.pixelSize >= 13)
            compare(entry.value, p2wsh)
            compare(fx.form.destinationAddress, p2wsh)
            keySequence(StandardKey.SelectAll)
            compare(field.selectedText, p2wsh)
            const eth = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
            TSApplication.clipboard = eth
            click(findChild(entry, "pasteMouse"))
            compare(entry.value, eth)
            verify(field.font.pixelSize >= 13)
            verify(inView(0) && inView(eth.length))
            // One line again, the frame back at its height.
            compare(field.positionToRectangle(0).y, field.positionToRectangle(eth.length).y)
            compare(findChild(entry, "inputField").height, 40)
        }

        function test_readOnly_data() {
            return [
                {tag: "send", wallet: TSInfo.WT_bitCoin, query: {reason: "Send"}, to: false},
                {tag: "checking", wallet: TSInfo.WT_bitCoin, query: {reason: "Send"}, checking: true, to: true,
                 back: true},
                {tag: "speed-up", wallet: TSInfo.WT_bitCoin, query: {reason: "speedup", txHash: "ab"}, to: true},
                {tag: "delegation", wallet: TSInfo.WT_cardano, query: {reason: "Delegating"}, to: true},
                {tag: "WalletConnect", wallet: TSInfo.WT_ethereum, query: {reason: "WalletConnect"}, to: true},
                {tag: "exchange", wallet: TSInfo.WT_bitCoin,
                 query: {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1}, to: false, from: true}
            ]
        }

        function test_readOnly(data) {
            fx.openShown(testCase, data.wallet, data.query)
            part("sendButton").checkingTX = !!data.checking
            compare(part("toField").readOnly, data.to)
            compare(part("returnField").readOnly, !!data.back)
            compare(part("fromField").readOnly, true)
            if (data.from) {
                verify(part("fromField").visible)
                compare(part("fromField").hint, fx.btcAddress)
                // Shown as the field's text, a value, not its grey hint.
                compare(findChild(part("fromField"), "searchField").text, fx.btcAddress)
                compare(part("fromField").inputPrompt, "From (BTC)")
                verify(!part("toField").visible)
                compare(part("combinedTargetInput").height, 0)
            }
        }

        function test_recipientHint_data() {
            return [
                {tag: "send", query: {reason: "Send"}, hint: "eg. " + fx.btcAddress},
                {tag: "transfer", wallet: fx.ercToken, query: {reason: "Transfer", sendToNwtworkName: "BNB Smart Chain"},
                 hint: "Please use valid BNB Smart Chain address here!"},
                {tag: "exchange", query: {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1}, hint: ""}
            ]
        }

        function test_recipientHint(data) {
            fx.openShown(testCase, data.wallet === undefined ? TSInfo.WT_bitCoin : data.wallet, data.query)
            compare(part("toField").hint, data.wallet === fx.ercToken ? data.hint : data.hint)
        }

        // The exchange's target list: the target currency's wallets that
        // are not hidden, never the bounty wallet, each by name or address
        // with its amount.
        function walletsWithTargets() {
            return fx.walletRows().map(function (row) {
                return Object.assign({hidden: false}, row)
            }).concat([
                {walletType: TSInfo.WT_ethereum, publicAddress: "ab12000000000000000000000000000000000002",
                 displayName: "0xab12000000000000000000000000000000000002", userData: "",
                 availableAmount: fx.amount("1234500000000000000"), extraBalances: {}, hidden: false},
                {walletType: TSInfo.WT_ethereum, publicAddress: "cd34000000000000000000000000000000000003",
                 displayName: "0xcd34000000000000000000000000000000000003", userData: "Hidden one",
                 availableAmount: fx.amount("1"), extraBalances: {}, hidden: true},
                {walletType: TSInfo.WT_ethereum, publicAddress: testCase.bounty, displayName: testCase.bounty,
                 userData: "Bounty", availableAmount: fx.amount("1"), extraBalances: {}, hidden: false}
            ])
        }

        function openExchange() {
            TSWallets.setRows(walletsWithTargets())
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1})
        }

        function test_targetList() {
            verify(testCase.bounty !== "")
            openExchange()
            const list = part("filteredWallets")
            let names = []
            for (let row = 0; row < list.rowCount(); ++row)
                names.push(list.dataFromRow(row, "publicAddress"))
            compare(names, [fx.ethAddress, "ab12000000000000000000000000000000000002"])
            const combo = part("targetWalletCombo")
            tryCompare(combo, "count", 3, 90000)
            compare(combo.decoratedString("x", -2), "")
            compare(combo.decoratedString("0x" + fx.ethAddress, 0), "Ether")
            compare(combo.decoratedString("ab12000000000000000000000000000000000002", 1),
                    "0xab12000000000000000000000000000000000002")
            compare(combo.decoratedString2("1234500000000000000"), "1.2345 ETH")
            compare(combo.selectedTargetWallet, null)
        }

        // A chosen wallet becomes the hidden recipient, "0x" in front for
        // an EVM target; the next opening starts without a choice.
        function test_targetChosen() {
            openExchange()
            const combo = part("targetWalletCombo")
            tryCompare(combo, "count", 3, 90000)
            combo.activated(2)
            compare(combo.selectedTargetWallet, "0xab12000000000000000000000000000000000002")
            compare(part("toField").value, "0xab12000000000000000000000000000000000002")
            compare(fx.form.destinationAddress, "0xab12000000000000000000000000000000000002")
            fx.close(testCase)
            openExchange()
            compare(combo.selectedTargetWallet, null)
            compare(combo.currentIndex, -1)
        }

        // A target wallet's name too long for the list's rows is cut inside
        // the row, short of its amount, and in the box once chosen; the
        // tooltip over either holds the whole name as written.
        function test_targetLongName() {
            const longName = "Holidays *fund* [of the year](http://x) " + "and more ".repeat(10) + "end"
            const rows = walletsWithTargets()
            rows[rows.length - 3].userData = longName
            TSWallets.setRows(rows)
            onScreen()
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1})
            const combo = part("targetWalletCombo")
            tryCompare(combo, "count", 3, 90000)
            combo.popup.open()
            tryCompare(combo.popup, "opened", true, 90000)
            const list = combo.popup.contentItem
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(2)) !== null, 90000)
            TestSupport.waitForFrame(list)
            const text = findChild(entry, "entryText")
            compare(text.text, longName)
            verify(text.truncated)
            verify(text.contentWidth <= text.width + 0.5, text.contentWidth + " in " + text.width)
            verify(text.mapToItem(entry, text.width, 0).x <= findChild(entry, "entryText2").mapToItem(entry, 0, 0).x)
            const entryTip = findChild(entry, "entryTooltip")
            mouseMove(entry, entry.width / 2, entry.height / 2)
            tryCompare(entryTip, "visible", true, 90000)
            drawn.text = entryTip.context
            compare(drawn.getText(0, drawn.length), longName)
            combo.popup.close()
            tryCompare(combo.popup, "visible", false, 90000)
            combo.activated(2)
            const shown = findChild(combo, "displayText")
            compare(shown.text, longName)
            verify(shown.truncated)
            const boxTip = findChild(combo, "displayTooltip")
            mouseMove(combo, combo.width / 3, combo.height / 2)
            tryCompare(boxTip, "visible", true, 90000)
            drawn.text = boxTip.context
            compare(drawn.getText(0, drawn.length), longName)
            mouseMove(top, 1, 1)
        }

        function test_addNewWallet_data() {
            return [{tag: "confirmed", confirmed: true}, {tag: "cancelled", confirmed: false}]
        }

        // "Add new wallet": the form steps aside with its entries, the new
        // wallet popup opens for the target, and the form comes back with
        // the new address, or as it was.
        function test_addNewWallet(data) {
            openExchange()
            part("amtField").changeValueTo("0.5")
            const combo = part("targetWalletCombo")
            tryCompare(combo, "count", 3, 90000)
            const kept = fx.form.init
            combo.activated(0)
            tryVerify(() => fx.shows("newWallet").length === 1, 90000)
            const asked = fx.lastShow("newWallet")
            compare(asked.query.walletType, TSInfo.WT_ethereum)
            compare(asked.query.toCurrency, TSInfo.WT_ethereum)
            compare(asked.query.noSwitchWallet, true)
            compare(asked.query.privateKeyImport, undefined)
            compare(asked.contextualHelpUrl, MakerConfig.makerSite + "/tsapplink/passwordlength.html")
            compare(fx.form.forceVisible, false)
            compare(fx.form.state, "Hidden")
            fx.popup("newWallet").hide()
            if (data.confirmed)
                asked.confirmCallback("ef56000000000000000000000000000000000004")
            asked.anyCallback()
            tryCompare(fx.form, "forceVisible", true, 90000)
            compare(fx.form.state, "Shown")
            compare(fx.form.init, kept)
            compare(part("amtField").value, "0.5")
            compare(part("toField").value, data.confirmed ? "0xef56000000000000000000000000000000000004" : "")
            compare(combo.selectedTargetWallet, data.confirmed ? "0xef56000000000000000000000000000000000004" : null)
        }

        // The names the fixture's library does not take as addresses.
        readonly property var names: ["alice.crypto", "bob.crypto", "garbage"]
        readonly property string feeUnknownText: "The network fee could not be determined, so no transaction can be made yet. Please try again in a moment."

        // Send pressed on a form of `wallet` (Bitcoin unless named) with the
        // recipient and return address given, the name look-up on and the
        // fee price inside the fee map's range (none at all: `noFee`).
        function press(to, back, extra) {
            const more = extra || {}
            if (more.wallet !== undefined)
                fx.openShown(testCase, more.wallet, more.query || {reason: "Send"})
            else
                openBitcoin()
            AppSettings.addressDomainLookup = true
            TSApplication.setInvalidInputs(names)
            part("manualMode").checked = true
            part("changeReturnAddress").checked = true
            part("toField").changeValueTo(to)
            part("returnField").changeValueTo(back || "")
            part("amtField").changeValueTo("0.001")
            if (more.wallet !== undefined && more.wallet !== TSInfo.WT_bitCoin)
                fx.setFeeRange("1", "100000000000", "1000000000")
            else
                fx.setFeeRange("1", "1000000", more.noFee ? "0" : "10")
            part("sendButton").forceClick()
        }

        function lookups() {
            return TSWallets.callsOf("resolveName").map(function (call) { return call[1] })
        }

        function checks() {
            return TSTransactions.callsOf("checkTransaction")
        }

        // The checks after the recipient, for a recipient typed as an
        // address and for a name that resolves to that address: both roads
        // end the same, the name's only after its answer. A return address
        // no address is asked of the look-up in its turn and refused.
        function test_nameGoesThroughTheChecks_data() {
            const cases = [
                {tag: "all checks passed", checked: true},
                {tag: "no fee rates", noFee: true, tooltip: feeUnknownText},
                {tag: "a return address that is none", back: "garbage", field: "returnField",
                 tooltip: "That is not a valid Bitcoin address."},
                {tag: "a token's parent that cannot pay the fee", wallet: fx.ercToken, to: "0xabc", parentEmpty: true,
                 tooltip: "You do not have enough ETH on Ethereum to pay for the fee. You have: 0 ETH"}
            ]
            const rows = []
            for (const c of cases) {
                rows.push(Object.assign({}, c, {tag: c.tag + ", typed", name: false}))
                rows.push(Object.assign({}, c, {tag: c.tag + ", a name", name: true}))
            }
            return rows
        }

        function test_nameGoesThroughTheChecks(data) {
            const address = data.to || "1TypedAddr"
            if (data.parentEmpty) {
                const rows = fx.walletRows()
                rows[1].availableAmount = fx.amount("0")
                TSWallets.setRows(rows)
            }
            press(data.name ? "alice.crypto" : address, data.back,
                  {wallet: data.wallet, noFee: data.noFee})
            const type = fx.form.vars.destinationWalletType
            if (data.name) {
                compare(lookups(), ["alice.crypto"])
                compare(checks().length, 0)
                compare(part("sendButton").checkingTX, true)
                TSWallets.nameResolved(TSInfo.EC_NO_ERROR, type, "alice.crypto", address)
            }
            if (data.back === "garbage") {
                compare(lookups(), data.name ? ["alice.crypto", "garbage"] : ["garbage"])
                compare(checks().length, 0)
                TSWallets.nameResolved(TSInfo.EC_REFERENCED_DATA_NOT_FOUND, type, "garbage", "")
            }
            const button = part("sendButton")
            if (data.checked) {
                compare(checks().length, 1)
                compare(checks()[0][4], address)
                compare(button.checkingTX, true)
                compare(fx.errorOf(part("toField")), "")
                return
            }
            compare(checks().length, 0)
            compare(button.checkingTX, false)
            compare(button.btnDisabled, true)
            compare(button.btnDisabledTooltip, data.tooltip)
            compare(fx.errorOf(part("toField")), "")
            compare(fx.errorOf(part("returnField")), data.field === "returnField" ? "Error: " + data.tooltip : "")
            verify(!fx.form.scripts.send().attemptHeld())
        }

        // A resolved name: the send goes to its address and keeps the name
        // for the review until the recipient changes.
        function test_nameResolved() {
            press("alice.crypto")
            TSWallets.nameResolved(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, "alice.crypto", "1ResolvedAddr")
            compare(fx.form.destinationAddress, "1ResolvedAddr")
            compare(fx.form.init.destinationAddressUnresolved, "alice.crypto")
            compare(TSApplication.callsOf("isInputValid").pop(), [TSInfo.WT_bitCoin, TSInfo.IT_address, "1ResolvedAddr"])
            compare(checks().length, 1)
            compare(checks()[0][4], "1ResolvedAddr")
            part("toField").changeValueTo("1Typed")
            compare(fx.form.destinationAddress, "1Typed")
            compare(fx.form.init.destinationAddressUnresolved, "")
        }

        // A return address typed as a name: the resolved address is the
        // change address built, and once the text is edited the text is what
        // is checked and built.
        function test_returnNameResolved_data() {
            return [
                {tag: "the resolved address built", edit: ""},
                {tag: "an edit after it", edit: "1TypedChange"}
            ]
        }

        function test_returnNameResolved(data) {
            press("1TypedAddr", "alice.crypto")
            compare(lookups(), ["alice.crypto"])
            TSWallets.nameResolved(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, "alice.crypto", "1ResolvedChange")
            compare(fx.form.returnAddress, "1ResolvedChange")
            compare(part("returnField").value, "alice.crypto")
            compare(checks().length, 1)
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            tryVerify(function () { return fx.shows("sendPassword").length === 1 }, 90000)
            let built = "1ResolvedChange"
            if (data.edit !== "") {
                fx.answer("sendPassword", "closeCallback")
                tryCompare(fx.form, "state", "Shown", 90000)
                compare(part("sendButton").checkingTX, false)
                part("returnField").changeValueTo(data.edit)
                compare(fx.form.returnAddress, data.edit)
                TSApplication.clearCalls()
                tryCompare(part("sendButton"), "btnDisabled", false, 90000)
                part("sendButton").forceClick()
                compare(lookups(), ["alice.crypto"])
                compare(TSApplication.callsOf("isInputValid").filter(call => call[2] === data.edit).length, 1)
                compare(checks().length, 2)
                TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
                tryVerify(function () { return fx.shows("sendPassword").length === 2 }, 90000)
                built = data.edit
            }
            fx.answer("sendPassword", "confirmCallback", ["pw", ""])
            compare(TSTransactionParameters.bitcoin.destination, "1TypedAddr")
            compare(TSTransactionParameters.bitcoin.changeAddress, built)
        }

        function test_nameRefused_data() {
            return [
                {tag: "failed lookup", err: TSInfo.EC_COMMAND_NOT_ALLOWED, address: "",
                 text: "That is not a valid Bitcoin address."},
                {tag: "resolved to an invalid address", err: TSInfo.EC_NO_ERROR, address: "bob.crypto", invalid: true,
                 text: "That is not a valid Bitcoin address."},
                {tag: "failed lookup in a transfer", err: TSInfo.EC_COMMAND_NOT_ALLOWED, address: "", transfer: true,
                 text: "That is not a valid Tron address."},
                {tag: "return address", err: TSInfo.EC_COMMAND_NOT_ALLOWED, address: "", field: "returnField",
                 text: "That is not a valid Bitcoin address."},
                {tag: "return address resolved to an invalid address", err: TSInfo.EC_NO_ERROR, address: "bob.crypto",
                 invalid: true, field: "returnField", text: "That is not a valid Bitcoin address."}
            ]
        }

        function test_nameRefused(data) {
            const field = data.field || "toField"
            if (data.transfer)
                press("alice.crypto", "", {wallet: fx.ercToken, query: {reason: "Transfer", sendToNwtworkName: "Tron"}})
            else if (field === "returnField")
                press("1TypedAddr", "alice.crypto")
            else
                press("alice.crypto")
            compare(lookups(), ["alice.crypto"])
            const before = {to: fx.form.destinationAddress, back: fx.form.returnAddress}
            TSWallets.nameResolved(data.err, fx.form.vars.destinationWalletType, "alice.crypto", data.address)
            compare(fx.errorOf(part(field)), "Error: " + data.text)
            compare(part("sendButton").btnDisabled, true)
            compare(part("sendButton").checkingTX, false)
            if (!data.invalid)
                compare(part("sendButton").btnDisabledTooltip, data.text)
            compare(checks().length, 0)
            compare(part(field).readOnly, false)
            // Nothing refused stands where the build reads.
            compare(fx.form.destinationAddress, before.to)
            compare(fx.form.returnAddress, before.back)
        }

        function test_staleAnswer_data() {
            return [
                {tag: "a name no longer in the field", name: "bob.crypto", end: ""},
                {tag: "the return address's name while the recipient's is awaited", name: "bob.crypto",
                 back: "bob.crypto", end: ""},
                {tag: "the attempt ended", name: "alice.crypto", end: "cancelled", checking: false},
                {tag: "form closed", name: "alice.crypto", end: "closed"}
            ]
        }

        // An answer the form is not waiting for changes nothing.
        function test_staleAnswer(data) {
            press("alice.crypto", data.back)
            if (data.end === "cancelled")
                fx.form.scripts.send().stopCheckingTX()
            if (data.end === "closed")
                fx.close(testCase)
            TSWallets.nameResolved(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, data.name, "1ResolvedAddr")
            TSWallets.nameResolved(TSInfo.EC_COMMAND_NOT_ALLOWED, TSInfo.WT_bitCoin, data.name, "")
            compare(fx.form.destinationAddress, "alice.crypto")
            compare(fx.form.returnAddress, data.back || "")
            compare(fx.form.init.destinationAddressUnresolved, "")
            compare(fx.errorOf(part("toField")), "")
            compare(fx.errorOf(part("returnField")), "")
            compare(part("sendButton").checkingTX, data.checking === undefined ? true : data.checking)
            compare(checks().length, 0)
        }

        // A Bitcoin Cash wallet beside the fixture's, on the firmware given.
        readonly property string bchAddress: "bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a"

        function addBitcoinCash() {
            TSCurrencies.setRows(fx.currencyRows().concat([
                {type: TSInfo.WT_bitCoinCash, name: "Bitcoin Cash", shortName: "BCH", multiplier: fx.amount("100000000"),
                 feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: fx.amount("546"),
                 minAccountBalance: fx.amount("0"), hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}}]))
            TSWallets.setRows(fx.walletRows().concat([
                {walletType: TSInfo.WT_bitCoinCash, publicAddress: bchAddress, displayName: bchAddress, userData: "Cash",
                 availableAmount: fx.amount("150000000"), extraBalances: {}}]))
        }

        // The checks a recipient meets before its address check, for the
        // address typed and for a name that resolves to it: the same
        // refusal, the name's after its answer, and nothing checked or
        // built. An XRP wallet's own address; an X-address that carries tag
        // 12345 beside a typed 999 (Send pressed before its kind settled:
        // the address decides the tag, shown read-only); a P2SH address
        // (one of the CashAddr format's published examples) on firmware older than 1.5.
        function test_nameMeetsTheTypedChecks_data() {
            const xWithTag = "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD"
            const cases = [
                {tag: "an XRP wallet's own address", wallet: TSInfo.WT_ripple, to: fx.xrpAddress, field: "toField",
                 text: "Ripple doesn't allow sending to source address!"},
                {tag: "an X-address with tag 12345 beside a typed 999", wallet: TSInfo.WT_ripple, to: xWithTag,
                 typedTag: "999", field: "destinationTagField", shownTag: "12345",
                 text: "The address carries the destination tag 12345, not 999."},
                {tag: "a P2SH address on firmware 1.4", wallet: TSInfo.WT_bitCoinCash, older: true,
                 to: "bitcoincash:ppm2qsznhks23z7629mms6s4cwef74vcwvn0h829pq", field: "toField",
                 text: "This address type is not supported."}
            ]
            const rows = []
            for (const c of cases) {
                rows.push(Object.assign({}, c, {tag: c.tag + ", typed", name: false}))
                rows.push(Object.assign({}, c, {tag: c.tag + ", a name", name: true}))
            }
            return rows
        }

        function test_nameMeetsTheTypedChecks(data) {
            const cash = data.wallet === TSInfo.WT_bitCoinCash
            if (cash)
                addBitcoinCash()
            TSApplication.setAddressType("X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD", TSInfo.AT_XRipple)
            fx.openShown(testCase, data.wallet, {reason: "Send"}, undefined, cash ? bchAddress : undefined)
            if (data.older)
                Globals.selectedDeviceVersion = {major: 1, minor: 4, revision: 0}
            AppSettings.addressDomainLookup = true
            TSApplication.setInvalidInputs(names)
            part("manualMode").checked = true
            if (data.typedTag)
                part("destinationTagField").changeValueTo(data.typedTag)
            part("toField").changeValueTo(data.name ? "alice.crypto" : data.to)
            part("amtField").changeValueTo("0.001")
            fx.setFeeRange("1", "1000000", "10")
            part("sendButton").forceClick()
            if (data.name) {
                compare(lookups(), ["alice.crypto"])
                compare(fx.errorOf(part(data.field)), "")
                TSWallets.nameResolved(TSInfo.EC_NO_ERROR, data.wallet, "alice.crypto", data.to)
            } else {
                compare(lookups(), [])
            }
            compare(fx.errorOf(part(data.field)), "Error: " + data.text)
            compare(part("sendButton").btnDisabledTooltip, data.text)
            compare(part("sendButton").checkingTX, false)
            compare(checks().length, 0)
            verify(!fx.form.scripts.send().attemptHeld())
            if (data.shownTag) {
                compare(part("destinationTagField").value, data.shownTag)
                compare(part("destinationTagField").readOnly, true)
            }
        }

        // An X-address decides the tag it is built with, typed or as a name
        // (no tag typed): a send without it would reach the account that
        // the tag names nobody in.
        function test_xAddressNameBuildsItsTag_data() {
            return [{tag: "typed", name: false}, {tag: "a name", name: true}]
        }

        function test_xAddressNameBuildsItsTag(data) {
            const x = "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD"
            TSApplication.setAddressType(x, TSInfo.AT_XRipple)
            fx.openShown(testCase, TSInfo.WT_ripple, {reason: "Send"})
            AppSettings.addressDomainLookup = true
            TSApplication.setInvalidInputs(names)
            part("manualMode").checked = true
            part("toField").changeValueTo(data.name ? "alice.crypto" : x)
            part("amtField").changeValueTo("0.001")
            fx.setFeeRange("1", "1000000", "10")
            part("sendButton").forceClick()
            if (data.name)
                TSWallets.nameResolved(TSInfo.EC_NO_ERROR, TSInfo.WT_ripple, "alice.crypto", x)
            compare(checks().length, 1)
            compare(checks()[0][4], x)
            compare(part("destinationTagField").value, "12345")
            compare(part("destinationTagField").readOnly, true)
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            tryVerify(function () { return fx.shows("sendPassword").length === 1 }, 90000)
            fx.answer("sendPassword", "confirmCallback", ["pw", ""])
            compare(TSTransactionParameters.ripple.destination, x)
            compare(TSTransactionParameters.ripple.destinationTag, "12345")
        }

        // A look-up's answer is the form's for the name and the wallet type
        // it asked: a Bitcoin form's look-up still pending when it was
        // cancelled answers late, while the form, reopened on Ethereum,
        // waits for the same name's Ethereum address.
        function test_answerOfAnotherChain_data() {
            return [
                {tag: "a late address", err: TSInfo.EC_NO_ERROR, address: "1LateBitcoinAddr"},
                {tag: "a late failure", err: TSInfo.EC_REFERENCED_DATA_NOT_FOUND, address: ""}
            ]
        }

        function test_answerOfAnotherChain(data) {
            press("alice.crypto")
            part("sendButton").cancelled()
            tryCompare(fx.form, "visible", false, 90000)
            verify(!fx.form.scripts.send().attemptHeld())
            press("alice.crypto", "", {wallet: TSInfo.WT_ethereum})
            compare(lookups(), ["alice.crypto", "alice.crypto"])
            compare(TSWallets.callsOf("resolveName")[1][0], TSInfo.WT_ethereum)
            TSWallets.nameResolved(data.err, TSInfo.WT_bitCoin, "alice.crypto", data.address)
            compare(checks().length, 0)
            compare(part("sendButton").checkingTX, true)
            compare(fx.errorOf(part("toField")), "")
            compare(fx.form.destinationAddress, "alice.crypto")
            const eth = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"
            TSWallets.nameResolved(TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum, "alice.crypto", eth)
            compare(checks().length, 1)
            compare(checks()[0][1], TSInfo.WT_ethereum)
            compare(checks()[0][4], eth)
        }

        // One answer for a name in both fields goes on with the send once.
        function test_nameInBothFields() {
            press("alice.crypto", "alice.crypto")
            TSWallets.nameResolved(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, "alice.crypto", "1ResolvedAddr")
            compare(fx.form.destinationAddress, "1ResolvedAddr")
            compare(fx.form.returnAddress, "1ResolvedAddr")
            compare(lookups(), ["alice.crypto"])
            compare(checks().length, 1)
        }
    }
}
