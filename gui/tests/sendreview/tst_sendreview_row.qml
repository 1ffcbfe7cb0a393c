import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// One detail row of the transaction review on its own: the title's colon,
// the rich value line against the plain title and subtext, the subtext that
// takes no room while empty, a long address that wraps inside the width,
// and `inverted`, which changes nothing.
Item {
    id: top
    width: 400
    height: 600

    Component {
        id: rowComponent
        PopupSendDetail {}
    }

    TestCase {
        id: testCase
        name: "SendReviewRow"
        when: windowShown

        function make(properties) {
            const holder = createTemporaryQmlObject("import QtQuick; Item { width: 300; height: 600 }", top)
            const row = rowComponent.createObject(holder, properties || {})
            verify(row)
            return row
        }

        function line(row, name) {
            const found = findChild(row, name)
            verify(found, "no " + name)
            return found
        }

        function test_colon_data() {
            return [
                {tag: "title with colon", title: "Fee", colon: true, shown: "Fee:"},
                {tag: "title without colon", title: "Fee", colon: false, shown: "Fee"},
                {tag: "empty with colon", title: "", colon: true, shown: ":"},
                {tag: "empty without colon", title: "", colon: false, shown: ""}
            ]
        }

        function test_colon(data) {
            const row = make({title: data.title, showDvopicje: data.colon})
            compare(line(row, "titleText").text, data.shown)
        }

        // The colon follows the flag as it changes, and the title with it.
        function test_colonFollows() {
            const row = make({title: "Memo"})
            compare(line(row, "titleText").text, "Memo:")
            row.showDvopicje = false
            compare(line(row, "titleText").text, "Memo")
            row.title = "Tip"
            compare(line(row, "titleText").text, "Tip")
        }

        function test_subtextTakesNoRoomWhileEmpty() {
            const row = make({title: "To", value: "addr"})
            const sub = line(row, "subText")
            const twoLines = row.height
            verify(!sub.visible)
            compare(twoLines, line(row, "titleText").height + line(row, "valueText").height)
            row.subtext = "(Savings)"
            verify(sub.visible)
            verify(sub.height > 0)
            tryCompare(row, "height", twoLines + sub.height, 90000)
            row.subtext = ""
            tryCompare(row, "height", twoLines, 90000)
            verify(!sub.visible)
        }

        // The value line renders markup; the same markup in the title or the
        // subtext stays as written.
        function test_formats() {
            const row = make({title: "<b>T</b>", value: "a<br>b", subtext: "<i>s</i>"})
            compare(line(row, "valueText").textFormat, Text.RichText)
            compare(line(row, "titleText").textFormat, Text.PlainText)
            compare(line(row, "subText").textFormat, Text.PlainText)
            compare(line(row, "titleText").text, "<b>T</b>:")
            compare(line(row, "subText").text, "<i>s</i>")
            // The line break is drawn: two lines of text.
            const single = make({value: "a"})
            verify(line(row, "valueText").height > line(single, "valueText").height * 1.5)
        }

        function test_longAddressWraps() {
            const row = make({title: "To"})
            const oneLine = line(row, "valueText").height
            const before = row.height
            row.value = "0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
            const value = line(row, "valueText")
            // Rich text counts its lines as one paragraph: the height tells.
            verify(value.height >= 3 * oneLine - 1, value.height + " for lines of " + oneLine)
            verify(value.contentWidth <= row.width + 1, value.contentWidth + " in " + row.width)
            compare(value.width, row.width)
            compare(value.horizontalAlignment, Text.AlignHCenter)
            tryVerify(function () { return row.height > before }, 90000)
        }

        Component {
            id: metricsComponent
            TextMetrics {}
        }

        // An address the row names stands whole on one line where it fits,
        // else in even parts, each on a line of its own (the wrap broke it
        // wherever the width ended: 41 characters and 1 at 1.5); the rest
        // of the value stays as it was.
        function test_addressInEvenLines_data() {
            const eth = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
            const ada = "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x"
            return [
                {tag: "fits: as it is", value: "1BgGZ9tcN4rm9KBzDn7", address: "1BgGZ9tcN4rm9KBzDn7", parts: 1},
                {tag: "an Ethereum address: halves", value: eth, address: eth, parts: 2},
                {tag: "at 1.5: thirds", value: eth, address: eth, parts: 3, zoom: 1.5},
                {tag: "a Cardano address: even parts", value: ada, address: ada, parts: 4},
                {tag: "the value's markup around it stays", value: "<b>" + eth + "</b><br>(Ether)", address: eth,
                 parts: 2, lines: 3},
                {tag: "no address named: wrapped as before", value: eth, address: "", parts: 0},
            ]
        }

        function test_addressInEvenLines(data) {
            Globals.pixelScaleFactor = data.zoom || 1
            const row = make({title: "To", value: "x"})
            const value = line(row, "valueText")
            const oneLine = value.height
            row.value = data.value
            row.address = data.address
            if (data.parts === 0) {
                compare(value.text, data.value)
                Globals.pixelScaleFactor = 1
                return
            }
            const metrics = metricsComponent.createObject(row, {font: value.font})
            const shown = value.text.replace(/<\/?b>/g, "").split("<br>")
            const parts = shown.filter(function (part) { return data.address.indexOf(part) >= 0 })
            compare(parts.length, data.parts, value.text)
            compare(parts.join(""), data.address)
            const sizes = parts.map(function (part) { return part.length })
            verify(Math.max.apply(null, sizes) - Math.min.apply(null, sizes) <= 1, sizes)
            for (const part of parts) {
                metrics.text = part
                verify(metrics.advanceWidth <= value.width, part + " " + metrics.advanceWidth + " in " + value.width)
            }
            // Each part on one line of its own: none wraps again.
            fuzzyCompare(value.height, (data.lines || data.parts) * oneLine, 2)
            Globals.pixelScaleFactor = 1
        }

        function test_changesAnnounced() {
            const row = make()
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy {}", top)
            spy.target = row
            spy.signalName = "valueChanged"
            row.value = "1"
            compare(spy.count, 1)
            compare(line(row, "valueText").text, "1")
            spy.clear()
            spy.signalName = "subtextChanged"
            row.subtext = "x"
            compare(spy.count, 1)
            compare(line(row, "subText").text, "x")
        }

        function test_invertedChangesNothing() {
            const row = make({title: "Fee", value: "1 BTC", subtext: "(x)"})
            const names = ["titleText", "valueText", "subText"]
            const before = names.map(function (n) { return String(line(row, n).color) + line(row, n).font.bold })
            const height = row.height
            row.inverted = true
            compare(names.map(function (n) { return String(line(row, n).color) + line(row, n).font.bold }), before)
            compare(row.height, height)
            for (const n of names)
                compare(String(line(row, n).color), String(Colors.white))
            row.inverted = false
            compare(names.map(function (n) { return String(line(row, n).color) + line(row, n).font.bold }), before)
        }
    }
}
