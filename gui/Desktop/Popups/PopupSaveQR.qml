import QtQuick
import com.quennic.tessaro 1.0

// Where the pages of a paper backup go: to a printer ("Print", offered only
// when the system had a printer when the popup was built) or into picture
// files ("Image(s)", after a name prompt). The opener's confirmCallback
// gets (false) for printing and (true, name) for files, the name never
// empty; Cancel, and a cancelled name prompt, tell the opener nothing. The
// inactivity lock waits while the popup is up, so that the device is not
// locked under a backup the user is still setting out.
TSPopup {
    id: root

    popupWidth: 800

    function initPopup() {
        TSApplication.suspendInactiveTimeout(true)
    }

    function beforeHide() {
        TSApplication.suspendInactiveTimeout(false)
        return true
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Backup your Tessaro")
        inverted: root.inverted
    }

    Item {
        id: main
        objectName: "main"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        height: question.height

        MonteText {
            id: question
            objectName: "question"
            width: parent.width
            textFormat: Text.RichText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Colors.white
            text: qsTr("Where do you want to store generated QR codes?<br><br><font color=\"%1\">Warning: any existing files will be overwritten!").arg(Colors.red)
        }
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: root
        anchors.top: main.bottom
        anchors.topMargin: 0
        anchors.horizontalCenter: parent.horizontalCenter
        bottomCancelButton: false

        Item {
            id: buttons
            objectName: "buttons"
            width: childrenRect.width
            height: childrenRect.height

            PopupStandardButton {
                id: close
                objectName: "printButton"
                z: 2
                btnText: qsTr("Print")
                iconText: ""
                // Asked once: the system announces no printer coming or going.
                visible: TSApplication.printerAvailable()
                onClicked: root.hide(function () { root.actionConfirm(false) }, true)
            }

            PopupStandardButton {
                id: importImageButton
                objectName: "imageButton"
                z: 1
                btnText: qsTr("Image(s)")
                iconText: ""
                underlapTarget: close.visible ? close : undefined
                onClicked: root.hide(function () {
                    Globals.popupInput({
                        titleText: qsTr("Backup name"),
                        queryString: "TessaroBackup",
                        bodyText: qsTr("Please pick a name for your backup"),
                        confirmCallback: function (backupName) {
                            const name = backupName === "" ? "TessaroBackup" : backupName
                            root.actionConfirm(true, name)
                        }
                    })
                }, true)
            }

            PopupStandardButton {
                id: cancel
                objectName: "cancelButton"
                z: 0
                btnText: qsTr("Cancel")
                iconText: ""
                underlapTarget: importImageButton
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                onClicked: root.actionCancel()
            }
        }
    }
}
