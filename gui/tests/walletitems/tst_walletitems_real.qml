import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// A scene on the real back end (tests/README.md lists the fixture): tiles
// and rows bound to rows of the real wallet model show the Bitcoin wallet's
// name, address, balance and fiat value, the Ethereum wallet's token with
// its token balance and the Cardano wallet's status from its real staking
// record; the view-only copy offers no SEND; the key reveal of the wallet
// menu reaches the simulated device for the Bitcoin wallet, behind the
// device alert, until the model reports the result.
WalletItemsCase {
    id: testCase
    name: "WalletItemsReal"

    readonly property var roles: ["publicAddress", "displayName", "userData", "allAddressesRole", "secure", "hidden",
                                  "extraBalances", "fullAmount", "availableAmount", "fullFiat", "domainNames"]
    property var revealResults: []

    Connections {
        target: TSWallets
        function onPrivateKeyDisplayed(err, device, walletType, sourcePublicID) {
            testCase.revealResults = testCase.revealResults.concat([{
                err: err, address: sourcePublicID,
                alertUp: Handlers.unclosableSetDataPopup !== null && Handlers.unclosableSetDataPopup.shown === true
            }])
        }
    }

    function deviceRow(id) {
        for (let row = 0; row < TSDevices.rowCount(); ++row) {
            if (TSDevices.dataFromRow(row, "id") === id)
                return row
        }
        return -1
    }

    // Unlocks `device` as the lock screen leaves it and selects the
    // currency of `type`; gives the wallet's row once the model has it
    // with its balance.
    function selectWallet(device, type, address) {
        Globals.isViewOnlyMode = false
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
        tryVerify(function () {
            const full = TSWallets.dataFromRow(row, "fullAmount")
            return full !== undefined && full !== null && TSApplication.compare256(full, Globals.zero.number) > 0
        }, 90000, "the balance came")
        return row
    }

    // The delegate's model row as the data view gives it.
    function modelOf(row) {
        const model = {}
        for (const role of roles)
            model[role] = TSWallets.dataFromRow(row, role)
        return model
    }

    function hostFor(row, asRow) {
        for (const id of popups.ids) {
            popup(id).hide(undefined, true)
            popup(id).calls = []
        }
        Globals.popupQueue = []
        if (host)
            host.destroy()
        host = createTemporaryObject(hostMaker, testCase, {model: modelOf(row), asRow: asRow,
                                                              x: asRow ? 0 : 450, y: 300})
        item = host.item
        return item
    }

    function initTestCase() {
        compare(realScene.problem, "")
        verify(realScene.walletsDevice > 0)
        verify(realScene.viewOnlyDevice > 0)
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        popups.loadAll()
        Globals.switchView = function (view, query) {}
    }

    function cleanupTestCase() {
        Globals.isViewOnlyMode = false
        AppSettings.advancedMode = false
        Globals.selectedDevice = -1
    }

    // No reset of the doubles' globals here: the real back end stands.
    function cleanup() {
        closeMenus()
        away()
    }

    function test_1_bitcoin_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_1_bitcoin(data) {
        const row = selectWallet(realScene.walletsDevice, TSInfo.WT_bitCoin, btcAddress)
        tryVerify(function () {
            const fiat = TSWallets.dataFromRow(row, "fullFiat")
            return fiat !== undefined && fiat !== null && TSApplication.compare256(fiat, Globals.zero.number) > 0
        }, 90000, "the price came")
        hostFor(row, data.asRow)
        compare(part("name").text, "Savings")
        compare(part("addressText").text, btcAddress)
        compare(part("amountText").text, "1" + Globals.localizedDecimal + "5 BTC")
        // 1.5 BTC at $60000.
        const fiat = part("fiatText").text
        verify(fiat.replace(/[^0-9]/g, "").startsWith("90000"), fiat)
        verify(fiat.indexOf("$") >= 0, fiat)
        verify(part("send").visible)
        verify(item.sendEnabled)
        click(part("addressCopyToClipboard"))
        compare(TSApplication.clipboard, btcAddress)
    }

    function test_2_token() {
        const tokenRow = TSCurrencies.indexOf("shortName", "ZRX")
        verify(tokenRow >= 0, "the token listed")
        const type = TSCurrencies.dataFromRow(tokenRow, "type")
        const row = selectWallet(realScene.walletsDevice, type, "")
        hostFor(row, false)
        compare(part("name").text, "Ether")
        compare(part("amountText").text, "42 ZRX")
        // The token's address is its Ethereum wallet's, shown with "0x".
        verify(part("addressText").text.startsWith("0x"), part("addressText").text)
    }

    function test_3_cardano() {
        const row = selectWallet(realScene.walletsDevice, TSInfo.WT_cardano, "")
        tryVerify(function () {
            const record = TSWallets.dataFromRow(row, "extraBalances")
            return record !== null && record !== undefined && record.delegationBusy !== undefined
        }, 90000, "the staking record")
        for (const asRow of [false, true]) {
            hostFor(row, asRow)
            const record = item.extraBalances
            verify(record)
            compare(part("amountText").text, "12" + Globals.localizedDecimal + "345678 ADA")
            // What the record says, icon by icon.
            const rewards = TSApplication.compare256(record.stakeReward, Globals.zero.number) > 0
            const type = record.delegatedRepresentativeType
            compare(part("staking").visible, !!record.nextDelegatedPoolHash, "staking")
            compare(part("noGoverence").visible, rewards && type === TSInfo.DRT_None, "governance")
            compare(part("drep").visible, rewards && (type === TSInfo.DRT_KeyHash
                                                      || (asRow && type === TSInfo.DRT_ScriptHash)), "drep")
            const byron = record.byronAmount !== undefined && record.byronAmount !== null
                          && TSApplication.compare256(record.byronAmount, Globals.zero.number) > 0
            compare(part("byronFix").visible, byron, "byron")
            if (asRow)
                compare(part("reward").visible, rewards, "reward")
        }
    }

    function test_4_viewOnlyCopy() {
        const row = selectWallet(realScene.viewOnlyDevice, TSInfo.WT_bitCoin, btcAddress)
        Globals.isViewOnlyMode = true
        for (const asRow of [false, true]) {
            hostFor(row, asRow)
            compare(part("name").text, "Savings")
            verify(!part("send").visible)
            verify(part("receive").visible)
        }
        Globals.isViewOnlyMode = false
    }

    // The wallet menu's reveal (advanced mode) on the real model: the
    // device is asked for the Bitcoin wallet, the device alert stands until
    // the result comes.
    function test_5_reveal() {
        const row = selectWallet(realScene.walletsDevice, TSInfo.WT_bitCoin, btcAddress)
        AppSettings.advancedMode = true
        hostFor(row, false)
        revealResults = []
        const menu = part("walletMenu")
        click(menu)
        const moreMenu = findChild(menu, "moreMenu")
        tryCompare(moreMenu, "opened", true, 90000)
        waitForItemPolished(findChild(moreMenu.contentItem, "columnLayout"), 90000)
        const entry = findChild(menu, "revealPrivateKey")
        verify(entry.visible)
        click(entry, 20, entry.height / 2)
        userConfirms("confirm")
        const before = realScene.walletReveals(realScene.walletsDevice).length
        userConfirms("password", ["scene wallet password".split("").join(""), lastShown("password").query])
        compare(Handlers.unclosableSetDataPopup, popup("alert"))
        compare(popup("alert").config.titleText, "Device action required")
        tryVerify(function () { return testCase.revealResults.length === 1 }, 90000, "the result came")
        compare(revealResults[0].err, TSInfo.EC_NO_ERROR)
        compare(revealResults[0].address, btcAddress)
        verify(revealResults[0].alertUp, "the device alert stood until the result")
        const reveals = realScene.walletReveals(realScene.walletsDevice)
        compare(reveals.length, before + 1)
        verify(reveals[reveals.length - 1].startsWith("BitCoin1 "), reveals[reveals.length - 1])
        popup("alert").hide(undefined, true)
        Handlers.unclosableSetDataPopup = null
        AppSettings.advancedMode = false
    }

    // The wallet model offers its bounty wallet address: a tile of that
    // address warns before copying and refuses TRADE.
    function test_6_bountyAddress() {
        const bounty = TSWallets.bountyAddress
        compare(typeof bounty, "string")
        verify(bounty.length > 0)
        // The one the receive popup and the transaction details warn about.
        compare(bounty, MakerConfig.bountyWalletAddress)
        const row = selectWallet(realScene.walletsDevice, TSInfo.WT_bitCoin, btcAddress)
        hostFor(row, false)
        item.displayName = bounty
        item.publicAddress = bounty
        TSApplication.clipboard = "before"
        click(part("addressCopyToClipboard"))
        compare(lastShown("confirm").titleText, "WARNING")
        compare(TSApplication.clipboard, "before")
        verify(!findChild(part("trade"), "exchangeButtonMA").canClick)
        userCancels("confirm")
    }
}
