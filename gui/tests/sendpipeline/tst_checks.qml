import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Steps 1 to 4: the destination account, the back end's check of the
// draft transaction, and the warnings about a fee above the fiat warning
// amount or outside the fee map's range.
Item {
    id: top
    width: 800
    height: 1000

    PipelineFixture {
        id: fx
        testCase: testCase
    }

    Component {
        id: realConfirm
        PopupConfirmGeneric {
            transitionDelayMs: 20
        }
    }

    TestCase {
        id: testCase
        name: "SendChecks"
        when: windowShown

        function init() {
            fx.reset()
            AppSettings.addressDomainLookup = false
            AppSettings.resetNeverShowAgain()
            AppSettings.feeWarningAmt.number = fx.amount("500000")
        }

        function cleanup() {
            AppSettings.resetNeverShowAgain()
            fx.clear()
        }

        // A Bitcoin send checked by the back end, with the fee's fiat value
        // and price as the row gives them.
        function sendUpToTheWarnings(fiat, price) {
            fx.fill(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1")
            fx.setFeeRange("10", "20", price === undefined ? "15" : price)
            fx.form.vars.totalFeeAmountActualFiatTSValue.number = fx.amount(fiat === undefined ? "0" : fiat)
            fx.press()
            compare(fx.calls("checkTransaction").length, 1)
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
        }

        // The fee's fiat value against the warning amount of 0.5 EUR.
        function test_fiatFee_data() {
            return [
                {tag: "equal to the warning amount", fiat: "500000", asks: false},
                {tag: "one millionth more", fiat: "500001", asks: true},
                {tag: "0.51", fiat: "510000", asks: true}
            ]
        }

        function test_fiatFee(data) {
            sendUpToTheWarnings(data.fiat)
            if (!data.asks) {
                fx.waitShow("sendPassword")
                compare(fx.shows("confirm").length, 0)
                return
            }
            const asked = fx.waitShow("confirm")
            compare(asked.titleText, "High Transaction Fee!")
            compare(asked.popupId, undefined)
            compare(asked.bodyText, "This transaction would cost "
                    + fx.form.vars.totalFeeAmountActualFiatTSValue.stringNullFiatFormatted
                    + " in fees! Are you sure you want to proceed?")
            compare(fx.form.forceVisible, false)
            compare(fx.form.inTheMidleOfTransaction, true)
            fx.confirm("confirm")
            fx.waitShow("sendPassword")
        }

        // The fee price against the fee map's low 10 and high 20.
        function test_feeRange_data() {
            return [
                {tag: "at low", price: "10", id: ""},
                {tag: "at high", price: "20", id: ""},
                {tag: "one unit below low", price: "9", id: "lowfee",
                 body: "You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?"},
                {tag: "one unit above high", price: "21", id: "highfee",
                 body: "You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?"}
            ]
        }

        function test_feeRange(data) {
            sendUpToTheWarnings("0", data.price)
            if (data.id === "") {
                fx.waitShow("sendPassword")
                compare(fx.shows("confirm").length, 0)
                return
            }
            const asked = fx.waitShow("confirm")
            compare(asked.popupId, data.id)
            compare(asked.titleText, "Unusual fee")
            compare(asked.bodyText, data.body)
            fx.confirm("confirm")
            fx.waitShow("sendPassword")
        }

        // "Never show again" on the low-fee warning answers it unseen from
        // then on; the high-fee warning still asks.
        function test_neverShowAgainKeepsToItsId() {
            const confirmPopup = fx.frame.host.add(realConfirm, "confirm")
            fx.frame.made = fx.frame.made.concat([confirmPopup])
            AppSettings.setNeverShowAgain("lowfee")
            sendUpToTheWarnings("0", "9")
            fx.waitShow("sendPassword")
            compare(confirmPopup.state === "Shown", false)
            fx.cancel("sendPassword")
            tryVerify(() => fx.form.visible && !Globals.popupActive || fx.form.state === "Shown", 90000)
            tryVerify(() => !fx.send().attemptHeld(), 90000)
            TSTransactions.clearCalls()
            fx.setFeeRange("10", "20", "21")
            fx.part("sendButton").btnDisabled = false
            fx.press()
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            tryCompare(confirmPopup, "state", "Shown", 90000)
            compare(confirmPopup.popupId, "highfee")
            compare(fx.shows("sendPassword").length, 1)
        }

        // Tron and its tokens never warn about fees.
        function test_tronNeverWarns() {
            fx.fill(TSInfo.WT_tron, {reason: "Send"}, "TDest", "1")
            fx.setFeeRange("10", "20", "99")
            fx.form.vars.totalFeeAmountActualFiatTSValue.number = fx.amount("9000000")
            fx.press()
            compare(fx.calls("addressExists").length, 1)
            TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, TSInfo.WT_tron, "TDest", true)
            compare(fx.calls("checkTransaction").length, 1)
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            fx.waitShow("sendPassword")
            compare(fx.shows("confirm").length, 0)
        }

        // Kinds the back end does not check in step 2.
        function test_notCheckedByTheBackEnd_data() {
            return [
                {tag: "WalletConnect", wallet: TSInfo.WT_ethereum, to: "0xabc",
                 query: {reason: "WalletConnect", wc_name: "Dapp", wc_url: "https://dapp.example"}},
                {tag: "an exchange", wallet: TSInfo.WT_bitCoin, to: "0xabc",
                 query: {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1, exchangeId: "ex"},
                 next: "getExchangeDetails"},
                {tag: "a Solana NFT", wallet: TSInfo.WT_solana, to: "SolDest", query: {reason: "NFT", tokenId: "ab"},
                 exists: true}
            ]
        }

        function test_notCheckedByTheBackEnd(data) {
            fx.fill(data.wallet, data.query, data.to, "0.1")
            if (fx.part("feeCountField").visible)
                fx.part("feeCountField").changeValueTo("21000")
            fx.setFeeRange("1", "100", "10")
            if (data.next) {
                fx.part("minExchangeValue").string = "0.01"
                fx.part("maxExchangeValue").string = "50"
                fx.part("amtField").changeValueTo("0.2")
            }
            fx.press()
            if (data.exists) {
                compare(fx.calls("addressExists").length, 1)
                TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, data.wallet, data.to, true)
            }
            compare(fx.calls("checkTransaction").length, 0)
            if (data.next)
                compare(fx.calls(data.next).length, 1, fx.part("sendButton").btnDisabledTooltip)
            else
                fx.waitShow("sendPassword")
        }

        // The back end's refusals.
        function test_backEndRefuses_data() {
            return [
                {tag: "an incorrect fixed fee", status: TSInfo.TE_incorrectFixedFee,
                 body: "An unexpected error occured. Error code: TE_0x3"},
                {tag: "an unknown currency", status: TSInfo.TE_unknownCurrency,
                 body: "An unexpected error occured. Error code: TE_0x" + Number(TSInfo.TE_unknownCurrency).toString(16)},
                {tag: "no data", status: TSInfo.TE_errorFetchingData,
                 body: "The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often."}
            ]
        }

        function test_backEndRefuses(data) {
            fx.fill(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1")
            fx.setFeeRange("10", "20", "15")
            fx.press()
            TSTransactions.transactionCheckStatus(data.status)
            const alert = fx.waitShow("alert")
            compare(alert.titleText, "Error")
            compare(alert.bodyText, data.body)
            tryCompare(fx.form, "visible", false, 90000)
            compare(fx.part("sendButton").checkingTX, false)
            compare(fx.shows("sendPassword").length, 0)
        }

        // An empty account needs the chain's minimum: the form stays open.
        function test_amountTooLowKeepsTheForm() {
            fx.fill(TSInfo.WT_ripple, {reason: "Send"}, "rDest", "1")
            fx.setFeeRange("1", "100", "10")
            fx.press()
            TSTransactions.transactionCheckStatus(TSInfo.TE_amountTooLow)
            compare(fx.errorOf(fx.part("amtField")),
                    "Error: You are sending to an empty XRP account, you need to send at least 10 XRP")
            compare(fx.form.visible, true)
            compare(fx.part("sendButton").btnDisabled, true)
            compare(fx.part("sendButton").checkingTX, false)
            compare(fx.shows("alert").length, 0)
        }

        // A declined warning gives the form back, usable, as it was.
        function test_cancelledWarningGivesTheFormBack_data() {
            return [
                {tag: "the fiat fee", fiat: "900000", price: "15"},
                {tag: "an unusual fee", fiat: "0", price: "25"}
            ]
        }

        function test_cancelledWarningGivesTheFormBack(data) {
            sendUpToTheWarnings(data.fiat, data.price)
            fx.waitShow("confirm")
            tryVerify(() => fx.form.state !== "Shown", 90000)
            fx.cancel("confirm")
            tryCompare(fx.form, "state", "Shown", 90000)
            compare(fx.form.visible, true)
            compare(fx.form.forceVisible, true)
            compare(fx.form.inTheMidleOfTransaction, false)
            compare(fx.part("sendButton").checkingTX, false)
            compare(fx.part("sendButton").btnDisabled, false)
            compare(fx.part("toField").value, "bc1dest")
            compare(fx.part("amtField").value, "0.1")
            compare(fx.shows("sendPassword").length, 0)
            verify(!fx.send().attemptHeld())
        }
    }
}
