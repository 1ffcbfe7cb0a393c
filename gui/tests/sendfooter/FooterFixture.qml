import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendpipeline"

// The program's send form on the pipeline's fixture: filled, pressed and
// answered as the pipeline tables do, but through the form's own Send
// button, its Cancel and its keys. With `realPrompt` the program's
// password prompt plays "sendPassword" instead of a stand-in.
PipelineFixture {
    id: footer

    property bool realPrompt: false
    property var prompt: null

    formMaker: Component {
        PopupSend3 {
            transitionDelayMs: 20
        }
    }

    Component {
        id: promptComponent
        PopupSendPasswordPrompt {
            transitionDelayMs: 20
        }
    }

    function start() {
        reset()
        // Drawn for the pointer and the keys; no picture behind the popups.
        frame.host.holdGrabs = true
        prompt = null
        if (realPrompt) {
            prompt = frame.host.add(promptComponent, "sendPassword")
            frame.made = frame.made.concat([prompt])
        }
    }

    function button() {
        return part("sendButton")
    }

    // The Send button as the user presses it.
    function click() {
        testCase.click(testCase.findChild(button(), "actionButton"))
    }

    function clickCancel() {
        testCase.click(testCase.findChild(button(), "cancelButton"))
    }

    // Opened, and its showing over: the buttons and keys answer.
    function openReady(type, query, available, address, config) {
        openShown(testCase, type, query, available, address, config)
        waitReady()
    }

    function waitReady() {
        testCase.tryVerify(function () { return form.state === "Shown" && form.visible && Globals.allowAnyTSButtons },
                           90000, "the form's showing over")
    }

    // A Bitcoin send that passes every check of the form.
    function fillSend(config) {
        openReady(TSInfo.WT_bitCoin, {reason: "Send"}, undefined, undefined, config)
        part("manualMode").checked = true
        part("toField").changeValueTo("bc1dest")
        part("amtField").changeValueTo("0.1")
        setFeeRange("0", "100", "10")
        form.forceActiveFocus()
    }

    // The model's check of the transaction passes.
    function checkPassed() {
        testCase.compare(calls("checkTransaction").length, 1)
        TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
    }
}
