import QtQuick
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// The settings page that exports the program's own data: the five switches
// choose the kinds; "Save to file" has the application build the export on
// a worker and writes it to a ".tsrSettings" file chosen in a save dialog;
// "Generate QRs" hands the same choice to the QR export popup, which builds
// its codes itself. Every export result that arrives while the page exists
// opens its save dialog, whoever asked for it.
Item {
    id: root

    // The export of the last successful result, written when the dialog is
    // accepted.
    property var _byteData: undefined
    // An export asked for and not answered yet; the answer of one that the
    // device's removal ended, still to come and to be dropped; whether the
    // device was pulled out and none is unlocked since.
    property bool _asked: false
    property bool _dropAnswer: false
    property bool _deviceGone: false
    // The save dialog is up for the last result.
    property bool _saving: false
    readonly property string _disconnectedText:
        qsTr("Your Tessaro was disconnected during the export. No settings file was saved.")

    // Opens the save dialog; a test answers in its place.
    property var showSaveDialog: function (dialog) { dialog.open() }

    readonly property alias buttonBar: buttonBar
    readonly property alias fileDialogSaveToFile: fileDialogSaveToFile

    anchors.fill: parent
    anchors.margins: 40

    Column {
        width: parent.width
        spacing: 15

        // Takes a second line where the page is narrower than the question,
        // as a long language's is at a large text zoom.
        MonteText {
            objectName: "question"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Please choose which settings do you wish to export:")
        }
        CustomCheckbox { id: pref; objectName: "pref"; label: qsTr("Preferences"); checked: true }
        CustomCheckbox { id: tokens; objectName: "tokens"; label: qsTr("Custom tokens"); checked: true }
        CustomCheckbox { id: nets; objectName: "nets"; label: qsTr("Custom networks"); checked: true }
        CustomCheckbox { id: shCurs; objectName: "shCurs"; label: qsTr("Shown/Hidden currencies"); checked: true }
        CustomCheckbox { id: wallets; objectName: "wallets"; label: qsTr("View only device"); checked: true }
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20

        readonly property bool noneChosen: !(pref.checked || tokens.checked || nets.checked || shCurs.checked
                                             || wallets.checked)

        function returnDataType() {
            let mask = 0
            if (pref.checked)
                mask |= TSInfo.MDDT_PreferencesData
            if (tokens.checked)
                mask |= TSInfo.MDDT_CustomTokensData
            if (nets.checked)
                mask |= TSInfo.MDDT_CustomNetworksData
            if (shCurs.checked)
                mask |= TSInfo.MDDT_EnabledCurrenciesData
            if (wallets.checked)
                mask |= TSInfo.MDDT_WalletData
            return mask
        }

        PopupStandardButton {
            id: toFile
            objectName: "toFile"
            z: 4
            btnText: qsTr("Save to file")
            iconText: ""
            disabledTooltip: qsTr("Select at leat one setting type to export")
            btnDisabled: buttonBar.noneChosen
            busy: false
            onClicked: {
                // Asked for as the device went, the lock screen still
                // sliding in over the page: nothing of the unlocked program
                // starts.
                if (root._deviceGone) {
                    Globals.tellDeviceDisconnected(root._disconnectedText)
                    return
                }
                root._asked = true
                TSApplication.generateDeviceData(buttonBar.returnDataType())
                toFile.busy = true
            }
        }

        PopupStandardButton {
            id: saveQR
            objectName: "saveQR"
            z: 3
            underlapTarget: toFile
            btnText: qsTr("Generate QRs")
            iconText: ""
            disabledTooltip: qsTr("Select at leat one setting type to export")
            btnDisabled: buttonBar.noneChosen
            onClicked: Globals.popupGeneric("exportSettingsQR", {query: {dataType: buttonBar.returnDataType()}})
        }

        Connections {
            target: TSApplication
            function onDeviceDataFinished(err, data) {
                toFile.busy = false
                if (root._dropAnswer) {
                    root._dropAnswer = false
                    return
                }
                root._asked = false
                if (err === TSInfo.EC_NO_ERROR) {
                    root._byteData = data
                    fileDialogSaveToFile.selectedFile = ""
                    root._saving = true
                    root.showSaveDialog(fileDialogSaveToFile)
                } else {
                    Globals.popupAlert({
                        inverted: false,
                        closable: true,
                        titleText: qsTr("ERROR"),
                        bodyText: qsTr("Error creating export data. (DD %1)").arg(Globals.toHex(err))
                    })
                }
            }
        }

        // The device was pulled out: an export under way ends here, told
        // once, and its answer is dropped; no save dialog comes up over
        // the lock screen.
        Connections {
            target: TSDevices
            function onCurrentRemoved() {
                root._deviceGone = true
                // The save dialog goes with the unlocked program, and what
                // it would have saved with it: the user is told that no
                // file was saved, and a late answer of the dialog saves
                // nothing.
                if (root._saving) {
                    root._saving = false
                    root._byteData = undefined
                    fileDialogSaveToFile.close()
                    Globals.tellDeviceDisconnected(root._disconnectedText)
                    return
                }
                if (!root._asked)
                    return
                root._asked = false
                root._dropAnswer = true
                toFile.busy = false
                Globals.tellDeviceDisconnected(root._disconnectedText)
            }
        }

        Connections {
            target: Globals
            function onIsLocakedChanged() {
                if (!Globals.isLocaked)
                    root._deviceGone = false
            }
        }

        TSQuickFileDialog {
            id: fileDialogSaveToFile
            objectName: "fileDialogSaveToFile"
            title: qsTr("Please choose a file")
            textZoom: Globals.pixelScaleFactor
            fileMode: TSQuickFileDialog.SaveFile
            defaultSuffix: "tsrSettings"
            nameFilters: ["Tessaro Settings (*.tsrSettings)"]
            visible: false
            onRejected: root._saving = false
            onAccepted: {
                if (!root._saving)
                    return
                root._saving = false
                const saved = TSApplication.writeToFile(String(fileDialogSaveToFile.chosenFile), root._byteData)
                Globals.popupAlert({
                    inverted: false,
                    closable: true,
                    titleText: saved ? qsTr("SUCCESS") : qsTr("ERROR"),
                    bodyText: saved ? qsTr("Settings file has been saved.") : qsTr("Saving settings file has failed.")
                })
            }
        }
    }
}
