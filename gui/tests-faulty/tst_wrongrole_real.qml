import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// A faulty copy of pictures/tst_wallets_real.qml that must fail: its
// wallet delegate asks the real wallet model for a role it does not have
// ("walletName" where the model names it "userData"), as a screen written
// against a double's made-up roles would; the warning that follows fails it
// (check.sh).
Item {
    id: root
    width: 520
    height: 300

    readonly property color paper: "#1b1e2b"
    readonly property color band: "#2e3350"
    readonly property color figures: "#7cfc9a"

    Rectangle { anchors.fill: parent; color: root.paper }

    ListView {
        id: list
        x: 10; y: 10
        width: root.width - 20
        height: root.height - 20
        spacing: 4
        model: TSWallets
        delegate: Rectangle {
            id: row

            required property string walletName
            required property var fullAmount
            required property var fullFiat
            required property var walletType
            readonly property var currency: Globals.findCurrency(walletType)

            objectName: "wallet " + currency.shortName
            width: ListView.view.width
            height: 40
            radius: 4
            color: root.band

            TSValue {
                id: amount
                number: row.fullAmount
                multiplier: row.currency.multiplier
                separator: "."
            }
            Text {
                objectName: "name"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: row.walletName
                color: "white"
                font.pixelSize: 16
            }
            // The wallet's worth as the fiat model computes it, in millionths
            // of a dollar: amount times the price over the currency's
            // multiplier.
            TSValue {
                id: worth
                number: row.fullFiat
            }
            Text {
                objectName: "fiat"
                x: 150
                anchors.verticalCenter: parent.verticalCenter
                text: worth.isValid ? "$" + worth.number64 / 1000000 : "-"
                color: "#c8cbe0"
                font.pixelSize: 14
            }
            Text {
                objectName: "balance"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: amount.string + " " + row.currency.shortName
                color: root.figures
                font.pixelSize: 16
                font.bold: true
            }
        }
    }

    // The device list as a device picker reads it.
    Repeater {
        id: devicesSeen
        model: TSDevices
        delegate: Item {
            required property var model
            required property string userData
            required property bool viewOnly
            readonly property int deviceId: model.id
        }
    }

    TSValue { id: feeProbe }

    // The history rows per wallet type, as JSON, kept up to date.
    property string historyCounts: ""
    Timer {
        interval: 50
        running: true
        repeat: true
        onTriggered: {
            const counts = {}
            for (let i = 0; i < historySeen.count; ++i) {
                const type = historySeen.itemAt(i).walletType
                counts[type] = (counts[type] || 0) + 1
            }
            root.historyCounts = JSON.stringify(counts)
        }
    }

    // The transactions of the selected wallets, as a history list reads them.
    Repeater {
        id: historySeen
        model: TSTransactions
        delegate: Item {
            required property var walletType
        }
    }

    TestCase {
        name: "WalletsReal"
        when: windowShown

        function keep(image, name) {
            if (testShotDir !== "")
                image.save(testShotDir + "/" + name + ".png")
        }

        function near(image, x, y, colour, tolerance) {
            const got = image.pixel(x, y)
            const want = Qt.color(colour)
            return Math.abs(got.r - want.r) <= tolerance && Math.abs(got.g - want.g) <= tolerance
                   && Math.abs(got.b - want.b) <= tolerance
        }

        // Whether any pixel of the row from x0 to x1 is near the colour.
        function rowHas(image, y, x0, x1, colour) {
            for (let x = x0; x < x1; ++x) {
                if (near(image, x, y, colour, 0.15))
                    return true
            }
            return false
        }

        // The delegate of the wallet in the currency `ticker`, or null.
        function rowOf(ticker) {
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                if (item && item.objectName === "wallet " + ticker)
                    return item
            }
            return null
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.walletsDevice > 0)
            // As the device screen does when the user picks the device.
            TSDevices.selectDevice(realScene.walletsDevice)
            tryVerify(function() {
                return ["BTC", "ETH", "ZRX", "ADA", "XRP", "SOL"].every(function(t) { return rowOf(t) !== null })
            }, 90000, "a row for each wallet of the device")
        }

        // One row per wallet and one for the enabled token, which carries
        // its Ethereum wallet's name, each with the balance the services
        // answered for its address and its worth at the services' price.
        function test_a_balances_data() {
            return [
                {tag: "bitcoin", ticker: "BTC", name: "Savings", balance: "1.5 BTC", fiat: "$90000"},
                {tag: "ethereum", ticker: "ETH", name: "Ether", balance: "2.5 ETH", fiat: "$7500"},
                {tag: "erc-20 token", ticker: "ZRX", name: "Ether", balance: "42 ZRX", fiat: "$21"},
                // 12.345678 ADA at $0.400: 4.9382712, cut to millionths.
                {tag: "cardano", ticker: "ADA", name: "Stake", balance: "12.345678 ADA", fiat: "$4.938271"},
                {tag: "xrp", ticker: "XRP", name: "Ripple", balance: "250 XRP", fiat: "$500"},
                {tag: "solana", ticker: "SOL", name: "Sol", balance: "3.5 SOL", fiat: "$525"},
            ]
        }

        function test_a_balances(data) {
            const row = rowOf(data.ticker)
            verify(row !== null, "a row in " + data.ticker)
            compare(findChild(row, "name").text, data.name)
            tryCompare(findChild(row, "balance"), "text", data.balance, 90000)
            tryCompare(findChild(row, "fiat"), "text", data.fiat, 90000)
        }

        // The three devices of the fixture, by the ids the library gave them.
        function test_c_devices_data() {
            return [
                {tag: "wallets", id: realScene.walletsDevice, name: "Scene wallets", viewOnly: false},
                {tag: "locked", id: realScene.lockedDevice, name: "", viewOnly: false},
                {tag: "view-only copy", id: realScene.viewOnlyDevice, name: "Scene copy", viewOnly: true},
            ]
        }

        function test_c_devices(data) {
            compare(devicesSeen.count, 3)
            let seen = null
            for (let i = 0; i < devicesSeen.count; ++i) {
                if (devicesSeen.itemAt(i).deviceId === data.id)
                    seen = devicesSeen.itemAt(i)
            }
            verify(seen !== null, "a row with id " + data.id)
            compare(seen.userData, data.name)
            compare(seen.viewOnly, data.viewOnly)
        }

        // The histories the services answered, counted per wallet type, once
        // the wallets are selected as the history screen selects them.
        function test_d_histories() {
            TSTransactions.selectWallets(TSWallets)
            // Bitcoin 3, Cardano 2, Solana 2, Ethereum 2 and its token 0X 1.
            tryCompare(root, "historyCounts",
                       JSON.stringify({"0": 3, "917504": 2, "1179648": 2, "16777216": 2, "587202562": 1}), 90000)
        }

        // The fee range the services answered for Bitcoin reaches its currency row.
        function test_e_fees() {
            const row = TSCurrencies.indexOf("type", 0)
            verify(row >= 0)
            tryVerify(function() {
                feeProbe.number = TSCurrencies.dataFromRow(row, "avgFee")
                return feeProbe.isValid && feeProbe.number64 === 5
            }, 90000, "the average Bitcoin fee")
            feeProbe.number = TSCurrencies.dataFromRow(row, "maxFee")
            compare(feeProbe.number64, 20)
        }

        function test_b_picture() {
            const image = grabImage(root)
            keep(image, "wallets-real")
            // The page, a row's band beside its name, and the figures in
            // their colour at the right end of the first row.
            verify(near(image, 3, 3, root.paper, 0.02), "page at 3,3: " + image.pixel(3, 3))
            verify(near(image, 10 + 6, 10 + 20, root.band, 0.02), "band at 16,30: " + image.pixel(16, 30))
            verify(rowHas(image, 10 + 20, root.width - 160, root.width - 22, root.figures), "figures in the first row")
            // The last wallet's row is drawn too.
            const last = list.itemAtIndex(list.count - 1)
            verify(last !== null)
            verify(near(image, 10 + 6, 10 + last.y + 20, root.band, 0.02), "band of the last row")
        }
    }
}
