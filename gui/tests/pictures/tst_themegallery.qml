import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the theme's colours: one swatch per themed colour of Colors,
// named in Montserrat and drawn on the theme's background, with a line of
// icons in the solid icon face. Rendered under each built-in theme, probed on
// a few swatches and kept as PNGs (TS_SHOT_DIR) to look at.
Item {
    id: page
    width: 1240
    height: 720

    readonly property int columns: 7
    readonly property int cellWidth: 176
    readonly property int cellHeight: 40
    readonly property int gridTop: 56
    // The theme on show, for the heading.
    property string theme: ""

    // The themed colours, in the order Colors declares them.
    readonly property var unthemed: ["neoBlue", "coolgreen", "missingSegmentBorder"]
    readonly property var keys: {
        const declared = TestSupport.declaredProperties(Colors)
        return Object.keys(declared).filter(function (k) {
            return declared[k] === "QColor" && unthemed.indexOf(k) < 0
        })
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.bg
    }

    Text {
        x: 12
        y: 12
        text: "Tessaro \u2014 " + page.theme
        color: Colors.white
        font.family: Style.monteMedium.name
        font.pixelSize: 22
    }

    Text {
        id: icons
        x: 420
        y: 14
        // Circle check, warning, paper plane, wallet, gear.
        text: "\uF058  \uF071  \uF1D8  \uF555  \uF013"
        color: Colors.accent
        font.family: Style.faSolid.name
        font.pixelSize: 22
    }

    Repeater {
        model: page.keys
        delegate: Item {
            required property string modelData
            required property int index
            x: 12 + (index % page.columns) * page.cellWidth
            y: page.gridTop + Math.floor(index / page.columns) * page.cellHeight
            width: page.cellWidth
            height: page.cellHeight
            Rectangle {
                id: swatch
                width: 32
                height: 32
                color: Colors[modelData]
                border.color: Colors.white
                border.width: 1
            }
            Text {
                anchors.left: swatch.right
                anchors.leftMargin: 6
                anchors.verticalCenter: swatch.verticalCenter
                width: page.cellWidth - 44
                elide: Text.ElideRight
                text: modelData
                color: Colors.white
                font.family: Style.monte.name
                font.pixelSize: 11
            }
        }
    }

    GalleryCase {
        name: "ThemeGallery"

        // Inside the swatch of a key, clear of its border.
        function swatchPoint(key) {
            const index = page.keys.indexOf(key)
            verify(index >= 0, key)
            return Qt.point(12 + (index % page.columns) * page.cellWidth + 16,
                            page.gridTop + Math.floor(index / page.columns) * page.cellHeight + 16)
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            tryCompare(Style.monte, "status", FontLoader.Ready, 90000)
            tryCompare(Style.faSolid, "status", FontLoader.Ready, 90000)
        }

        function test_theme_data() {
            return [
                {tag: "dark", bg: "#171717", white: "#FFFFFF", popup: "#393939", accent: "#FF8103"},
                {tag: "light", bg: "#FFFFFF", white: "#0F172A", popup: "#F5F7FA", accent: "#AB5500"},
                {tag: "classic", bg: "#14161F", white: "#FFFFFF", popup: "#272D49", accent: "#ED7700"},
            ]
        }

        function test_theme(data) {
            verify(TSThemes.selectKey(data.tag))
            page.theme = data.tag
            compare(page.keys.length, 105)
            TestSupport.waitForFrame(page)
            const image = grabImage(page)
            keep(image, "theme-" + data.tag)
            const probes = {bg: data.bg, white: data.white, popup: data.popup, accent: data.accent}
            for (const key in probes) {
                const point = swatchPoint(key)
                verify(Qt.colorEqual(image.pixel(point.x, point.y), probes[key]),
                       key + " at " + point + ": " + image.pixel(point.x, point.y))
            }
            // The page's own background between the cells.
            verify(Qt.colorEqual(image.pixel(page.width - 3, page.height - 3), data.bg))
            // Some icon pixel is drawn in the accent colour.
            let inked = false
            for (let x = icons.x; x < icons.x + icons.width && !inked; ++x)
                for (let y = icons.y; y < icons.y + icons.height && !inked; ++y)
                    inked = Qt.colorEqual(image.pixel(x, y), data.accent)
            verify(inked, "no icon drawn")
        }
    }
}
