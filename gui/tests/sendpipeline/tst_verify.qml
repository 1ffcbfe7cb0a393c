import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Step 0, the check of the form's inputs, and the one attempt a press of
// Send starts: presses while it runs do nothing, and every ending gives
// Send back.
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
        name: "SendVerify"
        when: windowShown

        readonly property int bitcoinCash: 0x00000091

        function init() {
            fx.reset()
            AppSettings.addressDomainLookup = false
            TSApplication.setInvalidInputs(["not-an-address"])
        }

        function cleanup() {
            AppSettings.addressDomainLookup = false
            TSApplication.setInvalidInputs([])
            fx.clear()
        }

        function withBitcoinCash() {
            TSCurrencies.setRows(fx.currencyRows().concat([
                {type: TSInfo.WT_bitCoinCash, name: "Bitcoin Cash", shortName: "BCH", multiplier: fx.amount("100000000"),
                 feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: fx.amount("546"),
                 minAccountBalance: fx.amount("0"), hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}}]))
            TSWallets.setRows(fx.walletRows().concat([
                {walletType: TSInfo.WT_bitCoinCash, publicAddress: "qbch", displayName: "qbch", userData: "Cash",
                 availableAmount: fx.amount("150000000"), extraBalances: {}}]))
        }

        // What one press of Send made of the filled form: the field that
        // shows an error (every other shows none), or the back end's check.
        function test_inputs_data() {
            const btc = fx.btcAddress
            return [
                {tag: "empty destination and amount: only the destination", wallet: TSInfo.WT_bitCoin, to: "",
                 amount: "", field: "toField", text: "Please enter a destination address!"},
                {tag: "XRP tag 4294967295 passes", wallet: TSInfo.WT_ripple, to: "rDest", amount: "1",
                 tag4: "4294967295"},
                {tag: "XRP tag 4294967296 refused", wallet: TSInfo.WT_ripple, to: "rDest", amount: "1",
                 tag4: "4294967296", field: "destinationTagField",
                 text: "Destination tag cannot be larger than 4294967295!"},
                {tag: "XRP tag 999 typed, an X-address of tag 12345 before it settled", wallet: TSInfo.WT_ripple,
                 to: "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD", xAddress: true, amount: "1", tag4: "999",
                 field: "destinationTagField", text: "The address carries the destination tag 12345, not 999.",
                 shown: "12345"},
                {tag: "XRP tag 777 typed, an X-address of no tag before it settled", wallet: TSInfo.WT_ripple,
                 to: "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKapbLXWPq6aPtgwVcS", xAddress: true, amount: "1", tag4: "777",
                 field: "destinationTagField", text: "The address carries no destination tag, not 777.", shown: ""},
                {tag: "XRP tag 12345 with the X-address of tag 12345", wallet: TSInfo.WT_ripple,
                 to: "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD", xAddress: true, amount: "1", tag4: "12345"},
                {tag: "XRP to its own address", wallet: TSInfo.WT_ripple, to: fx.xrpAddress, amount: "1",
                 field: "toField", text: "Ripple doesn't allow sending to source address!"},
                {tag: "Bitcoin Cash p below 1.5.0", wallet: TSInfo.WT_bitCoinCash, cash: true, firmware: [1, 4, 99],
                 to: "pqq3728yw0y47sqn6l2na30mcw6zm78dzq5ucqzc37", amount: "0.1", field: "toField",
                 text: "This address type is not supported."},
                {tag: "Bitcoin Cash bitcoincash:p below 1.5.0", wallet: TSInfo.WT_bitCoinCash, cash: true,
                 firmware: [1, 4, 99], to: "bitcoincash:pqq3728yw0y47sqn6l2na30mcw6zm78dzq5ucqzc37", amount: "0.1",
                 field: "toField", text: "This address type is not supported."},
                {tag: "Bitcoin Cash p on 1.5.0", wallet: TSInfo.WT_bitCoinCash, cash: true, firmware: [1, 5, 0],
                 to: "pqq3728yw0y47sqn6l2na30mcw6zm78dzq5ucqzc37", amount: "0.1"},
                {tag: "Bitcoin Cash q below 1.5.0", wallet: TSInfo.WT_bitCoinCash, cash: true, firmware: [1, 4, 99],
                 to: "qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a", amount: "0.1"},
                {tag: "an amount missing", wallet: TSInfo.WT_bitCoin, to: btc, amount: "", field: "amtField",
                 text: "Please enter amount."},
                {tag: "an NFT needs no amount", wallet: TSInfo.WT_ethereum, query: {reason: "NFT", tokenId: "1f"},
                 to: "0x" + fx.ethAddress, amount: "", gas: "21000"},
                {tag: "a gas limit missing", wallet: TSInfo.WT_ethereum, to: "0xabc", amount: "0.1", gas: "",
                 field: "feeCountField", text: "Gas limit must not be empty, enter 21000 or more!"},
                {tag: "a gas limit of 20999", wallet: TSInfo.WT_ethereum, to: "0xabc", amount: "0.1", gas: "20999",
                 field: "feeCountField", text: "Gas limit is too low!"},
                {tag: "an invalid destination, lookup off", wallet: TSInfo.WT_bitCoin, to: "not-an-address",
                 amount: "0.1", field: "toField", text: "That is not a valid Bitcoin address."},
                {tag: "an invalid destination, lookup on", wallet: TSInfo.WT_bitCoin, to: "not-an-address",
                 amount: "0.1", lookup: true},
                {tag: "a mark that draws nothing inside the destination", wallet: TSInfo.WT_bitCoin,
                 to: "1BgGZ9tcN\u20604rm9KBzDn7KprQz87SZ26SAMH", amount: "0.1", field: "toField",
                 text: "This address holds an invisible character."},
                {tag: "a mark that draws nothing inside the destination, lookup on", wallet: TSInfo.WT_bitCoin,
                 to: "1BgGZ9tcN\u200b4rm9KBzDn7KprQz87SZ26SAMH", amount: "0.1", lookup: true, field: "toField",
                 text: "This address holds an invisible character."},
                {tag: "an invalid destination of a transfer names the network", wallet: fx.ercToken,
                 query: {reason: "Transfer", sendToNwtworkName: "Polygon"}, to: "not-an-address", amount: "1",
                 gas: "60000", field: "toField", text: "That is not a valid Polygon address."}
            ]
        }

        function test_inputs(data) {
            if (data.cash)
                withBitcoinCash()
            if (data.firmware)
                Globals.selectedDeviceVersion = {major: data.firmware[0], minor: data.firmware[1],
                                                 revision: data.firmware[2]}
            AppSettings.addressDomainLookup = !!data.lookup
            if (data.xAddress)
                TSApplication.setAddressType(data.to, TSInfo.AT_XRipple)
            fx.fill(data.wallet, data.query || {reason: "Send"}, data.to, data.amount,
                    data.cash ? "qbch" : undefined)
            if (data.cash)
                verify(fx.form.vars.pTypeUnsupported === (data.firmware[1] < 5))
            if (data.tag4 !== undefined)
                fx.part("destinationTagField").changeValueTo(data.tag4)
            if (data.gas !== undefined)
                fx.part("feeCountField").changeValueTo(data.gas)
            fx.setFeeRange("1", "1000000", "10")
            fx.press()
            const fields = ["toField", "amtField", "destinationTagField", "feeCountField", "returnField"]
            for (let i = 0; i < fields.length; ++i) {
                const shown = fx.errorOf(fx.part(fields[i]))
                compare(shown, fields[i] === data.field ? "Error: " + data.text : "", fields[i])
            }
            const button = fx.part("sendButton")
            if (data.shown !== undefined)
                compare(fx.part("destinationTagField").value, data.shown)
            if (data.field) {
                compare(button.checkingTX, false)
                compare(button.btnDisabled, true)
                compare(button.btnDisabledTooltip, data.text)
                compare(fx.calls("checkTransaction").length, 0)
                verify(!fx.send().attemptHeld())
            } else if (data.lookup) {
                compare(TSWallets.callsOf("resolveName").length, 1)
                compare(TSWallets.callsOf("resolveName")[0][1], data.to)
                compare(button.checkingTX, true)
                compare(fx.calls("checkTransaction").length, 0)
            } else {
                compare(button.checkingTX, true)
                compare(fx.calls("checkTransaction").length, data.query && data.query.reason === "NFT" ? 1 : 1)
            }
        }

        // A token's parent must pay the fee: exactly the fee is too little.
        function test_parentPaysTheFee_data() {
            return [
                {tag: "exactly the fee", more: "0", refused: true},
                {tag: "one unit more", more: "1", refused: false}
            ]
        }

        function test_parentPaysTheFee(data) {
            fx.fill(fx.ercToken, {reason: "Send"}, "0xabc", "1")
            fx.part("feeCountField").changeValueTo("21000")
            fx.setFeeRange("1", "100000000000", "1000000000")
            const fee = fx.digits(fx.form.vars.totalTransactionFee.number)
            compare(fee, "21000000000000")
            const rows = fx.walletRows()
            rows[1].availableAmount = fx.amount(data.more === "0" ? "21000000000000" : "21000000000001")
            TSWallets.setRows(rows)
            fx.press()
            const text = "You do not have enough ETH on Ethereum to pay for the fee. You have: 0.000021 ETH"
            if (data.refused) {
                compare(fx.part("transactionCostField").visible, true)
                compare(fx.errorOf(fx.part("transactionCostField")), "Error: " + text)
                compare(fx.part("sendButton").btnDisabledTooltip, text)
                compare(fx.calls("checkTransaction").length, 0)
            } else {
                compare(fx.errorOf(fx.part("transactionCostField")), "")
                compare(fx.calls("checkTransaction").length, 1)
            }
        }

        // A Bitcoin-family, Cardano or XRP fee of zero means the fee rates
        // never came: nothing is checked or built on it, the fee says why and
        // Send waits. Other chains keep their own fee rules.
        function test_zeroFee_data() {
            const vote = {reason: "Delegating", delegatingAction: "dRep", delegatedRepresentative: "drep1x"}
            return [
                {tag: "Bitcoin, no fee", wallet: TSInfo.WT_bitCoin, to: fx.btcAddress, amount: "0.1", price: "0",
                 refused: true},
                {tag: "Bitcoin, one unit of fee", wallet: TSInfo.WT_bitCoin, to: fx.btcAddress, amount: "0.1",
                 price: "1", refused: false},
                {tag: "Cardano vote, no fee", wallet: TSInfo.WT_cardano, query: vote, price: "0", refused: true},
                {tag: "Cardano vote, a fee", wallet: TSInfo.WT_cardano, query: vote, price: "170000", refused: false},
                {tag: "XRP, no fee", wallet: TSInfo.WT_ripple, to: "rDest", amount: "1", price: "0", refused: true},
                {tag: "XRP, a fee", wallet: TSInfo.WT_ripple, to: "rDest", amount: "1", price: "12", refused: false},
                {tag: "Ethereum, no gas price", wallet: TSInfo.WT_ethereum, to: "0xabc", amount: "0.1", gas: "21000",
                 price: "0", refused: false}
            ]
        }

        function test_zeroFee(data) {
            if (data.query)
                fx.openShown(testCase, data.wallet, data.query)
            else
                fx.fill(data.wallet, {reason: "Send"}, data.to, data.amount)
            if (data.gas !== undefined)
                fx.part("feeCountField").changeValueTo(data.gas)
            fx.setFeeRange(data.price, "1000000", data.price)
            compare(fx.digits(fx.form.vars.totalTransactionFee.number), data.gas ? "0" : data.price)
            const slider = fx.part("transactionFeeSliderElement")
            const button = fx.part("sendButton")
            compare(fx.form.vars.feeUnknown, data.refused)
            fx.press()
            const text = "The network fee could not be determined, so no transaction can be made yet. Please try again in a moment."
            const shownError = function () {
                if (!slider.visible)
                    return fx.errorOf(fx.part("transactionCostField"))
                return slider.badInput ? "Error: " + button.btnDisabledTooltip : ""
            }
            if (data.refused) {
                compare(shownError(), "Error: " + text)
                compare(button.btnDisabledTooltip, text)
                compare(button.btnDisabled, true)
                compare(button.checkingTX, false)
                compare(fx.calls("checkTransaction").length, 0)
                verify(!fx.send().attemptHeld())
            } else {
                compare(shownError(), "")
                compare(fx.calls("checkTransaction").length, 1)
            }
        }

        // A delegation whose parent holds exactly the fee: a tooltip only.
        function test_delegationTooltipOnly() {
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Delegating", delegatingAction: "delegating",
                                                       poolID: "pool1", PoolHash: "ph"})
            const fee = fx.form.vars.totalTransactionFee.number
            const rows = fx.walletRows()
            rows[3].availableAmount = fee
            TSWallets.setRows(rows)
            fx.press()
            compare(fx.part("sendButton").btnDisabledTooltip, "You do not have enough ADA to pay for this transaction.")
            compare(fx.part("sendButton").btnDisabled, true)
            compare(fx.part("sendButton").checkingTX, false)
            compare(fx.errorOf(fx.part("amtField")), "")
            compare(fx.calls("checkTransaction").length, 0)
        }

        // A Solana request from WalletConnect goes on with empty fields.
        function test_solanaWalletConnectChecksNothing() {
            fx.openShown(testCase, TSInfo.WT_solana, {reason: "WalletConnect"})
            fx.press()
            compare(fx.errorOf(fx.part("toField")), "")
            // Straight to the back end's check, skipped for WalletConnect:
            // the fee warnings come next, and no account is asked about.
            compare(fx.calls("addressExists").length, 0)
            compare(fx.form.inTheMidleOfTransaction, true)
        }

        // One attempt at a time: while it runs, presses by the button and
        // by Return do nothing; its ending gives Send back.
        function test_noDoubleSend() {
            fx.fill(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1")
            fx.setFeeRange("1", "1000000", "10")
            // Return and Enter reach the form's onReturn.
            fx.form.onReturn()
            compare(fx.calls("checkTransaction").length, 1, "Return starts the attempt")
            verify(fx.send().attemptHeld())
            fx.part("sendButton").btnDisabled = false
            fx.part("sendButton").clicked()
            fx.press()
            fx.form.onReturn()
            compare(fx.calls("checkTransaction").length, 1, "one check for one attempt")
            compare(fx.part("sendButton").checkingTX, true)
            compare(fx.form.stop, false)
            // The back end refuses: the attempt ends, and a new one starts.
            TSTransactions.transactionCheckStatus(TSInfo.TE_amountTooLow)
            verify(!fx.send().attemptHeld())
            fx.part("amtField").changeValueTo("0.2")
            fx.part("sendButton").btnDisabled = false
            fx.press()
            compare(fx.calls("checkTransaction").length, 2)
        }

        // Every ending gives the token back: the next press starts anew.
        function test_everyEndingReleases_data() {
            return [
                {tag: "a refusal", end: "refusal"},
                {tag: "a cancelled fee warning", end: "cancel"},
                {tag: "an alert that closes the form", end: "alert"},
                {tag: "a step that failed", end: "error"},
                {tag: "the Cancel of the form", end: "formCancel"}
            ]
        }

        function test_everyEndingReleases(data) {
            fx.fill(TSInfo.WT_bitCoin, {reason: "Send"}, data.end === "refusal" ? "" : "bc1dest", "0.1")
            fx.setFeeRange("1", "1000000", data.end === "cancel" ? "2000000" : "10")
            const generator = Globals.transactionGenerator
            let blocker = null
            if (data.end === "error") {
                // A check already waits: the step's request is refused.
                blocker = function () {}
                generator.transactionCheck(1, TSInfo.WT_bitCoin, "x", fx.amount("1"), "y", fx.amount("1"),
                                           fx.amount("1"), "", blocker)
                // The step's failure reaches the click handler, which
                // raises its own.
                ignoreWarning(new RegExp("ERROR: sendButton\\.onClicked failed!"))
                fx.press()
                compare(fx.form.stop, true)
                tryCompare(fx.form, "visible", false, 90000)
                TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            } else {
                fx.press()
                if (data.end === "cancel") {
                    TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
                    fx.waitShow("confirm")
                    compare(fx.lastShow("confirm").popupId, "highfee")
                    fx.cancel("confirm")
                } else if (data.end === "alert") {
                    TSTransactions.transactionCheckStatus(TSInfo.TE_incorrectFixedFee)
                    fx.waitShow("alert")
                } else if (data.end === "formCancel") {
                    fx.part("sendButton").cancelled()
                    // The check's late answer does not carry the cancelled
                    // attempt on.
                    TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
                    compare(fx.form.inTheMidleOfTransaction, false)
                    compare(fx.shows("confirm").length, 0)
                }
            }
            verify(!fx.send().attemptHeld(), "released")
            TSTransactions.clearCalls()
            if (Globals.popups["alert"] && Globals.popups["alert"].shown)
                Globals.popups["alert"].hide()
            if (!fx.form.visible) {
                // An abort drops the form out of sight at once; the popup
                // base hides it before the next opening.
                fx.form.forceVisible = true
                fx.form.hide()
                tryVerify(() => !Globals.popupActive, 90000)
                fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            }
            tryVerify(() => fx.form.visible, 90000)
            fx.part("manualMode").checked = true
            fx.part("toField").changeValueTo("bc1other")
            fx.part("amtField").changeValueTo("0.1")
            fx.setFeeRange("1", "1000000", "10")
            fx.part("sendButton").btnDisabled = false
            fx.press()
            compare(fx.calls("checkTransaction").length, 1, "the next Send works")
            compare(fx.calls("checkTransaction")[0][4], "bc1other")
        }
    }
}
