import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The popup queue on real popups: requests made while a popup is up wait
// in Globals.popupQueue and come back oldest first, each with its own
// configuration; a popup asked for again while shown comes back after its
// own hide; waiting requests outlive a device removal and the inactivity
// lock; and a vetoed show hands the screen to the oldest waiting request.
Item {
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    TestCase {
        id: testCase
        name: "PopupQueue"
        when: windowShown

        // "<popup id>:<title>" for each show that completed, in order.
        property var shows: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            // The order of events is what counts here; the delays' own
            // length is checked where it matters.
            frame.transitionDelayMs = 50
            shows = []
            TSApplication.clearCalls()
        }

        function cleanup() {
            frame.clear()
        }

        function make(id) {
            const popup = frame.make(id)
            popup.fullyShown.connect(function () {
                testCase.shows = testCase.shows.concat([id + ":" + popup.titleText])
            })
            return popup
        }

        function waitShows(count) {
            tryVerify(function () { return testCase.shows.length === count }, 90000,
                      "shows so far: " + JSON.stringify(testCase.shows))
        }

        function queueTitles() {
            return Globals.popupQueue.map(function (r) { return r.paramObject ? r.paramObject.titleText : r.paramObject })
        }

        // Two alerts in a row: the second waits, and shows with its own
        // configuration once the first is confirmed and gone.
        function test_twoRequestsToOnePopup() {
            frame.transitionDelayMs = 250
            const alert = make("alert")
            let firstConfirmed = 0
            compare(Globals.popupAlert({titleText: "first", bodyText: "one",
                                        confirmCallback: function () { ++firstConfirmed }}), alert)
            compare(Globals.popupAlert({titleText: "second", okButtonText: "Fine"}), alert)
            compare(queueTitles(), ["second"])
            waitShows(1)
            compare(alert.bodyText, "one")
            const confirmedAt = Date.now()
            alert.actionConfirm()
            // Still the first one's configuration while it goes.
            compare(alert.titleText, "first")
            tryCompare(alert, "state", "Shown", 90000)
            const gap = Date.now() - confirmedAt
            // Qt's coarse timers may fire up to 5 % early.
            verify(gap >= 260, "shown again after " + gap + " ms")
            compare(firstConfirmed, 1)
            compare(alert.titleText, "second")
            compare(alert.bodyText, "")
            compare(alert.okButtonText, "Fine")
            verify(alert.confirmCallback === undefined)
            waitShows(2)
            compare(shows, ["alert:first", "alert:second"])
            compare(Globals.popupQueue.length, 0)
        }

        function test_threeRequestsInOrder() {
            const a = make("a")
            const b = make("b")
            const c = make("c")
            Globals.popupGeneric("a", {titleText: "up"})
            Globals.popupGeneric("b", {titleText: "1"})
            Globals.popupGeneric("c", {titleText: "2"})
            Globals.popupGeneric("b", {titleText: "3"})
            compare(queueTitles(), ["3", "2", "1"])
            waitShows(1)
            a.actionConfirm()
            waitShows(2)
            b.actionCancel()
            waitShows(3)
            c.hide()
            waitShows(4)
            compare(shows, ["a:up", "b:1", "c:2", "b:3"])
            b.actionConfirm()
            tryCompare(b, "hiddenCount", 2, 90000)
            verify(!Globals.popupActive)
        }

        // Asked for while it is up, a popup comes back after its own hide.
        function test_againWhileShown() {
            const popup = make("p")
            popup.show({titleText: "one"})
            waitShows(1)
            compare(popup.show({titleText: "two"}), true)
            compare(popup.titleText, "one")
            compare(queueTitles(), ["two"])
            popup.hide()
            waitShows(2)
            compare(shows, ["p:one", "p:two"])
            compare(popup.hiddenCount, 1)
        }

        // Requests made during a show or a hide wait too.
        function test_requestDuringTransitions_data() {
            return [
                {tag: "during the show", during: "show"},
                {tag: "during the hide", during: "hide"},
            ]
        }

        function test_requestDuringTransitions(data) {
            const a = make("a")
            const b = make("b")
            a.show({titleText: "first"})
            if (data.during === "hide") {
                waitShows(1)
                a.hide()
            }
            compare(b.show({titleText: "waiting"}), true)
            compare(b.state, "Hidden")
            if (data.during === "show") {
                waitShows(1)
                a.hide()
            }
            tryCompare(b, "shownCount", 1, 90000)
            compare(shows, ["a:first", "b:waiting"])
        }

        function test_survivesClosing_data() {
            return [
                {tag: "device removed", raise: function () { TSDevices.currentRemoved() }},
                {tag: "inactivity lock", raise: function () { Globals.killPopups() }},
            ]
        }

        function test_survivesClosing(data) {
            const a = make("a")
            const b = make("b")
            const c = make("c")
            a.show({titleText: "up"})
            b.show({titleText: "1"})
            c.show({titleText: "2"})
            waitShows(1)
            data.raise()
            compare(queueTitles(), ["2", "1"])
            waitShows(2)
            compare(shows, ["a:up", "b:1"])
            // A request that shows after the signal is not closed by it.
            compare(b.state, "Shown")
            b.actionConfirm()
            waitShows(3)
            compare(shows, ["a:up", "b:1", "c:2"])
        }

        // A sequenced popup's confirm leaves the queue to its callbacks; a
        // cancel of it serves the queue.
        function test_sequenced_data() {
            return [
                {tag: "confirm waits", act: function (p) { p.actionConfirm() }, served: false},
                {tag: "cancel serves", act: function (p) { p.actionCancel() }, served: true},
            ]
        }

        function test_sequenced(data) {
            const a = make("a")
            const b = make("b")
            a.show({titleText: "step", sequenced: true})
            b.show({titleText: "later"})
            waitShows(1)
            data.act(a)
            tryCompare(a, "hiddenCount", 1, 90000)
            if (data.served) {
                waitShows(2)
            } else {
                compare(b.state, "Hidden")
                compare(queueTitles(), ["later"])
                // The next completed hide without the flag serves it.
                a.show({titleText: "next step"})
                waitShows(2)
                a.hide()
                waitShows(3)
            }
            compare(shows[shows.length - 1], "b:later")
        }

        // A callback that opens a popup sees it shown at once; the waiting
        // request comes after that one.
        function test_callbackOpensPopup() {
            const a = make("a")
            const b = make("b")
            const c = make("c")
            a.show({titleText: "up", confirmCallback: function () { b.show({titleText: "from callback"}) }})
            c.show({titleText: "waiting"})
            waitShows(1)
            a.actionConfirm()
            waitShows(2)
            compare(shows, ["a:up", "b:from callback"])
            compare(queueTitles(), ["waiting"])
            b.hide()
            waitShows(3)
            compare(shows, ["a:up", "b:from callback", "c:waiting"])
        }

        // A vetoed show hands the screen to the request that waited longest,
        // which shows, rather than sending it to the back of the queue with
        // nothing on screen.
        function test_vetoServesOldest_data() {
            return [
                {tag: "show condition", config: {titleText: "vetoed", showConditionFunction: function () { return false }}},
                {tag: "beforeShow", hook: function () { return false }, config: {titleText: "vetoed"}},
                {tag: "show condition throws", config: {titleText: "vetoed",
                    showConditionFunction: function () { throw new Error("broken condition") }}, logged: true},
            ]
        }

        function test_vetoServesOldest(data) {
            const a = make("a")
            const v = make("v")
            const b = make("b")
            const c = make("c")
            v.showHook = data.hook || null
            a.show({titleText: "up"})
            v.show(data.config)
            b.show({titleText: "1"})
            c.show({titleText: "2"})
            waitShows(1)
            a.actionConfirm()
            waitShows(2)
            compare(shows, ["a:up", "b:1"])
            compare(v.state, "Hidden")
            verify(Globals.popupActive)
            compare(queueTitles(), ["2"])
            b.actionConfirm()
            waitShows(3)
            compare(shows, ["a:up", "b:1", "c:2"])
            compare(TSApplication.callsOf("debugLog").filter(function (c) {
                return String(c[1]).indexOf("broken condition") >= 0 }).length, data.logged ? 1 : 0)
        }

        // Several vetoed requests in a row: the first that may show does.
        function test_vetoesInARow() {
            const a = make("a")
            const v = make("v")
            const w = make("w")
            const b = make("b")
            const no = function () { return false }
            a.show({titleText: "up"})
            v.show({showConditionFunction: no})
            w.show({showConditionFunction: no})
            b.show({titleText: "1"})
            waitShows(1)
            a.hide()
            waitShows(2)
            compare(shows, ["a:up", "b:1"])
            compare(Globals.popupQueue.length, 0)
        }

        // A vetoed show with nothing waiting leaves nothing held.
        function test_vetoAlone() {
            const v = make("v")
            compare(v.show({showConditionFunction: function () { return false }}), undefined)
            compare(v.state, "Hidden")
            verify(!v.visible)
            verify(!Globals.popupActive)
            verify(Globals.allowAnyTSButtons)
            compare(Globals.currentPopup, null)
        }

        // A popup that answers itself in beforeShow (a message the user
        // asked never to see again): its confirm runs at once, and the
        // oldest waiting request shows; if the confirm opened a popup, that
        // one shows and the request waits for it.
        function test_answeredInBeforeShow_data() {
            return [
                {tag: "nothing opened", opens: false, expected: ["a:up", "b:1"], queue: []},
                {tag: "confirm opens a popup", opens: true, expected: ["a:up", "d:opened"], queue: ["1"]},
            ]
        }

        function test_answeredInBeforeShow(data) {
            const a = make("a")
            const n = make("n")
            const b = make("b")
            const d = make("d")
            let confirmed = 0
            let activeAtConfirm
            n.showHook = function () {
                n.actionConfirm()
                return false
            }
            a.show({titleText: "up"})
            n.show({titleText: "never again", confirmCallback: function () {
                ++confirmed
                activeAtConfirm = Globals.popupActive
                if (data.opens)
                    d.show({titleText: "opened"})
            }})
            b.show({titleText: "1"})
            waitShows(1)
            a.actionConfirm()
            waitShows(2)
            compare(confirmed, 1)
            compare(activeAtConfirm, false)
            compare(shows, data.expected)
            compare(queueTitles(), data.queue)
            verify(Globals.popupActive)
            if (data.opens) {
                d.hide()
                waitShows(3)
                compare(shows[2], "b:1")
            }
        }

        // initPopup and popupInit run for each registry request, also a
        // queued one (the popup still holds its previous configuration),
        // and not again when the request is served.
        function test_initHooks() {
            const popup = make("p")
            Globals.popupGeneric("p", {titleText: "one"})
            Globals.popupGeneric("p", {titleText: "two"})
            compare(popup.inits, ["initPopup:one", "popupInit:one", "initPopup:one", "popupInit:one"])
            waitShows(1)
            popup.hide()
            waitShows(2)
            compare(popup.titleText, "two")
            compare(popup.inits.length, 4)
            // Nor for a direct show.
            popup.hide()
            tryCompare(popup, "hiddenCount", 2, 90000)
            popup.show(false)
            waitShows(3)
            compare(popup.inits.length, 4)
        }

        // A request for a popup not loaded yet shows once it registers.
        function test_requestBeforeRegistering() {
            const config = {titleText: "early"}
            compare(Globals.popupGeneric("late", config), undefined)
            const popup = make("late")
            tryCompare(popup, "shownCount", 1, 90000)
            compare(popup.titleText, "early")
        }
    }
}
