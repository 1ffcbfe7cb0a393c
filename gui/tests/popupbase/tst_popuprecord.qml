import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The popup configuration record: the reset to the defaults before every
// configuration, the keys copied and those ignored, the noButtons rule, the
// once-only guard of confirm and cancel, the order of the callbacks for
// each way a popup ends, and callbacks that throw.
Item {
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    HarnessCase {
        id: testCase
        name: "PopupRecord"
        when: windowShown

        property var events: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            // The order of events is what counts here; tests that act
            // within a completion delay keep the program's delay.
            frame.transitionDelayMs = 50
            events = []
            TSApplication.clearCalls()
        }

        function cleanup() {
            frame.clear()
        }

        function note(name) {
            return function () {
                const args = Array.prototype.slice.call(arguments).filter(function (a) { return a !== undefined })
                testCase.events = testCase.events.concat([args.length ? name + ":" + args.join(",") : name])
            }
        }

        function recorded(extra) {
            const config = {
                titleText: "T",
                confirmCallback: note("confirm"),
                closeCallback: note("close"),
                anyCallback: note("any"),
                hiddenCallback: note("hidden")
            }
            const keys = Object.keys(extra || {})
            for (let i = 0; i < keys.length; ++i)
                config[keys[i]] = extra[keys[i]]
            return config
        }

        function showUp(popup, config) {
            const before = popup.shownCount
            popup.show(config === undefined ? {} : config)
            tryCompare(popup, "shownCount", before + 1, 90000)
        }

        function hideAway(popup) {
            const before = popup.hiddenCount
            popup.hide()
            tryCompare(popup, "hiddenCount", before + 1, 90000)
        }

        // The values the configuration properties hold.
        function values(popup) {
            return {
                popupId: popup.popupId, titleText: popup.titleText, bodyText: popup.bodyText,
                okButtonText: popup.okButtonText, okButtonIconText: popup.okButtonIconText,
                cancelButtonText: popup.cancelButtonText, inverted: popup.inverted, closable: popup.closable,
                noButtons: popup.noButtons, queryAddress: popup.queryAddress,
                queryDisplayAddress: popup.queryDisplayAddress, queryAmount: popup.queryAmount,
                queryString: popup.queryString, sequenced: popup.sequenced, timedConfirm: popup.timedConfirm,
                contextualHelpUrl: popup.contextualHelpUrl, surviveDisconnect: popup.surviveDisconnect,
                neverShowWithoutConfirm: popup.neverShowWithoutConfirm, titleImage: popup.titleImage,
                hasBeenClicked: popup.hasBeenClicked, query: JSON.stringify(popup.query)
            }
        }

        readonly property var defaults: ({
            popupId: "", titleText: "", bodyText: "", okButtonText: "Confirm", okButtonIconText: "",
            cancelButtonText: "Cancel", inverted: false, closable: true, noButtons: false, queryAddress: "",
            queryDisplayAddress: "", queryAmount: "", queryString: "", sequenced: false, timedConfirm: false,
            contextualHelpUrl: "", surviveDisconnect: false, neverShowWithoutConfirm: false, titleImage: "",
            hasBeenClicked: false, query: "{}"
        })

        function test_beforeFirstConfiguration() {
            const popup = frame.make("rec")
            const expected = JSON.parse(JSON.stringify(defaults))
            expected.okButtonText = ""
            expected.cancelButtonText = ""
            compare(values(popup), expected)
            compare(typeof popup.confirmCallback, "function")
            compare(popup.showConditionFunction(), true)
        }

        // Every configuration starts from the defaults: what an earlier one
        // set is gone, whatever the new one leaves out.
        function test_resetBeforeEachConfiguration() {
            const popup = frame.make("rec")
            const full = {
                popupId: "id", titleText: "title", bodyText: "body", okButtonText: "Go", okButtonIconText: "i",
                cancelButtonText: "Back", inverted: true, closable: false, noButtons: false, queryAddress: "addr",
                queryDisplayAddress: "0xaddr", queryAmount: "12", queryString: "hint", sequenced: true,
                timedConfirm: true, contextualHelpUrl: "https://example.com", surviveDisconnect: true,
                neverShowWithoutConfirm: true, titleImage: "image://x", query: {walletType: 5},
                confirmCallback: note("confirm"), showConditionFunction: function () { return true }
            }
            showUp(popup, full)
            const shownValues = values(popup)
            const keys = Object.keys(shownValues)
            for (let i = 0; i < keys.length; ++i) {
                if (keys[i] !== "hasBeenClicked" && keys[i] !== "query")
                    compare(shownValues[keys[i]], full[keys[i]], keys[i])
            }
            compare(shownValues.query, JSON.stringify({walletType: 5}))
            popup.surviveDisconnect = false
            hideAway(popup)
            showUp(popup, {})
            compare(values(popup), defaults)
            verify(popup.confirmCallback === undefined)
        }

        function test_configurationKeys_data() {
            const inherited = Object.create({titleText: "inherited"})
            return [
                {tag: "no configuration", config: undefined, changes: {}},
                {tag: "null", config: null, changes: {}},
                {tag: "the value true", config: true, changes: {}},
                {tag: "undefined keys count as absent",
                 config: {titleText: undefined, closable: undefined, okButtonText: undefined, query: undefined},
                 changes: {}},
                {tag: "inherited keys do not count", config: inherited, changes: {}},
                {tag: "unknown keys are ignored", config: {id: 4, debug: true, limitLength: 3, neverShowAgain: true},
                 changes: {}},
                {tag: "closable false: no buttons", config: {closable: false}, changes: {closable: false, noButtons: true}},
                {tag: "explicit noButtons wins over closable false", config: {closable: false, noButtons: false},
                 changes: {closable: false}},
                {tag: "explicit noButtons while closable", config: {noButtons: true}, changes: {noButtons: true}},
                {tag: "undefined noButtons follows closable", config: {closable: false, noButtons: undefined},
                 changes: {closable: false, noButtons: true}},
                {tag: "hostile title kept as given", config: {titleText: "<b>x</b><img src=x>"},
                 changes: {titleText: "<b>x</b><img src=x>"}},
            ]
        }

        function test_configurationKeys(data) {
            const popup = frame.make("rec")
            // Something to reset first.
            showUp(popup, {titleText: "earlier", noButtons: true, query: {a: 1}, confirmCallback: function () {}})
            hideAway(popup)
            popup.show(data.config)
            compare(popup.state, "Shown")
            const expected = JSON.parse(JSON.stringify(defaults))
            const keys = Object.keys(data.changes)
            for (let i = 0; i < keys.length; ++i)
                expected[keys[i]] = data.changes[keys[i]]
            compare(values(popup), expected)
            verify(popup.confirmCallback === undefined)
            compare(popup.showConditionFunction(), true)
            tryCompare(popup, "shownCount", 2, 90000)
        }

        // The reset gives every showing a query of its own.
        function test_freshQuery() {
            const popup = frame.make("rec")
            showUp(popup, {})
            popup.query.written = true
            hideAway(popup)
            showUp(popup, {})
            compare(JSON.stringify(popup.query), "{}")
        }

        // Also while the defaults are applied: a popup that writes into the
        // query when it changes (the password prompt's hint) must not leave
        // its writing in the defaults for every later showing.
        function test_freshQueryWhileApplied() {
            const popup = frame.make("rec")
            const seen = []
            const written = function () {
                seen.push(JSON.stringify(popup.query))
                popup.query.written = true
            }
            popup.queryChanged.connect(written)
            showUp(popup, {})
            hideAway(popup)
            seen.length = 0
            showUp(popup, {})
            popup.queryChanged.disconnect(written)
            verify(seen.length > 0)
            for (let i = 0; i < seen.length; ++i)
                compare(seen[i], "{}")
        }

        function test_buttonTextDefaults_data() {
            return [
                {tag: "generic", open: function (c) { return Globals.popupGeneric("confirm", c) }, text: "Confirm"},
                {tag: "alert", open: function (c) { return Globals.popupAlert(c) }, text: "OK"},
                {tag: "confirm", open: function (c) { return Globals.popupConfirm(c) }, text: "Confirm"},
                {tag: "own text", open: function (c) { c.okButtonText = "Send"; return Globals.popupAlert(c) },
                 text: "Send"},
            ]
        }

        function test_buttonTextDefaults(data) {
            const alert = frame.make("alert")
            const confirm = frame.make("confirm")
            const popup = data.open({titleText: "T"})
            compare(popup.okButtonText, data.text)
            compare(popup.cancelButtonText, "Cancel")
            compare(popup.titleText, "T")
        }

        function test_configureWhileShown() {
            const popup = frame.make("rec")
            showUp(popup, {titleText: "shown"})
            let message = ""
            try {
                popup.setParamObject({titleText: "other"})
            } catch (error) {
                message = error.message
            }
            compare(message, "TSPopup already shown, wait for it to close! This should never happen! What are you doing?!")
            compare(popup.titleText, "shown")
        }

        // The callbacks of each ending, in order, with what the completion
        // does around them; a popup waiting in the queue shows last.
        function test_callbackOrder_data() {
            return [
                {tag: "confirm", end: function (p) { p.actionConfirm(1, "b", 3, 4, 5, 6, 7) },
                 events: ["confirm:1,b,3,4,5,6,7", "any", "hidden", "fullyHidden held", "next free"]},
                {tag: "confirm without confirmCallback", config: {confirmCallback: undefined},
                 end: function (p) { p.actionConfirm() }, events: ["any", "hidden", "fullyHidden held", "next free"]},
                {tag: "confirm, sequenced", config: {sequenced: true}, end: function (p) { p.actionConfirm() },
                 events: ["confirm", "any", "hidden", "fullyHidden held"]},
                {tag: "cancel", end: function (p) { p.actionCancel(testCase.note("first"), false, "why") },
                 events: ["first", "close:why", "any", "hidden", "fullyHidden held", "next free"]},
                {tag: "cancel keeping the queue", end: function (p) { p.actionCancel(undefined, true) },
                 events: ["close", "any", "hidden", "fullyHidden held"]},
                {tag: "Escape", end: function (p) { testCase.keyClick(Qt.Key_Escape) },
                 events: ["close", "any", "hidden", "fullyHidden held", "next free"]},
                {tag: "backdrop", end: function (p) { testCase.click(frame.content, 15, 15) },
                 events: ["close", "any", "hidden", "fullyHidden held", "next free"]},
                {tag: "device removed", end: function (p) { TSDevices.currentRemoved() },
                 events: ["hidden", "fullyHidden held", "next free"]},
                {tag: "inactivity lock", end: function (p) { Globals.killPopups() },
                 events: ["hidden", "fullyHidden held", "next free"]},
                {tag: "plain hide", end: function (p) { p.hide(testCase.note("callback")) },
                 events: ["callback", "hidden", "fullyHidden held", "next free"]},
            ]
        }

        function test_callbackOrder(data) {
            frame.transitionDelayMs = 250
            const popup = frame.make("rec")
            const next = frame.make("next")
            let firstSeen = null
            const first = function (name) {
                const inner = note(name)
                return function () {
                    if (firstSeen === null)
                        firstSeen = {active: Globals.popupActive, visible: popup.visible,
                                     backdrop: findChild(popup, "bgBlack").visible}
                    inner.apply(null, arguments)
                }
            }
            const config = {
                confirmCallback: first("confirm"),
                closeCallback: first("close"),
                anyCallback: first("any"),
                hiddenCallback: first("hidden")
            }
            const extra = Object.keys(data.config || {})
            for (let i = 0; i < extra.length; ++i)
                config[extra[i]] = data.config[extra[i]]
            // The buttons stay held until every callback and the signal
            // have run, and are free when the queue is served.
            popup.fullyHidden.connect(function () {
                testCase.events = testCase.events.concat(["fullyHidden" + (Globals.allowAnyTSButtons ? " free" : " held")])
            })
            next.showHook = function () {
                testCase.events = testCase.events.concat(["next" + (Globals.allowAnyTSButtons ? " free" : " held")])
                return true
            }
            showUp(popup, config)
            next.show({})
            data.end(popup)
            // Nothing runs before the completion.
            compare(events, [])
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, data.events)
            if (data.events.indexOf("next free") < 0)
                verify(Globals.allowAnyTSButtons)
            // Before the first callback the popup was gone and let go.
            compare(firstSeen, {active: false, visible: false, backdrop: false})
            compare(next.state, data.events.indexOf("next free") >= 0 ? "Shown" : "Hidden")
        }

        // Answered in state "Hidden" (from beforeShow, or during a hide), an
        // action runs its callbacks at once and nothing else.
        function test_actionsWhileHidden_data() {
            return [
                {tag: "confirm", act: function (p) { p.actionConfirm("x") }, events: ["confirm:x", "any"]},
                {tag: "cancel", act: function (p) { p.actionCancel(testCase.note("first"), false, "a") },
                 events: ["first", "close:a", "any"]},
            ]
        }

        function test_actionsWhileHidden(data) {
            const popup = frame.make("rec")
            showUp(popup, recorded())
            hideAway(popup)
            events = []
            // Configured again, while hidden.
            popup.setParamObject(recorded())
            Globals.popupActive = true
            data.act(popup)
            compare(events, data.events)
            verify(!Globals.popupActive)
            compare(popup.hiddenCount, 1)
        }

        // The guard: one answer per configuration.
        function test_answeredOnce_data() {
            return [
                {tag: "double confirm", act: function (p) { p.actionConfirm(); p.actionConfirm() },
                 events: ["confirm", "any", "hidden"]},
                {tag: "Return after a click", act: function (p) {
                    testCase.click(p.actionButton)
                    testCase.keyClick(Qt.Key_Return)
                 }, events: ["confirm", "any", "hidden"], clicks: 1},
                {tag: "Escape after a confirm", act: function (p) { p.actionConfirm(); testCase.keyClick(Qt.Key_Escape) },
                 events: ["confirm", "any", "hidden"]},
                {tag: "confirm after a cancel", act: function (p) { p.actionCancel(); p.actionConfirm() },
                 events: ["close", "any", "hidden"]},
                {tag: "double cancel", act: function (p) { p.actionCancel(); p.actionCancel() },
                 events: ["close", "any", "hidden"]},
            ]
        }

        function test_answeredOnce(data) {
            frame.transitionDelayMs = 250
            const popup = frame.make("rec")
            popup.onReturn = popup.actionButton.forceClick
            showUp(popup, recorded())
            data.act(popup)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, data.events)
            compare(popup.actionClicks, data.clicks || 0)
        }

        // Shown again with the configuration it holds, an answered popup
        // stays answered until it is configured anew.
        function test_reshownKeepsGuard() {
            const popup = frame.make("rec")
            showUp(popup, recorded())
            popup.actionConfirm()
            tryCompare(popup, "hiddenCount", 1, 90000)
            events = []
            popup.show(false)
            tryCompare(popup, "shownCount", 2, 90000)
            compare(popup.titleText, "T")
            popup.actionConfirm()
            popup.actionCancel()
            compare(popup.state, "Shown")
            hideAway(popup)
            compare(events, ["hidden"])
            showUp(popup, recorded())
            popup.actionConfirm()
            tryCompare(popup, "hiddenCount", 3, 90000)
            compare(events, ["hidden", "confirm", "any", "hidden"])
        }

        function test_cancelRefused() {
            const popup = frame.make("rec")
            showUp(popup, recorded({closable: false}))
            let called = false
            popup.actionCancel(function () { called = true })
            verify(!called)
            verify(!popup.hasBeenClicked)
            compare(popup.state, "Shown")
            // A confirm is accepted whatever closable says.
            popup.actionConfirm()
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, ["confirm", "any", "hidden"])
        }

        // A confirm callback that throws is logged and skips anyCallback;
        // the popup goes and the queue goes on.
        function test_confirmThrows() {
            const popup = frame.make("rec")
            const next = frame.make("next")
            showUp(popup, recorded({confirmCallback: function () { throw new Error("confirm broke") }}))
            next.show({})
            popup.actionConfirm()
            tryCompare(next, "shownCount", 1, 90000)
            compare(events, ["hidden"])
            verify(Globals.allowAnyTSButtons)
        }

        // A callback that throws no longer freezes the screen: the rest of
        // the completion runs, the buttons come back and the queue is
        // served; the error goes to the log.
        function test_throwingCallbacks_data() {
            const boom = function () { throw new Error("boom") }
            return [
                {tag: "closeCallback", config: {closeCallback: boom}, end: function (p) { p.actionCancel() },
                 events: ["hidden"]},
                {tag: "cancel's own callback", end: function (p) { p.actionCancel(boom) }, events: ["hidden"]},
                {tag: "anyCallback on cancel", config: {anyCallback: boom}, end: function (p) { p.actionCancel() },
                 events: ["close", "hidden"]},
                {tag: "hiddenCallback", config: {hiddenCallback: boom}, end: function (p) { p.actionConfirm() },
                 events: ["confirm", "any"]},
                {tag: "hide callback", end: function (p) { p.hide(boom) }, events: ["hidden"]},
                {tag: "hiddenCallback not a function", config: {hiddenCallback: "nothing"},
                 end: function (p) { p.actionCancel() }, events: ["close", "any"], message: "TypeError"},
            ]
        }

        function test_throwingCallbacks(data) {
            const popup = frame.make("rec")
            const next = frame.make("next")
            next.showHook = function () {
                testCase.events = testCase.events.concat(["next" + (Globals.allowAnyTSButtons ? " free" : " held")])
                return true
            }
            showUp(popup, recorded(data.config))
            next.show({})
            data.end(popup)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, data.events.concat(["next free"]))
            tryCompare(next, "shownCount", 1, 90000)
            verify(Globals.allowAnyTSButtons)
            const logged = TSApplication.callsOf("debugLog").filter(function (c) {
                return c[0] === TSInfo.DL_Warning && String(c[1]).indexOf(data.message || "boom") >= 0
            })
            compare(logged.length, 1)
        }

        // A show whose own completion callback throws still completes, and
        // gives the buttons back.
        function test_showCallbackThrows() {
            const popup = frame.make("rec")
            popup.show({}, function () { throw new Error("boom") })
            tryCompare(popup, "shownCount", 1, 90000)
            verify(Globals.allowAnyTSButtons)
            verify(Globals.popupActive)
            compare(TSApplication.callsOf("debugLog").length, 1)
        }
    }
}
