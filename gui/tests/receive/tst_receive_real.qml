import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the receive popup opened for the fixture's
// Bitcoin and Cardano wallets from the real wallet model's rows, as the
// wallet list opens it; the QR code read back by zbarimg; the address
// display and the wallet check answered by the simulated device, whose
// requests the fixture keeps (tests/README.md lists the fixture).
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        height: 900
    }

    Component {
        id: receiveComponent
        PopupReceive {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: passwordComponent
        PopupPasswordGeneric {}
    }

    HarnessCase {
        id: testCase
        name: "ReceiveReal"
        when: windowShown

        property var receive: null
        property var alert: null
        property var password: null

        function walletRow(type) {
            for (let row = 0; row < TSWallets.rowCount(); ++row) {
                if (TSWallets.dataFromRow(row, "walletType") === type)
                    return row
            }
            return -1
        }

        function initTestCase() {
            compare(realScene.problem, "")
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
            Globals.selectedDevice = realScene.walletsDevice
            // The popup serves the unlocked device.
            Globals.isLocaked = false
            tryVerify(function () {
                return testCase.walletRow(TSInfo.WT_bitCoin) >= 0 && testCase.walletRow(TSInfo.WT_cardano) >= 0
            }, 90000, "the wallets listed")
            frame.reset()
            receive = frame.host.add(receiveComponent, "receive")
            alert = frame.host.add(alertComponent, "alert")
            password = frame.host.add(passwordComponent, "password")
            frame.made = [receive, alert, password]
        }

        function cleanupTestCase() {
            frame.clear()
            Globals.selectedDevice = -1
            Globals.isLocaked = true
        }

        function cleanup() {
            const popups = [receive, alert, password]
            for (let i = 0; i < popups.length; ++i) {
                if (popups[i].state === "Shown")
                    popups[i].hide(null, true)
            }
            tryVerify(function () { return !Globals.popupActive && Globals.allowAnyTSButtons }, 90000)
        }

        // As the wallet list row opens it: the row's address forms sorted
        // by type, its public address as the original.
        function openFor(type) {
            const row = walletRow(type)
            Globals.selectWallet(type, true, true)
            const forms = TSWallets.dataFromRow(row, "allAddressesRole").slice()
            forms.sort(function (a, b) { return a.type - b.type })
            const count = receive.fullyShownCount
            Globals.popupGeneric("receive", {query: {originalAddress: TSWallets.dataFromRow(row, "publicAddress"),
                                                     allAddresses: forms}})
            tryCompare(receive, "fullyShownCount", count + 1, 90000)
            return forms
        }

        function screenCodes() {
            const qr = part(receive, "qrcode")
            tryCompare(qr, "status", Image.Ready, 90000)
            let image = null
            verify(part(receive, "qrPlate").grabToImage(function (result) { image = result.image }))
            tryVerify(function () { return image !== null }, 90000)
            return TestSupport.decodeQr(image, "white", false)
        }

        function test_1_bitcoin() {
            openFor(TSInfo.WT_bitCoin)
            compare(receive.queryAddressFormatted, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
            compare(part(receive, "addressFrom").text, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
            compare(part(receive, "walletItem").text, "Wallet name: \u2068Savings\u2069")
            compare(screenCodes(), ["1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"])
        }

        function test_2_cardanoOpensAtShelley() {
            const forms = openFor(TSInfo.WT_cardano)
            const shelley = forms.filter(function (f) { return f.type === TSInfo.AT_CardanoShelley })
            compare(shelley.length, 1)
            verify(forms.length >= 2, JSON.stringify(forms))
            compare(receive.queryAddressFormatted, shelley[0].address)
            compare(receive.currentAddressType, "Shelley")
            compare(screenCodes(), [shelley[0].address])
        }

        function test_3_addressesOnDevice() {
            openFor(TSInfo.WT_bitCoin)
            const before = realScene.displayedAddresses(realScene.walletsDevice).length
            click(part(receive, "verifyAddress"))
            verify(!receive.closable)
            tryVerify(function () {
                return realScene.displayedAddresses(realScene.walletsDevice).length === before + 1
            }, 90000, "the device was asked to show the addresses")
            compare(realScene.displayedAddresses(realScene.walletsDevice)[before], "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
            tryVerify(function () { return receive.closable }, 90000, "the answer made the popup closable")
            compare(part(receive, "verifyAddress").text, "Click here to verify addresses on your Tessaro")
            verify(!part(receive, "cancel").btnDisabled)
        }

        function test_4_verifyWallet_data() {
            return [
                {tag: "right password", typed: "scene wallet password", title: "SUCCESS",
                 body: "Both the wallet PIN and wallet Password are correct."},
                {tag: "refused password", typed: "not it", title: "ERROR",
                 body: "The wallet password or PIN was incorrect."}
            ]
        }

        function test_4_verifyWallet(data) {
            openFor(TSInfo.WT_bitCoin)
            click(part(receive, "verifyButton"))
            tryVerify(function () { return password.visible && password.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            const field = part(part(password, "passwordField"), "inputArea")
            field.forceFocus()
            for (let i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            const shown = alert.fullyShownCount
            part(password, "confirm").forceClick()
            tryVerify(function () { return alert.fullyShownCount > shown && alert.titleText === data.title }, 90000,
                      "the device answered")
            compare(alert.bodyText, data.body)
            compare(Handlers.unclosableSetDataPopup, null)
            tryVerify(function () { return alert.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            part(alert, "confirmButton").forceClick()
            tryVerify(function () { return receive.visible && receive.state === "Shown" }, 90000)
        }
    }
}
