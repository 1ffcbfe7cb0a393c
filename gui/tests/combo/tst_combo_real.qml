import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: a box on the composition root's wallet
// model, read by the role its wallet pickers use, lists the fixture
// device's wallets by their names once the model has them, narrows them
// by typed text and reports a choice by the wallet model's own row.
Item {
    id: root
    width: 400
    height: 500

    TSComboBoxNew {
        id: box
        x: 20
        y: 20
        inputModel: TSWallets
        showString: "userData"
        setting: "wallet"
        searchEnabled: true
    }

    // When the box last rebuilt its copy: the wallet model refreshes as the
    // services answer, and each refresh restores the whole list.
    property double lastRebuild: Date.now()
    Connections {
        target: box
        function onItemCountChanged() { root.lastRebuild = Date.now() }
    }

    SignalSpy {
        id: appliedSpy
        target: box
        signalName: "settingApplied"
    }

    HarnessCase {
        name: "ComboReal"
        when: windowShown

        function texts() {
            const out = []
            for (let i = 0; i < box.numberOfItems(); ++i)
                out.push(box.model.get(i).userData)
            return out
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.walletsDevice > 0)
            TSDevices.selectDevice(realScene.walletsDevice)
            tryVerify(() => box.itemCount === 6, 90000, "the device's six wallet rows listed")
        }

        function test_a_listsTheWalletsByName() {
            compare(texts().slice().sort(), ["Ether", "Ether", "Ripple", "Savings", "Sol", "Stake"])
            for (let i = 0; i < box.numberOfItems(); ++i) {
                const element = box.model.get(i)
                compare(TSWallets.dataFromRow(element.originalIndex, "userData"), element.userData)
            }
        }

        function test_b_searchNarrowsAndChoiceReportsTheRow() {
            // Balances and prices in: the model has gone quiet.
            tryVerify(() => Date.now() - root.lastRebuild > 2000, 90000, "the wallet model settled")
            box.popup.open()
            tryCompare(box.popup, "opened", true, 90000)
            tryCompare(findChild(box, "searchText"), "activeFocus", true, 90000)
            keyClick("r")
            keyClick("i")
            tryVerify(() => box.numberOfItems() === 1, 90000)
            compare(texts(), ["Ripple"])
            compare(box.itemCount, 6)
            // A late update of the wallets rebuilds the list and its rows
            // (on a loaded machine after the quiet spell too), and a row held
            // across the rebuild never takes a click: each try takes the row
            // there now, and clicks it only while it is there and takes one.
            // The choice is made as the click lands, so one try succeeds.
            const list = box.popup.contentItem
            const until = Date.now() + 90000
            while (appliedSpy.count === 0 && Date.now() < until) {
                const entry = list.itemAtIndex(0)
                if (entry !== null && unclickable(entry) === "") {
                    mouseMove(entry, entry.width / 2, entry.height / 2)
                    if (list.itemAtIndex(0) === entry && unclickable(entry) === "")
                        clickAtOnce(entry)
                }
                if (appliedSpy.count === 0)
                    wait(50)
            }
            compare(appliedSpy.count, 1)
            const row = appliedSpy.signalArguments[0][2]
            compare(appliedSpy.signalArguments[0][0], "wallet")
            compare(appliedSpy.signalArguments[0][1], "Ripple")
            compare(TSWallets.dataFromRow(row, "userData"), "Ripple")
            // Closed, the whole list is back with the choice current.
            tryVerify(() => box.numberOfItems() === 6, 90000)
            compare(box.displayText, "Ripple")
            compare(box.model.get(box.currentIndex).originalIndex, row)
        }
    }
}
