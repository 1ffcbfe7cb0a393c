import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The copy to another network: which networks are offered, the refusal of
// a network that holds the address already, the opening reset, and the
// road to the device and back.
ActionsCase {
    id: copyCase
    name: "WalletActionsCopy"

    readonly property string ethAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"

    function open(type, address, walletName) {
        // The copy is asked of the unlocked device.
        Globals.isLocaked = false
        TSDevices.setRows([{id: device}])
        select(type)
        const before = copyPopup.shownCount
        Globals.popupGeneric("copyToType", {query: {info: "Copy to type", publicAddress: address,
                                                    walletName: walletName}})
        waitShown(copyPopup, before + 1)
    }

    // The box's entries once they are the list's rows of this opening.
    function proxyNames() {
        const proxy = part("targets", copyPopup)
        const out = []
        for (let i = 0; i < proxy.rowCount(); ++i)
            out.push(String(proxy.dataFromRow(i, "name")))
        return out
    }

    function choose(name) {
        const combo = part("walletsList", copyPopup)
        tryVerify(function () {
            return copyCase.entries(combo).indexOf(name) >= 0
                    && JSON.stringify(copyCase.entries(combo)) === JSON.stringify(copyCase.proxyNames())
        }, 90000,
                  "no entry " + name + " in " + JSON.stringify(copyCase.entries(combo)))
        combo.activated(copyCase.entries(combo).indexOf(name))
    }

    function test_targets_data() {
        return [
            {tag: "Bitcoin: the other enabled networks of its base type", type: TSInfo.WT_bitCoin,
             expected: ["Litecoin"]},
            {tag: "Ethereum: its base type and the custom EVM networks", type: TSInfo.WT_ethereum,
             expected: ["Polygon", "BNB Smart Chain", "My EVM"]},
            {tag: "custom EVM: Ethereum's base type only", type: TSInfo.WT_ethCustom,
             expected: ["Ethereum", "Polygon", "BNB Smart Chain"]},
        ]
    }

    function test_targets(data) {
        open(data.type, "addr1", "Main")
        const combo = part("walletsList", copyPopup)
        tryVerify(function () {
            return JSON.stringify(copyCase.entries(combo).slice().sort())
                    === JSON.stringify(data.expected.slice().sort())
        }, 90000, JSON.stringify(copyCase.entries(combo)))
        compare(combo.displayText, "Select target network")
        compare(part("continueButton", copyPopup).btnDisabled, true)
        compare(part("passwordField", copyPopup).visible, false)
        compare(part("note", copyPopup).visible, false)
        compare(part("source", copyPopup).text, "Main")
    }

    function test_refusedThenPossible() {
        TSWallets.setRows([{walletType: TSInfo.WT_ethereum, publicAddress: ethAddress, userData: "Ether"},
                           {walletType: TSInfo.WT_polygon, publicAddress: ethAddress.toUpperCase(),
                            allAddressesRole: [{address: ethAddress.toUpperCase(), type: 0}]}])
        open(TSInfo.WT_ethereum, ethAddress, "")
        compare(part("source", copyPopup).text, Globals.decorateAddress(ethAddress, false, TSInfo.WT_ethereum))
        verify(part("source", copyPopup).text.indexOf("0x") === 0, "an EVM address shows with 0x")

        choose("Polygon")
        const note = part("note", copyPopup)
        const copy = part("continueButton", copyPopup)
        const refusal = "\u2068Polygon\u2069 (\u2068POL\u2069) wallet with this address already exists!"
        compare(note.visible, true)
        compare(note.text, refusal)
        compare(note.color, Colors.yellow)
        compare(copy.btnDisabled, true)
        compare(copy.disabledTooltip, refusal)
        compare(part("passwordField", copyPopup).visible, false)
        compare(copyPopup.newWalletName, "")

        choose("BNB Smart Chain")
        compare(note.text,
                "New \u2068BNB Smart Chain\u2069 wallet will be created with the same password, pin and private key.")
        compare(note.color, Colors.white)
        compare(copy.btnDisabled, false)
        compare(copy.disabledTooltip, "")
        const field = part("passwordField", copyPopup)
        compare(field.visible, true)
        compare(field.value, "")
        compare(copyPopup.newWalletType, String(TSInfo.WT_bsc))
        // A typed password stays for another possible target.
        field.value = "typed"
        choose("My EVM")
        compare(field.value, "typed")
        compare(copyPopup.newWalletType, String(TSInfo.WT_ethCustom))
    }

    function test_reopeningResets() {
        open(TSInfo.WT_bitCoin, "addr1", "")
        choose("Litecoin")
        compare(part("continueButton", copyPopup).btnDisabled, false)
        copyPopup.actionCancel()
        tryCompare(copyPopup, "state", "Hidden", 90000)
        tryVerify(function () { return !Globals.popupActive }, 90000)
        compare(TSWallets.callsOf("copyWalletToType").length, 0)
        open(TSInfo.WT_bitCoin, "addr1", "")
        compare(part("walletsList", copyPopup).displayText, "Select target network")
        compare(part("continueButton", copyPopup).btnDisabled, true)
        compare(part("passwordField", copyPopup).visible, false)
        compare(part("note", copyPopup).visible, false)
        compare(copyPopup.newWalletType, "")
    }

    function test_copyRoad_data() {
        return [
            {tag: "copied", err: TSInfo.EC_NO_ERROR, title: "SUCCESS", body: "Wallet successfully copied."},
            {tag: "cancelled on the device", err: TSInfo.EC_USER_CANCELLED_AUTH, title: "ERROR",
             body: "You cancelled the action on your device."},
            {tag: "timed out on the device", err: TSInfo.EC_COMMAND_TIMEOUT, title: "ERROR",
             body: "You took too long to confirm the action on your device."},
        ]
    }

    function test_copyRoad(data) {
        open(TSInfo.WT_bitCoin, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", "Savings")
        choose("Litecoin")
        // The empty password goes to the device, which decides.
        click(part("continueButton", copyPopup))
        tryCompare(alert, "shownCount", 1, 90000)
        compare(alert.shownTitles, ["Device action required"])
        compare(alert.bodyText, "Confirm wallet copy on your Tessaro!")
        compare(alert.closable, false)
        tryVerify(function () { return TSWallets.callsOf("copyWalletToType").length === 1 }, 90000)
        compare(TSWallets.callsOf("copyWalletToType")[0],
                [TSInfo.WT_bitCoin, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", "", TSInfo.WT_liteCoin])
        // Another device's answer is not this copy's.
        TSWallets.answerWalletCopied(TSInfo.EC_NO_ERROR, device + 1, TSInfo.WT_bitCoin, TSInfo.WT_liteCoin, "x")
        TSWallets.answerWalletCopied(data.err, device, TSInfo.WT_bitCoin, TSInfo.WT_liteCoin,
                                     "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
        tryCompare(alert, "shownCount", 2, 90000)
        compare(alert.shownTitles, ["Device action required", data.title])
        compare(alert.bodyText, data.body)
        compare(Handlers.unclosableSetDataPopup, null)
    }

    // The device pulled out as the copy is asked of it, while it shows it
    // or right after its answer (before the user has read it): one note
    // over the lock screen says that it went and what became of the copy.
    function test_copyPulledOut_data() {
        const unknown = "Your Tessaro was disconnected while it copied the wallet, so whether the \u2068Litecoin\u2069 wallet was made cannot be known. Once your Tessaro is unlocked again, your \u2068Litecoin\u2069 wallets show whether the copy is there."
        return [
            {tag: "at its command", err: TSInfo.EC_WRITE_ERROR, removedFirst: true, body: unknown},
            {tag: "while the device held it", err: TSInfo.EC_COMMAND_TIMEOUT, removedFirst: true, body: unknown},
            {tag: "right after the copy was made", err: TSInfo.EC_NO_ERROR, removedFirst: false,
             body: "Your Tessaro was disconnected right after it copied the wallet: the \u2068Litecoin\u2069 wallet was made."},
            {tag: "right after the copy was made, heard after the removal", err: TSInfo.EC_NO_ERROR,
             removedFirst: true,
             body: "Your Tessaro was disconnected right after it copied the wallet: the \u2068Litecoin\u2069 wallet was made."},
            {tag: "right after it refused", err: TSInfo.EC_USER_CANCELLED_AUTH, removedFirst: false,
             body: "Your Tessaro was disconnected after it refused the copy, so no \u2068Litecoin\u2069 wallet was made: You cancelled the action on your device."},
        ]
    }

    function test_copyPulledOut(data) {
        open(TSInfo.WT_bitCoin, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", "Savings")
        choose("Litecoin")
        click(part("continueButton", copyPopup))
        tryCompare(alert, "shownCount", 1, 90000)
        tryVerify(function () { return TSWallets.callsOf("copyWalletToType").length === 1 }, 90000)
        const pull = function () {
            // As the main window does on the removal.
            TSDevices.setRows([])
            Globals.selectedDevice = -1
            Globals.isLocaked = true
            TSDevices.currentRemoved()
        }
        const answer = function () {
            TSWallets.answerWalletCopied(data.err, device, TSInfo.WT_bitCoin, TSInfo.WT_liteCoin,
                                         "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
        }
        if (data.removedFirst) {
            pull()
            answer()
        } else {
            answer()
            pull()
        }
        tryCompare(alert, "shownCount", 2, 90000)
        compare(alert.shownTitles, ["Device action required", "Device disconnected"])
        compare(alert.bodyText, data.body)
        verify(alert.surviveDisconnect)
        wait(delayMs * 5)
        compare(alert.shownCount, 2, "the outcome came as well")
        compare(Handlers.unclosableSetDataPopup, null)
    }

    function test_typedPasswordPassedOn() {
        open(TSInfo.WT_bitCoin, "addr1", "")
        choose("Litecoin")
        part("passwordField", copyPopup).value = "pass word"
        part("continueButton", copyPopup).forceClick()
        tryVerify(function () { return TSWallets.callsOf("copyWalletToType").length === 1 }, 90000)
        compare(TSWallets.callsOf("copyWalletToType")[0][2], "pass word")
    }

    // A wallet's password of a realistic length shows every dot at every
    // text zoom, with the label in English and in the longest language's
    // words: at 1.5 the dots scrolled past the field's start.
    function test_passwordWholeAtZoom_data() {
        const rows = []
        for (const zoom of [1, 1.25, 1.5]) {
            for (const label of ["Current wallet password:", "Mot de passe actuel du portefeuille\u00a0:"])
                rows.push({tag: "zoom " + zoom + ", " + label, zoom: zoom, label: label})
        }
        return rows
    }

    function test_passwordWholeAtZoom(data) {
        Globals.pixelScaleFactor = data.zoom
        try {
            open(TSInfo.WT_bitCoin, "addr1", "")
            choose("Litecoin")
            part("passwordLabel", copyPopup).text = data.label
            const field = part("passwordField", copyPopup)
            const input = part("searchField", field)
            input.forceActiveFocus()
            field.value = "scene wallet password"
            input.cursorPosition = input.length
            const first = input.positionToRectangle(0)
            verify(first.x >= 0, "the first dot " + -first.x + " px past the field's start at " + data.zoom)
        } finally {
            Globals.pixelScaleFactor = 1
        }
    }

    // Outside names as wallet names, addresses and network names: shown as
    // written, nothing fetched.
    function test_hostileNames() {
        const hostile = "<img src=x><a href=\"http://evil.example/\">x</a>[x](http://evil.example/)"
        const rows = currencies()
        rows[1].name = hostile
        TSCurrencies.setRows(rows)
        open(TSInfo.WT_bitCoin, hostile, hostile)
        compare(part("source", copyPopup).textFormat, Text.PlainText)
        compare(part("source", copyPopup).text, hostile)
        choose(hostile)
        compare(part("note", copyPopup).textFormat, Text.PlainText)
        compare(part("note", copyPopup).text,
                "New \u2068" + hostile + "\u2069 wallet will be created with the same password, pin and private key.")
        compare(TestSupport.networkRequests(), [])
    }

    // A network's name whose override is never closed (stored by an older
    // version, or imported) ends with the name: the sentence after it reads
    // forwards, and so does the refusal that holds it with its ticker.
    function test_overrideInANetworksName() {
        const override = "\ud83d\ude80 \u0634\u0628\u0643\u0629 \u202eKROWTEN"
        const rows = currencies()
        rows[1].name = override
        rows[1].shortName = "\u202eTEN"
        TSCurrencies.setRows(rows)
        open(TSInfo.WT_bitCoin, "Main", "")
        choose(override)
        const note = part("note", copyPopup)
        compare(note.text, "New \u2068" + override
                + "\u2069 wallet will be created with the same password, pin and private key.")
        click(part("cancelButton", copyPopup))
        tryCompare(copyPopup, "state", "Hidden", 90000)
        TSWallets.setRows([{walletType: TSInfo.WT_bitCoin, publicAddress: "Main", userData: ""},
                           {walletType: rows[1].type, publicAddress: "Main"}])
        open(TSInfo.WT_bitCoin, "Main", "")
        choose(override)
        compare(note.text, "\u2068" + override + "\u2069 (\u2068\u202eTEN\u2069) wallet with this address already exists!")
    }
}
