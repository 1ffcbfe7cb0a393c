import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the amount displays on the dark theme: the selected
// currency's header with its network notice, total and fiat worth; the two
// party cards of an exchange (the sender, and a confirmed recipient) with
// their transaction id rows; a rejected recipient beside them; and the usage
// label. With TS_SHOT_DIR set the picture is kept.
Item {
    id: root
    width: 1000
    height: 760

    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property var exchange: ({status: TSInfo.ETS_Finished, payinTxId: "b6f6991d03df0e2e04dafffcd6bc418aac66049e2cd74b80f14ac86db1e3f0da",
                                      payoutTxId: "0x5c504ed432cb51138bcf09aa5e8a410dd4a1e204ef84bfed1be16dfba1b22060"})

    Rectangle {
        anchors.fill: parent
        color: Colors.portfolioBG
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    Loader {
        id: headerLoader
        x: 40; y: 20
        width: 600
        active: false
        sourceComponent: CurrencyAmount { width: 600 }
    }

    // The details popup's members the cards read.
    Item {
        id: details
        property bool trxSent: true
        property bool delegating: false
        x: 0; y: 170
        width: 1000
        height: 520

        TransactionDetailsPerson {
            id: sender
            x: 20
            query: ({status: TSInfo.TS_Finished, exchangeInfo: root.exchange})
            isOrangeBox: true
            isExchange: true
            address: root.btcAddress
            userData: "Savings"
        }
        TransactionDetailsPerson {
            id: recipient
            x: 340
            query: ({status: TSInfo.TS_Finished, exchangeInfo: root.exchange})
            isExchange: true
            isOutside: true
            address: "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"
        }
        TransactionDetailsPerson {
            id: rejected
            x: 660
            query: ({status: TSInfo.TS_Rejected})
            isOutside: true
            address: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
        }
    }

    AddressListStatistic {
        id: usage
        x: 40; y: 720
        amtUsed: 1250
        amtTotal: 5000
        icon: "#"
        unit: "addresses"
        unitKilo: "k"
    }

    GalleryCase {
        name: "AmountsGallery"

        function amount(digits) {
            return valueComponent.createObject(root, {stringMultiplied: digits}).number
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            TSFiatCurrencies.setRows([{type: TSInfo.FT_USDollar, name: "US dollar", shortName: "USD", symbol: "$"}])
            TSFiatCurrencies.selectFiat(TSInfo.FT_USDollar)
            AppSettings.selectedFiatMultiplier = amount("1000000")
            TSCurrencies.setRows([
                {type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC", fontTicker: "btc",
                 multiplier: amount("100000000"), favorite: false, networkStatus: TSInfo.NS_Limited,
                 networkError: [0x6385, 0x91CA], totalFullAmount: amount("150000000"),
                 fiatFullAmount: amount("90000000000")},
            ])
            TSWallets.setRows([{walletType: TSInfo.WT_bitCoin, publicAddress: root.btcAddress, userData: "Savings"}])
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            headerLoader.active = true
        }

        function cleanupTestCase() {
            parkMouse(root)
            headerLoader.active = false
            Globals.resetWallet(true, true)
            TSCurrencies.setRows([])
            TSWallets.setRows([])
            TSFiatCurrencies.setRows([])
            AppSettings.selectedFiatMultiplier = Globals.one.number
        }


        function test_a_gallery() {
            const header = headerLoader.item
            verify(header)
            for (const card of [sender, recipient, rejected])
                tryCompare(findChild(card, "icon"), "status", Image.Ready, 90000)
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "amounts-gallery")

            // The header reads the total with its ticker and the fiat worth.
            const texts = []
            const collect = item => {
                if (item.text !== undefined && item.visible)
                    texts.push(String(item.text))
                for (let i = 0; i < item.children.length; ++i)
                    collect(item.children[i])
            }
            collect(header)
            verify(texts.some(t => t.indexOf("1.5") >= 0 && t.indexOf("BTC") >= 0), texts.join(" | "))
            verify(texts.some(t => t.indexOf("90,000.00") >= 0), texts.join(" | "))

            // The sender's figure and caption in the orange (yellow) accent,
            // the confirmed recipient's in white, the rejected one's caption
            // in red.
            verify(areaHas(image, root, findChild(sender, "icon"), Colors.yellow, 0.06), "no orange figure on the sender's card")
            verify(areaHas(image, root, findChild(sender, "whoIsIt"), Colors.yellow, 0.06), "no orange caption")
            verify(areaHas(image, root, findChild(recipient, "icon"), Colors.white, 0.06), "no white figure on the recipient's card")
            verify(!areaHas(image, root, findChild(recipient, "icon"), Colors.yellow, 0.06), "the recipient's figure is orange")
            verify(areaHas(image, root, findChild(rejected, "icon"), Colors.red, 0.06), "no red figure on the rejected card")
            verify(areaHas(image, root, findChild(rejected, "whoIsIt"), Colors.red, 0.06), "no red caption on the rejected card")
            // Both exchange cards show their id rows.
            verify(findChild(sender, "txHash").visible)
            verify(findChild(recipient, "txHash").visible)
        }
    }
}
