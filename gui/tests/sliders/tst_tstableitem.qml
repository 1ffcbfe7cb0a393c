import QtQuick
import QtQuick.Layouts
import QtTest
import com.quennic.tessaro 1.0

// The label-and-value row of a table on the desktop: the label's text 4 px
// from the left, the value's ending 4 px from the right, both on one line
// in the medium font; the height of one line even when empty; centred in a
// taller cell; the text zoom, which the fonts follow and the paddings not.
Rectangle {
    id: root
    width: 400
    height: 200
    color: "black"

    Component {
        id: cellComponent
        TSTableItem {
            x: 20
            y: 20
            width: 300
        }
    }

    // One line of the font, as a text of the interface measures it.
    Component {
        id: lineComponent
        MonteMedium {
            pixelSize: 13
            text: "Market cap"
        }
    }

    TestCase {
        name: "TSTableItem"
        when: windowShown

        function cleanup() {
            Globals.pixelScaleFactor = 1
        }

        function make(props) {
            const cell = createTemporaryObject(cellComponent, root, props || {})
            waitForItemPolished(part(cell, "desktopRow"), 90000)
            return cell
        }

        function part(cell, name) {
            return findChild(cell, name)
        }

        // Columns of the window's picture, across the cell's row, that carry
        // the light text on the black.
        function inkedColumns(cell) {
            const image = grabImage(root)
            const top = cell.mapToItem(root, 0, 0)
            const columns = []
            for (let x = 0; x < cell.width; ++x) {
                for (let y = 0; y < cell.height; ++y) {
                    if (image.pixel(top.x + x, top.y + y).r > 0.25) {
                        columns.push(x)
                        break
                    }
                }
            }
            return columns
        }

        // The value keeps its natural width, which Qt rounds up to a whole
        // pixel; the text itself may end that fraction earlier.
        function valueEndsAt(cell, x) {
            const value = part(cell, "value")
            const end = value.mapToItem(cell, value.leftPadding + value.contentWidth, 0).x
            verify(end <= x && end > x - 1, "the value's text ends at " + end)
            fuzzyCompare(value.mapToItem(cell, value.width - value.rightPadding, 0).x, x, 0.001)
        }

        function test_desktopRow_data() {
            return [
                { tag: "label and an amount", text: "Market cap", value: "$1,234,567.89" },
                { tag: "a long label", text: "24 hour trading volume", value: "$5.00" },
                { tag: "markup is shown as written", text: "<b>x</b><img src=x>",
                  value: "<a href=\"https://example.com\">x</a>" },
            ]
        }

        function test_desktopRow(data) {
            const cell = make({ tableText: data.text, tableValue: data.value })
            const label = part(cell, "label")
            const value = part(cell, "value")
            compare(label.text, data.text)
            compare(value.text, data.value)
            compare(label.textFormat, Text.PlainText)
            compare(value.textFormat, Text.PlainText)
            compare(label.font.pixelSize, 13)
            compare(value.font.pixelSize, 13)
            verify(Qt.colorEqual(label.color, Colors.amount))
            verify(Qt.colorEqual(value.color, Colors.amount))
            // The label's text starts 4 px in; the value's ends 4 px before
            // the right edge, and both share one line.
            fuzzyCompare(label.mapToItem(cell, label.leftPadding, 0).x, 4, 0.001)
            compare(label.horizontalAlignment, Text.AlignLeft)
            valueEndsAt(cell, cell.width - 4)
            fuzzyCompare(label.width + value.width, cell.width, 0.001)
            compare(label.mapToItem(cell, 0, 0).y, value.mapToItem(cell, 0, 0).y)
            compare(label.lineCount, 1)
            compare(value.lineCount, 1)
            compare(cell.height, part(cell, "desktopRow").height)

            // What the window shows: no ink in the 4 px at either side, and
            // ink within a glyph's side bearing of each.
            let columns = []
            tryVerify(() => (columns = inkedColumns(cell)).length > 0, 90000, "the texts drawn")
            const first = columns[0]
            const last = columns[columns.length - 1]
            verify(first >= 4 && first <= 6, "first inked column " + first)
            verify(last <= cell.width - 5 && last >= cell.width - 8, "last inked column " + last)
            compare(TestSupport.networkRequests(), [])
        }

        function test_emptyKeepsOneLine() {
            const line = createTemporaryObject(lineComponent, root)
            const cell = make()
            verify(line.height > 0)
            compare(cell.height, line.height)
            compare(part(cell, "label").text, "")
            compare(part(cell, "value").text, "")
            let columns = null
            tryVerify(() => { columns = inkedColumns(cell); return true }, 90000)
            compare(columns, [])
        }

        function test_tallerCellKeepsTheRowCentred() {
            const cell = make({ tableText: "Total supply", tableValue: "21,000,000 BTC" })
            const row = part(cell, "desktopRow")
            const natural = cell.height
            cell.height = 60
            waitForItemPolished(row, 90000)
            compare(row.height, natural)
            // Anchoring by the centre rounds to a whole pixel.
            fuzzyCompare(row.y, (60 - natural) / 2, 0.5)
            for (const name of ["label", "value"]) {
                const text = part(cell, name)
                fuzzyCompare(text.mapToItem(cell, 0, text.height / 2).y, 30, 0.5)
            }
        }

        function test_inALayout() {
            const layout = createTemporaryQmlObject(
                "import QtQuick; import QtQuick.Layouts; import com.quennic.tessaro 1.0; ColumnLayout {"
                + " width: 300; height: 90; spacing: 0;"
                + " TSTableItem { objectName: 'one'; Layout.fillWidth: true; Layout.fillHeight: true; tableText: 'Market cap'; tableValue: '$1' }"
                + " TSTableItem { objectName: 'two'; Layout.fillWidth: true; Layout.fillHeight: true; tableText: 'Total supply'; tableValue: '2 BTC' } }",
                root)
            const one = findChild(layout, "one")
            const two = findChild(layout, "two")
            waitForItemPolished(layout, 90000)
            compare(one.height, 45)
            compare(two.y, 45)
            compare(one.width, 300)
            const row = part(two, "desktopRow")
            waitForItemPolished(row, 90000)
            fuzzyCompare(row.y + row.height / 2, 22.5, 0.5)
        }

        // The phone's column stays hidden on the desktop, yet follows the
        // texts, and sits at the top of the cell.
        function test_mobileColumnHidden() {
            const cell = make({ tableText: "Market cap", tableValue: "$1" })
            const column = part(cell, "mobileColumn")
            compare(column.visible, false)
            compare(column.y, 0)
            compare(column.spacing, 5)
            compare(part(cell, "mobileLabel").text, "Market cap")
            verify(Qt.colorEqual(part(cell, "mobileLabel").color, Colors.network))
            verify(Qt.colorEqual(part(cell, "mobileValue").color, Colors.amount))
            cell.tableText = "Circulating supply"
            cell.tableValue = "19,000,000 BTC"
            compare(part(cell, "mobileLabel").text, "Circulating supply")
            compare(part(cell, "mobileValue").text, "19,000,000 BTC")
            compare(part(cell, "label").text, "Circulating supply")
            compare(part(cell, "value").text, "19,000,000 BTC")
        }

        function test_textZoom() {
            const cell = make({ tableText: "Market cap", tableValue: "$1,234" })
            const label = part(cell, "label")
            const value = part(cell, "value")
            const height = cell.height
            Globals.pixelScaleFactor = 2
            waitForItemPolished(part(cell, "desktopRow"), 90000)
            compare(label.font.pixelSize, 26)
            compare(value.font.pixelSize, 26)
            verify(cell.height > height * 1.5)
            compare(label.leftPadding, 4)
            compare(value.rightPadding, 4)
            fuzzyCompare(label.mapToItem(cell, label.leftPadding, 0).x, 4, 0.001)
            valueEndsAt(cell, cell.width - 4)
        }
    }
}
