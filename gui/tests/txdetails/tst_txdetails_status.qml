import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The head of the transaction details: the type's icon and text for every
// type and direction, the confirmations on hover, when SPEED UP is offered
// (a pending, replaceable transaction whose sender holds more than the
// minimum balance), and what it hands the send form: the fees in the order
// the chain wants, the approval mark, and nothing once the sending wallet
// has gone.
Item {
    id: top
    width: 200
    height: 100

    DetailsHost {
        id: host
    }

    HarnessCase {
        id: testCase
        name: "TransactionDetailsStatus"
        when: windowShown

        function initTestCase() {
            host.frame.activate()
            tryVerify(function () { return host.frame.active }, 90000)
        }

        function init() {
            host.setUp()
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            AppSettings.confirmationsForConfirmed = 1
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

        function openQuery(query) {
            const before = host.open(query)
            tryCompare(host.details, "shownCount", before + 1, 90000)
        }

        function openRow(values, flavour) {
            const query = host.queryOf([host.btcRow(values)], 0, flavour)
            openQuery(query)
            return query
        }

        function offered() {
            return part("fulltransactionStatus").visible
        }

        function send2() {
            return Globals.popups["send2"]
        }

        // --- icons and texts ---

        function test_typeIconAndText_data() {
            const up = ["uparrow", Colors.yellowAlert]
            const down = ["arrowdown", Colors.neoBlue]
            const grey = function (name) { return [name, Colors.ttIcon] }
            return [
                {tag: "sent", type: TSInfo.TT_Transfer, dir: TSInfo.TD_Sent, icon: up, text: "Sent to"},
                {tag: "received", type: TSInfo.TT_Transfer, dir: TSInfo.TD_Received, icon: down, text: "Received from"},
                {tag: "network transfer", type: TSInfo.TT_Transfer, dir: TSInfo.TD_Network, icon: down,
                 text: "Received from"},
                {tag: "sent nft", type: TSInfo.TT_TransferFunction, dir: TSInfo.TD_Sent, icon: up, text: "Sent NFT to"},
                {tag: "received nft", type: TSInfo.TT_TransferFunction, dir: TSInfo.TD_Received, icon: down,
                 text: "Received NFT from"},
                {tag: "create account", type: TSInfo.TT_CreateAccount, dir: TSInfo.TD_Sent,
                 icon: grey("createaccount"), text: "CREATE ACCOUNT"},
                {tag: "exchange sent", type: TSInfo.TT_Exchange, dir: TSInfo.TD_Sent, icon: grey("arrangehorizontal"),
                 text: "EXCHANGED TO"},
                {tag: "exchange received", type: TSInfo.TT_Exchange, dir: TSInfo.TD_Received,
                 icon: grey("arrangehorizontal"), text: "EXCHANGED FROM"},
                {tag: "register", type: TSInfo.TT_Register, dir: TSInfo.TD_Sent, icon: grey("register"), text: "REGISTER"},
                {tag: "unregister", type: TSInfo.TT_Unregister, dir: TSInfo.TD_Sent, icon: grey("unregister"),
                 text: "UNREGISTER"},
                {tag: "delegate", type: TSInfo.TT_Delegate, dir: TSInfo.TD_Sent, icon: grey("delegate"), text: "DELEGATE"},
                {tag: "drep", type: TSInfo.TT_DelegateDrep, dir: TSInfo.TD_Sent, icon: grey("delegate"),
                 text: "DELEGATE DREP"},
                {tag: "approve", type: TSInfo.TT_Approve, dir: TSInfo.TD_Sent, icon: grey("approve"),
                 text: "APPROVED FOR TRANSFER"},
                {tag: "transfer out", type: TSInfo.TT_TransferOut, dir: TSInfo.TD_Sent, icon: grey("transferout"),
                 text: "TRANSFER OUT"},
                {tag: "unknown sent", type: TSInfo.TT_Unknown, dir: TSInfo.TD_Sent, icon: grey("unknown"), text: "Sent to"},
                {tag: "unknown received", type: TSInfo.TT_Unknown, dir: TSInfo.TD_Received, icon: grey("unknown"),
                 text: "Received from"},
                {tag: "buy ram", type: TSInfo.TT_BuyRam, dir: TSInfo.TD_Sent, icon: grey("unknown"), text: "EMPTY"},
                {tag: "buy ram bytes", type: TSInfo.TT_BuyRamBytes, dir: TSInfo.TD_Sent, icon: grey("unknown"), text: "EMPTY"},
                {tag: "sell ram", type: TSInfo.TT_SellRam, dir: TSInfo.TD_Sent, icon: grey("unknown"), text: "EMPTY"},
                {tag: "net stake", type: TSInfo.TT_NetStake, dir: TSInfo.TD_Sent, icon: grey("unknown"), text: "EMPTY"},
                {tag: "cpu stake", type: TSInfo.TT_CpuStake, dir: TSInfo.TD_Sent, icon: grey("unknown"), text: "EMPTY"},
                {tag: "net unstake", type: TSInfo.TT_NetUnstake, dir: TSInfo.TD_Sent, icon: grey("unknown"), text: "EMPTY"},
                {tag: "cpu unstake", type: TSInfo.TT_CpuUnstake, dir: TSInfo.TD_Received, icon: grey("unknown"),
                 text: "EMPTY"},
                {tag: "out of range", type: 77, dir: TSInfo.TD_Sent, icon: grey("unknown"), text: "EMPTY"},
            ]
        }

        function test_typeIconAndText(data) {
            openRow({transactionType: data.type, transactionDirection: data.dir})
            const icon = part("trxTypeIconIndicator")
            compare(String(icon.source), "image://icons/" + data.icon[0] + "#" + String(data.icon[1]))
            compare(icon.sourceSize.width, 39)
            // Every icon is drawn: the provider has a file for each name.
            tryCompare(icon, "status", Image.Ready, 90000)
            compare(part("trxTypeIndicator").text, data.text)
        }

        function test_confirmationsTooltip_data() {
            return [
                {tag: "pending", status: TSInfo.TS_Pending, count: "2", text: "Confirmations: 2/5"},
                {tag: "rejected", status: TSInfo.TS_Rejected, count: "0", text: "Confirmations: 0/5"},
                {tag: "finished", status: TSInfo.TS_Finished, count: "14", text: "Confirmations: 14"},
            ]
        }

        function test_confirmationsTooltip(data) {
            AppSettings.confirmationsForConfirmed = 5
            openRow({status: data.status, confirmations: host.queries.amount(data.count)})
            const tip = findChild(host.details, "confirmationsTooltip")
            verify(!tip.visible)
            const text = part("trxTypeIndicator")
            mouseMove(text, 5, text.height / 2)
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, data.text)
            mouseMove(host.details, 2, 2)
            tryVerify(function () { return !tip.visible }, 90000)
        }

        // --- when SPEED UP is offered ---

        function test_speedupOffered_data() {
            return [
                {tag: "pending sent, replaceable", values: {}, min: "0", offered: true},
                {tag: "transfer out", values: {transactionType: TSInfo.TT_TransferOut}, min: "0", offered: false},
                {tag: "not replaceable", values: {canSpeedup: false}, min: "0", offered: false},
                {tag: "balance at the minimum", values: {}, min: "150000000", offered: false},
                {tag: "one unit above the minimum", values: {}, min: "149999999", offered: true},
                {tag: "outside sender", values: {transactionDirection: TSInfo.TD_Received, from: host.outsideBtc,
                                                 to: host.btcAddress}, min: "0", offered: false},
                {tag: "no currency selected", values: {}, min: "0", none: true, offered: false},
            ]
        }

        function test_speedupOffered(data) {
            TSCurrencies.setRows(host.currencies(data.min))
            host.select(TSInfo.WT_bitCoin)
            const query = host.queryOf([host.btcRow(data.values)], 0)
            if (data.none)
                Globals.selectedWalletType = -1
            openQuery(query)
            compare(offered(), data.offered)
            compare(part("transactionSpeedupSeparator").visible, data.offered)
            compare(part("speedupGap").visible, data.offered)
            // The spacer under the block stands in every case.
            verify(part("statusSpacer").visible)
            compare(part("statusSpacer").height, 18)
        }

        function test_speedupRowGeometry() {
            openRow({})
            verify(offered())
            const separator = part("transactionSpeedupSeparator")
            const row = part("fulltransactionStatus")
            compare(separator.height, 18)
            compare(row.y - separator.y, 6)
            const rocket = part("speedupAvailable2")
            compare(String(rocket.source), "image://icons/raketa#" + String(Colors.speedupIconColor))
            tryCompare(rocket, "status", Image.Ready, 90000)
            compare(rocket.sourceSize.width, 22)
            // The text zoom scales the rocket, cut to whole pixels, not the
            // type icon.
            Globals.pixelScaleFactor = 1.25
            compare(rocket.sourceSize.width, 27)
            compare(rocket.sourceSize.height, 27)
            compare(part("trxTypeIconIndicator").sourceSize.width, 39)
        }

        // The words stand whole in the room the row gives them, in a long
        // language and in one the interface's fonts draw through their
        // fallback, at the zoom of 1 and the largest: also once the widest
        // words at the largest zoom have been shown, as the user who takes
        // the zoom back down, or the language, has them.
        function test_speedupWordsFit_data() {
            const rows = []
            for (const words of [{tag: "English", text: "SPEED UP"}, {tag: "German", text: "BESCHLEUNIGEN"},
                                 {tag: "Chinese", text: "\u52a0\u901f"}]) {
                for (const zoom of [1, 1.5])
                    rows.push({tag: words.tag + " at " + zoom, text: words.text, zoom: zoom})
            }
            return rows
        }

        function test_speedupWordsFit(data) {
            Globals.pixelScaleFactor = 1.5
            openRow({})
            verify(offered())
            const text = part("transactionSpeedup")
            text.text = "BESCHLEUNIGEN"
            TestSupport.waitForFrame(text)
            text.text = data.text
            Globals.pixelScaleFactor = data.zoom
            TestSupport.waitForFrame(text)
            verify(text.width > 0)
            verify(text.contentWidth <= text.width + 1,
                   text.text + " drawn " + text.contentWidth + " px wide in a box of " + text.width)
            // The row's end holds the whole of it, the rocket before it.
            const row = part("fulltransactionStatus")
            const end = text.mapToItem(row, text.width, 0).x
            verify(end <= row.width + 1, "the words end at " + end + " in a row of " + row.width)
            const rocket = part("speedupAvailable2")
            verify(rocket.mapToItem(row, rocket.width, 0).x <= text.mapToItem(row, 0, 0).x + 1,
                   "the rocket lies over the words")
        }

        function test_speedupHover() {
            openRow({})
            const text = part("transactionSpeedup")
            const tip = findChild(host.details, "speedupTooltip")
            compare(String(text.color), String(Colors.speedupIconColor))
            mouseMove(text, text.width / 2, text.height / 2)
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, "Speed the transaction up by paying higher fees")
            compare(String(text.color), String(Colors.white))
            mouseMove(host.details, 2, 2)
            tryVerify(function () { return !tip.visible }, 90000)
            compare(String(text.color), String(Colors.speedupIconColor))
        }

        // --- what SPEED UP hands the send form ---

        function test_speedupHandsOver_data() {
            return [
                {tag: "bitcoin", type: TSInfo.WT_bitCoin, tx: TSInfo.TT_Transfer, swap: false, transfering: false},
                {tag: "bitcoin approval", type: TSInfo.WT_bitCoin, tx: TSInfo.TT_Approve, swap: false,
                 transfering: "APPROVE"},
                {tag: "ethereum", type: TSInfo.WT_ethereum, tx: TSInfo.TT_Transfer, swap: true, transfering: false},
            ]
        }

        function test_speedupHandsOver(data) {
            host.select(data.type)
            const eth = data.type === TSInfo.WT_ethereum
            const row = host.btcRow({
                walletType: data.type, transactionType: data.tx,
                from: eth ? host.ethAddress : host.btcAddress, to: eth ? host.outsideEth : host.outsideBtc,
                amount: host.queries.amount(eth ? "1500000000000000000" : "2500000"),
                fee: host.queries.amount(eth ? "21000" : "226"), feePrice: host.queries.amount(eth ? "2000000000" : "5")
            })
            const query = host.queryOf([row], 0)
            openQuery(query)
            verify(offered())
            click(part("transactionSpeedup"))
            tryCompare(host.details, "hiddenCount", 1, 90000)
            tryVerify(function () { return testCase.send2() && testCase.send2().callsOf("show").length === 1 }, 90000)
            const config = send2().callsOf("show")[0].args[0]
            const handed = config.query
            compare(handed.reason, "speedup")
            compare(handed.destination, eth ? "0x" + host.outsideEth : host.outsideBtc)
            compare(handed.sendAmount, eth ? "1.5" : "0.025")
            compare(handed.txHash, query.hash)
            compare(handed.userData, eth ? "Ether" : "Savings")
            compare(handed.delegating, false)
            compare(handed.transfering, data.transfering)
            compare(handed.sliderPos, 0)
            compare(handed.nft, false)
            compare(handed.contractAddress, "")
            compare(handed.tokenId, eth ? "14d1120d7b160000" : "2625a0")
            compare(TSApplication.amountToString(handed.speedUpFee, 10), eth ? "21000" : "226")
            // The old fee price is the lowest fee on Ethereum-like chains and
            // the count elsewhere.
            const fee = eth ? "21000" : "226"
            const price = eth ? "2000000000" : "5"
            compare(TSApplication.amountToString(handed.minFee, 10), data.swap ? price : fee)
            compare(TSApplication.amountToString(handed.minFeeCount, 10), data.swap ? fee : price)
            compare(TSApplication.amountToString(handed.currentMultiplier, 10), eth ? "1000000000000000000" : "100000000")
            compare(config.queryAddress, eth ? host.ethAddress : host.btcAddress)
            compare(config.queryAmount, eth ? "2500000000000000000" : "150000000")
            compare(config.titleText, "Speed up " + (eth ? "ETH" : "BTC") + " transaction")
            compare(config.okButtonText, "Speed up")
            compare(config.contextualHelpUrl, MakerConfig.speedupPage)
            verify(config.contextualHelpUrl.endsWith("/tsapplink/speedup.html"))
            compare(typeof config.confirmCallback, "function")
            compare(typeof config.closeCallback, "function")
        }

        // The wallet goes while the details hide: they close, and nothing
        // else opens.
        function test_speedupWithoutTheWallet() {
            openRow({})
            verify(offered())
            click(part("transactionSpeedup"))
            TSWallets.setRows([])
            tryCompare(host.details, "hiddenCount", 1, 90000)
            wait(50)
            verify(!send2() || send2().callsOf("show").length === 0)
            verify(!host.details.visible)
        }
    }
}
