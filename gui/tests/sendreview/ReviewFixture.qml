import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The transaction review on the harness's main window, registered as
// "sendDetails" and opened through the popup registry as the send pipeline
// opens it, over currency rows of the chains the review tells apart. The
// configurations' callbacks write what they got into `events`.
Item {
    id: fixture
    width: 800
    height: 1000

    readonly property int ercToken: 0x23000001
    readonly property int adaToken: 0xE0001
    // A wallet on a custom EVM network.
    readonly property int customEvm: 0x1020001
    property var review: null
    property var events: []
    property alias frame: frame
    // The tables need no picture behind the review; a gallery does.
    property bool pictures: false
    // The window is drawn for clicks and keys; tables that only read the
    // rows leave it hidden.
    property bool drawn: true
    // The review's clock, in milliseconds, while `fakeClock` is on.
    property real now: 1800000000000
    property bool fakeClock: true

    PopupFrame {
        id: frame
        width: 800
        height: 1000
    }

    Component {
        id: reviewComponent
        PopupSendTransactionDetails {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: 20
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    function amount(digits) {
        return valueComponent.createObject(fixture, {stringMultiplied: String(digits)}).number
    }

    function currencyRows() {
        const row = function (type, name, shortName, places, parentType) {
            const r = {type: type, name: name, shortName: shortName, multiplier: amount("1" + "0".repeat(places)),
                       feeType: TSInfo.FT_Normal, isEnabled: true, hasGasLimit: false, customType: TSInfo.CCT_None,
                       extraInfo: {}}
            if (parentType !== undefined)
                r.parentType = parentType
            return r
        }
        return [row(TSInfo.WT_bitCoin, "Bitcoin", "BTC", 8), row(TSInfo.WT_ethereum, "Ethereum", "ETH", 18),
                row(ercToken, "Tether", "USDT", 6, TSInfo.WT_ethereum), row(TSInfo.WT_cardano, "Cardano", "ADA", 6),
                row(adaToken, "Hosky", "HOSKY", 0, TSInfo.WT_cardano), row(TSInfo.WT_tron, "Tron", "TRX", 6),
                row(TSInfo.WT_solana, "Solana", "SOL", 9), row(TSInfo.WT_polkadot, "Polkadot", "DOT", 10),
                row(TSInfo.WT_bnb, "BNB", "BNB", 8), row(customEvm, "Custom chain", "CUS", 18)]
    }

    // The wallet the review is about, as the selection holds it.
    function select(type, ticker) {
        Globals.selectedWalletType = type
        Globals.selectedWalletTicker = Globals.filterHTMLUserInput(ticker === undefined ? "" : ticker)
    }

    function reset() {
        frame.reset()
        frame.host.holdGrabs = !pictures
        frame.visible = drawn || pictures
        TSCurrencies.setRows(currencyRows())
        TSApplication.clearCalls()
        TSTransactionParameters.resetAll()
        AppSettings.selectedLanguage = "tessaro_en.qm"
        Globals.networkID = undefined
        Globals.selectedWalletCurrencyAddress = ""
        events = []
        now = 1800000000000
        fakeClock = true
        // One review for the whole file, as the program has one.
        if (review === null)
            review = frame.host.add(reviewComponent, "sendDetails")
        Globals.popupAvailable("sendDetails", review)
        review.clock = function () { return fixture.fakeClock ? fixture.now : Date.now() }
        select(TSInfo.WT_bitCoin, "BTC")
    }

    function clear(testCase) {
        if (review && review.state === "Shown")
            review.hide(null, true)
        if (review)
            testCase.tryCompare(review, "visible", false)
        testCase.tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive })
        frame.clear()
        Globals.selectedWalletType = -1
        Globals.selectedWalletTicker = ""
    }

    function note(name) {
        return function () { fixture.events = fixture.events.concat([name]) }
    }

    // The exchange review's configuration as the pipeline gives it, with
    // `query` over its keys.
    function exchangeConfig(query, more) {
        const base = {
            titleText: "Exchange transaction",
            bodyText: "Please confirm that the exchange transaction details are correct.",
            noButtons: false,
            confirmCallback: note("confirm"),
            closeCallback: note("close"),
            query: Object.assign({isExchange: true, exchangeHumanName: "Swapper", exchangeID: "swapper",
                                  exchangeExpirationTime: new Date(fixture.now + 600000),
                                  exchangeTargetCurrencyTicker: "ETH", toTypeExchange: "eth",
                                  fromTypeExchange: "btc", exchangeToAmountStringFormatted: "12.5",
                                  sendAmtSubtractedMinFormattted: "0.5", exchangeIsFixed: true,
                                  destinationAddress: "0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed",
                                  queryDisplayAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"}, query || {})
        }
        return Object.assign(base, more || {})
    }

    // The device review's configuration.
    function deviceConfig(query, more) {
        const base = {
            inverted: true,
            closable: false,
            noButtons: true,
            closeCallback: note("close"),
            query: query || {}
        }
        return Object.assign(base, more || {})
    }

    function open(config) {
        return Globals.popupGeneric("sendDetails", config)
    }

    // Opens and waits until the review is up and its buttons answer.
    function openShown(testCase, config) {
        const before = review.shownCount
        testCase.compare(open(config), review)
        testCase.tryCompare(review, "shownCount", before + 1)
        testCase.verify(review.visible)
        testCase.tryVerify(function () { return Globals.allowAnyTSButtons })
        return review
    }

    function row(n) {
        return find(review, "row" + n)
    }

    function part(name) {
        return find(review, name)
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i) {
            const found = find(kids[i], name)
            if (found)
                return found
        }
        return null
    }

    // The numbers of the rows shown.
    function shownRows() {
        const numbers = []
        for (let n = 0; n <= 34; ++n) {
            const r = row(n)
            if (r && r.visible)
                numbers.push(n)
        }
        return numbers
    }
}
