import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The stake pool details as the pool list and a wallet's staking action
// open them: the pool's status for openings in any order, its texts and
// figures, the tabs and the copy, the delegated wallet's section, and the
// delegation handed to the send form for a wallet chosen before or picked
// now, with its refusals.
Item {
    id: top
    width: 200
    height: 100

    BrowseDetailsHost {
        id: host
    }

    HarnessCase {
        id: testCase
        name: "StakePoolDetails"
        when: windowShown

        function initTestCase() {
            host.frame.activate()
            tryVerify(function () { return host.frame.active }, 90000)
        }

        function init() {
            host.setUp()
        }

        function cleanup() {
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
        }

        function part(name) {
            const found = findChild(host.pool, name)
            verify(found, "no " + name)
            return found
        }

        function hover(item) {
            mouseMove(item, item.width / 2, item.height / 2)
        }

        function open(values) {
            const before = host.pool.shownCount
            Globals.popupGeneric("stakePoolDetails", {query: host.poolQuery(values),
                                                      contextualHelpUrl: MakerConfig.cardanoStakingPage})
            tryCompare(host.pool, "shownCount", before + 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        }

        function close() {
            click(part("cancelButton").visible ? part("cancelButton") : part("ok"))
            tryVerify(function () { return host.settled() }, 90000)
        }

        // The query a delegation handed to the send form, with the stand-in
        // hidden again.
        function sendConfig() {
            tryVerify(function () { return host.shows("send2").length === 1 }, 90000)
            return host.shows("send2")[0].args[0]
        }

        // --- status ---

        // Each row opens its pools one after another (epoch 480); a pool is
        // [announced, effective] and its expected status.
        function test_status_data() {
            return [
                {tag: "active, retired, active", pools: [[0, 0, ""], [300, 470, "RETIRED"], [0, 0, ""]]},
                {tag: "retired at the current epoch", pools: [[400, 480, "RETIRED"]]},
                {tag: "retiring, retired, retiring", pools: [[470, 481, "RETIRING"], [300, 479, "RETIRED"],
                                                             [470, 500, "RETIRING"]]},
                // Announced but with no effective epoch: no rule names it,
                // and it does not keep the pool shown before.
                {tag: "retired, then announced only", pools: [[300, 470, "RETIRED"], [300, 0, ""]]},
                {tag: "retiring, then no record", pools: [[470, 481, "RETIRING"], [undefined, undefined, ""]]},
                {tag: "announced 0 with an effective epoch", pools: [[470, 481, "RETIRING"], [0, 300, ""]]}
            ]
        }

        function test_status(data) {
            for (let i = 0; i < data.pools.length; ++i) {
                const p = data.pools[i]
                open({retirementAnnounced: p[0], retirementEffective: p[1],
                      retirementEffectiveTime: new Date(2027, 0, 2, 3, 4, 5)})
                const expected = p[2]
                const step = "opening " + i
                compare(host.pool.statusText, expected, step)
                compare(part("title").titleText, expected === "" ? "Stake pool details" : expected + " Stake pool details", step)
                const colour = expected === "RETIRED" ? Colors.red : expected === "RETIRING" ? Colors.yellow
                                                                                            : Colors.highlightText
                verify(Qt.colorEqual(part("title").normalColor, colour), step)
                compare(part("retDate").visible, expected === "RETIRING", step)
                compare(part("retiringCaption").visible, expected === "RETIRING", step)
                const button = part("delegateButton")
                compare(button.enabled, expected === "", step)
                // A retirement epoch blocks the delegation even where no
                // announcement gives the pool a status.
                const blocked = expected !== "" || (p[0] === 0 && p[1] === 300)
                compare(button.btnDisabled, blocked, step)
                close()
            }
        }

        function test_retiringDateTooltip() {
            open({retirementAnnounced: 470, retirementEffective: 481, retirementEffectiveTime: new Date(2027, 0, 2, 3, 4, 5)})
            const date = part("retDate")
            verify(date.text !== "N/A")
            hover(date)
            const tip = part("retDateToolTip")
            tryCompare(tip, "visible", true, 90000)
            const shown = tip.context.replace(/\\/g, "")
            verify(shown.indexOf("Retirement was announced on N/A  \nRetirement will be effective on " + date.text) === 0,
                   shown)
        }

        // --- texts and figures ---

        function test_texts_data() {
            const d100 = "d".repeat(99) + "E"
            return [
                {tag: "no name", values: {name: undefined}, name: "N/A", nameTip: false},
                {tag: "empty name", values: {name: ""}, name: "N/A", nameTip: false},
                {tag: "description of 100", values: {description: d100}, description: d100, descriptionTip: d100},
                {tag: "description of 101", values: {description: d100 + "X"}, description: d100 + "...",
                 descriptionTip: d100 + "X"},
                {tag: "no description", values: {description: undefined}, description: "N/A", descriptionTip: ""}
            ]
        }

        function test_texts(data) {
            open(data.values)
            if (data.name !== undefined) {
                compare(part("nameLabel").text, data.name)
                hover(part("nameLabel"))
                wait(0)
                compare(part("nameTooltip").visible, data.nameTip)
            }
            if (data.description !== undefined) {
                compare(part("descriptionText").text, data.description)
                hover(part("descriptionText"))
                tryCompare(part("descriptionTooltip"), "visible", data.descriptionTip !== "", 90000)
                if (data.descriptionTip !== "")
                    compare(Globals.unfilterHTMLUserInput(part("descriptionTooltip").context).replace(/\\/g, ""),
                            data.descriptionTip)
            }
        }

        function test_figures_data() {
            return [
                {tag: "margin 1500, saturation 87654", values: {margin: 1500, saturationLevel: 87654},
                 margin: "1.5%", saturation: "87.654%"},
                {tag: "margin 2000, saturation 100000", values: {margin: 2000, saturationLevel: 100000},
                 margin: "2%", saturation: "100%"},
                {tag: "margin 0, saturation 123456", values: {margin: 0, saturationLevel: 123456},
                 margin: "0%", saturation: "123.456%"},
                {tag: "no pool record", values: {name: undefined, hash: undefined, id: undefined, description: undefined,
                                                 ticker: undefined, fixedCost: undefined, margin: undefined,
                                                 pledge: undefined, activeStake: undefined, saturationLevel: undefined,
                                                 retirementAnnounced: undefined, retirementEffective: undefined},
                 margin: "N/A", saturation: "N/A", identity: "N/A", fixedCost: "0 ADA"}
            ]
        }

        function test_figures(data) {
            open(data.values)
            compare(part("marginText").text, data.margin)
            compare(part("randomItem2").text, data.saturation)
            if (data.identity !== undefined)
                compare(part("randomItem").text, data.identity)
            compare(part("fixedCostText").text, data.fixedCost === undefined ? "340 ADA" : data.fixedCost)
        }

        // Active stake and pledge keep two places, cut rather than rounded.
        function test_stakeCut_data() {
            return [
                {tag: "0.999999", stake: 999999, text: "0.99 ADA"},
                {tag: "1234.5678", stake: 1234567800, text: "1,234.56 ADA"},
                {tag: "missing", stake: undefined, text: "0 ADA"}
            ]
        }

        function test_stakeCut(data) {
            open({activeStake: data.stake, pledge: data.stake})
            click(part("activeStakeTab"))
            compare(part("randomItem2").text, data.text)
            click(part("pledgeTab"))
            compare(part("randomItem2").text, data.text)
            compare(part("secundTab").selectedIndex, 2)
        }

        function test_tabsResetOnReopening() {
            open({})
            click(part("hashLabel"))
            compare(part("randomItem").text, "00aa")
            click(part("pledgeTab"))
            compare(part("randomItem2").text, "5 ADA")
            close()
            open({id: "pool1second", hash: "00bb", saturationLevel: 42000})
            compare(part("randomItem").text, "pool1second")
            compare(part("poolIDtab").selectedIndex, 0)
            compare(part("randomItem2").text, "42%")
            compare(part("secundTab").selectedIndex, 0)
        }

        // The ID, Hash and Ticker tabs by keyboard: each a Tab stop read
        // as a page tab by its label, chosen by Space or Return.
        function test_tabsByKeys_data() {
            return [
                {tag: "Hash by Return", tab: "hashLabel", key: Qt.Key_Return, name: "Hash", index: 1, value: "00aa"},
                {tag: "Ticker by Space", tab: "tickerTab", key: Qt.Key_Space, name: "Ticker", index: 2, value: "HRB"}
            ]
        }

        function test_tabsByKeys(data) {
            open({})
            const tab = part(data.tab)
            verify(tab.activeFocusOnTab)
            compare(tab.Accessible.role, Accessible.PageTab)
            compare(tab.Accessible.name, data.name)
            tab.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(tab, "focusRing").visible, "no ring")
            keyClick(data.key)
            compare(part("poolIDtab").selectedIndex, data.index)
            compare(part("randomItem").text, data.value)
        }

        function test_copy_data() {
            return [
                {tag: "ID", tab: "idLabelTab", value: "pool1harbour"},
                {tag: "Hash", tab: "hashLabel", value: "00aa"},
                {tag: "Ticker", tab: "tickerTab", value: "HRB"}
            ]
        }

        function test_copy(data) {
            open({})
            click(part(data.tab))
            const value = part("randomItem")
            const tip = part("copyTooltip")
            hover(value)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Click here to copy value to clipboard")
            click(value)
            compare(TSApplication.clipboard, data.value)
            compare(tip.context, "Copied!")
            mouseMove(part("title"), 5, 5)
            tryCompare(tip, "visible", false, 90000)
            hover(value)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Click here to copy value to clipboard")
        }

        // The value by keyboard: the stop after the tabs, read as the value
        // with its ring and the copy offered, copied by Space or Return.
        function test_copyByKeys_data() {
            return [
                {tag: "ID by Space", tab: "idLabelTab", key: Qt.Key_Space, value: "pool1harbour"},
                {tag: "Hash by Return", tab: "hashLabel", key: Qt.Key_Return, value: "00aa"},
                {tag: "Ticker by Return", tab: "tickerTab", key: Qt.Key_Return, value: "HRB"}
            ]
        }

        function test_copyByKeys(data) {
            TSApplication.clipboard = "before"
            open({})
            const tab = part(data.tab)
            tab.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            const area = part("copyText")
            const tip = part("copyTooltip")
            // The tabs after the chosen one, then the value.
            for (let n = part("poolIDtab").selectedIndex; n < 3; ++n)
                keyClick(Qt.Key_Tab)
            compare(host.pool.Window.window.activeFocusItem, area)
            compare(area.Accessible.role, Accessible.Button)
            compare(area.Accessible.name, data.value)
            compare(area.Accessible.description, "Click here to copy value to clipboard")
            verify(findChild(area, "focusRing").visible, "no ring")
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Click here to copy value to clipboard")
            keyClick(data.key)
            compare(TSApplication.clipboard, data.value)
            compare(tip.context, "Copied!")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(host.pool.Window.window.activeFocusItem, part("tickerTab"))
            verify(!findChild(area, "focusRing").visible, "a ring left on the value")
        }

        function test_noRecordCopiesNothing() {
            TSApplication.clipboard = "kept"
            open({id: undefined})
            click(part("randomItem"))
            compare(TSApplication.clipboard, "kept")
            // Nor is there a stop for the keyboard.
            verify(!part("copyText").activeFocusOnTab)
        }

        // --- the delegated wallet ---

        function test_walletSection_data() {
            return [
                {tag: "30 characters", id: "a".repeat(15) + "b".repeat(15), shown: "a".repeat(15) + "b".repeat(15)},
                {tag: "31 characters", id: "a".repeat(15) + "c" + "b".repeat(15),
                 shown: "a".repeat(15) + "..." + "b".repeat(15)}
            ]
        }

        function test_walletSection(data) {
            open({walletID: data.id, delegate: false, stakeReward: host.amount("2500000"), nextDelegatedPoolID: "pool1next"})
            verify(part("walletSeperator").visible)
            verify(part("titleWallet").visible)
            compare(part("walletTab").selectedIndex, 0)
            const value = part("randomItem3")
            compare(value.text, data.shown)
            hover(value)
            tryCompare(part("randomItem3ToolTip"), "visible", true, 90000)
            compare(part("randomItem3ToolTip").context, data.id)
            click(part("stakeRewardsTab"))
            compare(value.text, "2.5 ADA")
            hover(value)
            wait(0)
            compare(part("randomItem3ToolTip").visible, false)
            click(part("nexcDelegatedTab"))
            compare(value.text, "pool1next")
            // Only "OK": nothing to delegate from here.
            verify(part("okButtonContainer").visible)
            verify(!part("debugButtonsContainer").visible)
        }

        function test_walletSectionDefaults() {
            open({walletID: "stake1short", delegate: false})
            click(part("stakeRewardsTab"))
            compare(part("randomItem3").text, "0 ADA")
            click(part("nexcDelegatedTab"))
            compare(part("randomItem3").text, "N/A")
            close()
            open({walletID: ""})
            verify(!part("walletSeperator").visible)
            verify(!part("walletTab").visible)
            verify(!part("randomItem3").visible)
        }

        function test_separatorUnderRetiringDate() {
            // Under the date, whose own margin keeps the gap; otherwise 20
            // below the figure.
            open({walletID: "stake1short", delegate: false, retirementAnnounced: 470, retirementEffective: 481})
            const date = part("retDate")
            compare(part("walletSeperator").y - (date.y + date.height), 25)
            close()
            open({walletID: "stake1short", delegate: false})
            const figure = part("randomItem2")
            compare(part("walletSeperator").y - (figure.y + figure.height), 25)
        }

        function test_footerVariants_data() {
            return [
                {tag: "delegate false", delegate: false, ok: true},
                {tag: "delegate true", delegate: true, ok: false},
                {tag: "no delegate", delegate: undefined, ok: false},
                {tag: "delegate \"false\"", delegate: "false", ok: false}
            ]
        }

        function test_footerVariants(data) {
            open({delegate: data.delegate})
            compare(part("okButtonContainer").visible, data.ok)
            compare(part("debugButtonsContainer").visible, !data.ok)
            click(part(data.ok ? "ok" : "cancelButton"))
            tryVerify(function () { return host.settled() }, 90000)
            compare(host.shows("send2").length, 0)
        }

        // --- delegation ---

        function test_delegateChosenWallet() {
            Globals.isWalletSelected = true
            open({walletAddress: host.stakeDisplay, isWalletSelected: true})
            const button = part("delegateButton")
            verify(!button.btnDisabled)
            click(button)
            const config = sendConfig()
            compare(config.queryAddress, host.stakeAddress)
            compare(config.queryAmount, "12345678")
            compare(config.queryDisplayAddress, host.stakeAddress)
            compare(config.contextualHelpUrl, undefined)
            compare(config.query, {
                reason: "Delegating", delegating: true, delegatingAction: "delegating", poolID: "pool1harbour",
                poolName: "Harbour Pool", selectedPoolName: "Harbour Pool", PoolHash: "00aa", queryAmount: "12345678",
                walletDesc: "Stake", userData: "Stake", walletName: "Stake", walletAddress: host.stakeDisplay,
                destinationAddress: host.stakeDisplay, queryDisplayAddress: host.stakeAddress
            })
            compare(host.shows("walletSelect").length, 0)
            verify(!host.pool.visible)
        }

        function test_delegatePickedWallet() {
            open({name: ""})
            click(part("delegateButton"))
            tryVerify(function () { return host.shows("walletSelect").length === 1 }, 90000)
            const picker = host.standIn("walletSelect")
            compare(picker.config.query, {walletType: host.ada, walletAddress: ""})
            picker.hide(function () { picker.config.confirmCallback(host.stakeAddress, host.stakeDisplay, "Stake") })
            const config = sendConfig()
            compare(config.queryAddress, host.stakeDisplay)
            compare(config.queryAmount, "12345678")
            compare(config.queryDisplayAddress, host.stakeAddress)
            compare(config.query, {
                reason: "Delegating", delegating: true, delegatingAction: "delegating", poolID: "pool1harbour",
                poolName: "N/A", selectedPoolName: "N/A", PoolHash: "00aa", queryAmount: "12345678",
                walletDesc: "Stake", userData: "Stake", walletName: "Stake", walletAddress: host.stakeAddress,
                destinationAddress: host.stakeDisplay, queryDisplayAddress: host.stakeDisplay
            })
        }

        // A picked wallet that is busy, or already delegated to the pool, is
        // refused at once; the next opening starts with Delegate usable.
        function test_pickedRefusals_data() {
            return [
                {tag: "busy and delegated: busy first", address: host.busyAddress,
                 text: "This wallet is currently busy delegating! Please try again later!"},
                {tag: "already delegated", address: host.stakeAddress, extra: {nextDelegatedPoolHash: "00aa"},
                 text: "This wallet is already delegated to selected pool!"},
                {tag: "not found", address: "addr1gone", text: ""}
            ]
        }

        function test_pickedRefusals(data) {
            if (data.extra)
                TSWallets.setRows(host.wallets(data.extra))
            open({})
            click(part("delegateButton"))
            tryVerify(function () { return host.shows("walletSelect").length === 1 }, 90000)
            const picker = host.standIn("walletSelect")
            picker.hide(function () { picker.config.confirmCallback(data.address, data.address, "W") })
            if (data.text !== "") {
                tryVerify(function () { return host.shows("alert").length === 1 }, 90000)
                compare(host.shows("alert")[0].args[0].bodyText, data.text)
                host.standIn("alert").hide()
            } else {
                wait(50)
                compare(host.shows("alert").length, 0)
            }
            compare(host.shows("send2").length, 0)
            open({hash: "00cc"})
            verify(!part("delegateButton").btnDisabled)
            verify(part("delegateButton").enabled)
        }

        function test_chosenWalletAlreadyDelegated() {
            TSWallets.setRows(host.wallets({nextDelegatedPoolHash: "00aa"}))
            Globals.isWalletSelected = true
            open({walletAddress: host.stakeDisplay, isWalletSelected: true})
            const button = part("delegateButton")
            verify(button.btnDisabled)
            compare(button.disabledTooltip, "This wallet is already delegated to this pool!")
            click(button)
            wait(100)
            verify(host.pool.visible)
            close()
            open({walletAddress: host.stakeDisplay, isWalletSelected: true, hash: "00bb"})
            verify(!part("delegateButton").btnDisabled)
            close()
            open({walletAddress: host.stakeDisplay, isWalletSelected: true})
            verify(part("delegateButton").btnDisabled)
        }

        // The wallet chosen before has gone: Delegate closes the popup and
        // nothing opens.
        function test_chosenWalletVanished() {
            Globals.isWalletSelected = true
            open({walletAddress: "stake1gone", isWalletSelected: true})
            click(part("delegateButton"))
            tryVerify(function () { return host.settled() }, 90000)
            wait(50)
            compare(host.shows("send2").length, 0)
            compare(host.shows("walletSelect").length, 0)
        }

        function test_retiredTakesNoInput_data() {
            return [
                {tag: "retired", announced: 300, effective: 470},
                {tag: "retiring", announced: 470, effective: 481}
            ]
        }

        function test_retiredTakesNoInput(data) {
            open({retirementAnnounced: data.announced, retirementEffective: data.effective})
            const button = part("delegateButton")
            verify(!button.enabled)
            clickAtOnce(button)
            wait(100)
            verify(host.pool.visible)
            compare(host.shows("walletSelect").length, 0)
            click(part("cancelButton"))
            tryVerify(function () { return host.settled() }, 90000)
        }

        // --- outside text ---

        function test_hostileTexts_data() {
            return [
                {tag: "image", text: "<img src=\"https://evil.test/x.png\">"},
                {tag: "link", text: "<a href=\"https://evil.test/\">click</a>"},
                {tag: "markdown link", text: "[x](https://evil.test/)"}
            ]
        }

        function test_hostileTexts(data) {
            open({name: data.text, description: data.text, ticker: data.text, id: data.text})
            for (const name of ["nameLabel", "descriptionText", "randomItem"]) {
                compare(part(name).text, data.text, name)
                compare(part(name).textFormat, Text.PlainText, name)
            }
            click(part("tickerTab"))
            compare(part("randomItem").text, data.text)
            hover(part("nameLabel"))
            tryCompare(part("nameTooltip"), "visible", true, 90000)
            hover(part("descriptionText"))
            tryCompare(part("descriptionTooltip"), "visible", true, 90000)
            wait(50)
            compare(TestSupport.networkRequests().filter(function (r) { return r.indexOf("evil.test") >= 0 }), [])
            compare(TestSupport.openedUrls(), [])
        }
    }
}
