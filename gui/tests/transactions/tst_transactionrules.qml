import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The row rules as the two lists' roots answer them: icons, colours, type
// and amount texts and the flags, one table per list, with the rows where
// the two lists differ side by side.
Item {
    id: root
    width: 1200
    height: 700

    HistoryRows { id: fixture }

    TransactionsList {
        id: panel
        width: 400
        height: 500
    }

    BigTransactionsList {
        id: screen
        y: 0
        width: 1200
        height: 700
        visible: false
    }

    TSValueCrypto { id: value }

    TestCase {
        name: "TransactionRules"
        when: windowShown

        // Colours that differ: the light theme.
        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("light"))
        }

        function init() {
            References.expandedRight = true
            fixture.select(fixture.btc)
        }

        function icon(name, color) {
            return "image://icons/" + name + "#" + String(color)
        }

        // Type texts: the side panel is given the amount as a value, the
        // full screen as a text (the list's rows give none, the export the
        // value's text).
        function test_typeText_data() {
            const ex = fixture.exchange
            return [
                {tag: "EOS stake", type: TSInfo.TT_NetStake, side: "INVALID TT: 4", full: "INVALID TT: 4"},
                {tag: "sent", dir: TSInfo.TD_Sent, side: "SENT", full: "SENT"},
                {tag: "received", side: "RECEIVED", full: "RECEIVED"},
                {tag: "network counts as received", dir: TSInfo.TD_Network, side: "RECEIVED", full: "RECEIVED"},
                {tag: "create account", type: TSInfo.TT_CreateAccount, side: "CREATE ACCOUNT", full: "CREATE ACCOUNT"},
                {tag: "register", type: TSInfo.TT_Register, side: "REGISTER ADDRESS", full: "REGISTER"},
                {tag: "unregister", type: TSInfo.TT_Unregister, side: "UNREGISTER ADDRESS", full: "UNREGISTER"},
                {tag: "delegate", type: TSInfo.TT_Delegate, side: "DELEGATE TO POOL", full: "DELEGATE"},
                {tag: "drep", type: TSInfo.TT_DelegateDrep, side: "DRep ACTION", full: "DRep ACTION"},
                {tag: "approve", type: TSInfo.TT_Approve, side: "APPROVED FOR TRANSFER", full: "APPROVE"},
                {tag: "transfer out", type: TSInfo.TT_TransferOut, side: "TRANSFER OUT", full: "TRANSFER OUT"},
                {tag: "nft sent", dir: TSInfo.TD_Sent, type: TSInfo.TT_TransferFunction, side: "SENT NFT",
                 full: "SENT NFT"},
                {tag: "exchange type", type: TSInfo.TT_Exchange, side: "EXCHANGE", full: "EXCHANGE"},
                {tag: "unknown", type: TSInfo.TT_Unknown, side: "UNKNOWN", full: "UNKNOWN"},
                {tag: "unlisted type", type: 77, side: "INVALID TT: 77", full: "INVALID TT: 77"},
                // 0.5 ETH to BTC: ticker and amount change places on the receiving side.
                {tag: "exchanged, sent", dir: TSInfo.TD_Sent, exchange: ex({}), side: "EXCHANGED 0.5 TO BTC",
                 full: "EXCHANGED 0.5 TO BTC"},
                {tag: "exchanged, received", exchange: ex({}), side: "EXCHANGED ETH TO 0.5",
                 full: "EXCHANGED ETH TO 0.5"},
                {tag: "no target definition", dir: TSInfo.TD_Sent, exchange: ex({toType: TSInfo.WT_err_walletType}),
                 side: "EXCHANGED 0.5 TO UNDEFINED", full: "EXCHANGED 0.5 TO UNDEFINED"},
                {tag: "failed exchange reads as exchanged", dir: TSInfo.TD_Sent,
                 exchange: ex({status: TSInfo.ETS_Failed}), side: "EXCHANGED 0.5 TO BTC",
                 full: "EXCHANGED 0.5 TO BTC"},
                {tag: "expired exchange", dir: TSInfo.TD_Sent, exchange: ex({status: TSInfo.ETS_Expired}),
                 side: "EXCHANGED 0.5 TO BTC", full: "EXCHANGED 0.5 TO BTC"},
                {tag: "full screen without an amount", dir: TSInfo.TD_Sent, exchange: ex({}), fullAmount: "",
                 side: "EXCHANGED 0.5 TO BTC", full: "EXCHANGED  TO BTC"},
                {tag: "in progress", exchange: ex({status: TSInfo.ETS_Sending}), side: "EXCHANGE OF 0.5 IN PROGRESS",
                 full: "EXCHANGE IN PROGRESS"},
                {tag: "overdue is in progress", exchange: ex({status: TSInfo.ETS_Overdue}),
                 side: "EXCHANGE OF 0.5 IN PROGRESS", full: "EXCHANGE IN PROGRESS"},
                {tag: "refunded", exchange: ex({status: TSInfo.ETS_Refunded}), side: "EXCHANGE OF 0.5 REFUNDED",
                 full: "EXCHANGE REFUNDED"},
                {tag: "held", dir: TSInfo.TD_Sent, exchange: ex({status: TSInfo.ETS_Hold}),
                 side: "<b>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</b>",
                 full: "<b>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</b>"},
                {tag: "invalid exchange status", exchange: ex({status: TSInfo.ETS_Invalid}), side: "", full: ""},
                // A Cardano token keeps its token wording in the side panel.
                {tag: "cardano token exchange", select: fixture.ada, dir: TSInfo.TD_Sent, cardano: true,
                 exchange: ex({}), amount: "500000", side: "SENT TOKEN", full: "EXCHANGED 0.5 TO BTC"},
                {tag: "cardano token received", select: fixture.ada, cardano: true, amount: "500000",
                 side: "RECEIVED TOKEN", full: "RECEIVED TOKEN"},
                // Outside tickers are escaped for the rich text that shows them.
                {tag: "hostile ticker", exchange: ex({fromTicker: "<img src=x>"}),
                 side: "EXCHANGED &lt;img src=x&gt; TO 0.5", full: "EXCHANGED &lt;img src=x&gt; TO 0.5"}
            ]
        }

        function test_typeText(data) {
            if (data.select !== undefined)
                fixture.select(data.select)
            value.number = fixture.amount(data.amount || "50000000")
            const dir = data.dir !== undefined ? data.dir : TSInfo.TD_Received
            const type = data.type !== undefined ? data.type : TSInfo.TT_Transfer
            compare(panel.textByType(dir, type, value, data.exchange, !!data.cardano), data.side, "side panel")
            const text = data.fullAmount !== undefined ? data.fullAmount : value.stringMinFormatted
            compare(screen.textByType(TSInfo.TS_Finished, dir, type, text, data.exchange, !!data.cardano), data.full,
                    "full screen")
        }

        function test_amountText_data() {
            return [
                {tag: "transfer", amount: "123450000", side: "1.2345 BTC", sideExpanded: "1.2345 BTC",
                 full: "1.2345 BTC"},
                {tag: "delegation", type: TSInfo.TT_Delegate, side: "DELEGATE TO POOL", sideExpanded: "",
                 full: "0.5 BTC"},
                {tag: "cardano token", select: fixture.ada, cardano: true, amount: "7", side: "TOKEN",
                 sideExpanded: "TOKEN", full: "0.000007 ADA"},
                {tag: "nft id on an EVM chain", select: fixture.eth, type: TSInfo.TT_TransferFunction, amount: "255",
                 side: "NFT id: 0xff", sideExpanded: "NFT id: 0xff", full: "NFT ID: 0xff"},
                // 40 hexadecimal digits: "0x", seven digits, "...", the last nine.
                {tag: "long nft id", select: fixture.eth, type: TSInfo.TT_TransferFunction,
                 amount: "103929005307130220006098923584552504982110632080", side: "NFT id: 0x1234567...234567890",
                 sideExpanded: "NFT id: 0x1234567...234567890", full: "NFT ID: 0x1234567...234567890"},
                {tag: "nft id elsewhere", type: TSInfo.TT_TransferFunction, amount: "255", side: "NFT id: ff",
                 sideExpanded: "NFT id: ff", full: "NFT ID: ff"}
            ]
        }

        function test_amountText(data) {
            if (data.select !== undefined)
                fixture.select(data.select)
            value.number = fixture.amount(data.amount || "50000000")
            const type = data.type !== undefined ? data.type : TSInfo.TT_Transfer
            compare(panel.showAmount(0, TSInfo.TD_Sent, type, value, undefined, false, !!data.cardano), data.side)
            compare(panel.showAmount(0, TSInfo.TD_Sent, type, value, undefined, true, !!data.cardano),
                    data.sideExpanded)
            compare(screen.showAmount(type, value), data.full)
            if (data.tag === "long nft id")
                compare(data.side.length - "NFT id: ".length, 21)
        }

        function test_icons_data() {
            return [
                {tag: "EOS stake", type: TSInfo.TT_NetStake, side: ["network", "ttIcon"], full: ["unknown", "ttIcon"]},
                {tag: "EOS unstake", type: TSInfo.TT_NetUnstake, side: ["network", "ttIcon"],
                 full: ["unknown", "ttIcon"]},
                {tag: "sent transfer", dir: TSInfo.TD_Sent, side: ["uparrow", "transactionOut"],
                 full: ["uparrow", "yellowAlert"]},
                {tag: "sent nft", dir: TSInfo.TD_Sent, type: TSInfo.TT_TransferFunction,
                 side: ["uparrow", "transactionOut"], full: ["uparrow", "yellowAlert"]},
                {tag: "network transfer", dir: TSInfo.TD_Network, side: ["arrowdown", "transactionIn"],
                 full: ["arrowdown", "transactionIn"]},
                {tag: "approve", type: TSInfo.TT_Approve, side: ["approve", "ttIcon"], full: ["approve", "ttIcon"]},
                {tag: "transfer out", type: TSInfo.TT_TransferOut, side: ["transferout", "ttIcon"],
                 full: ["transferout", "ttIcon"]},
                {tag: "create account", type: TSInfo.TT_CreateAccount, side: ["createaccount", "ttIcon"],
                 full: ["createaccount", "ttIcon"]},
                {tag: "exchange", type: TSInfo.TT_Exchange, side: ["arrangehorizontal", "ttIcon"],
                 full: ["arrangehorizontal", "ttIcon"]},
                {tag: "register", type: TSInfo.TT_Register, side: ["register", "ttIcon"], full: ["register", "ttIcon"]},
                {tag: "unregister", type: TSInfo.TT_Unregister, side: ["unregister", "ttIcon"],
                 full: ["unregister", "ttIcon"]},
                {tag: "drep", type: TSInfo.TT_DelegateDrep, side: ["delegate", "ttIcon"], full: ["delegate", "ttIcon"]},
                {tag: "buy ram", type: TSInfo.TT_BuyRam, side: ["unknown", "ttIcon"], full: ["unknown", "ttIcon"]}
            ]
        }

        function test_icons(data) {
            const dir = data.dir !== undefined ? data.dir : TSInfo.TD_Received
            const type = data.type !== undefined ? data.type : TSInfo.TT_Transfer
            compare(panel.iconByType(dir, type), icon(data.side[0], Colors[data.side[1]]))
            compare(screen.iconByType(dir, type), icon(data.full[0], Colors[data.full[1]]))
        }

        // The two arrows of a sent transfer differ in the light theme.
        function test_themeColoursDiffer() {
            const names = ["transactionOut", "yellowAlert", "transactionIn", "white", "red", "disabled", "ttIcon"]
            for (let i = 0; i < names.length; ++i)
                for (let j = i + 1; j < names.length; ++j)
                    verify(String(Colors[names[i]]) !== String(Colors[names[j]]), names[i] + " " + names[j])
        }

        function test_colours_data() {
            const ex = fixture.exchange
            return [
                {tag: "sent", dir: TSInfo.TD_Sent, symbol: "transactionOut", amount: "transactionOut"},
                {tag: "received", dir: TSInfo.TD_Received, symbol: "transactionIn", amount: "transactionIn"},
                {tag: "network", dir: TSInfo.TD_Network, symbol: "white", amount: "white"},
                {tag: "no direction", dir: TSInfo.TD_None, symbol: "red", amount: "white"},
                {tag: "held, whatever the direction", dir: TSInfo.TD_Received, exchange: ex({status: TSInfo.ETS_Hold}),
                 symbol: "red", amount: "red"},
                {tag: "rejected, whatever the direction", dir: TSInfo.TD_Sent, rejected: true, symbol: "disabled",
                 amount: "disabled"},
                {tag: "rejected beats held", dir: TSInfo.TD_Sent, rejected: true,
                 exchange: ex({status: TSInfo.ETS_Hold}), symbol: "disabled", amount: "disabled"}
            ]
        }

        function test_colours(data) {
            const rejected = !!data.rejected
            compare(panel.colorByType(rejected, data.dir, data.exchange, true), Colors[data.symbol])
            compare(panel.colorByType(rejected, data.dir, data.exchange, false), Colors[data.amount])
            compare(screen.colorByType(rejected, data.dir, TSInfo.TT_Transfer, data.exchange, true), Colors[data.symbol])
            compare(screen.colorByType(rejected, data.dir, TSInfo.TT_Transfer, data.exchange, false),
                    Colors[data.amount])
        }

        function test_delegationClasses_data() {
            const rows = []
            for (let type = 0; type <= 15; ++type)
                rows.push({tag: "type " + type, type: type, delegating: type >= 9 && type <= 12,
                           unregister: type === 9 || type === 10})
            rows.push({tag: "exchange", type: 128, delegating: false, unregister: false})
            return rows
        }

        function test_delegationClasses(data) {
            compare(panel.isDelegating(data.type), data.delegating)
            compare(panel.isUnregister(data.type), data.unregister)
            compare(screen.isDelegating(data.type), data.delegating)
            compare(screen.isUnregister(data.type), data.unregister)
        }

        function test_speedUpFeeOrder_data() {
            return [
                {tag: "bitcoin", type: fixture.btc, swapped: false},
                {tag: "ethereum", type: fixture.eth, swapped: true},
                {tag: "erc-20 token", type: fixture.zrx, swapped: true},
                {tag: "cardano", type: fixture.ada, swapped: false}
            ]
        }

        function test_speedUpFeeOrder(data) {
            fixture.select(data.type)
            compare(panel.swapFees(), data.swapped)
        }
    }
}
