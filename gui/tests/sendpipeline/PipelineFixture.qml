import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendlogic"

// The send form of the send logic tests with what a whole attempt needs:
// pressing Send on a filled form, the popups the pipeline opened (the
// harness's stand-ins record them) and answering them as the user would.
SendFixture {
    id: pipeline

    property var testCase: null

    // The bridge as the main window publishes it, a fresh one for each
    // test: no callback of an earlier form waits in it.
    property var bridge: null

    Component {
        id: bridgeComponent
        TransactionGenerator {}
    }

    function reset() {
        if (bridge)
            bridge.destroy()
        bridge = bridgeComponent.createObject(pipeline)
        Globals.transactionGenerator = bridge
        resetForm()
    }

    function part(name) {
        return form.parts[name]
    }

    function send() {
        return form.scripts.send()
    }

    function errorOf(field) {
        const shown = testCase.findChild(field, "errorField")
        return shown ? shown.text : ""
    }

    // Every popup of the registry but the form, with its `show` calls.
    function shows(id) {
        const popup = Globals.popups[id]
        if (!popup || popup === form || !popup.calls)
            return []
        return popup.callsOf("show").map(function (call) { return call.args[0] })
    }

    function lastShow(id) {
        const all = shows(id)
        return all.length > 0 ? all[all.length - 1] : null
    }

    function waitShow(id, count) {
        const wanted = count === undefined ? 1 : count
        testCase.tryVerify(function () { return shows(id).length >= wanted }, 90000, id + " shown")
        return lastShow(id)
    }

    // The user answers the popup shown last under `id`: it closes, then its
    // callback runs, as the popup base does.
    function answer(id, which, args) {
        const popup = Globals.popups[id]
        const config = lastShow(id)
        popup.hide()
        const callback = config[which]
        if (typeof callback === "function")
            callback.apply(null, args || [])
    }

    function confirm(id, args) {
        answer(id, "confirmCallback", args)
    }

    function cancel(id) {
        answer(id, "closeCallback")
    }

    // Opens the form, fills it and sets the fee price inside the fee map's
    // range, so that no fee warning asks.
    function fill(type, query, destination, amountText, address) {
        openShown(testCase, type, query, undefined, address)
        part("manualMode").checked = true
        part("toField").changeValueTo(destination)
        part("amtField").changeValueTo(amountText)
    }

    function setFeeRange(low, high, price) {
        form.fees.feeMap = {low: amount(low), recommended: amount(low), high: amount(high), base: amount("0"), valid: 1}
        form.vars.transactionCost.number = amount(price)
    }

    function press() {
        form.pressSend()
    }

    function calls(name) {
        return TSTransactions.callsOf(name)
    }
}
