import QtQuick
import com.quennic.tessaro 1.0

// The settings page that shows the running application's version and asks
// the update server for a newer one. The answer comes later as
// TSApplication's updateChecked, which the unlocked screen turns into
// popups; the flag set here makes it also say "up to date". With Alt held
// the check reports the version just below the running one, so the server
// offers the current release again. A build without an update server says
// so and starts no check.
Item {
    id: root

    anchors.fill: parent
    anchors.margins: 40

    Column {
        width: root.width
        spacing: 10

        MonteText {
            objectName: "versionLine"
            width: parent.width
            color: Colors.amount
            pixelSize: 16
            // Plain: rich text keeps the line of a wider page once the page
            // narrows, as a larger text zoom's menu makes it.
            textFormat: Text.PlainText
            text: qsTr("Current application version: %1").arg(Globals.parseAppVersion(Globals.version))
        }

        TSButtonNew {
            objectName: "checkButton"
            title: qsTr("Check for software update")
            bgColor: Colors.menuMouseHover
            useFixedMinWidth: true
            // No guard: every click starts a check of its own.
            onButtonClicked: {
                if (!TSApplication.updateServiceConfigured) {
                    Globals.alertNoUpdateService()
                    return
                }
                Globals.showUpToDateOnSoftwareUpdateCheck = true
                if (TSApplication.keyboardModifiers() & Qt.AltModifier) {
                    const below = Globals.previousVersion(Globals.stringToVersion(Globals.parseAppVersion(Globals.version)))
                    TSApplication.updateCheck(TSInfo.UC_app, below)
                } else {
                    TSApplication.updateCheck(TSInfo.UC_app)
                }
            }
        }
    }
}
