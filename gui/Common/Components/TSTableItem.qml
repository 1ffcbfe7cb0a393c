import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One row of a two-column key and value table: label left and value right
// on one line on the desktop, the label above the value on a phone, at 13
// pixels as the tables' text (11 were drawn 8 high by the smallest window).
Item {
    id: control

    property string tableText: ""
    property string tableValue: ""

    // Asked once: the platform does not change during a run.
    readonly property bool __mobile: TSApplication.isMobile()

    // Implicit, so that a layout may make the cell taller; the row then
    // stays centred and the column at the top.
    implicitHeight: control.__mobile ? mobileColumn.height : desktopRow.height

    RowLayout {
        id: desktopRow
        objectName: "desktopRow"
        visible: !control.__mobile
        spacing: 0
        width: control.width
        height: visible ? implicitHeight : 0
        anchors.verticalCenter: control.verticalCenter

        MonteMedium {
            objectName: "label"
            text: control.tableText
            pixelSize: 13
            color: Colors.amount
            leftPadding: 4
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignCenter
        }

        MonteMedium {
            objectName: "value"
            text: control.tableValue
            pixelSize: 13
            color: Colors.amount
            rightPadding: 4
            Layout.alignment: Qt.AlignRight
        }
    }

    Column {
        id: mobileColumn
        objectName: "mobileColumn"
        visible: control.__mobile
        spacing: 5
        width: control.width

        MonteMedium {
            objectName: "mobileLabel"
            text: control.tableText
            pixelSize: 13
            color: Colors.network
        }

        MonteMedium {
            objectName: "mobileValue"
            text: control.tableValue
            pixelSize: 13
            color: Colors.amount
        }
    }
}
