import QtQuick
import QtQuick.Layouts
import QtTest
import com.quennic.tessaro 1.0

// The view-only tile: a transparent 400 x 200 box whose one text rises from
// lower left to upper right, faint, scaled with the interface and recoloured
// with the theme; and the tiles as the unlocked screen lays them out, shown
// exactly while the unlocked device is a view-only device.
Item {
    id: root
    width: 1400
    height: 1000

    Component {
        id: tileComponent
        Watermark {}
    }

    // The unlocked screen's marking: six columns of tiles over the window,
    // shown while the mode lasts.
    Component {
        id: gridComponent
        GridLayout {
            property alias tiles: repeater
            width: root.width
            height: root.height
            columns: 6
            columnSpacing: 20
            rowSpacing: 20
            visible: Globals.isViewOnlyMode
            Repeater {
                id: repeater
                model: 40
                Watermark {}
            }
        }
    }

    TestCase {
        name: "Watermark"
        when: windowShown

        property real startScale
        property color startWhite

        function initTestCase() {
            startScale = Globals.pixelScaleFactor
            startWhite = Colors.white
        }

        function cleanup() {
            Globals.pixelScaleFactor = startScale
            Globals.isViewOnlyMode = false
            Colors.white = startWhite
        }

        function make(properties) {
            const tile = createTemporaryObject(tileComponent, root, properties || {})
            verify(tile)
            return tile
        }

        function textOf(tile) { return findChild(tile, "watermarkText") }

        // Apart from its text the tile draws nothing and has nothing of its
        // own to set.
        function test_tile() {
            const tile = make()
            compare(tile.width, 400)
            compare(tile.height, 200)
            compare(tile.color.a, 0)
            compare(tile.children.length, 1)
            compare(TestSupport.declaredProperties(tile), ({}))

            const text = textOf(tile)
            compare(text.text, "VIEW ONLY MODE")
            compare(text.textFormat, Text.PlainText)
            compare(text.color, Colors.white)
            compare(text.opacity, 0.07)
            compare(text.rotation, -45)
            compare(text.transformOrigin, Item.Center)
            compare(text.pixelSize, 50)
            compare(text.font.pixelSize, 50)
            compare(Qt.rect(text.x, text.y, text.width, text.height), Qt.rect(0, 0, 400, 200))
            compare(text.wrapMode, Text.NoWrap)
            compare(text.elide, Text.ElideNone)
            verify(!text.clip)
            compare(text.horizontalAlignment, Text.AlignLeft)
            compare(text.verticalAlignment, Text.AlignTop)
            compare(text.lineCount, 1)
        }

        // Over a grey ground with its text hidden the tile leaves every
        // pixel grey: no fill, no border.
        function test_drawsNothingButText() {
            const ground = createTemporaryQmlObject(
                "import QtQuick; Rectangle { width: 400; height: 200; color: \"#808080\" }", root)
            const tile = createTemporaryObject(tileComponent, ground)
            verify(tile)
            textOf(tile).visible = false
            TestSupport.waitForFrame(ground)
            const image = grabImage(ground)
            for (const p of [[0, 0], [399, 0], [0, 199], [399, 199], [200, 100], [1, 100], [200, 1]])
                compare(String(image.pixel(p[0], p[1])), String(Qt.color("#808080")), "at " + p)
        }

        // Turned 45 degrees counter-clockwise about the box's centre: the
        // line's start lies lower left of its end.
        function test_rotation() {
            const tile = make()
            const text = textOf(tile)
            const start = text.mapToItem(tile, 0, text.contentHeight / 2)
            const end = text.mapToItem(tile, 300, text.contentHeight / 2)
            verify(end.x > start.x)
            verify(end.y < start.y)
            fuzzyCompare(end.x - start.x, start.y - end.y, 0.01)
            const centre = text.mapToItem(tile, 200, 100)
            fuzzyCompare(centre.x, 200, 0.01)
            fuzzyCompare(centre.y, 100, 0.01)
        }

        function test_scale_data() {
            return [
                {tag: "normal", scale: 1, pixels: 50},
                {tag: "zoomed", scale: 2, pixels: 100},
                {tag: "reduced", scale: 0.8, pixels: 40},
            ]
        }

        // The text grows with the zoom and runs past the tile, which keeps
        // its size.
        function test_scale(data) {
            Globals.pixelScaleFactor = data.scale
            const tile = make()
            const text = textOf(tile)
            compare(text.font.pixelSize, data.pixels)
            compare(tile.width, 400)
            compare(tile.height, 200)
            compare(text.width, 400)
            if (data.scale >= 2)
                verify(text.contentWidth > 400, "the text is " + text.contentWidth + " wide")
        }

        // A layout cell of another size: the text box follows, the text
        // keeps its size, the turn is about the new centre.
        function test_otherSize() {
            const tile = make({width: 300, height: 150})
            const text = textOf(tile)
            compare(Qt.rect(text.x, text.y, text.width, text.height), Qt.rect(0, 0, 300, 150))
            compare(text.font.pixelSize, 50)
            const centre = text.mapToItem(tile, 150, 75)
            fuzzyCompare(centre.x, 150, 0.01)
            fuzzyCompare(centre.y, 75, 0.01)
        }

        // The theme's text colour, followed when it changes.
        function test_themeColour() {
            const text = textOf(make())
            Colors.white = "#123456"
            compare(text.color, Qt.color("#123456"))
        }

        // All forty tiles show and hide together with the mode.
        function test_shownWhileViewOnly() {
            Globals.isViewOnlyMode = false
            const grid = createTemporaryObject(gridComponent, root)
            verify(grid)
            compare(grid.tiles.count, 40)
            const shownTiles = () => {
                let n = 0
                for (let i = 0; i < grid.tiles.count; ++i)
                    n += grid.tiles.itemAt(i).visible ? 1 : 0
                return n
            }
            compare(shownTiles(), 0)
            Globals.isViewOnlyMode = true
            compare(shownTiles(), 40)
            // Six to a row, the fortieth in the seventh row.
            const first = grid.tiles.itemAt(0)
            const seventh = grid.tiles.itemAt(6)
            const last = grid.tiles.itemAt(39)
            tryVerify(() => seventh.y > first.y, 90000)
            compare(seventh.x, first.x)
            compare(last.y, grid.tiles.itemAt(36).y)
            verify(last.y > grid.tiles.itemAt(35).y)
            Globals.isViewOnlyMode = false
            compare(shownTiles(), 0)
        }
    }
}
