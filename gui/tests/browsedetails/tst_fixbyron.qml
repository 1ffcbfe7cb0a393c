import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The Byron balance fix as a wallet's Byron icon opens it: the amount as the
// wallet views formatted it, and "Fix" handing the whole balance to the send
// form with the wallet's own Shelley address as the recipient.
Item {
    id: top
    width: 200
    height: 100

    BrowseDetailsHost {
        id: host
    }

    HarnessCase {
        id: testCase
        name: "FixByron"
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
            const found = findChild(host.byron, name)
            verify(found, "no " + name)
            return found
        }

        function open(query) {
            const before = host.byron.shownCount
            Globals.popupGeneric("fixByron", {query: query, queryAddress: host.stakeAddress, queryAmount: "12345678",
                                              contextualHelpUrl: MakerConfig.sendingPage})
            tryCompare(host.byron, "shownCount", before + 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        }

        function test_fix_data() {
            return [
                {tag: "Shelley address", sendTo: "addr1shelley" + "z".repeat(40)},
                // Without one the user fills the recipient in the send form.
                {tag: "no Shelley address", sendTo: undefined}
            ]
        }

        function test_fix(data) {
            // A request waiting behind the fix is not shown in between.
            open({balance: "1.5", userData: "Stake &lt;1&gt;", sendTo: data.sendTo})
            Globals.popupAlert({titleText: "waiting", bodyText: "queued"})
            compare(Globals.popupQueue.length, 1)
            click(part("continueButton"))
            tryVerify(function () { return host.shows("send2").length === 1 }, 90000)
            verify(host.standIn("send2").shown)
            verify(!host.standIn("alert").shown)
            compare(Globals.popupQueue.length, 1)
            const config = host.shows("send2")[0].args[0]
            compare(config.query, {reason: "FixByron", delegatingAction: "fixByron", delegating: true, sendAll: true,
                                   sendToAddress: data.sendTo, walletName: "Stake &lt;1&gt;",
                                   userData: "Stake &lt;1&gt;"})
            compare(config.queryAddress, host.stakeAddress)
            compare(config.queryAmount, "12345678")
            compare(config.contextualHelpUrl, MakerConfig.sendingPage)
            verify(!host.byron.visible)
        }

        function test_amountAsFormatted_data() {
            return [
                {tag: "whole", balance: "1.5", shown: "There is 1.5 ADA"},
                {tag: "less than the smallest step", balance: "&lt;0.000001", shown: "There is <0.000001 ADA"}
            ]
        }

        function test_amountAsFormatted(data) {
            open({balance: data.balance})
            const warning = part("fixWarning")
            const plain = warning.text.replace(/&lt;/g, "<")
            verify(plain.indexOf(data.shown + " in Byron type inputs") === 0, plain)
            compare(part("fixWarning2").text, "Do you want to fix this? ")
        }

        function test_cancel() {
            open({balance: "1.5"})
            click(part("cancelButton"))
            tryVerify(function () { return host.settled() }, 90000)
            compare(host.shows("send2").length, 0)
        }
    }
}
