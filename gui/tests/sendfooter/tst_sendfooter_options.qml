import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The send form's advanced options: which apply to which wallet and form,
// the line and its drawer in and out of advanced mode, the footer's gap,
// the Cardano time to live and staking rewards, and "Change amount" of an
// approval.
Item {
    id: top
    width: 800
    height: 1000

    FooterFixture {
        id: fx
        testCase: testCase
        pictures: true
    }

    Connections {
        target: Globals
        function onShowSettings(what) { testCase.events = testCase.events.concat(["settings " + what]) }
    }

    HarnessCase {
        id: testCase
        name: "SendFooterOptions"
        when: windowShown

        property var events: []
        property var realSwitchView: null

        function initTestCase() {
            fx.frame.activate()
            tryVerify(function () { return fx.frame.active }, 90000)
            realSwitchView = Globals.switchView
        }

        function init() {
            fx.realPrompt = false
            fx.start()
            AppSettings.addressDomainLookup = false
            AppSettings.advancedMode = true
            events = []
            Globals.switchView = function (view) { testCase.events = testCase.events.concat(["view " + view]) }
        }

        function cleanup() {
            Globals.switchView = realSwitchView
            AppSettings.advancedMode = false
            fx.clear()
        }

        function part(name) {
            return fx.part(name)
        }

        function fixedFeeRipple() {
            const rows = fx.currencyRows()
            rows[4].feeType = TSInfo.FT_Fixed
            TSCurrencies.setRows(rows)
        }

        function cardanoRewards(reward, representative) {
            const rows = fx.walletRows()
            rows[3].extraBalances = {stakeReward: fx.amount(reward), registered: true, registeredID: "stake1u9"}
            if (representative !== undefined)
                rows[3].extraBalances.delegatedRepresentativeType = representative
            TSWallets.setRows(rows)
        }

        // --- which options a form offers ---

        function test_options_data() {
            const names = ["manualMode", "changeAmt", "useRewards", "ttlRow", "changeReturnAddress"]
            return [
                {tag: "Tron: none", type: TSInfo.WT_tron, query: {reason: "Send"}, line: false, rows: []},
                {tag: "fixed fee, not Bitcoin or Cardano: none", type: TSInfo.WT_ripple, fixed: true,
                 query: {reason: "Send"}, line: false, rows: []},
                {tag: "Ripple", type: TSInfo.WT_ripple, query: {reason: "Send"}, line: true, rows: ["manualMode"]},
                {tag: "Bitcoin", type: TSInfo.WT_bitCoin, query: {reason: "Send"}, line: true,
                 rows: ["manualMode", "changeReturnAddress"]},
                {tag: "Cardano", type: TSInfo.WT_cardano, query: {reason: "Send"}, line: true,
                 rows: ["useRewards", "ttlRow", "changeReturnAddress"]},
                {tag: "Cardano without rewards", type: TSInfo.WT_cardano, reward: "0", query: {reason: "Send"},
                 line: true, rows: ["ttlRow", "changeReturnAddress"]},
                {tag: "Bitcoin speed-up", type: TSInfo.WT_bitCoin, query: {reason: "speedup", txHash: "abc123"},
                 line: true, rows: ["manualMode", "changeAmt", "changeReturnAddress"]},
                {tag: "token approval", type: fx.ercToken, query: {reason: "Approve"}, line: true,
                 rows: ["manualMode", "changeAmt"]},
                {tag: "WalletConnect approval", type: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", transfering: "APPROVE"}, line: true,
                 rows: ["manualMode", "changeAmt"]},
                {tag: "Ethereum send", type: TSInfo.WT_ethereum, query: {reason: "Send"}, line: true,
                 rows: ["manualMode"]}
            ].map(function (row) { row.names = names; return row })
        }

        function test_options(data) {
            if (data.fixed)
                fixedFeeRipple()
            if (data.reward !== undefined)
                cardanoRewards(data.reward)
            fx.openReady(data.type, data.query)
            compare(part("speText").visible, data.line)
            compare(part("advancedStuff").visible, data.line)
            compare(part("formButtons").topOffset, data.line ? 0 : 25)
            if (!data.line)
                compare(part("speText").height, 0)
            if (data.type === TSInfo.WT_tron)
                compare(part("manualMode").deployed, true, "Tron is left out whatever applies")
            const shown = data.names.filter(function (name) { return part(name).visible })
            if (data.type !== TSInfo.WT_tron)
                compare(shown, data.rows)
            // Applies exactly where it shows.
            if (data.type !== TSInfo.WT_tron) {
                for (const name of data.names)
                    compare(part(name).deployed, part(name).visible, name)
            }
        }

        // --- the line and the drawer ---

        function test_drawer_data() {
            return [
                {tag: "the line", item: "clickedItem"},
                {tag: "the arrow", item: "iconClick"}
            ]
        }

        function test_drawer(data) {
            fx.openReady(TSInfo.WT_bitCoin, {reason: "Send"})
            const target = data.item === "clickedItem" ? part("speText") : part("iconTitle")
            compare(part("iconTitle").icon, "right")
            compare(part("advancedStuff").height, 0)
            click(target)
            compare(part("advancedStuff").deployed, true)
            compare(part("iconTitle").icon, "up")
            tryVerify(function () { return part("advancedStuff").height > 2 * 13 }, 90000)
            click(target)
            compare(part("advancedStuff").deployed, false)
            compare(part("iconTitle").icon, "right")
            // Left open, it is closed at the next opening.
            click(target)
            fx.close(testCase)
            fx.openReady(TSInfo.WT_bitCoin, {reason: "Send"})
            compare(part("advancedStuff").deployed, false)
        }

        // Outside advanced mode a click explains where to turn it on; the
        // form waits aside with what was typed.
        function test_advancedModeOff_data() {
            return [
                {tag: "cancelled, by the line", item: "speText", answer: "closeCallback"},
                {tag: "cancelled, by the arrow", item: "iconTitle", answer: "closeCallback"},
                {tag: "open settings", item: "speText", answer: "confirmCallback"}
            ]
        }

        function test_advancedModeOff(data) {
            AppSettings.advancedMode = false
            fx.openReady(TSInfo.WT_bitCoin, {reason: "Send"})
            part("toField").changeValueTo("bc1dest")
            part("amtField").changeValueTo("0.25")
            click(part(data.item))
            compare(part("advancedStuff").deployed, false)
            const info = fx.waitShow("confirm")
            compare(info.titleText, "Info")
            compare(info.bodyText, "You must enable Advanced mode in \"Settings/Application Settings/Preferences\" first!")
            compare(info.okButtonText, "Open settings")
            compare(info.timedConfirm, false)
            compare(fx.form.state, "Hidden")
            fx.answer("confirm", data.answer)
            if (data.answer === "confirmCallback") {
                compare(events, ["view settings", "settings " + Settings.DialogType.Preferences])
                tryCompare(fx.form, "visible", false, 90000)
                return
            }
            fx.waitReady()
            compare(fx.form.forceVisible, true)
            compare(part("toField").value, "bc1dest")
            compare(part("amtField").value, "0.25")
            compare(part("advancedStuff").deployed, false)
            compare(events, [])
        }

        // Off, the switches of advanced mode tell why they do not move.
        function test_switchesOutsideAdvancedMode() {
            AppSettings.advancedMode = false
            fx.openReady(TSInfo.WT_bitCoin, {reason: "speedup", txHash: "abc123"})
            AppSettings.advancedMode = true
            click(part("speText"))
            AppSettings.advancedMode = false
            tryVerify(function () { return part("changeReturnAddress").height > 0 && part("advancedStuff").height > 40 }, 90000)
            for (const name of ["manualMode", "changeAmt", "changeReturnAddress"]) {
                const box = part(name)
                compare(box.enabled, false, name)
                mouseMove(part("speText"), 2, 2)
                mouseMove(box, 25, box.height / 2)
                const tip = findChild(box, "advancedModeTip")
                tryVerify(function () { return tip.showCondition }, 90000, name)
                compare(tip.context, "Turn on advanced mode to use this feature.")
                // At once: the box is disabled and never takes the click.
                clickAtOnce(box, 20, box.height / 2)
                compare(box.checked, false, name)
            }
            AppSettings.advancedMode = true
            compare(part("changeAmt").enabled, true)
        }

        // --- the Cardano time to live ---

        function openCardanoTTL() {
            fx.openReady(TSInfo.WT_cardano, {reason: "Send"})
            click(part("speText"))
            tryVerify(function () { return part("ttlRow").height > 0 && part("advancedStuff").height > 40 }, 90000)
            const input = part("ttlInput")
            compare(input.readOnly, true)
            click(part("setTTLCheckBox"), 15, 6)
            compare(part("setTTLCheckBox").checked, true)
            compare(input.readOnly, false)
            return input
        }

        function retype(input, text) {
            click(input)
            input.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_ttl_data() {
            return [
                {tag: "9", typed: "9", text: "120", ttl: 120},
                {tag: "empty", typed: "", text: "120", ttl: 120},
                {tag: "letters", typed: "abc", text: "120", ttl: 120},
                {tag: "1e3", typed: "1e3", text: "120", ttl: 120},
                {tag: "10", typed: "10", text: "10", ttl: 10},
                {tag: "0010", typed: "0010", text: "0010", ttl: 10},
                {tag: "12.5", typed: "12.5", text: "12.5", ttl: 12},
                {tag: "9999", typed: "9999", text: "9999", ttl: 9999},
                {tag: "no fifth character", typed: "12345", text: "1234", ttl: 1234}
            ]
        }

        function test_ttl(data) {
            const input = openCardanoTTL()
            compare(fx.form.init.ttl, 120)
            retype(input, data.typed)
            const typed = data.typed.substring(0, 4)
            compare(input.text, typed, "as typed until the pause")
            tryCompare(fx.form.init, "ttl", data.ttl, 90000)
            tryCompare(input, "text", data.text, 90000)
            // Settled: a second pause changes nothing.
            wait(600)
            compare(input.text, data.text)
            compare(fx.form.init.ttl, data.ttl)
        }

        function test_ttlUnchecked() {
            const input = openCardanoTTL()
            retype(input, "30")
            tryCompare(fx.form.init, "ttl", 30, 90000)
            click(part("setTTLCheckBox"), 15, 6)
            compare(part("setTTLCheckBox").checked, false)
            compare(input.text, "120")
            compare(fx.form.init.ttl, 120)
            compare(input.readOnly, true)
            wait(600)
            compare(fx.form.init.ttl, 120)
        }

        // --- staking rewards ---

        function test_rewards_data() {
            return [
                {tag: "no representative", drep: undefined, enabled: false,
                 tip: "You must engage in on-chain governance."},
                {tag: "no vote", drep: TSInfo.DRT_None, enabled: false, tip: "You must engage in on-chain governance."},
                {tag: "a representative", drep: TSInfo.DRT_KeyHash, enabled: true,
                 tip: "Include staking rewards in transaction."},
                {tag: "abstain", drep: TSInfo.DRT_Abstain, enabled: true, tip: "Include staking rewards in transaction."}
            ]
        }

        function test_rewards(data) {
            cardanoRewards("5000000", data.drep)
            fx.openReady(TSInfo.WT_cardano, {reason: "Send"})
            click(part("speText"))
            const box = part("useRewards")
            tryVerify(function () { return box.height > 0 && part("advancedStuff").height > 40 }, 90000)
            compare(box.visible, true)
            compare(box.enabled, data.enabled)
            mouseMove(box, 60, box.height / 2)
            const shown = findChild(box, data.enabled ? "rewardsTip" : "governanceTip")
            const other = findChild(box, data.enabled ? "governanceTip" : "rewardsTip")
            tryVerify(function () { return shown.showCondition }, 90000)
            compare(shown.context, data.tip)
            compare(other.showCondition, false)
            const vars = fx.form.vars
            compare(fx.digits(vars.maxAmountTSValue.number), "15000000")
            // A disabled box never takes the click: that one goes at once.
            if (data.enabled)
                click(box, 20, box.height / 2)
            else
                clickAtOnce(box, 20, box.height / 2)
            compare(box.checked, data.enabled)
            if (!data.enabled)
                return
            compare(fx.form.titleText, "Withdraw")
            compare(fx.form.init.delegatingAction, "withdraw")
            compare(fx.digits(vars.maxAmountTSValue.number), "20000000")
            click(box, 20, box.height / 2)
            compare(fx.form.titleText, "Send")
            compare(fx.form.init.delegatingAction, "None")
            compare(fx.digits(vars.maxAmountTSValue.number), "15000000")
        }

        // Opened to withdraw, the switch is on right after the set-up, also
        // where the user could not turn it on.
        function test_withdrawOpening() {
            cardanoRewards("5000000")
            fx.openReady(TSInfo.WT_cardano, {reason: "Send", withdrawRewards: true})
            tryCompare(part("useRewards"), "checked", true, 90000)
            compare(part("useRewards").enabled, false)
            compare(fx.form.titleText, "Withdraw")
            compare(fx.digits(fx.form.vars.maxAmountTSValue.number), "20000000")
        }

        // --- "Change amount" of an approval ---

        function test_changeAmount_data() {
            return [
                {tag: "WalletConnect approval", type: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", transfering: "APPROVE", WC_amount: "1500000000000000000"},
                 restores: true},
                {tag: "token approval", type: fx.ercToken, query: {reason: "Approve"}, restores: false}
            ]
        }

        function test_changeAmount(data) {
            fx.openReady(data.type, data.query)
            const amount = part("amtField")
            const requested = amount.value
            amount.enabled = false
            click(part("speText"))
            const box = part("changeAmt")
            tryVerify(function () { return box.height > 0 && part("advancedStuff").height > 40 }, 90000)
            click(box, 20, box.height / 2)
            compare(box.checked, true)
            compare(amount.enabled, true)
            compare(amount.visible, true)
            amount.changeValueTo("7")
            click(box, 20, box.height / 2)
            compare(amount.enabled, false)
            compare(amount.value, data.restores ? requested : "7")
            if (data.restores)
                verify(requested !== "" && requested !== "7", requested)
        }

        // In a speed-up the switch acts only through the amount field.
        function test_changeAmountSpeedup() {
            fx.openReady(TSInfo.WT_bitCoin, {reason: "speedup", txHash: "abc123"})
            const amount = part("amtField")
            const before = [amount.enabled, amount.visible, amount.value]
            part("changeAmt").checked = true
            compare([amount.enabled, amount.visible, amount.value], before)
            part("changeAmt").checked = false
            compare([amount.enabled, amount.visible, amount.value], before)
        }
    }
}
