import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// "showLicenses" on the harness's main window: which requests ask for an
// answer, what each answer calls, clicks during the show transition, the
// viewing mode's ways out, the text and its keys.
Item {
    id: top
    width: 200
    height: 100

    Component {
        id: popupComponent
        PopupShowLicenses {}
    }

    PopupCase {
        id: testCase
        name: "PopupShowLicenses"
        component: popupComponent
        popupId: "showLicenses"

        function accept() { return part(popup, "acceptButton") }
        function decline() { return part(popup, "rejectButton") }

        // As the main window asks at start.
        function startConfig(extra) {
            const config = recorded({titleText: "End-user licence agreement", bodyText: Globals.eula,
                                     query: {acceptRequired: true}, closable: false})
            for (const key in extra || {})
                config[key] = extra[key]
            return config
        }

        // Only the boolean true asks for an answer.
        function test_mode_data() {
            return [
                {tag: "true", query: {acceptRequired: true}, buttons: true},
                {tag: "the text \"true\"", query: {acceptRequired: "true"}, buttons: false},
                {tag: "the number 1", query: {acceptRequired: 1}, buttons: false},
                {tag: "false", query: {acceptRequired: false}, buttons: false},
                {tag: "no query", query: undefined, buttons: false},
            ]
        }

        function test_mode(data) {
            openUp(recorded({titleText: "Licences", bodyText: "<p>Text</p>", query: data.query}))
            compare(popup.acceptRequired, data.buttons)
            compare(accept().visible, data.buttons)
            compare(decline().visible, data.buttons)
            compare(accept().btnText, "I ACCEPT")
            compare(decline().btnText, "I DECLINE")
            compare(decline().bgColor, Colors.red)
            compare(accept().bgColor, Colors.menuMouseHover)
            compare(part(part(popup, "title"), "title").text, "Licences")
            compare(popup.contentRect.width, 800)
        }

        // Two quick clicks on "I ACCEPT": one confirmation.
        function test_acceptOnce() {
            openUp(startConfig())
            click(accept())
            clickAtOnce(accept())
            closed()
            compare(events, ["confirm", "any"])
        }

        // Each "I DECLINE" calls back, and the popup stays.
        function test_declineEachTime() {
            openUp(startConfig())
            click(decline())
            click(decline())
            compare(events, ["close", "close"])
            compare(popup.state, "Shown")
            verify(popup.visible)
            // Without a callback of its own the request does nothing.
            popup.hide()
            closed()
            openUp({titleText: "t", bodyText: "b", query: {acceptRequired: true}, closable: false})
            click(decline())
            compare(popup.state, "Shown")
        }

        // Clicks while the popup comes up do nothing.
        function test_clicksWhileShowing() {
            // Long enough for the clicks to land inside the transition.
            popup.transitionDelayMs = 1000
            compare(Globals.popupGeneric(popupId, startConfig()), popup)
            tryVerify(function () { return testCase.popup.visible }, 90000)
            verify(!Globals.allowAnyTSButtons)
            clickAtOnce(accept())
            clickAtOnce(decline())
            compare(events, [])
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
            compare(popup.state, "Shown")
            verify(!popup.hasBeenClicked)
        }

        function test_waysOut_data() {
            const escape = function (t) { t.keyClick(Qt.Key_Escape) }
            const beside = function (t) { t.clickBeside() }
            const returnKey = function (t) { t.keyClick(Qt.Key_Return) }
            return [
                {tag: "start request: Escape", config: {}, act: escape, events: [], stays: true},
                {tag: "start request: backdrop", config: {}, act: beside, events: [], stays: true},
                {tag: "start request: Return", config: {}, act: returnKey, events: [], stays: true},
                {tag: "accepting and closable: Escape", config: {closable: true}, act: escape,
                 events: ["close", "any"]},
                {tag: "accepting and closable: backdrop", config: {closable: true}, act: beside,
                 events: ["close", "any"]},
                {tag: "viewing: Escape", config: {closable: true, query: {}}, act: escape,
                 events: ["close", "any"]},
                {tag: "viewing and not closable: nothing", config: {query: {}}, act: escape, events: [],
                 stays: true},
            ]
        }

        function test_waysOut(data) {
            openUp(startConfig(data.config))
            data.act(testCase)
            if (data.stays) {
                compare(popup.state, "Shown")
                verify(!popup.hasBeenClicked)
            } else {
                closed()
            }
            compare(events, data.events)
        }

        // The device going away, and a dismissal of every popup, hide the
        // start request without an answer.
        function test_hiddenWithoutAnswer_data() {
            return [
                {tag: "device removed", act: function () { TSDevices.currentRemoved() }},
                {tag: "popups dismissed", act: function () { Globals.killPopups() }},
            ]
        }

        function test_hiddenWithoutAnswer(data) {
            openUp(startConfig())
            data.act()
            closed()
            compare(events, [])
        }

        // The document as given, its size following the text zoom, and
        // the arrow keys stepping twice once the text has the focus.
        function test_text() {
            openUp(startConfig())
            const text = part(popup, "eulaText")
            const body = part(popup, "body")
            verify(text.length > 1000)
            popup.hide()
            closed()
            let doc = ""
            for (let i = 0; i < 200; ++i)
                doc += "<p>Clause " + i + " of a long document.</p>"
            openUp(startConfig({bodyText: doc}))
            compare(text.textFormat, Text.RichText)
            compare(text.font.pixelSize, 12)
            fuzzyCompare(body.width, 750 / 1.1, 0.001)
            compare(body.height, 600)
            fuzzyCompare(text.width, 750 / 1.1 - 10, 0.001)
            const bar = body.ScrollBar.vertical
            verify(bar.visible)
            // The whole document scrolls, not only the panel's height of it.
            verify(text.implicitHeight > 5 * popup.contentRect.height)
            compare(body.contentHeight, text.implicitHeight)
            bar.position = 1 - bar.size
            verify(body.contentItem.contentY + body.height >= text.implicitHeight - 1)
            bar.position = 0
            bar.increase()
            const step = bar.position
            bar.position = 0
            // From the popup's answers, which have the keyboard, Down
            // scrolls the document a tenth of the view.
            keyClick(Qt.Key_Down)
            fuzzyCompare(bar.position, bar.size / 10, 0.0001)
            bar.position = 0
            click(text, 100, 20)
            keyClick(Qt.Key_Down)
            fuzzyCompare(bar.position, 2 * step, 0.0001)

            Globals.pixelScaleFactor = 1.5
            compare(text.font.pixelSize, 18)
            Globals.pixelScaleFactor = 1
        }
    }
}
