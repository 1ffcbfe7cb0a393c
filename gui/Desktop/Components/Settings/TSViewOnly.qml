import QtQuick
import com.quennic.tessaro 1.0

// The settings page of view-only mode: what a view-only device is and what
// it can do, and the buttons that create or update the software copy of the
// unlocked device (always the one named "deviceSnapShot") and remove it.
// Creation runs in the background and Globals reports it; removal is a
// call that returns at once, reported 500 ms later, while the lock screen
// leaves device changes alone. The page keeps no state but that report.
Item {
    id: root

    anchors.fill: parent
    anchors.margins: 40

    MonteText {
        id: infoText
        objectName: "infoText"
        width: parent.width
        color: Colors.white
        pixelSize: 14
        textFormat: Text.RichText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTr("Create, update or remove Tessaro View only device.<br><br>This option will allow you to see all your crypto currency wallets without connecting the actual Tessaro device (with limited functionality - see below).<br><br>This will only copy public wallet addresses. Private keys will remain safely on your Tessaro device.")
              + " <a style=\"color: " + String(Colors.highlightText) + "\" href='" + MakerConfig.viewOnlyPage + "'>"
              + qsTr("Read more") + "</a>"
        onLinkActivated: function (link) { Globals.openLink(link) }

        MouseArea {
            objectName: "infoCursor"
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: infoText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    TSScrollView {
        id: sv
        objectName: "sv"
        anchors.top: infoText.bottom
        anchors.topMargin: 40
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 25
        width: parent.width
        clip: true
        focus: true

        // Room for the scroll bar while the table is taller than the view.
        readonly property bool overflowing: featureList.height > sv.height

        Column {
            id: featureList
            objectName: "featureList"
            width: sv.overflowing ? root.width - 20 : root.width
            spacing: 9

            MonteText {
                objectName: "featuresHeading"
                width: parent.width
                bold: true
                color: Colors.white
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTr("View only mode features:")
            }

            Feature { id: itm1; objectName: "itm1"; title: qsTr("Portfolio"); status: qsTr("Available"); yes: true; iconColor: Colors.green }
            Separator {}
            Feature { id: itm2; objectName: "itm2"; title: qsTr("Send"); status: qsTr("Unavailable"); yes: false; iconColor: Colors.red }
            Separator {}
            Feature { id: itm3; objectName: "itm3"; title: qsTr("Receive"); status: qsTr("Available"); yes: true; iconColor: Colors.green }
            Separator {}
            Feature { id: itm4; objectName: "itm4"; title: qsTr("Buy"); status: qsTr("Available"); yes: true; iconColor: Colors.green }
            Separator {}
            Feature { id: itm5; objectName: "itm5"; title: qsTr("Exchange"); status: qsTr("Unavailable"); yes: false; iconColor: Colors.red }
            Separator {}
            Feature { id: itm8; objectName: "itm8"; title: qsTr("My NFTs"); status: qsTr("View only"); yes: true; iconColor: Colors.yellow }
            Separator {}
            Feature { id: itm6; objectName: "itm6"; title: qsTr("Add wallet"); status: qsTr("Unavailable"); yes: false; iconColor: Colors.red }
            Separator {}
            Feature { id: itm7; objectName: "itm7"; title: qsTr("WalletConnect"); status: qsTr("Unavailable"); yes: false; iconColor: Colors.red }
            Separator {}
        }
    }

    component Separator: Rectangle {
        width: featureList.width
        height: 1
        color: Colors.graphLine
    }

    component Feature: Item {
        id: feature
        property string title: ""
        property string status: ""
        property bool yes: false
        property color iconColor: Colors.green

        width: featureList.width
        height: 33

        MonteText {
            objectName: "title"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            pixelSize: 16
            color: Colors.amount
            textFormat: Text.RichText
            text: feature.title + ":"
        }

        Image {
            id: icon
            objectName: "icon"
            anchors.right: parent.right
            anchors.rightMargin: 0
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            sourceSize.width: 22
            sourceSize.height: 22
            opacity: 0.8
            source: "image://icons/" + (feature.yes ? "yes" : "no") + "#" + String(feature.iconColor)
        }

        MonteText {
            objectName: "status"
            anchors.right: icon.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            pixelSize: 16
            color: Colors.amount
            textFormat: Text.PlainText
            text: feature.status
        }
    }

    // The next turn of the event loop, once the widths have settled.
    Debounce {
        id: restacker
        objectName: "restacker"
        interval: 0
        onOutput: buttonBar.restack()
    }

    // The two buttons read as one pill where the page holds them side by
    // side; where it does not (a long language at a large text zoom), the
    // removal stands under the creation, each whole.
    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0
        // Set once the widths have settled, not bound: the removal's width
        // follows whether it is tucked under the creation, which follows
        // this. The pill's width is the same either way: the tucked part
        // lies under the creation.
        property bool stacked: false
        height: stacked ? deleteSnapshot.y + deleteSnapshot.height : crateSnapshot.height
        width: childrenRect.width

        function restack() {
            const tucked = deleteSnapshot.underlapTarget === undefined ? 0 : 2 * deleteSnapshot.radius
            stacked = crateSnapshot.visible && deleteSnapshot.visible
                && crateSnapshot.width + deleteSnapshot.width - tucked > root.width
            // Freed from the creation's edge, the removal would keep the
            // place it had beside it.
            if (stacked)
                deleteSnapshot.x = 0
        }

        Component.onCompleted: restacker.input()

        Connections {
            target: root
            function onWidthChanged() { restacker.input() }
        }

        PopupStandardButton {
            id: crateSnapshot
            objectName: "crateSnapshot"
            property bool exists: Globals.viewOnlyDeviceID !== -1
            z: 2
            visible: !Globals.isViewOnlyMode
            onVisibleChanged: restacker.input()
            onWidthChanged: restacker.input()
            busy: false
            iconText: ""
            btnText: exists ? qsTr("Update View only device") : qsTr("Create View only device")
            onClicked: {
                Globals.popupGeneric("newGlobalPin", {
                    closable: true,
                    sequenced: false,
                    query: {oldPasswordEmpty: true, deviceId: Globals.selectedDeviceID, isForReadOnly: true},
                    titleText: qsTr("New password"),
                    bodyText: qsTr("Enter your new password for View only device. This password will be used to unlock your View only device."),
                    confirmCallback: function (password, passedQuery) {
                        Globals.createViewOnlyCopy("deviceSnapShot", password)
                    }
                })
            }
        }

        PopupStandardButton {
            id: deleteSnapshot
            objectName: "deleteSnapshot"
            z: 1
            visible: Globals.viewOnlyDeviceID !== -1
            onVisibleChanged: restacker.input()
            onWidthChanged: restacker.input()
            busy: false
            iconText: ""
            bgColor: Colors.red
            btnText: qsTr("Remove View only device")
            underlapTarget: crateSnapshot.visible && !buttonBar.stacked ? crateSnapshot : undefined
            y: buttonBar.stacked ? crateSnapshot.height + 10 : 0

            function showResult(err) {
                if (err !== TSInfo.EC_NO_ERROR) {
                    Globals.popupAlert({
                        inverted: false,
                        closable: true,
                        titleText: qsTr("Error"),
                        bodyText: qsTr("Error removing View only device. Error code: %1").arg(Number(err).toString(16))
                    })
                } else {
                    Globals.popupAlert({
                        inverted: false,
                        closable: true,
                        titleText: qsTr("Device removed"),
                        bodyText: qsTr("View only device was removed.")
                    })
                    Globals.viewOnlyDeviceID = -1
                }
                Globals.temporaryDisableDeviceInit = false
            }

            onClicked: {
                Globals.popupConfirm({
                    titleText: qsTr("WARNING"),
                    bodyText: qsTr("You are sure you want to remove View only device?"),
                    timedConfirm: false,
                    confirmCallback: function () {
                        Globals.temporaryDisableDeviceInit = true
                        remVOdevice.err = TSDevices.removeViewOnly(Globals.viewOnlyDeviceID)
                        remVOdevice.pending = true
                        remVOdevice.input()
                    }
                })
            }

            Debounce {
                id: remVOdevice
                objectName: "remVOdevice"
                property int err: TSInfo.EC_NO_ERROR
                // A report is due; it is given even when the page goes first.
                property bool pending: false
                interval: 500
                onOutput: {
                    remVOdevice.pending = false
                    deleteSnapshot.showResult(remVOdevice.err)
                }
            }
        }
    }

    // Another settings page chosen within the 500 ms: the removal is reported
    // now, and the lock screen is told to watch devices again. Left pending,
    // it would ignore every device plugged or unplugged for the rest of the
    // run.
    Component.onDestruction: {
        if (!remVOdevice.pending)
            return
        remVOdevice.pending = false
        deleteSnapshot.showResult(remVOdevice.err)
    }
}
