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
    // top-left corner and may reach past the right and bottom edges. Said
    // in full: compiled ahead (Qt 6.4), a number's truth counts NaN as true.
    readonly property real _areaWidth: mouseOverrideWidth !== 0 && !isNaN(mouseOverrideWidth) ? mouseOverrideWidth
                                                                                            : width
    readonly property real _areaHeight: mouseOverrideHeight !== 0 && !isNaN(mouseOverrideHeight)
                                        ? mouseOverrideHeight : height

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

    TSTooltip {
        id: disabledTooltipObject
        objectName: "disabledTooltipObject"
        anchorTo: disabledMouseArea
        direction: topDirection
        context: root.disabledTooltip
        showCondition: root.disabledTooltipActive && disabledMouseArea.containsMouse
    }
}
