import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The drop-down box: its copy of a program model (the harness's row model,
// played by TSNFTs) and of a ListModel, the debounced rebuilds, the sticky
// first entry, the search and what it puts back, the list's geometry, and
// names from outside shown as written.
Item {
    id: root
    width: 100
    height: 100

    Component {
        id: windowComponent
        Window {
            width: 400
            height: 800
            visible: true
            property alias host: hostItem
            Item {
                id: hostItem
                anchors.fill: parent
            }
        }
    }

    Component {
        id: comboComponent
        TSComboBoxNew {
            x: 20
            y: 20
            setting: "tag"
            showString: "name"
        }
    }

    // What a side menu's entry does: Space pressed on it hands the
    // keyboard to the box of the popup it opens.
    Component {
        id: openerComponent
        Item {
            property Item box: null
            width: 20
            height: 20
            activeFocusOnTab: true
            Keys.onPressed: function (event) {
                if (event.key === Qt.Key_Space) {
                    event.accepted = true
                    box.forceActiveFocus(Qt.PopupFocusReason)
                }
            }
        }
    }

    Component {
        id: listModelComponent
        ListModel {}
    }

    HarnessCase {
        name: "TSComboBoxNew"
        when: windowShown

        property var win: null

        SignalSpy {
            id: rebuildSpy
            signalName: "itemCountChanged"
        }

        SignalSpy {
            id: appliedSpy
            signalName: "settingApplied"
        }

        SignalSpy {
            id: querySpy
            signalName: "searchQuery"
        }

        function init() {
            win = createTemporaryObject(windowComponent, root)
            Globals.mainWindow = win
            TSNFTs.setRows([])
        }

        function cleanup() {
            Globals.mainWindow = null
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
            TSNFTs.setRows([])
            for (const spy of [appliedSpy, querySpy]) {
                spy.clear()
                spy.target = null
            }
            win = null
        }

        function rowsOf(texts) {
            return texts.map(t => ({ name: t }))
        }

        function listModelOf(texts) {
            const model = createTemporaryObject(listModelComponent, root)
            for (const t of texts)
                model.append({ name: t })
            return model
        }

        function make(props) {
            const box = createTemporaryObject(comboComponent, win.host, props || {})
            appliedSpy.target = box
            return box
        }

        function entries(box) {
            const out = []
            for (let i = 0; i < box.numberOfItems(); ++i) {
                const e = box.model.get(i)
                out.push({ text: e[box.textRole], row: e.originalIndex })
            }
            return out
        }

        function listOf(box) {
            return findChild(box.popup.contentItem, "list") || box.popup.contentItem
        }

        // Keys go to the active window: the box's own must be it.
        function open(box) {
            win.requestActivate()
            tryCompare(win, "active", true, 90000)
            box.popup.open()
            tryCompare(box.popup, "opened", true, 90000)
        }

        function close(box) {
            box.popup.close()
            tryCompare(box.popup, "visible", false, 90000)
        }

        // Chooses the entry at `position` with the pointer, as a user does.
        function choose(box, position) {
            if (!box.popup.opened)
                open(box)
            const list = listOf(box)
            list.positionViewAtIndex(position, ListView.Contain)
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(position)) !== null, 90000)
            TestSupport.waitForFrame(list)
            click(entry)
            tryCompare(box.popup, "visible", false, 90000)
        }

        function displayLabel(box) {
            return findChild(box, "displayText")
        }

        // --- the copy ---------------------------------------------------

        function test_copy_data() {
            return [
                { tag: "program model skips a row with an empty text", kind: "program",
                  texts: ["A", "", "C"], want: [{ text: "A", row: 0 }, { text: "C", row: 2 }] },
                { tag: "ListModel keeps the empty text", kind: "list",
                  texts: ["A", "", "C"], want: [{ text: "A", row: 0 }, { text: "", row: 1 }, { text: "C", row: 2 }] },
                { tag: "program model with the sticky element in front", kind: "program", sticky: true,
                  texts: ["A", "B"],
                  want: [{ text: "\uF0FE New", row: -2 }, { text: "A", row: 0 }, { text: "B", row: 1 }] },
                { tag: "plain object gives no entries", kind: "object", texts: [], want: [],
                  warning: "the input offers no get" },
                { tag: "ListModel read as a program model gives no entries", kind: "listAsProgram",
                  texts: ["A"], want: [], warning: "offers no rowCount" },
                { tag: "number texts show as their text form", kind: "numbers",
                  texts: [], want: [{ text: "7", row: 0 }, { text: "true", row: 1 }] },
            ]
        }

        function test_copy(data) {
            if (data.warning)
                ignoreWarning(new RegExp(data.warning))
            let props = {}
            if (data.kind === "program") {
                TSNFTs.setRows(rowsOf(data.texts))
                props = { inputModel: TSNFTs }
            } else if (data.kind === "list") {
                props = { inputModel: listModelOf(data.texts), useExistingModel: false }
            } else if (data.kind === "object") {
                props = { inputModel: { name: "x" }, useExistingModel: false, hint: "only the hint" }
            } else if (data.kind === "listAsProgram") {
                props = { inputModel: listModelOf(data.texts) }
            } else if (data.kind === "numbers") {
                const values = [{ name: 7 }, { name: true }]
                props = { inputModel: { count: 2, get: i => values[i] }, useExistingModel: false }
            }
            if (data.sticky) {
                props.showStickyElement = true
                props.stickyText = "New"
            }
            props.hint = props.hint || "pick"
            const box = make(props)
            compare(entries(box), data.want)
            compare(box.itemCount, data.want.length)
            compare(box.currentIndex, -1)
            compare(box.displayText, box.hint)
        }

        function test_chooseAfterSkippedRow() {
            TSNFTs.setRows(rowsOf(["A", "", "C"]))
            const box = make({ inputModel: TSNFTs })
            choose(box, 1)
            compare(appliedSpy.count, 1)
            compare(Array.from(appliedSpy.signalArguments[0]), ["tag", "C", 2])
            compare(box.originalIndex, 2)
            compare(box.currentIndex, 1)
            compare(box.hint, "C")
            compare(box.displayText, "C")
            compare(box.selectedValue, { name: "C" })
        }

        // By keyboard: Tab reaches the box with a ring (a click does not
        // take the keyboard); an arrow opens the list and applies nothing,
        // the arrows then go through the entries and Return chooses one.
        function test_keyboard() {
            TSNFTs.setRows(rowsOf(["A", "B", "C"]))
            const box = make({ inputModel: TSNFTs })
            tryCompare(box, "itemCount", 3, 90000)
            win.requestActivate()
            tryCompare(win, "active", true, 90000)
            compare(box.focusPolicy, Qt.TabFocus)
            box.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(box, "focusRing").visible)
            keyClick(Qt.Key_Down)
            tryCompare(box.popup, "opened", true, 90000)
            compare(appliedSpy.count, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false, 90000)
            compare(appliedSpy.count, 1)
            compare(appliedSpy.signalArguments[0][1], box.displayText)
            compare(box.currentIndex >= 0, true)
        }

        // Space pressed elsewhere and let go on the box, which took the
        // keyboard meanwhile, opens nothing; Space pressed on the box opens
        // its list.
        function test_spaceLetGoOnTheBox() {
            TSNFTs.setRows(rowsOf(["A", "B", "C"]))
            const box = make({ inputModel: TSNFTs })
            tryCompare(box, "itemCount", 3, 90000)
            const opener = createTemporaryObject(openerComponent, win.host, { box: box })
            win.requestActivate()
            tryCompare(win, "active", true, 90000)
            opener.forceActiveFocus(Qt.TabFocusReason)
            tryCompare(opener, "activeFocus", true, 90000)
            keyClick(Qt.Key_Space)
            verify(box.activeFocus)
            verify(!box.popup.visible, "the list opened on the release of a Space pressed elsewhere")
            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true, 90000)
            compare(appliedSpy.count, 0)
            keyClick(Qt.Key_Escape)
            tryCompare(box.popup, "visible", false, 90000)
        }

        // An entry cut short shows its whole text while the keys highlight
        // it, as under the pointer ("español de Esp…" in the language list
        // was read whole only by a mouse); the pointer over an entry takes
        // the lead back.
        function test_keyboardShowsCutEntry() {
            const longName = "español de España " + "(castellano) ".repeat(4)
            TSNFTs.setRows(rowsOf(["A", longName, "C"]))
            const box = make({ inputModel: TSNFTs })
            tryCompare(box, "itemCount", 3, 90000)
            win.requestActivate()
            tryCompare(win, "active", true, 90000)
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            tryCompare(box.popup, "opened", true, 90000)
            const list = box.popup.contentItem
            const tipOf = function (index) {
                const entry = list.itemAtIndex(index)
                return entry ? findChild(entry, "entryTooltip") : null
            }
            for (let n = 0; n < 3 && box.highlightedIndex !== 1; ++n)
                keyClick(Qt.Key_Down)
            compare(box.highlightedIndex, 1)
            tryVerify(() => tipOf(1) !== null && tipOf(1).visible, 90000)
            compare(tipOf(1).context, box.__tooltipText(longName))
            verify(!tipOf(0).visible)
            keyClick(Qt.Key_Down)
            tryCompare(tipOf(1), "visible", false, 90000)
            // "C" is not cut: nothing to show.
            verify(!tipOf(2).visible)
            keyClick(Qt.Key_Up)
            tryCompare(tipOf(1), "visible", true, 90000)
            mouseMove(list.itemAtIndex(2), 5, 5)
            tryCompare(tipOf(1), "visible", false, 90000)
            keyClick(Qt.Key_Escape)
            tryCompare(box.popup, "visible", false, 90000)
            compare(appliedSpy.count, 0)
        }

        // Changes in a burst: one rebuild, and not before 100 ms after the
        // last change.
        function test_burstRebuildsOnce() {
            TSNFTs.setRows(rowsOf(["A"]))
            const box = make({ inputModel: TSNFTs })
            const rebuilds = []
            box.itemCountChanged.connect(() => rebuilds.push(Date.now()))
            TSNFTs.insertRow(1, { name: "B" })
            TSNFTs.setRow(0, { name: "A2" })
            TSNFTs.insertRow(2, { name: "C" })
            TSNFTs.setRow(2, { name: "C2" })
            const last = Date.now()
            compare(entries(box), [{ text: "A", row: 0 }])
            tryVerify(() => rebuilds.length > 0, 90000)
            verify(rebuilds[0] - last >= 95, "rebuilt " + (rebuilds[0] - last) + " ms after the last change")
            compare(entries(box), [{ text: "A2", row: 0 }, { text: "B", row: 1 }, { text: "C2", row: 2 }])
            compare(box.itemCount, 3)
            // Nothing more comes of the same burst: a later rebuild, asked
            // for now, is the second.
            box.updateModel()
            compare(rebuilds.length, 2)
        }

        // The models are long-lived singletons: a box that is gone must not
        // be called on their next change.
        function test_goneBoxIsNotFollowed() {
            TSNFTs.setRows(rowsOf(["A"]))
            const gone = createTemporaryObject(comboComponent, win.host, { inputModel: TSNFTs })
            gone.destroy()
            tryVerify(() => win.host.children.length === 0, 90000)
            const box = make({ inputModel: TSNFTs })
            TSNFTs.setRows(rowsOf(["A", "B"]))
            tryCompare(box, "itemCount", 2, 90000)
        }

        function test_shrink_data() {
            return [
                { tag: "without the sticky element", sticky: false, want: ["A", "B"] },
                { tag: "with the sticky element", sticky: true, want: ["\uF0FE New", "A", "B"] },
            ]
        }

        function test_shrink(data) {
            TSNFTs.setRows(rowsOf(["A", "B", "C", "D", "E"]))
            const box = make({ inputModel: TSNFTs, showStickyElement: data.sticky, stickyText: "New" })
            compare(box.itemCount, data.want.length + 3)
            TSNFTs.setRows(rowsOf(["A", "B"]))
            tryCompare(box, "itemCount", data.want.length, 90000)
            compare(entries(box).map(e => e.text), data.want)
        }

        // --- the sticky element ---------------------------------------------

        function test_sticky_data() {
            return [
                { tag: "decorated for -2", kind: "program",
                  decorate: (v, i) => i === -2 ? "add: " + v : "[" + v + "]", shown: "add: \uF0FE New" },
                { tag: "decoration returns nothing for -2", kind: "program",
                  decorate: (v, i) => i === -2 ? undefined : v, shown: "\uF0FE New" },
                { tag: "ListModel input emits -2 with no value", kind: "list",
                  decorate: (v, i) => v, shown: "\uF0FE New" },
            ]
        }

        function test_sticky(data) {
            let props = { showStickyElement: true, stickyText: "New", decoratedString: data.decorate, hint: "pick" }
            if (data.kind === "program") {
                TSNFTs.setRows(rowsOf(["Alpha", "Beta"]))
                props.inputModel = TSNFTs
            } else {
                props.inputModel = listModelOf(["Alpha", "Beta"])
                props.useExistingModel = false
            }
            const box = make(props)
            compare(box.model.get(0).originalIndex, -2)
            choose(box, 0)
            compare(appliedSpy.count, 1)
            compare(appliedSpy.signalArguments[0][0], "tag")
            compare(appliedSpy.signalArguments[0][1], undefined)
            compare(appliedSpy.signalArguments[0][2], -2)
            compare(box.originalIndex, -2)
            compare(box.hint, "")
            compare(box.currentIndex, 0)
            compare(box.displayText, data.shown)
            compare(displayLabel(box).text, data.shown)
        }

        // A rich shown choice cannot elide: where the box asks for it, one
        // too wide goes on over a second line, the box as high as its
        // lines, as a long language's "Add new custom …" at the largest
        // text zoom on a laptop's screen; one that fits stays one line in
        // the box's own height.
        function test_displayOverLines_data() {
            const wide = "Ajouter un nouveau jeton ERC20 personnalis\u00e9"
            return [
                { tag: "fits, zoom 1.5", zoom: 1.5, text: "New", lines: 1 },
                { tag: "wide, zoom 1", zoom: 1, text: wide, lines: 1 },
                { tag: "wide, zoom 1.25", zoom: 1.25, text: wide, lines: 2 },
                { tag: "wide, zoom 1.5", zoom: 1.5, text: wide, lines: 2 },
            ]
        }

        function test_displayOverLines(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            TSNFTs.setRows(rowsOf(["Alpha"]))
            const box = make({ inputModel: TSNFTs, showStickyElement: true, stickyText: data.text, richText: true,
                               displayOverLines: true, width: 450 })
            box.height = Qt.binding(() => box.displayHeight)
            choose(box, 0)
            const label = displayLabel(box)
            const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", box)
            metrics.font = label.font
            // A rich text counts its paragraphs as its lines.
            tryVerify(() => Math.round(label.contentHeight / metrics.height) === data.lines, 90000,
                      "lines of " + label.contentHeight + " px")
            verify(label.contentHeight <= box.height, label.contentHeight + " in a box of " + box.height)
            verify(!label.clip, "the choice is cut")
            if (data.lines === 1)
                compare(box.height, 33)
        }

        function test_stickyNeverFiltered_data() {
            return [
                { tag: "sticky element shown", show: true, want: ["\uF0FE New"] },
                { tag: "sticky text alone keeps the first real entry", show: false, want: ["Bitcoin"] },
            ]
        }

        function test_stickyNeverFiltered(data) {
            TSNFTs.setRows(rowsOf(["Bitcoin", "Ethereum"]))
            const box = make({ inputModel: TSNFTs, showStickyElement: data.show, stickyText: "New" })
            box.filterModel("zzz")
            compare(entries(box).map(e => e.text), data.want)
        }

        // --- search ---------------------------------------------------------

        // The Turkish dotted capital and dotless small i, as a Turkish
        // keyboard types them, are an i, in the search and in the names.
        function test_filterTurkishLetters_data() {
            return [
                { tag: "capitals with a dotted I", filter: "BİTCOİN", want: ["Bitcoin"] },
                { tag: "one dotted I", filter: "RİPPLE", want: ["Ripple"] },
                { tag: "small letters with a dotless i", filter: "bıtcoın", want: ["Bitcoin"] },
                { tag: "a name with a dotless i, from a plain i", filter: "altin", want: ["Altın"] },
            ]
        }

        function test_filterTurkishLetters(data) {
            TSNFTs.setRows(rowsOf(["Bitcoin", "Ripple", "Ethereum", "Altın"]))
            const box = make({ inputModel: TSNFTs, searchEnabled: true })
            box.filterModel(data.filter)
            compare(entries(box).map(e => e.text), data.want)
        }

        function typeText(text) {
            for (const c of text)
                keyClick(c)
        }

        function test_search_data() {
            return [
                { tag: "no sticky text: back on the applied row", sticky: false, chosen: 2, back: 2 },
                { tag: "sticky element: one position later", sticky: true, chosen: 3, back: 3 },
            ]
        }

        function test_search(data) {
            TSNFTs.setRows(rowsOf(["Bitcoin", "Ethereum", "Tether"]))
            const box = make({ inputModel: TSNFTs, searchEnabled: true,
                               showStickyElement: data.sticky, stickyText: data.sticky ? "New" : "" })
            const count = box.itemCount
            choose(box, data.chosen)
            compare(box.originalIndex, 2)
            open(box)
            const field = findChild(box, "searchText")
            tryCompare(field, "activeFocus", true, 90000)
            typeText("eth")
            const want = (data.sticky ? ["\uF0FE New"] : []).concat(["Ethereum", "Tether"])
            tryVerify(() => box.numberOfItems() === want.length, 90000)
            compare(entries(box).map(e => e.text), want)
            compare(box.itemCount, count)
            // Closing empties the field, which restores every entry and the
            // applied one as current.
            close(box)
            compare(field.text, "")
            tryVerify(() => box.numberOfItems() === count, 90000)
            tryCompare(box, "currentIndex", data.back, 90000)
            compare(box.displayText, "Tether")
        }

        // Typed into the list opened by keys, a search and Return choose
        // the first entry the search left (also before the search's pause),
        // or the one an arrow highlighted after it; the highlight from
        // before the search never counts. The keyboard is back on the box
        // once the list has gone, not on the search field gone with it.
        function test_typeAheadByKeys_data() {
            return [
                { tag: "search and Return", typed: "sol", arrows: 0, want: "Solana" },
                { tag: "search, an arrow, Return", typed: "e", arrows: 1, want: "Tether" },
                { tag: "no search: the highlight", typed: "", arrows: 2, want: "Solana" },
            ]
        }

        function test_typeAheadByKeys(data) {
            TSNFTs.setRows(rowsOf(["Bitcoin", "Ethereum", "Solana", "Tether"]))
            const box = make({ inputModel: TSNFTs, searchEnabled: true })
            tryCompare(box, "itemCount", 4, 90000)
            win.requestActivate()
            tryCompare(win, "active", true, 90000)
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            tryCompare(box.popup, "opened", true, 90000)
            // The highlight stands on Ethereum before the search.
            keyClick(Qt.Key_Down)
            const field = findChild(box, "searchText")
            typeText(data.typed)
            compare(field.text, data.typed)
            for (let i = 0; i < data.arrows; ++i) {
                if (data.typed !== "")
                    tryVerify(() => box.numberOfItems() < 4, 90000)
                keyClick(Qt.Key_Down)
            }
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false, 90000)
            compare(appliedSpy.count, 1)
            compare(appliedSpy.signalArguments[0][1], data.want)
            compare(win.activeFocusItem, box)
            verify(findChild(box, "focusRing").visible, "the box the keyboard came back to shows no focus")
        }

        // A refresh of the input model (a balance arriving) while the user
        // searches rebuilds the list with the search still applied: the
        // rows shown match the text in the field, so the first one is never
        // a wallet the user did not search for.
        function test_refreshKeepsTheSearch() {
            TSNFTs.setRows(rowsOf(["Bitcoin", "Ethereum", "Tether"]))
            const box = make({ inputModel: TSNFTs, searchEnabled: true })
            open(box)
            const field = findChild(box, "searchText")
            tryCompare(field, "activeFocus", true, 90000)
            typeText("eth")
            tryVerify(() => box.numberOfItems() === 2, 90000)
            TSNFTs.insertRow(0, { name: "Methane" })
            tryVerify(() => box.numberOfItems() === 3, 90000)
            compare(entries(box), [{ text: "Methane", row: 0 }, { text: "Ethereum", row: 2 },
                                   { text: "Tether", row: 3 }])
            rebuildSpy.target = box
            rebuildSpy.clear()
            TSNFTs.setRow(1, { name: "Bitcoin Cash" })
            tryVerify(() => rebuildSpy.count > 0, 90000)
            compare(entries(box).map(e => e.text), ["Methane", "Ethereum", "Tether"])
            compare(box.itemCount, 4)
            verify(box.popup.opened)
            compare(field.text, "eth")
            close(box)
            tryVerify(() => box.numberOfItems() === 4, 90000)
        }

        // Rows skipped for an empty text shift the later entries up: the
        // applied entry is found by its row, not put at the row's number.
        function test_searchRestoresTheAppliedEntry_data() {
            return [
                { tag: "after a skipped row", texts: ["Alpha", "", "Gamma", "Delta"], chosen: 2, row: 3,
                  sticky: false, back: 2, shown: "Delta" },
                { tag: "sticky element applied", texts: ["Alpha", "Beta"], chosen: 0, row: -2,
                  sticky: true, back: 0, shown: "\uF0FE New" },
            ]
        }

        function test_searchRestoresTheAppliedEntry(data) {
            TSNFTs.setRows(rowsOf(data.texts))
            const box = make({ inputModel: TSNFTs, searchEnabled: true,
                               showStickyElement: data.sticky, stickyText: data.sticky ? "New" : "" })
            choose(box, data.chosen)
            compare(box.originalIndex, data.row)
            open(box)
            typeText("zz")
            tryVerify(() => box.numberOfItems() === (data.sticky ? 1 : 0), 90000)
            close(box)
            tryVerify(() => box.numberOfItems() === box.itemCount, 90000)
            tryCompare(box, "currentIndex", data.back, 90000)
            compare(box.displayText, data.shown)
        }

        function test_searchFieldEmptiesOnShowAndHide() {
            TSNFTs.setRows(rowsOf(["Bitcoin", "Ethereum"]))
            const box = make({ inputModel: TSNFTs, searchEnabled: true })
            const search = findChild(box, "search")
            const field = findChild(box, "searchText")
            const spy = querySpy
            spy.target = search
            compare(search.visible, false)
            open(box)
            verify(search.visible)
            compare(displayLabel(box).visible, false)
            tryCompare(field, "activeFocus", true, 90000)
            compare(field.text, "")
            compare(spy.count, 0)
            typeText("bi")
            compare(spy.count, 2)
            compare(Array.from(spy.signalArguments[0]), ["b"])
            compare(Array.from(spy.signalArguments[1]), ["bi"])
            close(box)
            compare(field.text, "")
            compare(spy.count, 3)
            compare(Array.from(spy.signalArguments[2]), [""])
            verify(displayLabel(box).visible)
            open(box)
            compare(field.text, "")
            tryCompare(field, "activeFocus", true, 90000)
            compare(spy.count, 3)
        }

        function test_searchOffShowsNoField() {
            TSNFTs.setRows(rowsOf(["Bitcoin"]))
            const box = make({ inputModel: TSNFTs })
            open(box)
            compare(findChild(box, "search").visible, false)
            compare(displayLabel(box).visible, false)
        }

        // --- the list's geometry --------------------------------------------

        function test_popupGeometry_data() {
            return [
                { tag: "ten entries scroll", count: 10, height: 200, entryWidth: 195, bar: true },
                { tag: "three entries fit", count: 3, height: 99, entryWidth: 200, bar: false },
                { tag: "six entries just fit", count: 6, height: 198, entryWidth: 200, bar: false },
                { tag: "seven entries scroll", count: 7, height: 200, entryWidth: 195, bar: true },
            ]
        }

        function test_popupGeometry(data) {
            const texts = []
            for (let i = 0; i < data.count; ++i)
                texts.push("entry " + i)
            TSNFTs.setRows(rowsOf(texts))
            const box = make({ inputModel: TSNFTs, maxHeight: 200 })
            open(box)
            const list = listOf(box)
            tryCompare(box.popup, "height", data.height, 90000)
            compare(box.popup.width, 200)
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(0)) !== null, 90000)
            tryCompare(entry, "width", data.entryWidth, 90000)
            const bar = findChild(list, "scrollBar")
            verify(bar)
            tryCompare(bar, "visible", data.bar, 90000)
        }

        // A row that comes while the list is open is laid out at the next
        // frame; a resize before that lays the list out at once, from
        // within the entries' own width bindings. The entries' width then
        // follows the new row count without reading the list's size back.
        function test_resizedWhileTheListGrows_data() {
            return [
                { tag: "still fits", before: 4, after: 5, entryWidth: 325 },
                { tag: "starts to scroll", before: 6, after: 7, entryWidth: 320 },
            ]
        }

        function test_resizedWhileTheListGrows(data) {
            const texts = []
            for (let i = 0; i < data.after; ++i)
                texts.push("entry " + i)
            TSNFTs.setRows(rowsOf(texts.slice(0, data.before)))
            const box = make({ inputModel: TSNFTs, maxHeight: 200 })
            open(box)
            const list = listOf(box)
            tryVerify(() => list.itemAtIndex(data.before - 1) !== null, 90000)
            TestSupport.waitForFrame(list)
            TSNFTs.setRows(rowsOf(texts))
            box.updateModel()
            box.width = 325
            compare(list.count, data.after)
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(data.after - 1)) !== null, 90000)
            tryCompare(entry, "width", data.entryWidth, 90000)
            tryCompare(list.itemAtIndex(0), "width", data.entryWidth, 90000)
        }

        function test_fullHeight_data() {
            return [
                { tag: "room below", y: 300, want: 418 },
                { tag: "little room below: above it", y: 700, want: 618 },
            ]
        }

        function test_fullHeight(data) {
            TSNFTs.setRows(rowsOf(["A", "B"]))
            const box = make({ inputModel: TSNFTs, fullHeight: true, y: data.y })
            open(box)
            compare(box.maxHeight, data.want)
        }

        // --- outside text ---------------------------------------------------

        function test_outsideNames_data() {
            return [
                { tag: "markup and a picture", name: "<b>x</b><img src=x>" },
                { tag: "html link", name: "<a href=\"https://example.com\">x</a>" },
                { tag: "markdown link", name: "[x](http://example.com)" },
            ]
        }

        function test_outsideNames(data) {
            TestSupport.clearNetworkRequests()
            TSNFTs.setRows([{ name: data.name, amount: data.name }])
            const box = make({ inputModel: TSNFTs, showString2: "amount" })
            choose(box, 0)
            const label = displayLabel(box)
            compare(label.text, data.name)
            compare(label.textFormat, Text.PlainText)
            open(box)
            const list = listOf(box)
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(0)) !== null, 90000)
            for (const name of ["entryText", "entryText2"]) {
                const text = findChild(entry, name)
                compare(text.text, data.name)
                compare(text.textFormat, Text.PlainText)
            }
            TestSupport.waitForFrame(list)
            close(box)
            TestSupport.waitForFrame(label)
            compare(TestSupport.networkRequests(), [])
        }

        // Markup on request: the user's names go through the filter, and
        // the box renders the result as rich text.
        function test_richTextOnRequest() {
            TestSupport.clearNetworkRequests()
            const name = "<img src=x>"
            TSNFTs.setRows([{ name: name }])
            const box = make({ inputModel: TSNFTs, richText: true,
                               decoratedString: (v, i) => "<b>" + Globals.filterHTMLUserInput(v) + "</b>" })
            choose(box, 0)
            const label = displayLabel(box)
            compare(label.textFormat, Text.RichText)
            compare(label.text, "<b>&lt;img src=x&gt;</b>")
            TestSupport.waitForFrame(label)
            compare(TestSupport.networkRequests(), [])
        }

        // Nothing is drawn outside the box: a long plain choice elides, a
        // long rich one is cut by the label, the search field (wider than
        // the box) by the box while it shows; otherwise nothing is clipped.
        function test_clippedOnlyWhatSpills_data() {
            const longName = "A device name far too long for a box of two hundred pixels"
            return [
                { tag: "short plain", name: "Bitcoin", rich: false, labelClips: false },
                { tag: "long plain", name: longName, rich: false, labelClips: false, truncated: true },
                { tag: "short rich", name: "Bitcoin", rich: true, labelClips: false },
                { tag: "long rich", name: longName, rich: true, labelClips: true },
            ]
        }

        function test_clippedOnlyWhatSpills(data) {
            TSNFTs.setRows(rowsOf([data.name]))
            const box = make({ inputModel: TSNFTs, richText: data.rich, searchEnabled: true })
            choose(box, 0)
            const label = displayLabel(box)
            TestSupport.waitForFrame(label)
            compare(label.clip, data.labelClips)
            compare(label.truncated, data.truncated === true)
            verify(label.x + label.width <= box.width, "the label ends inside the box")
            compare(box.clip, false)
            open(box)
            verify(findChild(box, "search").visible)
            compare(box.clip, true)
            close(box)
            compare(box.clip, false)
        }

        // --- the small functions --------------------------------------------

        function test_defaults() {
            const box = make()
            compare(box.width, 200)
            compare(box.height, 33)
            compare(box.currentIndex, -1)
            compare(box.displayText, "")
            compare(box.searchEnabled, false)
            compare(box.fontSizze, 14)
            // The text zoom is taken once, by the texts: a size that took
            // it too was zoomed twice, 14 px drawn at 21 at the zoom of 1.25.
            const shown = findChild(box, "displayText")
            compare(shown.font.pixelSize, 14)
            Globals.pixelScaleFactor = 1.25
            compare(box.fontSizze, 14)
            compare(shown.font.pixelSize, Globals.textPixelSize(14))
        }

        function test_hintAndBadInput() {
            TSNFTs.setRows(rowsOf(["A", "B"]))
            const box = make({ inputModel: TSNFTs, hint: "B" })
            compare(box.currentIndex, 1)
            let hints = 0
            box.hintChanged.connect(() => ++hints)
            box.resetHint()
            box.resetHint()
            compare(hints, 2)
            compare(box.currentIndex, -1)
            box.setHint("nothing like it")
            compare(box.currentIndex, -1)
            compare(box.displayText, "nothing like it")
            box.showBadInput()
            box.darker = false
            compare(box.background.border.width, 1)
            box.hideBadInput()
            box.darker = true
            compare(box.background.border.width, 0)
        }

        function test_hiddenChoiceIsNotApplied() {
            TSNFTs.setRows(rowsOf(["A", "B"]))
            const box = make({ inputModel: TSNFTs })
            box.visible = false
            box.activated(1)
            compare(box.currentIndex, 1)
            compare(box.selectedValue, { name: "B" })
            compare(appliedSpy.count, 0)
            compare(box.originalIndex, -1)
            compare(box.hint, "")
        }
    }
}
