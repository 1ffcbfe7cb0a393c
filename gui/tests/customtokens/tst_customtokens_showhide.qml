import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The show/hide page: sections in group order, the name search, the rule
// that keeps a network on while a token of it is, switching, custom
// network labels and the pending states dropped on showing.
HarnessCase {
    name: "ShowHideCurrency"
    when: windowShown
    visible: true
    width: 900
    height: 1600

    property var page: null
    readonly property int ethToken: 0x23000011
    readonly property int myNet: 0x1020001
    readonly property int myNetToken: 0x23020001

    PopupHost { id: popupHost }

    Item {
        id: holder
        width: 800
        height: 1500
    }

    Component {
        id: pageComponent
        TSShowHideCurrency { anchors.fill: parent }
    }

    function row(type, parentType, name, group, parentName, on, extra) {
        const r = {type: type, parentType: parentType, name: name, group: group, parentName: parentName,
                   isEnabled: on, newEnabled: on, childrenNewEnabled: false}
        for (const key in extra || {})
            r[key] = extra[key]
        r.groupName = "A" + String.fromCharCode(group) + name
        return r
    }

    function rows() {
        return [
            row(TSInfo.WT_ethereum, TSInfo.WT_ethereum, "Ethereum", TSInfo.WG_Base, "Ethereum", true,
                {childrenNewEnabled: true}),
            row(TSInfo.WT_bitCoin, TSInfo.WT_bitCoin, "Bitcoin", TSInfo.WG_Base, "Bitcoin", true),
            row(TSInfo.WT_tron, TSInfo.WT_tron, "tron", TSInfo.WG_Base, "tron", false),
            row(TSInfo.WT_polygon, TSInfo.WT_polygon, "Polygon", TSInfo.WG_Base, "Polygon", false),
            row(myNetToken, myNet, "My coin", TSInfo.WG_CustomNetworkCustom, "My net", false),
            row(myNet, myNet, "My net", TSInfo.WG_CustomNetwork, "Ethereum", false),
            row(ethToken, TSInfo.WT_ethereum, "Dai", TSInfo.WG_EthCustom, "Ethereum", true),
            row(0x21000001, TSInfo.WT_ethereum, "Tether", TSInfo.WG_Token, "Ethereum", false),
            row(0x23002001, TSInfo.WT_polygon, "Pol token", TSInfo.WG_PolygonCustom, "Polygon", false),
        ]
    }

    function build(data) {
        if (page)
            page.destroy()
        TSCurrencies.numericRoles = ["type", "parentType", "group"]
        TSCurrencies.setRows(data === undefined ? rows() : data)
        TSCurrencies.clearCalls()
        page = pageComponent.createObject(holder)
        verify(page)
        const list = findChild(page, "list")
        const all = TSCurrencies.rowCount()
        tryVerify(function () { return shown().filter(function (t) { return t[0] !== "#" }).length === all }, 90000)
        return list
    }

    function cleanupTestCase() {
        if (page)
            page.destroy()
    }

    // What the list shows, top to bottom: section titles as "# title" and
    // the rows' labels.
    function shown() {
        const list = findChild(page, "list")
        const items = []
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible)
                continue
            if (child.objectName === "delSection")
                items.push({y: child.y, text: "# " + findChild(child, "delegateText").text, z: 0})
            else if (child.objectName === "del")
                items.push({y: child.y, text: findChild(child, "elementCheckbox").label, z: 1})
        }
        items.sort(function (a, b) { return a.y - b.y || a.z - b.z })
        return items.map(function (item) { return item.text })
    }

    function checkbox(label) {
        const list = findChild(page, "list")
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.objectName !== "del")
                continue
            const box = findChild(child, "elementCheckbox")
            if (box.label === label)
                return box
        }
        fail("no row " + label)
    }

    function test_sections() {
        build()
        compare(shown(), ["# Core Currencies", "Bitcoin", "Ethereum", "Polygon", "tron",
                          "# Core Ethereum Tokens", "Tether",
                          "# Ethereum Custom Tokens", "Dai",
                          "# Polygon Custom Tokens", "Pol token",
                          "# Custom Networks", "My net (Ethereum Network)",
                          "# Custom Networks Tokens", "My coin (My net Network)"])
    }

    function test_sectionTitles_data() {
        return [
            {tag: "0", section: "0", title: "Core Currencies"},
            {tag: "16", section: "16", title: "BNB Beacon Chain Custom Tokens"},
            {tag: "27", section: "27", title: "Tron Test Custom Tokens"},
            {tag: "29", section: "29", title: "Custom Networks Tokens"},
            {tag: "30", section: "30", title: "UNKNOWN (30)"},
        ]
    }

    function test_sectionTitles(data) {
        if (!page)
            build()
        compare(page.sectionTitle(data.section), data.title)
    }

    function test_search_data() {
        return [
            {tag: "case", query: "BIT", rows: ["Bitcoin"]},
            {tag: "anywhere", query: "oke", rows: ["Pol token"]},
            {tag: "regular expression", query: "^p.l", rows: ["Polygon", "Pol token"]},
            {tag: "parent name not searched", query: "My net", rows: ["My net (Ethereum Network)"]},
            {tag: "invalid pattern", query: "(", rows: []},
            {tag: "empty", query: "", rows: null},
        ]
    }

    function test_search(data) {
        build()
        const all = shown().filter(function (t) { return t[0] !== "#" })
        const field = findChild(page, "searchField")
        field.value = data.query
        field.searchQuery(data.query)
        const expected = data.rows === null ? all : data.rows
        tryVerify(function () {
            return JSON.stringify(shown().filter(function (t) { return t[0] !== "#" })) === JSON.stringify(expected)
        }, 90000)
    }

    function test_networkWithTokensOnDisabled() {
        build()
        const eth = checkbox("Ethereum")
        verify(!eth.enabled)
        compare(eth.disabledTooltip, "You must disable Ethereum tokens first!")
        verify(checkbox("Dai").enabled)
        verify(checkbox("Bitcoin").enabled)
        // A click on the row does nothing.
        const del = eth.parent
        click(del)
        compare(TSCurrencies.callsOf("applyNewEnabled").length, 0)
        mouseMove(del, 5, 5)
        const tip = findChild(del, "disabledTip")
        tryVerify(function () { return tip.showCondition }, 90000)
        compare(tip.context, "You must disable Ethereum tokens first!")
    }

    function test_tokenSwitchesNetworkOn() {
        build()
        const token = checkbox("Pol token")
        click(token.parent)
        compare(TSCurrencies.callsOf("setData").map(function (c) { return [c[0], c[1], c[2]] }),
                [[TSCurrencies.indexOf("type", 0x23002001), true, "newEnabled"]])
        compare(TSCurrencies.callsOf("applyNewEnabled").length, 1)
        compare(TSCurrencies.dataFromRow(TSCurrencies.indexOf("type", TSInfo.WT_polygon), "isEnabled"), true)
        compare(TSCurrencies.dataFromRow(TSCurrencies.indexOf("type", 0x23002001), "isEnabled"), true)
        // Shown again: the network is on and locked.
        page.visible = false
        page.visible = true
        tryVerify(function () { return checkbox("Polygon").checked && !checkbox("Polygon").enabled }, 90000)
    }

    function test_switchOff() {
        build()
        click(checkbox("Bitcoin").parent)
        compare(TSCurrencies.dataFromRow(TSCurrencies.indexOf("type", TSInfo.WT_bitCoin), "isEnabled"), false)
    }

    function test_pendingDroppedOnShowing() {
        build()
        page.visible = false
        // Another screen leaves Bitcoin pending off.
        TSCurrencies.setData(TSCurrencies.index(TSCurrencies.indexOf("type", TSInfo.WT_bitCoin), 0), false,
                             TSCurrencies.roleForName("newEnabled"))
        TSCurrencies.clearCalls()
        page.visible = true
        compare(TSCurrencies.callsOf("resetNewEnabled").length, 1)
        compare(TSCurrencies.dataFromRow(TSCurrencies.indexOf("type", TSInfo.WT_bitCoin), "newEnabled"), true)
        tryVerify(function () { return checkbox("Bitcoin").checked }, 90000)
        compare(TSCurrencies.callsOf("applyNewEnabled").length, 0)
    }
}
