import QtQuick
import com.quennic.tessaro 1.0

// A sortable column heading: the title and, on the sort column, an arrow
// for the direction. It sorts nothing; its user keeps the key and the
// direction and answers clicked() by feeding back active and asc.
Row {
    id: control

    property alias title: titleText.text
    property bool asc: true
    property color iconColor: Colors.white
    // The icon set names its chevrons the other way round: "down" points up.
    property string icon: control.asc ? "down" : "up"
    property bool active: false
    property int textAlign: Text.AlignLeft

    signal clicked()

    spacing: 5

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
