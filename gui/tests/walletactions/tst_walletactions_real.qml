import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture): the
// wallets device's Bitcoin wallet renamed from its tile through the name
// popup; the device is asked with the new name and the list shows it.
TestCase {
    id: sceneCase
    name: "WalletActionsReal"
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property int delayMs: 40
    readonly property string savings: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    property var edit: null
    property var alert: null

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
        frame.reset()
        edit = frame.host.add(editComponent, "editWalletUserData")
        alert = frame.host.add(alertComponent, "alert")
        frame.made = [edit, alert]
        frame.activate()
        Globals.switchView = function (view) {}
        tryVerify(function () { return TSCurrencies.indexOf("type", TSInfo.WT_bitCoin) >= 0 }, 20000, "Bitcoin")
        tryVerify(function () { return TSWallets.rowCount() >= 5 }, 20000, "the wallets listed")
    }

    function cleanupTestCase() {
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
        }, 20000, "the tile made")
        return found
    }

    function test_rename() {
        Globals.selectWallet(TSInfo.WT_bitCoin)
        const savingsTile = tile()
        tryCompare(savingsTile, "walletDescription", "Savings", 20000)
        const before = realScene.deviceRequests(realScene.walletsDevice, 0x0C).length
        savingsTile.walletClicked("userData")
        tryCompare(edit, "shownCount", 1, 20000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 20000)
        compare(findChild(edit, "nameField").value, "Savings")
        findChild(edit, "nameField").value = "Cold storage"
        edit.onReturn()
        tryVerify(function () { return sceneCase.alert.titles.indexOf("SUCCESS") >= 0 }, 20000,
                  JSON.stringify(sceneCase.alert.titles))
        compare(alert.titles[0], "Device action required")
        const requests = realScene.deviceRequests(realScene.walletsDevice, 0x0C)
        compare(requests.length, before + 1)
        const sent = JSON.parse(requests[requests.length - 1].text)
        compare(sent.wallet, savings)
        compare(sent.userData, base58("Cold storage"))
        tryCompare(tile(), "walletDescription", "Cold storage", 20000)
    }
}
