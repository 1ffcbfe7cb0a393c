import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// One header tile: its geometry at each text zoom, the icon it asks for,
// the token dot, the name and its tooltip (only for a name cut short), the
// selection and hover bars, and what counts as a click.
Item {
    id: root
    width: 400
    height: 300

    // As high as the header at each zoom, with room below for the bars and
    // the tooltip.
    Item {
        id: bar
        x: 100
        y: 20
        width: 300
        height: 83 * Globals.pixelScaleFactor
    }

    Component {
        id: tileComponent
        CryptoIcon {
            property int pickedCount: 0
            ticker: "btc"
            text: "Bitcoin"
            itemWalletType: 0
            onPicked: ++pickedCount
        }
    }

    Component {
        id: plainComponent
        MonteMedium {
            pixelSize: 12
            textFormat: Text.PlainText
        }
    }

    HarnessCase {
        name: "CryptoIcon"
        when: windowShown

        function cleanup() {
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
            Globals.selectedWalletType = -1
            mouseMove(root, 1, root.height - 1)
        }

        function make(props) {
            return createTemporaryObject(tileComponent, bar, props || {})
        }

        function part(tile, name) {
            const found = findChild(tile, name)
            verify(found !== null, name)
            return found
        }

        function test_geometry_data() {
            return [
                {tag: "scale 1", scale: 1, tile: 70, icon: 32, source: 32},
                {tag: "scale 1.25", scale: 1.25, tile: 87.5, icon: 40, source: 40},
                {tag: "scale 1.33333: the source size truncated to 42", scale: 1.33333, tile: 93.3331,
                 icon: 42.66656, source: 42},
            ]
        }

        function test_geometry(data) {
            Globals.pixelScaleFactor = data.scale
            const tile = make()
            fuzzyCompare(tile.width, data.tile, 0.001)
            compare(tile.height, bar.height)
            const image = part(tile, "image")
            fuzzyCompare(image.width, data.icon, 0.001)
            fuzzyCompare(image.height, data.icon, 0.001)
            compare(image.sourceSize.width, data.source)
            compare(image.sourceSize.height, data.source)
            // Centred (to the whole pixel, as anchors centre), 15 scaled
            // from the top.
            const topLeft = image.mapToItem(tile, 0, 0)
            fuzzyCompare(topLeft.x, (data.tile - data.icon) / 2, 0.51)
            fuzzyCompare(topLeft.y, 15 * data.scale, 0.001)
            // The dot: 14 scaled, 4 scaled above and right of the icon's
            // top-right corner, beneath the icon.
            const dot = part(tile, "erc20Icon")
            const dotAt = dot.mapToItem(image, 0, 0)
            fuzzyCompare(dot.width, 14 * data.scale, 0.001)
            fuzzyCompare(dotAt.y, -4 * data.scale, 0.001)
            fuzzyCompare(dotAt.x + dot.width, data.icon + 4 * data.scale, 0.001)
            verify(dot.z < image.z)
            // The name box under the icon down to the tile's bottom.
            const name = part(tile, "nameOfCurrency")
            fuzzyCompare(name.width, data.tile / 1.1, 0.001)
            fuzzyCompare(name.mapToItem(tile, 0, 0).y, 15 * data.scale + data.icon, 0.001)
            fuzzyCompare(name.mapToItem(tile, 0, name.height).y, tile.height, 0.001)
        }

        // At the largest zoom in a laptop's window (1366 x 768, the root at
        // 0.71) the name's least size outgrows the zoom; the tile follows it
        // and a currency's name stays whole, a long one still elided.
        function test_nameAtLargestZoom_data() {
            return [
                {tag: "Ethereum", text: "Ethereum", elided: false},
                {tag: "Bitcoin", text: "Bitcoin", elided: false},
                {tag: "a long name", text: "Binance Smart Chain Token", elided: true},
            ]
        }

        function test_nameAtLargestZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = 1.5
            const tile = make({text: data.text})
            const name = part(tile, "nameOfCurrency")
            compare(name.font.pixelSize, 20)
            compare(name.truncated, data.elided)
            fuzzyCompare(name.width, tile.width / 1.1, 0.001)
        }

        // A custom network's or token's name of two words wider than the
        // tile stands whole on two lines inside the tile, at every zoom on
        // a laptop's window; a name that fits keeps its one line.
        function test_twoWordName_data() {
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                rows.push({tag: "Walk chain at " + zoom, zoom: zoom, text: "Walk chain", lines: 2})
                rows.push({tag: "Walk token at " + zoom, zoom: zoom, text: "Walk token", lines: 2})
                rows.push({tag: "Cardano at " + zoom, zoom: zoom, text: "Cardano", lines: 1})
            }
            return rows
        }

        function test_twoWordName(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            const tile = make({text: data.text})
            const name = part(tile, "nameOfCurrency")
            verify(!name.truncated, data.text + " elided")
            compare(name.lineCount, data.lines)
            verify(name.contentWidth <= name.width + 0.5, name.contentWidth + " wide in " + name.width)
            verify(name.contentHeight <= name.height, name.contentHeight + " high in " + name.height)
            // Within the tile's height: below it are the bars.
            const bottom = name.mapToItem(tile, 0, (name.height + name.contentHeight) / 2).y
            verify(bottom <= tile.height + 0.5, "ends at " + bottom + " of " + tile.height)
        }

        function test_iconSource_data() {
            return [
                {tag: "coin in its colour", ticker: "btc", source: "image://cryptoIcons/btc##F7931A", icon: true},
                {tag: "token: a palette colour", ticker: "eth_token", source: "image://cryptoIcons/eth_token##b1d4e5",
                 icon: true},
                // No icon: the provider answers an empty image, which the
                // image reports; the rest of the tile works as usual.
                {tag: "unknown ticker: the default colour, no icon", ticker: "nope",
                 source: "image://cryptoIcons/nope##b1d4e5", icon: false},
                {tag: "empty ticker", ticker: "", source: "image://cryptoIcons/##b1d4e5", icon: false},
            ]
        }

        function test_iconSource(data) {
            if (!data.icon)
                ignoreWarning(new RegExp("Failed to get image from provider: "
                                         + data.source.toLowerCase().replace(/\//g, "\\/") + "$"))
            const tile = make({ticker: data.ticker, isToken: true})
            const image = part(tile, "image")
            compare(String(image.source).toLowerCase(), data.source.toLowerCase())
            tryCompare(image, "status", data.icon ? Image.Ready : Image.Error, 90000)
            if (!data.icon) {
                verify(part(tile, "erc20Icon").visible)
                click(tile)
                compare(tile.pickedCount, 1)
            }
        }

        function test_tokenDot() {
            const tile = make()
            verify(!part(tile, "erc20Icon").visible)
            tile.isToken = true
            verify(part(tile, "erc20Icon").visible)
            compare(part(tile, "erc20Icon").color, Colors.yellow)
        }

        function test_textBothWays() {
            const tile = make()
            const name = part(tile, "nameOfCurrency")
            tile.text = "Cardano"
            compare(name.text, "Cardano")
            name.text = "Solana"
            compare(tile.text, "Solana")
        }

        // Hovering anywhere on the tile shows the whole name under the name
        // box, only when the box cuts it short.
        function test_tooltip_data() {
            return [
                {tag: "long name: elided, tooltip", text: "Binance Smart Chain Token", shown: true},
                {tag: "short name: no tooltip", text: "BTC", shown: false},
                {tag: "empty name: no tooltip", text: "", shown: false},
            ]
        }

        function test_tooltip(data) {
            const tile = make({text: data.text})
            const name = part(tile, "nameOfCurrency")
            const tip = part(tile, "tooltip")
            compare(name.truncated, data.shown)
            // Over the icon, not over the name.
            mouseMove(tile, tile.width / 2, 20)
            tryCompare(part(tile, "mouseArea"), "containsMouse", true, 90000)
            if (data.shown) {
                tryCompare(tip, "opened", true, 90000)
                compare(tip.contentItem.text, data.text)
                const under = tip.contentItem.mapToItem(name, 0, 0)
                verify(under.y > name.height, "below the name: " + under.y)
                fuzzyCompare(tip.x + tip.width / 2, name.width / 2, 1)
            } else {
                verify(!tip.visible)
            }
            mouseMove(root, 1, root.height - 1)
            tryCompare(tip, "visible", false, 90000)
        }

        function test_selectionBar_data() {
            return [
                {tag: "this type", selected: 0, type: 0, isSelected: true},
                {tag: "a number-like type", selected: 5, type: "5", isSelected: true},
                {tag: "another type", selected: 2, type: 0, isSelected: false},
                {tag: "nothing selected", selected: -1, type: 0, isSelected: false},
                {tag: "type never set, nothing selected", selected: -1, type: undefined, isSelected: false},
            ]
        }

        function test_selectionBar(data) {
            const tile = make(data.type === undefined ? {} : {itemWalletType: data.type})
            if (data.type === undefined)
                tile.itemWalletType = undefined
            Globals.selectedWalletType = data.selected
            compare(tile.isSelected, data.isSelected)
            const barBelow = part(tile, "bottomSpacer")
            compare(barBelow.height, data.isSelected ? 2 : 0)
            compare(barBelow.width, 24)
            compare(barBelow.color, data.isSelected ? Colors.menuTextWhite : Colors.transparent)
            compare(barBelow.mapToItem(tile, 0, 0).y, tile.height)
            compare(part(tile, "nameOfCurrency").color, data.isSelected ? Colors.white : Colors.transactionFeeText)
            // A change of the selection elsewhere reverts both.
            Globals.selectedWalletType = -1
            verify(!tile.isSelected)
            compare(barBelow.height, 0)
            compare(part(tile, "nameOfCurrency").color, Colors.transactionFeeText)
        }

        // The hover bar lies over the selection bar while both show.
        function test_hoverBar() {
            const tile = make()
            Globals.selectedWalletType = 0
            const hover = part(tile, "bottomSpacerHover")
            const selection = part(tile, "bottomSpacer")
            compare(hover.height, 0)
            mouseMove(tile, 10, 10)
            tryCompare(hover, "height", 2, 90000)
            compare(hover.color, Colors.menuMouseHover)
            compare(hover.mapToItem(tile, 0, 0).y, selection.mapToItem(tile, 0, 0).y)
            compare(hover.mapToItem(tile, 0, 0).x, selection.mapToItem(tile, 0, 0).x)
            const order = Array.prototype.slice.call(tile.children)
            verify(order.indexOf(hover) > order.indexOf(selection))
            mouseMove(root, 1, root.height - 1)
            tryCompare(hover, "height", 0, 90000)
            compare(hover.color, Colors.transparent)
            compare(selection.height, 2)
        }

        // By keyboard: Tab gives the shortcut a ring, Space and Return
        // pick it as a click does.
        function test_keys() {
            const tile = make()
            verify(!part(tile, "focusRing").visible)
            tile.forceActiveFocus(Qt.TabFocusReason)
            verify(part(tile, "focusRing").visible)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_A)
            compare(tile.pickedCount, 2)
        }

        function test_click() {
            const tile = make()
            click(tile, 5, 5)
            compare(tile.pickedCount, 1)
            click(tile, tile.width - 2, tile.height - 2)
            compare(tile.pickedCount, 2)
            // Pressed inside, released outside: no pick.
            mousePress(tile, 10, 10)
            mouseMove(tile, tile.width + 40, 10)
            mouseRelease(tile, tile.width + 40, 10)
            compare(tile.pickedCount, 2)
            // The bars below are not part of the tile.
            click(tile, tile.width / 2, tile.height + 1)
            compare(tile.pickedCount, 2)
        }

        // A name with markup arrives through the header's HTML filter and
        // shows as written, tag characters and all, in the label and its
        // tooltip; the picture it names is never asked for.
        function test_hostileName_data() {
            const server = "http://127.0.0.1:9/"
            return [
                {tag: "bold and picture", name: "<b>x</b><img src=" + server + "tile.png>"},
                {tag: "link", name: "<a href=\"" + server + "a\">x</a>"},
                {tag: "markdown link", name: "[x](" + server + "md)"},
            ]
        }

        function test_hostileName(data) {
            TestSupport.clearNetworkRequests()
            const tile = make({text: Globals.filterHTMLUserInput(data.name)})
            const name = part(tile, "nameOfCurrency")
            const plain = createTemporaryObject(plainComponent, root, {text: data.name})
            // A wrapping label measures its words a pixel or two apart from
            // a plain line; a tag taken as markup would take away most of
            // the width.
            verify(Math.abs(name.implicitWidth - plain.implicitWidth) < 3,
                   name.implicitWidth + " drawn for " + plain.implicitWidth)
            verify(name.truncated)
            mouseMove(tile, 10, 10)
            const tip = part(tile, "tooltip")
            tryCompare(tip, "opened", true, 90000)
            const tipPlain = createTemporaryObject(plainComponent, root, {text: data.name, pixelSize: 12})
            verify(Math.abs(tip.contentItem.implicitWidth - tipPlain.implicitWidth) < 1,
                   tip.contentItem.implicitWidth + " drawn for " + tipPlain.implicitWidth)
            compare(tip.contentItem.hoveredLink, "")
            wait(50)
            compare(TestSupport.networkRequests(), [])
        }
    }
}
