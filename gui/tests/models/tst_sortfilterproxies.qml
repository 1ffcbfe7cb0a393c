import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The filtering proxies as lists declare them. The source is a ListModel:
// the proxies read any model through its role names, and QML's own model
// needs nothing registered for the test; amounts, dates and the source's
// role lists are the C++ tests' part (app/models/tests).
Item {
    id: root

    ListModel {
        id: wallets
        ListElement { name: "c"; parentName: "BTC" }
        ListElement { name: "a"; parentName: "ETH" }
        ListElement { name: "b"; parentName: "BTC" }
    }

    // sortRoles written before sourceModel, in the order a list declares
    // them: the names wait for the source.
    TSSortMultiFilterProxyModel {
        id: declared
        sortRoles: ["parentName", "name"]
        sortOrders: [0, 1]
        sourceModel: wallets
    }

    // A source bound after the proxy was complete.
    TSSortMultiFilterProxyModel {
        id: late
        sortRoles: ["parentName"]
    }

    TSSortMultiLayerFilterProxyModel {
        id: layered
        sortRoles: ["name"]
        sortAscending: false
        multiFilter: ({"type": "OR", "filter": [{"parentName": "ETH"}, {"name": "^c"}]})
        sourceModel: wallets
    }

    TestCase {
        name: "SortFilterProxies"

        function names(proxy) {
            var out = []
            for (var row = 0; row < proxy.rowCount(); ++row)
                out.push(proxy.dataFromRow(row, "name"))
            return out
        }

        function test_sortRolesBeforeTheSource() {
            // Parent names ascending, names descending within one.
            compare(names(declared), ["c", "b", "a"])
            compare(declared.sortRoles, ["parentName", "name"])

            late.sourceModel = wallets
            compare(names(late), ["c", "b", "a"])
        }

        function test_followsTheSource() {
            wallets.append({"name": "d", "parentName": "BTC"})
            compare(names(declared), ["d", "c", "b", "a"])
            compare(names(layered), ["c", "a"])
            wallets.remove(3)
            compare(names(declared), ["c", "b", "a"])
        }

        function test_filtersWrittenFromQml() {
            declared.multiFilter = {"parentName": "BTC"}
            compare(names(declared), ["c", "b"])
            compare(declared.multiFilter, {"parentName": "BTC"})
            declared.multiFilterList = [{"name": "a"}, {"name": "b"}]
            declared.orFilter = true
            declared.invalidate()
            compare(names(declared), ["b", "a"])
            declared.orFilter = false
            declared.multiFilter = {}
            compare(names(declared), ["c", "b", "a"])
            compare(declared.itemObject(0, ["name"]), {"name": "c"})
        }

        function test_unknownNames() {
            compare(declared.dataFromRow(0, "nope"), undefined)
            compare(declared.roleForName("nope"), -1)
            compare(declared.roleForName("parentName") >= 0, true)
        }
    }
}
