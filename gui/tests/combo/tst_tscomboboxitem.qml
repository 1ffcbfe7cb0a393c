import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The list row for a combo box that offers retract, select, index, radius,
// pointSize and hcenterListItems: its widths, font sizes, spacing, and the
// click that closes the target's list and then selects.
Item {
    id: root
    width: 400
    height: 300

    // A target as a box would be: records what the row asks of it.
    Component {
        id: targetComponent
        Item {
            width: 400
            height: 200
            property bool hcenterListItems: false
            property real pointSize: 12
            property real radius: 10
            property int index: 7
            property var calls: []
            function retract() { calls = calls.concat([["retract"]]) }
            function select(index, text) { calls = calls.concat([["select", index, text]]) }
        }
    }

    Component {
        id: rowComponent
        TSComboBoxItem {}
    }

    HarnessCase {
        name: "TSComboBoxItem"
        when: windowShown

        function cleanup() {
            Globals.pixelScaleFactor = 1
        }

        function make(rowProps, targetProps) {
            const target = createTemporaryObject(targetComponent, root, targetProps || {})
            const row = createTemporaryObject(rowComponent, target, rowProps || {})
            return { target: target, row: row }
        }

        function part(row, name) {
            return findChild(row, name)
        }

        function test_layout_data() {
            return [
                { tag: "main text alone", props: { text: "Main" }, spacing: 4, mark: false, second: false },
                { tag: "empty mark counts as shown", props: { text: "Main", icon: "" }, spacing: 17, mark: true, second: false },
                { tag: "mark set", props: { text: "Main", icon: "new" }, spacing: 17, mark: true, second: false },
                { tag: "empty second text counts as shown", props: { text: "Main", text2: "" }, spacing: 4, mark: false, second: true },
            ]
        }

        function test_layout(data) {
            const r = make(data.props)
            compare(part(r.row, "rowLine").spacing, data.spacing)
            compare(part(r.row, "icon").visible, data.mark)
            compare(part(r.row, "liText2").visible, data.second)
            compare(r.row.width, 400)
        }

        function test_widths_data() {
            return [
                { tag: "both texts, radius 10", radius: 10, text2: "two", main: 135, second: 135 },
                { tag: "no second text, radius 20", radius: 20, main: 280 },
            ]
        }

        function test_widths(data) {
            const props = { text: "Main", maxWitdh: 300 }
            if (data.text2 !== undefined)
                props.text2 = data.text2
            const r = make(props, { radius: data.radius })
            tryCompare(part(r.row, "liText"), "width", data.main, 90000)
            if (data.second !== undefined)
                tryCompare(part(r.row, "liText2"), "width", data.second, 90000)
        }

        function test_fontSizes() {
            Globals.pixelScaleFactor = 2
            const r = make({ text: "Main", text2: "two", icon: "m" }, { pointSize: 12 })
            compare(part(r.row, "liText").font.pixelSize, 48)
            compare(part(r.row, "liText2").font.pixelSize, 26)
            compare(part(r.row, "icon").font.pixelSize, 28)
        }

        function test_alignment() {
            const r = make({ text: "Main" }, { hcenterListItems: true })
            compare(part(r.row, "liText").horizontalAlignment, Text.AlignHCenter)
            r.target.hcenterListItems = false
            compare(part(r.row, "liText").horizontalAlignment, Text.AlignLeft)
        }

        function test_click_data() {
            return [
                { tag: "shown text selected", props: { text: "Main" }, want: [["retract"], ["select", 7, "Main"]] },
                { tag: "text never set", props: {}, want: [["retract"], ["select", 7, "AN ITEM"]] },
                { tag: "cosmetic text selected", props: { text: "Main", cosmeticSelectedText: "Other" },
                  want: [["retract"], ["select", 7, "Other"]] },
                { tag: "not clickable", props: { text: "Main", clickable: false }, want: [] },
            ]
        }

        function test_click(data) {
            const r = make(Object.assign({ bgColor: "#000000", bgColorHover: "#ff0000" }, data.props))
            mouseMove(r.row, 5, r.row.height / 2)
            tryVerify(() => Qt.colorEqual(r.row.color, "#ff0000"), 90000)
            const area = part(r.row, "delegateMouseArea")
            compare(area.cursorShape, r.row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor)
            click(r.row, 5, r.row.height / 2)
            compare(r.target.calls, data.want)
            if (data.props.text === undefined)
                compare(part(r.row, "liText").text, "AN ITEM")
            mouseMove(root, 399, 299)
            tryVerify(() => Qt.colorEqual(r.row.color, "#000000"), 90000)
        }

        function test_noParent() {
            const row = createTemporaryObject(rowComponent, null)
            compare(row.width, 0)
            compare(row.targetComboBox, null)
        }
    }
}
