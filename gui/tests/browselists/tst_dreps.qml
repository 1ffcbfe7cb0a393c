import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The DRep list over the real DRep model of a selected Cardano currency,
// through the real layered filter proxy (under Qt's model tester): the
// start order, the "Active" filter, the header's sort sequences, the
// search, the rows' marks and power, and the details query.
Item {
    id: root
    width: 1400
    height: 800

    StakingRows { id: fixture }

    PopupHost { id: host }

    DReps {
        id: screen
        width: 1400
        height: 800
        visible: false
    }

    SignalSpy {
        id: queries
        signalName: "searchQuery"
    }

    HarnessCase {
        name: "DReps"
        when: windowShown

        property var proxy
        property var view
        property var field

        readonly property var people: [
            {id: "drep1alice", givenName: "alice", power: 3000000, active: true},
            {id: "drep1bob", givenName: "Bob", power: 1000000, active: true},
            {id: "drep1carol", givenName: "carol", power: 2500000, active: true},
            {id: "drep1dave", givenName: "dave", power: 4000000, active: false},
            {id: "drep1nameless", givenName: "", power: 1500000, active: true}
        ]

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            host.loadAll()
            fixture.select([], people)
            proxy = findChild(screen, "filteredStakePools")
            view = findChild(screen, "dRepsView")
            field = findChild(screen, "search")
            queries.target = field
            verify(TestSupport.watchModel(proxy))
            verify(TestSupport.watchModel(fixture.reps))
        }

        function init() {
            fixture.select([], people)
            findChild(screen, "activeCheckbox").checked = true
            screen.visible = true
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
            if (field.value !== "") {
                queries.clear()
                field.changeValueTo("")
                tryCompare(queries, "count", 1, 90000)
            }
            screen.visible = false
            screen.sortBy = "null"
            screen.sortAsc = false
            screen.sortRole = Qt.binding(function () {
                return Globals.selectedCurencydRepsData ? Globals.selectedCurencydRepsData.roleForName("givenName") : 0
            })
            for (const name of ["typeItem", "fromItem", "toItem"])
                findChild(screen, name).asc = false
            screen.selectedWallet = ""
            screen.selectedpublicAddress = ""
            screen.enableVoting = false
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

        function clickTitle(id) {
            click(findChild(findChild(screen, id), "titleArea"))
        }

        function search(text) {
            queries.clear()
            field.changeValueTo(text)
            tryCompare(queries, "count", 1, 90000)
        }

        // Shown: the active DReps by name, descending by code unit (lower
        // case before upper case), the one without a name last; no cell is
        // marked.
        function test_startOrder() {
            compare(listed(), ["drep1carol", "drep1alice", "drep1bob", "drep1nameless"])
            for (const id of ["typeItem", "fromItem", "toItem"])
                compare(findChild(screen, id).active, false)
        }

        // "Active" off lists the inactive DReps at their places, on again
        // hides them.
        function test_activeBox() {
            findChild(screen, "activeCheckbox").checked = false
            compare(listed(), ["drep1dave", "drep1carol", "drep1alice", "drep1bob", "drep1nameless"])
            findChild(screen, "activeCheckbox").checked = true
            compare(listed(), ["drep1carol", "drep1alice", "drep1bob", "drep1nameless"])
        }

        // Every click flips the list's direction, only the clicked cell's
        // arrow flips; the arrow tells the cell's own clicks, not the order.
        function test_header_data() {
            return [
                {tag: "ID/Name once", clicks: ["typeItem"], role: "id", marked: "typeItem", asc: true,
                 rows: ["drep1alice", "drep1bob", "drep1carol", "drep1nameless"]},
                {tag: "ID/Name then Power", clicks: ["typeItem", "fromItem"], role: "power", marked: "fromItem",
                 asc: true, rows: ["drep1alice", "drep1carol", "drep1nameless", "drep1bob"]},
                {tag: "Power twice after ID/Name", clicks: ["typeItem", "fromItem", "fromItem"], role: "power",
                 marked: "fromItem", asc: false, rows: ["drep1bob", "drep1nameless", "drep1carol", "drep1alice"]},
                {tag: "Active while ascending", clicks: ["typeItem", "toItem"], role: "active", marked: "toItem",
                 asc: true, inactive: true, activeFirst: true}
            ]
        }

        function test_header(data) {
            if (data.inactive)
                findChild(screen, "activeCheckbox").checked = false
            for (const id of data.clicks)
                clickTitle(id)
            compare(screen.sortRole, fixture.reps.roleForName(data.role))
            if (data.activeFirst) {
                // Active before inactive; the proxy's order among equals is
                // its own.
                const rows = listed()
                compare(rows.length, 5)
                compare(rows[4], "drep1dave")
            } else {
                compare(listed(), data.rows)
            }
            for (const id of ["typeItem", "fromItem", "toItem"])
                compare(findChild(screen, id).active, id === data.marked, id)
            compare(findChild(screen, data.marked).asc, data.asc)
        }

        // Hidden and shown again: the sort, the arrows and "Active" stay,
        // and no search condition applies.
        function test_hiddenAndShown() {
            clickTitle("fromItem")
            findChild(screen, "activeCheckbox").checked = false
            search("alice")
            compare(listed(), ["drep1alice"])
            screen.visible = false
            screen.visible = true
            compare(screen.sortBy, "power")
            compare(screen.sortAsc, true)
            compare(findChild(screen, "fromItem").asc, true)
            compare(findChild(screen, "activeCheckbox").checked, false)
            compare(listed(), ["drep1bob", "drep1nameless", "drep1carol", "drep1alice", "drep1dave"])
        }

        // The search in name and ID, without regard to case; one leading
        // "0x" is dropped, nothing else.
        function test_search_data() {
            return [
                {tag: "0x alone", text: "0x", rows: ["drep1carol", "drep1alice", "drep1bob", "drep1nameless"]},
                {tag: "0x before a name", text: "0xcarol", rows: ["drep1carol"]},
                {tag: "0x twice", text: "0x0xcarol", rows: []},
                {tag: "0X stays", text: "0Xcarol", rows: []},
                {tag: "blank before 0x", text: " 0xcarol", rows: []},
                {tag: "capitals", text: "ALICE", rows: ["drep1alice"]},
                {tag: "dot", text: "b.b", rows: ["drep1bob"]},
                {tag: "open parenthesis", text: "(", rows: []},
                {tag: "name only", text: "Bo", rows: ["drep1bob"]},
                {tag: "ID only", text: "nameless", rows: ["drep1nameless"]},
                {tag: "negation hides where both match", text: "!=carol",
                 rows: ["drep1alice", "drep1bob", "drep1nameless"]},
                {tag: "negation keeps a match of one", text: "!=drep1a",
                 rows: ["drep1carol", "drep1alice", "drep1bob", "drep1nameless"]}
            ]
        }

        function test_search(data) {
            search(data.text)
            compare(listed(), data.rows)
            compare(field.value, data.text)
        }

        // "Active" changed while the field holds a text keeps that search,
        // "0x" dropped as the search drops it.
        function test_activeKeepsSearch() {
            search("0xda")
            compare(listed(), [])
            findChild(screen, "activeCheckbox").checked = false
            compare(listed(), ["drep1dave"])
            compare(field.value, "0xda")
        }

        // The rows: ID over name, the power in the network's unit, the
        // green or red mark.
        function test_rowCells_data() {
            return [
                {tag: "active, whole power", rep: {givenName: "alice", power: 3000000, active: true},
                 power: "3 ADA", icon: "image://icons/yes#", color: "green"},
                {tag: "inactive, fractional power", rep: {givenName: "dave", power: 1500000, active: false},
                 power: "1.5 ADA", icon: "image://icons/no#", color: "red"},
                {tag: "no power", rep: {givenName: "zero", power: 0, active: true}, power: "0 ADA",
                 icon: "image://icons/yes#", color: "green"}
            ]
        }

        function test_rowCells(data) {
            fixture.select([], [data.rep])
            findChild(screen, "activeCheckbox").checked = false
            tryCompare(view, "count", 1, 90000)
            const row = rowItems()[0]
            compare(findChild(row, "idText").text, "drep1base")
            compare(findChild(row, "idText").elide, Text.ElideMiddle)
            compare(findChild(row, "nameText").text, data.rep.givenName)
            compare(findChild(row, "powerText").text, data.power)
            const mark = findChild(row, "activeMark")
            compare(String(mark.source), data.icon + String(Colors[data.color]))
            compare(mark.opacity, 0.8)
            tryCompare(mark, "status", Image.Ready, 90000)
            compare(row.color, Colors.listViewBG)
            mouseMove(mark, 5, 5)
            tryCompare(row, "color", Colors.portfolioItemHovered, 90000)
            mouseMove(root, 1, 1)
            tryCompare(row, "color", Colors.listViewBG, 90000)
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
                fixture.select([], [{givenName: "carol", id: "drep1zoom", power: 2500000, active: true}])
                findChild(screen, "activeCheckbox").checked = false
                tryCompare(view, "count", 1, 90000)
                const row = rowItems()[0]
                if (data.zoom === 1)
                    compare(row.height, 45)
                for (const name of ["idText", "nameText"]) {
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

        function shown() {
            return Globals.popups["dReps"].callsOf("show").map(function (call) { return call.args[0] })
        }

        // Each row is a Tab stop read by the representative's name, or its
        // address without one: Tab goes from one to the next, and Return
        // opens the one Tab reached, as a click.
        function test_rowsByKeyboard() {
            fixture.select([], [people[0], people[4]])
            tryCompare(view, "count", 2, 90000)
            const rows = rowItems()
            const first = findChild(rows[0], "rowArea")
            const second = findChild(rows[1], "rowArea")
            verify(first.activeFocusOnTab)
            compare(first.Accessible.role, Accessible.ListItem)
            const names = [first.Accessible.name, second.Accessible.name]
            verify(names.indexOf("alice") >= 0, "the rows read as " + names)
            verify(names.every(function (name) { return name !== "" }), "a row reads unnamed: " + names)
            view.positionViewAtBeginning()
            first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(second.activeFocus, "Tab went from the first row to " + first.Window.activeFocusItem)
            keyClick(Qt.Key_Return)
            const configs = shown()
            compare(configs.length, 1)
            compare(configs[0].query.givenName, rows[1].givenName)
        }

        // A row's click opens the details with the DRep's values and the
        // wallet of the last "Delegate to DRep", or none before one.
        function test_rowQuery_data() {
            return [
                {tag: "before any Delegate to DRep", wallet: "", publicAddress: "", voting: false},
                {tag: "after Delegate to DRep", wallet: "addr1display", publicAddress: "addr1public", voting: true}
            ]
        }

        function test_rowQuery(data) {
            fixture.select([], [{id: "drep1carol", givenName: "carol", power: 2500000, deposit: 500000000,
                                 imageUrl: "https://img.test/carol.png"}])
            screen.selectedWallet = data.wallet
            screen.selectedpublicAddress = data.publicAddress
            screen.enableVoting = data.voting
            tryCompare(view, "count", 1, 90000)
            click(findChild(rowItems()[0], "rowArea"))
            const configs = shown()
            compare(configs.length, 1)
            compare(Object.keys(configs[0]), ["query", "queryAddress", "queryDisplayAddress"])
            compare(configs[0].queryAddress, data.publicAddress)
            compare(configs[0].queryDisplayAddress, data.wallet)
            const q = configs[0].query
            compare(Object.keys(q), ["reason", "delegating", "walletAddress", "destinationAddress", "queryAddress",
                                     "delegatingAction", "id", "paymentAddress", "givenName", "objectives",
                                     "motivations", "qualifications", "imageUrl", "deposit", "power", "active",
                                     "delegatedRepresentative", "enableVoting"])
            compare(q.reason, "Delegating")
            compare(q.delegating, true)
            compare(q.walletAddress, data.publicAddress)
            compare(q.destinationAddress, data.publicAddress)
            compare(q.queryAddress, data.publicAddress)
            compare(q.delegatingAction, "dRep")
            compare(q.id, "drep1carol")
            compare(q.givenName, "carol")
            compare(q.paymentAddress, "addr1pay")
            compare(q.imageUrl, "https://img.test/carol.png")
            compare(Number(q.deposit), 500000000)
            compare(Number(q.power), 2500000)
            compare(q.active, true)
            compare(q.delegatedRepresentative, "00" + "ab".repeat(28))
            compare(q.enableVoting, data.voting)
        }

        // Without a DRep model the list is empty and a click keeps the role.
        function test_noModel() {
            Globals.selectedCurencydRepsData = null
            compare(proxy.rowCount(), 0)
            compare(screen.sortRole, 0)
            screen.sortRole = 0
            clickTitle("fromItem")
            compare(screen.sortBy, "power")
            compare(screen.sortRole, 0)
            search("x")
            compare(proxy.rowCount(), 0)
        }

        function test_walletTypeLink() {
            const views = []
            Globals.switchView = function (view) { views.push(view) }
            click(findChild(screen, "walletTypeArea"))
            compare(views, ["wallets"])
            Globals.switchView = function () {}
        }

        // Names from the DReps' metadata are shown as written, and nothing in
        // them is fetched.
        function test_hostileNames_data() {
            return [
                {tag: "image", text: "<img src=\"https://evil.test/x.png\">"},
                {tag: "link", text: "<a href=\"https://evil.test/\">click</a>"},
                {tag: "markdown link", text: "[x](https://evil.test/)"}
            ]
        }

        function test_hostileNames(data) {
            fixture.select([], [{givenName: data.text, id: data.text}])
            tryCompare(view, "count", 1, 90000)
            const row = rowItems()[0]
            for (const name of ["nameText", "idText"]) {
                const cell = findChild(row, name)
                compare(cell.text, data.text, name)
                compare(cell.textFormat, Text.PlainText, name)
                verify(cell.paintedWidth > 0, name)
            }
            wait(0)
            compare(TestSupport.networkRequests().filter(function (r) { return r.indexOf("evil.test") >= 0 }), [])
        }

        function test_longNameElided() {
            fixture.select([], [{givenName: "N".repeat(400)}])
            tryCompare(view, "count", 1, 90000)
            verify(findChild(rowItems()[0], "nameText").truncated)
        }
    }
}
