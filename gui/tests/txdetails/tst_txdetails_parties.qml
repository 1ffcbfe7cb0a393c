import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The two parties of the transaction details: the wallet's own side on the
// left for every direction, the other party (cleaned of chain prefixes) or
// the stake pool on the right, the exchange's tickers as captions, which
// side is the user's, the two boxes kept level, and where the three columns
// stand.
Item {
    id: top
    width: 200
    height: 100

    DetailsHost {
        id: host
    }

    // Draws a text as a tooltip draws it (Markdown).
    TextEdit {
        id: drawn
        width: 900
        readOnly: true
        textFormat: TextEdit.MarkdownText
    }

    TestCase {
        id: testCase
        name: "TransactionDetailsParties"
        when: windowShown

        readonly property string tokenHubOwn: "1TokenHub0000001004Own"

        function initTestCase() {
            host.frame.activate()
            tryVerify(function () { return host.frame.active }, 90000)
        }

        function init() {
            host.setUp()
        }

        function cleanup() {
            AppSettings.addressDomainLookup = false
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
            tryVerify(function () { return !Globals.popupActive }, 90000)
        }

        function part(name) {
            const found = findChild(host.details, name)
            verify(found, "no " + name)
            return found
        }

        function openRow(values, flavour) {
            const query = host.queryOf([host.btcRow(values)], 0, flavour)
            const before = host.open(query)
            tryCompare(host.details, "shownCount", before + 1, 90000)
            return query
        }

        function caption(card) {
            return findChild(part(card), "whoIsIt").text
        }

        function test_fixAddress_data() {
            return [
                {tag: "0x and bnb", given: "0xbnb1qxy2", fixed: "bnb1qxy2"},
                {tag: "bnb without 0x", given: "bnb1qxy2", fixed: "bnb1qxy2"},
                {tag: "0x twice", given: "0x0xbnb1qxy2", fixed: "0xbnb1qxy2"},
                {tag: "upper-case 0X", given: "0Xbnb1qxy2", fixed: "0Xbnb1qxy2"},
                {tag: "bnb not at the start", given: "0xabcbnb", fixed: "abcbnb"},
                {tag: "upper-case BNB", given: "0xBNB1", fixed: "0xBNB1"},
                {tag: "token hub", given: "0x0000000000000000000000000000000000001004", fixed: "Binance TokenHub"},
                {tag: "token hub and bnb", given: "0xbnb0000001004", fixed: "bnb0000001004"},
                {tag: "other address", given: host.outsideBtc, fixed: host.outsideBtc},
                {tag: "empty", given: "", fixed: ""},
                {tag: "undefined", given: undefined, fixed: ""},
            ]
        }

        function test_fixAddress(data) {
            compare(host.details.fixAddress(data.given), data.fixed)
        }

        function test_sidesByDirection_data() {
            return [
                {tag: "sent", dir: TSInfo.TD_Sent, left: "from", leftName: "Savings", right: "Recipient"},
                {tag: "network", dir: TSInfo.TD_Network, left: "from", leftName: "Savings", right: "Recipient"},
                {tag: "received", dir: TSInfo.TD_Received, left: "to", leftName: "Savings", right: "Sender"},
                {tag: "none", dir: TSInfo.TD_None, left: "to", leftName: "Savings", right: "Sender"},
            ]
        }

        function test_sidesByDirection(data) {
            const sent = data.left === "from"
            openRow({transactionDirection: data.dir, from: sent ? host.btcAddress : host.outsideBtc,
                     to: sent ? host.outsideBtc : host.btcAddress})
            const left = part("leftPerson")
            const right = part("rightPerson")
            compare(left.address, host.btcAddress)
            compare(left.userData, data.leftName)
            compare(left.isOutside, false)
            compare(left.isOrangeBox, sent)
            compare(right.address, host.outsideBtc)
            compare(right.userData, "")
            compare(right.isOutside, true)
            compare(right.isOrangeBox, !sent)
            compare(right.destType, TransactionDetailsPerson.DestinationTypeE.Person)
            compare(caption("leftPerson"), "You")
            compare(caption("rightPerson"), data.right)
        }

        // A wallet name too long for its party's box is cut inside the box;
        // the tooltip over it holds the whole name as written. One that fits
        // shows whole, without a tooltip.
        function test_longName_data() {
            return [{tag: "fits", name: "Savings", cut: false},
                    {tag: "long", name: "Savings *for* [the house](http://x) " + "and more ".repeat(10) + "end",
                     cut: true}]
        }

        function test_longName(data) {
            TSWallets.setRows([{walletType: TSInfo.WT_bitCoin, publicAddress: host.btcAddress, userData: data.name,
                                fullAmount: host.queries.amount("1")}])
            openRow({})
            const card = part("leftPerson")
            const label = findChild(card, "userLabel")
            compare(label.text, data.name)
            compare(label.truncated, data.cut)
            verify(label.contentWidth <= label.width + 0.5, label.contentWidth + " in " + label.width)
            const box = findChild(card, "descriptionBox")
            verify(label.mapToItem(box, 0, 0).x >= 0 && label.mapToItem(box, label.width, 0).x <= box.width)
            const tip = findChild(label, "userLabelTooltip")
            mouseMove(label, label.width / 2, label.height / 2)
            if (data.cut) {
                tryCompare(tip, "visible", true, 90000)
                drawn.text = tip.context
                compare(drawn.getText(0, drawn.length), data.name)
            } else {
                wait(50)
                verify(!tip.visible)
            }
        }

        function test_betweenOwnWallets() {
            TSWallets.setRows([
                {walletType: TSInfo.WT_bitCoin, publicAddress: host.btcAddress, userData: "Savings",
                 fullAmount: host.queries.amount("1")},
                {walletType: TSInfo.WT_bitCoin, publicAddress: host.outsideBtc, userData: "Daily",
                 fullAmount: host.queries.amount("1")}
            ])
            openRow({})
            compare(part("rightPerson").userData, "Daily")
            compare(caption("leftPerson"), "You")
            compare(caption("rightPerson"), "You")
        }

        // Only the other side is cleaned, and the ownership test reads the
        // address the query gave.
        function test_cleaningOnTheRightOnly() {
            host.select(TSInfo.WT_ethereum)
            TSWallets.setRows([
                {walletType: TSInfo.WT_ethereum, publicAddress: "bnbown", userData: "Own", fullAmount: host.queries.amount("1")},
                {walletType: TSInfo.WT_ethereum, publicAddress: testCase.tokenHubOwn, userData: "Hub", fullAmount: host.queries.amount("1")}
            ])
            const query = openRow({walletType: TSInfo.WT_ethereum, from: "bnbown", to: testCase.tokenHubOwn})
            compare(query.from, "0xbnbown")
            compare(part("leftPerson").address, "0xbnbown")
            compare(part("rightPerson").address, "Binance TokenHub")
            compare(part("rightPerson").isOutside, false)
        }

        function test_stakingRight_data() {
            return [
                {tag: "delegate to a pool", type: TSInfo.TT_Delegate, extra: {delegatedTo: "pool1abc"},
                 address: "pool1abc", pool: true},
                {tag: "drep", type: TSInfo.TT_DelegateDrep, extra: {delegatedTo: "drep1xyz"}, address: "drep1xyz",
                 pool: true},
                {tag: "register", type: TSInfo.TT_Register, extra: {registrationAddress: "stake1reg"},
                 address: "stake1reg", pool: false},
                {tag: "unregister", type: TSInfo.TT_Unregister, extra: {registrationAddress: "stake1reg"},
                 address: "stake1reg", pool: false},
                {tag: "no pool given", type: TSInfo.TT_Delegate, extra: {}, address: host.outsideBtc, pool: true},
            ]
        }

        function test_stakingRight(data) {
            openRow({transactionType: data.type, extraInfo: data.extra}, "screen")
            const right = part("rightPerson")
            compare(right.address, data.address)
            compare(right.userData, "")
            compare(right.destType, data.pool ? TransactionDetailsPerson.DestinationTypeE.Pool
                                              : TransactionDetailsPerson.DestinationTypeE.Person)
        }

        function test_exchangeTickers_data() {
            return [
                {tag: "sent", dir: TSInfo.TD_Sent, from: "BTC", to: "ETH", left: "BTC", right: "ETH"},
                {tag: "received", dir: TSInfo.TD_Received, from: "BTC", to: "ETH", left: "ETH", right: "BTC"},
                {tag: "target ticker missing", dir: TSInfo.TD_Sent, from: "BTC", to: undefined, left: "BTC", right: ""},
            ]
        }

        function test_exchangeTickers(data) {
            openRow({transactionType: TSInfo.TT_Exchange, transactionDirection: data.dir, exchangeInfo: {
                status: TSInfo.ETS_Finished, fromType: TSInfo.WT_bitCoin, toType: TSInfo.WT_ethereum,
                fromTicker: data.from, toTicker: data.to, fromMultiplier: host.queries.amount("100000000"),
                toMultiplier: host.queries.amount("1000000000000000000"), amountFrom: host.queries.amount("1"),
                amountTo: host.queries.amount("1"), fromAddress: host.btcAddress, toAddress: host.outsideEth,
                exchangeTxId: "e1", exchangeId: "", offerType: TSInfo.EOT_Fixed, payinTxId: "in", payoutTxId: "out"}})
            compare(part("leftPerson").exchangeCurrency, data.left)
            compare(part("rightPerson").exchangeCurrency, data.right)
            verify(part("leftPerson").isExchange)
            if (data.right === "")
                compare(caption("rightPerson"), "Recipient")
        }

        // A card whose box needs more room (the own wallet's name line) sets
        // the height of both.
        function test_boxesLevel() {
            TSWallets.setRows([
                {walletType: TSInfo.WT_bitCoin, publicAddress: host.btcAddress, userData: "Savings",
                 fullAmount: host.queries.amount("1"), domainNames: [{name: "savings.btc", provider: "scene"}]}
            ])
            AppSettings.addressDomainLookup = true
            openRow({})
            const left = part("leftPerson")
            const right = part("rightPerson")
            tryVerify(function () { return findChild(left, "domainTitle").visible }, 90000)
            verify(left.descriptionImplicitHeight > right.descriptionImplicitHeight)
            compare(left.descriptionHeight, left.descriptionImplicitHeight)
            compare(right.descriptionHeight, left.descriptionImplicitHeight)
            compare(left.height, right.height)
        }

        function test_placement() {
            openRow({})
            compare(host.details.popupWidth, 1050)
            const display = part("transactionDisplay")
            compare(display.width, 950)
            const middle = part("middleStatus")
            compare(middle.width, 350)
            compare(part("leftPerson").x, 0)
            compare(middle.x, 300)
            compare(part("rightPerson").x, 700)
            compare(part("leftPerson").y, 0)
            compare(part("rightPerson").y, 0)
            compare(display.height, Math.max(part("leftPerson").height, middle.height))
            compare(middle.height, part("columnLayoutItem").implicitHeight)
            const title = part("title")
            compare(title.width, 900)
            compare(title.titleText, "Transaction details")
            compare(display.y, title.y + title.height + 25)
            compare(part("formButtons").y, display.y + display.height + 20)
            compare(part("formButtons").width, 950)
        }
    }
}
