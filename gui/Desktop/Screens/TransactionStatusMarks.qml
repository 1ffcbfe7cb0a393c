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

    width: glyphHolder.width + (speedHolder.active ? 5 * Globals.pixelScaleFactor + speedHolder.width : 0)
    height: lineHeight

    // Each mark is made only for a row that shows it: most rows are
    // finished and cannot be sped up, and a list makes these marks for
    // every row it shows.
    Loader {
        id: glyphHolder
        anchors.right: speedHolder.active ? speedHolder.left : parent.right
        anchors.rightMargin: speedHolder.active ? 5 * Globals.pixelScaleFactor : 0
        anchors.verticalCenter: parent.verticalCenter
        active: marks.status !== Rules.TS.Finished
        sourceComponent: Component {
            Text {
                id: statusTitle
                objectName: "statusGlyph"
                height: marks.lineHeight
                text: Rules.statusGlyph(marks.env, marks.status, Style.faRegular.name)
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

                // Each hint is made while the pointer is over its mark: a hint
                // is a popup of its own.
                Loader {
                    active: pendingArea.containsMouse
                    sourceComponent: TSTooltip {
                        objectName: "statusTooltip"
                        anchorTo: statusTitle
                        direction: topDirection
                        context: marks.status === Rules.TS.Rejected ? qsTr("Transaction was rejected")
                                                                    : qsTr("Transaction is pending")
                        showCondition: pendingArea.containsMouse
                    }
                }
            }
        }
    }

    Loader {
        id: speedHolder
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: marks.canSpeedup
        sourceComponent: Component {
            Image {
                id: speedup
                objectName: "speedupIcon"
                property color iconColor: speedupArea.containsMouse ? Colors.white : Colors.speedupIconColor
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
                        showCondition: speedupArea.containsMouse
                    }
                }
            }
        }
    }
}
