import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One line of a sort menu: the sort key's name, and on the key in use a
// chevron at the right edge showing the direction. The screen decides what
// a click does and which line is active.
Item {
    id: root

    property alias title: titleTeext.text
    // Size of the title before the text zoom, and the side of the mark.
    property alias fontSize: titleTeext.pixelSize
    property bool active: false
    property bool asc: true
    // "down" is drawn as an upward chevron: an ascending sort points up.
    property string icon: asc ? "down" : "up"
    property color iconColor: Colors.menuMouseHover
    // Greys the title only: hover and clicks stay as they are.
    property bool btnDisabled: false
    // Accepted from callers; the line shows no tooltip.
    property string disabledTooltip: ""

    signal clicked()

    width: parent ? parent.width : 0
    height: 20 * Globals.pixelScaleFactor

    // Tab reaches the line in its open menu; Space or Return choose it.
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.title
    Accessible.checkable: true
    Accessible.checked: root.active
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event))
            root.clicked()
    }

    FocusRing {
        anchors.fill: parent
        radius: 3
        visible: root.activeFocus
    }

    Rectangle {
        id: bgFill
        objectName: "bgFill"
        anchors.fill: parent
        visible: ma.containsMouse
        color: TSApplication.isMobile() ? Colors.transparent : Colors.portfolioItemHovered
        opacity: 0.9
    }

    RowLayout {
        id: line1
        objectName: "line1"
        anchors.fill: parent
        anchors.leftMargin: 15 * Globals.pixelScaleFactor
        anchors.rightMargin: 15 * Globals.pixelScaleFactor
        enabled: !root.btnDisabled

        MonteText {
            id: titleTeext
            objectName: "titleTeext"
            Layout.alignment: Qt.AlignVCenter
            pixelSize: 14
            color: TSApplication.isMobile() ? (enabled ? Colors.whiteMobile : Colors.whiteDisabled)
                                            : !enabled ? Colors.whiteDisabled
                                                       : ma.containsMouse ? Colors.white : Colors.listViewText
        }

        Item {
            Layout.fillWidth: true
        }

        Image {
            id: mark
            objectName: "mark"
            Layout.alignment: Qt.AlignVCenter
            visible: root.active
            // The colour's text starts with "#": the id holds "##".
            source: "image://icons/" + root.icon + "#" + String(root.iconColor)
            sourceSize.width: titleTeext.pixelSize
            sourceSize.height: titleTeext.pixelSize
            Layout.preferredWidth: titleTeext.pixelSize
            Layout.preferredHeight: titleTeext.pixelSize
        }
    }

    MakeClickable {
        id: ma
        objectName: "ma"
        onClicked: root.clicked()
    }
}
