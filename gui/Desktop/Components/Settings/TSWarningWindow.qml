import QtQuick
import com.quennic.tessaro 1.0

// The settings page shown in place of the custom network and token pages
// while advanced mode is off: it says why and leads to the preferences,
// whose "Advanced mode:" switch turns it on.
Item {
    id: root

    anchors.fill: parent
    anchors.margins: 40

    Column {
        width: root.width
        spacing: 10

        MonteText {
            objectName: "warningText"
            width: parent.width
            color: Colors.amount
            pixelSize: 16
            textFormat: Text.RichText
            text: qsTr("You must enable Advanced mode to use this feature.")
        }

        TSButtonNew {
            objectName: "preferencesButton"
            title: qsTr("Open Preferences")
            bgColor: Colors.menuMouseHover
            hoverBGColor: Colors.menuMouseHover
            useFixedMinWidth: true
            onButtonClicked: {
                Globals.switchView("settings")
                Globals.showSettings(Settings.DialogType.Preferences)
            }
        }
    }
}
