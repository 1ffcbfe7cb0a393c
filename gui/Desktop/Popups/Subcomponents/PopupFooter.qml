import QtQuick
import com.quennic.tessaro 1.0

// The foot of a popup: a thin line, under it the popup's own buttons in a
// centred row, and under that an optional grey Cancel that cancels the
// popup. The popup sizes its frame by this item's height, which leaves out
// the line and the gap above the row: the popups were laid out against it.
Item {
    id: footer

    property bool bottomCancelButton: false
    property TSPopup popupRoot: null
    property real topOffset: 25
    default property alias contents: row.data

    implicitWidth: parent ? parent.width : 0
    implicitHeight: row.height + (bottomCancelButton ? cancelButton.height + 5 : 0) + topOffset + 5
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    Rectangle {
        id: seperatorLine
        objectName: "seperator"

        anchors.top: parent.top
        anchors.topMargin: footer.topOffset
        anchors.horizontalCenter: parent.horizontalCenter
        width: footer.width
        height: 1
        color: Colors.popupSeperatorColor
    }

    Row {
        id: row
        objectName: "row"

        anchors.top: seperatorLine.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        // Buttons of different heights share one centre line, also those a
        // popup moves in later.
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].anchors.verticalCenter = row.verticalCenter
        }
    }

    PopupStandardButton {
        id: cancelButton
        objectName: "bottomCancelButton"

        iconText: ""
        btnText: qsTr("Cancel")
        bgColor: Colors.buttonGray
        color: Colors.buttonGrayColor
        anchors.top: row.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        visible: footer.bottomCancelButton

        onClicked: {
            if (footer.popupRoot)
                footer.popupRoot.actionCancel()
        }
    }
}
