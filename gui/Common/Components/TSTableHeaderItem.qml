import QtQuick
import com.quennic.tessaro 1.0

// A sortable column heading: the title and, on the sort column, an arrow
// for the direction. It sorts nothing; its user keeps the key and the
// direction and answers clicked() by feeding back active and asc.
//
// Given a `keyName` (its title, where a click sorts), the heading is a Tab
// stop with a ring about the title and the arrow, read as a column header
// of that name, and Space or Return sorts as a click does.
Row {
    id: control

    property alias title: titleText.text
    property bool asc: true
    property color iconColor: Colors.white
    // The icon set names its chevrons the other way round: "down" points up.
    property string icon: control.asc ? "down" : "up"
    property bool active: false
    property int textAlign: Text.AlignLeft
    property string keyName: ""

    signal clicked()

    spacing: 5

    activeFocusOnTab: control.keyName !== ""
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: control.keyName
    Accessible.ignored: control.keyName === ""
    Accessible.focusable: control.keyName !== ""
    Accessible.onPressAction: {
        if (control.keyName !== "" && control.enabled)
            control.clicked()
    }
    Keys.onPressed: function (event) {
        if (control.keyName !== "" && Globals.takePressKey(event) && control.enabled)
            control.clicked()
    }

    // Pushes the title and the arrow right or to the middle. The row skips a
    // zero-width child with its spacing, yet inserts the spacing again after
    // the title while the arrow shows; the placement users see depends on
    // exactly this, so the width is neither clamped nor rounded.
    Item {
        id: spacer
        objectName: "spacer"
        height: 1
        width: neededWidth()

        function neededWidth() {
            if (control.textAlign !== Text.AlignHCenter && control.textAlign !== Text.AlignRight)
                return 0
            const free = control.width - titleText.width - arrow.width - control.spacing
            return control.textAlign === Text.AlignHCenter ? free / 2 : free
        }
    }

    MonteText {
        id: titleText
        objectName: "title"
        pixelSize: 13
        color: control.active ? Colors.amount : Colors.listViewText
        horizontalAlignment: control.textAlign

        MakeClickable {
            objectName: "titleArea"
            anchors.margins: -5
            onClicked: control.clicked()
        }

        // The title's child, so that the row does not place it: about the
        // title and, where it shows, the arrow after it.
        FocusRing {
            x: -4
            y: -3
            width: (arrow.visible ? arrow.x + arrow.width : titleText.x + titleText.width) - titleText.x + 8
            height: titleText.height + 6
            radius: 4
            visible: control.activeFocus
        }
    }

    Image {
        id: arrow
        objectName: "arrow"
        visible: control.active
        // The arrow stays the title's nominal size at every text zoom.
        width: visible ? titleText.pixelSize : 0
        height: titleText.pixelSize
        sourceSize.width: titleText.pixelSize
        sourceSize.height: titleText.pixelSize
        source: "image://icons/" + control.icon + "#" + String(control.iconColor)

        MakeClickable {
            objectName: "arrowArea"
            anchors.margins: -5
            onClicked: control.clicked()
        }
    }
}
