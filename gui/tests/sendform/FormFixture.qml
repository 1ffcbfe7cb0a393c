import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendlogic"

// The program's send form on the send logic's fixture: the same currency
// and wallet rows, opened through the popup registry as the program opens
// it, with the harness's stand-ins for every other popup.
SendFixture {
    id: fx

    formMaker: Component {
        PopupSend3 {
            transitionDelayMs: 20
        }
    }

    // The bridge as the main window publishes it, fresh for each test.
    property var bridge: null

    Component {
        id: bridgeComponent
        TransactionGenerator {}
    }

    function reset() {
        if (bridge)
            bridge.destroy()
        bridge = bridgeComponent.createObject(fx)
        Globals.transactionGenerator = bridge
        resetForm()
    }

    function part(name) {
        return form.parts[name]
    }

    function errorOf(field) {
        for (let i = 0; i < field.children.length; ++i) {
            if (field.children[i].objectName === "errorField")
                return field.children[i].visible ? field.children[i].text : ""
        }
        return ""
    }

    // The stand-in popup under `id` (loaded on demand) and its shows.
    function popup(id) {
        const shown = Globals.popups[id]
        return shown && shown !== form ? shown : null
    }

    function shows(id) {
        const shown = popup(id)
        if (!shown || !shown.calls)
            return []
        return shown.callsOf("show").map(function (call) { return call.args[0] })
    }

    function lastShow(id) {
        const all = shows(id)
        return all.length > 0 ? all[all.length - 1] : null
    }

    // The fee price inside the fee map's range, so that no fee warning asks.
    function setFeeRange(low, high, price) {
        form.fees.feeMap = {low: amount(low), recommended: amount(low), high: amount(high), base: amount("0"), valid: 1}
        form.vars.transactionCost.number = amount(price)
    }

    // The user answers the stand-in shown last under `id`: the callback
    // runs as it closes, and the buttons are given back after it, as the
    // popup base ends a hide.
    function answer(id, which, args) {
        const config = lastShow(id)
        const callback = config[which]
        popup(id).hide(function () {
            if (typeof callback === "function")
                callback.apply(null, args || [])
        })
        Globals.allowAnyTSButtons = true
    }

    // Every stand-in's shows, in the order they came.
    function allShows() {
        let all = []
        for (const id in Globals.popups) {
            const shown = Globals.popups[id]
            if (shown === form || !shown || !shown.calls)
                continue
            for (const call of shown.calls) {
                if (call.name === "show")
                    all.push(id)
            }
        }
        return all
    }
}
