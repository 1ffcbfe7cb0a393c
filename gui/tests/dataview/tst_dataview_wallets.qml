import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The wallet tiles and rows of the data view: their values from the wallet
// model and the action dispatcher's popups, tile and row side by side.
DataViewCase {
    id: walletsCase
    name: "DataViewWallets"

    readonly property int ercToken: 0x23000001
    readonly property string ethAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"

    // The screens the NFT action reaches by name.
    QtObject {
        id: nftList
        property var avilableFunds
        property var shown: []
        function initDisplay(type, name) { shown = shown.concat([[type, name]]) }
    }
    property var switched: []

    Component {
        id: repsComponent
        QtObject {
            property var rows: []
            function rowCount() { return rows.length }
            function dataFromRow(row, role) { return rows[row] ? rows[row][role] : undefined }
        }
    }

    Component {
        id: poolsComponent
        ListModel {
            property bool isEmpty: count === 0
            function dataFromRow(row, role) { return get(row)[role] }
        }
    }

    Component {
        id: proxyComponent
        TSSortMultiFilterProxyModel {
            sourceModel: TSWallets
            dynamicSortFilter: true
            sortAscending: false
            updatesDisabled: false
        }
    }

    function reps() {
        const model = repsComponent.createObject(walletsCase)
        model.rows = [{id: "drep-a", givenName: "Alice", paymentAddress: "pay-a"},
                      {id: "drep-b", givenName: "Bob", paymentAddress: "pay-b"}]
        return model
    }

    function pools(rows) {
        const model = poolsComponent.createObject(walletsCase)
        for (const row of rows)
            model.append(row)
        return model
    }

    function currencies(extra) {
        const rows = [
            {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH", multiplier: amount("1000000000000000000"),
             isEnabled: true, availableCustomTypes: [0x23000000]},
            {type: ercToken, name: "Tether", shortName: "USDT", multiplier: amount("1000000"), isEnabled: true,
             availableCustomTypes: []},
            {type: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"),
             isEnabled: true, availableCustomTypes: [], extraInfo: {curEpoch: 450}},
            {type: TSInfo.WT_eos, name: "EOS", shortName: "EOS", multiplier: amount("10000"), isEnabled: true,
             availableCustomTypes: []},
            {type: TSInfo.WT_ripple, name: "XRP", shortName: "XRP", multiplier: amount("1000000"), isEnabled: true,
             availableCustomTypes: [], minAccountBalance: amount("2")}
        ]
        for (const row of rows) {
            for (const key in (extra || {})[row.type] || {})
                row[key] = extra[row.type][key]
        }
        return rows
    }

    function walletRow(type, publicAddress, displayName, name, available, extra) {
        const row = {walletType: type, publicAddress: publicAddress, displayName: displayName, userData: name,
                     hidden: false, secure: true, valid: true, exists: true, availableAmount: amount(available),
                     fullAmount: amount(available), fullFiat: amount("0"),
                     allAddressesRole: [{address: displayName, type: 0}], extraBalances: null, domainNames: []}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    // Selects the currency of `type` and shows `wallets` as tiles or rows;
    // gives the delegates.
    function show(type, wallets, asRow, currencyExtra, model) {
        Globals.isViewOnlyMode = false
        Globals.pixelScaleFactor = 1
        Globals.switchView = function (view, query) { walletsCase.switched = walletsCase.switched.concat([view]) }
        switched = []
        nftList.shown = []
        TSCurrencies.setRows(currencies(currencyExtra))
        Globals.resetWallet(true, true)
        Globals.selectWallet(type, true, true)
        TSWallets.setRows(wallets)
        TSWallets.clearCalls()
        TestSupport.clearNetworkRequests()
        const V = TSDataView.DisplayWindowType, D = TSDataView.UseDelegateType
        if (asRow)
            make(model || TSWallets, V.TSListView, D.WalletsListView, {width: 1330})
        else
            make(model || TSWallets, V.TSIconView, D.WalletsView, {elementWidth: 265, elementHight: 145})
        tryVerify(function () { return delegates().length === wallets.length && delegates().every(function (d) { return !!d }) }, 90000)
        return delegates()
    }

    // Tab down a list longer than its view and Shift+Tab back up: every
    // row and row's control the keyboard goes to is in the list's sight,
    // where Tab went on into rows scrolled out of it.
    function test_keyboardRowInView() {
        const wallets = []
        for (let i = 0; i < 30; ++i)
            wallets.push(walletRow(TSInfo.WT_ripple, "rAddr" + i, "rAddr" + i, "Wallet " + i, "5"))
        Globals.isViewOnlyMode = false
        Globals.pixelScaleFactor = 1
        TSCurrencies.setRows(currencies())
        Globals.resetWallet(true, true)
        Globals.selectWallet(TSInfo.WT_ripple, true, true)
        TSWallets.setRows(wallets)
        make(TSWallets, TSDataView.DisplayWindowType.TSListView, TSDataView.UseDelegateType.WalletsListView,
             {width: 1330, height: 400})
        const list = findChild(view, "tsList")
        tryVerify(function () { return !!delegates()[0] }, 90000)
        verify(list.contentHeight > 2 * list.height, "the list fits its view")
        const window = view.Window.window
        // The wallet row the keyboard is in, and that the stop is seen whole.
        function rowOfFocus() {
            for (let item = window.activeFocusItem; item; item = item.parent) {
                if (item.parent === list.contentItem)
                    return item.index
            }
            return -1
        }
        function checkInView(step) {
            const item = window.activeFocusItem
            const at = item.mapToItem(list, 0, 0)
            verify(at.y >= -2 && at.y + item.height <= list.height + 2,
                   step + ": " + item.objectName + " of row " + rowOfFocus() + " at " + at.y + " out of the view")
        }
        delegates()[0].forceActiveFocus(Qt.TabFocusReason)
        let steps = 0
        while (rowOfFocus() < 20) {
            verify(++steps < 200, "Tab never reached row 20, it is in row " + rowOfFocus())
            keyClick(Qt.Key_Tab)
            verify(rowOfFocus() >= 0, "Tab left the list")
            checkInView("Tab " + steps)
        }
        verify(list.contentY > list.originY, "the list never scrolled")
        steps = 0
        while (rowOfFocus() > 0) {
            verify(++steps < 200, "Shift+Tab never came back to the first row")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            checkInView("Shift+Tab " + steps)
        }
    }

    function choose(item, what) {
        item.walletClicked(what)
    }

    function lastShown(id) {
        const configs = shownConfigs(id)
        return configs[configs.length - 1]
    }

    function test_sendAndExchange_data() {
        return [
            {tag: "tile, 5 of minimum 2", asRow: false, available: "5", full: "5", send: "3", exchange: "3", enabled: true},
            {tag: "row, 5 of minimum 2", asRow: true, available: "5", full: "5", send: "3", exchange: "3", enabled: true},
            {tag: "tile, available at the minimum", asRow: false, available: "2", full: "9", send: "0", exchange: "0",
             enabled: false},
            {tag: "row, available at the minimum", asRow: true, available: "2", full: "9", send: "0", exchange: "0",
             enabled: false},
            {tag: "tile, full at the minimum", asRow: false, available: "5", full: "2", send: "3", exchange: "0", enabled: true},
            {tag: "row, full at the minimum", asRow: true, available: "5", full: "2", send: "3", exchange: "0", enabled: true}
        ]
    }

    function test_sendAndExchange(data) {
        const item = show(TSInfo.WT_ripple, [walletRow(TSInfo.WT_ripple, "rAddr", "rAddr", "Ripple", data.available,
                                                       {fullAmount: amount(data.full)})], data.asRow)[0]
        compare(item.sendEnabled, data.enabled)
        choose(item, "send")
        const send = lastShown("send2")
        compare(send.queryAmount, data.send)
        compare(send.queryAddress, "rAddr")
        compare(send.contextualHelpUrl, MakerConfig.sendingPage)
        const query = {reason: "Send", userData: "Ripple", delegating: false, walletName: "Ripple",
                       rewardAmt: Globals.zero.number, sendAll: false}
        if (data.asRow)
            query.currentMultiplier = Globals.selectedWalletMultiplier
        compare(Object.keys(send.query).sort(), Object.keys(query).sort())
        for (const key in query) {
            if (key === "rewardAmt" || key === "currentMultiplier")
                compare(String(send.query[key]), String(query[key]), key)
            else
                compare(send.query[key], query[key], key)
        }
        choose(item, "exchange")
        const exchange = lastShown("exchangeSelect")
        compare(exchange.queryAmount, data.exchange)
        compare(exchange.queryAddress, "rAddr")
        compare(exchange.queryDisplayAddress, "rAddr")
        compare(exchange.contextualHelpUrl, MakerConfig.exchangePage)
        compare(exchange.query.userData, "Ripple")
        compare(exchange.query.resetAll, data.asRow ? undefined : true)
        compare(exchange.query.currentMultiplier !== undefined, data.asRow)
    }

    // The wallet model's time of an old figure reaches the tile and the row
    // of its wallet, and its change on the row (a fresh answer: the model's
    // null, an invalid date in QML) takes the mark away; a wallet without
    // one shows none.
    function test_oldFigure_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_oldFigure(data) {
        const since = new Date(2026, 2, 1, 9, 41)
        const items = show(TSInfo.WT_ripple, [
            walletRow(TSInfo.WT_ripple, "rOld", "rOld", "Old", "5", {balanceOldSince: since}),
            walletRow(TSInfo.WT_ripple, "rFresh", "rFresh", "Fresh", "5", {balanceOldSince: new Date(NaN)})
        ], data.asRow)
        const old = items.find(function (d) { return d.publicAddress === "rOld" })
        const fresh = items.find(function (d) { return d.publicAddress === "rFresh" })
        compare(old.balanceOldSince.getTime(), since.getTime())
        verify(findChild(old, "balanceAge").visible)
        verify(!findChild(fresh, "balanceAge").visible)
        TSWallets.setRow(0, {balanceOldSince: new Date(NaN)})
        tryVerify(function () { return !findChild(old, "balanceAge").visible }, 90000)
    }

    function test_unfundedParent_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_unfundedParent(data) {
        const wallets = [walletRow(TSInfo.WT_ethereum, ethAddress, ethAddress, "Ether", "0"),
                         walletRow(ercToken, ethAddress, ethAddress, "Tokens", "7")]
        const items = show(ercToken, wallets, data.asRow)
        choose(items[1], "send")
        compare(shownConfigs("send2"), [])
        const alert = lastShown("alert")
        compare(alert.titleText, "Error")
        compare(alert.contextualHelpUrl, MakerConfig.unfundedParentPage)
        verify(alert.bodyText.indexOf("<b>Ethereum</b>") >= 0, alert.bodyText)
        // The tile names the parent wallet and its currency's ticker, the row its own name.
        verify(alert.bodyText.indexOf(data.asRow ? "<br><br>Tokens<br>(0x" : "<br><br>Ether<br>(0x") >= 0, alert.bodyText)
        compare(alert.bodyText.indexOf("send some ETH") >= 0, !data.asRow)
        verify(alert.bodyText.indexOf("<a href=\"" + MakerConfig.unfundedParentPage + "\">this article</a>.") > 0)
        // A parent with funds lets the token be sent.
        TSWallets.setRows([walletRow(TSInfo.WT_ethereum, ethAddress, ethAddress, "Ether", "1"), wallets[1]])
        choose(delegates()[1], "send")
        compare(shownConfigs("send2").length, 1)
    }

    function test_receive_data() {
        const addresses = [{address: "c", type: 3}, {address: "a", type: 0}, {address: "b", type: 1}]
        return [
            {tag: "tile", asRow: false, type: TSInfo.WT_ripple, addresses: addresses, original: "disp",
             expect: [{address: "a", type: 0}, {address: "b", type: 1}, {address: "c", type: 3}]},
            {tag: "row", asRow: true, type: TSInfo.WT_ripple, addresses: addresses, original: "pub",
             expect: [{address: "a", type: 0}, {address: "b", type: 1}, {address: "c", type: 3}]},
            {tag: "EOS tile", asRow: false, type: TSInfo.WT_eos, addresses: addresses, original: "disp",
             expect: [{address: "disp", type: 0}]}
        ]
    }

    function test_receive(data) {
        const item = show(data.type, [walletRow(data.type, "pub", "disp", "W", "5", {allAddressesRole: data.addresses})],
                          data.asRow)[0]
        choose(item, "receive")
        const receive = lastShown("receive")
        compare(receive.query.originalAddress, data.original)
        compare(receive.query.allAddresses, data.expect)
        compare(TSWallets.dataFromRow(0, "allAddressesRole")[0].address, "c", "the model's list is left as it was")
    }

    function staking(extra) {
        const record = {delegatedRepresentativeType: TSInfo.DRT_None, delegatedRepresentativeId: "",
                        nftItemsCount: 0, nextDelegatedPoolHash: "", curDelegatedPoolHash: "", curDelegatedPoolID: "",
                        nextDelegatedPoolID: "", stakeReward: amount("0"), registered: true, curDelegatedEpoch: 0,
                        nextDelegatedEpoch: 0, byronAmount: amount("0")}
        for (const key in extra || {})
            record[key] = extra[key]
        return record
    }

    function cardano(extra, asRow, currencyExtra) {
        const cx = {}
        cx[TSInfo.WT_cardano] = currencyExtra || {}
        return show(TSInfo.WT_cardano, [walletRow(TSInfo.WT_cardano, "adaKey", "addr1q", "Stake", "5000000",
                                                  {extraBalances: staking(extra),
                                                   allAddressesRole: [{address: "addr1byron", type: TSInfo.AT_CardanoByron},
                                                                      {address: "addr1q", type: TSInfo.AT_CardanoShelley}]})],
                    asRow, cx)[0]
    }

    function test_dRepMarks_data() {
        return [
            {tag: "key hash tile", drt: "DRT_KeyHash", asRow: false, hasDrep: true, voted: true},
            {tag: "script hash tile", drt: "DRT_ScriptHash", asRow: false, hasDrep: true, voted: true},
            {tag: "script hash row", drt: "DRT_ScriptHash", asRow: true, hasDrep: true, voted: true},
            {tag: "abstain tile", drt: "DRT_Abstain", asRow: false, hasDrep: false, voted: true},
            {tag: "abstain row", drt: "DRT_Abstain", asRow: true, hasDrep: false, voted: true},
            {tag: "none row", drt: "DRT_None", asRow: true, hasDrep: false, voted: false}
        ]
    }

    function test_dRepMarks(data) {
        const item = cardano({delegatedRepresentativeType: TSInfo[data.drt]}, data.asRow)
        compare(item.hasDrep, data.hasDrep)
        compare(item.voted, data.voted)
    }

    function test_dRep_data() {
        return [
            {tag: "found, tile", id: "drep-b", asRow: false, name: "Bob", notFound: false},
            {tag: "found, row", id: "drep-a", asRow: true, name: "Alice", notFound: false},
            {tag: "not in the model", id: "drep-x", asRow: false, name: undefined, notFound: true}
        ]
    }

    function test_dRep(data) {
        const item = cardano({delegatedRepresentativeType: TSInfo.DRT_KeyHash, delegatedRepresentativeId: data.id},
                             data.asRow, {delegatedRepData: reps()})
        choose(item, "dRep")
        const config = lastShown("dReps")
        compare(config.queryAddress, "adaKey")
        compare(config.queryDisplayAddress, "addr1q")
        const q = config.query
        compare(q.id, data.id)
        compare(q.givenName, data.name)
        compare(q.notFound, data.notFound)
        compare(q.reason, "Delegating")
        compare(q.delegating, true)
        compare(q.enableVoting, false)
        compare(q.delegatingAction, "dRep")
        compare(q.walletAddress, "addr1q")
    }

    function test_staking_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_staking(data) {
        const poolList = pools([{hash: "h1", name: "One", ticker: "ONE", id: "pool1"},
                                {hash: "h2", name: "Two", ticker: "TWO", id: "pool2"}])
        const item = cardano({nextDelegatedPoolHash: "h2", curDelegatedPoolHash: "h1", registered: true},
                             data.asRow, {stakePoolData: poolList})
        Globals.isWalletSelected = true
        choose(item, "staking")
        const config = lastShown("stakePoolDetails")
        compare(config.contextualHelpUrl, MakerConfig.cardanoStakingPage)
        const q = config.query
        compare(q.name, "Two")
        compare(q.ticker, "TWO")
        compare(q.nextDelegatedPoolHash, "h2")
        compare(q.curDelegatedPoolHash, "h1")
        compare(q.walletID, "addr1q")
        compare(q.walletName, "Stake")
        compare(q.showDelaegateButton, false)
        compare(q.delegate, false)
        compare(q.walletType, TSInfo.WT_cardano)
        compare(q.isWalletSelected, data.asRow ? undefined : false)
        compare(Globals.isWalletSelected, data.asRow)
    }

    function test_noPools() {
        const item = cardano({nextDelegatedPoolHash: "h2"}, false, {stakePoolData: pools([])})
        choose(item, "staking")
        compare(shownConfigs("stakePoolDetails"), [])
        compare(lastShown("alert").titleText, "ERROR")
        compare(lastShown("alert").bodyText, "No stake pools available! Please try again later.")
    }

    function test_fixByronAndNft() {
        const item = cardano({byronAmount: amount("1500000"), nftItemsCount: 2}, false)
        verify(item.shouldFixByron)
        choose(item, "fixByron")
        const config = lastShown("fixByron")
        compare(config.query.sendTo, "addr1q")
        compare(config.query.balance, item.byronAmount.stringMinFormatted)
        compare(config.query.userData, "Stake")
        compare(config.queryAddress, "adaKey")
        choose(item, "NFT")
        compare(nftList.shown, [[TSInfo.WT_cardano, "addr1q"]])
        compare(String(nftList.avilableFunds), String(TSApplication.sub256(amount("5000000"),
                                                      Globals.selectedWalletMinimumBalanceTSValue.number)))
        compare(switched, ["NTFs"])
        choose(item, "nothing")
        compare(allShown().length, 1)
    }

    // The full list sorted by name: the rename goes to the clicked wallet's
    // row of the model, not to the row at the same place.
    function test_rename() {
        const wallets = [walletRow(TSInfo.WT_ripple, "r1", "r1", "Alpha", "5"),
                         walletRow(TSInfo.WT_ripple, "r2", "r2", "Beta", "5")]
        const proxy = proxyComponent.createObject(walletsCase)
        const items = show(TSInfo.WT_ripple, wallets, true, {}, proxy)
        proxy.sortRole = TSWallets.roleForName("userData")
        proxy.sortAscending = false
        tryCompare(delegates()[0], "walletDescription", "Beta", 90000)
        choose(delegates()[0], "userData")
        const config = lastShown("editWalletUserData")
        compare(config.queryAddress, "r2")
        compare(config.queryString, "Beta")
        config.confirmCallback("Gamma")
        const alert = lastShown("alert")
        compare(alert.titleText, "Device action required")
        compare(alert.closable, false)
        compare(alert.inverted, true)
        verify(Handlers.unclosableSetDataPopup, "the alert is kept for the panel to close")
        const writes = TSWallets.callsOf("setData")
        compare(writes.length, 1)
        compare(writes[0], [1, "Gamma", "userData"])
        proxy.destroy()
    }
}
