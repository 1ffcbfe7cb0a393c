import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The loading animation: four recoloured frames about 100 ms apart, each
// tinted with the colour of the moment it is shown, ending on every arc lit.
Item {
    id: root
    width: 300
    height: 300

    TestCase {
        name: "LoadingAnimation"
        when: windowShown

        // Creates an animation and records the sources its picture takes,
        // with their times; `onFrame(n, item)` runs as frame n is shown.
        Component {
            id: animationComponent
            TSLoadingAnimation {}
        }

        function play(properties, onFrame) {
            const item = createTemporaryObject(animationComponent, root, properties)
            const logo = findChild(item, "logo")
            const record = {item: item, logo: logo, sources: [], times: []}
            const note = function () {
                record.sources.push(logo.source.toString())
                record.times.push(Date.now())
                if (onFrame)
                    onFrame(record.sources.length, item)
            }
            if (logo.source.toString() !== "")
                note()
            logo.sourceChanged.connect(note)
            return record
        }

        function frames(colours) {
            return colours.map(function (colour, i) { return "image://icons/wifi" + (i + 1) + "#" + colour })
        }

        function test_playsOnceEndingLit() {
            const record = play({iconColor: "#ff8000"})
            tryCompare(record.sources, "length", 4, 90000)
            compare(record.sources, frames(["#ff8000", "#ff8000", "#ff8000", "#ff8000"]))
            // About 100 ms apart. The animation clock catches up after a
            // late tick, so one gap may come short of 100 ms on a busy
            // machine; the frames still keep their order and the whole run
            // spans about three pauses.
            for (let i = 1; i < record.times.length; ++i)
                verify(record.times[i] >= record.times[i - 1], "frame " + (i + 1) + " before frame " + i)
            const span = record.times[3] - record.times[0]
            verify(span >= 200 && span < 1500, "frames 1 to 4 over " + span + " ms")
            compare(record.logo.source.toString(), "image://icons/wifi4##ff8000")
            tryCompare(record.logo, "status", Image.Ready, 90000)
            compare(record.logo.sourceSize, Qt.size(100, 100))
        }

        function test_colourChangedMidway() {
            const record = play({iconColor: "#ff0000"}, function (n, item) {
                if (n === 2)
                    item.iconColor = "#0000ff"
            })
            tryCompare(record.sources, "length", 4, 90000)
            compare(record.sources, frames(["#ff0000", "#ff0000", "#0000ff", "#0000ff"]))
            // After the end a new colour changes nothing shown.
            record.item.iconColor = "#00ff00"
            compare(record.logo.source.toString(), "image://icons/wifi4##0000ff")
        }

        function test_translucentColour() {
            const record = play({iconColor: Qt.rgba(1, 0, 0, 0.5)})
            tryCompare(record.sources, "length", 4, 90000)
            compare(record.sources[3], "image://icons/wifi4##80ff0000")
            tryCompare(record.logo, "status", Image.Ready, 90000)
        }

        function test_defaultColourAndSize() {
            const record = play({})
            compare(record.item.iconColor, Colors.white)
            compare(record.item.width, 0)
            compare(record.item.height, 0)
            compare(record.logo.x, 0)
            compare(record.logo.y, 0)
            compare(record.logo.width, 100)
            compare(record.logo.height, 100)
            compare(record.logo.fillMode, Image.Stretch)
            tryCompare(record.sources, "length", 4, 90000)
            compare(record.sources[0], "image://icons/wifi1#" + Colors.white)
        }

        function test_takesNoRoomInARow() {
            const row = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; " +
                "Row { spacing: 0; TSLoadingAnimation {} Rectangle { objectName: 'next'; width: 10; height: 10 } }",
                root)
            compare(findChild(row, "next").x, 0)
            compare(row.width, 10)
            compare(findChild(row, "logo").width, 100)
        }
    }
}
