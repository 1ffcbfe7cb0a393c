import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../walletmenu"

// A scene on the real back end (tests/README.md lists the fixture): the
// wallets device's Bitcoin wallet renamed from its tile through the name
// popup; the device is asked with the new name and the list shows it. The
// Ethereum wallet copied to Polygon from its menu shows in Polygon's list;
// a message signed from the Bitcoin wallet's menu shows the signature the
// device answers, the device gets the same bytes with or without "0x", and
// a refusal on the device ends in an error. TS_SCENE_KNOWS_POLYGON: the
// devices know Polygon, the network to copy to.
TestCase {
    id: sceneCase
    name: "WalletActionsReal"
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property int delayMs: 40
    readonly property string savings: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string ether: "9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f"
    property var edit: null
    property var alert: null
    property var copy: null
    property var sign: null
    property var password: null
    property var result: null
    property var menuHost: null

    PopupFrame {
        id: frame
        width: 1400
        height: 900

        Item {
            id: views
            parent: frame.host.screen
            anchors.fill: parent

            AddressList {
                id: addressList
                height: 700
            }
        }
    }

    Component {
        id: editComponent
        PopupEditWalletUserData {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property var titles: []
            transitionDelayMs: sceneCase.delayMs
            onStateChanged: if (state === "Shown") titles = titles.concat([titleText])
        }
    }

    Component {
        id: copyComponent
        PopupCopyToType {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: signComponent
        PopupSignMessage {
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

    Component {
        id: resultComponent
        PopupSignMessageResult {
            property int shownCount: 0
            transitionDelayMs: sceneCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: menuHostComponent
        WalletMenuHost {}
    }

    // Base58 (the Bitcoin alphabet) of UTF-8 bytes, written from its
    // definition: the device gets a name in this form.
    function base58(text) {
        const alphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
        const bytes = []
        const utf8 = unescape(encodeURIComponent(text))
        for (let i = 0; i < utf8.length; ++i)
            bytes.push(utf8.charCodeAt(i))
        const digits = [0]
        for (const b of bytes) {
            let carry = b
            for (let j = 0; j < digits.length; ++j) {
                carry += digits[j] * 256
                digits[j] = carry % 58
                carry = Math.floor(carry / 58)
            }
            while (carry > 0) {
                digits.push(carry % 58)
                carry = Math.floor(carry / 58)
            }
        }
        let out = ""
        for (let k = 0; k < bytes.length && bytes[k] === 0; ++k)
            out += "1"
        for (let d = digits.length - 1; d >= 0; --d)
            out += alphabet[digits[d]]
        return bytes.length === 0 ? "" : out
    }

    function initTestCase() {
        compare(realScene.problem, "")
        TSDevices.selectDevice(realScene.walletsDevice)
        Globals.selectedDevice = realScene.walletsDevice
        // The menu's actions serve the unlocked device.
        Globals.isLocaked = false
        frame.reset()
        edit = frame.host.add(editComponent, "editWalletUserData")
        alert = frame.host.add(alertComponent, "alert")
        copy = frame.host.add(copyComponent, "copyToType")
        sign = frame.host.add(signComponent, "signMessage")
        password = frame.host.add(passwordComponent, "password")
        result = frame.host.add(resultComponent, "signMessageResult")
        frame.made = [edit, alert, copy, sign, password, result]
        frame.activate()
        Globals.switchView = function (view) {}
        tryVerify(function () { return TSCurrencies.indexOf("type", TSInfo.WT_bitCoin) >= 0 }, 90000, "Bitcoin")
        tryVerify(function () { return TSWallets.rowCount() >= 5 }, 90000, "the wallets listed")
    }

    function cleanupTestCase() {
        if (menuHost)
            menuHost.destroy()
        frame.clear()
    }

    function tile() {
        const list = findChild(findChild(addressList, "dataArea"), "gridview")
        let found = null
        tryVerify(function () {
            const cell = list.itemAtIndex(0)
            const loader = cell ? findChild(cell, "delegateLoader") : null
            found = loader ? loader.item : null
            return !!found
        }, 90000, "the tile made")
        return found
    }

    function test_rename() {
        settled()
        Globals.selectWallet(TSInfo.WT_bitCoin)
        // The list may still show the tiles of the network selected before.
        tryVerify(function () { return sceneCase.tile().walletDescription === "Savings" }, 90000)
        const savingsTile = tile()
        const before = realScene.deviceRequests(realScene.walletsDevice, 0x0C).length
        savingsTile.walletClicked("userData")
        tryCompare(edit, "shownCount", 1, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        compare(findChild(edit, "nameField").value, "Savings")
        findChild(edit, "nameField").value = "Cold storage"
        const titles = alert.titles.length
        edit.onReturn()
        tryVerify(function () { return sceneCase.alert.titles.length >= titles + 2 }, 90000,
                  JSON.stringify(sceneCase.alert.titles))
        compare(alert.titles.slice(titles), ["Device action required", "SUCCESS"])
        const requests = realScene.deviceRequests(realScene.walletsDevice, 0x0C)
        compare(requests.length, before + 1)
        const sent = JSON.parse(requests[requests.length - 1].text)
        compare(sent.wallet, savings)
        compare(sent.userData, base58("Cold storage"))
        tryCompare(tile(), "walletDescription", "Cold storage", 90000)
    }

    // --- From the wallet menu -----------------------------------------------

    function deviceVersion() {
        for (let row = 0; row < TSDevices.rowCount(); ++row) {
            if (TSDevices.dataFromRow(row, "id") === realScene.walletsDevice)
                return TSDevices.dataFromRow(row, "version")
        }
        return undefined
    }

    // The menu of the wallet of `type` at `address`, bound to its row of the
    // real wallet model as the data view binds it.
    function menuOf(type, address) {
        Globals.selectWallet(type)
        Globals.selectedDeviceVersion = deviceVersion()
        let row = -1
        tryVerify(function () {
            row = TSWallets.findAddress(type, address)
            return row !== undefined && row >= 0
        }, 90000, "the wallet listed")
        const value = function (role) { return TSWallets.dataFromRow(row, role) }
        if (menuHost)
            menuHost.destroy()
        menuHost = menuHostComponent.createObject(sceneCase, {
            displayName: value("displayName"), addressFull: value("displayName"),
            publicAddress: value("publicAddress"), walletDescription: value("userData"),
            model: {publicAddress: value("publicAddress"), displayName: value("displayName"),
                    userData: value("userData"), allAddressesRole: value("allAddressesRole")}
        })
        return menuHost.menu
    }

    // The menu makes its entries at its first opening.
    function entry(menu, name) {
        menu.open(0, 0)
        const found = findChild(menu, name)
        verify(found, "no entry " + name)
        return found
    }

    // What an earlier test left open (its last alert) is closed first.
    function init() {
        for (const p of frame.made) {
            if (p.state === "Shown")
                p.hide(undefined, true)
        }
        settled()
    }

    function settled() {
        tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive }, 90000, "popups settled")
    }

    function entriesOf(combo) {
        const out = []
        for (let i = 0; i < combo.numberOfItems(); ++i)
            out.push(combo.__elementAt(i)[combo.textRole])
        return out
    }

    function test_copyToPolygon() {
        settled()
        // Polygon switched on as the show/hide page does; the device holds
        // no Polygon wallet yet.
        const polygon = TSCurrencies.indexOf("type", TSInfo.WT_polygon)
        verify(polygon >= 0)
        TSCurrencies.setData(polygon, "newEnabled", true)
        TSCurrencies.applyNewEnabled()
        tryVerify(function () { return TSCurrencies.dataFromRow(polygon, "isEnabled") === true }, 90000)
        compare(TSWallets.findAddress(TSInfo.WT_polygon, ether), -1)

        const menu = menuOf(TSInfo.WT_ethereum, ether)
        const shown = copy.shownCount
        entry(menu, "copyToNetwork").activated()
        tryCompare(copy, "shownCount", shown + 1, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        const combo = findChild(copy, "walletsList")
        const proxy = findChild(copy, "targets")
        // The box rebuilds its entries a moment after the list changed: the
        // choice waits until they are this opening's.
        tryVerify(function () {
            const names = []
            for (let i = 0; i < proxy.rowCount(); ++i)
                names.push(String(proxy.dataFromRow(i, "name")))
            return sceneCase.entriesOf(combo).indexOf("Polygon") >= 0
                    && JSON.stringify(sceneCase.entriesOf(combo)) === JSON.stringify(names)
        }, 90000, JSON.stringify(entriesOf(combo)))
        combo.activated(entriesOf(combo).indexOf("Polygon"))
        tryCompare(findChild(copy, "note"), "text",
                   "New \u2068Polygon\u2069 wallet will be created with the same password, pin and private key.", 90000)
        compare(findChild(copy, "continueButton").btnDisabled, false)
        findChild(copy, "passwordField").value = "scene wallet password"
        const before = alert.titles.length
        findChild(copy, "continueButton").forceClick()
        tryVerify(function () { return sceneCase.alert.titles.length >= before + 2 }, 90000,
                  JSON.stringify(alert.titles))
        compare(alert.titles.slice(before), ["Device action required", "SUCCESS"])
        const requests = realScene.deviceRequests(realScene.walletsDevice, 0x31)
        compare(requests.length, 1)
        const sent = JSON.parse(requests[0].text)
        compare([sent.type, sent.newType], ["Ethereum", "Polygon1"])

        // The copy is a wallet of Polygon's list, at the source's address,
        // named as the device names it.
        tryVerify(function () { return TSWallets.findAddress(TSInfo.WT_polygon, sceneCase.ether) >= 0 }, 90000)
        const row = TSWallets.findAddress(TSInfo.WT_polygon, ether)
        const name = TSWallets.dataFromRow(row, "userData")
        Globals.selectWallet(TSInfo.WT_polygon)
        tryVerify(function () {
            const shownTile = sceneCase.tile()
            return shownTile.walletDescription === name
                    && String(shownTile.publicAddress).toLowerCase().indexOf(sceneCase.ether) >= 0
        }, 90000, "the Polygon tile")
        alert.hide(undefined, true)
        settled()
    }

    // The attachment block the device gets and gives: a count, then per
    // attachment its key, its length and its bytes, little-endian.
    function attachmentHex(bytesHex) {
        const u32 = function (n) {
            let out = ""
            for (let i = 0; i < 4; ++i)
                out += ("0" + ((n >>> (8 * i)) & 0xff).toString(16)).slice(-2)
            return out
        }
        return u32(1) + u32(0) + u32(bytesHex.length / 2) + bytesHex
    }

    // Base64 of the bytes of `hex`, written from its definition: a Bitcoin
    // signature is shown in this form.
    function base64(hex) {
        const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
        const bytes = []
        for (let i = 0; i < hex.length; i += 2)
            bytes.push(parseInt(hex.substr(i, 2), 16))
        let out = ""
        for (let i = 0; i < bytes.length; i += 3) {
            const n = (bytes[i] << 16) | ((bytes[i + 1] || 0) << 8) | (bytes[i + 2] || 0)
            out += alphabet[(n >> 18) & 63] + alphabet[(n >> 12) & 63]
            out += i + 1 < bytes.length ? alphabet[(n >> 6) & 63] : "="
            out += i + 2 < bytes.length ? alphabet[n & 63] : "="
        }
        return out
    }

    // The user signs `message` as hex data from the Bitcoin wallet's menu
    // and gives the wallet password.
    function signFromMenu(message) {
        settled()
        const menu = menuOf(TSInfo.WT_bitCoin, savings)
        const shown = sign.shownCount
        entry(menu, "signMessage").activated()
        tryCompare(sign, "shownCount", shown + 1, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        Globals.moveSliderToPosition(1, "stringInputSelector")
        sign.setView(1)
        findChild(sign, "messageField").text = message
        const asked = password.shownCount
        findChild(sign, "signButton").forceClick()
        tryCompare(password, "shownCount", asked + 1, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        findChild(password, "passwordField").value = "scene wallet password"
        password.onReturn()
    }

    function test_signMessage_data() {
        return [
            {tag: "after 0x", message: "0x12ab"},
            {tag: "bare digits", message: "12ab"},
        ]
    }

    function test_signMessage(data) {
        // A compact Bitcoin message signature: a header byte, r and s.
        let signature = "1f"
        for (let i = 0; i < 64; ++i)
            signature += ("0" + ((i * 37 + 11) & 0xff).toString(16)).slice(-2)
        verify(realScene.scriptDeviceReply(realScene.walletsDevice, 0x11, 0x9000, ""))
        verify(realScene.scriptDeviceReplyHex(realScene.walletsDevice, 0x41, 0x9000, attachmentHex(signature)))
        const signs = realScene.deviceRequests(realScene.walletsDevice, 0x11).length
        const uploads = realScene.deviceRequests(realScene.walletsDevice, 0x41).length
        const results = result.shownCount
        signFromMenu(data.message)
        tryCompare(result, "shownCount", results + 1, 90000)
        compare(findChild(result, "signatureText").text, base64(signature))

        const requests = realScene.deviceRequests(realScene.walletsDevice, 0x11)
        compare(requests.length, signs + 1)
        const sent = JSON.parse(requests[requests.length - 1].text)
        compare(sent.type, "BitCoin1")
        compare(sent.wallet, savings)
        const sentData = realScene.deviceRequests(realScene.walletsDevice, 0x41)
        compare(sentData.length, uploads + 1)
        // The session pads what it carries with blanks.
        const upload = sentData[sentData.length - 1].hex
        compare(upload.substring(0, attachmentHex("12ab").length), attachmentHex("12ab"))
        verify(/^(20)*$/.test(upload.substring(attachmentHex("12ab").length)), upload)
        findChild(result, "okButton").forceClick()
        settled()
    }

    function test_signMessageRefused() {
        verify(realScene.scriptDeviceReply(realScene.walletsDevice, 0x11, TSInfo.EC_USER_CANCELLED_AUTH, ""))
        const results = result.shownCount
        const before = alert.titles.length
        signFromMenu("12ab")
        tryVerify(function () { return sceneCase.alert.titles.length >= before + 2 }, 90000,
                  JSON.stringify(alert.titles))
        compare(alert.titles.slice(before), ["Device action required", "ERROR"])
        compare(result.shownCount, results)
        alert.hide(undefined, true)
        settled()
    }
}
