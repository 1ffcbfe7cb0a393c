import QtQuick
import com.quennic.tessaro 1.0
import "TransactionRules.js" as Rules

// The marks at the right of a side-panel row, before its date: the status
// glyph of an unfinished transaction and the rocket of one that can be sped
// up, each with its tooltip. The glyph only shows; a click on it reaches
// the row. The rocket asks for the speed-up and leaves the row as it is.
Item {
    id: marks

    property var modelData: null
    property var env
    // The row's height: the glyph stands as high as its line.
    property real lineHeight: 33 * Globals.pixelScaleFactor

    signal speedUpClicked()

    readonly property int status: modelData && modelData.status !== undefined ? Number(modelData.status) : 0
    readonly property bool canSpeedup: !!(modelData && modelData.canSpeedup)

    width: statusTitle.width + (speedup.visible ? 5 * Globals.pixelScaleFactor + speedup.width : 0)
    height: lineHeight

    Text {
        id: statusTitle
        objectName: "statusGlyph"
        anchors.right: speedup.visible ? speedup.left : parent.right
        anchors.rightMargin: speedup.visible ? 5 * Globals.pixelScaleFactor : 0
        height: parent.height
        visible: marks.status !== Rules.TS.Finished
        // A hidden glyph takes no room by showing nothing: a width bound to
        // the implicit width is a loop Qt reports when the layout changes.
        text: marks.status !== Rules.TS.Finished ? Rules.statusGlyph(marks.env, marks.status, Style.faRegular.name) : ""
        textFormat: Text.RichText
        font.family: Style.faSolid.name
        font.bold: true
        font.pixelSize: 14 * Globals.pixelScaleFactor
        color: Colors.red
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter

        MakeClickable {
            id: pendingArea
            objectName: "statusHover"
            anchors.margins: -5
            // Hover for the tooltip only: every click goes on to the row.
            onPressed: function (mouse) { mouse.accepted = false }
        }

        // Each hint is made while the pointer is over its mark: a list makes
        // these marks for every row it shows, and two hints (each a popup)
        // were a good part of a row's making.
        Loader {
            active: pendingArea.containsMouse
            sourceComponent: TSTooltip {
                objectName: "statusTooltip"
                anchorTo: statusTitle
                direction: topDirection
                context: marks.status === Rules.TS.Rejected ? qsTr("Transaction was rejected")
                                                            : qsTr("Transaction is pending")
                showCondition: pendingArea.containsMouse && statusTitle.visible
            }
        }
    }

    Image {
        id: speedup
        objectName: "speedupIcon"
        property color iconColor: speedupArea.containsMouse ? Colors.white : Colors.speedupIconColor
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: marks.canSpeedup
        source: Rules.iconSource("raketa", iconColor)
        sourceSize.width: Math.trunc(18 * Globals.pixelScaleFactor)
        sourceSize.height: Math.trunc(18 * Globals.pixelScaleFactor)

        MakeClickable {
            id: speedupArea
            objectName: "speedupArea"
            anchors.margins: -10
            propagateComposedEvents: false
            onClicked: marks.speedUpClicked()
        }

        Loader {
            active: speedupArea.containsMouse
            sourceComponent: TSTooltip {
                anchorTo: speedup
                direction: topDirection
                context: qsTr("Speed the transaction up by paying higher fees")
                showCondition: speedupArea.containsMouse && speedup.visible
            }
        }
    }
}
