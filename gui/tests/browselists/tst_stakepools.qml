import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The stake pool list over the real pool model of a selected Cardano
// currency, through the real layered filter proxy (under Qt's model
// tester): the cells' texts and colours, the status, saturation and search
// filters, the header's sort sequences and the details query.
Item {
    id: root
    width: 1400
    height: 800

    StakingRows { id: fixture }

    PopupHost { id: host }

    BigStakePoolList {
        id: screen
        width: 1400
        height: 800
        visible: false
    }

    SignalSpy {
        id: queries
        target: findChildIn(screen, "search")
        signalName: "searchQuery"
    }

    function findChildIn(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const inner = findChildIn(child, name)
            if (inner)
                return inner
        }
        return null
    }

    HarnessCase {
        name: "BigStakePoolList"
        when: windowShown

        property var proxy
        property var view

        // Four pools, one per status with epoch 480, of distinct names,
        // hashes, costs, margins and saturations.
        readonly property var statusPools: [
            {id: "pool1active", name: "alpha", hash: "aa01", description: "first", retirementAnnounced: 0,
             retirementEffective: 0, fixedCost: 340000000, margin: 2000, saturationLevel: 30000},
            {id: "pool1retired", name: "Bravo", hash: "bb02", description: "second", retirementAnnounced: 470,
             retirementEffective: 480, fixedCost: 170000000, margin: 4000, saturationLevel: 60000},
            {id: "pool1retiring", name: "charlie", hash: "cc03", description: "third", retirementAnnounced: 470,
             retirementEffective: 481, fixedCost: 500000000, margin: 1000, saturationLevel: 90000},
            {id: "pool1announced", name: "Delta", hash: "dd04", description: "fourth", retirementAnnounced: 470,
             retirementEffective: 0, fixedCost: 340500000, margin: 3000, saturationLevel: 10000}
        ]

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            host.loadAll()
            fixture.select(statusPools)
            proxy = findChild(screen, "filteredStakePools")
            view = findChild(screen, "stakePoolsView")
            verify(TestSupport.watchModel(proxy))
            verify(TestSupport.watchModel(fixture.pools))
        }

        function init() {
            fixture.select(statusPools)
            screen.visible = true
            setBoxes({})
            proxy.multiFilter = ({})
            Globals.isWalletSelected = false
            for (const id in Globals.popups) {
                Globals.popups[id].hide(undefined, true)
                Globals.popups[id].calls = []
            }
            Globals.popupQueue = []
            TestSupport.clearNetworkRequests()
            queries.clear()
        }

        function cleanup() {
            // A text left in the field is reported once more when emptied.
            const field = findChild(screen, "search")
            if (field.value !== "") {
                queries.clear()
                field.changeValueTo("")
                tryCompare(queries, "count", 1, 90000)
            }
            screen.visible = false
            screen.sortBy = "null"
            screen.sortAsc = false
            screen.sortRole = Qt.binding(function () {
                return Globals.selectedCurencyStakePoolData
                       ? Globals.selectedCurencyStakePoolData.roleForName("saturationLevel") : 0
            })
            for (const name of ["typeItem", "amountItem", "fromItem", "toItem", "hashItem"])
                findChild(screen, name).asc = false
            screen.selectedWallet = ""
            screen.selectedWalletDesc = ""
        }

        function setBoxes(values) {
            const defaults = {activeCheckbox: true, retiredCheckbox: true, toBeRetiredCheckbox: true,
                              emptyPoolsCheckbox: true, showSaturatedCheckbox: true}
            for (const name in defaults)
                findChild(screen, name).checked = values[name] !== undefined ? values[name] : defaults[name]
        }

        function listed() {
            const out = []
            for (let i = 0; i < proxy.rowCount(); ++i)
                out.push(proxy.dataFromRow(i, "id"))
            return out
        }

        function rowItems() {
            const rows = []
            for (let i = 0; i < view.count; ++i) {
                view.positionViewAtIndex(i, ListView.Contain)
                rows.push(view.itemAtIndex(i))
            }
            return rows
        }

        function search(text) {
            queries.clear()
            findChild(screen, "search").changeValueTo(text)
            tryCompare(queries, "count", 1, 90000)
        }

        // Cells of one pool: the percent texts (two places, rounded) and the
        // saturation's warning (by the whole percent, cut) as a badge of its
        // colour behind a percentage that reads on it in every built-in
        // theme, none below it, the fixed cost in ADA without a needless
        // decimal separator.
        function test_cells_data() {
            return [
                {tag: "saturation 0", saturation: 0, text: "0.00 %", badge: ""},
                {tag: "saturation 90.999", saturation: 90999, text: "91.00 %", badge: ""},
                {tag: "saturation 91", saturation: 91000, text: "91.00 %", badge: "yellow"},
                {tag: "saturation 99.999", saturation: 99999, text: "100.00 %", badge: "yellow"},
                {tag: "saturation 100", saturation: 100000, text: "100.00 %", badge: "red"},
                {tag: "saturation 100.001", saturation: 100001, text: "100.00 %", badge: "red"},
                {tag: "margin 2.999", margin: 2999, marginText: "3.00 %"},
                {tag: "margin 0", margin: 0, marginText: "0.00 %"},
                {tag: "margin 3.5", margin: 3500, marginText: "3.50 %"},
                {tag: "whole fixed cost", fixedCost: 340000000, costText: "340 ADA"},
                {tag: "fractional fixed cost", fixedCost: 340500000, costText: "340.5 ADA"}
            ]
        }

        function test_cells(data) {
            const values = {}
            if (data.saturation !== undefined)
                values.saturationLevel = data.saturation
            if (data.margin !== undefined)
                values.margin = data.margin
            if (data.fixedCost !== undefined)
                values.fixedCost = data.fixedCost
            fixture.select([values])
            tryCompare(view, "count", 1, 90000)
            const row = rowItems()[0]
            verify(row)
            if (data.text !== undefined) {
                const text = findChild(row, "saturationText")
                const badge = findChild(row, "saturationBadge")
                compare(text.text, data.text)
                compare(badge.visible, data.badge !== "")
                for (const theme of ["dark", "light", "classic"]) {
                    verify(TSThemes.selectKey(theme))
                    if (data.badge === "") {
                        compare(String(text.color), String(Colors.transactionFeeText), theme)
                    } else {
                        compare(String(badge.color), String(Colors[data.badge]), theme)
                        const ratio = contrast(text.color, badge.color)
                        verify(ratio >= 4.5, theme + ": " + ratio.toFixed(2) + " to 1")
                    }
                }
                verify(TSThemes.selectKey("dark"))
            }
            if (data.marginText !== undefined)
                compare(findChild(row, "marginText").text, data.marginText)
            if (data.costText !== undefined)
                compare(findChild(row, "fixedCostText").text, data.costText)
        }

        // On a laptop's screen (the root at 0.71) a row holds its two
        // lines whole at every zoom a user takes there: the row grows with
        // its text, as tall as at 1 at the zoom of 1.
        function test_linesAtZoom_data() {
            return [{tag: "zoom 1", zoom: 1}, {tag: "zoom 1.25", zoom: 1.25}, {tag: "zoom 1.5", zoom: 1.5}]
        }

        function test_linesAtZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            try {
                fixture.select([{id: "pool1zoom", name: "Walk Pool", hash: "aa01", description: "first"}])
                tryCompare(view, "count", 1, 90000)
                const row = rowItems()[0]
                if (data.zoom === 1)
                    compare(row.height, 45)
                for (const name of ["idText", "hashText", "nameText", "descriptionText"]) {
                    const cell = findChild(row, name)
                    verify(cell.contentHeight <= cell.height + 1, name + ": " + cell.contentHeight + " in " + cell.height)
                    const bottom = cell.mapToItem(row, 0, cell.height).y
                    verify(bottom <= row.height + 1, name + " ends at " + bottom + " in a row of " + row.height)
                }
            } finally {
                Globals.pixelScaleFactor = 1
                Globals.scaleRatio = 1
            }
        }

        // The status boxes with epoch 480: 480 retired, 481 retiring, an
        // announcement without an effective epoch neither; without an epoch
        // only "Active" adds a condition.
        function test_status_data() {
            const all = ["pool1active", "pool1retired", "pool1retiring", "pool1announced"]
            return [
                {tag: "all three", boxes: {toBeRetiredCheckbox: false, toBeRetiredAgain: true},
                 rows: ["pool1active", "pool1retired", "pool1retiring"]},
                {tag: "active only", boxes: {retiredCheckbox: false, toBeRetiredCheckbox: false},
                 rows: ["pool1active"]},
                {tag: "retired only", boxes: {activeCheckbox: false, toBeRetiredCheckbox: false},
                 rows: ["pool1retired"]},
                {tag: "retiring only", boxes: {activeCheckbox: false, retiredCheckbox: false},
                 rows: ["pool1retiring"]},
                {tag: "retired and retiring", boxes: {activeCheckbox: false},
                 rows: ["pool1retired", "pool1retiring"]},
                {tag: "none ticked empties the list", boxes: {activeCheckbox: false, retiredCheckbox: false,
                                                              toBeRetiredCheckbox: false}, rows: []},
                {tag: "no epoch, all three", epoch: null, boxes: {toBeRetiredCheckbox: false,
                                                                   toBeRetiredAgain: true},
                 rows: ["pool1active"]},
                {tag: "no epoch, retired only", epoch: null,
                 boxes: {activeCheckbox: false, toBeRetiredCheckbox: false}, rows: all},
                {tag: "no epoch, none ticked", epoch: null,
                 boxes: {activeCheckbox: false, retiredCheckbox: false, toBeRetiredCheckbox: false}, rows: []}
            ]
        }

        function test_status(data) {
            if (data.epoch !== undefined)
                fixture.select(statusPools, [], data.epoch)
            // Before any rebuild every pool is listed, the announced one too.
            compare(listed().sort(), ["pool1active", "pool1announced", "pool1retired", "pool1retiring"])
            setBoxes(data.boxes)
            if (data.boxes.toBeRetiredAgain)
                findChild(screen, "toBeRetiredCheckbox").checked = true
            compare(listed().sort(), data.rows.slice().sort())
        }

        // The saturation menu at its edges: 0 and 1 of active stake, 100 %
        // and one thousandth more.
        function test_saturationMenu_data() {
            return [
                {tag: "empty pools shown", boxes: {}, rows: ["empty", "one", "full", "over"]},
                {tag: "empty pools hidden", boxes: {emptyPoolsCheckbox: false}, rows: ["one", "full", "over"]},
                {tag: "saturated hidden", boxes: {showSaturatedCheckbox: false}, rows: ["empty", "one", "full"]},
                {tag: "both hidden", boxes: {emptyPoolsCheckbox: false, showSaturatedCheckbox: false},
                 rows: ["one", "full"]}
            ]
        }

        function test_saturationMenu(data) {
            fixture.select([{id: "empty", activeStake: 0, saturationLevel: 0},
                            {id: "one", activeStake: 1, saturationLevel: 1000},
                            {id: "full", saturationLevel: 100000},
                            {id: "over", saturationLevel: 100001}])
            setBoxes(data.boxes)
            if (Object.keys(data.boxes).length === 0) {
                // A box turned off and on again rebuilds with both ticked.
                findChild(screen, "emptyPoolsCheckbox").checked = false
                findChild(screen, "emptyPoolsCheckbox").checked = true
            }
            compare(listed().sort(), data.rows.slice().sort())
        }

        // The search, split at "|", in ID, name, hash and description,
        // without regard to case; one leading "0x" is dropped.
        function test_search_data() {
            return [
                {tag: "0x and two terms", text: "0xALPHA|bb02", rows: ["pool1active", "pool1retired"]},
                {tag: "0X stays", text: "0Xalpha", rows: []},
                {tag: "0x alone", text: "0x", rows: ["pool1active", "pool1retired", "pool1retiring"]},
                {tag: "0x later stays", text: "a0x", rows: []},
                {tag: "trailing bar", text: "nothing|", rows: ["pool1active", "pool1retired", "pool1retiring"]},
                {tag: "bar alone", text: "|", rows: ["pool1active", "pool1retired", "pool1retiring"]},
                {tag: "negation", text: "!=alpha", rows: ["pool1active", "pool1retired", "pool1retiring"]},
                {tag: "dot", text: "br.vo", rows: ["pool1retired"]},
                {tag: "open parenthesis", text: "(", rows: []},
                {tag: "capitals", text: "CHARLIE", rows: ["pool1retiring"]},
                {tag: "description", text: "thi", rows: ["pool1retiring"]},
                {tag: "hash", text: "cc03", rows: ["pool1retiring"]}
            ]
        }

        function test_search(data) {
            search(data.text)
            tryVerify(function () { return JSON.stringify(listed().sort()) === JSON.stringify(data.rows.slice().sort()) },
                      90000, JSON.stringify(listed()))
            compare(findChild(screen, "search").value, data.text)
        }

        // A box keeps the search the field shows, "0x" dropped as the
        // search drops it; all statuses off and one back on applies it too.
        function test_boxKeepsSearch_data() {
            return [
                {tag: "0x and empty pools", text: "0xcc03", boxes: ["emptyPoolsCheckbox"], rows: ["pool1retiring"]},
                {tag: "statuses off and one on", text: "a",
                 boxes: ["activeCheckbox", "retiredCheckbox", "toBeRetiredCheckbox", "-activeCheckbox"],
                 rows: ["pool1active"]}
            ]
        }

        function test_boxKeepsSearch(data) {
            search(data.text)
            for (const name of data.boxes) {
                const off = name[0] !== "-"
                findChild(screen, off ? name : name.substring(1)).checked = !off
            }
            compare(listed().sort(), data.rows.slice().sort())
            compare(findChild(screen, "search").value, data.text)
        }

        function cells(ids) {
            return ids.map(function (id) { return findChild(screen, id) })
        }

        // Header clicks: the list's direction flips on every click, the
        // clicked cell's arrow on its own clicks; names sort by code unit.
        function test_header_data() {
            return [
                {tag: "default order", clicks: [], role: "saturationLevel",
                 rows: ["pool1retiring", "pool1retired", "pool1active", "pool1announced"], marked: "", arrows: {}},
                {tag: "saturation once", clicks: ["hashItem"], role: "saturationLevel",
                 rows: ["pool1announced", "pool1active", "pool1retired", "pool1retiring"], marked: "hashItem",
                 arrows: {hashItem: true}},
                {tag: "id then name", clicks: ["typeItem", "amountItem"], role: "name",
                 rows: ["pool1retiring", "pool1active", "pool1announced", "pool1retired"], marked: "amountItem",
                 arrows: {amountItem: true}},
                {tag: "margin then name", clicks: ["toItem", "amountItem"], role: "name",
                 rows: ["pool1retiring", "pool1active", "pool1announced", "pool1retired"], marked: "amountItem",
                 arrows: {amountItem: true, toItem: true}},
                {tag: "margin once", clicks: ["toItem"], role: "margin",
                 rows: ["pool1retiring", "pool1active", "pool1announced", "pool1retired"], marked: "toItem",
                 arrows: {toItem: true}},
                {tag: "name twice", clicks: ["amountItem", "amountItem"], role: "name",
                 rows: ["pool1retiring", "pool1active", "pool1announced", "pool1retired"], marked: "amountItem",
                 arrows: {amountItem: false}},
                {tag: "name ascending", clicks: ["typeItem", "typeItem", "amountItem"], role: "name",
                 rows: ["pool1retired", "pool1announced", "pool1active", "pool1retiring"], marked: "amountItem",
                 arrows: {amountItem: true, typeItem: false}},
                {tag: "fixed cost", clicks: ["fromItem"], role: "fixedCost",
                 rows: ["pool1retired", "pool1active", "pool1announced", "pool1retiring"], marked: "fromItem",
                 arrows: {fromItem: true}}
            ]
        }

        function test_header(data) {
            for (const id of data.clicks)
                click(findChild(findChild(screen, id), "titleArea"))
            compare(screen.sortRole, fixture.pools.roleForName(data.role))
            compare(listed(), data.rows)
            const ids = ["typeItem", "amountItem", "fromItem", "toItem", "hashItem"]
            for (const id of ids) {
                const cell = findChild(screen, id)
                compare(cell.active, id === data.marked, id)
                if (data.arrows[id] !== undefined)
                    compare(cell.asc, data.arrows[id], id)
            }
        }

        // Without a pool model a click flips the arrows and marks the cell
        // but keeps the role.
        function test_headerWithoutModel() {
            Globals.selectedCurencyStakePoolData = null
            compare(screen.sortRole, 0)
            compare(proxy.rowCount(), 0)
            screen.sortRole = 0
            click(findChild(findChild(screen, "toItem"), "titleArea"))
            compare(screen.sortBy, "margin")
            compare(screen.sortAsc, true)
            compare(screen.sortRole, 0)
        }

        function shownQueries() {
            return Globals.popups["stakePoolDetails"].callsOf("show").map(function (call) { return call.args[0] })
        }

        // A row's click opens the details with the pool's values and the
        // wallet chosen for delegation, or with what "Delegate" left behind.
        function test_rowQuery_data() {
            return [
                {tag: "from Delegate", wallet: "addr1mine", desc: "Savings", selected: true},
                {tag: "from the wallet list, before any Delegate", wallet: "", desc: "", selected: false},
                {tag: "from the wallet list, after a Delegate", wallet: "addr1earlier", desc: "Old", selected: false}
            ]
        }

        function test_rowQuery(data) {
            fixture.select([statusPools[1]])
            screen.selectedWallet = data.wallet
            screen.selectedWalletDesc = data.desc
            Globals.isWalletSelected = data.selected
            tryCompare(view, "count", 1, 90000)
            click(findChild(rowItems()[0], "rowArea"))
            const configs = shownQueries()
            compare(configs.length, 1)
            compare(configs[0].contextualHelpUrl, MakerConfig.cardanoStakingPage)
            verify(/\/tsapplink\/cardano_staking\.html$/.test(configs[0].contextualHelpUrl))
            const q = configs[0].query
            compare(Object.keys(q), ["walletAddress", "walletDesc", "name", "hash", "id", "description", "ticker",
                                     "fixedCost", "margin", "pledge", "retirementAnnounced", "retirementEffective",
                                     "activeStake", "saturationLevel", "showDelaegateButton",
                                     "retirementAnnouncedTime", "retirementEffectiveTime", "isWalletSelected",
                                     "delegatingAction"])
            compare(q.walletAddress, data.wallet)
            compare(q.walletDesc, data.desc)
            compare(q.isWalletSelected, data.selected)
            compare(q.delegatingAction, "delegating")
            compare(q.id, "pool1retired")
            compare(q.name, "Bravo")
            compare(q.hash, "bb02")
            compare(Number(q.fixedCost), 170000000)
            compare(Number(q.margin), 4000)
            compare(Number(q.retirementEffective), 480)
            compare(q.showDelaegateButton, true)
            // Epoch 480 of the main network: 1506203091 s + 480 × 432000 s.
            compare(q.retirementEffectiveTime.getTime(), (1506203091 + 480 * 432000) * 1000)
            compare(screen.selectedWallet, data.wallet)
        }

        // Each row is a Tab stop read by its pool's name: Tab goes from one
        // to the next, and Return opens the pool Tab reached, as a click.
        function test_rowsByKeyboard() {
            fixture.select(statusPools)
            tryCompare(view, "count", statusPools.length, 90000)
            const rows = rowItems()
            const first = findChild(rows[0], "rowArea")
            const second = findChild(rows[1], "rowArea")
            verify(first.activeFocusOnTab)
            compare(first.Accessible.role, Accessible.ListItem)
            compare(first.Accessible.name, rows[0].name !== "" ? rows[0].name : rows[0].poolId)
            view.positionViewAtBeginning()
            first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(second.activeFocus, "Tab went from the first row to " + first.Window.activeFocusItem)
            verify(findChild(second, "focusRing").visible, "the row with the keyboard shows no ring")
            keyClick(Qt.Key_Return)
            const configs = shownQueries()
            compare(configs.length, 1)
            compare(configs[0].query.id, rows[1].poolId)
        }

        // A click on the network's name returns to the wallets.
        function test_walletTypeLink() {
            const views = []
            Globals.switchView = function (view) { views.push(view) }
            findChild(screen, "search").changeValueTo("typed")
            click(findChild(screen, "walletTypeArea"))
            compare(views, ["wallets"])
            compare(findChild(screen, "walletTypeName").text, "Cardano")
            Globals.switchView = function () {}
        }

        // Showing the screen again empties the field, whose empty query
        // lists every pool again.
        function test_showEmptiesSearch() {
            search("alpha")
            tryVerify(function () { return proxy.rowCount() === 1 }, 90000)
            screen.visible = false
            screen.visible = true
            compare(findChild(screen, "search").value, "")
            tryVerify(function () { return proxy.rowCount() === 3 }, 90000)
        }

        // Pool names, hashes and descriptions from the chain are shown as
        // written, and nothing in them is fetched.
        function test_hostileTexts_data() {
            return [
                {tag: "image", text: "<img src=\"https://evil.test/x.png\">"},
                {tag: "link", text: "<a href=\"https://evil.test/\">click</a>"},
                {tag: "markdown link", text: "[x](https://evil.test/)"}
            ]
        }

        function test_hostileTexts(data) {
            fixture.select([{name: data.text, hash: data.text, description: data.text, id: data.text}])
            tryCompare(view, "count", 1, 90000)
            const row = rowItems()[0]
            for (const name of ["nameText", "hashText", "descriptionText", "idText"]) {
                const cell = findChild(row, name)
                compare(cell.text, data.text, name)
                compare(cell.textFormat, Text.PlainText, name)
                verify(cell.paintedWidth > 0, name)
            }
            wait(0)
            compare(TestSupport.networkRequests().filter(function (r) { return r.indexOf("evil.test") >= 0 }), [])
        }

        // A long name is cut at the right inside its cell.
        function test_longNameElided() {
            fixture.select([{name: "N".repeat(400)}])
            tryCompare(view, "count", 1, 90000)
            const cell = findChild(rowItems()[0], "nameText")
            compare(cell.elide, Text.ElideRight)
            verify(cell.truncated)
        }
    }
}
