import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Globals' texts for status words (each row names the context rule or the
// general text that answers it), the log line of every parsed error, the
// version helpers and the alert for an unsupported pairing of application
// and firmware.
TestCase {
    id: testCase
    name: "GlobalsErrors"

    PopupHost {
        id: host
    }

    readonly property string statusLink: "<a style=\"color: #7aa7fe\" href=\"" + MakerConfig.serverStatusPage
                                         + "\">our server status page</a>"
    readonly property string plainStatusLink: "<a href=\"" + MakerConfig.serverStatusPage
                                              + "\">our server status page</a>"
    readonly property string serverText: "The server could not be reached. Please check your network connection or %1."
    readonly property string cancelled: "You cancelled the action on your device."

    function init() {
        Globals.popups = ({})
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.selectedWalletType = -1
        Globals.selectedDeviceVersion = null
        TSApplication.clearCalls()
    }

    function cleanup() {
        Globals.selectedWalletType = -1
        Globals.selectedDeviceVersion = null
    }

    function test_parseError_data() {
        const internal = function (context, hex) {
            return "Internal Error. Please contact support and tell them what you were doing and give them this information: "
                    + context + " 0x" + hex
        }
        return [
            {tag: "rule 1 cancel on update error", err: 0x9E01, context: "onUpdateError", text: "You cancelled the action."},
            {tag: "rule 2 any code", err: 0x6F00, context: "onUpdateChecked", text: serverText.arg(statusLink)},
            {tag: "rule 2 success code too", err: 0x9000, context: "onUpdateChecked", text: serverText.arg(statusLink)},
            {tag: "rule 3 before rule 9: CPU", err: 0x9302, context: "onTransactionSentEOS",
             text: "The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it."},
            {tag: "rule 3 before rule 9: RAM", err: 0x910E, context: "onTransactionSentEOS",
             text: "The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it."},
            {tag: "rule 3 network", err: 0x6985, context: "onTransactionSentEOS",
             text: "The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it."},
            {tag: "rule 3 node overloaded", err: 0x6F00, context: "onTransactionSentEOS",
             text: "The EOS node is overloaded, please try this transaction again later."},
            {tag: "rule 9 reached from EOS context", err: 0x6A89, context: "onTransactionSentEOS",
             text: "The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete."},
            {tag: "rule 4 global password", err: 0x6F00, context: "onPasswordChangedGLOBAL",
             text: "Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt."},
            {tag: "rule 4 before general text", err: 0x6F00, context: "onRestoreDataFinished",
             text: "Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt."},
            {tag: "rule 5", err: 0x6983, context: "onUpdateError",
             text: "Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists"},
            // The device's time-out, not the update server's.
            {tag: "rule 6 timeout is the device's", err: 0x6401, context: "onFirmwareUpdated",
             text: "You took too long to confirm the action on your device."},
            {tag: "rule 6 cancelled", err: 0x9E01, context: "onFirmwareUpdated", text: "You cancelled the update download."},
            {tag: "rule 6 invalid", err: 0x6983, context: "onFirmwareUpdated",
             text: "Something went wrong while downloading the update. Please try again later or contact support if this persists."},
            {tag: "rule 7 after rule 4", err: 0x6983, context: "onRestoreDataFinished",
             text: "There was and error while restoring from the backup. Please check the SD card."},
            {tag: "rule 8", err: 0x9D1A, context: "onTransactionGenerated",
             text: "Your device is behaving maliciously, please do not continue using it and follow the instructions on <a href=\""
                   + MakerConfig.compromisedDevicePage + "\"> this webpage</a>."},
            {tag: "rule 9 fee too low, not Ethereum-like", err: 0x9302, context: "onTransactionSent", type: TSInfo.WT_bitCoin,
             text: "The transaction fee is too low, your transaction was rejected and your funds are untouched."},
            {tag: "rule 9 nothing selected", err: 0x9302, context: "onTransactionSent",
             text: "The transaction fee is too low, your transaction was rejected and your funds are untouched."},
            {tag: "rule 9 gas, Ethereum-like", err: 0x9302, context: "onTransactionSent", type: TSInfo.WT_ethereum,
             text: "Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched."},
            {tag: "rule 9 amount", err: 0x9403, context: "onTransactionSent",
             text: "The transaction was rejected for insufficient funds, your funds are untouched."},
            {tag: "rule 9 memory", err: 0x910E, context: "onTransactionSent", text: "You are sending more than is available."},
            {tag: "rule 9 tag", err: 0x6300, context: "onTransactionSent", text: "Destination tag is required."},
            {tag: "rule 9 refused by the node service", err: 0x6602, context: "onTransactionSent",
             text: "The node service did not accept the transaction: it was not sent, and your funds are untouched. Please try again later."},
            {tag: "rule 10", err: 0x6A8A, context: "onWalletCreated", text: "A wallet with that private key already exists!"},
            {tag: "rule 11 no card", err: 0x6985, context: "onBackupDataFinished",
             text: "The SD card could not be found. Please check that the SD card is properly inserted."},
            {tag: "rule 11 damaged", err: 0x91F1, context: "onBackupDataFinished",
             text: "Error creating backup. Your SD card might be damaged or corrupted."},
            {tag: "rule 11 format", err: 0x6983, context: "onBackupDataFinished",
             text: "Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32."},
            {tag: "rule 12 amount", err: 0x9403, context: "trx_exchangeCreateTransaction",
             text: "This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support."},
            {tag: "rule 12 unknown", err: 0x6F00, context: "trx_exchangeCreateTransaction",
             text: "The exchange could could not be reached, please try again later."},
            {tag: "rule 13", err: 0x6982, context: "onPasswordChecked", text: "The wallet password or PIN was incorrect."},
            {tag: "rule 14", err: 0x6985, context: "onFormatSDCardFinished", text: "The SD card was removed during the operation."},
            {tag: "rule 15 completed", err: 0x911C, context: "onUnsignedTransactionGenerated",
             text: "Can't create speed up transaction because the original transaction has already successfully completed."},
            {tag: "rule 15 missing", err: 0x6300, context: "onUnsignedTransactionGenerated",
             text: "Can't create speed up transaction because of missing data. Try again in a couple of minutes."},
            {tag: "rule 15 amount", err: 0x9403, context: "onUnsignedTransactionGenerated",
             text: "This amount is too high for this transaction, please try again with a lower amount."},
            {tag: "rule 16 parameters", err: 0x6AF0, context: "onWalletCopied", text: "Wrong parameters!"},
            {tag: "rule 16 cancelled", err: 0x9E01, context: "onWalletCopied", text: cancelled},
            {tag: "rule 16 any other in decimal", err: 0x1234, context: "onWalletCopied",
             text: "There was an error when copying your wallet (id: 4660)"},
            {tag: "rule 16 the device's time-out", err: 0x6401, context: "onWalletCopied",
             text: "You took too long to confirm the action on your device."},
            {tag: "general timeout", err: 0x6401, context: "onPasswordChanged",
             text: "You took too long to confirm the action on your device."},
            {tag: "general write", err: 0x6501, context: "onDataSign", text: "Device didn't respond in time."},
            {tag: "general password", err: 0x6982, context: "onWalletRemoved", text: "Wrong password or PIN. Please try again."},
            {tag: "general cancelled", err: 0x9E01, context: "onPrivateKeyDisplayed", text: cancelled},
            {tag: "general server, no colour", err: 0x9789, context: "onWalletUserDataSet", text: serverText.arg(plainStatusLink)},
            {tag: "general internal, context rule without the code", err: 0x6985, context: "onPasswordChanged",
             text: internal("onPasswordChanged", "6985")},
            {tag: "general internal for a rule's context", err: 0x6983, context: "onTransactionSent",
             text: internal("onTransactionSent", "6983")},
            {tag: "general internal lower-case hex", err: 0x6AF0, context: "onAddressExistsFilled",
             text: internal("onAddressExistsFilled", "6af0")},
        ]
    }

    function test_parseError(data) {
        if (data.type !== undefined)
            Globals.selectedWalletType = data.type
        compare(Globals.parseError(data.err, data.context), data.text)
    }

    function test_parseErrorLogs() {
        Globals.parseError(0x6985, "onPasswordChanged")
        compare(TSApplication.callsOf("debugLog"), [[TSInfo.DL_Error, "FunctionError: onPasswordChanged - 6985"]])
    }

    function test_appVersion_data() {
        return [
            {tag: "program's own", text: "3.303.2026.0720", version: "3.3.3"},
            {tag: "two-digit minor", text: "4.1205.0.0", version: "4.12.5"},
        ]
    }

    function test_appVersion(data) {
        compare(Globals.parseAppVersion(data.text), data.version)
    }

    function test_versionNumbers_data() {
        return [
            {tag: "digit texts", version: {major: "1", minor: "2", revision: "6"}, number: 1002006, text: "1.2.6"},
            {tag: "numbers", version: {major: 3, minor: 1, revision: 0}, number: 3001000, text: "3.1.0"},
            {tag: "missing", version: null, number: 0, text: "0.0.0"},
            {tag: "undefined", version: undefined, number: 0, text: "0.0.0"},
        ]
    }

    function test_versionNumbers(data) {
        compare(Globals.versionToInt(data.version), data.number)
        compare(Globals.parseVersion(data.version), data.text)
    }

    function test_versionConversions() {
        compare(Globals.intToVersion(1002006), {major: 1, minor: 2, revision: 6})
        compare(Globals.previousVersion({major: 1, minor: 0, revision: 0}), {major: 0, minor: 999, revision: 999})
        compare(Globals.previousVersion({major: 3, minor: 3, revision: 0}), {major: 3, minor: 2, revision: 999})
        compare(Globals.stringToVersion("3.3.3"), {major: "3", minor: "3", revision: "3"})
        // The update page's "as if one release older".
        compare(Globals.parseVersion(Globals.previousVersion(Globals.stringToVersion(Globals.parseAppVersion(Globals.version)))),
                "3.3.2")
    }

    function test_unsupportedCheck_data() {
        const body = "You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version."
        return [
            {tag: "3.2 supported", firmware: {major: 3, minor: 2, revision: 7}},
            {tag: "same major and minor, revisions not compared", firmware: {major: 3, minor: 3, revision: 9}},
            {tag: "older firmware", firmware: {major: 3, minor: 1, revision: 0}, body: body.arg("firmware"),
             id: "Mismatch_3,3,3_3.1.0"},
            {tag: "older major firmware", firmware: {major: 2, minor: 9, revision: 1}, body: body.arg("firmware"),
             id: "Mismatch_3,3,3_2.9.1"},
            {tag: "newer firmware", firmware: {major: 4, minor: 0, revision: 0}, body: body.arg("application"),
             id: "Mismatch_3,3,3_4.0.0"},
            {tag: "newer minor firmware", firmware: {major: 3, minor: 4, revision: 0}, body: body.arg("application"),
             id: "Mismatch_3,3,3_3.4.0"},
        ]
    }

    function test_unsupportedCheck(data) {
        const alert = host.load("alert")
        Globals.selectedDeviceVersion = data.firmware
        Globals.unsupportedCheck()
        if (!data.body) {
            compare(alert.callsOf("show").length, 0)
            return
        }
        compare(alert.callsOf("show").length, 1)
        const config = alert.callsOf("show")[0].args[0]
        compare(config.titleText, "Alert")
        compare(config.bodyText, data.body)
        compare(config.popupId, data.id)
    }
}
