import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// A scene on the real back end (tests/README.md lists the fixture): the
// menu of the fixture's Bitcoin wallet, bound to its row of the real wallet
// model, names the wallet in its bodies; "Verify wallet" reaches the
// simulated device for that wallet and reports the device's answer to a
// right and a wrong password; the Cardano wallet's staking header follows
// its real staking record; the view-only copy offers only what a copy can do.
WalletMenuCase {
    id: testCase
    name: "WalletMenuReal"

    function deviceRow(id) {
        for (let row = 0; row < TSDevices.rowCount(); ++row) {
            if (TSDevices.dataFromRow(row, "id") === id)
                return row
        }
        return -1
    }

    // Unlocks `device` as the lock screen leaves it and selects the
    // currency of `type`; gives the wallet's row once the model has it.
    function selectWallet(device, type, address) {
        resetGlobals()
        Globals.selectedDevice = device
        tryVerify(function () { return testCase.deviceRow(device) >= 0 }, 90000, "the device listed")
        Globals.selectedDeviceVersion = TSDevices.dataFromRow(deviceRow(device), "version")
        tryVerify(function () { return TSCurrencies.indexOf("type", type) >= 0 }, 90000, "the currency listed")
        Globals.selectWallet(type, true)
        let row = -1
        tryVerify(function () {
            row = address ? TSWallets.findAddress(type, address)
                          : Globals.findRowIndexByMatching(TSWallets, "walletType", type)
            return row !== undefined && row >= 0
        }, 90000, "the wallet listed")
        return row
    }

    // A host for the wallet of `row`, as the data view binds its delegate.
    function hostFor(row) {
        const value = function (role) { return TSWallets.dataFromRow(row, role) }
        for (const id of popups.ids) {
            popup(id).hide(undefined, true)
            popup(id).calls = []
        }
        Globals.popupQueue = []
        if (host)
            host.destroy()
        host = createTemporaryObject(hostMaker, testCase, {
            y: 470, displayName: value("displayName"), addressFull: value("displayName"),
            publicAddress: value("publicAddress"), walletDescription: value("userData"),
            extraBalances: value("extraBalances"), secured: value("secure") === true,
            model: {publicAddress: value("publicAddress"), displayName: value("displayName"),
                    userData: value("userData"), allAddressesRole: value("allAddressesRole")}
        })
        host.amount.number = value("fullAmount")
        menu = host.menu
        return host
    }

    function initTestCase() {
        compare(realScene.problem, "")
        verify(realScene.walletsDevice > 0)
        verify(realScene.viewOnlyDevice > 0)
        popups.loadAll()
        Globals.switchView = function (view, query) {
            testCase.views = testCase.views.concat([{view: view, query: query}])
        }
    }

    function cleanupTestCase() {
        Globals.isViewOnlyMode = false
        Globals.selectedDevice = -1
    }

    function test_1_bodiesNameTheWallet() {
        hostFor(selectWallet(realScene.walletsDevice, TSInfo.WT_bitCoin, btcAddress))
        compare(host.walletDescription, "Savings")
        activate("changePassword")
        const change = lastShown("newPassword")
        compare(change.query.address, host.publicAddress)
        compare(change.bodyText, "Changing Wallet Password for " + host.displayName + "\nSavings")
        userCancels("newPassword")
        activate("verifyWallet")
        const prompt = lastShown("password")
        compare(prompt.query.address, host.publicAddress)
        verify(prompt.bodyText.endsWith("Wallet address: " + host.displayName + "<br>Wallet name: \u2068Savings\u2069"),
               prompt.bodyText)
        userCancels("password")
        compare(realScene.walletChecks(realScene.walletsDevice), [])
    }

    function test_2_verify_data() {
        return [
            {tag: "right password", password: "scene wallet password", title: "SUCCESS",
             body: "Both the wallet PIN and wallet Password are correct."},
            {tag: "wrong password", password: "not the password", title: "ERROR",
             body: "The wallet password or PIN was incorrect."},
        ]
    }

    function test_2_verify(data) {
        hostFor(selectWallet(realScene.walletsDevice, TSInfo.WT_bitCoin, btcAddress))
        const before = realScene.walletChecks(realScene.walletsDevice).length
        activate("verifyWallet")
        userConfirms("password", [data.password.split("").join(""), lastShown("password").query])
        compare(popup("alert").config.titleText, "Device action required")
        tryVerify(function () { return popup("alert").config.titleText === data.title }, 90000, "the device answered")
        compare(popup("alert").config.bodyText, data.body)
        const checks = realScene.walletChecks(realScene.walletsDevice)
        compare(checks.length, before + 1)
        verify(checks[checks.length - 1].startsWith("BitCoin1 "), checks[checks.length - 1])
        compare(shows("alert").length, 2)
        userConfirms("alert")
    }

    function test_3_cardanoHeader() {
        const row = selectWallet(realScene.walletsDevice, TSInfo.WT_cardano, "")
        tryVerify(function () {
            const record = TSWallets.dataFromRow(row, "extraBalances")
            return record !== null && record !== undefined && record.delegationBusy !== undefined
        }, 90000, "the staking record")
        hostFor(row)
        verify(Globals.selectedCurencyStakePoolData !== null && Globals.selectedCurencyStakePoolData !== undefined)
        const record = host.extraBalances
        compare(typeof record.delegationBusy, "boolean")
        openMenu()
        compare(entry("staking").visible, true)
        compare(entry("staking").text, "Staking")
        // The header's rule over the real record: not busy, something left
        // beside the reward, not all on Byron inputs of an unregistered key.
        const reward = digits(record.stakeReward)
        const whole = digits(host.amount.number)
        const expected = !record.delegationBusy && TSApplication.compare256(host.amount.number, record.stakeReward) > 0
                         && !(record.registered === false
                              && TSApplication.compare256(record.byronAmount, host.amount.number) === 0)
        compare(entry("staking").enabled, expected, "reward " + reward + " of " + whole)
    }

    function test_4_viewOnlyCopy() {
        const row = selectWallet(realScene.viewOnlyDevice, TSInfo.WT_bitCoin, btcAddress)
        // As the lock screen leaves a view-only device.
        Globals.isViewOnlyMode = true
        hostFor(row)
        compare(host.walletDescription, "Savings")
        openMenu()
        const shown = ["manageNFTs", "staking", "openParentWallet", "copyToNetwork", "transferOut", "walletConnect",
                       "changePassword", "transactionList", "hideWallet", "secureNow", "renameWallet", "signMessage",
                       "revealPrivateKey", "verifyWallet", "detectTokens", "eraseWallet"].filter(function (name) {
            return entry(name).visible
        })
        compare(shown, ["transactionList"])
        activate("transactionList")
        compare(transactionFilters.length, 1)
        verify(transactionFilters[0].indexOf(btcAddress) >= 0, transactionFilters[0])
    }
}
