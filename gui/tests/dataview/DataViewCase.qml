import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the data view tables share: a fresh data view over a model the test
// gives, currency rows on the doubles, the registry's popups as stand-ins,
// and recorders of the view's signals.
HarnessCase {
    id: viewCase
    when: windowShown
    visible: true
    width: 1400
    height: 700

    property var view: null
    property var popups: popupHost
    property var signals: []

    PopupHost {
        id: popupHost
    }

    Component {
        id: viewComponent
        TSDataView {
            width: 1000
            height: 600
            onSelectGraph: (type) => viewCase.signals = viewCase.signals.concat([["selectGraph", type]])
            onDeSelectGraph: viewCase.signals = viewCase.signals.concat([["deSelectGraph"]])
            onSortSignal: (sort, a) => viewCase.signals = viewCase.signals.concat([["sortSignal", sort, a]])
            onSelectNFT: (id, nftName, icon, nftCat, busy) =>
                viewCase.signals = viewCase.signals.concat([["selectNFT", id, nftName, icon, nftCat, busy]])
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    function amount(text) {
        return valueComponent.createObject(viewCase, {stringMultiplied: text}).number
    }

    function currencyRow(type, name, ticker, extra) {
        const row = {type: type, name: name, shortName: ticker, fontTicker: ticker.toLowerCase(),
                     multiplier: amount("100000000"), totalFullAmount: amount("150000000"),
                     fiatFullAmount: amount("90000000000"), changePercent24h: 1.26, isEnabled: true,
                     parentType: type, availableCustomTypes: []}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function portfolioRows() {
        return [currencyRow(TSInfo.WT_bitCoin, "Bitcoin", "BTC"),
                currencyRow(TSInfo.WT_ethereum, "Ethereum", "ETH", {changePercent24h: -0.44}),
                currencyRow(TSInfo.WT_cardano, "Cardano", "ADA", {changePercent24h: 0})]
    }

    // The portfolio's header columns: icon, currency, network, change, value.
    property ListModel portfolioHeaders: ListModel {
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Currency"; translation: "Currency"; tableSize: 200; sort: "sortByCurrency" }
        ListElement { name: "Network"; translation: "Network"; tableSize: 200; sort: "sortByNetwork" }
        ListElement { name: "Change"; translation: "Change"; tableSize: 50; sort: "sortByChange" }
        ListElement { name: "Value"; translation: "Value"; tableSize: 200; sort: "sortByValue"; cellAlign: "right" }
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        popupHost.loadAll()
        Globals.switchView = function (view, query) {}
    }

    function resetPopups() {
        for (const id of popupHost.ids) {
            const popup = Globals.popups[id]
            if (!popup)
                continue
            popup.hide(undefined, true)
            popup.calls = []
        }
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
    }

    // A fresh data view over `model` in the given mode.
    function make(model, windowType, delegateType, props) {
        resetPopups()
        signals = []
        const settings = {inputModel: model, windowType: windowType, delegateType: delegateType}
        for (const key in props || {})
            settings[key] = props[key]
        view = createTemporaryObject(viewComponent, viewCase, settings)
        verify(view)
        return view
    }

    // The delegates the view's cells or rows hold now, in model order.
    function delegates() {
        const list = findChild(view, view.windowType === TSDataView.DisplayWindowType.TSIconView ? "gridview" : "tsList")
        const found = []
        for (let i = 0; i < list.count; ++i) {
            const cell = list.itemAtIndex(i)
            const loader = cell ? findChild(cell, view.windowType === TSDataView.DisplayWindowType.TSIconView
                                                 ? "delegateLoader" : "delegateLoaderListView") : null
            found.push(loader ? loader.item : undefined)
        }
        return found
    }

    // The configurations the registry handed to popup `id`, oldest first.
    function shownConfigs(id) {
        const popup = Globals.popups[id]
        return popup ? popup.callsOf("show").map(function (call) { return call.args[0] }) : []
    }

    // Every popup shown since the view was made, as [id, config].
    function allShown() {
        const found = []
        for (const id of popupHost.ids) {
            for (const config of shownConfigs(id))
                found.push([id, config])
        }
        return found
    }

    // Every item below `root` named `name`, depth first.
    function allNamed(root, name) {
        let found = []
        if (!root)
            return found
        if (root.objectName === name)
            found.push(root)
        const children = root.children || []
        for (let i = 0; i < children.length; ++i)
            found = found.concat(allNamed(children[i], name))
        return found
    }

    function signalsNamed(name) {
        return signals.filter(function (s) { return s[0] === name })
    }

    function cleanup() {
        mouseMove(viewCase, width - 2, height - 2)
        view = null
        References.graf = undefined
    }
}
