import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The custom tokens and show/hide pages on the real back end, with the
// local HTTPS services as the node service: a contract looked up on the
// fixture device's Ethereum network fills the form from the scripted
// token reply, the saved token reads back in TSCurrencies, in the
// settings store and in a currency model built afresh on that store, and
// is removed again, an automatic detection opens
// "addMissingTokens" with the scripted definitions, and the show/hide page
// lists the device's currencies with the token under Ethereum.
Item {
    id: top
    width: 1100
    height: 1000

    PopupHost {
        id: host
    }

    Item {
        id: holder
        width: 1000
        height: 900
    }

    Component {
        id: pageComponent
        TSCustomTokens {}
    }

    Component {
        id: showHideComponent
        TSShowHideCurrency { anchors.fill: parent }
    }

    TestCase {
        id: testCase
        name: "CustomTokensReal"
        when: windowShown

        readonly property string searchPath: "/api-live/blockChain/token/search"
        readonly property string daiAddress: "0x6B175474E89094C44Da98b954EedeAC495271d0F"
        property var page: null

        function route(path, reply) {
            return {method: "POST", path: path, replies: [reply]}
        }

        function tokenReply(entries) {
            return {json: {errorCode: null, metadata: {providedBy: "scene"}, responseBody: entries}}
        }

        function initTestCase() {
            compare(realScene.problem, "")
            TSDevices.selectDevice(realScene.walletsDevice)
            host.loadAll()
            AppSettings.advancedMode = true
            tryVerify(function () {
                const row = TSCurrencies.indexOf("type", TSInfo.WT_ethereum)
                return row >= 0 && TSCurrencies.dataFromRow(row, "used") === true
            }, 90000)
        }

        function cleanupTestCase() {
            if (page)
                page.destroy()
        }

        function part(name, within) {
            const found = findChild(within || page, name)
            verify(found, "no " + name)
            return found
        }

        function lastShow(id) {
            const shows = Globals.popups[id].callsOf("show")
            return shows.length ? shows[shows.length - 1].args[0] : null
        }

        function pickEthereum() {
            const model = part("customNetworksList")
            let row = -1
            for (let i = 0; i < model.count; ++i) {
                if (model.get(i).type === TSInfo.WT_ethereum)
                    row = i
            }
            verify(row >= 0, "Ethereum is not offered")
            part("TYPEOFNETWORK").activated(part("TYPEOFNETWORK").__positionOfRow(row))
        }

        function test_1_lookupSaveRemove() {
            verify(realScene.addRoutes(JSON.stringify([route(searchPath, tokenReply([
                {contractAddress: "ETH~ERC20~" + daiAddress, name: "Dai Stablecoin", shortName: "DAI",
                 decimals: 18, supported: true, type: 1}]))])))
            page = pageComponent.createObject(holder)
            // Past the late reset.
            wait(0)
            tryVerify(function () {
                const timers = part("lateNetworks").data
                for (let i = 0; i < timers.length; ++i)
                    if (timers[i].running === true)
                        return false
                return true
            }, 90000)
            pickEthereum()
            compare(page.tokenTypeName, "ERC20")
            part("CURRENTTOKEN").activated(0)
            part("contractAddressField").value = daiAddress
            tryVerify(function () { return part("contractLoader").searching !== TSCustomTokens.SearchStatus.Started
                                           && part("contractLoader").searching !== TSCustomTokens.SearchStatus.NotStarted },
                      90000)
            compare(part("contractInfoLabel").text, "The following information was auto-obtained from the blockchain:")
            compare(part("fullNameField").value, "Dai Stablecoin")
            compare(part("shortNameField").value, "DAI")
            compare(part("decimalPlacesField").value, "18")
            // The page's lookup asks for the typed contract (the model also
            // searches on its own).
            const asked = realScene.serviceRequests().filter(function (r) {
                return r.path === searchPath && r.body.toLowerCase().indexOf(daiAddress.toLowerCase().substring(2)) >= 0
            })
            compare(asked.length, 1)
            compare(JSON.parse(asked[0].body).type, "ETH~ERC20")

            part("saveToken").clicked()
            compare(lastShow("alert").bodyText, "Custom token created successfully.")
            const row = TSCurrencies.indexOf("shortName", "DAI")
            verify(row >= 0)
            compare(TSCurrencies.dataFromRow(row, "name"), "Dai Stablecoin")
            compare(TSCurrencies.dataFromRow(row, "parentType"), TSInfo.WT_ethereum)
            compare(String(TSCurrencies.dataFromRow(row, "currencyAddress")).toLowerCase().replace(/^0x/, ""),
                    daiAddress.toLowerCase().substring(2))
            // Stored in the settings store, under the Ethereum ERC-20 kind.
            const storedKeys = TSSettings.enumerateKeys("programSettings.customCurrencies.ETH~ERC20")
            verify(storedKeys.length > 0, JSON.stringify(TSSettings.enumerateKeys("programSettings.customCurrencies", true)))
            const stored = storedKeys.map(function (key) {
                return String(TSSettings.readSetting("programSettings.customCurrencies.ETH~ERC20." + key))
            }).join(" ")
            verify(stored.indexOf("Dai Stablecoin") >= 0 || storedKeys.join(" ").indexOf("Dai") >= 0,
                   storedKeys.join(" ") + " " + stored)

            // A currency model built afresh on the same store finds it.
            compare(realScene.customTokensAfterRestart().filter(function (n) { return n === "Dai Stablecoin" }).length, 1)

            // Listed for changing, and removed.
            pickEthereum()
            const proxy = part("filteredCurrencies")
            let tokenRow = -1
            for (let i = 0; i < proxy.rowCount(); ++i) {
                if (proxy.dataFromRow(i, "shortName") === "DAI")
                    tokenRow = i
            }
            verify(tokenRow >= 0)
            part("CURRENTTOKEN").activated(part("CURRENTTOKEN").__positionOfRow(tokenRow))
            compare(part("editingNote").text, "Editing: \u2068Dai Stablecoin\u2069")
            part("removeCustomToken").clicked()
            lastShow("confirm").confirmCallback()
            compare(lastShow("alert").bodyText, "Token successfully removed.")
            compare(TSCurrencies.indexOf("shortName", "DAI"), -1)
            compare(TSSettings.enumerateKeys("programSettings.customCurrencies.ETH~ERC20").length, storedKeys.length - 1)
            compare(realScene.customTokensAfterRestart().indexOf("Dai Stablecoin"), -1)
        }

        function test_2_autoDetect() {
            verify(realScene.addRoutes(JSON.stringify([route(searchPath, tokenReply([
                {contractAddress: "ETH~ERC20~0x1f9840a85d5aF5bf1D1762F925BDADdC4201F984", name: "Uniswap",
                 shortName: "UNI", decimals: 18, supported: true, type: 1},
                {contractAddress: "ETH~ERC20~0xdAC17F958D2ee523a2206206994597C13D831ec7", name: "Old USD",
                 shortName: "OUSD", decimals: 6, supported: false, type: 1}]))])))
            page.resetAll()
            pickEthereum()
            part("autoDetectTokens").clicked()
            tryVerify(function () { return Globals.popups["addMissingTokens"].callsOf("show").length === 1 }, 90000)
            const config = lastShow("addMissingTokens")
            // Split as the model marks them.
            const missing = TSCurrencies.missingTokens
            const names = function (list) { return list.map(function (t) { return t.name }) }
            compare(names(missing).sort(), ["Old USD", "Uniswap"])
            compare(names(config.query.tokenNames), names(missing.filter(function (t) { return t.supported === true })))
            compare(names(config.query.unsuportedTokenNames),
                    names(missing.filter(function (t) { return t.supported !== true })))
            verify(names(config.query.tokenNames).indexOf("Uniswap") >= 0)
            config.anyCallback()
            verify(!part("buttonBar").visible)
        }

        function test_3_showHide() {
            page.destroy()
            page = null
            const showHide = showHideComponent.createObject(holder)
            const list = findChild(showHide, "list")
            tryVerify(function () { return list.count === TSCurrencies.rowCount() && list.count > 0 }, 90000)
            // Tall enough to make every row.
            holder.height = 40 * list.count + 45 * 30
            const labels = {}
            tryVerify(function () {
                const children = list.contentItem.children
                let rows = 0
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].objectName !== "del")
                        continue
                    labels[findChild(children[i], "elementCheckbox").label] = children[i]
                    ++rows
                }
                return rows === list.count
            }, 90000)
            verify(labels["Ethereum"] !== undefined, JSON.stringify(Object.keys(labels)))
            verify(labels["Bitcoin"] !== undefined, JSON.stringify(Object.keys(labels)))
            // The device's ERC-20 token lies under Ethereum: a token of the
            // Ethereum network, in a section after the core currencies.
            let token = ""
            for (let row = 0; row < TSCurrencies.rowCount(); ++row) {
                if (TSCurrencies.dataFromRow(row, "parentType") === TSInfo.WT_ethereum
                        && TSCurrencies.dataFromRow(row, "type") !== TSInfo.WT_ethereum)
                    token = TSCurrencies.dataFromRow(row, "name")
            }
            verify(token !== "", "no Ethereum token")
            verify(labels[token] !== undefined, token)
            verify(labels[token].y > labels["Ethereum"].y)
            showHide.destroy()
        }
    }
}
