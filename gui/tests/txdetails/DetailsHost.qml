import QtQuick
import com.quennic.tessaro 1.0
import harness

// The main window around the transaction details: the real details popup
// under "transactionDetails" and the real confirmation under "confirm" on
// the harness's popup frame, the other popups ("send2") as stand-ins; a
// device with a Bitcoin, an Ethereum and a token wallet, their currencies,
// and history rows the lists would show. open() builds the query from a
// history row as the side panel (or the transaction screen) does.
Item {
    id: host

    property alias frame: frame
    property alias queries: queries
    property var details: null
    property var confirm: null
    // The popups' show and hide delays: short, the order of events is what
    // the tables look at.
    property real delayMs: 40
    // Whether the popups serve every test of the file. Offscreen, the
    // software renderer leaves a popup's layer undrawn when it is shown a
    // second time, so a gallery page makes popups of its own per picture.
    property bool keepPopups: true

    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string ethAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
    readonly property string outsideBtc: "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"
    readonly property string outsideEth: "de0b295669a9fd93d5f28d9ec85e40f4cb697bae"
    readonly property int tokenType: 587202562
    readonly property string tokenContract: "e41d2489571d322189246dafa5ebde1f4699f498"

    PopupFrame {
        id: frame
        width: 1200
        height: 900
    }

    DetailsQuery {
        id: queries
    }

    Component {
        id: detailsComponent
        PopupTransactionDetails {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: host.delayMs
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {
            property int shownCount: 0
            transitionDelayMs: host.delayMs
            onFullyShown: ++shownCount
        }
    }

    // The two popups are made once per file and registered again for each
    // test: making them is most of a test's time under the sanitizers.
    function setUp() {
        frame.reset()
        if (details && !keepPopups) {
            details.destroy()
            confirm.destroy()
            details = null
            confirm = null
        }
        if (!details) {
            details = frame.host.add(detailsComponent, "transactionDetails")
            confirm = frame.host.add(confirmComponent, "confirm")
        } else {
            Globals.popupAvailable("transactionDetails", details)
            Globals.popupAvailable("confirm", confirm)
        }
        details.shownCount = 0
        details.hiddenCount = 0
        confirm.shownCount = 0
        AppSettings.resetNeverShowAgain()
        TSCurrencies.setRows(currencies("0"))
        TSWallets.setRows([
            {walletType: TSInfo.WT_bitCoin, publicAddress: host.btcAddress, userData: "Savings",
             fullAmount: queries.amount("150000000")},
            {walletType: TSInfo.WT_ethereum, publicAddress: host.ethAddress, userData: "Ether",
             fullAmount: queries.amount("2500000000000000000")}
        ])
        TSTransactions.setRows([])
        TSTransactions.clearCalls()
        TSCurrencies.clearCalls()
        select(TSInfo.WT_bitCoin)
    }

    // Hides what a test left open; settled() tells when that is done.
    function hideAll() {
        const popups = [details, confirm, Globals.popups["send2"]]
        for (let i = 0; i < popups.length; ++i) {
            if (popups[i] && (popups[i].state === "Shown" || popups[i].shown))
                popups[i].hide(null, true)
        }
    }

    function settled() {
        return !details.visible && !confirm.visible && Globals.allowAnyTSButtons && !Globals.popupActive
    }

    function tearDown() {
        frame.clear()
        AppSettings.resetNeverShowAgain()
        Globals.resetWallet(true, true)
        Globals.selectedWalletType = -1
        TSTransactions.setRows([])
        TSWallets.setRows([])
        TSCurrencies.setRows([])
    }

    // Bitcoin with the minimum balance `btcMinimum`, Ethereum and its ZRX
    // token.
    function currencies(btcMinimum) {
        return [
            {type: TSInfo.WT_bitCoin, shortName: "BTC", name: "Bitcoin", multiplier: queries.amount("100000000"),
             feeType: TSInfo.FT_Normal, minAccountBalance: queries.amount(btcMinimum), currencyAddress: ""},
            {type: TSInfo.WT_ethereum, shortName: "ETH", name: "Ethereum",
             multiplier: queries.amount("1000000000000000000"), feeType: TSInfo.FT_Normal,
             minAccountBalance: queries.amount("0"), currencyAddress: ""},
            {type: host.tokenType, shortName: "ZRX", name: "0x", multiplier: queries.amount("1000000000000000000"),
             feeType: TSInfo.FT_Normal, minAccountBalance: queries.amount("0"), currencyAddress: host.tokenContract}
        ]
    }

    function select(type) {
        Globals.selectWallet(type, true, true)
    }

    // A history row of the selected Bitcoin wallet; `values` replaces any
    // of its roles.
    function btcRow(values) {
        const row = {
            walletType: TSInfo.WT_bitCoin, transactionDirection: TSInfo.TD_Sent, transactionType: TSInfo.TT_Transfer,
            from: host.btcAddress, to: host.outsideBtc, fee: queries.amount("226"), feePrice: queries.amount("5"),
            feePriceFiat: queries.amount("3000"), totalFee: queries.amount("1130"),
            totalFeeFiat: queries.amount("678000"), amount: queries.amount("2500000"),
            amountFiat: queries.amount("1500000000"), time: new Date(Date.UTC(2026, 2, 4, 10, 20, 0)),
            hash: "b1" + "0".repeat(62), description: "", confirmations: queries.amount("2"),
            sizeBytes: queries.amount("226"), status: TSInfo.TS_Pending, memo: "", canSpeedup: true,
            exchangeInfo: undefined, extraInfo: undefined, tag: ""
        }
        const given = values || {}
        for (const key in given)
            row[key] = given[key]
        return row
    }

    // The rows as the model holds them, then the query of row `index` as the
    // list of `flavour` ("sidePanel" or "screen") builds it.
    function queryOf(rows, index, flavour) {
        TSTransactions.setRows(rows)
        return queries.fromRow(index === undefined ? 0 : index, flavour)
    }

    // Opens the details as a list row's click does and waits for them.
    function open(query) {
        const before = details.shownCount
        Globals.popupGeneric("transactionDetails", {query: query})
        return before
    }
}
