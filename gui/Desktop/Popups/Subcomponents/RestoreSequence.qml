import QtQuick
import com.quennic.tessaro 1.0

// The end of both restore popups: the popup goes, a warning asks whether all
// data on the device may go, a notice that cannot be closed asks the user to
// confirm on the device while it restores, and the device's answer becomes
// the result alert; a restored device is locked again, so the window returns
// to its lock screen before the success alert.
//
// Each restore popup holds one of these, with its own listening flag and
// notice. A sequence listens only from its Restore press until its own
// restore has answered: a cancelled warning ends the listening, and a
// completion of the other popup's kind of restore is not its own, so one
// popup never reports, or hides the shared alert for, another's restore.
Item {
    id: sequence

    visible: false

    // The restore popup that runs the sequence.
    property TSPopup popupRoot: null
    // What the popup's restore reports back as its type: TSInfo.BT_host for
    // the assembled paper parts, TSInfo.BT_microSD for a card backup.
    property int backupType: TSInfo.BT_host
    // The popup's restore call, made once the user has confirmed; it reads
    // its arguments then.
    property var restoreCall: function () {}
    // A Restore press's hook that runs before the popup hides.
    property var beforeStart: function () {}

    property bool restoreDataListening: false
    // The device-action notice (the shared alert) once a restore started.
    property var unclosablePopup: null

    // The Restore button.
    function start() {
        sequence.beforeStart()
        sequence.restoreDataListening = true
        if (sequence.popupRoot)
            sequence.popupRoot.hide(function () { sequence.askToConfirm() }, true)
        else
            sequence.askToConfirm()
    }

    function askToConfirm() {
        let confirmed = false
        Globals.popupConfirm({
            titleText: qsTr("WARNING"),
            bodyText: qsTr("Are you sure you want to restore your device?") + "<br><b>"
                      + qsTr("THIS WILL DELETE ALL DATA ON YOUR TESSARO!") + "</b>",
            sequenced: true,
            confirmCallback: function () {
                confirmed = true
                sequence.beginRestore()
            },
            // Every way the warning goes without a Confirm (Cancel, Escape,
            // the backdrop, the device pulled out, all popups dismissed)
            // starts nothing, so nothing is awaited.
            hiddenCallback: function () {
                if (!confirmed)
                    sequence.restoreDataListening = false
            }
        })
    }

    function beginRestore() {
        const notice = Globals.popupAlert({
            inverted: true,
            closable: false,
            titleText: qsTr("Device action required"),
            bodyText: qsTr("Confirm restoration on your Tessaro.")
        })
        // A registry that had to load the alert first answers nothing; the
        // notice it then shows is the registered one.
        sequence.unclosablePopup = notice ? notice : (Globals.popups["alert"] || null)
        sequence.restoreCall()
    }

    Connections {
        target: TSApplication
        function onRestoreDataFinished(err, device, type) {
            sequence.finished(err, type, device)
        }
    }

    function finished(err, type, device) {
        if (!sequence.restoreDataListening || Number(type) !== Number(sequence.backupType))
            return
        sequence.restoreDataListening = false
        const notice = sequence.unclosablePopup
        if (!notice)
            return
        if (device !== undefined && Globals.endedByRemoval(err, device)) {
            notice.hide(function () {
                Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are missing."))
            }, true)
            return
        }
        if (Number(err) !== Number(TSInfo.EC_NO_ERROR)) {
            notice.hide(function () {
                Globals.popupAlert({
                    titleText: qsTr("ERROR"),
                    bodyText: Globals.parseError(err, "onRestoreDataFinished")
                })
            }, true)
            return
        }
        notice.hide(function () {
            Globals.switchView("locked")
            Globals.popupAlert({
                surviveDisconnect: true,
                titleText: qsTr("SUCCESSFUL RESTORE"),
                bodyText: qsTr("Your Tessaro was successfully restored from the backup.<br><br>Please make sure to <b>use passwords and pins as they were at the point of the backup</b> used for this restore.")
            })
        }, true)
    }
}
