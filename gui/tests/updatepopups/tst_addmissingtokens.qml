import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// "addMissingTokens" on the harness's main window with the currency double
// and the real alert: the list and its scroll bar, the switches and their
// order, the report of an adding, definitions without an address, what
// empties the detected list, a new showing, requests that waited in the
// queue, and token names from outside.
Item {
    id: top
    width: 200
    height: 100

    Component {
        id: popupComponent
        PopupAddMissingTokens {}
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            transitionDelayMs: 40
        }
    }

    PopupCase {
        id: testCase
        name: "PopupAddMissingTokens"
        component: popupComponent
        popupId: "addMissingTokens"

        property var alert: null

        function initMore() {
            alert = frame.host.add(alertComponent, "alert")
            frame.made = frame.made.concat([alert])
            TSCurrencies.clearCalls()
            TSCurrencies.addMissingTokensAnswer = undefined
        }

        function cleanupMore() {
            if (alert && alert.state === "Shown")
                alert.hide(null, true)
            tryVerify(function () { return !testCase.alert.visible }, 90000)
            alert = null
        }

        function token(name, address) {
            return {name: name, shortName: name.substring(0, 3).toUpperCase(),
                    address: address === undefined ? "0x" + name.length + "00aa" + name.charCodeAt(0) : address,
                    decimalPlaces: 18, parentType: TSInfo.WT_ethereum, customType: 1, supported: true}
        }

        function tokens(count) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push(token("Token " + i, "0x" + (1000 + i)))
            return list
        }

        // As the wallet menu opens it.
        function openList(list, extra) {
            const config = recorded({query: {tokenNames: list, unsuportedTokenNames: []}, sequenced: false})
            for (const key in extra || {})
                config[key] = extra[key]
            return openUp(config)
        }

        // The list makes its rows as it is laid out, at a frame after its
        // model changed: on a loaded machine a row asked for at once after a
        // new list came in was not there yet.
        function rowOf(i) {
            const list = part(popup, "coinList")
            tryVerify(function () {
                list.positionViewAtIndex(i, ListView.Contain)
                return list.itemAtIndex(i) !== null
            }, 90000, "no row " + i)
            return list.itemAtIndex(i)
        }
        function switchOf(i) { return part(rowOf(i), "cb") }
        function addButton() { return part(popup, "continueButton") }
        function handed() {
            const calls = TSCurrencies.callsOf("addMissingTokens")
            compare(calls.length, 1)
            const list = calls[0][0]
            const names = []
            for (let i = 0; list && i < list.length; ++i)
                names.push(list[i].name)
            return names
        }

        function alertUp() {
            tryVerify(function () { return testCase.alert.visible && testCase.alert.state === "Shown"
                                           && Globals.allowAnyTSButtons }, 90000)
        }

        function plainOf(richText) {
            const edit = createTemporaryQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.RichText }", top)
            edit.text = richText
            return edit.getText(0, edit.length)
        }

        function reported() {
            alertUp()
            compare(alert.titleText, "Custom token definitions")
            return plainOf(part(alert, "body").text)
        }

        function test_listHeight_data() {
            return [
                {tag: "one row", count: 1, height: 33, bar: false},
                {tag: "seven rows, all in view", count: 7, height: 231, bar: false},
                {tag: "eight rows scroll", count: 8, height: 250, bar: true},
                {tag: "thirty rows scroll", count: 30, height: 250, bar: true},
            ]
        }

        function test_listHeight(data) {
            openList(tokens(data.count))
            const list = part(popup, "coinList")
            compare(list.height, data.height)
            compare(list.width, 560)
            compare(list.ScrollBar.vertical.visible, data.bar)
            verify(list.clip)
            compare(popup.selectedTokens.length, data.count)
            // The footer follows the list.
            const column = part(popup, "listTokensFound")
            compare(part(popup, "formButtons").y, column.y + column.height)
        }

        // Nothing supported was found: an empty list, and "Add selected"
        // leaves as Cancel does.
        function test_emptyList_data() {
            return [
                {tag: "empty list", query: {tokenNames: [], unsuportedTokenNames: [token("Odd")]}},
                {tag: "no list at all", query: {}},
            ]
        }

        function test_emptyList(data) {
            openUp(recorded({query: data.query}))
            compare(part(popup, "coinList").count, 0)
            verify(!addButton().btnDisabled)
            click(addButton())
            closed()
            compare(events, ["close", "any"])
            compare(TSCurrencies.callsOf("addMissingTokens"), [])
            verify(!alert.visible)
        }

        // The switch and the name both toggle; "Add selected" is off
        // exactly while every row is.
        function test_toggling() {
            openList(tokens(3))
            for (let i = 0; i < 3; ++i)
                verify(switchOf(i).checked)
            verify(!addButton().btnDisabled)
            click(switchOf(0))
            verify(!switchOf(0).checked)
            click(part(rowOf(1), "nameArea"))
            verify(!switchOf(1).checked)
            verify(!addButton().btnDisabled)
            click(part(rowOf(2), "nameArea"))
            verify(addButton().btnDisabled)
            compare(popup.selectedTokens, [])
            click(addButton())
            compare(popup.state, "Shown")
            click(switchOf(1))
            verify(!addButton().btnDisabled)
            compare(popup.selectedTokens, [1])
        }

        // A row switched off and on again is handed over last.
        function test_order() {
            openList([token("Alpha"), token("Beta"), token("Gamma")])
            click(switchOf(0))
            click(part(rowOf(0), "nameArea"))
            compare(popup.selectedTokens, [1, 2, 0])
            click(addButton())
            compare(handed(), ["Beta", "Gamma", "Alpha"])
            closed()
            compare(events, [])
        }

        function test_report_data() {
            return [
                {tag: "one added, others failed", answer: {err: TSInfo.EC_RECORD_NOT_FOUND, added: ["Alpha"]},
                 text: "Added custom token definitions for Alpha. Other token definitions could not be added."},
                {tag: "two added, others failed",
                 answer: {err: TSInfo.EC_RECORD_NOT_FOUND, added: ["Alpha", "Beta"]},
                 text: "Added custom token definitions for Alpha and Beta. Other token definitions could not be added."},
                {tag: "three added, others failed",
                 answer: {err: TSInfo.EC_RECORD_NOT_FOUND, added: ["Alpha", "Beta", "Gamma"]},
                 text: "Added custom token definitions for Alpha, Beta and Gamma. Other token definitions could not be added."},
                {tag: "all failed", answer: {err: TSInfo.EC_WRONG_DATA, added: []},
                 text: "There was an error adding custom token definitions. No definitions were added."},
                {tag: "none failed", answer: undefined, text: "All selected custom token definitions were added."},
                {tag: "another status", answer: {err: 0x6F00, added: []},
                 text: "Error while adding custom token definitions."},
                {tag: "a name with markup", answer: {err: TSInfo.EC_RECORD_NOT_FOUND, added: ["<img src=x>", "<b>B</b>"]},
                 text: "Added custom token definitions for <img src=x> and <b>B</b>. Other token definitions could not be added."},
            ]
        }

        function test_report(data) {
            TSCurrencies.addMissingTokensAnswer = data.answer
            openList([token("Alpha"), token("Beta"), token("Gamma"), token("Delta")])
            click(addButton())
            // Added before the popup starts to go; the popup leaves without
            // an answer to its opener and without serving the queue.
            compare(handed(), ["Alpha", "Beta", "Gamma", "Delta"])
            compare(reported(), data.text)
            compare(events, [])
            compare(TestSupport.networkRequests(), [])
        }

        // A chosen definition without an address cannot be added: it is
        // not handed over, and the report does not claim it was.
        function test_withoutAddress_data() {
            return [
                {tag: "one of three", list: [token("Alpha"), token("Bare", ""), token("Gamma")],
                 handed: ["Alpha", "Gamma"],
                 text: "Added custom token definitions for Alpha and Gamma. Other token definitions could not be added."},
                {tag: "the only one", list: [token("Bare", "")], handed: [],
                 text: "There was an error adding custom token definitions. No definitions were added."},
                {tag: "switched off: not counted", list: [token("Alpha"), token("Bare", "")], off: 1,
                 handed: ["Alpha"], text: "All selected custom token definitions were added."},
            ]
        }

        function test_withoutAddress(data) {
            openList(data.list)
            if (data.off !== undefined)
                click(switchOf(data.off))
            click(addButton())
            compare(handed(), data.handed)
            compare(reported(), data.text)
        }

        // Only the report's OK empties the detected list.
        function test_listClearedOnlyByOk_data() {
            return [
                {tag: "OK", act: function (t) { t.click(t.part(t.alert, "confirmButton")) }, cleared: 1},
                {tag: "Return", act: function (t) { t.keyClick(Qt.Key_Return) }, cleared: 1},
                {tag: "Escape", act: function (t) { t.keyClick(Qt.Key_Escape) }, cleared: 0},
                {tag: "beside the panel", act: function (t) { t.clickBeside() }, cleared: 0},
            ]
        }

        function test_listClearedOnlyByOk(data) {
            TSCurrencies.missingTokens = [token("Alpha")]
            openList([token("Alpha")])
            click(addButton())
            alertUp()
            compare(TSCurrencies.callsOf("clearMissingTokens"), [])
            data.act(testCase)
            tryVerify(function () { return !testCase.alert.visible }, 90000)
            compare(TSCurrencies.callsOf("clearMissingTokens").length, data.cleared)
            compare(TSCurrencies.missingTokens.length, 1 - data.cleared)
        }

        function test_cancel_data() {
            return [
                {tag: "Cancel", act: function (t) { t.click(t.part(t.popup, "cancelButton"), 80) }},
                {tag: "Escape", act: function (t) { t.keyClick(Qt.Key_Escape) }},
                {tag: "beside the panel", act: function (t) { t.clickBeside() }},
            ]
        }

        // Cancel adds nothing and keeps the detected list.
        function test_cancel(data) {
            TSCurrencies.missingTokens = [token("Alpha")]
            openList([token("Alpha")])
            data.act(testCase)
            closed()
            compare(events, ["close", "any"])
            compare(TSCurrencies.callsOf("addMissingTokens"), [])
            compare(TSCurrencies.callsOf("clearMissingTokens"), [])
            compare(TSCurrencies.missingTokens.length, 1)
            verify(!alert.visible)
        }

        // Every showing starts with every row on and selected.
        function test_reopenAllOn() {
            const list = tokens(9)
            openList(list)
            click(switchOf(0))
            click(switchOf(8))
            keyClick(Qt.Key_Escape)
            closed()
            openList(list)
            compare(popup.selectedTokens, [0, 1, 2, 3, 4, 5, 6, 7, 8])
            verify(switchOf(0).checked)
            verify(switchOf(8).checked)
            verify(!addButton().btnDisabled)
        }

        // A request that waited behind another popup gets its own rows
        // selected when it is shown, not the list before it.
        function test_queuedBehindAnother() {
            openList([token("Old")])
            keyClick(Qt.Key_Escape)
            closed()
            Globals.popupConfirm({titleText: "Before"})
            const other = standIn("confirm")
            verify(other.shown)
            compare(Globals.popupGeneric(popupId, recorded({query: {tokenNames: [token("Alpha"), token("Beta"),
                                                                                  token("Gamma")]}})), popup)
            verify(!popup.visible)
            other.hide()
            tryVerify(function () { return testCase.popup.visible && Globals.allowAnyTSButtons }, 90000)
            compare(popup.selectedTokens, [0, 1, 2])
            for (let i = 0; i < 3; ++i)
                verify(switchOf(i).checked)
            click(addButton())
            compare(handed(), ["Alpha", "Beta", "Gamma"])
        }

        // A request for this popup while it is up waits; the rows on screen
        // keep the user's choice until then.
        function test_queuedBehindItself() {
            openList([token("Alpha"), token("Beta")])
            click(switchOf(0))
            Globals.popupGeneric(popupId, recorded({query: {tokenNames: [token("Next 1"), token("Next 2"),
                                                                         token("Next 3")]}}))
            compare(popup.selectedTokens, [1])
            verify(!switchOf(0).checked)
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return testCase.popup.visible && testCase.popup.state === "Shown"
                                           && testCase.popup.tokenModel.length === 3 && Globals.allowAnyTSButtons }, 90000)
            compare(popup.selectedTokens, [0, 1, 2])
            click(addButton())
            compare(handed(), ["Next 1", "Next 2", "Next 3"])
        }

        // A name with markup shows as its characters.
        function test_hostileName() {
            openList([token("<img src=x>"), token("<a href=\"https://x.invalid\">y</a>")])
            const name = part(rowOf(0), "name")
            compare(name.text, "<img src=x>")
            compare(name.textFormat, Text.PlainText)
            compare(part(rowOf(1), "name").text, "<a href=\"https://x.invalid\">y</a>")
            TestSupport.waitForFrame(name)
            compare(TestSupport.networkRequests(), [])
        }
    }
}
