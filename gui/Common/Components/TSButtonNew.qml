import QtQuick
import com.quennic.tessaro 1.0

// The interface's main action button: a pill with a soft shadow holding an
// optional tinted icon, a one-line label and an optional spinner, with a
// hint above it. A click gives clicked and then buttonClicked; a press held
// for 300 ms gives longPressed instead (also while disabled); Tab reaches
// it and Space or Return click it. It does not consult the global click
// gate, and being busy does not stop clicks.
Item {
    id: root

    property string title: ""
    property string icon: ""
    property alias btnText: besedilo.text
    property alias btnDisabled: ma.disabled
    property string disabledTooltip: ""
    property color iconColor: "white"
    property color selectedTextColor: "white"
    property color bgDisabledColor: Colors.disabled
    property color bgColor: Colors.menuMouseHover
    property color bgSelectedColor: Colors.portfolioItemHovered
    property color hoverBGColor: Qt.lighter(bgColor, 1.2)
    property real textSize: 16 * Globals.pixelScaleFactor
    // An int: the fraction of the text size is dropped.
    property int iconSize: textSize
    property bool selected: false
    property string tooltipText: ""
    property bool busy: false
    property bool showShadow: true
    property bool alignLeft: false
    // Accepted from callers that set it; the button does not use it.
    property bool useFixedMinWidth: false
    property alias color: bgRect.color
    property alias radius: bgRect.radius
    // The label's text, the icon and, while busy, the spinner as scaled,
    // with 20 of room; the row's spacing and the label's padding are not
    // counted.
    readonly property real internalWidth: besedilo.contentWidth + 20 + (icon !== "" ? iconSize : 0)
                                          + indicator.width * indicator.scale

    signal clicked()
    signal longPressed()
    signal buttonClicked()

    clip: false
    width: internalWidth
    height: 33 * Globals.pixelScaleFactor

    // In the round of Tab, as every button a pointer reaches: Space and
    // Return click it (not while disabled), and a ring shows it has the
    // keyboard.
    activeFocusOnTab: true
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event))
            root._press()
    }
    // A screen reader reads it as a button named by its label (by its
    // hint where it shows only an icon).
    Accessible.role: Accessible.Button
    Accessible.name: root.title !== "" ? root.title : root.tooltipText
    Accessible.focusable: true
    Accessible.onPressAction: root._press()

    function _press() {
        if (ma.disabled)
            return
        root.clicked()
        root.buttonClicked()
    }

    FocusRing {
        anchors.fill: bgRect
        anchors.margins: -4
        radius: bgRect.radius + 4
        visible: root.activeFocus
    }

    TSDropShadow {
        id: shadow
        objectName: "shadow"
        anchors.fill: bgRect
        source: bgRect
        z: -1
        enabled: root.showShadow
        shadowEnabled: root.showShadow
        shadowColor: Colors.shadowColor10
        shadowBlur: 0.5
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
    }

    Rectangle {
        id: bgRect
        objectName: "bgRect"
        anchors.fill: parent
        radius: 30
        clip: false
        // Hover wins over the selected and the disabled look.
        color: ma.containsMouse ? root.hoverBGColor
                                : root.selected ? root.bgSelectedColor
                                                : ma.disabled ? root.bgDisabledColor : root.bgColor

        Row {
            id: line1
            objectName: "line1"
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: root.alignLeft ? undefined : parent.horizontalCenter
            spacing: 5 * Globals.pixelScaleFactor

            Image {
                id: ikona
                objectName: "ikona"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                width: root.icon !== "" ? root.iconSize : 0
                height: root.iconSize
                sourceSize.width: root.iconSize
                sourceSize.height: root.iconSize
                // The colour's text starts with "#" (eight digits, alpha
                // first, when translucent): the id holds "##".
                source: root.icon === "" ? "" : "image://icons/" + root.icon + "#" + String(root.iconColor)
            }

            MonteText {
                id: besedilo
                objectName: "besedilo"
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: root.textSize
                text: root.title
                color: root.selected && !ma.containsMouse ? root.selectedTextColor : root.iconColor
                textFormat: Text.PlainText
                elide: Text.ElideRight
                // No width of its own: it stays as wide as its text, so the
                // elide never cuts it (a width written equal to the text's
                // could, by rounding, once the spinner's padding is added).
                horizontalAlignment: root.alignLeft ? Text.AlignLeft : Text.AlignHCenter
                leftPadding: indicator.visible ? 20 : 0
            }

            TSBusyIndicator {
                id: indicator
                objectName: "indicator"
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                width: visible ? 48 : 0
                scale: 1.5
                z: 90000
                busyColor: root.iconColor
                isBusy: false
                visible: root.busy
            }
        }

        MakeClickable {
            id: ma
            objectName: "ma"
            property bool disabled: false
            target: bgRect
            hoverEnabled: !TSApplication.isMobile()
            pressAndHoldInterval: 300
            cursorShape: disabled ? Qt.ForbiddenCursor : containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
            // Taken while disabled too, so nothing beneath is clicked.
            onClicked: {
                if (disabled)
                    return
                root.clicked()
                root.buttonClicked()
            }
            // Handled, the long press keeps the release from clicking.
            onPressAndHold: root.longPressed()
        }

        // The hint is made while the pointer is over the button: a view
        // holds many of these buttons, and a hint is a popup of its own.
        // The disabled hint, when there is one, is the one shown.
        Loader {
            objectName: "hint"
            active: ma.containsMouse
            sourceComponent: TSTooltip {
                anchorTo: bgRect
                direction: topDirection
                showCondition: ma.containsMouse
                context: root.disabledTooltip !== "" ? root.disabledTooltip : root.tooltipText
            }
        }
    }
}
