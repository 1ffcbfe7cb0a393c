import QtQuick
import com.quennic.tessaro 1.0

// The rectangle every button of the interface is built on. Clicks from the
// pointer, the keyboard and code all pass one gate, forceClick(): nothing
// while the button is disabled or while buttons are held globally (a popup
// coming or going). Disabled with a hint, it takes the pointer itself so the
// hint shows and nothing beneath is clicked.
Rectangle {
    id: root

    property string disabledTooltip: ""
    property real mouseOverrideWidth: 0
    property real mouseOverrideHeight: 0
    property bool btnDisabled: false
    readonly property alias mouseArea: mouseArea
    readonly property bool containsMouse: mouseArea.containsMouse
    property bool clickable: Globals.allowAnyTSButtons
    property bool disabledTooltipActive: disabledTooltip !== "" && btnDisabled

    // 0 or not a number: the button's own size. Both areas start at the
    // top-left corner and may reach past the right and bottom edges.
    readonly property real _areaWidth: mouseOverrideWidth ? mouseOverrideWidth : width
    readonly property real _areaHeight: mouseOverrideHeight ? mouseOverrideHeight : height

    signal clicked()

    function forceClick() {
        if (btnDisabled)
            return
        if (!clickable)
            return
        clicked()
    }

    color: mouseArea.containsMouse ? Colors.portfolioItemHovered : Colors.transparent

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        width: root._areaWidth
        height: root._areaHeight
        z: 5
        enabled: !root.btnDisabled
        hoverEnabled: true
        cursorShape: root.btnDisabled ? Qt.ForbiddenCursor : Qt.PointingHandCursor
        onClicked: root.forceClick()
    }

    MouseArea {
        id: disabledMouseArea
        objectName: "disabledMouseArea"
        width: root._areaWidth
        height: root._areaHeight
        z: root.disabledTooltipActive ? 5 : -1
        enabled: root.disabledTooltipActive
        hoverEnabled: true
        cursorShape: root.btnDisabled ? Qt.ForbiddenCursor : Qt.PointingHandCursor
    }

    TSQuickToolTip {
        id: disabledTooltipObject
        objectName: "disabledTooltipObject"
        readonly property bool showCondition: root.disabledTooltipActive && disabledMouseArea.containsMouse
        parent: disabledMouseArea
        text: root.disabledTooltip
        visible: showCondition && text !== ""
        delay: 0
        timeout: -1
        padding: 6
        implicitWidth: contentWidth + leftPadding + rightPadding
        implicitHeight: contentHeight + topPadding + bottomPadding
        x: Math.round(parent.width / 2 - width / 2)
        y: Math.round(-height - 10)
        contentItem: MonteMedium {
            pixelSize: 12
            text: disabledTooltipObject.text
            textFormat: Text.MarkdownText
            color: Colors.toolTipText
        }
        background: Rectangle {
            color: Colors.toolTipBG
            radius: 7
        }
    }
}
