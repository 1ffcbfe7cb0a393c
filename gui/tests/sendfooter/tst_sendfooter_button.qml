import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The send form's Send button and Cancel on the program's form: the
// button's text and when it refuses, Return and Enter, one run per press
// however quick the presses, what Cancel clears, and a whole run through
// the program's password prompt up to the review.
Item {
    id: top
    width: 800
    height: 1000

    FooterFixture {
        id: fx
        testCase: testCase
        pictures: true
    }

    HarnessCase {
        id: testCase
        name: "SendFooterButton"
        when: windowShown

        property var closed: []

        function initTestCase() {
            fx.frame.activate()
            tryVerify(function () { return fx.frame.active }, 90000)
        }

        function init() {
            fx.realPrompt = false
            fx.start()
            AppSettings.addressDomainLookup = false
            TSApplication.setInvalidInputs([])
            TSWallets.clearCalls()
            closed = []
        }

        function cleanup() {
            AppSettings.addressDomainLookup = false
            TSApplication.setInvalidInputs([])
            fx.clear()
        }

        // --- the text ---

        function test_buttonText_data() {
            return [
                {tag: "no text given", config: {}, text: "Confirm"},
                {tag: "an empty text", config: {okButtonText: ""}, text: "Send"},
                {tag: "its own text", config: {okButtonText: "Exchange now"}, text: "Exchange now"}
            ]
        }

        function test_buttonText(data) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"}, undefined, undefined, data.config)
            compare(fx.button().btnText, data.text)
            fx.button().checkingTX = true
            compare(fx.button().btnText, "Checking transaction...")
            compare(fx.button().busy, true)
            fx.button().checkingTX = false
            compare(fx.button().btnText, data.text)
        }

        // Until a check or a step sets it, the button follows its rule:
        // nothing to send, a quote being fetched or a run under way
        // disables it. The first direct setting replaces the rule.
        function test_enablingRule() {
            const button = fx.button()
            const vars = fx.form.vars
            vars.maxAmountTSValue.multiplier = fx.amount("100000000")
            vars.maxAmountTSValue.number = fx.amount("0")
            compare(vars.maxAmountTSValue.string, "0")
            compare(button.btnDisabled, true, "nothing to send")
            vars.maxAmountTSValue.number = fx.amount("5")
            compare(button.btnDisabled, false)
            button.checkingTX = true
            compare(button.btnDisabled, true)
            button.checkingTX = false
            button.preparingTransaction = true
            compare(button.btnDisabled, true)
            button.preparingTransaction = false
            fx.part("totalAmountContainerExchange").fetchingTxDetails = true
            compare(button.btnDisabled, true)
            fx.part("totalAmountContainerExchange").fetchingTxDetails = false
            compare(button.btnDisabled, false)
            button.btnDisabled = false
            button.checkingTX = true
            compare(button.btnDisabled, false, "set directly, the flag holds")
            button.checkingTX = false
        }

        // Disabled, the button starts nothing: no key, no click.
        function test_disabledStartsNothing() {
            fx.fillSend()
            fx.button().btnDisabled = true
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            fx.click()
            compare(fx.calls("checkTransaction").length, 0)
            compare(fx.button().checkingTX, false)
            verify(!fx.send().attemptHeld())
        }

        // Return and Enter press the button only while it is enabled, the
        // form closable and no popup comes or goes.
        function test_keys_data() {
            return [
                {tag: "Return", key: Qt.Key_Return, runs: true},
                {tag: "Enter", key: Qt.Key_Enter, runs: true},
                {tag: "disabled", key: Qt.Key_Return, disabled: true, runs: false},
                {tag: "not closable", key: Qt.Key_Enter, unclosable: true, runs: false},
                {tag: "in a transition", key: Qt.Key_Return, transition: true, runs: false}
            ]
        }

        function test_keys(data) {
            fx.fillSend()
            if (data.disabled)
                fx.button().btnDisabled = true
            if (data.unclosable)
                fx.form.closable = false
            if (data.transition)
                Globals.allowAnyTSButtons = false
            keyClick(data.key)
            Globals.allowAnyTSButtons = true
            fx.form.closable = true
            compare(fx.calls("checkTransaction").length, data.runs ? 1 : 0)
            compare(fx.button().checkingTX, data.runs)
            compare(fx.send().attemptHeld(), data.runs)
        }

        // Two quick Enters, a click between: one run, one check, one
        // password prompt. Also once the run's checks have enabled the
        // button again.
        function test_quickPresses() {
            fx.fillSend()
            keyClick(Qt.Key_Enter)
            keyClick(Qt.Key_Enter)
            fx.click()
            compare(fx.calls("checkTransaction").length, 1)
            compare(fx.button().btnDisabled, false, "the checks enabled the button")
            keyClick(Qt.Key_Return)
            fx.checkPassed()
            fx.waitShow("sendPassword")
            fx.form.onReturn()
            fx.button().clicked()
            compare(fx.calls("checkTransaction").length, 1)
            compare(fx.shows("sendPassword").length, 1)
        }

        // While a run checks, a press starts nothing, even where the run's
        // token is free (the checks enabled the button, a step gave the
        // token back before it ended): a second run would sign twice.
        function test_pressWhileChecking() {
            fx.fillSend()
            fx.button().checkingTX = true
            fx.button().btnDisabled = false
            verify(!fx.send().attemptHeld())
            fx.form.stop = true
            fx.button().forceClick()
            fx.button().clicked()
            compare(fx.calls("checkTransaction").length, 0)
            verify(!fx.send().attemptHeld())
            compare(fx.form.stop, true, "the press did nothing at all")
            verify(fx.form.visible)
        }

        // A failure ended its own run: the next press is a new run, not an
        // abort.
        function test_stopClearedByPress() {
            fx.fillSend()
            fx.form.stop = true
            fx.click()
            compare(fx.form.stop, false)
            compare(fx.calls("checkTransaction").length, 1)
            verify(fx.form.visible)
            fx.checkPassed()
            fx.waitShow("sendPassword")
        }

        // A step of the press that throws: logged, the form aborted, the
        // error raised; the next press starts anew.
        function test_throwingStep() {
            fx.fillSend()
            const realGenerator = Globals.transactionGenerator
            Globals.transactionGenerator = null
            TestSupport.clearLogLines()
            ignoreWarning(/sendButton\.onClicked failed!/)
            fx.button().clicked()
            Globals.transactionGenerator = realGenerator
            verify(TestSupport.logLines().some(function (line) { return line.indexOf("ERROR #30: ") >= 0 }),
                   TestSupport.logLines().join("\n"))
            compare(fx.form.stop, true)
            compare(fx.button().checkingTX, false)
            compare(fx.button().preparingTransaction, false)
            compare(fx.button().btnDisabled, true)
            tryCompare(fx.form, "visible", false, 90000)
            verify(!fx.send().attemptHeld())
        }

        // --- Cancel ---

        function test_cancel_data() {
            return [
                {tag: "a send", query: {reason: "Send"}, type: TSInfo.WT_bitCoin, keepsQuote: false},
                {tag: "a WalletConnect request", query: {reason: "WalletConnect"}, type: TSInfo.WT_ethereum,
                 keepsQuote: true}
            ]
        }

        function test_cancel(data) {
            fx.openReady(data.type, data.query, undefined, undefined,
                         {closeCallback: function () { testCase.closed = testCase.closed.concat(["closed"]) }})
            fx.part("amtField").checkboxValue = true
            const button = fx.button()
            button.checkingTX = true
            button.preparingTransaction = true
            button.trx_a8_password = "secret"
            button.trx_5_exchangeTXID = "order"
            button.trx_5_exchangeDestinationAddr = "deposit"
            button.trx_5_exchangeValidUntil = new Date()
            fx.clickCancel()
            compare(button.trx_a8_password, "")
            compare(button.checkingTX, false)
            compare(button.preparingTransaction, false)
            compare(fx.part("amtField").checkboxValue, false)
            compare(button.trx_5_exchangeTXID, data.keepsQuote ? "order" : undefined)
            compare(button.trx_5_exchangeDestinationAddr, data.keepsQuote ? "deposit" : undefined)
            if (!data.keepsQuote)
                compare(button.trx_5_exchangeValidUntil, undefined)
            tryCompare(testCase, "closed", ["closed"], 90000)
            verify(!fx.form.visible)
            verify(!fx.send().attemptHeld())
        }

        // Cancel during a run, before the check answers: the late answer
        // carries nothing on.
        function test_cancelDuringRun() {
            fx.fillSend()
            fx.click()
            fx.clickCancel()
            tryCompare(fx.form, "visible", false, 90000)
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            wait(50)
            compare(fx.shows("sendPassword").length, 0)
        }

        // The form closed while "Checking transaction..." waits for a
        // name's look-up or for the back end's check, by a click beside it,
        // by Escape or by the program locking: its attempt ends with it, the
        // late answer brings no prompt, and the form opened again sends.
        function test_closedWhileChecking_data() {
            const ways = [
                {way: "a click beside the form", close: function () { click(findChild(fx.form, "bgBlack"), 5, 5) }},
                {way: "Escape", close: function () { fx.form.forceActiveFocus(); keyClick(Qt.Key_Escape) }},
                // The inactivity time-out before the lock.
                {way: "the program locking", close: function () { Globals.killPopups() }}
            ]
            const rows = []
            for (const w of ways) {
                rows.push({tag: w.way + " during the look-up", close: w.close, name: true})
                rows.push({tag: w.way + " during the check", close: w.close, name: false})
            }
            return rows
        }

        function test_closedWhileChecking(data) {
            TSApplication.setInvalidInputs(["alice.crypto"])
            fx.fillSend()
            if (data.name) {
                AppSettings.addressDomainLookup = true
                fx.part("toField").changeValueTo("alice.crypto")
            }
            fx.click()
            compare(fx.button().checkingTX, true)
            compare(TSWallets.callsOf("resolveName").length, data.name ? 1 : 0)
            compare(fx.calls("checkTransaction").length, data.name ? 0 : 1)
            data.close()
            tryCompare(fx.form, "visible", false, 90000)
            verify(!fx.send().attemptHeld(), "the attempt ends with the form")
            if (data.name)
                TSWallets.nameResolved(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, "alice.crypto", "bc1dest")
            else
                TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            wait(50)
            compare(fx.calls("checkTransaction").length, data.name ? 0 : 1)
            compare(fx.shows("sendPassword").length, 0)
            verify(!fx.form.visible)
            fx.fillSend()
            fx.click()
            compare(fx.calls("checkTransaction").length, data.name ? 1 : 2, "the form opened again sends")
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            fx.waitShow("sendPassword")
            compare(fx.lastShow("sendPassword").queryAddress, fx.btcAddress)
        }

        // --- the exchange's delivered amount ---

        function test_exchangeAmountMultiplier() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            const value = fx.button().trx_5_exchangeToAmountTSValue
            fx.form.vars.currencyIndex = 1
            compare(fx.digits(value.multiplier), "1000000000000000000")
            const rows = fx.currencyRows()
            delete rows[1].multiplier
            TSCurrencies.setRows(rows)
            fx.form.vars.currencyIndex = -1
            fx.form.vars.currencyIndex = 1
            compare(fx.digits(value.multiplier), fx.digits(Globals.one.number))
        }

        // --- a whole run through the program's prompt ---

        function test_throughThePrompt() {
            fx.realPrompt = true
            fx.start()
            fx.fillSend()
            fx.click()
            fx.checkPassed()
            tryCompare(fx.prompt, "visible", true, 90000)
            tryVerify(function () { return fx.prompt.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            compare(findChild(fx.prompt, "title").titleText, "Send")
            verify(findChild(fx.prompt, "passwordLabel").text.indexOf(fx.btcAddress) >= 0)
            click(findChild(findChild(fx.prompt, "inputArea"), "searchField"))
            keyClick(Qt.Key_P)
            keyClick(Qt.Key_W)
            keyClick(Qt.Key_Return)
            tryCompare(fx.prompt, "visible", false, 90000)
            tryVerify(function () { return fx.calls("generateUnsignedTransaction").length === 1 }, 90000)
            compare(fx.button().trx_a8_password, "pw")
            TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_bitCoin, "unsigned",
                                                        fx.form.queryAddress)
            const review = fx.waitShow("sendDetails")
            compare(review.closable, false)
            compare(fx.calls("signTransactionData").length, 1)
            compare(fx.calls("signTransactionData")[0][4], "pw")
        }

        // Cancelled, the prompt gives the form back with no password and
        // Send usable again.
        function test_promptCancelled() {
            fx.realPrompt = true
            fx.start()
            fx.fillSend()
            fx.click()
            fx.checkPassed()
            tryVerify(function () { return fx.prompt.visible && fx.prompt.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            click(findChild(findChild(fx.prompt, "inputArea"), "searchField"))
            keyClick(Qt.Key_X)
            fx.prompt.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return fx.form.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            compare(fx.prompt.visible, false)
            compare(fx.button().trx_a8_password, "")
            compare(fx.button().checkingTX, false)
            compare(fx.button().btnDisabled, false)
            compare(fx.part("toField").value, "bc1dest")
            compare(fx.calls("generateUnsignedTransaction").length, 0)
            fx.click()
            compare(fx.calls("checkTransaction").length, 2)
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            tryVerify(function () { return fx.prompt.visible && fx.prompt.state === "Shown" }, 90000)
            compare(findChild(findChild(fx.prompt, "inputArea"), "searchField").text, "")
        }
    }
}
