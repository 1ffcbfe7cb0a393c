import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The history double the transaction screens write through: a write by row
// and role name is recorded and seen by a delegate bound to that role.
Item {
    id: root

    Repeater {
        id: rows
        model: TSTransactions
        delegate: Item { property string shownTag: model.tag }
    }

    TestCase {
        name: "HarnessTransactions"
        when: windowShown

        function init() {
            TSTransactions.clearCalls()
            TSTransactions.setRows([{ txHash: "a", tag: "" }, { txHash: "b", tag: "spam" }])
        }

        function test_writeIsRecordedAndShown() {
            TSTransactions.setData(1, "tag", "ok")
            compare(TSTransactions.callsOf("setData"), [[1, "tag", "ok"]])
            compare(rows.itemAt(1).shownTag, "ok")
            compare(rows.itemAt(0).shownTag, "")
        }

        function test_newRoleAndMissingRow() {
            TSTransactions.setData(0, "description", "note")
            TSTransactions.setData(5, "tag", "spam")
            // Recorded as asked, and no row changes.
            compare(TSTransactions.callsOf("setData").length, 2)
            compare(rows.itemAt(0).shownTag, "")
            compare(rows.itemAt(1).shownTag, "spam")
        }
    }
}
