import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One tab of a popup's tab strip: a bordered pill with a centred label. It
// never selects itself; a click only reports, and the popup that places it
// asks the strip to select it. A disabled tab still shows its tooltip, which
// tells the user why it cannot be chosen.
Item {
    id: root

    property string text: ""
    property bool selected: false
    property bool disabled: false
    property color textColor: Colors.amount
    property color bgColor: Colors.sideMenuBG
    property string tooltip: ""
    property int defaultHeight: 33
    property int setZ: 0
    property int margin: -6
    property int idx: 0

    signal clicked()
    signal clickedIdx(int i)

    width: bg.width
    height: bg.height
    // The strip's row lays its tabs out by these: a row takes an item
    // without them at the width it first had, and at a larger text zoom
    // each label ran under the next tab.
    implicitWidth: bg.width
    implicitHeight: bg.height
    z: setZ
    Layout.leftMargin: margin

    // A Tab stop read as a page tab by its label, chosen or not; Space or
    // Return choose it as a click does (a disabled tab takes neither).
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: root.text
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.focusable: true
    Accessible.onPressAction: root._choose()
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event))
            root._choose()
    }

    function _choose() {
        if (root.disabled)
            return
        root.clicked()
        root.clickedIdx(root.idx)
    }

    Item {
        width: label.width
        height: label.height

        TSShadedRect {
            id: bg
            objectName: "bg"
            radius: 5
            border.width: 1
            border.color: Colors.menuMouseHover
            width: label.contentWidth + 92 + root.margin
            height: root.defaultHeight
            color: root.selected ? Colors.menuMouseHover : root.disabled ? Colors.disabled : root.bgColor
            shadowColor: Colors.transparent
            shadowVerticalOffset: root.selected ? 3 : 0

            MonteMedium {
                id: label
                objectName: "label"
                anchors.centerIn: parent
                text: root.text
                pixelSize: 16
                leftPadding: -root.margin / 2
                // A disabled tab's grey takes the page's colour for its label.
                color: root.selected ? Colors.activeMenuColor : root.disabled ? Colors.bg : root.textColor

                Behavior on color {
                    ColorAnimation {
                        duration: Math.trunc(300 * AppSettings.animationSpeedMultiplier)
                        easing.type: Easing.Linear
                    }
                }
            }

            // Inside the pill: the tabs beside it overlap its edges.
            FocusRing {
                anchors.fill: parent
                anchors.margins: 2
                radius: 4
                visible: root.activeFocus
            }

            TSTooltip {
                objectName: "tooltip"
                anchorTo: bg
                context: root.tooltip
                direction: topDirection
                showCondition: root.tooltip !== "" && mouseArea.containsMouse
            }

            // A translated label may change width; from the first switch on
            // the pill is measured with the margin's sign turned round.
            Connections {
                target: AppSettings
                function onAfterLanguageSwitch() {
                    bg.width = Qt.binding(function () { return label.contentWidth + 92 - root.margin })
                }
            }
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        z: 100
        hoverEnabled: true
        // Stays enabled while disabled, so that hovering still shows why.
        cursorShape: root.disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: root._choose()
    }
}
