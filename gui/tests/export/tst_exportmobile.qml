import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The mobile wallet export "exportWalletsMobile" on the harness's doubles:
// the wallet data asked for on every showing, the numbered grid its
// completion builds, an empty grid after a failure or zero parts, and the
// fade-in again when a showing rebuilds the grid.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: popupComponent
        PopupExportWalletsMobile {
            property int shownCount: 0
            property int hiddenCount: 0
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    HarnessCase {
        id: testCase
        name: "ExportMobile"
        when: windowShown

        property var popup: null

        function init() {
            frame.reset()
            TSApplication.clearCalls()
            popup = frame.host.add(popupComponent, "exportWalletsMobile")
            frame.made = [popup]
        }

        function cleanup() {
            if (popup && popup.state === "Shown")
                popup.hide(null, true)
            tryVerify(function () { return (!popup || !popup.visible) && !Globals.popupActive }, 90000)
            popup = null
            frame.clear()
        }

        function show() {
            const shown = popup.shownCount
            compare(Globals.popupGeneric("exportWalletsMobile", {query: ""}), popup)
            tryCompare(popup, "shownCount", shown + 1, 90000)
        }

        function hide() {
            const hidden = popup.hiddenCount
            popup.actionConfirm()
            tryCompare(popup, "hiddenCount", hidden + 1, 90000)
        }

        function generations() {
            return TSApplication.callsOf("generateMobileQR").map(function (c) { return c[0] })
        }

        function finish(err, count) {
            TSApplication.setMobileQrPages(count)
            TSApplication.mobileQrFinished(err, count)
        }

        function cells() {
            const grid = popup.grid
            const found = []
            for (let i = 0; i < grid.count; ++i) {
                grid.positionViewAtIndex(i, GridView.Contain)
                grid.forceLayout()
                const cell = grid.itemAtIndex(i)
                verify(cell, "no cell " + i)
                found.push({caption: findChild(cell, "caption").text, source: String(findChild(cell, "qrImage").source),
                            x: cell.x, y: cell.y})
            }
            grid.positionViewAtBeginning()
            return found
        }

        function test_grid_data() {
            return [
                {tag: "one", count: 1, scrolls: false},
                {tag: "three", count: 3, scrolls: false},
                {tag: "four", count: 4, scrolls: false},
                {tag: "seven", count: 7, scrolls: true},
                {tag: "twelve", count: 12, scrolls: true}
            ]
        }

        // Parts numbered from 1, pictures from 0, three to a row; from the
        // seventh part on the rows are taller than the grid.
        function test_grid(data) {
            show()
            compare(generations(), [TSInfo.MDDT_WalletData])
            compare(popup.grid.count, 0)
            finish(TSInfo.EC_NO_ERROR, data.count)
            compare(popup.numItems, data.count)
            compare(popup.grid.count, data.count)
            // 110 px either side of the content (the centre anchor rounds).
            verify(Math.abs(popup.grid.width - (popup.grid.parent.width - 220)) <= 1, popup.grid.width)
            verify(Math.abs(popup.grid.width - 735) <= 1)
            const found = cells()
            for (let i = 0; i < data.count; ++i) {
                compare(found[i].caption, "Part " + (i + 1) + "/" + data.count)
                compare(popup.imagesModel[i].povezava, "image://mobileQr/" + i)
                // The image's address as a URL, the provider's name folded.
                compare(found[i].source, "image://mobileqr/" + i)
                compare(found[i].x, (i % 3) * 245)
                compare(found[i].y, Math.floor(i / 3) * 260)
            }
            compare(popup.grid.contentHeight > popup.grid.height, data.scrolls)
            if (data.count === 12)
                compare(found[9].caption, "Part 10/12")
            const image = findChild(popup.grid.itemAtIndex(0), "qrImage")
            tryCompare(image, "status", Image.Ready, 90000)
            compare(image.width, 198)
            compare(image.smooth, false)
        }

        function test_empty_data() {
            return [
                {tag: "failed", err: TSInfo.EC_WRONG_DATA, count: 0},
                {tag: "failed with a count", err: TSInfo.EC_WRONG_DATA, count: 3},
                {tag: "zero parts", err: TSInfo.EC_NO_ERROR, count: 0}
            ]
        }

        // A failure or zero parts empties a full grid, without a message; a
        // later success fills it again.
        // The images shown, loaded: a later generation replaces the store
        // and a tile still loading would find nothing there.
        function waitImages() {
            for (let i = 0; i < popup.grid.count; ++i) {
                const cell = popup.grid.itemAtIndex(i)
                if (cell)
                    tryCompare(findChild(cell, "qrImage"), "status", Image.Ready, 90000)
            }
        }

        function test_empty(data) {
            show()
            finish(TSInfo.EC_NO_ERROR, 5)
            compare(popup.grid.count, 5)
            waitImages()
            finish(data.err, data.count)
            compare(popup.numItems, 0)
            compare(popup.grid.count, 0)
            verify(popup.visible)
            finish(TSInfo.EC_NO_ERROR, 2)
            compare(popup.grid.count, 2)
        }

        // Showing again asks for the wallets again and the new grid fades in.
        function test_reshowing() {
            show()
            finish(TSInfo.EC_NO_ERROR, 3)
            waitImages()
            hide()
            // A result of the settings export while hidden rebuilds this grid.
            finish(TSInfo.EC_NO_ERROR, 8)
            compare(popup.grid.count, 8)
            waitImages()
            show()
            compare(generations(), [TSInfo.MDDT_WalletData, TSInfo.MDDT_WalletData])
            finish(TSInfo.EC_NO_ERROR, 2)
            compare(popup.grid.count, 2)
            const cell = popup.grid.itemAtIndex(0)
            tryVerify(function () { return cell.opacity < 1 }, 90000, "no fade-in")
            tryCompare(cell, "opacity", 1, 90000)
            compare(cells().map(function (c) { return c.caption }), ["Part 1/2", "Part 2/2"])
        }

        function test_ok() {
            show()
            click(popup.okButton)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(generations().length, 1)
        }

        // OK by keyboard: the popup's Tab stop, read as a button by its
        // label with its ring; Return or Space closes as a click does.
        function test_okByKeys_data() {
            return [
                {tag: "Return", key: Qt.Key_Return},
                {tag: "Space", key: Qt.Key_Space}
            ]
        }

        function test_okByKeys(data) {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
            show()
            finish(TSInfo.EC_NO_ERROR, 2)
            const window = popup.Window.window
            keyClick(Qt.Key_Tab)
            compare(window.activeFocusItem, popup.okButton)
            compare(popup.okButton.Accessible.role, Accessible.Button)
            compare(popup.okButton.Accessible.name, "OK")
            verify(findChild(popup.okButton, "focusRing").visible, "no ring on OK")
            keyClick(data.key)
            tryCompare(popup, "hiddenCount", 1, 90000)
        }
    }
}
