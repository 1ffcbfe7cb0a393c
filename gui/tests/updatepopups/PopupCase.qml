import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the tables of this folder share: the main window with the popup
// under test registered under its id (the other ids are the host's
// stand-ins, so the alerts and questions a popup opens are recorded), the
// request's callbacks writing into `events`, and the steps a user takes.
HarnessCase {
    id: popupCase
    when: windowShown

    // Set by the file: the popup's component and its id.
    property Component component: null
    property string popupId: ""
    // The popup base's 250 ms are tested there; these tables need the
    // order of events only.
    property real delayMs: 40

    property var popup: null
    property var events: []

    // The main window the popups cover.
    readonly property alias frame: mainFrame

    PopupFrame {
        id: mainFrame
    }

    function initTestCase() {
        frame.activate()
        tryVerify(function () { return frame.active }, 90000)
    }

    function init() {
        frame.reset()
        popup = frame.host.add(component, popupId, {transitionDelayMs: delayMs})
        frame.made = [popup]
        events = []
        TestSupport.clearOpenedUrls()
        TestSupport.clearNetworkRequests()
        TSApplication.clearCalls()
        initMore()
    }

    // A file's own steps before and after each test.
    function initMore() {}
    function cleanupMore() {}

    function cleanup() {
        cleanupMore()
        if (popup.state === "Shown")
            popup.hide(null, true)
        tryVerify(function () { return !popupCase.popup.visible && Globals.allowAnyTSButtons }, 90000)
        frame.clear()
        popup = null
        frame.host.forceLoads = []
    }

    function note(name) {
        return function () { popupCase.events = popupCase.events.concat([name]) }
    }

    // A request whose callbacks write into events, with the keys given.
    function recorded(config) {
        const all = {
            confirmCallback: function (first) {
                popupCase.events = popupCase.events.concat(["confirm" + (first === undefined ? "" : ":"
                                                                                 + JSON.stringify(first))])
            },
            closeCallback: note("close"),
            anyCallback: note("any")
        }
        for (const key in config || {})
            all[key] = config[key]
        return all
    }

    // Opens a request through the registry and waits until it is up and
    // its buttons answer.
    function openUp(config) {
        compare(Globals.popupGeneric(popupId, config), popup)
        tryVerify(function () { return popupCase.popup.visible && popupCase.popup.state === "Shown"
                                       && Globals.allowAnyTSButtons }, 90000)
        return popup
    }

    function closed() {
        tryVerify(function () { return !popupCase.popup.visible && Globals.allowAnyTSButtons }, 90000)
    }

    function clickBeside() {
        click(frame.content, 20, 20)
    }

    // The stand-in of `id` that the registry loaded, or null.
    function standIn(id) {
        const shown = Globals.popups[id]
        return shown === undefined ? null : shown
    }

    // The configurations the stand-in of `id` was shown with, oldest first.
    function shownConfigs(id) {
        const other = standIn(id)
        return other ? other.callsOf("show").map(function (call) { return call.args[0] }) : []
    }
}
