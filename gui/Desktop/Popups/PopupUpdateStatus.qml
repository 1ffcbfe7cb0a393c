import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// Follows the download of a new installer: the bar fills with
// TSApplication's progress reports; the report of a complete transfer
// switches to "Preparing update..." while the application checks the
// installer and hands it to the desktop, and after unpackDelayMs more
// "Confirm" lets the user close the application so the installer can
// replace it. "Cancel" stops the download at any time and only hides the
// popup: the opener learns of the abort from TSApplication's updateError.
//
// Every change of visibility starts over, so reports that came before the
// popup was up, and a wait that ran when it was hidden, count for nothing.
TSPopup {
    id: popup

    property bool updateDownloaded: false
    property real updateProgress: 0
    property bool updateDelayDone: false
    // The wait between the complete transfer and "Confirm".
    property int unpackDelayMs: 10000

    readonly property string statusText: !updateDownloaded
                                         ? qsTr("Downloading update...")
                                         : !updateDelayDone
                                           ? qsTr("Preparing update...")
                                           : qsTr("The application is ready to update. Click Confirm to close the application.")

    function resetProgress() {
        unpackTimer.stop()
        popup.updateDownloaded = false
        popup.updateProgress = 0
        popup.updateDelayDone = false
    }

    onVisibleChanged: resetProgress()

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Update in progress")
        inverted: popup.inverted
    }

    MonteText {
        id: body
        objectName: "body"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 1.2
        text: popup.statusText
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Colors.white
        pixelSize: 15
        onLinkActivated: link => Globals.openLink(link)
    }

    T.ProgressBar {
        id: progress
        objectName: "progress"
        anchors.top: body.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        height: 30
        from: 0
        to: 1
        // Before the size is known (-1) and for 0 / 0 the bar stays empty.
        value: isNaN(popup.updateProgress) ? 0 : popup.updateProgress

        background: Rectangle {
            objectName: "track"
            x: 0
            y: 0
            width: progress.width
            height: 25
            radius: 15 * Colors.radiusMultiplier
            color: Colors.scrollBar
        }

        contentItem: Item {
            Rectangle {
                objectName: "fill"
                x: 0
                y: 0
                width: progress.position * progress.width
                height: 25
                radius: 15 * Colors.radiusMultiplier
                color: Colors.green
            }
        }
    }

    Timer {
        id: unpackTimer
        objectName: "unpackTimer"
        interval: popup.unpackDelayMs
        repeat: false
        onTriggered: popup.updateDelayDone = true
    }

    Connections {
        target: TSApplication
        function onDownloadPart(received, total) {
            popup.updateProgress = Number(received) / Number(total)
            if (Number(received) === Number(total)) {
                popup.updateDownloaded = true
                // Started once: further complete reports do not prolong it.
                if (!unpackTimer.running)
                    unpackTimer.start()
            }
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: progress.bottom
        anchors.topMargin: 50

        PopupStandardButtonWithCancel {
            id: buttons
            objectName: "buttons"
            popupRoot: popup
            btnText: popup.okButtonText
            visible: !popup.noButtons
            btnDisabled: !popup.updateDelayDone
            cancelTrigger: false

            Component.onCompleted: popup.onReturn = function () { buttons.forceClick() }

            onClicked: popup.actionConfirm()
            onCancelled: {
                TSApplication.cancelUpdate()
                popup.hide()
            }
        }
    }
}
