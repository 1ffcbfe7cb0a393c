import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendform"

// The send form's foot: the advanced options' drawer opened on a Cardano
// form (rewards, time to live, return address) and on a Bitcoin form
// (manual mode on, a return address), the footer under it, and the
// password prompt for a send and for a connected application's data with
// its warning. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 800
    height: 1000

    FormFixture {
        id: fx
        pictures: true
    }

    Component {
        id: promptComponent
        PopupSendPasswordPrompt {
            transitionDelayMs: 20
        }
    }

    GalleryCase {
        id: testCase
        name: "SendFooterGallery"

        property var prompt: null

        function initTestCase() {
            TestSupport.clearNetworkRequests()
            fx.reset()
            AppSettings.advancedMode = true
            TSWallets.setRows(fx.walletRows().map(function (row) {
                const shown = Object.assign({hidden: false}, row)
                if (row.walletType === TSInfo.WT_cardano)
                    shown.extraBalances = {stakeReward: fx.amount("5000000"), registered: true, registeredID: "stake1u9",
                                           delegatedRepresentativeType: TSInfo.DRT_KeyHash}
                return shown
            }))
        }

        function cleanupTestCase() {
            parkMouse(fx.frame.contentItem)
            AppSettings.advancedMode = false
            if (prompt)
                prompt.destroy()
            fx.clear()
            fx.frame.visible = false
        }

        function child(item, name) {
            const found = findChild(item, name)
            verify(found, "no " + name)
            return found
        }

        function grab(name) {
            wait(300)
            TestSupport.waitForFrame(fx.frame.contentItem)
            const image = grabImage(fx.frame.contentItem)
            keep(image, "sendfooter_" + name)
            return image
        }

        function has(image, item, colour, tolerance) {
            return item.visible && areaHas(image, fx.frame.contentItem, item, colour,
                                           tolerance === undefined ? 0.12 : tolerance)
        }

        function openDrawer(wallet) {
            fx.openShown(testCase, wallet, {reason: "Send"})
            tryVerify(function () { return fx.form.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            tryCompare(fx.form, "opacity", 1, 90000)
            click(fx.part("speText"))
            tryVerify(function () { return fx.part("advancedStuff").height > 40 }, 90000)
        }

        function test_a_cardanoDrawer() {
            openDrawer(TSInfo.WT_cardano)
            click(fx.part("setTTLCheckBox"), 15, 6)
            compare(fx.part("setTTLCheckBox").checked, true)
            const image = grab("cardano")
            verify(has(image, fx.part("speText"), Colors.highlightText, 0.15), "the line's colour")
            verify(has(image, fx.part("iconTitle"), Colors.highlightText, 0.2), "the arrow in the line's colour")
            verify(has(image, child(fx.form, "ttlText"), Colors.white, 0.2), "Set TTL to")
            verify(has(image, fx.part("ttlInput"), Colors.white, 0.2), "the minutes")
            verify(has(image, child(fx.part("setTTLCheckBox"), "track"), Colors.switchEnabledColor, 0.1),
                   "the time to live switched on")
            verify(has(image, child(fx.part("useRewards"), "labelText"), Colors.white, 0.2), "Use rewards")
            // The footer's line right under the drawer.
            const line = child(fx.part("formButtons"), "seperator")
            compare(fx.part("formButtons").topOffset, 0)
            verify(has(image, line, Colors.popupSeperatorColor, 0.06), "the footer's line")
            fx.close(testCase)
        }

        function test_b_bitcoinDrawer() {
            openDrawer(TSInfo.WT_bitCoin)
            fx.part("manualMode").checked = true
            fx.part("changeReturnAddress").checked = true
            fx.part("returnField").changeValueTo("bc1qreturn")
            tryCompare(fx.part("returnField"), "visible", true, 90000)
            const image = grab("bitcoin")
            verify(has(image, child(fx.part("manualMode"), "track"), Colors.switchEnabledColor, 0.1), "manual mode on")
            verify(has(image, child(fx.part("changeReturnAddress"), "labelText"), Colors.white, 0.2),
                   "Use different return address")
            verify(fx.part("transactionCostField").visible, "the manual fee field")
            verify(has(image, child(fx.form, "sendButton"), Colors.menuMouseHover, 0.1), "the Send button")
            fx.close(testCase)
        }

        // At 1366 x 768 the form is scaled to 0.71 with the window: every
        // label and figure of its drawer reads as written, a Cardano send's
        // rewards and time to live and a Bitcoin send's manual mode and
        // return address.
        function test_e_drawerSmallWindow_data() {
            return [
                {tag: "Cardano", wallet: TSInfo.WT_cardano, switches: ["useRewards"],
                 texts: ["ttlText", "ttlInput", "ttlTextMin"]},
                {tag: "Bitcoin", wallet: TSInfo.WT_bitCoin, switches: ["manualMode", "changeReturnAddress"], texts: []}
            ]
        }

        function test_e_drawerSmallWindow(data) {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            fx.frame.width = 1366
            fx.frame.height = 768
            fx.frame.host.scaler.scale = Math.min(1, 768 / 900, 1366 / 1920)
            openDrawer(data.wallet)
            if (data.wallet === TSInfo.WT_cardano) {
                click(fx.part("setTTLCheckBox"), 15, 6)
                compare(fx.part("setTTLCheckBox").checked, true)
            }
            const image = grab("drawer-1366-" + data.tag)
            const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
            const misread = []
            const reads = function (item) {
                verify(item.visible && item.text !== "", item.objectName + " shown")
                // Four times larger, and three times where that read fails:
                // at four the reader now and then takes an m for "rn".
                let read = readContent(image, fx.frame.contentItem, item, letters).join("")
                if (read !== item.text.replace(/\s/g, ""))
                    read = readContent(image, fx.frame.contentItem, item, letters, 3).join("")
                if (read !== item.text.replace(/\s/g, ""))
                    misread.push(item.objectName + " (" + item.font.pixelSize + " pixels) read " + read)
            }
            // A switch's label, on whichever side it stands.
            for (const name of data.switches) {
                const labels = ["labelText", "labelText2"].map(function (inner) {
                    return findChild(fx.part(name) || child(fx.form, name), inner)
                }).filter(function (label) { return label.visible })
                compare(labels.length, 1, name + "'s label")
                reads(labels[0])
            }
            for (const name of data.texts)
                reads(fx.part(name) || child(fx.form, name))
            verify(misread.length === 0, misread.join("; "))
            fx.close(testCase)
            fx.frame.host.scaler.scale = 1
            fx.frame.width = 800
            fx.frame.height = 1000
        }

        // A prompt of its own for each picture: offscreen, the software
        // renderer kept the layer of a popup shown a second time as it was
        // drawn the first time.
        function openPrompt(query, display) {
            if (prompt)
                prompt.destroy()
            prompt = fx.frame.host.add(promptComponent, "sendPassword")
            Globals.popupGeneric("sendPassword", {query: query, queryAddress: display, queryDisplayAddress: display})
            tryVerify(function () { return prompt.visible && prompt.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            tryCompare(prompt, "opacity", 1, 90000)
        }

        function closePrompt() {
            prompt.hide(null, true)
            tryCompare(prompt, "visible", false, 90000)
        }

        function test_c_promptForSend() {
            openPrompt({delegatingAction: "None", transfering: false, isNFT: false, publicAddress: fx.btcAddress},
                       fx.btcAddress)
            const image = grab("prompt_send")
            compare(child(prompt, "title").titleText, "Send")
            verify(has(image, child(prompt, "passwordLabel"), Colors.white, 0.2), "the address")
            verify(has(image, child(child(prompt, "continueButton"), "actionButton"), Colors.menuMouseHover, 0.1),
                   "the Send button")
            verify(child(prompt, "warning").visible && child(prompt, "warning").height > 0, "the empty warning line")
            closePrompt()
        }

        function test_d_promptForData() {
            openPrompt({delegatingAction: "sign", info: "", msg: "Welcome to dapp.example!\n\nSign in with nonce 7f3a <b>not bold</b>",
                        warning: "Non standard login!", warningType: TSInfo.WCMS_WarnSignIn},
                       "0x" + fx.ethAddress)
            const image = grab("prompt_sign")
            compare(child(prompt, "title").titleText, "Sign")
            verify(has(image, child(prompt, "warning"), Colors.yellow, 0.2), "the warning in yellow")
            verify(has(image, child(prompt, "message"), Colors.white, 0.2), "the data")
            verify(has(image, child(prompt, "dataLabel"), Colors.white, 0.2), "the data's label")
            closePrompt()
            openPrompt({delegatingAction: "sign", msg: "\u0001\u0002binary", warning: "BINARY"}, "0x" + fx.ethAddress)
            const binary = grab("prompt_binary")
            verify(has(binary, child(prompt, "binTextNote"), Colors.white, 0.2), "the binary note")
            verify(has(binary, child(prompt, "warning"), Colors.yellow, 0.2), "BINARY in yellow")
            closePrompt()
            compare(TestSupport.networkRequests(), [])
        }
    }
}
