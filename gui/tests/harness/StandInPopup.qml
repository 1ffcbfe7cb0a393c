import QtQuick
import com.quennic.tessaro 1.0

// Plays a popup of the main window for the registry and the popup buttons:
// it keeps the registry's bookkeeping as the popup base does (shows at once,
// or queues itself while another popup is shown; the next queued one shows
// when it hides) and records every call, without drawing. With
// `transitionDelayMs` above 0 it hides as the popup base does: the click
// gate closes, and after 1.1 x the delay the popup is hidden, the callback
// runs and the gate opens again; with 0 (the default) it hides at once.
Item {
    id: popup

    property string popupId
    property bool shown: false
    property var config
    property bool closable: true
    property bool hasBeenClicked: false
    property bool surviveDisconnect: false
    property int transitionDelayMs: 0
    // {name, args} of each call, oldest first.
    property var calls: []

    // Plays the send form's answer to its WalletConnect request closing:
    // held by the device (`deviceHolds`) it stays, else it goes.
    property bool deviceHolds: false

    function siteRequestClosed(then) {
        record("siteRequestClosed", [then])
        if (deviceHolds)
            return true
        hide(then, true)
        return false
    }

    function callsOf(name) {
        return calls.filter(function (call) { return call.name === name })
    }

    function record(name, args) {
        calls = calls.concat([{name: name, args: args}])
    }

    function show(config, callback) {
        record("show", [config, callback])
        const other = Globals.currentPopup && Globals.currentPopup.thisObj !== popup
        if (Globals.popupActive || other) {
            Globals.popupQueue.unshift({thisObj: popup, paramObject: config})
            return
        }
        popup.config = config
        closable = !(config && config.closable === false)
        hasBeenClicked = false
        shown = true
        Globals.currentPopup = {thisObj: popup, paramObject: config}
        Globals.popupActive = true
    }

    function hide(callback, ignoreStackPop) {
        record("hide", [callback, ignoreStackPop])
        if (!shown || hiding.running) {
            // As the popup base: whoever waits for the hiding goes on at once.
            if (typeof callback === "function")
                callback()
            return
        }
        if (transitionDelayMs > 0) {
            Globals.allowAnyTSButtons = false
            hiding.callback = callback
            hiding.ignoreStackPop = ignoreStackPop
            hiding.start()
            return
        }
        finishHide(callback, ignoreStackPop)
    }

    function finishHide(callback, ignoreStackPop) {
        shown = false
        Globals.currentPopup = null
        Globals.popupActive = false
        if (typeof callback === "function")
            callback()
        if (transitionDelayMs > 0)
            Globals.allowAnyTSButtons = true
        if (!ignoreStackPop && Globals.popupQueue.length > 0) {
            const next = Globals.popupQueue.pop()
            next.thisObj.show(next.paramObject)
        }
    }

    Timer {
        id: hiding
        property var callback
        property var ignoreStackPop
        interval: Math.trunc(1.1 * popup.transitionDelayMs)
        onTriggered: popup.finishHide(callback, ignoreStackPop)
    }

    function actionCancel(callback, ignoreStackPop, a) {
        record("actionCancel", [callback, ignoreStackPop, a])
        if (!closable || hasBeenClicked)
            return
        hasBeenClicked = true
        hide(callback, ignoreStackPop)
    }

    function initPopup() {
        record("initPopup", [])
    }

    function popupInit() {
        record("popupInit", [])
    }

    Connections {
        target: Globals
        function onKillPopups() {
            if (!popup.surviveDisconnect)
                popup.hide()
        }
    }

    Connections {
        target: TSDevices
        function onCurrentRemoved() {
            if (!popup.surviveDisconnect)
                popup.hide()
        }
    }
}
