import QtQuick
import com.quennic.tessaro 1.0

// Asks how an existing wallet comes onto the device: its own key imported
// (answer 0) or its funds moved to a key the device made (answer 1). It
// starts nothing: the answer goes to the opener's confirm callback. The
// base accepts one answer per opening, so a second press does nothing.
TSPopup {
    id: popup
    popupWidth: 800

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Import")
        inverted: popup.inverted
        seperator: false
    }

    Grid {
        id: choices
        objectName: "choices"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: 740
        columns: 2
        columnSpacing: 50
        rowSpacing: 10
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        readonly property real cellWidth: (width - columnSpacing) / 2

        SecurityIndicator {
            objectName: "rawIndicator"
            text: qsTr("Raw import")
            secure: false
        }

        SecurityIndicator {
            objectName: "transferIndicator"
            text: qsTr("Transfer import")
            secure: true
        }

        MonteText {
            objectName: "rawText"
            width: choices.cellWidth
            color: Colors.white
            pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.")
        }

        MonteText {
            objectName: "transferText"
            width: choices.cellWidth
            color: Colors.white
            pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Tessaro. ")
        }

        TSButtonMultipleChoiceWindow {
            objectName: "importButton"
            btnText: qsTr("IMPORT")
            onClicked: popup.actionConfirm(0)
        }

        TSButtonMultipleChoiceWindow {
            objectName: "transferButton"
            btnText: qsTr("TRANSFER")
            onClicked: popup.actionConfirm(1)
        }
    }

    Rectangle {
        objectName: "columnSeparator"
        width: 1
        height: choices.height
        anchors.top: choices.top
        anchors.horizontalCenter: choices.horizontalCenter
        color: Colors.popupSeperatorColor
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: popup
        anchors.top: choices.bottom
        anchors.topMargin: 20

        PopupStandardButton {
            objectName: "cancelButton"
            btnText: qsTr("Cancel")
            iconText: ""
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            onClicked: popup.actionCancel()
        }
    }
}
