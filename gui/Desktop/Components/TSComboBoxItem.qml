import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One row of a drop-down list: a main text, an accent mark after it and a
// second text at the right end. A click asks the target box to close its
// list and then to select, with the box's own index: the row knows no
// position of its own. "AN ITEM" marks a text that was never set.
Rectangle {
    id: root

    property alias text: liText.text
    property alias text2: liText2.text
    property alias icon: mark.text
    property string cosmeticSelectedText: root.text
    property var targetComboBox: root.parent
    property string fgColor: ""
    property string fgColor2: ""
    property string bgColor: ""
    property string bgColorHover: ""
    property bool clickable: true
    property var textAlignment: root.targetComboBox && root.targetComboBox.hcenterListItems
                                ? Text.AlignHCenter : Text.AlignLeft
    property real pixelSize: (root.targetComboBox ? root.targetComboBox.pointSize : 0) * Globals.pixelScaleFactor
    property bool rich: true
    property int elide: Text.ElideNone
    property bool showToolTip: false
    property string toolTipText: ""
    property real maxWitdh: 0

    readonly property real __margin: Math.max(15, root.targetComboBox && root.targetComboBox.radius
                                                  ? root.targetComboBox.radius : 0)
    readonly property int __format: root.rich ? Text.RichText : Text.PlainText

    width: parent ? parent.width : 0
    height: liText.contentHeight + 2
    color: delegateMouseArea.containsMouse ? root.bgColorHover : root.bgColor

    RowLayout {
        id: rowLine
        objectName: "rowLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.__margin
        anchors.rightMargin: root.__margin
        spacing: mark.visible ? 17 : 4

        MonteText {
            id: liText
            objectName: "liText"
            text: "AN ITEM"
            textFormat: root.__format
            pixelSize: root.pixelSize
            horizontalAlignment: root.textAlignment
            color: root.fgColor
            elide: root.elide
            Layout.preferredWidth: root.maxWitdh !== 0
                                   ? (liText2.visible ? root.maxWitdh / 2 : root.maxWitdh) - root.__margin
                                   : contentWidth

            Text {
                id: mark
                objectName: "icon"
                text: "AN ITEM"
                textFormat: root.__format
                font.pixelSize: 14 * Globals.pixelScaleFactor
                font.capitalization: Font.AllUppercase
                horizontalAlignment: Text.AlignLeft
                anchors.top: liText.top
                anchors.left: liText.right
                anchors.leftMargin: 5
                color: Colors.accent
                elide: root.elide
                visible: text !== "AN ITEM"
            }
        }

        Item {
            Layout.fillWidth: true
        }

        MonteText {
            id: liText2
            objectName: "liText2"
            text: "AN ITEM"
            textFormat: root.__format
            // 13 pixels, beside the first line's 14: 11 were drawn 8 high
            // by the smallest window.
            pixelSize: 13
            font.capitalization: Font.AllUppercase
            horizontalAlignment: Text.AlignLeft
            color: root.fgColor2 !== "" ? root.fgColor2 : root.fgColor
            elide: root.elide
            Layout.preferredWidth: root.maxWitdh !== 0 ? root.maxWitdh / 2 - root.__margin : contentWidth
            Layout.alignment: Qt.AlignRight
            visible: text !== "AN ITEM"
        }
    }

    MakeClickable {
        id: delegateMouseArea
        objectName: "delegateMouseArea"
        z: 2
        hoverEnabled: true
        cursorShape: containsMouse && root.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (!root.clickable)
                return
            root.targetComboBox.retract()
            root.targetComboBox.select(root.targetComboBox.index, root.cosmeticSelectedText)
        }
    }

    TSTooltip {
        anchorTo: rowLine
        context: root.toolTipText
        showCondition: delegateMouseArea.containsMouse && root.showToolTip
        direction: topDirection
    }
}
