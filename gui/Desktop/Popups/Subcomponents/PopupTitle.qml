import QtQuick
import com.quennic.tessaro 1.0

// The heading at the top of a popup: the title, centred and wrapped, with an
// optional picture in front of it and a spinner beside it, and a thin line
// under it. Names from outside are plain text unless the popup asks for rich
// text (and then filters them itself).
Item {
    id: root

    property bool inverted: false
    property bool seperator: true
    property string titleText: ""
    property bool rich: false
    property color normalColor: Colors.highlightText
    property color seperatorColor: Colors.popupSeperatorColor
    property color invertedColor: Colors.highlightText
    property string imageSource: ""
    property int size: 36
    // Some popups still hand a limit in; the width alone decides the wrap.
    property var maxWidth: width / 2
    property real imageHeight: 0
    property real imageWidth: 0
    property bool busy: false
    property alias busyColor: control.busyColor
    // Whether the popup it stands in is named by it, for a screen reader; a
    // heading of a printed sheet is not.
    property bool namesPopup: true
    // The name a reader gives a heading that is a picture alone (a logo).
    property string accessibleTitle: ""

    Component.onCompleted: {
        if (!root.namesPopup)
            return
        for (let up = root.parent; up; up = up.parent) {
            if (up._isTSPopup === true) {
                up._headingText = Qt.binding(function () {
                    if (root.accessibleTitle !== "")
                        return root.accessibleTitle
                    return root.rich ? Globals.readerText(root.titleText) : root.titleText
                })
                return
            }
        }
    }

    implicitWidth: parent ? parent.width : 0
    // The line and its gap count while the line is hidden, so that content
    // hanging from the heading's bottom does not jump when a popup drops it.
    implicitHeight: titleBody.height + 1 + Globals.popUpBlockMargin

    Item {
        id: titleBody
        objectName: "titleBody"

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: image.visible ? title.width + image.width + middleSeperator.width : title.width
        // With a picture the row is one 30-pixel line high, whatever the
        // picture's and the title's heights, as the WalletConnect banner
        // (a picture with no title) expects.
        height: image.visible ? middleSeperator.height : title.height

        Image {
            id: image
            objectName: "image"

            visible: root.imageSource !== ""
            source: root.imageSource
            anchors.right: middleSeperator.left
            anchors.verticalCenter: parent.verticalCenter
            smooth: true
            mipmap: true
            height: root.imageHeight !== 0 ? root.imageHeight : title.height
            // Until the picture has a size this is not a number, which an
            // item's width refuses: the picture then takes no room.
            width: root.imageWidth !== 0 ? root.imageWidth : title.height * (sourceSize.width / sourceSize.height)
        }

        MonteText {
            id: middleSeperator
            objectName: "middleSeperator"

            text: ""
            pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            color: title.color
            anchors.right: title.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2
            width: contentWidth * 2
            height: contentHeight
            visible: image.visible
        }

        MonteText {
            id: title
            objectName: "title"

            text: root.titleText
            pixelSize: root.size
            color: root.inverted ? root.invertedColor : root.normalColor
            textFormat: root.rich ? Text.RichText : Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // A short title keeps its own width; a long one wraps within
            // what the picture leaves of the heading.
            width: root.width - root.imageWidth < implicitWidth ? root.width - root.imageWidth : implicitWidth
            height: contentHeight
        }
    }

    // Beside the row, so that the title does not move when it spins.
    TSBusyIndicator {
        id: control
        objectName: "busyIndicator"

        size: 48
        anchors.left: titleBody.right
        anchors.leftMargin: 10
        anchors.verticalCenter: titleBody.verticalCenter
        isBusy: root.busy
        visible: root.busy
    }

    Rectangle {
        id: seperatorLine
        objectName: "seperator"

        anchors.top: titleBody.bottom
        anchors.topMargin: Globals.popUpBlockMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        height: 1
        color: root.seperatorColor
        visible: root.seperator
    }
}
