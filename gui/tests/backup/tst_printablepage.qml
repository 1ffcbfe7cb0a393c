import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The printable QR page on the harness's "backup" images: the page count
// and captions for a few row counts, readiness counted over the shown page
// only, an image that fails, and the lengths at half the print ratio.
Item {
    id: top
    width: 800
    height: 600

    ListModel { id: rows }

    Component {
        id: pageComponent
        QRPrintableScreenManager {
            visible: false
            printRatio: 20
        }
    }

    TestCase {
        id: testCase
        name: "PrintablePage"
        when: windowShown

        property var page: null

        function fill(count) {
            TSApplication.setBackupPages(count)
            rows.clear()
            for (let i = 0; i < count; ++i)
                rows.append({imgPath: "image://backup/" + i})
        }

        function make(count) {
            fill(count)
            page = createTemporaryObject(pageComponent, top, {model: rows})
            verify(page)
            return page
        }

        function cleanup() {
            page = null
            rows.clear()
        }

        function images() {
            const grid = findChild(page, "grid")
            const shown = []
            for (let i = 0; i < grid.children.length; ++i) {
                const child = grid.children[i]
                if (child.objectName.indexOf("qrImage") === 0)
                    shown.push(child)
            }
            shown.sort(function (a, b) { return a.index - b.index })
            return shown
        }

        function captions() {
            return images().map(function (image) { return findChild(image, "caption").text })
        }

        function pageText() { return findChild(page, "pageNumber").text }

        // rows: the model's rows; set: the page shown (none: before the
        // first setPage); pages, captions and the footer's page text.
        function test_pages_data() {
            const range = function (from, to, total) {
                const texts = []
                for (let i = from; i <= to; ++i)
                    texts.push(i + "/" + total)
                return texts
            }
            return [
                {tag: "0 rows", rows: 0, set: 0, pages: 0, captions: [], footer: "Page 1/0"},
                {tag: "5 rows before setPage", rows: 5, pages: 1, captions: range(1, 5, 1), footer: "Page 0/1"},
                {tag: "5 rows", rows: 5, set: 0, pages: 1, captions: range(1, 5, 5), footer: "Page 1/1"},
                {tag: "12 rows", rows: 12, set: 0, pages: 1, captions: range(1, 12, 12), footer: "Page 1/1"},
                {tag: "13 rows, page 2", rows: 13, set: 1, pages: 2, captions: ["13/13"], footer: "Page 2/2"},
                {tag: "30 rows, page 3", rows: 30, set: 2, pages: 3, captions: range(25, 30, 30), footer: "Page 3/3"},
                {tag: "30 rows, page 2", rows: 30, set: 1, pages: 3, captions: range(13, 24, 30), footer: "Page 2/3"},
            ]
        }

        function test_pages(data) {
            make(data.rows)
            compare(page.pageCount, data.pages)
            if (data.set !== undefined)
                page.setPage(data.set)
            compare(captions(), data.captions)
            compare(pageText(), data.footer)
        }

        function test_emptyPageText() {
            make(0)
            compare(pageText(), "Page 0/0")
        }

        // Appended one by one, the count follows every insertion.
        function test_pageCountFollowsRows() {
            make(0)
            const counts = []
            for (let i = 0; i < 25; ++i) {
                rows.append({imgPath: ""})
                counts.push(page.pageCount)
            }
            compare(counts.slice(0, 12), [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1])
            compare(counts[12], 2)
            compare(counts[23], 2)
            compare(counts[24], 3)
            rows.remove(0, 13)
            compare(page.pageCount, 1)
        }

        // The page reports once, when the images of the page shown have
        // loaded: twelve on the first of 13, one on the second; going back
        // from page 2 of 36 counts only the final window's twelve.
        function test_readinessCounts_data() {
            return [
                {tag: "13 rows, page 0", rows: 13, from: -1, to: 0, counted: 12},
                {tag: "13 rows, page 1", rows: 13, from: 0, to: 1, counted: 1},
                {tag: "36 rows, back to page 0", rows: 36, from: 2, to: 0, counted: 12},
            ]
        }

        function test_readinessCounts(data) {
            make(data.rows)
            if (data.from >= 0) {
                page.setPage(data.from)
                tryVerify(function () {
                    const shown = images()
                    return shown.length > 0 && shown.every(function (i) { return i.status === Image.Ready })
                }, 90000)
            }
            const counts = []
            page.allImagesLoaded = function () { counts.push(page.readyImages) }
            page.setPage(data.to)
            tryCompare(counts, "length", 1, 90000)
            compare(counts[0], data.counted)
            compare(images().length, data.counted)
            // Nothing more comes of the page once it is complete.
            wait(50)
            compare(counts.length, 1)
            compare(page.readyImages, 0)
        }

        // An image the store does not hold is never counted: the page does
        // not report, and names the image that failed. The image leaves the
        // store before the page is made, and the page's callbacks are set as
        // it is made: its images load off the interface thread, so a picture
        // taken out after they were asked for may fail or not, and a page
        // made twice would ask twice.
        function test_failedImage() {
            fill(3)
            TSApplication.dropBackupPage(1)
            const failed = []
            let reports = 0
            ignoreWarning(new RegExp("Failed to get image from provider: image://backup/1$"))
            page = createTemporaryObject(pageComponent, top, {
                model: rows,
                allImagesLoaded: function () { ++reports },
                imageLoadFailed: function (source) { failed.push(source) }
            })
            verify(page)
            page.setPage(0)
            tryCompare(failed, "length", 1, 90000)
            compare(failed[0], "image://backup/1")
            tryVerify(function () { return page.readyImages === 2 }, 90000)
            compare(images().map(function (image) { return image.status }),
                    [Image.Ready, Image.Error, Image.Ready])
            compare(reports, 0)
            compare(failed.length, 1)
        }

        // Every length and text follows the print ratio.
        function test_printRatio() {
            make(1)
            const sizes = function () {
                return {
                    w: page.width, h: page.height, rule: findChild(page, "seperator").height,
                    grid: findChild(page, "grid").width, image: images()[0].width,
                    text: findChild(page, "pageNumber").font.pixelSize,
                    logo: findChild(page, "logoImage").width
                }
            }
            page.printRatio = 114
            const full = sizes()
            compare(full.w, 2394)
            fuzzyCompare(full.h, 3385.8, 0.01)
            fuzzyCompare(full.image, 661.2, 0.01)
            fuzzyCompare(full.grid, 2325.6, 0.01)
            compare(full.text, 57)
            page.printRatio = 57
            const half = sizes()
            compare(half.w, 1197)
            fuzzyCompare(half.h, 1692.9, 0.01)
            for (const key of ["rule", "grid", "image", "logo"])
                fuzzyCompare(half[key], full[key] / 2, 0.01, key)
            compare(half.text, 28)
        }

        // The footer's contact texts are the configuration's, as written.
        function test_footer() {
            make(1)
            compare(findChild(page, "bottomText").text, MakerConfig.supportWebAddress)
            compare(findChild(page, "bottomTextRight").text, MakerConfig.supportMailbox)
            compare(findChild(page, "bottomText").textFormat, Text.PlainText)
            verify(MakerConfig.supportMailbox.indexOf("@") > 0)
        }
    }
}
