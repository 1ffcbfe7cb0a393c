import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The pager: its size, the page list it scrolls, a new index reached in one
// move, drags that settle on a page and stop at either end, and a list with
// no pages.
Item {
    id: root
    width: 600
    height: 500

    // A 200 x 100 pager at 50, 50 with `pages` pages, each as large as the
    // view and as wide (or high) as it says in its implicit size.
    Component {
        id: viewComponent
        TSSwipeView {
            id: view
            property int pages: 4
            x: 50
            y: 50
            width: 200
            height: 100
            clip: true
            Repeater {
                model: view.pages
                Rectangle {
                    required property int index
                    width: view.width
                    height: view.height
                    implicitWidth: 120 + 10 * index
                    implicitHeight: 80 - 10 * index
                    color: Qt.hsla(index / 4, 0.6, 0.5, 1)
                }
            }
        }
    }

    TestCase {
        name: "TSSwipeView"
        when: windowShown

        function make(properties) {
            const view = createTemporaryObject(viewComponent, root, properties || {})
            verify(view)
            return view
        }

        // Every value the list's scroll position and index take until
        // `stop()` is called, and whether the list was dragged meanwhile.
        function record(list) {
            const seen = {positions: [], indexes: [], dragged: false}
            const onDragging = () => seen.dragged = seen.dragged || list.dragging
            const onPosition = () => seen.positions.push(list.orientation === ListView.Horizontal
                                                         ? list.contentX : list.contentY)
            const onIndex = () => seen.indexes.push(list.currentIndex)
            list.contentXChanged.connect(onPosition)
            list.contentYChanged.connect(onPosition)
            list.currentIndexChanged.connect(onIndex)
            list.draggingChanged.connect(onDragging)
            seen.stop = () => {
                list.draggingChanged.disconnect(onDragging)
                list.contentXChanged.disconnect(onPosition)
                list.contentYChanged.disconnect(onPosition)
                list.currentIndexChanged.disconnect(onIndex)
            }
            return seen
        }

        function position(view) {
            const list = view.contentItem
            return view.orientation === Qt.Horizontal ? list.contentX : list.contentY
        }

        function test_pageList() {
            const view = make()
            const list = view.contentItem
            compare(list.count, 4)
            compare(view.count, 4)
            compare(list.snapMode, ListView.SnapOneItem)
            compare(list.boundsBehavior, Flickable.StopAtBounds)
            compare(list.highlightRangeMode, ListView.StrictlyEnforceRange)
            compare(list.preferredHighlightBegin, 0)
            compare(list.preferredHighlightEnd, 0)
            compare(list.highlightMoveDuration, 250)
            // The users' defaults: one row of pages, draggable, no gaps.
            compare(view.orientation, Qt.Horizontal)
            compare(list.orientation, ListView.Horizontal)
            compare(list.interactive, true)
            compare(list.spacing, 0)
            compare(view.padding, 0)
            compare(view.background, null)
            // The list fills the view and shows the first page.
            compare(list.width, 200)
            compare(list.height, 100)
            compare(list.currentIndex, 0)
            compare(list.contentX, 0)
        }

        // Every page stands at its own place along the list, also those far
        // beyond the view: one left unplaced would draw at the origin, over
        // the current page.
        function test_everyPagePlaced_data() {
            return [
                {tag: "horizontal", orientation: Qt.Horizontal},
                {tag: "vertical", orientation: Qt.Vertical},
            ]
        }

        function test_everyPagePlaced(data) {
            const view = make({pages: 8, orientation: data.orientation})
            const horizontal = data.orientation === Qt.Horizontal
            const places = () => {
                const got = []
                for (let i = 0; i < view.count; ++i)
                    got.push(horizontal ? view.itemAt(i).x : view.itemAt(i).y)
                return got
            }
            const step = horizontal ? 200 : 100
            const want = [0, 1, 2, 3, 4, 5, 6, 7].map(i => i * step)
            waitForItemPolished(view.contentItem, 90000)
            compare(places(), want)
            view.currentIndex = 7
            tryCompare(view.contentItem, horizontal ? "contentX" : "contentY", 7 * step, 90000)
            compare(places(), want)
        }

        // A change on the control reaches the list at once, and the flick
        // speed follows the length of the list along its orientation.
        function test_controlReachesList() {
            const view = make()
            const list = view.contentItem
            compare(list.maximumFlickVelocity, 800)
            view.width = 300
            compare(list.maximumFlickVelocity, 1200)
            view.orientation = Qt.Vertical
            compare(list.orientation, ListView.Vertical)
            compare(list.maximumFlickVelocity, 400)
            view.height = 150
            compare(list.maximumFlickVelocity, 600)
            view.interactive = false
            compare(list.interactive, false)
            view.spacing = 7
            compare(list.spacing, 7)
            view.focus = true
            compare(list.focus, true)
            view.currentIndex = 3
            compare(list.currentIndex, 3)
        }

        // The size the page shown asks for, plus the paddings.
        function test_implicitSize() {
            const view = make()
            compare(view.contentWidth, 120)
            compare(view.contentHeight, 80)
            compare(view.implicitWidth, 120)
            compare(view.implicitHeight, 80)
            view.leftPadding = 3
            view.rightPadding = 4
            view.topPadding = 5
            view.bottomPadding = 6
            compare(view.implicitWidth, 127)
            compare(view.implicitHeight, 91)
            view.currentIndex = 2
            compare(view.implicitWidth, 140 + 7)
            compare(view.implicitHeight, 60 + 11)
        }

        function test_noPages() {
            const view = make({pages: 0})
            const list = view.contentItem
            compare(view.count, 0)
            compare(list.count, 0)
            compare(list.contentWidth, 0)
            compare(view.implicitWidth, 0)
            compare(view.implicitHeight, 0)
            // Pages that come later join, and leave again.
            view.pages = 2
            compare(view.count, 2)
            compare(list.count, 2)
            view.pages = 0
            compare(view.count, 0)
            compare(list.count, 0)
        }

        // A new index is one move, straight to the page: the list never
        // makes a page between its current one, and scrolls only forward
        // (or only back) until the page sits at the leading edge.
        function test_newIndex_data() {
            return [
                {tag: "two pages on", orientation: Qt.Horizontal, from: 0, to: 2},
                {tag: "three pages on", orientation: Qt.Horizontal, from: 0, to: 3},
                {tag: "two pages back", orientation: Qt.Horizontal, from: 3, to: 1},
                {tag: "the next page", orientation: Qt.Horizontal, from: 1, to: 2},
                {tag: "vertical, two pages on", orientation: Qt.Vertical, from: 0, to: 2},
            ]
        }

        function test_newIndex(data) {
            const view = make({orientation: data.orientation})
            const list = view.contentItem
            const length = data.orientation === Qt.Horizontal ? 200 : 100
            view.currentIndex = data.from
            tryCompare(list, "moving", false, 90000)
            tryVerify(() => position(view) === data.from * length, 90000)
            const seen = record(list)
            view.currentIndex = data.to
            tryVerify(() => position(view) === data.to * length, 90000)
            tryCompare(list, "moving", false, 90000)
            seen.stop()
            compare(seen.indexes, [data.to])
            compare(view.currentIndex, data.to)
            // Always the same way: no stop and turn on a page between.
            let previous = data.from * length
            for (const p of seen.positions) {
                verify(data.to > data.from ? p >= previous : p <= previous, JSON.stringify(seen.positions))
                previous = p
            }
        }

        function test_sameIndexChangesNothing() {
            const view = make()
            const list = view.contentItem
            view.currentIndex = 2
            tryCompare(list, "contentX", 400, 90000)
            tryCompare(list, "moving", false, 90000)
            const seen = record(list)
            view.currentIndex = 2
            wait(50)
            seen.stop()
            compare(seen.positions, [])
            compare(seen.indexes, [])
            compare(list.contentX, 400)
        }

        // Drag the pages by `dx`, `dy` from the view's centre, slowly and
        // in small steps, as a hand does.
        function drag(view, dx, dy) {
            const x = view.width / 2
            const y = view.height / 2
            const steps = 10
            // The pages take the press only once they have been placed.
            TestSupport.waitForFrame(view)
            mouseMove(view, x, y)
            mousePress(view, x, y)
            for (let i = 1; i <= steps; ++i)
                mouseMove(view, x + dx * i / steps, y + dy * i / steps, 16)
            mouseRelease(view, x + dx, y + dy, Qt.LeftButton, Qt.NoModifier, 16)
        }

        // Past either end the pages stay put while dragged; the same press
        // drawn back the other way then moves them, which shows that the
        // drag reached the list.
        function test_dragStopsAtEnds_data() {
            return [
                {tag: "first page, dragged on past the start", orientation: Qt.Horizontal, page: 0, dx: 90, dy: 0},
                {tag: "last page, dragged past the end", orientation: Qt.Horizontal, page: 3, dx: -90, dy: 0},
                {tag: "vertical, first page", orientation: Qt.Vertical, page: 0, dx: 0, dy: 45},
                {tag: "vertical, last page", orientation: Qt.Vertical, page: 3, dx: 0, dy: -45},
            ]
        }

        function test_dragStopsAtEnds(data) {
            const view = make({orientation: data.orientation})
            const list = view.contentItem
            const length = data.orientation === Qt.Horizontal ? 200 : 100
            const end = data.page * length
            view.currentIndex = data.page
            tryVerify(() => position(view) === end, 90000)
            tryCompare(list, "moving", false, 90000)
            TestSupport.waitForFrame(view)
            const x = view.width / 2
            const y = view.height / 2
            const seen = record(list)
            mouseMove(view, x, y)
            mousePress(view, x, y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(view, x + data.dx * i / 10, y + data.dy * i / 10, 16)
            seen.stop()
            for (const p of seen.positions)
                compare(p, end, JSON.stringify(seen.positions))
            compare(position(view), end)
            // Back past the press point: now the pages follow.
            for (let i = 1; i <= 10; ++i)
                mouseMove(view, x + data.dx * (1 - i / 5), y + data.dy * (1 - i / 5), 16)
            verify(Math.abs(position(view) - end) > 10, position(view))
            mouseRelease(view, x - data.dx, y - data.dy, Qt.LeftButton, Qt.NoModifier, 16)
            tryCompare(list, "moving", false, 90000)
        }

        // The same drag between two pages turns one page and settles on it:
        // the hand moves the pages, and the index follows the hand.
        function test_dragTurnsOnePage_data() {
            return [
                {tag: "on from the first page", page: 0, dx: -150, to: 1},
                {tag: "back from the last page", page: 3, dx: 150, to: 2},
            ]
        }

        function test_dragTurnsOnePage(data) {
            const view = make()
            const list = view.contentItem
            view.currentIndex = data.page
            tryCompare(list, "contentX", data.page * 200, 90000)
            tryCompare(list, "moving", false, 90000)
            drag(view, data.dx, 0)
            tryCompare(list, "moving", false, 90000)
            compare(list.contentX, data.to * 200)
            compare(view.currentIndex, data.to)
        }

        // A fast throw across the whole view moves one page, no further.
        function test_flickMovesOnePage() {
            const view = make()
            const list = view.contentItem
            mouseMove(view, 190, 50)
            mousePress(view, 190, 50)
            for (let x = 170; x >= 10; x -= 40)
                mouseMove(view, x, 50, 5)
            mouseRelease(view, 10, 50, Qt.LeftButton, Qt.NoModifier, 5)
            tryCompare(list, "moving", false, 90000)
            compare(view.currentIndex, 1)
            compare(list.contentX, 200)
        }

        function test_notInteractive() {
            const view = make({interactive: false})
            const list = view.contentItem
            drag(view, -150, 0)
            wait(50)
            compare(list.contentX, 0)
            compare(view.currentIndex, 0)
        }
    }
}
