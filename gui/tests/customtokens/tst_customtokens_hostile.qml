import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Token names and symbols from the chain or the user that look like markup
// show as written: in the form, the selector, the editing note, the
// removal title, the alerts and the show/hide list; nothing is fetched.
TokensCase {
    name: "CustomTokensHostile"

    readonly property var hostileNames: ["<img src=x>", "<a href=\"https://evil.example/\">x</a>"]

    Component {
        id: showHideComponent
        TSShowHideCurrency { width: 800; height: 900 }
    }

    function test_names_data() {
        return [
            {tag: "img", name: "<img src=x>", ticker: "<img>"},
            {tag: "link", name: "<a href=\"https://evil.example/\">x</a>", ticker: "<a href>"},
        ]
    }

    function hostileRows(name, ticker) {
        const rows = currencyRows()
        rows.push(ethToken(0x23000021, name, "4444444444444444444444444444444444444444", {shortName: ticker}))
        rows.push(ethToken(0x23000022, ticker, "6b175474e89094c44da98b954eedeac495271d0f",
                           {isEnabled: false, newEnabled: false}))
        return rows
    }

    function test_names(data) {
        TestSupport.clearNetworkRequests()
        build(hostileRows(data.name, data.ticker))
        pickNetwork("Ethereum")
        pickAdding()

        // Looked up: the fields hold the texts as the chain gave them.
        lookUp(newAddress)
        answer(TSInfo.EC_NO_ERROR, [record(data.name, data.ticker, 18)])
        compare(value("fullNameField"), data.name.substring(0, 15))
        compare(value("shortNameField"), data.ticker.substring(0, 8))

        // The selector's rich text entry is escaped.
        const box = part("CURRENTTOKEN")
        const proxy = part("filteredCurrencies")
        let row = -1
        for (let i = 0; i < proxy.rowCount(); ++i) {
            if (proxy.dataFromRow(i, "name") === data.name)
                row = i
        }
        verify(row >= 0)
        const shown = box.decoratedString(data.name, row)
        compare(shown, Globals.filterHTMLUserInput(data.name))
        verify(shown.indexOf("<") < 0, shown)

        // Editing it: the note is plain text and shows the name as written.
        part("resetBotton").clicked()
        pickNetwork("Ethereum")
        pickToken(data.name)
        compare(part("editingNote").text, "Editing: \u2068" + data.name + "\u2069")
        compare(part("editingNote").textFormat, Text.PlainText)
        compare(value("fullNameField"), data.name.substring(0, 15))
        compare(value("shortNameField"), data.ticker)

        // The removal question's title is plain text: as written.
        part("removeCustomToken").clicked()
        compare(lastShow("confirm").titleText, "Remove \u2068" + data.name + "\u2069")

        // The offer to enable a token of the same address (named like
        // markup too): the rich bodies carry the escaped name.
        part("resetBotton").clicked()
        pickNetwork("Ethereum")
        pickAdding()
        part("contractAddressField").value = newAddress
        part("decimalPlacesField").value = "18"
        part("fullNameField").value = "Other"
        part("shortNameField").value = "OTH"
        TSCurrencies.answers = {addCustomCurrency: TSInfo.EC_DF_NAME_ALREADY_EXISTS}
        part("saveToken").clicked()
        const offer = lastShow("confirm")
        const escaped = Globals.filterHTMLUserInput(data.ticker)
        verify(escaped.indexOf("<") < 0, escaped)
        compare(offer.bodyText, "A token with this contract address already exists named '\u2068" + escaped
                + "\u2069'.\n\n Would you like to enable it instead?")
        offer.closeCallback()
        compare(lastShow("alert").bodyText, "Token \u2068" + escaped + "\u2069 was not enabled")
        verify(lastShow("alert").bodyText.indexOf("<") < 0)

        compare(TestSupport.networkRequests(), [])
    }

    function test_showHideList() {
        TestSupport.clearNetworkRequests()
        const rows = []
        for (let i = 0; i < hostileNames.length; ++i) {
            rows.push(currency(0x23000031 + i, TSInfo.WT_ethereum, hostileNames[i],
                               {parentName: "Ethereum", group: TSInfo.WG_EthCustom}))
        }
        rows.push(currency(0x1020005, 0x1020005, hostileNames[0],
                           {parentName: hostileNames[1], group: TSInfo.WG_CustomNetwork}))
        TSCurrencies.numericRoles = ["type", "parentType", "group"]
        TSCurrencies.setRows(rows)
        const showHide = showHideComponent.createObject(stage)
        const list = findChild(showHide, "list")
        tryVerify(function () { return list.count === rows.length }, 90000)
        const labels = []
        tryVerify(function () {
            labels.length = 0
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName !== "del")
                    continue
                const box = findChild(children[i], "elementCheckbox")
                verify(!box.richText)
                labels.push(box.label)
            }
            return labels.length === rows.length
        }, 90000)
        labels.sort()
        const expected = [hostileNames[0], hostileNames[1], hostileNames[0] + " (" + hostileNames[1] + " Network)"]
        expected.sort()
        compare(labels, expected)
        showHide.destroy()
        compare(TestSupport.networkRequests(), [])
    }
}
