import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import "../sendform"
import harness

// The send form's amount, tag, gas-limit and manual-fee fields, its fee
// slider and summaries for each kind of form, and the live exchange quote.
Item {
    id: top
    width: 800
    height: 1000

    FormFixture {
        id: fx
    }

    // Rich text as the reader sees it.
    TextEdit {
        id: reader
        visible: false
        textFormat: TextEdit.RichText
    }

    HarnessCase {
        id: testCase
        name: "SendFeesForm"
        when: windowShown

        function init() {
            fx.reset()
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
            AppSettings.advancedMode = false
            TestSupport.clearNetworkRequests()
        }

        function cleanup() {
            Globals.selectedDevice = 0
            fx.clear()
        }

        function part(name) {
            return fx.part(name)
        }

        function child(name) {
            return findChild(fx.form, name)
        }

        function calls(name) {
            return TSTransactions.callsOf(name)
        }

        function setFees(low, recommended, high) {
            fx.form.fees.feeMap = {low: fx.amount(low), recommended: fx.amount(recommended), high: fx.amount(high),
                                   base: fx.amount("0"), valid: 1}
        }

        // What a field takes: the amount fields hold any text as typed and
        // take it only as an amount they can read; the others let through
        // what their pattern matches.
        function accepts(field, text) {
            const validator = field.validator
            if (!validator)
                return text.length <= field.maxLength
            if (text.length > field.maxLength)
                return false
            if (typeof validator.stateOf === "function")
                return validator.stateOf(text) === 2
            return validator.regularExpression.exec(text) !== null
                    && validator.regularExpression.exec(text)[0] === text
        }

        // Amounts typed key by key (keys), committed by an input method
        // (ime) or pasted (paste) into the amount and the manual-fee field
        // of a Bitcoin form, per locale: the text stays as written (text),
        // the amount taken is base (in satoshi, "0" for none), and the line
        // under the field says line, with Send off. The locale's group
        // separator or a blank groups a well-formed grouped number; the
        // locale's decimal separator, or the other of "." and "," standing
        // alone where grouping cannot be meant, is the point; a text another
        // writing reads is held with no amount and a line saying how to
        // write it; a key or paste that makes no number stays as typed, and
        // the line says why: no key vanishes to join the digits around it.
        function test_typedAmount_data() {
            const amount = "amtField"
            const fee = "transactionCostField"
            const twoWays = "This amount can be read two ways."
            const howTo = "Write the amount as "
            const notOne = "Not an amount."
            return [
                {tag: "en_US, grouped", locale: "en_US", keys: "1,000", text: "1,000", base: "100000000000"},
                {tag: "en_US, grouped with a point", locale: "en_US", keys: "1,000.5", text: "1,000.5",
                 base: "100050000000"},
                {tag: "en_US, grouped twice", locale: "en_US", keys: "1,000,000", text: "1,000,000",
                 base: "100000000000000"},
                {tag: "en_US, a point", locale: "en_US", keys: "1.000", text: "1.000", base: "100000000"},
                {tag: "en_US, a lone comma", locale: "en_US", keys: "0,1", text: "0,1", base: "10000000"},
                {tag: "en_US, a comma no grouping can mean", locale: "en_US", keys: "1,5", text: "1,5",
                 base: "150000000"},
                {tag: "en_US, German writing", locale: "en_US", keys: "1.000,5", text: "1.000,5", base: "0",
                 line: twoWays + " Write it as 1,000.5 or 1000.5."},
                {tag: "en_US, grouping unfinished", locale: "en_US", keys: "1,000,0", text: "1,000,0", base: "0",
                 line: howTo + "1,000.5 or 1000.5."},
                {tag: "en_US, ungrouped", locale: "en_US", keys: "1000.5", text: "1000.5", base: "100050000000"},
                {tag: "en_US, typed blanks", locale: "en_US", keys: "1 000.5", text: "1 000.5",
                 base: "100050000000"},
                {tag: "en_US, pasted with a blank before", locale: "en_US", paste: " 0.1", text: "0.1",
                 base: "10000000"},
                {tag: "en_US, pasted with a blank after", locale: "en_US", paste: "0.1 ", text: "0.1",
                 base: "10000000"},
                {tag: "en_US, pasted between tabs and blanks", locale: "en_US", paste: "\t 0.25\u00a0\n",
                 text: "0.25", base: "25000000"},
                {tag: "en_US, pasted grouped", locale: "en_US", paste: "1,000.5", text: "1,000.5",
                 base: "100050000000"},
                {tag: "en_US, pasted with no-break spaces", locale: "en_US", paste: "1\u00a0000\u00a0000.5",
                 text: "1\u00a0000\u00a0000.5", base: "100000050000000"},
                {tag: "en_US, pasted German writing", locale: "en_US", paste: "1.000,5", text: "1.000,5", base: "0",
                 line: twoWays},
                {tag: "en_US, pasted with a ticker", locale: "en_US", paste: "0.1 BTC", text: "0.1 BTC", base: "0",
                 line: notOne},
                {tag: "en_US, pasted between invisible marks", locale: "en_US", paste: "\u200e0.1\u200b\u2060",
                 text: "0.1", base: "10000000"},
                {tag: "en_US, an invisible mark inside", locale: "en_US", paste: "0.\u200b1", text: "0.\u200b1",
                 base: "0", line: notOne},
                {tag: "en_US, an exponent", locale: "en_US", keys: "1e-3", text: "1e-3", base: "0", line: notOne},
                {tag: "en_US, hexadecimal", locale: "en_US", keys: "0x10", text: "0x10", base: "0", line: notOne},
                {tag: "en_US, a minus", locale: "en_US", keys: "-0,1", text: "-0,1", base: "0", line: notOne},
                {tag: "en_US, a minus sign", locale: "en_US", keys: "\u22120,1", text: "\u22120,1", base: "0",
                 line: notOne},
                {tag: "en_US, a letter between digits", locale: "en_US", keys: "1a5", text: "1a5", base: "0",
                 line: notOne},
                {tag: "en_US, a slash", locale: "en_US", keys: "1/5", text: "1/5", base: "0", line: notOne},
                {tag: "en_US, Arabic decimal separator", locale: "en_US", keys: "1\u066b5", text: "1\u066b5",
                 base: "150000000"},
                {tag: "en_US, Arabic thousands separator", locale: "en_US", keys: "1\u066c000", text: "1\u066c000",
                 base: "100000000000"},
                {tag: "en_US, Indian grouping", locale: "en_US", keys: "1,00,000", text: "1,00,000",
                 base: "10000000000000"},
                {tag: "en_US, Indian grouping with a point", locale: "en_US", keys: "12,34,567.5",
                 text: "12,34,567.5", base: "123456750000000"},
                {tag: "en_US, Indian grouping unfinished", locale: "en_US", keys: "1,00,00", text: "1,00,00",
                 base: "0", line: howTo},
                {tag: "en_US, grouping of neither kind", locale: "en_US", keys: "1,0,000", text: "1,0,000",
                 base: "0", line: notOne},
                {tag: "en_IN, Indian grouping", locale: "en_IN", keys: "1,00,000", text: "1,00,000",
                 base: "10000000000000"},
                {tag: "en_IN, Indian grouping pasted", locale: "en_IN", paste: "10,00,000.25", text: "10,00,000.25",
                 base: "100000025000000"},
                {tag: "fa_IR, the Persian slash", locale: "fa_IR", keys: "0/1", text: "0/1", base: "10000000"},
                {tag: "fa_IR, the Persian slash in Persian digits", locale: "fa_IR", keys: "\u06f1/\u06f5",
                 text: "\u06f1/\u06f5", base: "150000000"},
                {tag: "fa_IR, two slashes", locale: "fa_IR", keys: "1/2/3", text: "1/2/3", base: "0", line: notOne},
                {tag: "fa_IR, the locale's separator", locale: "fa_IR", keys: "0\u066b1", text: "0\u066b1",
                 base: "10000000"},
                {tag: "fa_IR, Persian digits grouped", locale: "fa_IR", keys: "\u06f1\u066c\u06f0\u06f0\u06f0",
                 text: "\u06f1\u066c\u06f0\u06f0\u06f0", base: "100000000000"},
                {tag: "fa_IR, a full stop", locale: "fa_IR", keys: "0.5", text: "0.5", base: "50000000"},
                {tag: "fa_IR, a comma grouping may mean", locale: "fa_IR", keys: "1,000", text: "1,000", base: "0",
                 line: twoWays},
                {tag: "ar_EG, Arabic comma", locale: "ar_EG", keys: "0\u060c1", text: "0\u060c1", base: "10000000"},
                {tag: "ar_EG, Arabic-Indic digits", locale: "ar_EG", keys: "\u0660\u066b\u0665",
                 text: "\u0660\u066b\u0665", base: "50000000"},
                {tag: "ar_EG, a slash is no point", locale: "ar_EG", keys: "0/1", text: "0/1", base: "0",
                 line: notOne},
                {tag: "zh_CN, ideographic full stop", locale: "zh_CN", ime: "0\u30021", text: "0\u30021",
                 base: "10000000"},
                {tag: "zh_CN, full-width full stop", locale: "zh_CN", ime: "0\uff0e1", text: "0\uff0e1",
                 base: "10000000"},
                {tag: "zh_CN, middle dot", locale: "zh_CN", ime: "0\u00b71", text: "0\u00b71", base: "10000000"},
                {tag: "zh_CN, full-width digits and comma", locale: "zh_CN", ime: "\uff11\uff0c\uff10\uff10\uff10",
                 text: "\uff11\uff0c\uff10\uff10\uff10", base: "100000000000"},
                {tag: "zh_CN, typed full stop", locale: "zh_CN", keys: "0\u30021", text: "0\u30021",
                 base: "10000000"},
                {tag: "de_DE, grouped", locale: "de_DE", keys: "1.000", text: "1.000", base: "100000000000"},
                {tag: "de_DE, grouped with a point", locale: "de_DE", keys: "1.000,5", text: "1.000,5",
                 base: "100050000000"},
                {tag: "de_DE, a point", locale: "de_DE", keys: "1,000", text: "1,000", base: "100000000"},
                {tag: "de_DE, a lone full stop", locale: "de_DE", keys: "0.1", text: "0.1", base: "10000000"},
                {tag: "de_DE, a full stop no grouping can mean", locale: "de_DE", keys: "2.50", text: "2.50",
                 base: "250000000"},
                {tag: "de_DE, English writing", locale: "de_DE", keys: "1,000.5", text: "1,000.5", base: "0",
                 line: twoWays + " Write it as 1.000,5 or 1000,5."},
                {tag: "de_DE, a separator first", locale: "de_DE", keys: ".5", text: ".5", base: "50000000"},
                {tag: "de_DE, a second separator", locale: "de_DE", keys: "1,2.", text: "1,2.", base: "0",
                 line: notOne},
                {tag: "de_DE, a ninth place", locale: "de_DE", keys: "0.123456789", text: "0.123456789",
                 base: "0", line: "At most 8 decimal places."},
                {tag: "de_DE, a ninth place with the comma", locale: "de_DE", keys: "0,123456789",
                 text: "0,123456789", base: "0", line: "At most 8 decimal places."},
                {tag: "de_DE, Arabic decimal separator", locale: "de_DE", keys: "1\u066b5", text: "1\u066b5",
                 base: "150000000"},
                {tag: "de_DE, Indian grouping", locale: "de_DE", keys: "1.00.000", text: "1.00.000",
                 base: "10000000000000"},
                {tag: "de_DE, pasted with narrow no-break spaces", locale: "de_DE", paste: "1\u202f000,5",
                 text: "1\u202f000,5", base: "100050000000"},
                {tag: "de_DE, pasted around blanks", locale: "de_DE", paste: " 1 000,5 ", text: "1 000,5",
                 base: "100050000000"},
                {tag: "fr_FR, typed blanks", locale: "fr_FR", keys: "1 000,5", text: "1 000,5", base: "100050000000"},
                {tag: "fr_FR, a point", locale: "fr_FR", keys: "1,000", text: "1,000", base: "100000000"},
                {tag: "fr_FR, a lone full stop", locale: "fr_FR", keys: "0.5", text: "0.5", base: "50000000"},
                {tag: "fr_FR, a full stop grouping may mean", locale: "fr_FR", keys: "1.000", text: "1.000",
                 base: "0", line: twoWays + " Write it as 1\u202f000,5 or 1000,5."},
                {tag: "fr_FR, German writing", locale: "fr_FR", keys: "1.000,5", text: "1.000,5", base: "0",
                 line: twoWays},
                {tag: "fr_FR, pasted grouped", locale: "fr_FR", paste: "12\u202f345,67", text: "12\u202f345,67",
                 base: "1234567000000"},
                {tag: "fr_FR, pasted with a blank after", locale: "fr_FR", paste: "0,1 ", text: "0,1",
                 base: "10000000"},
                {tag: "fr_FR, pasted English writing", locale: "fr_FR", paste: "1,000.5", text: "1,000.5", base: "0",
                 line: twoWays},
                {tag: "de_DE, the fee", locale: "de_DE", field: fee, keys: "0.0001", text: "0.0001", base: "10000"},
                {tag: "fr_FR, the fee", locale: "fr_FR", field: fee, keys: "0,0001", text: "0,0001", base: "10000"},
                {tag: "en_US, the fee", locale: "en_US", field: fee, keys: "0,0001", text: "0,0001", base: "10000"},
                {tag: "en_US, the fee grouped", locale: "en_US", field: fee, paste: " 1,000.5", text: "1,000.5",
                 base: "100050000000"},
                {tag: "fa_IR, the fee with the Persian slash", locale: "fa_IR", field: fee, keys: "0/0001",
                 text: "0/0001", base: "10000"},
                {tag: "ar_EG, the fee in Arabic-Indic digits", locale: "ar_EG", field: fee,
                 keys: "\u0660\u066b\u0660\u0660\u0660\u0661", text: "\u0660\u066b\u0660\u0660\u0660\u0661",
                 base: "10000"},
                {tag: "en_US, the fee with a letter", locale: "en_US", field: fee, keys: "0.0x01", text: "0.0x01",
                 base: "0", line: notOne},
                {tag: "en_US, the fee's separator first", locale: "en_US", field: fee, keys: ".5", text: ".5",
                 base: "0", line: "Write a digit before the decimal separator."},
                {tag: "de_CH, the fee grouped", locale: "de_CH", field: fee, keys: "1\u2019000", text: "1\u2019000",
                 base: "100000000000"},
                {tag: "de_CH, the fee grouped pasted", locale: "de_CH", field: fee, paste: "1\u2019000",
                 text: "1\u2019000", base: "100000000000"},
                {tag: "ru_RU, the fee with a no-break space", locale: "ru_RU", field: fee, paste: "1\u00a0000",
                 text: "1\u00a0000", base: "100000000000"},
                {tag: "ru_RU, the fee with a no-break space typed", locale: "ru_RU", field: fee, keys: "1\u00a0000",
                 text: "1\u00a0000", base: "100000000000"},
                {tag: "de_CH, the fee in English writing", locale: "de_CH", field: fee, keys: "1,000", text: "1,000",
                 base: "0", line: twoWays},
                {tag: "ru_RU, the fee in English writing", locale: "ru_RU", field: fee, paste: "1,000.5",
                 text: "1,000.5", base: "0", line: twoWays},
                {tag: "hi_IN, Devanagari digits", locale: "hi_IN", keys: "\u0967,\u0966\u0966,\u0966\u0966\u0966.\u096b",
                 text: "\u0967,\u0966\u0966,\u0966\u0966\u0966.\u096b", base: "10000050000000"},
                {tag: "en_US, Thai digits", locale: "en_US", ime: "\u0e51.\u0e55", text: "\u0e51.\u0e55",
                 base: "150000000"},
                {tag: "en_US, Bengali digits", locale: "en_US", paste: "\u09e8\u09e6", text: "\u09e8\u09e6",
                 base: "2000000000"},
                {tag: "ja_JP, the ideographic zero is no digit", locale: "ja_JP", ime: "1\u3007", text: "1\u3007",
                 base: "0", line: notOne},
                {tag: "en_US, a superscript is no digit", locale: "en_US", keys: "1\u00b2", text: "1\u00b2",
                 base: "0", line: notOne},
                {tag: "en_US, a 31st character", locale: "en_US", keys: "1" + "0".repeat(30), text: "1" + "0".repeat(30),
                 base: "0", line: "Too long: at most 30 characters."},
                {tag: "en_US, a 31st character pasted", locale: "en_US", paste: "0." + "1".repeat(29),
                 text: "0." + "1".repeat(29), base: "0", line: "Too long: at most 30 characters."}
            ]
        }

        function test_typedAmount(data) {
            fx.frame.visible = true
            fx.frame.host.holdGrabs = false
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            // The manual fee shows while the fee table has failed.
            fx.form.fees.feeHasError = true
            const locale = Qt.locale(data.locale)
            const field = part(data.field || "amtField")
            const amount = field.objectName === "amtField" ? fx.form.vars.sendAmtTSValue
                                                           : part("transactionFeeSliderElement").trxSliderValue
            field.validator.decimalSeparator = locale.decimalPoint
            field.validator.groupSeparator = locale.groupSeparator
            field.validator.localeName = data.locale
            amount.separator = locale.decimalPoint
            amount.groupSeparator = locale.groupSeparator
            field.changeValueTo("")
            fx.frame.activate()
            field.forceFocus()
            // Keys go to the active window's focus, which the window gets in
            // the window system's own time.
            const input = findChild(field, "searchField")
            tryVerify(function () { return input.activeFocus }, 90000, "the field takes the keys")
            if (data.paste !== undefined) {
                TSApplication.clipboard = data.paste
                keySequence(StandardKey.Paste)
            } else if (data.ime !== undefined) {
                TestSupport.commitText(input, data.ime)
            } else {
                TestSupport.typeText(input, data.keys)
            }
            compare(field.value, data.text)
            compare(amount.stringMultiplied, data.base)
            const line = findChild(field, "errorField")
            if (data.line) {
                verify(line.visible, "a line under the field")
                verify(line.text.indexOf(data.line) >= 0, line.text)
                verify(part("sendButton").btnDisabled, "Send stays off")
            } else {
                verify(!line.visible || (line.text.indexOf("Write") < 0 && line.text.indexOf("amount.") < 0),
                       line.text)
            }
        }

        // On the form: 8 places, at most 30 characters, told rather than cut.
        function test_amountField() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            const amt = part("amtField")
            const s = Globals.localizedDecimal
            verify(accepts(amt, "0" + s + "12345678"))
            verify(!accepts(amt, "0" + s + "123456789"))
            verify(accepts(amt, "1".repeat(30)))
            verify(!accepts(amt, "1".repeat(31)), "a 31st character")
            verify(amt.maxLength > 1000, "no key is cut by the field's length")
        }

        // The whole numbers of the send forms, typed key by key, committed by
        // an input method or pasted, per locale: the text stays as typed, the
        // number meant is taken (the tag the transaction carries, the gas
        // limit), or none, with a line under the field and Send off. Digits
        // of every script are read, and the grouping a paste carries.
        function test_typedWholeNumber_data() {
            const tag = "destinationTagField"
            const gas = "feeCountField"
            const xrp = TSInfo.WT_ripple
            const eth = TSInfo.WT_ethereum
            const notOne = "Not an amount. Write it as "
            const whole = "Whole numbers only."
            const tooLarge = "Destination tag cannot be larger than 4294967295!"
            const empty = "Gas limit must not be empty, enter 21000 or more!"
            const tooLow = "Gas limit is too low!"
            return [
                {tag: "ja_JP, tag, one full-width digit typed", locale: "ja_JP", field: tag, wallet: xrp,
                 keys: "12\uff1345", text: "12\uff1345", number: "12345"},
                {tag: "ja_JP, tag, full-width digits pasted", locale: "ja_JP", field: tag, wallet: xrp,
                 paste: "\uff11\uff12\uff13\uff14\uff15", text: "\uff11\uff12\uff13\uff14\uff15", number: "12345"},
                {tag: "ja_JP, tag, full-width digits committed", locale: "ja_JP", field: tag, wallet: xrp,
                 ime: "\uff13\uff11\uff17\uff10", text: "\uff13\uff11\uff17\uff10", number: "3170"},
                {tag: "hi_IN, tag, a Devanagari zero typed", locale: "hi_IN", field: tag, wallet: xrp,
                 keys: "1\u09665", text: "1\u09665", number: "105"},
                {tag: "hi_IN, tag, Devanagari digits grouped pasted", locale: "hi_IN", field: tag, wallet: xrp,
                 paste: "\u0967\u0968,\u0969\u096a\u096b", text: "\u0967\u0968,\u0969\u096a\u096b", number: "12345"},
                {tag: "ar_EG, tag, Arabic-Indic digits typed", locale: "ar_EG", field: tag, wallet: xrp,
                 keys: "\u0661\u0662\u0663", text: "\u0661\u0662\u0663", number: "123"},
                {tag: "ar_EG, tag, Arabic-Indic digits grouped pasted", locale: "ar_EG", field: tag, wallet: xrp,
                 paste: "\u0661\u0662\u066c\u0663\u0664\u0665", text: "\u0661\u0662\u066c\u0663\u0664\u0665",
                 number: "12345"},
                {tag: "ru_RU, tag, a no-break space pasted", locale: "ru_RU", field: tag, wallet: xrp,
                 paste: "12\u00a0345", text: "12\u00a0345", number: "12345"},
                {tag: "ru_RU, tag, a blank typed", locale: "ru_RU", field: tag, wallet: xrp,
                 keys: "12 345", text: "12 345", number: "12345"},
                {tag: "de_CH, tag, grouped pasted", locale: "de_CH", field: tag, wallet: xrp,
                 paste: "12\u2019345", text: "12\u2019345", number: "12345"},
                {tag: "de_CH, tag, typed", locale: "de_CH", field: tag, wallet: xrp,
                 keys: "4294967295", text: "4294967295", number: "4294967295"},
                {tag: "en_US, tag, grouped pasted", locale: "en_US", field: tag, wallet: xrp,
                 paste: "12,345", text: "12,345", number: "12345"},
                {tag: "en_US, tag, the largest grouped", locale: "en_US", field: tag, wallet: xrp,
                 paste: "4,294,967,295", text: "4,294,967,295", number: "4294967295"},
                {tag: "en_US, tag, a leading zero", locale: "en_US", field: tag, wallet: xrp,
                 keys: "01", text: "01", number: "1"},
                {tag: "en_US, tag, past the largest", locale: "en_US", field: tag, wallet: xrp,
                 keys: "4294967296", text: "4294967296", number: "4294967296", line: tooLarge},
                {tag: "en_US, tag, far past the largest", locale: "en_US", field: tag, wallet: xrp,
                 keys: "123456789012", text: "123456789012", number: "123456789012", line: tooLarge},
                {tag: "en_US, tag, a fraction", locale: "en_US", field: tag, wallet: xrp,
                 keys: "12.5", text: "12.5", number: "", line: whole},
                {tag: "en_US, tag, a minus", locale: "en_US", field: tag, wallet: xrp,
                 keys: "-5", text: "-5", number: "", line: notOne + "1,000 or 1000."},
                {tag: "ja_JP, tag, the ideographic zero", locale: "ja_JP", field: tag, wallet: xrp,
                 ime: "1\u3007", text: "1\u3007", number: "", line: notOne},
                {tag: "en_US, tag, a letter", locale: "en_US", field: tag, wallet: xrp,
                 keys: "12a", text: "12a", number: "", line: notOne},
                {tag: "en_US, gas limit, a fraction", locale: "en_US", field: gas, wallet: eth,
                 keys: "21000.5", text: "21000.5", number: "", line: whole},
                {tag: "en_US, gas limit, grouped", locale: "en_US", field: gas, wallet: eth,
                 keys: "21,000", text: "21,000", number: "21000"},
                {tag: "en_US, gas limit, too low", locale: "en_US", field: gas, wallet: eth,
                 keys: "20999", text: "20999", number: "20999", line: tooLow},
                {tag: "en_US, gas limit, a letter", locale: "en_US", field: gas, wallet: eth,
                 keys: "21x00", text: "21x00", number: "", line: notOne},
                {tag: "en_US, gas limit, past its room", locale: "en_US", field: gas, wallet: eth,
                 paste: "2".repeat(41), text: "2".repeat(41), number: "", line: "Too long: at most 40 characters."},
                {tag: "ja_JP, gas limit, full-width digits", locale: "ja_JP", field: gas, wallet: eth,
                 ime: "\uff12\uff11\uff10\uff10\uff10", text: "\uff12\uff11\uff10\uff10\uff10", number: "21000"},
                {tag: "ja_JP, gas limit, a full-width minus", locale: "ja_JP", field: gas, wallet: eth,
                 ime: "\uff0d21000", text: "\uff0d21000", number: "", line: notOne},
                {tag: "hi_IN, gas limit, Devanagari digits", locale: "hi_IN", field: gas, wallet: eth,
                 keys: "\u0968\u0967\u0966\u0966\u0966", text: "\u0968\u0967\u0966\u0966\u0966", number: "21000"},
                {tag: "ar_EG, gas limit, Arabic-Indic digits grouped", locale: "ar_EG", field: gas, wallet: eth,
                 paste: "\u0662\u0661\u066c\u0660\u0660\u0660", text: "\u0662\u0661\u066c\u0660\u0660\u0660",
                 number: "21000"},
                {tag: "ru_RU, gas limit, a no-break space", locale: "ru_RU", field: gas, wallet: eth,
                 paste: "21\u00a0000", text: "21\u00a0000", number: "21000"},
                {tag: "de_CH, gas limit, grouped", locale: "de_CH", field: gas, wallet: eth,
                 keys: "21\u2019000", text: "21\u2019000", number: "21000"},
                {tag: "de_CH, gas limit, English writing", locale: "de_CH", field: gas, wallet: eth,
                 keys: "21,000", text: "21,000", number: "", line: "This amount can be read two ways."}
            ]
        }

        function test_typedWholeNumber(data) {
            fx.frame.visible = true
            fx.frame.host.holdGrabs = false
            fx.openShown(testCase, data.wallet, {reason: "Send"})
            const locale = Qt.locale(data.locale)
            const field = part(data.field)
            const amt = part("amtField")
            for (const validator of [field.validator, amt.validator]) {
                validator.decimalSeparator = locale.decimalPoint
                validator.groupSeparator = locale.groupSeparator
                validator.localeName = data.locale
            }
            fx.form.vars.sendAmtTSValue.separator = locale.decimalPoint
            fx.form.vars.sendAmtTSValue.groupSeparator = locale.groupSeparator
            // An amount the wallet holds, so that only the field under test
            // can keep Send off.
            amt.changeValueTo("0" + locale.decimalPoint + "1")
            field.changeValueTo("")
            fx.frame.activate()
            field.forceFocus()
            const input = findChild(field, "searchField")
            tryVerify(function () { return input.activeFocus }, 90000, "the field takes the keys")
            if (data.paste !== undefined) {
                TSApplication.clipboard = data.paste
                keySequence(StandardKey.Paste)
            } else if (data.ime !== undefined) {
                TestSupport.commitText(input, data.ime)
            } else {
                TestSupport.typeText(input, data.keys)
            }
            compare(field.value, data.text)
            const taken = data.field === "feeCountField" ? fx.form.vars.transactionFeeCount.stringMultiplied
                                                         : fx.form.scripts.functions().destinationTag()
            compare(taken, data.number === "" && data.field === "feeCountField" ? "0" : data.number)
            if (data.field === "feeCountField")
                compare(fx.digits(fx.form.vars.feeCount128.number), data.number === "" ? "0" : data.number)
            const line = findChild(field, "errorField")
            if (data.line) {
                verify(line.visible, "a line under the field")
                verify(line.text.indexOf(data.line) >= 0, line.text)
                verify(part("sendButton").btnDisabled, "Send stays off")
            } else {
                compare(fx.errorOf(field), "")
            }
        }

        // Send follows every field's verdict, whichever changed last: an
        // amount the form refuses keeps it off through an edit of the gas
        // limit, the fee or the address, before it or after it.
        function test_sendStaysOffWhileRefused_data() {
            const rows = []
            const amounts = [{name: "an exponent", text: "1e-3", line: "Not an amount."},
                             {name: "over the balance", text: "5", line: "You currently only have 2.5 ETH"},
                             {name: "a full-width minus", text: "\uff0d0.1", line: "Not an amount."}]
            for (const amount of amounts) {
                for (const edit of ["gas limit", "fee", "address"]) {
                    for (const order of ["amount first", "edit first"])
                        rows.push({tag: amount.name + ", " + edit + ", " + order, amount: amount.text,
                                   line: amount.line, edit: edit, amountFirst: order === "amount first"})
                }
            }
            return rows
        }

        function test_sendStaysOffWhileRefused(data) {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "Send"})
            setFees("1000000000", "2000000000", "3000000000")
            const slider = part("transactionFeeSliderElement")
            tryCompare(slider, "isAvailable", true, 90000)
            const amt = part("amtField")
            const send = part("sendButton")
            const edits = {
                "gas limit": function () { part("feeCountField").changeValueTo("21001") },
                "fee": function () { Globals.moveSliderToPosition(2, "sendScreen") },
                "address": function () { part("toField").changeValueTo("0x" + "ab".repeat(20)) }
            }
            if (!data.amountFirst)
                edits[data.edit]()
            amt.changeValueTo(data.amount)
            tryVerify(function () { return fx.errorOf(amt).indexOf(data.line) >= 0 }, 90000, "the amount's line")
            verify(send.btnDisabled, "Send is off over the refused amount")
            if (data.amountFirst)
                edits[data.edit]()
            if (data.edit === "fee")
                tryCompare(fx.form.vars.transactionCost, "stringMultiplied", "3000000000", 90000)
            verify(fx.errorOf(amt).indexOf(data.line) >= 0, fx.errorOf(amt))
            verify(send.btnDisabled, "Send stays off after the " + data.edit + " changed")
            // Mended, the amount gives Send back.
            amt.changeValueTo("0.1")
            tryVerify(function () { return !send.btnDisabled }, 90000, "Send back with an amount the form takes")
        }

        function test_tagAndMemo_data() {
            return [
                {tag: "tag 0", wallet: TSInfo.WT_ripple, text: "0", ok: true},
                {tag: "tag 4294967295", wallet: TSInfo.WT_ripple, text: "4294967295", ok: true},
                {tag: "memo of 28", wallet: TSInfo.WT_ripple, memo: true, text: "<b>x</b> & ".padEnd(28, "m"), ok: true},
                {tag: "memo of 29", wallet: TSInfo.WT_ripple, memo: true, text: "m".repeat(29), ok: false}
            ]
        }

        function test_tagAndMemo(data) {
            fx.openShown(testCase, data.wallet, {reason: "Send"})
            const field = part("destinationTagField")
            if (data.memo) {
                // A chain with a memo in place of a tag.
                const description = fx.form.init
                fx.form.init = Object.assign(Object.create(Object.getPrototypeOf(description)), description,
                                             {hasMemo: true, hasDestinationTag: false})
                compare(field.inputPrompt, "Memo")
            }
            compare(field.visible, true)
            compare(accepts(field, data.text), data.ok)
        }

        // The XRP form offers a destination tag; an X-address rules it out
        // and says so only as a hint, never as a value.
        function test_tagRuledOut() {
            fx.openShown(testCase, TSInfo.WT_ripple, {reason: "Send"})
            const field = part("destinationTagField")
            compare(field.visible, true)
            compare(field.inputPrompt, "Destination tag")
            fx.form.vars.memoDisabledByAddressType = true
            compare(field.readOnly, true)
            compare(field.hint, "The destination address does not support this feature.")
            compare(field.value, "")
        }

        function test_gasLimitAndManualFee() {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "Send"})
            const gas = part("feeCountField")
            compare(gas.visible, true)
            const g = Globals.localizedGroupSeperator
            verify(accepts(gas, "21" + g + "000"), "group separators")
            verify(!accepts(gas, "21x000"))
            const fee = part("transactionCostField")
            const s = Globals.localizedDecimal
            verify(accepts(fee, "1" + s + "1".repeat(18)), "18 decimals")
            verify(!accepts(fee, "1" + s + "1".repeat(19)), "19 decimals")
            verify(!accepts(fee, s + "5"), "separator first")
        }

        // 2.5 Gwei typed by hand is 2.5 × 10^9 wei; switching to manual
        // starts from the slider's price.
        function test_manualFeeInGwei() {
            // Drawn for the pointer: a window not shown lays nothing out,
            // so the switch clicked below would never be placed.
            fx.frame.visible = true
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "Send"})
            setFees("1000000000", "2000000000", "3000000000")
            const slider = part("transactionFeeSliderElement")
            tryCompare(slider, "isAvailable", true, 90000)
            tryVerify(function () { return slider.transactionCostGwei.string !== "" }, 90000)
            const before = slider.transactionCostGwei.string
            AppSettings.advancedMode = true
            click(child("manualModeMouse"))
            compare(part("manualMode").checked, true)
            compare(slider.visible, false)
            const fee = part("transactionCostField")
            compare(fee.visible, true)
            compare(fee.value, before)
            compare(fee.auxillaryString, "Gwei")
            fee.changeValueTo("2" + Globals.localizedDecimal + "5")
            compare(fx.digits(fx.form.vars.transactionCost.number), "2500000000")
            // Cleared, the fee stays as it was.
            fee.changeValueTo("")
            compare(fx.digits(fx.form.vars.transactionCost.number), "2500000000")
        }

        // The slider's price becomes the transaction's, in Gwei beside it;
        // moving it changes both.
        function test_sliderOnEvm() {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "Send"})
            setFees("1000000000", "2000000000", "3000000000")
            const slider = part("transactionFeeSliderElement")
            tryCompare(slider, "isAvailable", true, 90000)
            Globals.moveSliderToPosition(2, "sendScreen")
            tryCompare(fx.form.vars.transactionCost, "stringMultiplied", "3000000000", 90000)
            compare(child("higher").text, "3 Gwei")
            compare(child("lower").text, "")
            compare(child("totalAmountContainer").feeString, "Max fee")
            Globals.moveSliderToPosition(0, "sendScreen")
            tryCompare(fx.form.vars.transactionCost, "stringMultiplied", "1000000000", 90000)
            compare(child("higher").text, "1 Gwei")
        }

        // Send-all follows the fee: a higher fee leaves less to send.
        function test_sendAllFollowsTheFee() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            fx.unspentArrived()
            setFees("1000", "2000", "50000")
            const amt = part("amtField")
            tryCompare(part("transactionFeeSliderElement"), "isAvailable", true, 90000)
            amt.checkboxValue = true
            compare(amt.readOnly, true)
            tryVerify(function () { return amt.value !== "" }, 90000)
            const first = amt.value
            Globals.moveSliderToPosition(2, "sendScreen")
            tryVerify(function () { return amt.value !== first }, 90000, "the amount follows the fee")
        }

        function test_summaries_data() {
            return [
                {tag: "send", wallet: TSInfo.WT_bitCoin, query: {reason: "Send"}, shown: "totalAmountContainer",
                 total: true},
                {tag: "delegation", wallet: TSInfo.WT_cardano, query: {reason: "Delegating", poolID: "pool1"},
                 shown: "totalDelegatingAmountContainer", total: true, label: "Total:"},
                {tag: "unregister", wallet: TSInfo.WT_cardano, query: {reason: "Unregister", poolID: "pool9"},
                 shown: "totalDelegatingAmountContainer", total: true, label: "Return:"},
                {tag: "exchange", wallet: TSInfo.WT_bitCoin,
                 query: {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1},
                 shown: "totalAmountContainerExchange", total: true, label: "From:"},
                {tag: "WalletConnect approval", wallet: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", walletConnect: true, transfering: "APPROVE", wc_name: "Dapp"},
                 shown: "totalAmountContainer", total: false}
            ]
        }

        function test_summaries(data) {
            fx.openShown(testCase, data.wallet, data.query)
            const names = ["totalAmountContainer", "totalDelegatingAmountContainer", "totalAmountContainerExchange"]
            for (const name of names)
                compare(child(name).visible, name === data.shown, name)
            const shown = child(data.shown)
            compare(findChild(shown, "row1").visible, data.total)
            if (data.label)
                compare(findChild(shown, "text1").text, data.label)
        }

        function test_relayFee_data() {
            return [
                {tag: "BNB Smart Chain", name: "BNB Smart Chain", hide: false},
                {tag: "BNB Smart Chain Test", name: "BNB Smart Chain Test", hide: false},
                {tag: "another network", name: "Polygon", hide: true},
                {tag: "no network", name: undefined, hide: true}
            ]
        }

        function test_relayFee(data) {
            fx.openShown(testCase, TSInfo.WT_ethereum, {reason: "Send", sendToNwtworkName: data.name})
            for (const name of ["totalAmountContainer", "totalDelegatingAmountContainer", "totalAmountContainerExchange"])
                compare(child(name).hideRelayFee, data.hide, name)
        }

        function openExchange(extra) {
            const query = Object.assign({reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1,
                                         minAmountStringMultiplied: "100000000", maxAmountStringMultiplied: "500000000",
                                         exchangeOfferType: TSInfo.EOT_Fixed,
                                         exchangeRateStringMultiplied: "25000000000000000000"}, extra || {})
            fx.openShown(testCase, TSInfo.WT_bitCoin, query)
            TSTransactions.clearCalls()
        }

        function reply(err, fromDigits, toDigits) {
            TSTransactions.exchangeDetailsFilled(err, "", Globals.selectedWalletType, "btc", fx.form.queryAddress,
                                                 TSInfo.WT_ethereum, "eth", "", "", fx.amount(fromDigits), false, "",
                                                 "", fx.amount(toDigits), fx.amount("0"), "", new Date(), false, "")
        }

        // Typing 1, 1.2 and 1.25 asks once, for 1.25.
        function test_quoteDebounced() {
            openExchange()
            const amt = part("amtField")
            const s = Globals.localizedDecimal
            amt.changeValueTo("1")
            amt.changeValueTo("1" + s + "2")
            amt.changeValueTo("1" + s + "25")
            compare(child("totalAmountContainerExchange").fetchingTxDetails, true)
            compare(child("totalAmountContainerExchange").exchangeAmountCrypto, "Loading live rate...")
            tryVerify(function () { return calls("getExchangeDetails").length > 0 }, 90000)
            const asked = calls("getExchangeDetails")
            compare(asked.length, 1)
            compare(fx.digits(asked[0][6]), "125000000")
            compare(asked[0][8], false)
            // 50 target units for 2 give a rate of 25.
            reply(TSInfo.EC_NO_ERROR, "200000000", "50000000000000000000")
            compare(child("totalAmountContainerExchange").fetchingTxDetails, false)
            compare(fx.digits(part("exchangeAmount").number), "50000000000000000000")
            compare(fx.digits(part("exchangeCrypto").number), "25000000000000000000")
        }

        function test_quoteLimits_data() {
            return [
                {tag: "below the minimum", amount: "0.5", asked: false},
                {tag: "the minimum", amount: "1", asked: true},
                {tag: "the maximum", amount: "5", asked: true},
                {tag: "above the maximum", amount: "5.5", asked: false},
                {tag: "no maximum", amount: "2", asked: false, extra: {maxAmountStringMultiplied: undefined}}
            ]
        }

        function test_quoteLimits(data) {
            openExchange(data.extra)
            part("amtField").changeValueTo(data.amount.replace(".", Globals.localizedDecimal))
            if (data.asked) {
                tryVerify(function () { return calls("getExchangeDetails").length === 1 }, 90000)
            } else {
                compare(child("totalAmountContainerExchange").fetchingTxDetails, false)
                wait(0)
                verify(!part("debounceTimer").running)
                compare(calls("getExchangeDetails").length, 0)
            }
        }

        function test_quoteTooHigh() {
            openExchange()
            part("amtField").changeValueTo("2")
            tryVerify(function () { return calls("getExchangeDetails").length === 1 }, 90000)
            reply(TSInfo.EC_CANDIDATE_AMOUNT_TOO_LOW, "200000000", "0")
            compare(fx.form.vars.sendAmtTSValue.tooMuchForExchange, true)
            compare(fx.errorOf(part("amtField")), "Error: This amount is too high for this exchange pair.")
            compare(child("totalAmountContainerExchange").exchangeAmountCrypto, "0 ETH")
            compare(fx.digits(part("exchangeAmount").number), "0")
        }

        // Another error closes the form and names the code in decimal.
        function test_quoteError() {
            openExchange()
            part("amtField").changeValueTo("2")
            tryVerify(function () { return calls("getExchangeDetails").length === 1 }, 90000)
            reply(TSInfo.EC_COMMAND_TIMEOUT, "200000000", "0")
            tryCompare(fx.form, "visible", false, 90000)
            tryVerify(function () { return fx.lastShow("alert") !== null }, 90000)
            const alert = fx.lastShow("alert")
            compare(alert.titleText, "Error")
            verify(alert.bodyText.endsWith(": " + Number(TSInfo.EC_COMMAND_TIMEOUT)), alert.bodyText)
        }

        // An error that comes while the form is out of sight (a
        // confirmation over it) or closed changes no quote: the amount, the
        // rate and the too-high mark stay as they were. Out of sight, its
        // alert comes once the form is back; closed, the next opening starts
        // without it.
        function test_quoteErrorWhileHidden_data() {
            return [
                {tag: "out of sight", err: TSInfo.EC_COMMAND_TIMEOUT, closed: false},
                {tag: "out of sight, too much for the pair", err: TSInfo.EC_CANDIDATE_AMOUNT_TOO_LOW, closed: false},
                {tag: "closed", err: TSInfo.EC_COMMAND_TIMEOUT, closed: true}
            ]
        }

        function test_quoteErrorWhileHidden(data) {
            openExchange()
            part("amtField").changeValueTo("1")
            tryVerify(function () { return calls("getExchangeDetails").length === 1 }, 90000)
            const rate = fx.digits(part("exchangeCrypto").number)
            fx.form.vars.sendAmtTSValue.tooMuchForExchange = data.err !== TSInfo.EC_CANDIDATE_AMOUNT_TOO_LOW
            const tooMuch = fx.form.vars.sendAmtTSValue.tooMuchForExchange
            if (data.closed) {
                fx.close(testCase)
            } else {
                fx.form.forceVisible = false
                fx.form.hide(null, true)
                tryCompare(fx.form, "state", "Hidden", 90000)
            }
            reply(data.err, "200000000", "50000000000000000000")
            compare(fx.digits(part("exchangeAmount").number), "0")
            compare(fx.digits(part("exchangeCrypto").number), rate)
            compare(fx.form.vars.sendAmtTSValue.tooMuchForExchange, tooMuch)
            compare(child("totalAmountContainerExchange").fetchingTxDetails, false)
            wait(50)
            compare(fx.shows("alert").length, 0)
            if (data.closed) {
                openExchange()
                wait(50)
                compare(fx.shows("alert").length, 0)
                compare(fx.form.state, "Shown")
                return
            }
            compare(fx.form.visible, true)
            // Back as a cancelled confirmation gives it back.
            fx.form.scripts.send().giveFormBack()
            if (data.err === TSInfo.EC_CANDIDATE_AMOUNT_TOO_LOW) {
                tryCompare(fx.form, "isFullyShown", true, 90000)
                tryCompare(fx.form.vars.sendAmtTSValue, "tooMuchForExchange", true, 90000)
                compare(fx.errorOf(part("amtField")), "Error: This amount is too high for this exchange pair.")
                wait(50)
                compare(fx.shows("alert").length, 0)
                compare(fx.form.state, "Shown")
                return
            }
            tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
            const alert = fx.lastShow("alert")
            compare(alert.titleText, "Error")
            verify(alert.bodyText.endsWith(": " + Number(TSInfo.EC_COMMAND_TIMEOUT)), alert.bodyText)
            compare(fx.form.state, "Hidden")
        }

        // The warning of a fee above the warning amount names the fee's
        // fiat figure as the summary beside it shows it (0.586: "0.59" and
        // the symbol there, where the warning read "0.58 EUR").
        function test_highFeeWarningReadsAsTheSummary() {
            const warningAmount = AppSettings.feeWarningAmt.number
            AppSettings.feeWarningAmt.number = fx.amount("500000")
            TSFiatCurrencies.setRows([{type: 1, name: "Euro", shortName: "EUR", symbol: "€"}])
            TSFiatCurrencies.selectFiat(1)
            const multiplier = AppSettings.selectedFiatMultiplier
            AppSettings.selectedFiatMultiplier = fx.amount("1000000")
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            part("manualMode").checked = true
            part("toField").changeValueTo(fx.btcAddress)
            part("amtField").changeValueTo("0.1")
            fx.setFeeRange("10", "20", "15")
            fx.form.vars.totalFeeAmountActualFiatTSValue.number = fx.amount("586000")
            const line = findChild(child("totalAmountContainer"), "feeFiat")
            verify(child("totalAmountContainer").feeAmountFiat !== "")
            const figure = line.text.replace(/^\(|\)$/g, "")
            compare(figure, TSFiatCurrencies.valueWithSymbol(0.586))
            part("sendButton").forceClick()
            compare(calls("checkTransaction").length, 1)
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            tryVerify(function () { return fx.shows("confirm").length === 1 }, 90000)
            AppSettings.feeWarningAmt.number = warningAmount
            TSFiatCurrencies.setRows([])
            AppSettings.selectedFiatMultiplier = multiplier
            compare(shownAs(fx.lastShow("confirm").bodyText),
                    "This transaction would cost " + figure + " in fees! Are you sure you want to proceed?")
        }

        // Fee rates that come after Send was pressed (a refresh while the
        // back end checks, or while the password is asked) leave the
        // attempt as it was checked: what is built is the fee price and the
        // amount the check was asked about, send-all's too (1.5 BTC less
        // the 20 sat fee, the fee map's recommended rate times a count of
        // 1), and no fee question runs on another fee. Once the attempt has
        // ended the form takes the new rates.
        function test_feeHeldFromSend_data() {
            return [
                {tag: "rates during the check", at: "check", amount: "100000"},
                {tag: "rates at the password prompt", at: "password", amount: "100000"},
                {tag: "send all, rates during the check", at: "check", all: true, amount: "149999980"},
                {tag: "send all, rates at the password prompt", at: "password", all: true, amount: "149999980"}
            ]
        }

        function test_feeHeldFromSend(data) {
            const map = function (low, recommended, high) {
                return {low: fx.amount(low), recommended: fx.amount(recommended), high: fx.amount(high),
                        base: fx.amount("0"), valid: 1}
            }
            TSTransactions.feeAnswer = map("10", "20", "40")
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            fx.unspentArrived()
            const slider = part("transactionFeeSliderElement")
            tryCompare(slider, "isAvailable", true, 90000)
            const vars = fx.form.vars
            tryVerify(function () { return fx.digits(vars.transactionCost.number) === "20" }, 90000)
            part("toField").changeValueTo(fx.btcAddress.replace("1Bg", "1Cg"))
            if (data.all) {
                part("amtField").checkboxValue = true
                tryVerify(function () { return fx.digits(vars.sendAmtTSValue.number) === data.amount }, 90000)
            } else {
                part("amtField").changeValueTo("0.001")
            }
            part("sendButton").forceClick()
            compare(calls("checkTransaction").length, 1)
            const checked = calls("checkTransaction")[0]
            compare(fx.digits(checked[3]), data.amount)
            compare(fx.digits(checked[6]), "20")
            const newRates = function () {
                TSTransactions.feeAnswer = map("40", "80", "160")
                TSCurrencies.minMaxFeesFilled(TSInfo.EC_NO_ERROR, [TSInfo.WT_bitCoin])
            }
            if (data.at === "check")
                newRates()
            TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            tryVerify(function () { return fx.shows("sendPassword").length === 1 }, 90000)
            compare(fx.allShows(), ["sendPassword"])
            if (data.at === "password")
                newRates()
            fx.answer("sendPassword", "confirmCallback", ["pw", ""])
            compare(calls("generateUnsignedTransaction").length, 1)
            compare(fx.digits(TSTransactionParameters.bitcoin.fee), "20")
            compare(fx.digits(TSTransactionParameters.bitcoin.amount), data.amount)
            compare(fx.digits(vars.transactionCost.number), "20")
            fx.form.scripts.send().stopCheckingTX()
            tryVerify(function () { return fx.digits(vars.transactionCost.number) === "80" }, 90000)
            if (data.all)
                compare(fx.digits(vars.sendAmtTSValue.number), "149999920")
        }

        // The device gone before the reply: the summary keeps waiting.
        function test_deviceGone() {
            openExchange()
            part("amtField").changeValueTo("2")
            tryVerify(function () { return calls("getExchangeDetails").length === 1 }, 90000)
            Globals.selectedDevice = -1
            reply(TSInfo.EC_NO_ERROR, "200000000", "50000000000000000000")
            compare(child("totalAmountContainerExchange").exchangeAmountCrypto, "Loading live rate...")
            compare(fx.digits(part("exchangeAmount").number), "0")
        }

        // A zero source amount leaves the rate unset.
        function test_zeroFromAmount() {
            openExchange()
            part("amtField").changeValueTo("2")
            tryVerify(function () { return calls("getExchangeDetails").length === 1 }, 90000)
            reply(TSInfo.EC_NO_ERROR, "0", "50000000000000000000")
            compare(part("exchangeCrypto").isValid, false)
        }

        // The amount changed just before Send: its quote falls due while
        // the attempt runs, whose binding offer takes the same answer slot.
        // No quote is asked then; the "To" line waits for the offer.
        function test_quoteDueDuringAnAttempt() {
            openExchange()
            part("amtField").changeValueTo("2")
            verify(part("debounceTimer").running)
            part("sendButton").checkingTX = true
            tryCompare(part("debounceTimer"), "running", false, 90000)
            compare(calls("getExchangeDetails").length, 0)
            compare(child("totalAmountContainerExchange").fetchingTxDetails, false)
            part("sendButton").checkingTX = false
        }

        // Closed before the pause is over: nothing is asked.
        function test_closedBeforeTheTimer() {
            openExchange()
            part("amtField").changeValueTo("2")
            verify(part("debounceTimer").running)
            fx.close(testCase)
            tryCompare(part("debounceTimer"), "running", false, 90000)
            compare(calls("getExchangeDetails").length, 0)
        }

        function shownAs(richText) {
            reader.text = richText
            return reader.getText(0, reader.length)
        }

        // A custom token's ticker, its chain's ticker and name, and a
        // transfer's network name with markup in them: the summaries and
        // the slider show them as written, and nothing is fetched.
        function test_hostileNames() {
            const hostile = "<img src=x><a href=https://evil.example/>x</a>"
            const rows = fx.currencyRows()
            rows[1].shortName = "E" + hostile
            rows[1].name = "N" + hostile
            rows[2].shortName = "T" + hostile
            TSCurrencies.setRows(rows)
            fx.openShown(testCase, fx.ercToken, {reason: "Transfer", transfering: "TRANSFER",
                                                  sendToNwtworkName: "[y](http://evil.example/)" + hostile})
            setFees("1000000000", "2000000000", "3000000000")
            const summary = child("totalAmountContainer")
            compare(summary.visible, true)
            verify(shownAs(findChild(summary, "amt").text).endsWith("T" + hostile), findChild(summary, "amt").text)
            verify(shownAs(findChild(summary, "feeAmount").text).endsWith("E" + hostile))
            compare(shownAs(findChild(summary, "relayFeeTicker").text), "E" + hostile)
            verify(shownAs(findChild(summary, "feeTooltip").context).indexOf("N" + hostile) >= 0)
            compare(child("higher").text.indexOf("<img"), -1)
            // The exchange's target as the summary names it.
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "exchange", toCurrency: fx.ercToken, currencyIndex: 2,
                                                        maxAmountStringMultiplied: "100000000"})
            compare(shownAs(child("totalAmountContainerExchange").exchangeAmountCrypto), "0 T" + hostile)
            wait(0)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }

        // A fixed fee: frozen on the recommended fee wherever the handle
        // is, labelled "Fixed fee" with its tooltip; the summary's fee row
        // names it "Fee".
        function test_fixedFee() {
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Send"})
            setFees("100000", "170000", "300000")
            const slider = part("transactionFeeSliderElement")
            tryCompare(slider, "isAvailable", true, 90000)
            compare(child("trxCostSlider").frozen, true)
            compare(child("trxCostSliderDisabledMouseArea").enabled, true)
            compare(child("trxCostSliderDisabledMouseArea").z, 15)
            tryCompare(slider.trxSliderValue, "stringMultiplied", "170000", 90000)
            Globals.moveSliderToPosition(2, "sendScreen")
            tryCompare(slider.trxSliderValue, "stringMultiplied", "170000", 90000)
            setFees("100000", "180000", "300000")
            tryCompare(slider.trxSliderValue, "stringMultiplied", "180000", 90000)
            compare(findChild(slider, "fixedFeeTooltip").context,
                    "This currency has a fixed fee 0.18 ADA per transaction.")
            compare(child("totalAmountContainer").feeString, "Fee")
            // No price is known: the fee's fiat value is unknown, not 0, and
            // reads as the summary's does.
            compare(child("lower").text, "(N/A)")
            compare(child("totalAmountContainer").feeAmountFiat, "N/A")
        }

        // Polkadot: a tip, an approximate fee, and the fiat line of the tip.
        function test_polkadotTip() {
            fx.openShown(testCase, TSInfo.WT_polkadot, {reason: "Send"})
            setFees("10000000", "20000000", "30000000")
            tryCompare(part("transactionFeeSliderElement"), "isAvailable", true, 90000)
            compare(child("totalAmountContainer").feeString, "Approximate fee")
            compare(findChild(part("transactionFeeSliderElement"), "descItem").text, "Transaction tip")
            compare(part("transactionCostField").inputPrompt, "Transaction tip")
            compare(child("lower").text, "(N/A)")
        }

        // A token pays its fee in its chain's currency.
        function test_tokenFeeInTheParent() {
            fx.openShown(testCase, fx.ercToken, {reason: "Send"})
            setFees("1000000000", "2000000000", "3000000000")
            tryCompare(part("transactionFeeSliderElement"), "isAvailable", true, 90000)
            verify(child("totalAmountContainer").feeAmountCrypto.endsWith(" ETH"))
            verify(findChild(child("totalAmountContainer"), "amt").text.endsWith(" USDT"))
            compare(child("higher").text, "2 Gwei")
        }

        // Send-all on a balance of 1000 or more: the field keeps the group
        // separators the amount is written with, and the amount read back
        // from it is the one written.
        function test_sendAllThousands() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"}, "150000000000")
            fx.unspentArrived()
            setFees("1000", "2000", "5000")
            const amt = part("amtField")
            tryCompare(part("transactionFeeSliderElement"), "isAvailable", true, 90000)
            amt.checkboxValue = true
            tryVerify(function () { return amt.value !== "" }, 90000)
            verify(amt.value.indexOf(Globals.localizedGroupSeperator) > 0, amt.value)
            compare(fx.form.vars.sendAmtTSValue.string, amt.value)
            verify(fx.form.vars.sendAmtTSValue.numberDouble > 1000)
        }

        // An old firmware cannot carry a tag: the field is read-only and
        // takes the text the scripts put there.
        function test_tagUnsupported() {
            fx.openShown(testCase, TSInfo.WT_ripple, {reason: "Send"})
            fx.form.vars.destinationTagUnsupported = true
            const field = part("destinationTagField")
            compare(field.readOnly, true)
            compare(field.maxLength, 1000)
        }
    }
}
