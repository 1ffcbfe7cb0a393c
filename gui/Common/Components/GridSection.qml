import QtQuick
import QtQuick.Layouts

// A listing built imperatively from a program list model: one object per
// row, in row order, and a header in front of every run of rows that share
// a value of the grouping role. Every rebuild makes all objects anew.
Flickable {
    id: grid

    property int columns: 1
    property var model
    property Component itemDelegate: emptyDelegate
    property Component sectionDelegate: emptyDelegate
    property string groupBy: "section"
    property var selectFields: []

    contentWidth: layout.width
    contentHeight: layout.height

    function refresh() {
        // destroy() only takes effect later: the old objects leave the
        // layout first, so they are never laid out with the new ones.
        const old = layout.children
        for (let i = old.length - 1; i >= 0; --i) {
            const item = old[i]
            item.parent = null
            item.destroy()
        }
        // Strict comparison: a section value of another type (1 and "1")
        // starts a new header, and rows without the role (undefined) get a
        // header in front of the first of them.
        let lastSection = ""
        const source = grid.model
        for (let row = 0; row < source.rowCount(); ++row) {
            const section = source.dataFromRow(row, grid.groupBy)
            const values = source.itemObject(row, grid.selectFields)
            if (section !== lastSection) {
                values["Layout.columnSpan"] = grid.columns
                grid.sectionDelegate.createObject(layout, { dataValues: values })
            }
            grid.itemDelegate.createObject(layout, { dataValues: values })
            lastSection = section
        }
    }

    // Every model ever given stays connected while the grid lives; a rebuild
    // always reads the current one. A value without the list-model signals
    // stops here, before anything is connected.
    onModelChanged: {
        grid.model.rowsInserted.connect(grid.refresh)
        grid.model.rowsRemoved.connect(grid.refresh)
        grid.model.modelReset.connect(grid.refresh)
    }

    Component {
        id: emptyDelegate
        Item {
            property var dataValues
        }
    }

    GridLayout {
        id: layout
        objectName: "layout"
        columns: 1
        columnSpacing: 0
        rowSpacing: 0
    }
}
