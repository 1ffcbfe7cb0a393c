import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The destination-account checks: a Solana, Solana token, Tron or EOS
// account that does not exist yet costs the creation fee; the user is
// told, asked, or refused.
Item {
    id: top
    width: 800
    height: 1000

    PipelineFixture {
        id: fx
        testCase: testCase
    }

    TestCase {
        id: testCase
        name: "SendAccounts"
        when: windowShown

        readonly property int solToken: 0x28120001

        function init() {
            fx.reset()
            AppSettings.addressDomainLookup = false
        }

        function cleanup() {
            TSApplication.setAddressType("TokenAcct", -1)
            fx.clear()
        }

        function withSolanaToken(parentLamports) {
            TSCurrencies.setRows(fx.currencyRows().concat([
                {type: solToken, name: "Solana Dollar", shortName: "SUSD", multiplier: fx.amount("1000000"),
                 parentType: TSInfo.WT_solana, feeType: TSInfo.FT_Normal, isEnabled: true,
                 minSendAmount: fx.amount("0"), minAccountBalance: fx.amount("0"), hasGasLimit: false,
                 customType: TSInfo.CCT_None, currencyAddress: "Mint111", extraInfo: {}}]))
            const rows = fx.walletRows()
            rows[6].availableAmount = fx.amount(parentLamports)
            TSWallets.setRows(rows.concat([
                {walletType: solToken, publicAddress: fx.solAddress, displayName: fx.solAddress, userData: "Sol",
                 availableAmount: fx.amount("5000000"), extraBalances: {}}]))
        }

        // Fills the form, sets the creation fee and presses Send.
        function sendWithFee(type, to, amountText, fee, sendAll) {
            fx.fill(type, {reason: "Send"}, to, amountText, type === solToken ? fx.solAddress : undefined)
            fx.setFeeRange("0", "1000000000", "0")
            Globals.selectedWalletAccountCreationFee = fx.amount(fee)
            if (sendAll)
                fx.part("amtField").checkboxValue = true
            fx.press()
            compare(fx.calls("addressExists").length, 1)
        }

        function formIsBack() {
            tryCompare(fx.form, "state", "Shown", 90000)
            compare(fx.form.forceVisible, true)
            compare(fx.part("sendButton").checkingTX, false)
            compare(fx.part("sendButton").btnDisabled, false)
            verify(!fx.send().attemptHeld())
        }

        // A new Solana account must get more than the creation fee.
        function test_solana_data() {
            return [
                {tag: "the amount equals the fee", amount: "0.002", refused: true},
                {tag: "one unit more", amount: "0.002000001", refused: false}
            ]
        }

        function test_solana(data) {
            sendWithFee(TSInfo.WT_solana, "SolDest", data.amount, "2000000")
            compare(fx.calls("addressExists")[0], [TSInfo.WT_solana, "SolDest"])
            TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, TSInfo.WT_solana, "SolDest", false)
            if (!data.refused) {
                compare(fx.calls("checkTransaction").length, 1)
                compare(fx.form.vars.solanaCreateAccount, false)
                return
            }
            const alert = fx.waitShow("alert")
            compare(alert.titleText, "Cannot create wallet")
            compare(alert.bodyText, "Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least 0.002 SOL.")
            compare(fx.calls("checkTransaction").length, 0)
            fx.confirm("alert")
            formIsBack()
            compare(fx.part("toField").value, "")
        }

        // A Solana token's destination token account.
        function test_solanaToken_data() {
            return [
                {tag: "it exists", exists: true, parent: "3500000000", next: "check"},
                {tag: "a token address typed: refused even with funds", tokenAddress: true, parent: "3500000000",
                 title: "Cannot create token wallet",
                 body: "Destination token wallet does not exist and can not be created because you entered a token address for destination."},
                {tag: "the parent holds exactly the fee", parent: "2000000", title: "Cannot create token wallet",
                 body: "Destination token wallet does not exist. You don't have enough funds in your SOL wallet to pay for destination token wallet creation! This would cost 0.002 SOL."},
                {tag: "asked, and confirmed", parent: "3500000000", title: "Create token wallet?", confirm: true,
                 body: "Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional 0.002 SOL."},
                {tag: "asked, and cancelled", parent: "3500000000", title: "Create token wallet?", confirm: false,
                 body: "Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional 0.002 SOL."}
            ]
        }

        function test_solanaToken(data) {
            withSolanaToken(data.parent)
            if (data.tokenAddress)
                TSApplication.setAddressType("TokenAcct", TSInfo.AT_SolanaToken)
            const to = data.tokenAddress ? "TokenAcct" : "SolOwner"
            sendWithFee(solToken, to, "1", "2000000")
            TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, solToken, to, !!data.exists)
            if (data.next) {
                compare(fx.calls("checkTransaction").length, 1)
                return
            }
            const confirmKind = data.confirm !== undefined
            const shown = fx.waitShow(confirmKind ? "confirm" : "alert")
            compare(shown.titleText, data.title)
            compare(shown.bodyText, data.body)
            if (!confirmKind) {
                fx.confirm("alert")
                formIsBack()
                compare(fx.part("toField").value, "")
                compare(fx.form.vars.solanaCreateAccount, false)
                return
            }
            if (data.confirm) {
                fx.confirm("confirm")
                compare(fx.form.vars.solanaCreateAccount, true)
                compare(fx.form.vars.willCreateAccount, true)
                compare(fx.calls("checkTransaction").length, 1)
                compare(fx.calls("checkTransaction")[0][4], to)
            } else {
                fx.cancel("confirm")
                formIsBack()
                compare(fx.form.vars.solanaCreateAccount, false)
                compare(fx.part("toField").value, to)
                compare(fx.calls("checkTransaction").length, 0)
            }
        }

        // A new Tron account, by send all and by what the wallet keeps.
        function test_tron_data() {
            return [
                {tag: "send all: the fee is subtracted", sendAll: true, amount: "", fee: "1000000", popup: "confirm",
                 title: "Create account?", timed: true,
                 body: "You are attempting to send to an account that doesn't exist. Would you like to subtract the account creation fee of 1 TRX from the final total automatically?<br><br>This would make the final send amount:<br><b> 99 TRX</b>"},
                {tag: "paid on top", amount: "50", fee: "1000000", popup: "confirm", title: "Create account?",
                 body: "You are attempting to send to an account that doesn't exist. Would you like to pay for its creation? This will cost you an additional 1 TRX."},
                {tag: "too little left", amount: "99.5", fee: "1000000", popup: "alert", title: "Cannot create",
                 body: "You are attempting to send to an account that doesn't exist. Sending this much would leave you with 0.5 TRX, which is not enough to pay the 1 TRX creation fee."},
                {tag: "no fee: confirming goes on", amount: "50", fee: "0", popup: "confirm", title: "Create account?",
                 body: "You are attempting to send to an account that doesn't exist. Would you like to create it?"}
            ]
        }

        function test_tron(data) {
            sendWithFee(TSInfo.WT_tron, "TDest", data.amount, data.fee, data.sendAll)
            compare(fx.calls("addressExists")[0], [TSInfo.WT_tron, "TDest"])
            TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, TSInfo.WT_tron, "TDest", false)
            const shown = fx.waitShow(data.popup)
            compare(shown.titleText, data.title)
            compare(shown.bodyText, data.body)
            compare(!!shown.timedConfirm, !!data.timed)
            compare(fx.form.forceVisible, false)
            if (data.popup === "alert") {
                fx.confirm("alert")
                formIsBack()
                compare(fx.part("amtField").value, data.amount)
                return
            }
            fx.confirm("confirm")
            compare(fx.form.vars.willCreateAccount, true)
            compare(fx.calls("checkTransaction").length, 1)
            if (data.sendAll) {
                compare(fx.digits(fx.form.vars.sendAmountSubtract.number), data.fee)
                compare(fx.digits(fx.form.vars.sendAmtSubtracted.number), "99000000")
                // Send all off: nothing is taken off any more.
                fx.part("amtField").checkboxValue = false
                compare(fx.digits(fx.form.vars.sendAmountSubtract.number), "0")
            }
        }

        // A failed question ends the attempt with the unexpected-error alert.
        function test_queryFails_data() {
            return [
                {tag: "Tron", wallet: TSInfo.WT_tron, to: "TDest"},
                {tag: "Solana", wallet: TSInfo.WT_solana, to: "SolDest"}
            ]
        }

        function test_queryFails(data) {
            sendWithFee(data.wallet, data.to, "1", "1000")
            TSTransactions.addressExistsFilled(0x6A88, data.wallet, data.to, false)
            const alert = fx.waitShow("alert")
            compare(alert.titleText, "AE_Error")
            compare(alert.bodyText, "An unexpected error occured. Error code: 0x6a88")
            tryVerify(() => fx.form.state !== "Shown", 90000)
            compare(fx.part("sendButton").checkingTX, false)
            verify(!fx.send().attemptHeld())
            compare(fx.calls("checkTransaction").length, 0)
        }
    }
}
