import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Names, symbols and URLs from the user's networks and the chain list that
// look like markup show as written, in the selector, the note, the search,
// the picker, the form and the popups, and nothing is fetched.
NetworksCase {
    name: "CustomNetworksHostile"

    readonly property string img: "<img src=x>"
    readonly property string link: "<a href=\"https://evil.example/\">click</a>"
    readonly property string md: "[x](https://evil.example/md)"

    function hostileNetworks() {
        const rows = networkRows()
        rows[0].name = img
        rows[5].name = link
        rows[5].rpcUrl = md
        return rows
    }

    function hostileChains() {
        return [chain(img, "<b>S</b>", 3, [endpoint(link, 10), endpoint(img, 20)]),
                chain(link, md, 4, [endpoint(md, 10)])]
    }

    function test_selectorAndNote_data() {
        return [
            {tag: "picture", name: img, suffix: " (predefined)"},
            {tag: "link", name: link, suffix: ""},
        ]
    }

    function test_selectorAndNote(data) {
        TestSupport.clearNetworkRequests()
        build(hostileNetworks(), hostileChains())
        pick(data.name)
        const note = part("editingNote")
        compare(note.textFormat, Text.PlainText)
        compare(note.text, "Editing \u2068" + data.name + data.suffix + "\u2069")
        const shown = part("displayText", part("currencyList"))
        compare(shown.textFormat, Text.RichText)
        compare(shown.text, Globals.filterHTMLUserInput(data.name + data.suffix))
        // The field holds 30 characters.
        compare(value("networkNameField"), data.name.substring(0, 30))
        TestSupport.waitForFrame(page)
        compare(TestSupport.networkRequests(), [])
    }

    // The hand-over names the network in the box as written, listed or not.
    function test_handOverHint() {
        Globals.editNetwork = myChain
        build(hostileNetworks(), hostileChains(), true)
        tryCompare(Globals, "editNetwork", -1, 90000)
        tryCompare(part("currencyList"), "displayText", Globals.filterHTMLUserInput(link), 90000)
        compare(part("editingNote").text, "Editing \u2068" + link + "\u2069")
    }

    function test_searchAndPicker() {
        TestSupport.clearNetworkRequests()
        build(hostileNetworks(), hostileChains())
        pickAdding()
        drawerSettled()
        const search = part("popupEVM")
        click(search)
        const list = part("evmList")
        tryCompare(list, "count", 2, 90000)
        let row = null
        tryVerify(function () { row = list.itemAtIndex(0); return row !== null && row.index === 0 }, 90000)
        const cell = part("chainName", row)
        compare(cell.textFormat, Text.PlainText)
        compare(cell.text, img)
        TestSupport.waitForFrame(list)
        click(row)
        compare(value("networkNameField"), img)
        compare(value("symbolField"), "<b>S</b>")
        const picker = part("evmRPCList")
        tryCompare(picker, "count", 2, 90000)
        let endpointRow = null
        tryVerify(function () { endpointRow = picker.itemAtIndex(0); return endpointRow !== null && endpointRow.index === 0 }, 90000)
        const url = part("rpcLine", endpointRow)
        compare(url.textFormat, Text.PlainText)
        compare(url.text, link)
        TestSupport.waitForFrame(picker)
        click(endpointRow, 300, 10)
        compare(value("rpcUrlField"), link)
        compare(TestSupport.networkRequests(), [])
    }

    // The removal question names the network as written; its title is
    // plain text in the popup.
    function test_removalTitle() {
        build(hostileNetworks(), hostileChains())
        pick(link)
        part("removeCustomNetwork").clicked()
        compare(lastShow("confirm").titleText, "Remove \u2068" + link + "\u2069 Network")
        compare(TestSupport.networkRequests(), [])
    }
}
