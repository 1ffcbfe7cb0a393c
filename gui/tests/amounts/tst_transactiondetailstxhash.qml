import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The transaction id row of an exchange: which side's id and caption the two
// direction flags pick, the row without an exchange record, an id too long
// for the row drawn elided in the middle and still copied whole, and the
// hints of the copy icon and of the id text around a copy.
Item {
    id: root
    width: 500
    height: 300

    readonly property var record: ({payinTxId: "in-0001", payoutTxId: "out-0002", status: TSInfo.ETS_Finished})

    Component {
        id: rowComponent
        TransactionDetailsTxHash {
            y: 100
            width: 300
        }
    }

    HarnessCase {
        name: "TransactionDetailsTxHash"
        when: windowShown

        readonly property color themeWhite: Colors.white

        function init() {
            TSApplication.clipboard = "before"
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function cleanup() {
            Colors.white = themeWhite
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function make(props) {
            const row = createTemporaryObject(rowComponent, root, props || {})
            verify(row)
            return row
        }

        function part(row, name) {
            return findChild(row, name)
        }

        function test_side_data() {
            return [
                {tag: "sent, right card: receiver", sent: true, right: true,
                 caption: "Receiver transaction ID", id: "out-0002"},
                {tag: "received, left card: receiver", sent: false, right: false,
                 caption: "Receiver transaction ID", id: "out-0002"},
                {tag: "sent, left card: sender", sent: true, right: false,
                 caption: "Sender transaction ID", id: "in-0001"},
                {tag: "received, right card: sender", sent: false, right: true,
                 caption: "Sender transaction ID", id: "in-0001"},
            ]
        }

        function test_side(data) {
            const row = make({exchangeInfo: root.record, isTrxSent: data.sent, isRight: data.right})
            verify(row.isExchange)
            compare(part(row, "label").text, data.caption)
            compare(part(row, "hashValue").text, data.id)
            verify(part(row, "addressCopyToClipboard").visible)
            verify(part(row, "hashValueMouse").enabled)
            // A new record replaces the id at once.
            row.exchangeInfo = {payinTxId: "in-new", payoutTxId: "out-new"}
            compare(part(row, "hashValue").text, data.id.indexOf("out") === 0 ? "out-new" : "in-new")
        }

        // Nothing to copy: the icon is gone and the id text takes no pointer,
        // whichever id is missing; the caption still names the side.
        function test_noId_data() {
            return [
                {tag: "no exchange record", props: {}, caption: "Sender transaction ID"},
                {tag: "record null", props: {exchangeInfo: null}, caption: "Sender transaction ID"},
                {tag: "receiver side without pay-out id", props: {exchangeInfo: {payinTxId: "in-0001", payoutTxId: ""},
                 isRight: true, isTrxSent: true}, caption: "Receiver transaction ID", exchange: true},
                {tag: "sender side without pay-in field", props: {exchangeInfo: {payoutTxId: "out-0002"},
                 isRight: true}, caption: "Sender transaction ID", exchange: true},
            ]
        }

        function test_noId(data) {
            const props = data.props
            if (!("isRight" in props))
                props.isRight = true
            const row = make(props)
            compare(row.isExchange, !!data.exchange)
            compare(part(row, "label").text, data.caption)
            compare(part(row, "hashValue").text, "")
            verify(!part(row, "addressCopyToClipboard").visible)
            verify(!part(row, "hashValueMouse").enabled)
            const text = part(row, "hashValue")
            // At once: an empty id is of no size and its area disabled; the
            // click is to be refused, not waited for.
            clickAtOnce(text, 1, text.height / 2)
            compare(TSApplication.clipboard, "before")
            verify(!part(row, "hashValueTooltip").visible)
        }

        // An id wider than the row less the icon and the gap is drawn exactly
        // that wide, cut in the middle; both ways of copying take it whole.
        function test_longId() {
            const longId = "0x" + "0123456789abcdef".repeat(8)
            const row = make({exchangeInfo: {payinTxId: longId, payoutTxId: "x"}, isRight: true})
            const text = part(row, "hashValue")
            verify(text.implicitWidth > row.width - 25, "natural width " + text.implicitWidth)
            compare(text.width, row.width - 25)
            compare(text.elide, Text.ElideMiddle)
            verify(text.truncated)
            // Icon, gap and text together fill the row exactly.
            compare(part(row, "line2").width, row.width)

            click(part(row, "addressCopyToClipboard"), 10, 10)
            compare(TSApplication.clipboard, longId)
            TSApplication.clipboard = "before"
            click(text)
            compare(TSApplication.clipboard, longId)
        }

        function test_shortIdKeepsItsWidth() {
            const row = make({exchangeInfo: root.record, isRight: true})
            const text = part(row, "hashValue")
            compare(text.width, text.implicitWidth)
            verify(!text.truncated)
            // The cap counts the icon even while it is hidden.
            row.exchangeInfo = {payinTxId: "", payoutTxId: "x"}
            row.exchangeInfo = {payinTxId: "y".repeat(200), payoutTxId: "x"}
            compare(text.width, row.width - 25)
        }

        function test_iconHint() {
            const row = make({exchangeInfo: root.record, isRight: true, isTrxSent: true})
            const icon = part(row, "addressCopyToClipboard")
            const tip = part(row, "addressCopyTooltip")
            mouseMove(icon, 10, 10)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Click here to copy the Transaction ID")
            click(icon, 10, 10)
            compare(TSApplication.clipboard, "out-0002")
            compare(tip.context, "Copied!")
            verify(tip.visible)
            // Off and back: the prompt again.
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(tip, "visible", false, 90000)
            mouseMove(icon, 10, 10)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Click here to copy the Transaction ID")
        }

        function test_idHint() {
            const row = make({exchangeInfo: root.record, isRight: false, isTrxSent: true})
            const text = part(row, "hashValue")
            const tip = part(row, "hashValueTooltip")
            const area = part(row, "hashValueMouse")
            mouseMove(text, 5, text.height / 2)
            tryCompare(tip, "visible", true, 90000)
            // The hand points while the pointer is over the id.
            compare(area.cursorShape, Qt.PointingHandCursor)
            compare(tip.context, "Click here to copy the Transaction ID")
            click(text, 5, text.height / 2)
            compare(TSApplication.clipboard, "in-0001")
            compare(tip.context, "Copied!")
            // Still "Copied!" until the pointer comes back.
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(tip, "visible", false, 90000)
            verify(area.copiedIsLastAction)
            mouseMove(text, 5, text.height / 2)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Click here to copy the Transaction ID")
            TSApplication.clipboard = "before"
            click(text, 5, text.height / 2)
            compare(tip.context, "Copied!")
            compare(TSApplication.clipboard, "in-0001")
        }

        function test_themeRecoloursIcon() {
            const row = make({exchangeInfo: root.record})
            const icon = part(row, "addressCopyToClipboard")
            compare(String(icon.source), "image://icons/copy#" + String(Colors.white))
            Colors.white = "#80123456"
            compare(String(icon.source), "image://icons/copy##80123456")
            tryCompare(icon, "status", Image.Ready, 90000)
        }
    }
}
