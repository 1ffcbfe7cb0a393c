import QtQuick
import com.quennic.tessaro 1.0

// The interface's on/off control: a sliding switch with an optional label on
// its right or left. A user's click first announces itself (clickedCheckbox)
// and then flips `checked`; a caller's own assignment only flips it.
//
// The control declares its own `enabled` and applies it to its click areas
// and the switch alone, so that the labels stay live (their links open also
// while the control is disabled) and a mouse area a caller puts inside keeps
// its clicks while the control is off. The pointer over a disabled control
// is followed by a passive hover handler, which takes no clicks, for the
// tooltip that explains why it is off.
Item {
    id: root

    property bool enabled: true
    property bool labelOnLeft: false
    property alias checked: control.checked
    property string label: ""
    // The name a screen reader reads where the label stands apart from the
    // switch (or is empty); by default the label.
    property string accessibleName: ""
    property string disabledTooltip: ""
    property real padding: 9
    property real leftPadding: padding
    property real rightPadding: padding
    property color labelColor: enabled ? Colors.whiteMobile : Colors.disabled
    property real labelSize: 15
    property real maxWidth: -1
    property bool richText: false
    property bool layerEnabled: false
    readonly property alias containsMouse: control.hovered
    property real spacing: 10
    property bool hasInput: false
    property real r_implicitWidth: 32 * Globals.pixelScaleFactor
    property real r_implicitHeight: 18 * Globals.pixelScaleFactor
    property color borderColor: Colors.transparent
    property bool useWrapText: maxWidth !== -1

    signal clickedCheckbox()

    function chgChecked() {
        if (!root.enabled)
            return
        root.clickedCheckbox()
        // Read after the handlers ran: a handler that set `checked` sees its
        // value negated by the same click.
        root.checked = !root.checked
    }

    // Its own size as its implicit size too: a layout sizes an item that
    // has none by the size it finds it at, and keeps that, so that a switch
    // laid out at one text zoom kept that height at every other (in a
    // WalletConnect proposal's rows, laid out at 1.5 and shown at 1, the
    // row's texts went under the list's end).
    implicitWidth: grid.childrenRect.width + leftPadding + rightPadding
    implicitHeight: grid.childrenRect.height
    width: implicitWidth
    height: implicitHeight
    layer.enabled: layerEnabled && visible

    HoverHandler {
        id: hover
    }

    TSTooltip {
        id: tooltip
        objectName: "disabledTooltip"
        z: 200
        anchorTo: mouseArea
        context: root.disabledTooltip
        direction: rightDirection
        showCondition: hover.hovered && !root.enabled && root.disabledTooltip !== ""
    }

    // Outside the row's clipped grid, around the switch's track.
    FocusRing {
        z: 600
        x: grid.x + control.x - 4
        y: grid.y + control.y + control.indicator.y - 4
        width: control.indicator.width + 8
        height: control.indicator.height + 8
        radius: height / 2
        visible: control.visualFocus
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        z: 500
        // Off, the area lets presses and hover through to what lies beneath
        // without disabling its children, the labels.
        acceptedButtons: root.enabled ? Qt.LeftButton : Qt.NoButton
        hoverEnabled: root.enabled
        propagateComposedEvents: false
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
        onClicked: root.chgChecked()

        Item {
            id: grid
            objectName: "grid"
            z: 13
            clip: true
            width: root.maxWidth > -1 ? root.maxWidth : childrenRect.width
            height: Math.max(labelText.height, control.height)

            // The labels and spacers are sized by their own conditions, not
            // by their effective visibility: a switch made inside a hidden
            // popup keeps its layout when the popup appears, where reading
            // the visibility looped through the label's implicit width.
            MonteText {
                id: labelText2
                objectName: "labelText2"
                readonly property bool shown: !root.hasInput && root.labelOnLeft
                visible: shown
                width: shown && root.maxWidth > -1 ? root.maxWidth : implicitWidth
                elide: Text.ElideRight
                text: root.label
                pixelSize: root.labelSize
                textFormat: root.richText ? Text.RichText : Text.PlainText
                // A hidden label keeps one line, so that it never makes the
                // row taller than what shows.
                wrapMode: root.useWrapText && shown ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
                color: root.enabled ? root.labelColor : Qt.darker(root.labelColor, 1.1)
                onLinkActivated: function (link) { Globals.openLink(link) }
            }

            Item {
                id: spacer2
                anchors.left: labelText2.right
                visible: root.labelOnLeft
                width: root.labelOnLeft ? root.spacing : 0
                height: grid.height
            }

            TSQuickSwitch {
                id: control
                objectName: "control"
                // Read by its label; a rich label is read as its text.
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: control.checked
                Accessible.name: root.accessibleName !== "" ? root.accessibleName
                                                            : root.richText ? root.label.replace(/<[^>]*>/g, "")
                                                                            : root.label
                z: 14
                enabled: root.enabled
                hoverEnabled: true
                width: root.r_implicitWidth
                height: root.r_implicitHeight
                anchors.left: root.labelOnLeft ? spacer2.right : grid.left
                anchors.leftMargin: !root.labelOnLeft || root.label === "" ? root.leftPadding : 0

                // Space and Return, on the switch Tab reached, go the way a
                // click goes: the switch's own toggling by key would flip it
                // without the announcement its users act on.
                Keys.onPressed: function (event) {
                    if (Globals.takePressKey(event))
                        root.chgChecked()
                }
                Keys.onReleased: function (event) {
                    if (event.key === Qt.Key_Space)
                        event.accepted = true
                }

                // Clicks on the switch come here, never to the switch's own
                // toggling, so one click toggles once.
                MakeClickable {
                    objectName: "switchClick"
                    cursorShape: Qt.PointingHandCursor
                    propagateComposedEvents: false
                    onClicked: root.chgChecked()
                }

                indicator: Rectangle {
                    id: track
                    objectName: "track"
                    implicitWidth: root.r_implicitWidth
                    implicitHeight: root.r_implicitHeight
                    x: 0
                    y: control.height / 2 - height / 2
                    radius: height / 2
                    border.color: root.borderColor
                    border.width: 1
                    enabled: root.enabled
                    color: !root.enabled ? Colors.disabled
                                         : root.checked ? Colors.switchEnabledColor : Colors.switchDisabledColor

                    Behavior on color {
                        enabled: AppSettings.animationSpeedMultiplier > 0
                        ColorAnimation {
                            duration: Math.trunc(200 * AppSettings.animationSpeedMultiplier)
                            easing.type: Easing.Linear
                        }
                    }


                    Rectangle {
                        id: handle
                        objectName: "handle"
                        readonly property real leftPos: Colors.switchPadding
                        readonly property real rightPos: track.width - width - Colors.switchPadding

                        // Whole numbers in and out: each argument loses its
                        // fraction first.
                        function constrain(min, max, value) {
                            return Math.max(Math.trunc(min), Math.min(Math.trunc(max), Math.trunc(value)))
                        }

                        z: 1
                        height: root.r_implicitHeight - 2 * Colors.switchPadding
                        width: height
                        radius: height / 2
                        y: track.height / 2 - height / 2
                        color: "white"
                        enabled: root.enabled
                        x: control.down ? constrain(leftPos, rightPos, control.position * (track.width - width))
                                        : root.checked ? rightPos : leftPos

                        Behavior on x {
                            enabled: AppSettings.animationSpeedMultiplier > 0
                            NumberAnimation {
                                duration: Math.trunc(50 * AppSettings.animationSpeedMultiplier)
                                easing.type: Easing.Linear
                            }
                        }
                    }
                }

                contentItem: Item {
                    implicitWidth: root.r_implicitWidth
                    implicitHeight: root.r_implicitHeight
                }

                background: Item {
                    implicitWidth: root.r_implicitWidth
                    implicitHeight: root.r_implicitHeight
                }
            }

            Item {
                id: spacer1
                anchors.left: control.right
                visible: labelText.shown
                width: labelText.shown ? root.spacing : 0
                height: grid.height
            }

            MonteText {
                id: labelText
                objectName: "labelText"
                readonly property bool shown: !root.hasInput && !root.labelOnLeft && root.label !== ""
                visible: shown
                anchors.left: root.labelOnLeft && root.label !== "" ? grid.left : spacer1.right
                anchors.leftMargin: root.labelOnLeft && root.label !== "" ? root.leftPadding : 0
                width: !shown ? 0
                                : root.maxWidth === -1 ? implicitWidth
                                                       : root.maxWidth - control.width - root.padding - root.spacing
                elide: root.maxWidth === -1 ? Text.ElideNone : Text.ElideRight
                text: root.label
                pixelSize: root.labelSize
                textFormat: root.richText ? Text.RichText : Text.PlainText
                wrapMode: root.useWrapText && shown ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
                color: root.enabled ? root.labelColor : Qt.darker(root.labelColor, 1.1)
                onLinkActivated: function (link) { Globals.openLink(link) }
            }
        }
    }
}
