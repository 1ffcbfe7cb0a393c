import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The page's frame on the doubles: the chain list fetched once when it is
// empty, the selector's entries and texts, opening a network by the
// selector or by the hand-over of Globals.editNetwork, the reset on Cancel
// and on hiding and showing, and the drawer that holds the form.
NetworksCase {
    name: "CustomNetworksPage"

    function test_chainListFetched_data() {
        return [
            {tag: "empty list", chains: [], fetches: 1},
            {tag: "chains present", chains: undefined, fetches: 0},
        ]
    }

    function test_chainListFetched(data) {
        build(undefined, data.chains, true)
        compare(TSChainList.callsOf("refreshChainList").length, data.fetches)
    }

    // The sticky entry first, then every named network by name; the
    // nameless row is not listed.
    function test_selectorEntries() {
        build()
        const box = part("currencyList")
        tryCompare(box, "itemCount", 8, 90000)
        const texts = []
        for (let i = 0; i < box.itemCount; ++i)
            texts.push(String(box.model.get(i).name))
        compare(texts.slice(1), ["Ethereum", "My chain", "Polygon", "Solana", "Tron", "XRP", "Zero chain"])
        verify(texts[0].indexOf("Add new custom network") > 0, texts[0])
        verify(texts[0].indexOf(Style.faSolid.name) > 0, texts[0])
    }

    // The selector's label stands whole within its row at every text zoom,
    // also once the page has narrowed after it was laid out, as the
    // settings' menu growing with the zoom narrows it on a laptop's screen:
    // on two lines where it is wider than its third, the row as tall as it.
    function test_selectorLabelWhole_data() {
        return [
            {tag: "zoom 1", zoom: 1},
            {tag: "zoom 1.25", zoom: 1.25},
            {tag: "zoom 1.5", zoom: 1.5},
        ]
    }

    function test_selectorLabelWhole(data) {
        build()
        const label = part("selectThemeItem")
        const row = part("networkListHolder")
        compare(row.height, 33)
        stage.width = 560
        Globals.pixelScaleFactor = data.zoom
        try {
            verify(TestSupport.waitForFrame(label))
            verify(label.contentWidth <= label.width + 1, label.contentWidth + " in " + label.width)
            verify(label.y >= 0 && label.y + label.height <= row.height + 1,
                   "from " + label.y + " to " + (label.y + label.height) + " in " + row.height)
            if (data.zoom === 1)
                compare(row.height, 33)
        } finally {
            Globals.pixelScaleFactor = 1
            stage.width = 1000
        }
    }

    // What the note says and what stands in the box for each kind of row.
    function test_editingNote_data() {
        return [
            {tag: "changed predefined", name: "Polygon", shown: "Polygon (modified)", internal: true},
            {tag: "predefined", name: "Ethereum", shown: "Ethereum (predefined)", internal: true},
            {tag: "user network", name: "My chain", shown: "My chain", internal: false},
        ]
    }

    function test_editingNote(data) {
        build()
        pick(data.name)
        const note = part("editingNote")
        verify(note.visible)
        // The name stands isolated in the sentence.
        compare(note.text, "Editing \u2068" + data.shown + "\u2069")
        compare(part("currencyList").displayText, data.shown)
        compare(page.editing, true)
        compare(page.isInternal, data.internal)
        verify(part("buttonBar").visible)
        verify(!part("currencyList").enabled)
        compare(part("saveToken").btnDisabled, false)
        compare(part("saveToken").btnText, "Update network")
    }

    // Opening fills every field from the row, starts the probing of its
    // chain and fills the picker from the chain list.
    function test_openFillsForm() {
        build()
        pick("My chain")
        compare(value("chainID"), "31337")
        compare(value("networkNameField"), "My chain")
        compare(value("rpcUrlField"), "https://my.example/rpc")
        compare(value("symbolField"), "MYC")
        compare(value("decimalPlacesField"), "18")
        compare(value("explorerField"), "https://scan.my.example/api")
        compare(value("apiKeyField"), "MYKEY")
        compare(page.selectedType, myChain)
        compare(page.selectedParentType, TSInfo.WT_ethereum)
        compare(page.selectedNetworkName, "My chain")
        compare(TSChainList.callsOf("autoRefreshRpcInfo"), [[31337, true]])

        // Polygon's chain is in the list: its three endpoints.
        part("cancelButton").clicked()
        pick("Polygon")
        compare(part("rpcList").count, 3)
        compare(part("rpcList").get(0).urlForRPC, "https://polygon0.example")
    }

    // A network stored with 0 decimal places opens with 0, not 18, and an
    // update keeps it.
    function test_zeroDecimalsKept() {
        build()
        pick("Zero chain")
        compare(value("decimalPlacesField"), "0")
        save()
        answer(TSInfo.EC_NO_ERROR)
        const change = calls("changeNetwork")
        compare(change.length, 1)
        compare(change[0][8], 0)
    }

    function test_missingDecimalsStartAt18() {
        const rows = networkRows()
        delete rows[5].decimalPlaces
        build(rows)
        pick("My chain")
        compare(value("decimalPlacesField"), "18")
    }

    // The sticky entry: an empty form with 18 decimal places, whatever
    // was open before the reset.
    function test_addingStartsEmpty() {
        build()
        pick("Tron")
        verify(page.isTron)
        part("cancelButton").clicked()
        pickAdding()
        compare(part("editingNote").text, "Adding new custom network")
        compare(page.editing, false)
        compare(page.selectedType, null)
        compare(page.selectedParentType, null)
        verify(!page.isTron && !page.isSolana && !page.isRipple)
        for (const name of ["chainID", "networkNameField", "rpcUrlField", "symbolField", "explorerField", "apiKeyField"])
            compare(value(name), "", name)
        compare(value("decimalPlacesField"), "18")
        compare(part("saveToken").btnDisabled, true)
        compare(part("saveToken").btnText, "Save network")
        verify(!part("removeCustomNetwork").visible)
        compare(part("rpcList").count, 0)
        verify(!part("currencyList").enabled)
    }

    // Globals.editNetwork opens its network 200 ms after a reset and goes
    // back to -1; -1 opens nothing.
    function test_handOver_data() {
        return [
            {tag: "listed network", wt: TSInfo.WT_polygon, opened: true, name: "Polygon"},
            {tag: "none", wt: -1, opened: false},
            {tag: "not listed", wt: 0x1029999, opened: false},
        ]
    }

    SignalSpy {
        id: handOvers
        signalName: "output"
    }

    function test_handOver(data) {
        Globals.editNetwork = data.wt
        build(undefined, undefined, true)
        const startedAt = Date.now()
        handOvers.clear()
        handOvers.target = part("startEditing")
        compare(page.editing, false)
        handOvers.wait(90000)
        verify(Date.now() - startedAt >= 150, "handed over after " + (Date.now() - startedAt) + " ms")
        compare(Globals.editNetwork, -1)
        compare(page.editing, data.opened)
        compare(part("buttonBar").visible, data.opened)
        compare(part("editingNote").visible, data.opened)
        if (!data.opened)
            return
        compare(part("editingNote").text, "Editing \u2068" + data.name + "\u2069")
        tryCompare(part("currencyList"), "displayText", data.name + " (modified)", 90000)
        compare(value("networkNameField"), data.name)
        verify(!part("currencyList").enabled)
    }

    // Two resets 100 ms apart: one hand-over, 200 ms after the second.
    function test_handOverDebounced() {
        build()
        Globals.editNetwork = TSInfo.WT_ethereum
        page.resetAll()
        wait(100)
        const second = Date.now()
        page.resetAll()
        tryCompare(Globals, "editNetwork", -1, 90000)
        const after = Date.now() - second
        verify(after >= 180, "handed over " + after + " ms after the second reset")
        compare(page.editing, true)
        compare(TSChainList.callsOf("autoRefreshRpcInfo").length, 1)
    }

    // Hiding and showing the page drops the open network.
    function test_hideAndShowReset() {
        build()
        pick("Polygon")
        part("rpcUrlField").showBadInput("bad")
        drawerSettled()
        page.visible = false
        page.visible = true
        compare(page.editing, false)
        compare(page.readyToApply, false)
        compare(part("animatedDrawer").height, 0)
        for (const name of ["chainID", "networkNameField", "rpcUrlField", "symbolField", "explorerField", "apiKeyField"])
            compare(value(name), "", name)
        compare(value("decimalPlacesField"), "18")
        compare(mark("rpcUrlField"), "")
        verify(part("currencyList").enabled)
        compare(part("currencyList").displayText, "")
        verify(!part("buttonBar").visible)
        verify(!part("editingNote").visible)
    }

    // The drawer grows for 500 ms, then fades in for 500 ms; it closes at
    // once.
    function test_drawerTimings() {
        build()
        const drawer = part("animatedDrawer")
        compare(drawer.height, 0)
        compare(drawer.opacity, 0)
        const started = Date.now()
        pickAdding()
        const target = part("col1").height + 10
        tryVerify(function () { return drawer.height === target }, 90000)
        const grown = Date.now() - started
        verify(grown >= 400, "grown after " + grown + " ms")
        verify(drawer.opacity < 0.5, "opacity " + drawer.opacity + " when grown")
        tryCompare(drawer, "opacity", 1, 90000)
        const shown = Date.now() - started
        verify(shown >= 900, "shown after " + shown + " ms")
        part("cancelButton").clicked()
        compare(drawer.height, 0)
        compare(drawer.opacity, 0)
    }

    // A form taller than the view makes the content 20 px narrower.
    function test_contentNarrowsWithScrolling() {
        build()
        const view = part("sv")
        pickAdding()
        drawerSettled()
        compare(view.contentWidth, view.contentHeight > view.height ? page.width - 20 : page.width)
        stage.height = 400
        tryVerify(function () { return view.contentHeight > view.height }, 90000)
        compare(view.contentWidth, page.width - 20)
        stage.height = 900
    }

    // Destroying the page stops the probing of the chain in the form.
    function test_destructionStopsProbing() {
        build(undefined, undefined, true)
        pick("My chain")
        TSChainList.clearCalls()
        page.destroy()
        page = null
        tryVerify(function () {
            return TSChainList.callsOf("autoRefreshRpcInfo").some(function (call) {
                return call[0] === 31337 && call[1] === false
            })
        }, 90000)
    }
}
