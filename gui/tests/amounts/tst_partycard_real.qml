import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the party card of a transaction's details
// for the fixture device's Bitcoin wallet, hosted as the details popup hosts
// it. It shows the wallet's name from the composition root's wallet model,
// draws its figure through the program's icon provider, copies the address
// to the system clipboard through the application object, and its name
// look-up of an outside address reaches the wallet model, whose answer (the
// services know no names here) leaves the line empty.
Item {
    id: root
    width: 700
    height: 520

    // The Bitcoin wallet's row, as the wallet list reads it.
    property string btcAddress: ""
    Repeater {
        model: TSWallets
        delegate: Item {
            required property var walletType
            required property string publicAddress
            Component.onCompleted: {
                if (Number(walletType) === TSInfo.WT_bitCoin)
                    root.btcAddress = publicAddress
            }
        }
    }

    // The details popup as the cards see it.
    Item {
        id: details
        property bool trxSent: true
        property bool delegating: false
        anchors.fill: parent

        TransactionDetailsPerson {
            id: own
            x: 20
            query: ({status: TSInfo.TS_Finished, transactionType: 0})
            isOrangeBox: true
            address: root.btcAddress
            // As the details popup labels the user's side.
            userData: {
                const wallet = Globals.findWallet(TSInfo.WT_bitCoin, root.btcAddress)
                return wallet === -1 ? "" : wallet.name
            }
        }

        TransactionDetailsPerson {
            id: other
            x: 400
            query: ({status: TSInfo.TS_Finished, transactionType: 0})
            isOutside: true
            // The genesis reward address, which the history's counterpart is.
            address: "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"
        }
    }

    SignalSpy {
        id: answers
        target: TSWallets
        signalName: "addressResolved"
    }

    HarnessCase {
        name: "PartyCardReal"
        when: windowShown

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.walletsDevice > 0)
            TSDevices.selectDevice(realScene.walletsDevice)
            tryVerify(() => root.btcAddress !== "", 90000, "the device's Bitcoin wallet listed")
        }

        function cleanupTestCase() {
            AppSettings.addressDomainLookup = false
        }

        function test_a_showsTheWalletsName() {
            compare(root.btcAddress, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
            compare(findChild(own, "userLabel").text, "Savings")
            compare(findChild(own, "addressText").text, root.btcAddress)
            compare(findChild(own, "whoIsIt").text, "You")
            compare(findChild(other, "whoIsIt").text, "Recipient")
            // The figures come from the program's icon provider.
            tryCompare(findChild(own, "icon"), "status", Image.Ready, 90000)
            tryCompare(findChild(other, "icon"), "status", Image.Ready, 90000)
            compare(String(findChild(other, "icon").source), "image://icons/cudekOK#" + String(Colors.white))
        }

        function test_b_copiesTheAddress() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, false)
            compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
            TSApplication.clipboard = "before"
            const icon = findChild(own, "copyIcon")
            click(icon)
            tryCompare(TSApplication, "clipboard", root.btcAddress, 90000)
        }

        // The outside address goes to the wallet model as written; the
        // services have no name for it, and the line stays empty and hidden.
        function test_c_looksUpTheOutsideAddress() {
            answers.clear()
            AppSettings.addressDomainLookup = true
            tryVerify(function () {
                for (let i = 0; i < answers.count; ++i) {
                    if (answers.signalArguments[i][2] === other.address)
                        return true
                }
                return false
            }, 90000, "the answer for the outside address")
            let answer = null
            for (let i = 0; i < answers.count; ++i) {
                if (answers.signalArguments[i][2] === other.address)
                    answer = answers.signalArguments[i]
            }
            verify(answer[0] !== TSInfo.EC_NO_ERROR, "an error: " + answer[0])
            compare(answer[1], TSInfo.WT_bitCoin)
            compare(answer[3].length, 0)
            compare(other.domain, "")
            verify(!findChild(other, "domainTitle").visible)
            // The own wallet has no name either: no line.
            compare(own.domain, "")
        }
    }
}
