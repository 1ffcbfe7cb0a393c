import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The popup footer: its height (the row, the offset and 5, not the line and
// the gap above the row), the buttons centred on one line as they come, go,
// hide and grow, the bottom Cancel button and what it adds, and, in a real
// popup, the frame measured by that height and the Cancel that cancels only
// a closable popup.
Item {
    id: top
    width: 900
    height: 500

    // A popup's content area.
    Item {
        id: area
        x: 100
        y: 20
        width: 650
        height: 450
    }

    // The main window that the real popups cover.
    Window {
        id: frame
        width: 1000
        height: 700
        visible: true

        Item {
            id: root
            anchors.fill: parent

            PopupHost {
                id: host
            }
        }
    }

    Component {
        id: footerComponent
        PopupFooter {}
    }

    Component {
        id: boxComponent
        Rectangle {
            width: 100
            height: 40
            color: "gray"
        }
    }

    // A footer with three buttons of different heights, as popups declare
    // them.
    Component {
        id: threeComponent
        PopupFooter {
            property alias first: first
            property alias second: second
            property alias third: third
            Rectangle { id: first; width: 100; height: 40 }
            Rectangle { id: second; width: 80; height: 60 }
            Rectangle { id: third; width: 120; height: 30 }
        }
    }

    Component {
        id: buttonsComponent
        PopupFooter {
            property alias ok: ok
            PopupStandardButton { id: ok; btnText: "OK" }
            PopupStandardButtonWithCancel { btnText: "Send" }
        }
    }

    Component {
        id: footedPopup
        TSPopup {
            id: pop
            property alias footer: footer
            property alias body: body
            property int shownCount: 0
            property int hiddenCount: 0
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount

            Rectangle {
                id: body
                width: 300
                height: 100
            }
            PopupFooter {
                id: footer
                anchors.top: body.bottom
                popupRoot: pop
                bottomCancelButton: true
                PopupStandardButton { btnText: "OK" }
            }
        }
    }

    HarnessCase {
        id: testCase
        name: "PopupFooter"
        when: windowShown

        property var made: []
        property var events: []

        function init() {
            Globals.popups = ({})
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            Globals.allowAnyTSButtons = true
            events = []
        }

        function cleanup() {
            for (let i = 0; i < made.length; ++i)
                made[i].destroy()
            made = []
            host.unstage()
            Globals.popups = ({})
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            Globals.allowAnyTSButtons = true
        }

        function makeFooter(properties, component) {
            return createTemporaryObject(component || footerComponent, area, properties || {})
        }

        // The row lays its children out on the next polish.
        function settle(footer) {
            waitForItemPolished(part(footer, "row"), 90000)
        }

        function centreY(item, within) {
            return item.mapToItem(within, 0, item.height / 2).y
        }

        function near(actual, expected, what) {
            verify(Math.abs(actual - expected) < 0.51, what + ": " + actual + " for " + expected)
        }

        function note(name) {
            return function () { testCase.events = testCase.events.concat([name]) }
        }

        // --- geometry ---

        function test_empty_data() {
            return [
                {tag: "default offset", properties: {}, offset: 25},
                {tag: "offset 5", properties: {topOffset: 5}, offset: 5},
                {tag: "offset 0 puts the line on the top edge", properties: {topOffset: 0}, offset: 0},
            ]
        }

        function test_empty(data) {
            const footer = makeFooter(data.properties)
            const line = part(footer, "seperator")
            const row = part(footer, "row")
            compare(footer.topOffset, data.offset)
            compare(row.height, 0)
            compare(footer.height, data.offset + 5)
            // The line is still drawn, across the whole footer.
            verify(line.visible)
            compare(line.y, data.offset)
            compare(line.height, 1)
            compare(line.width, area.width)
            compare(line.color, Colors.popupSeperatorColor)
            compare(footer.width, area.width)
            compare(footer.x, 0)
            verify(!part(footer, "bottomCancelButton").visible)
        }

        function test_height_data() {
            return [
                {tag: "row 50 high", heights: [50], offset: 25, height: 80, rowBottom: 101},
                {tag: "tallest of three", heights: [20, 44, 30], offset: 25, height: 74, rowBottom: 95},
                {tag: "offset 0", heights: [50], offset: 0, height: 55, rowBottom: 76},
                {tag: "offset 5", heights: [40], offset: 5, height: 50, rowBottom: 71},
            ]
        }

        function test_height(data) {
            const footer = makeFooter({topOffset: data.offset})
            const row = part(footer, "row")
            for (const height of data.heights)
                createTemporaryObject(boxComponent, row, {height: height})
            settle(footer)
            compare(row.height, Math.max.apply(null, data.heights))
            compare(footer.height, data.height)
            compare(row.y, data.offset + 1 + 25)
            compare(row.y + row.height, data.rowBottom)
            // The row reaches 21 below the footer's own edge.
            compare(row.y + row.height - footer.height, 21)
        }

        function test_centredOnOneLine() {
            const footer = makeFooter({}, threeComponent)
            const row = part(footer, "row")
            settle(footer)
            compare(row.height, 60)
            compare(footer.height, 90)
            for (const item of [footer.first, footer.second, footer.third])
                compare(centreY(item, row), row.height / 2)
            // The shorter one sits lower than the row's top by half the
            // difference.
            compare(footer.third.y, 15)
            compare(footer.first.y, 10)
            // Left to right, 10 apart, the row centred in the footer.
            compare(footer.first.x, 0)
            compare(footer.second.x, 110)
            compare(footer.third.x, 200)
            compare(row.width, 320)
            compare(row.x, (area.width - 320) / 2)

            // A button that grows stays centred, and the row and the footer
            // grow with it.
            footer.third.height = 90
            settle(footer)
            compare(row.height, 90)
            compare(footer.height, 120)
            for (const item of [footer.first, footer.second, footer.third])
                compare(centreY(item, row), 45)
        }

        function test_hiddenTakesNoRoom() {
            const footer = makeFooter({}, threeComponent)
            const row = part(footer, "row")
            footer.second.visible = false
            settle(footer)
            compare(row.width, 230)
            compare(footer.third.x, 110)
            near(row.x + row.width / 2, footer.width / 2, "row centre")
            // The tallest is hidden: the row is as high as the tallest shown.
            compare(row.height, 40)
            compare(footer.height, 70)
            compare(centreY(footer.first, row), 20)
            compare(centreY(footer.third, row), 20)

            footer.first.visible = false
            footer.third.visible = false
            settle(footer)
            compare(row.width, 0)
            compare(footer.height, 30)

            footer.second.visible = true
            settle(footer)
            compare(row.width, 80)
            compare(footer.second.x, 0)
            near(row.x + row.width / 2, footer.width / 2, "row centre")
        }

        function test_addedLater() {
            const footer = makeFooter({}, threeComponent)
            const row = part(footer, "row")
            // Made inside the row after the footer was built.
            const late = createTemporaryObject(boxComponent, row, {height: 100})
            settle(footer)
            compare(row.height, 100)
            for (const item of [footer.first, footer.second, footer.third, late])
                compare(centreY(item, row), 50)
            compare(late.x, 330)
            // Moved in from elsewhere.
            const moved = createTemporaryObject(boxComponent, area, {height: 20, y: 300})
            moved.parent = row
            settle(footer)
            compare(centreY(moved, row), 50)
            compare(moved.x, 440)

            // Removing one leaves the others centred on the rest.
            late.destroy()
            tryCompare(row, "height", 60, 90000)
            settle(footer)
            for (const item of [footer.first, footer.second, footer.third, moved])
                compare(centreY(item, row), 30)
        }

        function test_popupButtons() {
            const footer = makeFooter({}, buttonsComponent)
            const row = part(footer, "row")
            settle(footer)
            verify(row.children.length === 2)
            verify(footer.ok.height > 0)
            for (let i = 0; i < row.children.length; ++i)
                compare(centreY(row.children[i], row), row.height / 2)
            compare(row.children[0], footer.ok)
            compare(footer.height, row.height + 30)
        }

        function test_narrowed() {
            const footer = makeFooter({width: 400}, threeComponent)
            const line = part(footer, "seperator")
            const row = part(footer, "row")
            settle(footer)
            compare(footer.x, (area.width - 400) / 2)
            compare(line.width, 400)
            compare(line.x, 0)
            near(row.x + row.width / 2, 200, "row centre")
            footer.width = 500
            compare(footer.x, (area.width - 500) / 2)
            compare(line.width, 500)
            near(row.x + row.width / 2, 250, "row centre")
        }

        function test_bottomCancelButton_data() {
            return [
                {tag: "empty row", component: footerComponent},
                {tag: "three buttons", component: threeComponent},
            ]
        }

        function test_bottomCancelButton(data) {
            const footer = makeFooter({}, data.component)
            const row = part(footer, "row")
            const cancel = part(footer, "bottomCancelButton")
            settle(footer)
            const height = footer.height
            verify(!cancel.visible)
            compare(cancel.btnText, "Cancel")
            compare(cancel.iconText, "")
            compare(cancel.bgColor, Colors.buttonGray)
            compare(cancel.color, Colors.buttonGrayColor)

            footer.bottomCancelButton = true
            verify(cancel.visible)
            verify(cancel.height > 0)
            compare(footer.height, height + cancel.height + 5)
            compare(cancel.y, row.y + row.height + 5)
            near(cancel.x + cancel.width / 2, footer.width / 2, "button centre")
            // The button too reaches 21 below the footer's edge.
            compare(cancel.y + cancel.height - footer.height, 21)

            footer.bottomCancelButton = false
            verify(!cancel.visible)
            compare(footer.height, height)
        }

        function test_cancelWithoutPopup() {
            const footer = makeFooter({bottomCancelButton: true})
            const cancel = part(footer, "bottomCancelButton")
            compare(footer.popupRoot, null)
            click(cancel)
            verify(Globals.allowAnyTSButtons)
        }

        // --- in a real popup ---

        function makePopup(config) {
            host.stage()
            const popup = host.add(footedPopup, "footed")
            made = made.concat([popup])
            popup.show(config)
            tryCompare(popup, "shownCount", 1, 90000)
            verify(popup.visible)
            return popup
        }

        function test_frameMeasuredByFooter() {
            const popup = makePopup({})
            const footer = popup.footer
            const row = part(footer, "row")
            const cancel = part(footer, "bottomCancelButton")
            // The panel holds the content as high as the footer says, which
            // the row and the Cancel under it overrun by 21.
            compare(popup.contentRect.height, popup.body.height + footer.height + 50)
            compare(footer.width, popup.contentRect.width - 2 * popup.margin)
            compare(cancel.y + cancel.height, footer.height + 21)
            verify(row.height > 0)
        }

        function test_bottomCancel_data() {
            return [
                {tag: "closable", closable: true, cancelled: true},
                {tag: "not closable", closable: false, cancelled: false},
            ]
        }

        function test_bottomCancel(data) {
            const popup = makePopup({closable: data.closable, closeCallback: note("close"),
                                     anyCallback: note("any"), hiddenCallback: note("hidden"),
                                     confirmCallback: note("confirm")})
            const cancel = part(popup.footer, "bottomCancelButton")
            verify(cancel.visible)
            click(cancel)
            if (data.cancelled) {
                compare(popup.state, "Hidden")
                tryCompare(popup, "hiddenCount", 1, 90000)
                compare(events, ["close", "any", "hidden"])
                verify(!popup.visible)
                verify(!Globals.popupActive)
            } else {
                // Refused at once: nothing starts to hide, nothing is marked.
                compare(popup.state, "Shown")
                compare(popup.hasBeenClicked, false)
                verify(Globals.allowAnyTSButtons)
                click(cancel)
                compare(popup.state, "Shown")
                compare(events, [])
                verify(popup.visible)
                // The popup still answers its own confirm.
                popup.actionConfirm()
                tryCompare(popup, "hiddenCount", 1, 90000)
                compare(events, ["confirm", "any", "hidden"])
            }
        }
    }
}
