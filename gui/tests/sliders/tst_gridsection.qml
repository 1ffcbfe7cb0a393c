import QtQuick
import QtQuick.Layouts
import QtTest
import com.quennic.tessaro 1.0

// The sectioned grid on the program's own filtering proxy: a header in front
// of every run of equal section values, one object per row with its row's
// map, and a rebuild from the current model on every insertion, removal and
// reset, with the old objects gone from the layout before the new ones come.
// The proxy's source is QML's ListModel with dynamic roles (one role may
// hold a number in one row and a text in the next) or the harness's row
// model, a program list model, for the reset.
Item {
    id: root
    width: 400
    height: 400

    property int destroyed: 0

    Component {
        id: sourceComponent
        ListModel {
            dynamicRoles: true
        }
    }

    Component {
        id: proxyComponent
        TSSortMultiFilterProxyModel {}
    }

    Component {
        id: gridComponent
        GridSection {
            width: 300
            height: 300
        }
    }

    Component {
        id: rowDelegate
        Rectangle {
            property var dataValues
            objectName: "row"
            implicitWidth: 100
            implicitHeight: 20
            Component.onDestruction: root.destroyed++
        }
    }

    Component {
        id: headerDelegate
        Rectangle {
            property var dataValues
            objectName: "header"
            implicitWidth: 120
            implicitHeight: 30
            Component.onDestruction: root.destroyed++
        }
    }

    // Offers the three signals and two of the three calls.
    Component {
        id: noItemObjectComponent
        QtObject {
            signal rowsInserted()
            signal rowsRemoved()
            signal modelReset()
            function rowCount() { return 2 }
            function dataFromRow(row, role) { return "A" }
        }
    }

    TestCase {
        name: "GridSection"
        when: windowShown

        // The objects of the test before go now, not while this one counts.
        function init() {
            wait(0)
            root.destroyed = 0
        }

        function cleanup() {
            TSNFTs.setRows([])
        }

        // A proxy over a list of rows; a row that is not an object is its
        // section value, with a name made from its place.
        function proxyOf(rows) {
            const source = createTemporaryObject(sourceComponent, root)
            fill(source, rows)
            const proxy = createTemporaryObject(proxyComponent, root, { sourceModel: source })
            return { source: source, proxy: proxy }
        }

        function fill(source, rows) {
            rows.forEach((row, i) => source.append(typeof row === "object" ? row : { section: row, name: "r" + i }))
        }

        // The grid first: temporary objects go in the order they were made,
        // and a model that goes while its grid lives turns the grid's model
        // to null, which is a script error.
        function make(props) {
            return createTemporaryObject(gridComponent, root,
                Object.assign({ itemDelegate: rowDelegate, sectionDelegate: headerDelegate }, props || {}))
        }

        function show(grid, model) {
            grid.model = model
            grid.refresh()
            return grid
        }

        function layoutOf(grid) {
            return findChild(grid, "layout")
        }

        // "H" for a header, "R" for a row, with the row's name.
        function content(grid) {
            const out = []
            const children = layoutOf(grid).children
            for (let i = 0; i < children.length; ++i) {
                const item = children[i]
                out.push((item.objectName === "header" ? "H:" : "R:") + item.dataValues.name)
            }
            return out
        }

        // --- building ---------------------------------------------------

        function test_sections_data() {
            return [
                { tag: "empty model", rows: [], want: [] },
                { tag: "A, A, B, A: seven objects", rows: ["A", "A", "B", "A"],
                  want: ["H:r0", "R:r0", "R:r1", "H:r2", "R:r2", "H:r3", "R:r3"] },
                { tag: "leading empty sections get no header; a later empty one does", rows: ["", "", "X", ""],
                  want: ["R:r0", "R:r1", "H:r2", "R:r2", "H:r3", "R:r3"] },
                { tag: "the number 1 then the text 1: a new header", rows: [1, "1"],
                  want: ["H:r0", "R:r0", "H:r1", "R:r1"] },
                { tag: "no such role: one header in front of the first row", rows: ["A", "B", "C"],
                  groupBy: "kind", want: ["H:r0", "R:r0", "R:r1", "R:r2"] },
                { tag: "grouped by another role", groupBy: "kind",
                  rows: [{ kind: "x", name: "a" }, { kind: "x", name: "b" }, { kind: "y", name: "c" }],
                  want: ["H:a", "R:a", "R:b", "H:c", "R:c"] },
            ]
        }

        function test_sections(data) {
            const grid = make(data.groupBy ? { groupBy: data.groupBy } : {})
            show(grid, proxyOf(data.rows).proxy)
            compare(content(grid), data.want)
            // One column, top to bottom in creation order.
            const children = layoutOf(grid).children
            waitForItemPolished(layoutOf(grid), 90000)
            let y = 0
            for (let i = 0; i < children.length; ++i) {
                compare(children[i].x, 0)
                compare(children[i].y, y)
                y += children[i].height
            }
            compare(grid.contentHeight, y)
            compare(grid.contentWidth, data.want.length === 0 ? 0 : 120)
        }

        // A header and the first row of its section share one map, which
        // carries the span; the grid sets no attachment itself.
        function test_maps_data() {
            return [
                { tag: "no fields: every role", fields: [], columns: 1,
                  first: { section: "A", name: "r0", value: 0, "Layout.columnSpan": 1 },
                  second: { section: "A", name: "r1", value: 1 } },
                { tag: "one field: that role only", fields: ["name"], columns: 3,
                  first: { name: "r0", "Layout.columnSpan": 3 }, second: { name: "r1" } },
                { tag: "names compared with case", fields: ["Name", "value"], columns: 2,
                  first: { value: 0, "Layout.columnSpan": 2 }, second: { value: 1 } },
            ]
        }

        function test_maps(data) {
            const grid = make({ selectFields: data.fields, columns: data.columns })
            show(grid, proxyOf([{ section: "A", name: "r0", value: 0 }, { section: "A", name: "r1", value: 1 }]).proxy)
            const children = layoutOf(grid).children
            compare(children.length, 3)
            compare(children[0].dataValues, data.first)
            compare(children[1].dataValues, data.first)
            compare(children[2].dataValues, data.second)
            for (let i = 0; i < children.length; ++i)
                compare(children[i].Layout.columnSpan, 1)
            compare(layoutOf(grid).columns, 1)
        }

        function test_defaultDelegates() {
            const grid = createTemporaryObject(gridComponent, root, { columns: 4 })
            show(grid, proxyOf(["A", "A", "B"]).proxy)
            const layout = layoutOf(grid)
            const children = layout.children
            compare(children.length, 5)
            for (let i = 0; i < children.length; ++i) {
                compare(children[i].width, 0)
                compare(children[i].height, 0)
                compare(children[i].Layout.columnSpan, 1)
            }
            compare(children[0].dataValues["Layout.columnSpan"], 4)
            waitForItemPolished(layout, 90000)
            compare(grid.contentWidth, 0)
            compare(grid.contentHeight, 0)
        }

        // --- rebuilds ---------------------------------------------------

        function test_modelAloneBuildsNothing() {
            const grid = make()
            const m = proxyOf(["A", "B"])
            grid.model = m.proxy
            compare(content(grid), [])
            grid.refresh()
            compare(content(grid), ["H:r0", "R:r0", "H:r1", "R:r1"])
        }

        // Each change is seen at once, inside the model's signal: the layout
        // holds exactly the new objects, the old ones already out of it.
        function test_followsTheModel() {
            const grid = make()
            const m = proxyOf(["A", "A", "B", "A"])
            show(grid, m.proxy)
            const old = layoutOf(grid).children[1]
            m.source.remove(1)
            compare(content(grid), ["H:r0", "R:r0", "H:r2", "R:r2", "H:r3", "R:r3"])
            compare(old.parent, null)
            tryCompare(root, "destroyed", 7, 90000)

            m.source.append({ section: "A", name: "r4" })
            compare(content(grid), ["H:r0", "R:r0", "H:r2", "R:r2", "H:r3", "R:r3", "R:r4"])

            m.source.remove(0, 2)
            compare(content(grid), ["H:r3", "R:r3", "R:r4"])

            m.source.clear()
            compare(content(grid), [])
            tryCompare(grid, "contentHeight", 0, 90000)
        }

        // The harness's row model resets on every setRows, and the proxy
        // with it.
        function test_followsAReset() {
            TSNFTs.setRows([{ section: "A", name: "a" }, { section: "B", name: "b" }])
            const grid = make()
            show(grid, createTemporaryObject(proxyComponent, root, { sourceModel: TSNFTs }))
            compare(content(grid), ["H:a", "R:a", "H:b", "R:b"])
            TSNFTs.setRows([{ section: 1, name: "c" }, { section: "1", name: "d" }, { section: "1", name: "e" }])
            compare(content(grid), ["H:c", "R:c", "H:d", "R:d", "R:e"])
            TSNFTs.setRows([])
            compare(content(grid), [])
        }

        function test_filterChangesRebuild() {
            const grid = make()
            const m = proxyOf(["A", "B", "A"])
            show(grid, m.proxy)
            m.proxy.multiFilter = { section: "A" }
            compare(content(grid), ["H:r0", "R:r0", "R:r2"])
            m.proxy.multiFilter = {}
            compare(content(grid), ["H:r0", "R:r0", "H:r1", "R:r1", "H:r2", "R:r2"])
        }

        // An earlier model stays connected, and its signals rebuild from the
        // current one.
        function test_earlierModelStillRebuilds() {
            const grid = make()
            const first = proxyOf(["A"])
            const second = proxyOf(["B", "B"])
            show(grid, first.proxy)
            grid.model = second.proxy
            compare(content(grid), ["H:r0", "R:r0"])
            first.source.append({ section: "C", name: "x" })
            compare(content(grid), ["H:r0", "R:r0", "R:r1"])
        }

        function test_changesWaitForTheNextRebuild() {
            const grid = make()
            const m = proxyOf(["A", "A"])
            show(grid, m.proxy)
            grid.groupBy = "name"
            grid.selectFields = ["name"]
            compare(content(grid), ["H:r0", "R:r0", "R:r1"])
            compare(layoutOf(grid).children[2].dataValues.section, "A")
            grid.refresh()
            compare(content(grid), ["H:r0", "R:r0", "H:r1", "R:r1"])
            compare(layoutOf(grid).children[3].dataValues, { name: "r1", "Layout.columnSpan": 1 })
        }

        // --- failures ---------------------------------------------------

        function test_modelWithoutSignals_data() {
            return [
                { tag: "null", value: null },
                { tag: "undefined", value: undefined },
                { tag: "a plain list", value: [1, 2, 3] },
                { tag: "a plain object", value: ({ rowCount: () => 0 }) },
            ]
        }

        function test_modelWithoutSignals(data) {
            const grid = make()
            const m = proxyOf(["A", "B"])
            show(grid, m.proxy)
            const before = layoutOf(grid).children[0]
            ignoreWarning(/GridSection\.qml:\d+: TypeError: /)
            grid.model = data.value
            compare(content(grid), ["H:r0", "R:r0", "H:r1", "R:r1"])
            compare(layoutOf(grid).children[0], before)
            compare(root.destroyed, 0)
        }

        function test_modelWithoutItemObject() {
            const grid = make()
            const m = proxyOf(["A"])
            show(grid, m.proxy)
            grid.model = createTemporaryObject(noItemObjectComponent, root)
            let error = null
            try {
                grid.refresh()
            } catch (e) {
                error = e
            }
            verify(error instanceof TypeError, String(error))
            compare(content(grid), [])
        }
    }
}
