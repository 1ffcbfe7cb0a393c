import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Globals' popup registry with the main window's loaders played by stand-in
// popups that record their calls: opening by id, loading on demand, queueing
// behind a shown popup, the openers' configurations, the alert texts of the
// update server's severities and the object-assign helper.
TestCase {
    id: testCase
    name: "PopupRegistry"

    PopupHost {
        id: host
    }

    function init() {
        // A window whose loaders have not finished: nothing registered.
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        host.forceLoads = []
    }

    function showConfig(popup, index) {
        return popup.callsOf("show")[index === undefined ? 0 : index].args[0]
    }

    function test_alertDefaults_data() {
        return [
            {tag: "title only", config: {titleText: "T"}, button: "OK"},
            {tag: "own button", config: {titleText: "T", okButtonText: "Fine"}, button: "Fine"},
        ]
    }

    function test_alertDefaults(data) {
        const alert = host.load("alert")
        const copy = JSON.stringify(data.config)
        compare(Globals.popupAlert(data.config), alert)
        compare(showConfig(alert).okButtonText, data.button)
        compare(showConfig(alert).titleText, "T")
        // The caller's map is left as it was.
        compare(JSON.stringify(data.config), copy)
        verify(showConfig(alert) !== data.config)
    }

    function test_openers_data() {
        return [
            {tag: "confirm", open: function (c) { return Globals.popupConfirm(c) }, id: "confirm", button: "Confirm"},
            {tag: "password", open: function (c) { return Globals.popupPassword(c) }, id: "password",
             same: true},
            {tag: "input", open: function (c) { return Globals.popupInput(c) }, id: "inputGeneric", same: true},
        ]
    }

    function test_openers(data) {
        const popup = host.load(data.id)
        const config = {titleText: "T"}
        compare(data.open(config), popup)
        if (data.same) {
            // Passed on as it is.
            compare(showConfig(popup), config)
            compare(showConfig(popup).okButtonText, undefined)
        } else {
            compare(showConfig(popup).okButtonText, data.button)
            compare(config.okButtonText, undefined)
        }
    }

    function test_newWalletQuery() {
        const popup = host.load("newWallet")
        Globals.popupNewWallet(true, false, {titleText: "T"})
        compare(JSON.stringify(showConfig(popup).query), JSON.stringify({privateKeyImport: true, currencySelect: false}))
        compare(showConfig(popup).titleText, "T")
        // A query of the caller's replaces the whole default query.
        const own = {query: {walletType: 5}}
        Globals.popupNewWallet(true, false, own)
        compare(JSON.stringify(showConfig(popup, 1).query), JSON.stringify({walletType: 5}))
        compare(JSON.stringify(own), JSON.stringify({query: {walletType: 5}}))
    }

    function test_openWhileAnotherShows() {
        const confirm = host.load("confirm")
        const alert = host.load("alert")
        Globals.popupConfirm({titleText: "first"})
        verify(confirm.shown)
        compare(Globals.currentPopup.thisObj, confirm)
        const returned = Globals.popupAlert({titleText: "second"})
        compare(returned, alert)
        verify(!alert.shown)
        compare(Globals.popupQueue.length, 1)
        compare(Globals.popupQueue[0].thisObj, alert)
        compare(Globals.popupQueue[0].paramObject.titleText, "second")
        // Initialised at once all the same, show first.
        compare(alert.calls.map(function (c) { return c.name }), ["show", "initPopup", "popupInit"])
        // Its turn comes when the first one hides.
        confirm.hide()
        verify(alert.shown)
        compare(alert.config.titleText, "second")
        compare(Globals.popupQueue.length, 0)
    }

    function test_requestBeforeLoading() {
        const config = {titleText: "early"}
        compare(Globals.popupGeneric("receive", config), undefined)
        compare(host.forceLoads, ["receive"])
        // The window loaded it at once; the request was served once.
        const receive = Globals.popups["receive"]
        verify(receive)
        compare(receive.callsOf("show").length, 1)
        compare(showConfig(receive), config)
        compare(Globals._waitingForPopup, "")
        compare(Globals._waitingForPopupConfig, null)
        // Registering the loaded popup once more serves nothing again.
        Globals.popupAvailable("receive", receive)
        compare(receive.callsOf("show").length, 1)
        // Now registered: no second load.
        compare(Globals.popupGeneric("receive", config), receive)
        compare(host.forceLoads, ["receive"])
    }

    function test_onlyOneRequestWaits() {
        // No loader has these ids: the requests wait, the later one replacing
        // the earlier, and neither shows when its popup registers late.
        compare(Globals.popupGeneric("later1", {n: 1}), undefined)
        compare(Globals.popupGeneric("later2", {n: 2}), undefined)
        compare(host.forceLoads, ["later1", "later2"])
        compare(Globals._waitingForPopup, "later2")
        const first = host.load("alert")
        Globals.popupAvailable("later1", first)
        compare(first.callsOf("show").length, 0)
        const second = host.load("confirm")
        Globals.popupAvailable("later2", second)
        compare(second.callsOf("show").length, 1)
        compare(showConfig(second).n, 2)
    }

    function test_secondRegistrationReplaces() {
        const first = host.load("alert")
        const second = host.load("alert")
        verify(first !== second)
        compare(Globals.popupAlert({}), second)
        compare(first.callsOf("show").length, 0)
    }

    function test_prototypeNamesAreNoPopups() {
        compare(Globals.popupGeneric("toString", {}), undefined)
        compare(host.forceLoads, ["toString"])
    }

    function test_severities_data() {
        return [
            {tag: "499", severity: 499, title: "INFO", button: "OK"},
            {tag: "500", severity: 500, title: "<font color=\"#FF0000\">CRITICAL ALERT</font>", button: "I ACKNOWLEDGE"},
            {tag: "501", severity: 501, title: "WARNING", button: "I ACKNOWLEDGE"},
            {tag: "502", severity: 502, title: "INFO", button: "OK"},
        ]
    }

    function test_severities(data) {
        compare(Globals.getSeverityString(data.severity), data.title)
        compare(Globals.getOkayButtonTextFromSeverity(data.severity), data.button)
    }

    function test_uniqueId() {
        compare(Globals.getUniqueId(), 0)
    }

    function test_objectAssign() {
        const target = {a: 1}
        const result = Globals.objectAssignPolyfill(target, {b: 2}, null, undefined, {a: 3})
        verify(result === target)
        compare(JSON.stringify(target), JSON.stringify({a: 3, b: 2}))
        compare(typeof Globals.objectAssignPolyfill(5, {}), "object")
    }

    function test_objectAssignRejectsNoTarget_data() {
        return [{tag: "null", target: null}, {tag: "undefined", target: undefined}]
    }

    function test_objectAssignRejectsNoTarget(data) {
        let error = null
        try {
            Globals.objectAssignPolyfill(data.target, {a: 1})
        } catch (e) {
            error = e
        }
        verify(error instanceof TypeError)
        compare(error.message, "Cannot convert undefined or null to object")
    }
}
