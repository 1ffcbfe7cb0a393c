import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The generic alert, confirm and input popups, registered under "alert",
// "confirm" and "inputGeneric" on the harness's main window and opened
// through Globals as the program opens them: what each answers and with
// what, "Never show again" and its list, the timed confirm, the input
// field, the buttons of closable and button-less requests, the links of
// the message and names from outside in it.
Item {
    id: top
    width: 200
    height: 100

    // The main window the popups cover.
    PopupFrame {
        id: frame
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: testCase.delayMs
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: testCase.delayMs
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    Component {
        id: inputComponent
        PopupInputGeneric {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: testCase.delayMs
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    HarnessCase {
        id: testCase
        name: "GenericPopups"
        when: windowShown

        // The 275 ms of a show or hide are the popup base's, tested there;
        // these tables need only the order of events.
        readonly property real delayMs: 40
        property var popups: ({})
        property var events: []

        readonly property string hiddenKey: "AppSettings.HiddenConfirmPopups"

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            popups = {
                alert: frame.host.add(alertComponent, "alert"),
                confirm: frame.host.add(confirmComponent, "confirm"),
                inputGeneric: frame.host.add(inputComponent, "inputGeneric")
            }
            frame.made = [popups.alert, popups.confirm, popups.inputGeneric]
            AppSettings.resetNeverShowAgain()
            TestSupport.clearOpenedUrls()
            TestSupport.clearNetworkRequests()
            events = []
        }

        function cleanup() {
            // Nothing of this test may complete during the next one.
            for (const id in popups) {
                if (popups[id].state === "Shown")
                    popups[id].hide(null, true)
            }
            tryVerify(function () {
                for (const id in testCase.popups) {
                    if (testCase.popups[id].visible)
                        return false
                }
                return Globals.allowAnyTSButtons && !Globals.popupActive
            }, 90000)
            popups = {}
            frame.clear()
            AppSettings.resetNeverShowAgain()
        }

        // --- helpers ---

        function describe(value) {
            return value === undefined ? "none" : JSON.stringify(value)
        }

        function note(name) {
            return function () { testCase.events = testCase.events.concat([name]) }
        }

        // The request's callbacks write what they got into events.
        function recorded(config) {
            const all = {
                confirmCallback: function (first) {
                    testCase.events = testCase.events.concat(["confirm:" + testCase.describe(first)])
                },
                closeCallback: note("close"),
                anyCallback: note("any")
            }
            const keys = Object.keys(config || {})
            for (let i = 0; i < keys.length; ++i)
                all[keys[i]] = config[keys[i]]
            return all
        }

        function open(kind, config) {
            if (kind === "alert")
                return Globals.popupAlert(config)
            if (kind === "confirm")
                return Globals.popupConfirm(config)
            return Globals.popupInput(config)
        }

        // Opens a request and waits until it is up and its buttons answer.
        function openUp(kind, config) {
            const popup = popups[kind]
            const before = popup.shownCount
            compare(open(kind, config), popup)
            tryCompare(popup, "shownCount", before + 1, 90000)
            verify(popup.visible)
            verify(Globals.allowAnyTSButtons)
            return popup
        }

        function closed(popup, count) {
            tryCompare(popup, "hiddenCount", count === undefined ? 1 : count, 90000)
            verify(!popup.visible)
        }

        // The button that confirms (for the alert the only one) and the
        // text it shows.
        function actionOf(popup) {
            const buttons = part(popup, "confirmButton")
            return popup === popups.alert ? buttons : part(buttons, "actionButton")
        }

        function shownText(popup) {
            return part(actionOf(popup), "button").btnText
        }

        // Every label the confirming button shows from now on, in order.
        function labelsOf(popup) {
            const button = part(actionOf(popup), "button")
            const texts = []
            button.btnTextChanged.connect(function () { texts.push(button.btnText) })
            return texts
        }

        function clickCancel(popup) {
            clickCancelOf(part(popup, "confirmButton"))
        }

        function tick(popup) {
            click(part(popup, "neverShowAgain"))
        }

        function stored() {
            const text = TSSettings.readSetting(hiddenKey)
            return text === undefined ? [] : JSON.parse(text)
        }

        // The links under the text, scanned across its lines.
        function linksIn(text) {
            const found = []
            for (let y = 2; y < text.height; y += 4) {
                for (let x = 0; x < text.width; x += 2) {
                    const link = text.linkAt(x, y)
                    if (link !== "" && found.indexOf(link) < 0)
                        found.push(link)
                }
            }
            return found
        }

        function linkPoint(text) {
            for (let y = 2; y < text.height; y += 2) {
                for (let x = 0; x < text.width; x += 1) {
                    if (text.linkAt(x, y) !== "")
                        return {x: x + 3, y: y + 2}
                }
            }
            return null
        }

        // What the rich text reads as, characters only.
        function plainOf(richText) {
            const edit = createTemporaryQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.RichText }", top)
            edit.text = richText
            return edit.getText(0, edit.length)
        }

        // --- the three popups ---

        function test_layout_data() {
            return [
                {tag: "alert", kind: "alert", ok: "OK", rich: true, size: 20, cursor: true, box: false},
                {tag: "alert with popupId", kind: "alert", id: "a1", ok: "OK", rich: true, size: 20, cursor: true,
                 box: true},
                {tag: "confirm", kind: "confirm", ok: "Confirm", rich: false, size: 20, cursor: true, box: false,
                 cancel: true},
                {tag: "confirm with popupId, inverted", kind: "confirm", id: "c1", inverted: true, ok: "Confirm",
                 rich: false, size: 20, cursor: true, box: true, cancel: true},
                {tag: "input", kind: "inputGeneric", ok: "Confirm", rich: false, size: 16, cursor: false, box: false,
                 cancel: true, field: true},
                {tag: "input with popupId, inverted", kind: "inputGeneric", id: "i1", inverted: true, ok: "Confirm",
                 rich: false, size: 16, cursor: false, box: false, cancel: true, field: true},
            ]
        }

        function test_layout(data) {
            const popup = openUp(data.kind, {titleText: "Title", bodyText: "Body", popupId: data.id || "",
                                             inverted: !!data.inverted})
            const title = part(popup, "popupTitle")
            const body = part(popup, "body")
            const footer = part(popup, "formButtons")
            compare(shownText(popup), data.ok)
            compare(part(title, "title").textFormat, data.rich ? Text.RichText : Text.PlainText)
            compare(title.titleText, "Title")
            compare(title.inverted, !!data.inverted)
            compare(title.y, 0)
            compare(body.textFormat, Text.RichText)
            compare(body.pixelSize, data.size)
            compare(body.color, Colors.white)
            fuzzyCompare(body.width, 650 / 1.2, 0.01)
            // Centred, to the whole pixel.
            fuzzyCompare(body.x + body.width / 2, 325, 0.5)
            compare(body.y, title.y + title.height + 25)
            compare(!!findChild(popup, "linkCursor"), data.cursor)
            const box = findChild(popup, "neverShowAgain")
            compare(!!(box && box.visible), data.box)
            let above = body
            if (data.box) {
                compare(box.label, "Never show again")
                compare(box.labelColor, Colors.white)
                compare(box.y, body.y + body.height + 20)
                fuzzyCompare(box.x + box.width / 2, 325, 0.5)
                above = box
            }
            if (data.field) {
                const field = part(popup, "inputArea")
                compare(field.x, body.x)
                compare(field.width, body.width)
                compare(field.height, 33)
                compare(field.y, body.y + body.height + 15)
                // The room is 32 bytes, counted by the validator; no
                // limit of characters a paste can reach comes before it.
                compare(field.maxLength, 2147483647)
                compare(field.validator.bytes, 32)
                compare(field.textSize, 16)
                verify(!part(field, "lupa").visible)
                compare(footer.y, field.y + field.height + 20)
            } else {
                compare(footer.y, above.y + above.height)
            }
            const buttons = part(popup, "confirmButton")
            if (data.cancel)
                compare(part(buttons, "cancelButton").btnText, "Cancel")
            else
                verify(!findChild(buttons, "cancelButton"))
            // The panel ends 25 under the footer.
            const content = part(popup, "content")
            compare(content.height, footer.y + footer.height)
            compare(popup.contentRect.height, content.height + 50)
            compare(popup.contentRect.color, data.inverted ? Colors.popupinvertedbg : Colors.popup)
        }

        // Each way out, and what the request's callbacks get.
        function test_answers_data() {
            const clickOk = function (t, p) { t.click(t.actionOf(p)) }
            const doubleClick = function (t, p) { t.click(t.actionOf(p)); t.clickAtOnce(t.actionOf(p)) }
            const returnKey = function (t, p) { t.keyClick(Qt.Key_Return) }
            const enterKey = function (t, p) { t.keyClick(Qt.Key_Enter) }
            const escape = function (t, p) { t.keyClick(Qt.Key_Escape) }
            const backdrop = function (t, p) { t.click(frame.content, 20, 20) }
            const cancel = function (t, p) { t.clickCancel(p) }
            const returnThenClick = function (t, p) { t.keyClick(Qt.Key_Return); t.clickAtOnce(t.actionOf(p)) }
            const confirmed = function (what) { return ["confirm:" + what, "any"] }
            const query = {query: {row: 3}}
            return [
                {tag: "alert: button", kind: "alert", act: clickOk, events: confirmed("none")},
                {tag: "alert: button twice", kind: "alert", act: doubleClick, events: confirmed("none")},
                {tag: "alert: Return", kind: "alert", act: returnKey, events: confirmed("none")},
                {tag: "alert: Enter", kind: "alert", act: enterKey, events: confirmed("none")},
                {tag: "alert: Escape", kind: "alert", act: escape, events: ["close", "any"]},
                {tag: "alert: backdrop", kind: "alert", act: backdrop, events: ["close", "any"]},
                {tag: "confirm: button gives the query", kind: "confirm", config: query, act: clickOk,
                 events: confirmed("{\"row\":3}")},
                {tag: "confirm: no query gives an empty record", kind: "confirm", act: clickOk, events: confirmed("{}")},
                {tag: "confirm: button twice", kind: "confirm", config: query, act: doubleClick,
                 events: confirmed("{\"row\":3}")},
                {tag: "confirm: Return", kind: "confirm", config: query, act: returnKey,
                 events: confirmed("{\"row\":3}")},
                {tag: "confirm: Return, then a click", kind: "confirm", config: query, act: returnThenClick,
                 events: confirmed("{\"row\":3}")},
                {tag: "confirm: Cancel", kind: "confirm", act: cancel, events: ["close", "any"]},
                {tag: "confirm: Cancel with its own text", kind: "confirm", config: {cancelButtonText: "Back"},
                 act: cancel, events: ["close", "any"], cancelText: "Back"},
                {tag: "confirm: Escape", kind: "confirm", act: escape, events: ["close", "any"]},
                {tag: "confirm: backdrop", kind: "confirm", act: backdrop, events: ["close", "any"]},
                {tag: "input: button gives the text", kind: "inputGeneric", config: {query: "name"}, act: clickOk,
                 events: confirmed("\"name\"")},
                {tag: "input: double click", kind: "inputGeneric", config: {query: "name"}, act: doubleClick,
                 events: confirmed("\"name\"")},
                {tag: "input: Return, then a click", kind: "inputGeneric", config: {query: "name"},
                 act: returnThenClick, events: confirmed("\"name\"")},
                {tag: "input: Cancel ignores cancelButtonText", kind: "inputGeneric",
                 config: {cancelButtonText: "Back"}, act: cancel, events: ["close", "any"], cancelText: "Cancel"},
                {tag: "input: backdrop", kind: "inputGeneric", act: backdrop, events: ["close", "any"]},
            ]
        }

        function test_answers(data) {
            const popup = openUp(data.kind, recorded(data.config))
            if (data.cancelText)
                compare(part(part(popup, "confirmButton"), "cancelButton").btnText, data.cancelText)
            data.act(testCase, popup)
            compare(events, [])
            closed(popup)
            compare(events, data.events)
            compare(frame.host.screenClicks, 0)
            verify(!Globals.popupActive)
        }

        // --- never show again ---

        function test_suppressed_data() {
            return [
                {tag: "alert", kind: "alert", config: {}},
                {tag: "confirm, not given its query", kind: "confirm", config: {query: {row: 1}}},
                {tag: "confirm, whatever its show condition says", kind: "confirm",
                 config: {showConditionFunction: function () { return false }}},
                {tag: "alert not closable", kind: "alert", config: {closable: false}},
            ]
        }

        function test_suppressed(data) {
            AppSettings.setNeverShowAgain("known")
            const popup = popups[data.kind]
            const config = recorded(data.config)
            config.popupId = "known"
            compare(open(data.kind, config), popup)
            // Answered before the opener got the popup back.
            compare(events, ["confirm:none", "any"])
            compare(popup.state, "Hidden")
            verify(!popup.visible)
            verify(!Globals.popupActive)
            verify(Globals.allowAnyTSButtons)
            compare(frame.host.grabsAsked, 0)
            // A request after it shows at once; the suppressed one never
            // came up meanwhile.
            const other = openUp(data.kind === "alert" ? "confirm" : "alert", {titleText: "next"})
            compare(popup.shownCount, 0)
            compare(other.titleText, "next")
        }

        // The request that waited longest comes up in place of a suppressed
        // one served from the queue.
        function test_suppressedInQueue() {
            AppSettings.setNeverShowAgain("known")
            const input = openUp("inputGeneric", recorded())
            compare(Globals.popupConfirm(recorded({popupId: "known", titleText: "suppressed"})), popups.confirm)
            compare(Globals.popupAlert({titleText: "waiting", anyCallback: note("alert any")}), popups.alert)
            compare(Globals.popupQueue.length, 2)
            compare(events, [])
            clickCancel(input)
            tryCompare(popups.alert, "shownCount", 1, 90000)
            compare(events, ["close", "any", "confirm:none", "any"])
            compare(popups.alert.titleText, "waiting")
            compare(popups.confirm.shownCount, 0)
            compare(popups.confirm.state, "Hidden")
            compare(Globals.popupQueue.length, 0)
            verify(Globals.popupActive)
            keyClick(Qt.Key_Return)
            closed(popups.alert)
            compare(events, ["close", "any", "confirm:none", "any", "alert any"])
        }

        function test_recording_data() {
            return [
                {tag: "alert: ticked and confirmed", kind: "alert", answer: "confirm", stored: ["q"]},
                {tag: "alert: ticked and cancelled", kind: "alert", answer: "cancel", stored: []},
                {tag: "confirm: ticked and confirmed", kind: "confirm", answer: "confirm", stored: ["q"]},
                {tag: "confirm: ticked and cancelled", kind: "confirm", answer: "cancel", stored: []},
                {tag: "confirm at once: ticked", kind: "confirm", atOnce: true, answer: "cancel", stored: ["q"],
                 storedOnTick: ["q"]},
                {tag: "confirm at once: ticked and confirmed, stored once", kind: "confirm", atOnce: true,
                 answer: "confirm", stored: ["q"], storedOnTick: ["q"]},
                {tag: "confirm at once: ticked and unticked", kind: "confirm", atOnce: true, untick: true,
                 answer: "cancel", stored: [], storedOnTick: ["q"]},
                // Only the confirm popup stores as the switch changes.
                {tag: "alert with neverShowWithoutConfirm: ticked", kind: "alert", atOnce: true, answer: "cancel",
                 stored: [], storedOnTick: []},
            ]
        }

        function test_recording(data) {
            const popup = openUp(data.kind, recorded({popupId: "q", neverShowWithoutConfirm: !!data.atOnce}))
            tick(popup)
            verify(part(popup, "neverShowAgain").checked)
            if (data.storedOnTick) {
                compare(AppSettings.settingsNeverShowAgainConfirmPopups, data.storedOnTick)
                compare(stored(), data.storedOnTick)
            }
            if (data.untick) {
                tick(popup)
                compare(AppSettings.settingsNeverShowAgainConfirmPopups, [])
                compare(stored(), [])
            }
            if (data.answer === "confirm")
                click(actionOf(popup))
            else
                keyClick(Qt.Key_Escape)
            closed(popup)
            compare(AppSettings.settingsNeverShowAgainConfirmPopups, data.stored)
            compare(stored(), data.stored)
            // What was stored silences the next request with that id.
            events = []
            const next = Globals.popupConfirm(recorded({popupId: "q"}))
            compare(next, popups.confirm)
            compare(events, data.stored.length > 0 ? ["confirm:none", "any"] : [])
            compare(popups.confirm.state, data.stored.length > 0 ? "Hidden" : "Shown")
        }

        // Unticking removes that one id and leaves the others.
        function test_untickRemovesOnlyItsId() {
            AppSettings.setNeverShowAgain("before")
            AppSettings.setNeverShowAgain("after")
            const popup = openUp("confirm", recorded({popupId: "mine", neverShowWithoutConfirm: true}))
            tick(popup)
            compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["before", "after", "mine"])
            tick(popup)
            compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["before", "after"])
            compare(stored(), ["before", "after"])
            clickCancel(popup)
            closed(popup)
            compare(stored(), ["before", "after"])
        }

        function test_alertIdSilencesConfirm() {
            const alert = openUp("alert", recorded({popupId: "shared"}))
            tick(alert)
            click(actionOf(alert))
            closed(alert)
            compare(events, ["confirm:none", "any"])
            events = []
            compare(Globals.popupConfirm(recorded({popupId: "shared", query: {x: 1}})), popups.confirm)
            compare(events, ["confirm:none", "any"])
            compare(popups.confirm.state, "Hidden")
        }

        // A tick left on one question must not answer the next one: the
        // switch starts off at every showing, and an empty id is never
        // stored.
        function test_switchStartsOff_data() {
            return [
                {tag: "confirm, then another id", kind: "confirm", next: "other"},
                {tag: "confirm, then no id", kind: "confirm", next: ""},
                {tag: "alert, then another id", kind: "alert", next: "other"},
                {tag: "alert, then no id", kind: "alert", next: ""},
            ]
        }

        function test_switchStartsOff(data) {
            const first = openUp(data.kind, recorded({popupId: "first"}))
            tick(first)
            verify(part(first, "neverShowAgain").checked)
            keyClick(Qt.Key_Escape)
            closed(first)
            compare(stored(), [])

            const popup = openUp(data.kind, recorded({popupId: data.next}))
            const box = part(popup, "neverShowAgain")
            compare(box.visible, data.next !== "")
            verify(!box.checked)
            click(actionOf(popup))
            closed(popup, 2)
            compare(AppSettings.settingsNeverShowAgainConfirmPopups, [])
            compare(stored(), [])
            verify(AppSettings.settingsNeverShowAgainConfirmPopups.indexOf("") < 0)
        }

        // --- timed confirm ---

        function test_timedConfirm_data() {
            return [
                {tag: "alert", kind: "alert", text: "OK"},
                {tag: "confirm", kind: "confirm", text: "Confirm"},
                {tag: "confirm, cancelled at once", kind: "confirm", text: "Confirm", cancel: true},
                {tag: "confirm with its own text", kind: "confirm", text: "Erase", config: {okButtonText: "Erase"}},
            ]
        }

        function test_timedConfirm(data) {
            const config = recorded(data.config)
            config.timedConfirm = true
            const popup = popups[data.kind]
            const action = actionOf(popup)
            const texts = labelsOf(popup)
            open(data.kind, config)
            tryCompare(popup, "shownCount", 1, 90000)
            // The count started as the button appeared.
            verify(texts.indexOf(data.text + " (3)") >= 0, texts)
            verify(part(action, "button").btnDisabled)
            click(action)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            // Still counting, so the presses came while it was refused.
            verify(/\([123]\)$/.test(shownText(popup)), shownText(popup))
            compare(popup.state, "Shown")
            if (data.cancel) {
                clickCancel(popup)
                closed(popup)
                compare(events, ["close", "any"])
                return
            }
            tryCompare(part(action, "button"), "btnText", data.text, 90000)
            compare(texts.slice(texts.indexOf(data.text + " (3)")),
                    [data.text + " (3)", data.text + " (2)", data.text + " (1)", data.text])
            verify(!part(action, "button").btnDisabled)
            compare(events, [])
            keyClick(Qt.Key_Return)
            closed(popup)
            compare(events, ["confirm:" + (data.kind === "alert" ? "none" : "{}"), "any"])
        }

        // The countdown of one showing does not reach the next.
        function test_timedThenPlain_data() {
            return [
                {tag: "alert", kind: "alert", text: "OK"},
                {tag: "confirm", kind: "confirm", text: "Confirm"},
            ]
        }

        function test_timedThenPlain(data) {
            const popup = popups[data.kind]
            const texts = labelsOf(popup)
            open(data.kind, recorded({timedConfirm: true}))
            tryCompare(popup, "shownCount", 1, 90000)
            verify(texts.indexOf(data.text + " (3)") >= 0, texts)
            keyClick(Qt.Key_Escape)
            closed(popup)
            events = []
            openUp(data.kind, recorded())
            compare(shownText(popup), data.text)
            verify(!part(actionOf(popup), "button").btnDisabled)
            click(actionOf(popup))
            closed(popup, 2)
            compare(events.length, 2)
        }

        function test_inputIgnoresTimedConfirm() {
            const popup = openUp("inputGeneric", recorded({timedConfirm: true, query: "x"}))
            compare(shownText(popup), "Confirm")
            verify(!part(actionOf(popup), "button").btnDisabled)
            click(actionOf(popup))
            closed(popup)
            compare(events, ["confirm:\"x\"", "any"])
        }

        // --- closable and buttons ---

        // Not closable and no noButtons: no button, and neither Escape,
        // Return nor the backdrop answers; only the opener's hide() closes.
        function test_notClosable_data() {
            return [
                {tag: "alert", kind: "alert"},
                {tag: "confirm", kind: "confirm"},
                {tag: "input", kind: "inputGeneric"},
            ]
        }

        function test_notClosable(data) {
            const popup = openUp(data.kind, recorded({closable: false, titleText: "Device action required"}))
            verify(popup.noButtons)
            verify(!part(popup, "confirmButton").visible)
            verify(part(part(popup, "formButtons"), "seperator").visible)
            // Away from the field, so the popup's own keys are asked.
            popup.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            click(frame.content, 20, 20)
            compare(popup.state, "Shown")
            compare(events, [])
            compare(frame.host.screenClicks, 0)
            compare(frame.keysPassed, [])
            popup.hide(note("hidden by the opener"), true)
            closed(popup)
            compare(events, ["hidden by the opener"])
        }

        // No buttons yet closable: the alert and the input popup confirm on
        // Return all the same; the confirm popup only once it was shown
        // with its buttons.
        function test_noButtonsClosable_data() {
            return [
                {tag: "alert", kind: "alert", returns: true},
                {tag: "input", kind: "inputGeneric", returns: true},
                {tag: "confirm, never shown with buttons", kind: "confirm", returns: false},
                {tag: "confirm, shown with buttons before", kind: "confirm", returns: true, buttonsFirst: true},
            ]
        }

        function test_noButtonsClosable(data) {
            if (data.buttonsFirst) {
                const first = openUp(data.kind, {})
                keyClick(Qt.Key_Escape)
                closed(first)
            }
            const popup = openUp(data.kind, recorded({noButtons: true}))
            verify(!part(popup, "confirmButton").visible)
            popup.forceActiveFocus()
            keyClick(Qt.Key_Return)
            if (data.returns) {
                closed(popup, data.buttonsFirst ? 2 : 1)
                compare(events.length, 2)
                verify(events[0].indexOf("confirm:") === 0)
                return
            }
            compare(popup.state, "Shown")
            compare(events, [])
            keyClick(Qt.Key_Escape)
            closed(popup)
            compare(events, ["close", "any"])
        }

        // --- links in the message ---

        function test_links_data() {
            return [
                {tag: "alert: lower-case tag", kind: "alert", tag_: "<a href=\"https://example.com/a\">", accent: true,
                 opened: ["https://example.com/a"]},
                {tag: "confirm: lower-case tag", kind: "confirm", tag_: "<a href=\"https://example.com/a\">",
                 accent: true, opened: ["https://example.com/a"]},
                {tag: "input: lower-case tag", kind: "inputGeneric", tag_: "<a href=\"https://example.com/a\">",
                 accent: true, opened: ["https://example.com/a"], noCursor: true},
                {tag: "alert: upper-case tag", kind: "alert", tag_: "<A href=\"https://example.com/a\">", accent: false,
                 opened: ["https://example.com/a"]},
                {tag: "confirm: line break after the a", kind: "confirm", tag_: "<a\nhref=\"https://example.com/a\">",
                 accent: false, opened: ["https://example.com/a"]},
                // Through the link gate: plain http stays closed.
                {tag: "alert: http", kind: "alert", tag_: "<a href=\"http://example.com/a\">", accent: true,
                 opened: []},
            ]
        }

        function test_links(data) {
            const text = "Read " + data.tag_ + "the guide</a> first."
            const popup = openUp(data.kind, recorded({bodyText: text}))
            const body = part(popup, "body")
            const point = linkPoint(body)
            verify(point, "no link found")
            const url = body.linkAt(point.x, point.y)

            // The link's colour: the accent where the tag is written "<a ".
            const picture = grabImage(popup)
            const accent = Qt.color(Colors.menuMouseHover)
            const origin = body.mapToItem(popup, 0, 0)
            let accentPixels = 0
            for (let y = point.y - 14; y < point.y + 14; ++y) {
                for (let x = 0; x < body.width; x += 2) {
                    const c = picture.pixel(Math.round(origin.x + x), Math.round(origin.y + y))
                    if (Math.abs(c.r - accent.r) < 0.05 && Math.abs(c.g - accent.g) < 0.05
                            && Math.abs(c.b - accent.b) < 0.05)
                        ++accentPixels
                }
            }
            compare(accentPixels > 0, data.accent, accentPixels + " pixels in the accent colour")

            // The pointing hand over the link, the arrow beside it.
            const cursor = findChild(popup, "linkCursor")
            compare(!!cursor, !data.noCursor)
            if (cursor) {
                mouseMove(body, 1, 1)
                tryCompare(body, "hoveredLink", "", 90000)
                compare(cursor.cursorShape, Qt.ArrowCursor)
                mouseMove(body, point.x, point.y)
                tryCompare(body, "hoveredLink", url, 90000)
                compare(cursor.cursorShape, Qt.PointingHandCursor)
            }

            // A click opens it through the link gate; the popup stays.
            click(body, point.x, point.y)
            compare(TestSupport.openedUrls(), data.opened)
            compare(popup.state, "Shown")
            compare(events, [])
        }

        // The accent follows the theme.
        function test_linkColourFollowsTheme() {
            const popup = openUp("confirm", {bodyText: "<a href=\"https://example.com\">x</a>"})
            const body = part(popup, "body")
            const before = String(Colors.highlightText)
            verify(body.text.indexOf("style=\"color: " + before + "\"") > 0, body.text)
            Colors.highlightText = "#11223344"
            try {
                verify(body.text.indexOf("<a style=\"color: #11223344\" href=") === 0, body.text)
            } finally {
                Colors.highlightText = before
            }
        }

        // --- names from outside ---

        function test_hostileNames_data() {
            const names = [
                {name: "<img src=x><a href=\"https://e.test\">y</a>[x](http://e.test)", label: "combined"},
                {name: "<b>x</b><img src=\"https://e.test/i.png\">", label: "picture from the network"},
                {name: "<a href=\"https://example.com\">x</a>", label: "link"},
                {name: "[x](http://example.com)", label: "markdown"},
            ]
            const rows = []
            const kinds = ["alert", "confirm", "inputGeneric"]
            for (let k = 0; k < kinds.length; ++k) {
                for (let n = 0; n < names.length; ++n)
                    rows.push({tag: kinds[k] + ": " + names[n].label, kind: kinds[k], name: names[n].name})
            }
            rows.push({tag: "alert title: combined", kind: "alert", name: names[0].name, inTitle: true})
            return rows
        }

        function test_hostileNames(data) {
            const filtered = "Wallet " + Globals.filterHTMLUserInput(data.name)
            const config = recorded(data.inTitle ? {titleText: filtered} : {bodyText: filtered})
            const popup = openUp(data.kind, config)
            const shown = data.inTitle ? part(part(popup, "popupTitle"), "title") : part(popup, "body")
            // Every character as written, no markup.
            compare(plainOf(shown.text), "Wallet " + data.name)
            compare(linksIn(shown), [])
            click(shown)
            compare(TestSupport.openedUrls(), [])
            compare(TestSupport.networkRequests(), [])
            compare(popup.state, "Shown")
            compare(events, [])
        }

        // --- the input field ---

        // The request's text, or the text of its record, shown whole: one
        // over the 32 bytes of the room is told and not given (Enter does
        // nothing), an empty one is given unless the record requires a name.
        function test_inputQuery_data() {
            const forty = "0123456789abcdefghijABCDEFGHIJ0123456789"
            return [
                {tag: "a text", query: "Backup 1", shown: "Backup 1"},
                {tag: "40 characters", query: forty, shown: forty, over: 40},
                {tag: "32 characters", query: forty.substring(0, 32), shown: forty.substring(0, 32)},
                {tag: "a number", query: 42, shown: ""},
                {tag: "no query", shown: ""},
                {tag: "an empty text", query: "", shown: ""},
                {tag: "a record without a text", query: {name: "x"}, shown: ""},
                {tag: "a record's text", query: {text: "Old"}, shown: "Old"},
                {tag: "a record requiring a name, empty", query: {text: "", required: true}, shown: "", empty: true},
                {tag: "a record requiring a name, blanks", query: {text: "  ", required: true}, shown: "  ",
                 empty: true},
                {tag: "a record requiring a name", query: {text: "Old", required: true}, shown: "Old"},
                // Escaped, "<" and ">" take four bytes each: 8 x 4.
                {tag: "escaped angles within the room", query: {text: "<><><><>", markupEscaped: true},
                 shown: "<><><><>"},
                {tag: "escaped angles beyond the room", query: {text: "<><><><>a", markupEscaped: true},
                 shown: "<><><><>a", over: 33},
                {tag: "markup", query: "<b>x</b>", shown: "<b>x</b>"},
            ]
        }

        function test_inputQuery(data) {
            const config = recorded({queryString: "Name of the backup"})
            if ("query" in data)
                config.query = data.query
            const popup = openUp("inputGeneric", config)
            const field = part(popup, "inputArea")
            const input = part(field, "searchField")
            compare(field.value, data.shown)
            compare(input.displayText, data.shown)
            compare(field.placeholder, "Name of the backup")
            tryVerify(function () { return input.activeFocus }, 90000)
            const line = part(popup, "nameRoom")
            const button = part(actionOf(popup), "button")
            if (data.over) {
                compare(line.text, "Too long: a name holds at most 32 bytes, and this one takes " + data.over
                        + (data.query.markupEscaped
                           ? " (letters outside A to Z, \"<\" and \">\" take 2 to 4 bytes each)."
                           : " (letters outside A to Z take 2 to 4 bytes each)."))
            } else {
                compare(line.text, "")
            }
            compare(button.btnDisabled, !!(data.over || data.empty))
            compare(button.disabledTooltip, data.over ? line.text : data.empty ? "A name cannot be empty." : "")
            keyClick(Qt.Key_Enter)
            if (data.over || data.empty) {
                compare(popup.state, "Shown")
                compare(events, [])
                return
            }
            // Enter in the field confirms with what it holds, also nothing.
            closed(popup)
            compare(events, ["confirm:" + JSON.stringify(data.shown), "any"])
        }

        // What the last showing left is replaced at the next one.
        function test_inputFreshEachShowing() {
            const popup = openUp("inputGeneric", recorded({query: "first"}))
            const field = part(popup, "inputArea")
            keyClick(Qt.Key_X)
            compare(field.value, "firstx")
            keyClick(Qt.Key_Escape)
            compare(field.value, "")
            compare(popup.state, "Shown")
            popup.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            closed(popup)
            compare(events, ["close", "any"])
            events = []
            openUp("inputGeneric", recorded({query: 7}))
            compare(field.value, "")
            tryVerify(function () { return part(field, "searchField").activeFocus }, 90000)
            keyClick(Qt.Key_Return)
            closed(popup, 2)
            compare(events, ["confirm:\"\"", "any"])
        }

        function test_inputTyping() {
            const popup = openUp("inputGeneric", recorded())
            const field = part(popup, "inputArea")
            tryVerify(function () { return part(field, "searchField").activeFocus }, 90000)
            for (let i = 0; i < 40; ++i)
                keyClick(i < 20 ? Qt.Key_A : Qt.Key_B)
            compare(field.value.length, 32)
            compare(field.value, "aaaaaaaaaaaaaaaaaaaabbbbbbbbbbbb")
            // The keys past the room are refused, and the line says why.
            compare(part(popup, "nameRoom").text, "Not taken: a name holds at most 32 bytes, and that would take 33"
                    + " (letters outside A to Z take 2 to 4 bytes each).")
            // Escape in the field empties it and keeps the popup.
            keyClick(Qt.Key_Escape)
            compare(field.value, "")
            compare(part(popup, "nameRoom").text, "")
            compare(popup.state, "Shown")
            compare(events, [])
            keyClick(Qt.Key_C)
            click(actionOf(popup))
            closed(popup)
            compare(events, ["confirm:\"c\"", "any"])
        }

        // On a laptop's screen (the root at 0.71) the name a user types is
        // read at every text zoom: at 1.5 at 14 pixels of the window and
        // more, in a field as high as its line; at 1 as before.
        function test_inputAtZoom_data() {
            return [{tag: "zoom 1", zoom: 1}, {tag: "zoom 1.25", zoom: 1.25}, {tag: "zoom 1.5", zoom: 1.5}]
        }

        function test_inputAtZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            try {
                const popup = openUp("inputGeneric", recorded({query: "walk-backup"}))
                const field = part(popup, "inputArea")
                const input = part(field, "searchField")
                compare(input.displayText, "walk-backup")
                if (data.zoom === 1) {
                    compare(input.font.pixelSize, 16)
                    compare(field.height, 33)
                }
                if (data.zoom === 1.5) {
                    const px = input.font.pixelSize * Globals.scaleRatio
                    verify(px >= 14, "the name is drawn at " + px.toFixed(1) + " px")
                }
                const room = input.height - input.topPadding - input.bottomPadding
                verify(input.contentHeight <= room + 1, "a line of " + input.contentHeight + " in " + room)
            } finally {
                Globals.pixelScaleFactor = 1
                Globals.scaleRatio = 1
            }
        }

        // Enter in the field reaches the button's own gate, also when the
        // popup is not closable and shows no buttons.
        function test_inputEnterNotClosable() {
            const popup = openUp("inputGeneric", recorded({closable: false, query: "kept"}))
            verify(!part(popup, "confirmButton").visible)
            tryVerify(function () { return part(part(popup, "inputArea"), "searchField").activeFocus }, 90000)
            keyClick(Qt.Key_Return)
            closed(popup)
            compare(events, ["confirm:\"kept\"", "any"])
        }
    }
}
