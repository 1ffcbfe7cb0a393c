import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The registry while popups are being made: a loader that takes on a
// request (popupLoading) and finishes later, or whose popup asks for another
// as it is made. Every request is served, in the order asked, once its popup
// registers; a request no loader takes on waits alone as before.
TestCase {
    id: testCase
    name: "PopupLoading"

    Component {
        id: standIn
        StandInPopup {}
    }

    // Plays the main window's loaders: the ids in `ids` are taken on at
    // their forced load and made when finish(id) says; `askWhileMaking`
    // maps an id to a request its popup makes as it is made.
    QtObject {
        id: loaders
        property var ids: ["receive", "send2", "walletConnect"]
        property var taken: []
        property var askWhileMaking: ({})

        function finish(id) {
            const popup = standIn.createObject(testCase, {popupId: id})
            const ask = askWhileMaking[id]
            if (ask)
                Globals.popupGeneric(ask.id, ask.config)
            Globals.popupAvailable(id, popup)
            return popup
        }
    }

    Connections {
        target: Globals
        function onForceLoad(id) {
            if (loaders.ids.indexOf(id) < 0)
                return
            Globals.popupLoading(id)
            loaders.taken = loaders.taken.concat([id])
            if (loaders.askWhileMaking[id] !== undefined)
                loaders.finish(id)
        }
    }

    function init() {
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals._loadingRequests = []
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        loaders.taken = []
        loaders.askWhileMaking = ({})
    }

    function cleanupTestCase() { init() }

    function titles(popup) {
        return popup.callsOf("show").map(function (call) { return call.args[0].titleText })
    }

    // Asked for while others are made in the background: each popup shows
    // its own requests, in the order asked, whichever is made first.
    function test_askedWhileMade_data() {
        return [
            {tag: "made in the order asked", order: ["receive", "send2"]},
            {tag: "made the other way round", order: ["send2", "receive"]}
        ]
    }

    function test_askedWhileMade(data) {
        compare(Globals.popupGeneric("receive", {titleText: "r1"}), undefined)
        compare(Globals.popupGeneric("send2", {titleText: "s1"}), undefined)
        compare(Globals.popupGeneric("receive", {titleText: "r2"}), undefined)
        compare(loaders.taken, ["receive", "send2", "receive"])
        compare(Globals._waitingForPopup, "")
        compare(Globals._loadingRequests.length, 3)
        const made = {}
        for (let i = 0; i < data.order.length; ++i)
            made[data.order[i]] = loaders.finish(data.order[i])
        compare(titles(made.receive), ["r1", "r2"])
        compare(titles(made.send2), ["s1"])
        compare(Globals._loadingRequests, [])
        // One shows, the others wait in the popups' own queue.
        compare(Globals.popupQueue.length, 2)
        // Registering again serves nothing more.
        Globals.popupAvailable("receive", made.receive)
        compare(titles(made.receive), ["r1", "r2"])
    }

    // A popup that asks for another while it is made: both are shown.
    function test_askedWhileMaking() {
        loaders.askWhileMaking = ({"send2": {id: "walletConnect", config: {titleText: "asked inside"}}})
        compare(Globals.popupGeneric("send2", {titleText: "outer"}), undefined)
        const send = Globals.popups["send2"]
        verify(send)
        compare(titles(send), ["outer"])
        compare(Globals.popups["walletConnect"], undefined)
        compare(Globals._loadingRequests.map(function (r) { return r.id }), ["walletConnect"])
        const wc = loaders.finish("walletConnect")
        compare(titles(wc), ["asked inside"])
        compare(Globals._loadingRequests, [])
    }

    // A request that no loader takes on waits alone, replaced by the next
    // such request, beside the popups being made.
    function test_unknownWaitsBesideMade() {
        Globals.popupGeneric("receive", {titleText: "r"})
        Globals.popupGeneric("noLoader1", {titleText: "n1"})
        Globals.popupGeneric("noLoader2", {titleText: "n2"})
        compare(Globals._waitingForPopup, "noLoader2")
        compare(Globals._waitingForPopupConfig.titleText, "n2")
        const receive = loaders.finish("receive")
        compare(titles(receive), ["r"])
        compare(Globals._waitingForPopup, "noLoader2")
        const late = standIn.createObject(testCase, {popupId: "noLoader2"})
        Globals.popupAvailable("noLoader2", late)
        compare(titles(late), ["n2"])
        compare(Globals._waitingForPopup, "")
    }
}
