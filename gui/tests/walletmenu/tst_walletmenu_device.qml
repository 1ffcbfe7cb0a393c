import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The device-confirmed actions: the popup chains of signing, key reveal,
// verification, password change and erasing, the device alert that waits
// for the device, what reaches the device (bytes, addresses, passwords) and
// when the password is overwritten; cancelling any step sends nothing.
WalletMenuCase {
    id: testCase
    name: "WalletMenuDevice"

    PopupFrame {
        id: frame
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {}
    }

    SignalSpy {
        id: shownSpy
        signalName: "fullyShown"
    }

    function startBtc(members, rows) {
        const m = {displayName: btcAddress, publicAddress: btcAddress, walletDescription: "Savings"}
        for (const key in members || {})
            m[key] = members[key]
        start(TSInfo.WT_bitCoin, m, rows)
        host.model = {publicAddress: btcAddress, displayName: btcAddress,
                      userData: members && members.walletDescription !== undefined ? members.walletDescription
                                                                                   : "Savings",
                      allAddressesRole: [{address: btcAddress, type: 0}]}
        TSWallets.setRows([walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, host.model.userData, "100")])
        return menu
    }

    function startEth(name) {
        start(TSInfo.WT_ethereum, {displayName: ethAddress, publicAddress: ethAddress, walletDescription: name})
        host.model = {publicAddress: ethAddress, displayName: ethAddress, userData: name, allAddressesRole: []}
        return menu
    }

    function hex(bytes) {
        return TSApplication.arrayToString(bytes, TSInfo.TET_Hex)
    }

    function deviceCalls() {
        return ["signData", "displayPrivateKey", "checkWalletPassword", "removeWallet"].filter(function (name) {
            return TSWallets.callsOf(name).length > 0
        })
    }

    // A password as the prompt hands it over: a fresh string.
    function typedPassword(text) {
        return String(text).split("").join("")
    }

    function checkDeviceAlert(body) {
        const alert = popup("alert")
        verify(alert.shown)
        compare(alert.config.inverted, true)
        compare(alert.config.closable, false)
        compare(alert.config.titleText, "Device action required")
        compare(alert.config.bodyText, body)
        verify(!alert.config.okButtonText || alert.config.closable === false)
    }

    function test_signFirmware_data() {
        return [
            {tag: "no version", version: null, editor: false},
            {tag: "3.0.999", version: {major: 3, minor: 0, revision: 999}, editor: false},
            {tag: "3.1.0", version: {major: 3, minor: 1, revision: 0}, editor: true},
            {tag: "4.0.0", version: {major: 4, minor: 0, revision: 0}, editor: true},
        ]
    }

    function test_signFirmware(data) {
        startBtc()
        Globals.selectedDeviceVersion = data.version
        activate("signMessage")
        if (!data.editor) {
            compare(allShown(), ["alert"])
            compare(lastShown("alert").titleText, "ERROR")
            compare(lastShown("alert").bodyText, "Your firmware is too old and should be updated immediately!")
            return
        }
        compare(allShown(), ["signMessage"])
        const config = lastShown("signMessage")
        compare(config.queryAddress, btcAddress)
        compare(config.queryString, "Savings")
    }

    function test_signedBytes_data() {
        return [
            {tag: "0x12ab", text: "0x12ab", isHex: true, bytes: "12ab"},
            {tag: "blank, 0x12ab", text: " 0x12ab", isHex: true, bytes: "12ab"},
            {tag: "12ab", text: "12ab", isHex: true, bytes: "12ab"},
            {tag: "0X12AB", text: "0X12AB", isHex: true, bytes: "12ab"},
            {tag: "pairs apart", text: "0x12 ab\tcd", isHex: true, bytes: "12abcd"},
            {tag: "text", text: "héllo 0x", isHex: false, bytes: "68c3a96c6c6f203078"},
            {tag: "text with markup", text: "<b>x</b>", isHex: false, bytes: "3c623e783c2f623e"},
        ]
    }

    // The editor's message reaches the device as these bytes, after the
    // password prompt, with the device alert up.
    function test_signedBytes(data) {
        startBtc()
        activate("signMessage")
        userConfirms("signMessage", ["", data.text, TSInfo.SDT_BtcPKH, data.isHex])
        compare(allShown(), ["signMessage", "password"])
        const prompt = lastShown("password")
        compare(prompt.titleText, "Sign message")
        compare(prompt.bodyText, "To sign message with this wallet you will need to enter its password.")
        compare(prompt.sequenced, true)
        compare(prompt.query, {type: TSInfo.WT_bitCoin, address: btcAddress, hint: "Wallet password:"})
        compare(deviceCalls(), [])
        userConfirms("password", [typedPassword("pw1"), prompt.query])
        checkDeviceAlert("Please enter the Wallet PIN on your Tessaro to sign the data.")
        compare(Handlers.unclosableSetDataPopup, popup("alert"))
        verify(Handlers.handleDataSignHere)
        const calls = TSWallets.callsOf("signData")
        compare(calls.length, 1)
        compare(calls[0][0], TSInfo.WT_bitCoin)
        compare(hex(calls[0][1]), data.bytes)
        compare(calls[0][2], btcAddress)
        compare(calls[0][3], "pw1")
        compare(calls[0][4], TSInfo.SDT_BtcPKH)
    }

    function test_badHex_data() {
        return [
            {tag: "odd count", text: "123"},
            {tag: "odd after 0x", text: "0x1"},
            {tag: "letter beyond f", text: "12zz"},
            {tag: "second prefix", text: "0x0x12"},
            {tag: "punctuation", text: "12-ab"},
        ]
    }

    // Hex that is not whole bytes is refused before the password is asked.
    function test_badHex(data) {
        startBtc()
        activate("signMessage")
        userConfirms("signMessage", ["", data.text, TSInfo.SDT_Default, true])
        compare(allShown(), ["signMessage", "alert"])
        compare(lastShown("alert").titleText, "ERROR")
        verify(lastShown("alert").bodyText.indexOf("hex") >= 0)
        compare(deviceCalls(), [])
        verify(!Handlers.handleDataSignHere)
    }

    function test_cancelledPrompts_data() {
        return [
            {tag: "sign, editor", entry: "signMessage", steps: [], cancel: "signMessage"},
            {tag: "sign, password", entry: "signMessage", steps: [["signMessage", ["", "hi", 0, false]]],
             cancel: "password"},
            {tag: "reveal, warning", entry: "revealPrivateKey", steps: [], cancel: "confirm"},
            {tag: "reveal, password", entry: "revealPrivateKey", steps: [["confirm"]], cancel: "password"},
            {tag: "verify, password", entry: "verifyWallet", steps: [], cancel: "password"},
            {tag: "erase, confirmation", entry: "eraseWallet", steps: [], cancel: "confirm"},
            {tag: "erase, password", entry: "eraseWallet", steps: [["confirm"]], cancel: "password"},
        ]
    }

    // A chain cancelled at any step leaves no alert and calls no device.
    function test_cancelledPrompts(data) {
        startBtc()
        AppSettings.advancedMode = true
        activate(data.entry)
        for (const step of data.steps)
            userConfirms(step[0], step[1])
        userCancels(data.cancel)
        compare(shows("alert").length, 0)
        compare(deviceCalls(), [])
        compare(Handlers.unclosableSetDataPopup, null)
        verify(!Handlers.handleDataSignHere)
        compare(TSApplication.callsOf("wipe").length, 0)
    }

    function test_reveal() {
        startBtc()
        AppSettings.advancedMode = true
        activate("revealPrivateKey")
        const warning = lastShown("confirm")
        compare(warning.titleText, "Confirm")
        compare(warning.timedConfirm, true)
        compare(warning.bodyText, "Revealing the private key for this wallet will mark it as unsecure permanently. "
                + "For maximum security we recommend creating a new secure wallet.")
        userConfirms("confirm")
        const prompt = lastShown("password")
        compare(prompt.titleText, "REVEAL WALLET")
        compare(prompt.bodyText, "To reveal the private key of this wallet you will need to enter its password.")
        compare(prompt.sequenced, true)
        compare(prompt.query, {type: TSInfo.WT_bitCoin, address: btcAddress, hint: "Wallet password:"})
        const password = typedPassword("hunter22")
        userConfirms("password", [password, prompt.query])
        checkDeviceAlert("Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet.")
        compare(Handlers.unclosableSetDataPopup, popup("alert"))
        // The device got the password; only then was it overwritten, once.
        compare(TSWallets.callsOf("displayPrivateKey"), [[TSInfo.WT_bitCoin, btcAddress, "hunter22"]])
        compare(TSApplication.callsOf("wipe"), [[8]])
        verify(password !== "hunter22", "the typed text overwritten")
    }

    function test_verify() {
        startBtc({walletDescription: "Savings"})
        activate("verifyWallet")
        const prompt = lastShown("password")
        compare(prompt.titleText, "Verify wallet")
        compare(prompt.sequenced, true)
        compare(prompt.query, {type: TSInfo.WT_bitCoin, address: btcAddress, userData: "Savings",
                               hint: "Wallet password: "})
        compare(prompt.bodyText, "Enter the password to verify that the wallet password and pin are correct.<br>"
                + "Wallet address: " + btcAddress + "<br>Wallet name: \u2068Savings\u2069")
        const password = typedPassword("letmein")
        userConfirms("password", [password, prompt.query])
        checkDeviceAlert("Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.")
        compare(entry("verifyWallet").internalUnclosablePopup, popup("alert"))
        compare(TSWallets.callsOf("checkWalletPassword"), [[TSInfo.WT_bitCoin, btcAddress, "letmein"]])
        compare(TSApplication.callsOf("wipe"), [[7]])
        verify(password !== "letmein", "the typed text overwritten")
    }

    function test_verifyResult_data() {
        return [
            {tag: "success", err: TSInfo.EC_NO_ERROR, title: "SUCCESS",
             body: "Both the wallet PIN and wallet Password are correct."},
            {tag: "wrong password", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, title: "ERROR",
             body: "The wallet password or PIN was incorrect."},
            {tag: "timed out, the device still there", err: TSInfo.EC_COMMAND_TIMEOUT, listed: true, title: "ERROR",
             body: "You took too long to confirm the action on your device."},
            // Its removal is heard before the failure it leaves.
            {tag: "the device pulled out", err: TSInfo.EC_COMMAND_TIMEOUT, listed: false, title: "Device disconnected",
             body: "Your Tessaro was disconnected during the verification, so the wallet password and PIN were not checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected and unlocked."},
        ]
    }

    function test_verifyResult(data) {
        startBtc()
        activate("verifyWallet")
        userConfirms("password", [typedPassword("pw"), lastShown("password").query])
        const alert = popup("alert")
        verify(alert.shown)
        TSDevices.setRows(data.listed === false ? [] : [{id: 1}])
        TSWallets.passwordChecked(data.err, 1, TSInfo.WT_bitCoin, btcAddress, btcAddress)
        // The device alert went without bringing up the queue, then the result.
        const hides = alert.callsOf("hide")
        compare(hides.length, 1)
        compare(hides[0].args[1], true)
        tryVerify(function () { return testCase.shows("alert").length === 2 }, 90000)
        compare(alert.config.titleText, data.title)
        compare(alert.config.bodyText, data.body)
        compare(entry("verifyWallet").internalUnclosablePopup, null)
        compare(entry("verifyWallet").verifyErrorCode, data.err)
        // A later result is not this menu's.
        userConfirms("alert")
        TSWallets.passwordChecked(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_bitCoin, btcAddress, btcAddress)
        compare(shows("alert").length, 2)
        TSDevices.setRows([])
    }

    // Two wallets' menus, one verification each: one result alert each; a
    // check started elsewhere moves no menu.
    function test_twoMenus() {
        startBtc()
        const other = createTemporaryObject(hostMaker, testCase, {y: 470, x: 420, publicAddress: "1OtherWallet",
                                                                      displayName: "1OtherWallet"})
        other.model = {publicAddress: "1OtherWallet", displayName: "1OtherWallet", userData: "Other"}
        TSWallets.passwordChecked(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_bitCoin, "1Elsewhere", "1Elsewhere")
        compare(allShown(), [])

        activate("verifyWallet")
        userConfirms("password", [typedPassword("a"), lastShown("password").query])
        TSWallets.passwordChecked(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_bitCoin, btcAddress, btcAddress)
        compare(popup("alert").config.titleText, "SUCCESS")
        userConfirms("alert")

        const first = menu
        menu = other.menu
        activate("verifyWallet")
        compare(lastShown("password").query.address, "1OtherWallet")
        userConfirms("password", [typedPassword("b"), lastShown("password").query])
        TSWallets.passwordChecked(TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, 1, TSInfo.WT_bitCoin, "1OtherWallet",
                                  "1OtherWallet")
        compare(popup("alert").config.titleText, "ERROR")
        userConfirms("alert")
        // Device alert and result for each: four showings, no more.
        compare(shows("alert").map(function (c) { return c.titleText }),
                ["Device action required", "SUCCESS", "Device action required", "ERROR"])
        compare(TSWallets.callsOf("checkWalletPassword").map(function (c) { return c[1] }),
                [btcAddress, "1OtherWallet"])
        menu = first
    }

    function test_changePassword() {
        startBtc()
        activate("changePassword")
        compare(allShown(), ["newPassword"])
        const config = lastShown("newPassword")
        compare(config.query, {address: btcAddress})
        compare(config.titleText, "Wallet password")
        compare(config.sequenced, true)
        compare(config.bodyText, "Changing Wallet Password for " + btcAddress + "\nSavings")
        verify(typeof config.confirmCallback === "function")
        config.confirmCallback("old", "new")
        compare(deviceCalls(), [])
        compare(TSWallets.callsOf("changeWalletPassword"), [])
    }

    function redBlock(address, name) {
        return "<br><br><font color=red>" + address + "<br>" + (name ? "(" + name + ")" : "")
                + "</font><br><br> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!"
    }

    function test_erase_data() {
        return [
            {tag: "no token kinds", start: "btc", name: "Savings", address: btcAddress, warnings: 1},
            {tag: "no token kinds, no name", start: "btc", name: "", address: btcAddress, warnings: 1},
            {tag: "token kinds", start: "eth", name: "Ether", address: "0x" + ethAddress, raw: ethAddress,
             warnings: 2},
        ]
    }

    // Erase asks twice where the parent network has token kinds, each
    // confirmation usable only after its countdown, then the password.
    function test_erase(data) {
        if (data.start === "btc")
            startBtc({walletDescription: data.name})
        else
            startEth(data.name)
        const address = data.raw || data.address
        activate("eraseWallet")
        compare(host.erased, [address])
        const confirms = []
        while (popup("confirm").shown) {
            const config = popup("confirm").config
            confirms.push(config)
            compare(config.timedConfirm, true)
            compare(config.titleText, "Confirm")
            compare(config.query, {type: Globals.selectedWalletType, address: address})
            compare(shows("password").length, 0)
            userConfirms("confirm")
        }
        compare(confirms.length, data.warnings)
        const block = redBlock(data.address, data.name)
        if (data.warnings === 2)
            compare(confirms[0].bodyText, "DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY ETH TOKENS "
                    + "THAT ARE TIED TO THE FOLLOWING WALLET:" + block)
        compare(confirms[confirms.length - 1].bodyText, "ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?"
                + block)
        const prompt = lastShown("password")
        compare(prompt.titleText, "ERASE WALLET")
        compare(prompt.bodyText, "To erase this wallet you will need to enter its password")
        compare(prompt.sequenced, true)
        compare(prompt.query, {type: Globals.selectedWalletType, address: address, hint: "Wallet password:"})
        compare(deviceCalls(), [])
        userConfirms("password", [typedPassword("pw"), prompt.query])
        checkDeviceAlert("Please enter the Wallet PIN on your Tessaro to erase the wallet.")
        compare(Handlers.unclosableSetDataPopup, popup("alert"))
        compare(TSWallets.callsOf("removeWallet"), [[Globals.selectedWalletType, address, "pw"]])
    }

    // On the real confirmation: each question takes its click only once its
    // countdown has run, a click before that is refused.
    function test_eraseConfirmsWait() {
        startEth("Ether")
        frame.reset()
        const confirm = frame.host.add(confirmComponent, "confirm")
        frame.made = [confirm]
        frame.host.load("password")
        frame.host.load("alert")
        activate("eraseWallet")
        const button = findChild(findChild(findChild(confirm, "confirmButton"), "actionButton"), "button")
        verify(button)
        shownSpy.target = confirm
        shownSpy.clear()
        const questions = ["DELETING THIS WALLET", "ARE YOU ABSOLUTELY SURE"]
        for (let i = 0; i < questions.length; ++i) {
            tryCompare(shownSpy, "count", i + 1, 90000)
            const question = questions[i]
            verify(confirm.bodyText.startsWith(question), confirm.bodyText)
            verify(button.btnDisabled, "usable at once")
            // At once: the question's button is held for a moment, and a
            // click in that moment must be refused.
            clickAtOnce(button)
            verify(confirm.bodyText.startsWith(question))
            compare(confirm.state, "Shown")
            compare(Globals.popups["password"].shown, false)
            tryCompare(button, "btnDisabled", false, 90000)
            click(button)
        }
        tryCompare(Globals.popups["password"], "shown", true, 90000)
        compare(Globals.popups["password"].config.titleText, "ERASE WALLET")
        compare(deviceCalls(), [])
        frame.clear()
        popups.loadAll()
    }
}
