import QtQuick
import QtQuick.Templates as T
import QtTest
import com.quennic.tessaro 1.0

// The interface's scroll view: the strip its content gives up to the shown
// vertical bar, where its bars lie, the arrow keys, and the return to the top
// whenever it is shown or hidden.
Item {
    id: root
    width: 600
    height: 500

    // A 300 x 200 view at 20, 20 inside a holder that can be hidden, with
    // one block of content.
    Component {
        id: viewComponent
        Item {
            anchors.fill: parent
            property alias view: view
            property alias block: block
            TSScrollView {
                id: view
                x: 20
                y: 20
                width: 300
                height: 200
                Rectangle {
                    id: block
                    implicitWidth: 100
                    implicitHeight: 200
                    color: "green"
                }
            }
        }
    }

    // A page of three controls far apart in a 200-high view.
    Component {
        id: pageComponent
        TSScrollView {
            x: 20
            y: 20
            width: 300
            height: 200
            property alias first: first
            property alias second: second
            property alias third: third
            property alias tall: tall
            Item {
                implicitWidth: 100
                implicitHeight: 1000
                Rectangle { id: first; y: 0; width: 50; height: 40; activeFocusOnTab: true }
                Rectangle { id: second; y: 500; width: 50; height: 40; activeFocusOnTab: true }
                Rectangle { id: third; y: 940; width: 50; height: 40; activeFocusOnTab: true }
                Rectangle { id: tall; y: 0; x: 60; width: 50; height: 1000; activeFocusOnTab: true }
            }
        }
    }

    // A control whose place the page's layout moves, in a 200-high view.
    Component {
        id: movingComponent
        TSScrollView {
            x: 20
            y: 20
            width: 300
            height: 200
            property alias content: content
            property alias control: control
            Item {
                id: content
                implicitWidth: 100
                implicitHeight: 1000
                T.Control { id: control; y: 500; width: 50; height: 40; focusPolicy: Qt.StrongFocus }
            }
        }
    }

    TestCase {
        name: "TSScrollView"
        when: windowShown

        function make(blockHeight) {
            const holder = createTemporaryObject(viewComponent, root)
            holder.block.implicitHeight = blockHeight
            return holder
        }

        // A control that takes the keyboard comes into view with 20 of room,
        // no further than the content's end; one already in view moves
        // nothing.
        function test_focusScrollsIntoView() {
            const page = createTemporaryObject(pageComponent, root)
            const flick = page.contentItem
            page.first.forceActiveFocus(Qt.TabFocusReason)
            compare(flick.contentY, 0)
            keyClick(Qt.Key_Tab)
            verify(page.second.activeFocus)
            compare(flick.contentY, 540 - 200 + 20)
            keyClick(Qt.Key_Tab)
            verify(page.third.activeFocus)
            compare(flick.contentY, 800)
            flick.contentY = 450
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(page.second.activeFocus)
            compare(flick.contentY, 450)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(page.first.activeFocus)
            compare(flick.contentY, 0)
            // A text taller than the view, read part way down, stays where
            // it was read.
            flick.contentY = 300
            page.tall.forceActiveFocus(Qt.TabFocusReason)
            compare(flick.contentY, 300)
        }

        // The page laid out again moves the control the keyboard went to by
        // Tab: the view follows it. A view scrolled elsewhere since, or a
        // control the pointer gave the keyboard, stays where it is.
        function test_relayoutFollowsTheKeyboard_data() {
            return [
                {tag: "by Tab", reason: Qt.TabFocusReason, scrolledAway: false, follows: true},
                {tag: "by Tab, the view scrolled since", reason: Qt.TabFocusReason, scrolledAway: true, follows: false},
                {tag: "by the pointer", reason: Qt.MouseFocusReason, scrolledAway: false, follows: false}
            ]
        }

        function test_relayoutFollowsTheKeyboard(data) {
            const page = createTemporaryObject(movingComponent, root)
            const flick = page.contentItem
            page.control.forceActiveFocus(data.reason)
            compare(flick.contentY, 540 - 200 + 20)
            if (data.scrolledAway)
                flick.contentY = 100
            const before = flick.contentY
            page.control.y = 800
            page.content.implicitHeight = 1300
            compare(flick.contentY, data.follows ? 840 - 200 + 20 : before)
        }

        function test_defaults() {
            const view = make(200).view
            compare(view.scrollBarOffset, 5)
            compare(view.clip, false)
            compare(view.padding, 0)
            compare(view.ScrollBar.vertical.orientation, Qt.Vertical)
            compare(view.ScrollBar.horizontal.orientation, Qt.Horizontal)
            compare(view.ScrollBar.horizontal.active, false)
            compare(view.ScrollBar.vertical.parent, view)
            compare(view.ScrollBar.horizontal.parent, view)
        }

        // The bar shows exactly while the content is taller than the view,
        // and the content then leaves it a strip of 5 on the right.
        function test_verticalBar_data() {
            return [
                {tag: "content as tall as the view: no bar, full width", blockHeight: 200, on: false},
                {tag: "one pixel taller: the bar, content 5 narrower", blockHeight: 201, on: true},
                {tag: "much taller", blockHeight: 2000, on: true},
                {tag: "shorter content: no bar", blockHeight: 20, on: false},
            ]
        }

        function test_verticalBar(data) {
            const view = make(data.blockHeight).view
            const bar = view.ScrollBar.vertical
            compare(view.contentHeight, data.blockHeight)
            compare(bar.visible, data.on)
            compare(view.availableWidth, 300)
            compare(view.contentWidth, data.on ? 295 : 300)
            verify(!view.ScrollBar.horizontal.visible)
            if (!data.on)
                return
            // Inside the view, over the strip the content leaves free.
            compare(bar.x, 295)
            compare(bar.y, 0)
            compare(bar.width, 5)
            compare(bar.height, 200)
            // Still there after the view changes its size.
            view.width = 400
            view.height = 180
            compare(bar.x, 395)
            compare(bar.y, 0)
            compare(bar.height, 180)
            compare(view.contentWidth, 395)
        }

        // The content grows and shrinks under a view that stays.
        function test_verticalBarFollowsContent() {
            const holder = make(200)
            const view = holder.view
            const bar = view.ScrollBar.vertical
            verify(!bar.visible)
            holder.block.implicitHeight = 201
            verify(bar.visible)
            compare(view.contentWidth, 295)
            compare(bar.x, 295)
            holder.block.implicitHeight = 200
            verify(!bar.visible)
            compare(view.contentWidth, 300)
        }

        // A user's content width wider than the view brings the horizontal
        // bar along the bottom edge.
        function test_horizontalBar_data() {
            return [
                {tag: "content as wide as the view: hidden", contentWidth: 300, on: false},
                {tag: "one pixel wider: shown along the bottom", contentWidth: 301, on: true},
                {tag: "narrower: hidden", contentWidth: 100, on: false},
            ]
        }

        function test_horizontalBar(data) {
            const view = make(50).view
            view.contentWidth = data.contentWidth
            const bar = view.ScrollBar.horizontal
            compare(bar.visible, data.on)
            if (!data.on)
                return
            compare(bar.x, 0)
            compare(bar.y, 195)
            compare(bar.width, 300)
            compare(bar.height, 5)
        }

        // Shown or hidden, itself or through its parent, the view starts at
        // the top again; the horizontal position stays.
        function test_backToTop_data() {
            return [
                {tag: "the view hidden and shown", hide: "view"},
                {tag: "its parent hidden and shown", hide: "holder"},
            ]
        }

        function test_backToTop(data) {
            const holder = make(1000)
            const view = holder.view
            const flick = view.contentItem
            view.contentWidth = 600
            flick.contentY = 300
            flick.contentX = 50
            compare(view.ScrollBar.vertical.position, 0.3)
            const hidden = data.hide === "view" ? view : holder
            hidden.visible = false
            compare(flick.contentY, 0)
            flick.contentY = 400
            hidden.visible = true
            compare(view.ScrollBar.vertical.position, 0)
            compare(flick.contentY, 0)
            compare(flick.contentX, 50)
        }

        // Up and Down step the vertical bar while the view has the focus.
        function test_arrowKeys() {
            const view = make(1000).view
            const bar = view.ScrollBar.vertical
            view.forceActiveFocus()
            verify(view.activeFocus)
            keyClick(Qt.Key_Down)
            const step = bar.position
            verify(step > 0, "Down scrolled: " + step)
            verify(view.contentItem.contentY > 0)
            keyClick(Qt.Key_Down)
            fuzzyCompare(bar.position, 2 * step, 0.0001)
            keyClick(Qt.Key_Up)
            fuzzyCompare(bar.position, step, 0.0001)
            keyClick(Qt.Key_Up)
            compare(bar.position, 0)
            // At the top Up stays there.
            keyClick(Qt.Key_Up)
            compare(bar.position, 0)
        }
    }
}
