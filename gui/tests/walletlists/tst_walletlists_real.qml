import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture): the
// wallet list panel shows the wallets device's Bitcoin wallet with its name
// and balance; the full list holds each of the five currencies' wallets,
// sorted and searched; a wallet made on the simulated device through the
// new-wallet popup, then verified there, shows as tile and row; a wallet
// imported from a private key too; and the device's refusal of a second
// import of that key brings the form back for the same currency.
HarnessCase {
    id: sceneCase
    name: "WalletListsReal"
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property int delayMs: 40
    readonly property string walletPassword: "scene wallet password"
    readonly property string generated: "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T"
    readonly property string importKey: "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ"
    readonly property string imported: "1GAehh7TsJAHuUAeKZcXf5CnwuGuGgyX2S"
    property var host: null
    property var popup: null
    property var alert: null
    property var confirm: null
    property var password: null

    PopupFrame {
        id: frame
        width: 1400
        height: 900

        // The unlocked window's two views, beneath the popups.
        Item {
            id: views
            parent: frame.host.screen
            anchors.fill: parent

            AddressList {
                id: addressList
                height: 700
            }

            BigAddressList {
                id: bigAddressList
                width: 1340
                height: 800
                visible: false
                parentList: addressList
            }
        }
    }

    Component {
        id: newWalletComponent
        PopupNewWallet {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int shownCount: 0
            // Every alert that came up, by title: the device may answer
            // before its device-action alert has finished coming.
            property var titles: []
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
            onStateChanged: if (state === "Shown") titles = titles.concat([titleText])
        }
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: passwordComponent
        PopupPasswordGeneric {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    function initTestCase() {
        compare(realScene.problem, "")
        TSDevices.selectDevice(realScene.walletsDevice)
        Globals.selectedDevice = realScene.walletsDevice
        // The form is the unlocked program's.
        Globals.isLocaked = false
        frame.reset()
        popup = frame.host.add(newWalletComponent, "newWallet")
        alert = frame.host.add(alertComponent, "alert")
        confirm = frame.host.add(confirmComponent, "confirm")
        password = frame.host.add(passwordComponent, "password")
        frame.made = [popup, alert, confirm, password]
        frame.activate()
        Globals.switchView = function (view) {
            addressList.visible = view === "wallets"
            bigAddressList.visible = view === "addresses"
        }
        for (const type of [TSInfo.WT_bitCoin, TSInfo.WT_ethereum, TSInfo.WT_cardano, TSInfo.WT_ripple, TSInfo.WT_solana])
            tryVerify(function () { return TSCurrencies.indexOf("type", type) >= 0 }, 90000, "currency " + type)
        tryVerify(function () { return TSWallets.rowCount() >= 5 }, 90000, "the wallets listed")
    }

    function cleanupTestCase() {
        frame.clear()
        Globals.isLocaked = true
    }

    function part(name, item) {
        const found = findChild(item || popup, name)
        verify(found, "no " + name)
        return found
    }

    function delegates(view, count) {
        const icon = view.windowType === TSDataView.DisplayWindowType.TSIconView
        const list = findChild(view, icon ? "gridview" : "tsList")
        let found = []
        tryVerify(function () {
            found = []
            for (let i = 0; i < list.count; ++i) {
                const cell = list.itemAtIndex(i)
                const loader = cell ? findChild(cell, icon ? "delegateLoader" : "delegateLoaderListView") : null
                found.push(loader ? loader.item : undefined)
            }
            return found.length === count && found.every(function (d) { return !!d })
        }, 90000, "the delegates made")
        return found
    }

    function tiles(count) {
        return delegates(findChild(addressList, "dataArea"), count)
    }

    function rows(count) {
        return delegates(findChild(bigAddressList, "dataView"), count)
    }

    function column(proxy, role) {
        const values = []
        for (let i = 0; i < proxy.rowCount(); ++i)
            values.push(proxy.dataFromRow(i, role))
        return values
    }

    function waitShown(which, count) {
        tryCompare(which, "shownCount", count, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
    }

    function openNewWallet() {
        const before = popup.shownCount
        // The buttons take no click while a popup goes: the previous case's
        // last alert may still be fading out on a slow machine.
        tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive }, 90000,
                  "no popup going")
        click(findChild(addressList, "addButton"))
        waitShown(popup, before + 1)
        compare(popup.selectedCurrency, TSInfo.WT_bitCoin)
    }

    function fillAndCreate(description, key) {
        if (key !== undefined) {
            AppSettings.advancedMode = true
            click(part("advancedText"))
            part("manualMode").checked = true
            part("privateKeyField").changeValueTo(key)
        }
        part("descriptionField").changeValueTo(description)
        part("passwordField").changeValueTo(walletPassword)
        part("passwordConfirmField").changeValueTo(walletPassword)
        const alerts = alert.titles.length
        click(part("actionButton", part("addNewQuorle")))
        tryVerify(function () { return sceneCase.alert.titles.length > alerts }, 90000, "the device-action alert")
        compare(alert.titles[alerts], "Device action required")
        return alerts + 1
    }

    function test_1_tiles() {
        Globals.selectWallet(TSInfo.WT_bitCoin)
        verify(addressList.visible)
        const tile = tiles(1)[0]
        tryCompare(tile, "walletDescription", "Savings", 90000)
        compare(tile.publicAddress, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
        tryVerify(function () { return tile.amount && tile.amount.string === "1.5" }, 90000, "the balance came")
    }

    // Each currency's wallet in the full list; the Ethereum wallet found by
    // its address typed with "0X" in upper case.
    function test_2_fullList_data() {
        return [
            {tag: "bitcoin", type: TSInfo.WT_bitCoin, name: "Savings"},
            {tag: "ethereum", type: TSInfo.WT_ethereum, name: "Ether", search: "0X9D8A62F656"},
            {tag: "cardano", type: TSInfo.WT_cardano, name: "Stake"},
            {tag: "xrp", type: TSInfo.WT_ripple, name: "Ripple", search: "rHb9"},
            {tag: "solana", type: TSInfo.WT_solana, name: "Sol"}
        ]
    }

    function test_2_fullList(data) {
        Globals.selectWallet(data.type)
        Globals.switchView("addresses")
        const row = rows(1)[0]
        tryCompare(row, "walletDescription", data.name, 90000)
        if (data.search) {
            bigAddressList._search(data.search)
            compare(bigAddressList.filteredWallets.rowCount(), 1)
            bigAddressList._search("no such wallet")
            compare(bigAddressList.filteredWallets.rowCount(), 0)
        }
        Globals.switchView("wallets")
    }

    // Made on the device, then its password and PIN checked there.
    function test_3_create() {
        Globals.selectWallet(TSInfo.WT_bitCoin)
        openNewWallet()
        compare(part("title").titleText, "Create new Bitcoin wallet")
        fillAndCreate("Fresh")
        waitShown(confirm, 1)
        compare(confirm.titleText, "SUCCESS")
        confirm.actionConfirm()
        waitShown(password, 1)
        verify(password.bodyText.indexOf("Wallet address: " + generated) >= 0, password.bodyText)
        verify(password.bodyText.indexOf("Wallet name: \u2068Fresh\u2069") >= 0)
        const alerts = alert.titles.length
        password.actionConfirm(walletPassword, password.query)
        tryVerify(function () { return sceneCase.alert.titles.length === alerts + 2 }, 90000, "the check's alerts")
        compare(alert.titles.slice(alerts), ["Device action required", "SUCCESS"])
        tryVerify(function () { return Globals.allowAnyTSButtons && sceneCase.alert.state === "Shown" }, 90000)
        compare(alert.bodyText, "Both the wallet PIN and wallet password are correct.")
        compare(realScene.walletChecks(realScene.walletsDevice), ["BitCoin1 " + generated])
        alert.actionConfirm()

        compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
        const names = tiles(2).map(function (t) { return t.walletDescription })
        compare(names.sort(), ["Fresh", "Savings"])
        Globals.switchView("addresses")
        const rowNames = rows(2).map(function (r) { return r.walletDescription })
        compare(rowNames.sort(), ["Fresh", "Savings"])
        // By name, ascending; then the other way.
        bigAddressList.sortDataBy("sortByDescription")
        compare(column(bigAddressList.filteredWallets, "userData"), ["Fresh", "Savings"])
        bigAddressList.sortDataBy("sortByDescription")
        bigAddressList.sortDataBy("sortByDescription")
        compare(column(bigAddressList.filteredWallets, "userData"), ["Savings", "Fresh"])
        bigAddressList._search("fre")
        compare(column(bigAddressList.filteredWallets, "publicAddress"), [generated])
        Globals.switchView("wallets")
    }

    function test_4_import() {
        openNewWallet()
        fillAndCreate("Imported", importKey)
        waitShown(confirm, 2)
        compare(confirm.titleText, "SUCCESS")
        confirm.actionCancel()
        tryVerify(function () { return !sceneCase.popup.visible }, 90000)
        const names = tiles(3).map(function (t) { return t.walletDescription })
        compare(names.sort(), ["Fresh", "Imported", "Savings"])
        compare(TSWallets.findAddress(TSInfo.WT_bitCoin, imported) >= 0, true)
    }

    // The device holds that key already: the error, then the form again.
    function test_5_refusal() {
        openNewWallet()
        const shown = popup.shownCount
        const next = fillAndCreate("Twice", importKey)
        tryVerify(function () { return sceneCase.alert.titles.length > next }, 90000, "the error")
        tryVerify(function () { return Globals.allowAnyTSButtons && sceneCase.alert.state === "Shown" }, 90000)
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, "A wallet with that private key already exists!")
        alert.actionConfirm()
        waitShown(popup, shown + 1)
        verify(popup.visible)
        compare(popup.selectedCurrency, TSInfo.WT_bitCoin)
        compare(part("descriptionField").value, "")
        compare(tiles(3).length, 3)
        popup.actionCancel()
        tryVerify(function () { return sceneCase.popup.state === "Hidden" && Globals.allowAnyTSButtons }, 90000)
    }
}
