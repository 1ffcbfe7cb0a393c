import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Steps 5 to 7 and the identity-check ending: the exchange order, its
// deposit account and address, and the mail the exchange asks for.
Item {
    id: top
    width: 800
    height: 1000

    PipelineFixture {
        id: fx
        testCase: testCase
    }

    // Reads rich text as the user sees it.
    TextEdit {
        id: reader
        visible: false
        textFormat: TextEdit.RichText
    }

    TestCase {
        id: testCase
        name: "SendExchange"
        when: windowShown

        function init() {
            fx.reset()
            AppSettings.addressDomainLookup = false
            TestSupport.clearOpenedUrls()
        }

        function cleanup() {
            fx.clear()
        }

        function shownAs(richText) {
            reader.text = richText
            return reader.getText(0, reader.length)
        }

        function exchangeQuery(from) {
            return {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1, exchangeId: "ex1",
                    exchangeOfferType: TSInfo.EOT_Fixed, exchangeNameReadable: "Swapper", titleText: "Exchange"}
        }

        function startExchange(type, amountText, sendAll) {
            fx.fill(type, exchangeQuery(), "0x" + fx.ethAddress, amountText)
            fx.part("minExchangeValue").string = "0.01"
            fx.part("maxExchangeValue").string = "500"
            fx.form.scripts.functions().refreshBadAmtInput()
            fx.setFeeRange("0", "1000000", "10")
            if (sendAll)
                fx.part("amtField").checkboxValue = true
            fx.press()
        }

        function answerOrder(err, fields) {
            const f = fields || {}
            const later = new Date(Date.now() + 600000)
            TSTransactions.exchangeDetailsFilled(err, "ex1", Globals.selectedWalletType, "btc",
                                                 fx.form.queryAddress, TSInfo.WT_ethereum, "eth", "0x" + fx.ethAddress,
                                                 fx.form.queryDisplayAddress, fx.amount("1"), true,
                                                 f.deposit || "bc1deposit", f.tag || "", fx.amount("3000000000000000000"),
                                                 fx.amount("77"), f.id || "X-1", f.until || later, !!f.kyc,
                                                 f.kycAddress || "")
        }

        // Not an exchange: no order, and the order number 0 goes on.
        function test_ordinarySendMakesNoOrder() {
            fx.fill(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1")
            fx.setFeeRange("0", "1000000", "10")
            fx.press()
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            fx.waitShow("sendPassword")
            compare(fx.calls("getExchangeDetails").length, 0)
            compare(fx.digits(fx.part("sendButton").trx_5_exchangeTXID), "0")
        }

        // The order is asked for, then checked and built against the
        // exchange's deposit address, not the target wallet.
        function test_laterStepsSendToTheDeposit() {
            startExchange(TSInfo.WT_bitCoin, "0.2")
            compare(fx.calls("checkTransaction").length, 0)
            const order = fx.calls("getExchangeDetails")
            compare(order.length, 1)
            compare(order[0][1], "ex1")
            compare(order[0][5], "0x" + fx.ethAddress)
            compare(fx.digits(order[0][6]), "20000000")
            compare(order[0][8], true)
            answerOrder(TSInfo.EC_NO_ERROR)
            compare(fx.digits(fx.part("exchangeAmount").number), "3000000000000000000")
            const check = fx.calls("checkTransaction")
            compare(check.length, 1)
            compare(check[0][4], "bc1deposit")
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            fx.waitShow("sendPassword")
            fx.confirm("sendPassword", ["pw", ""])
            compare(TSTransactionParameters.bitcoin.destination, "bc1deposit")
            compare(fx.calls("generateUnsignedTransaction").length, 1)
        }

        // The exchange refuses the order: the alert, and the form aborted.
        function test_orderRefused() {
            startExchange(TSInfo.WT_bitCoin, "0.2")
            answerOrder(TSInfo.EC_CANDIDATE_AMOUNT_TOO_LOW)
            const alert = fx.waitShow("alert")
            compare(alert.titleText, "Error")
            compare(alert.bodyText, "This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.")
            compare(fx.form.visible, false)
            compare(fx.part("sendButton").checkingTX, false)
            verify(!fx.send().attemptHeld())
            compare(fx.calls("checkTransaction").length, 0)
        }

        // From Tron the deposit account is asked about; subtracting its
        // creation fee orders anew for the smaller amount, unasked again.
        function test_tronDepositReorder() {
            startExchange(TSInfo.WT_tron, "", true)
            Globals.selectedWalletAccountCreationFee = fx.amount("1000000")
            compare(fx.calls("getExchangeDetails").length, 1)
            compare(fx.digits(fx.calls("getExchangeDetails")[0][6]), "100000000")
            answerOrder(TSInfo.EC_NO_ERROR, {deposit: "TDeposit"})
            compare(fx.calls("addressExists"), [[TSInfo.WT_tron, "TDeposit"]])
            TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, TSInfo.WT_tron, "TDeposit", false)
            const offer = fx.waitShow("confirm")
            verify(offer.bodyText.indexOf("<b> 99 TRX</b>") > 0, offer.bodyText)
            fx.confirm("confirm")
            const orders = fx.calls("getExchangeDetails")
            compare(orders.length, 2)
            compare(fx.digits(orders[1][6]), "99000000")
            answerOrder(TSInfo.EC_NO_ERROR, {deposit: "TDeposit"})
            compare(fx.calls("addressExists").length, 1)
            compare(fx.calls("checkTransaction").length, 1)
            compare(fx.calls("checkTransaction")[0][4], "TDeposit")
        }

        // A deposit account the chain would not open for this amount.
        function test_unfundedDeposit() {
            startExchange(TSInfo.WT_bitCoin, "0.2")
            answerOrder(TSInfo.EC_NO_ERROR)
            TSTransactions.transactionCheckStatus(TSInfo.TE_amountTooLow)
            const alert = fx.waitShow("alert")
            compare(alert.bodyText, "The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded BTC account - bc1deposit - with minAmount: 0.01")
            verify(!fx.send().attemptHeld())
        }

        // The identity check: the notice, then the mail; both roads end in
        // the success message.
        function test_kyc_data() {
            return [
                {tag: "mailed", id: "ORDER 12/3 &x", address: "kyc@swapper.example", mail: true},
                {tag: "closed", id: "ORDER 12", address: "kyc@swapper.example", mail: false},
                {tag: "hostile id and address", id: "<img src=x>", address: "<a href=x>n</a>", mail: true}
            ]
        }

        function test_kyc(data) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, exchangeQuery())
            const button = fx.part("sendButton")
            button.trx_5_exchangeKYCRequired = true
            button.trx_5_exchangeTxIdString = data.id
            button.trx_5_exchangeKYCAddress = data.address
            fx.send().trx_g14_kyc()
            const notice = fx.waitShow("confirm")
            compare(notice.titleText, "KYC required")
            compare(notice.okButtonText, "Email")
            const seen = shownAs(notice.bodyText)
            verify(seen.indexOf("Transaction ID: " + data.id) >= 0, seen)
            verify(seen.indexOf("To: " + data.address) >= 0, seen)
            compare(fx.shows("alert").length, 0)
            if (data.mail)
                fx.confirm("confirm")
            else
                fx.cancel("confirm")
            const success = fx.waitShow("alert")
            compare(success.titleText, "Success")
            compare(success.bodyText, "Transaction sent successfully!")
            if (!data.mail) {
                compare(TestSupport.openedUrls(), [])
                return
            }
            const encoded = encodeURIComponent(data.id)
            verify(encoded.indexOf(" ") < 0)
            const link = "mailto:" + data.address + "?subject=Exchange%20ID:%20" + encoded
                    + "&body=Hello,%0A%0AI%20would%20like%20to%20verify%20my%20identity%20for%20the%20transaction:%20"
                    + encoded
            if (data.address.indexOf("<") >= 0) {
                // Not a mail address: openLink lets nothing with blanks out.
                compare(TestSupport.openedUrls(), [])
                return
            }
            compare(fx.send().kycMailLink(data.address, data.id), link)
            const opened = TestSupport.openedUrls()
            compare(opened.length, 1)
            verify(String(opened[0]).indexOf("mailto:" + data.address + "?subject=") === 0, opened[0])
            // Decoded, the subject and the body name the id as it was.
            const query = link.split("?")[1].split("&")
            compare(decodeURIComponent(query[0].split("=")[1]), "Exchange ID: " + data.id)
            verify(decodeURIComponent(query[1].split("=")[1]).endsWith("the transaction: " + data.id))
        }
    }
}
