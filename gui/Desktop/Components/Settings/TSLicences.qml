import QtQuick
import com.quennic.tessaro 1.0

// The settings page of the open-source licences: the text in a scroll
// view that takes the keyboard focus as soon as the page exists and steps
// by the arrow and page keys. The text element is as tall as its text, so
// the mouse reaches all of it wherever it is shown.
Item {
    id: root

    function init() {
        mainBody.forceActiveFocus()
        return mainBody
    }

    anchors.fill: parent
    anchors.margins: 10
    KeyNavigation.down: init()
    KeyNavigation.up: init()
    KeyNavigation.right: init()

    TSScrollView {
        id: mainBody
        objectName: "mainBody"
        // A Tab stop of its own, with a ring while it has the keys that
        // scroll it, read as the document it shows.
        activeFocusOnTab: true
        Accessible.role: Accessible.Document
        Accessible.name: qsTr("OSS licenses")
        Accessible.focusable: true
        width: root.width
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        contentWidth: root.width - eulaText.anchors.margins
        contentHeight: eulaText.implicitHeight

        // The view steps Up and Down by itself as well, so one press moves
        // two steps; Page Up and Down move one.
        Keys.onUpPressed: mainBody.ScrollBar.vertical.decrease()
        Keys.onDownPressed: mainBody.ScrollBar.vertical.increase()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageDown)
                mainBody.ScrollBar.vertical.increase()
            if (event.key === Qt.Key_PageUp)
                mainBody.ScrollBar.vertical.decrease()
        }

        FocusRing {
            parent: root
            anchors.fill: parent
            anchors.margins: -2
            radius: 4
            visible: mainBody.activeFocus
        }

        TSTextEdit {
            id: eulaText
            objectName: "eulaText"
            width: mainBody.contentWidth
            anchors.margins: 10
            font.pixelSize: Globals.textPixelSize(12)
            color: Colors.white
            wrapMode: Text.WordWrap
            readOnly: true
            selectByMouse: true
            text: Globals.licenses
        }
    }
}
