import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// A segmented selector: equal cells in a rounded frame and a filled handle
// covering the chosen one. Three cells choose a low, normal or high fee and
// keep the user's amount object on the amount of that position; two cells
// make a two-way switch. Any part of the program moves an instance by name
// through Globals.moveSliderToPosition, which works while frozen too: only
// the user's own input is refused.
Item {
    id: root

    property int thresholdTriggered: 0
    property color handleColor: Colors.menuMouseHover
    property string lowText: qsTr("Low")
    property string highText: qsTr("High")
    property string normalText: qsTr("Normal")
    property string frozenText: qsTr("Fixed fee")
    property color leftTextColor: Colors.yellow
    property color rightTextColor: Colors.red
    property color centerTextColor: Colors.green
    property TSValue value: ownValue
    property TSValue lowest: null
    property TSValue recommended: null
    property TSValue highest: null
    property alias from: slider.from
    property alias to: slider.to
    property alias touched: slider.touchedAfterVisibleChanged
    property bool frozen: false
    property bool recommendedRatioVisibilityRefresh: true
    property color borderColor: handleColor
    property int sliderPos: Math.trunc(slider.value)
    signal update(int pos)
    property int div: root.to >= 2 ? 3 : 2
    property int div2: root.to >= 2 ? 2 : 1
    property bool showShadow: false
    property string instanceName: ""
    property int radius: 10
    property int fontSize: 12
    // What a screen reader reads the selector as: the label beside it, where
    // it has one; else its cells' texts. The chosen cell's text is read as
    // its value.
    property string accessibleName: ""

    function rebindValue() {
        if (root.value)
            root.value.number = Qt.binding(function () { return valueBinding.number })
    }

    // The widest text of a cell, for a user that sizes the slider itself.
    readonly property real widestLabel: root.to >= 2
        ? Math.max(leftLabel.contentWidth, centerLabel.contentWidth, rightLabel.contentWidth)
        : Math.max(leftLabel.contentWidth, centerLabel.contentWidth)

    height: Math.trunc(33 * Globals.pixelScaleFactor)
    width: 50 + root.div * root.widestLabel
    anchors.top: parent ? parent.top : undefined

    onSliderPosChanged: root.update(root.sliderPos)
    Component.onCompleted: root.rebindValue()

    // The default amount object; a user may hand in its own instead.
    TSValue {
        id: ownValue
        num32: 0
    }

    TSValue {
        id: valueBinding
        number: {
            const position = slider.value
            const amountOf = function (v) { return v ? v.number : Globals.zero.number }
            if (position === 0)
                return amountOf(root.lowest)
            if (position === 1)
                return amountOf(root.recommended)
            if (position === 2)
                return amountOf(root.highest)
            return Globals.zero.number
        }
    }

    Row {
        id: labels
        anchors.fill: slider
        spacing: 0
        z: slider.z + 1

        MonteText {
            id: leftLabel
            objectName: "leftLabel"
            width: root.width / root.div
            height: labels.height
            pixelSize: root.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: root.lowText
            color: slider.value === 0 ? root.leftTextColor
                 : root.instanceName !== "sendScreen" || Globals.selectedWalletFeeType !== TSInfo.FT_Fixed
                   ? Colors.network : Colors.transparent
        }
        MonteText {
            id: centerLabel
            objectName: "centerLabel"
            width: root.width / root.div
            height: labels.height
            pixelSize: root.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: root.frozen ? root.frozenText : root.normalText
            color: slider.value === 1 ? root.centerTextColor : Colors.network
        }
        MonteText {
            id: rightLabel
            objectName: "rightLabel"
            width: root.width / root.div
            height: labels.height
            pixelSize: root.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            visible: root.to >= 2
            text: root.highText
            color: slider.value === 2 ? root.rightTextColor
                 : Globals.selectedWalletFeeType !== TSInfo.FT_Fixed ? Colors.network : Colors.transparent
        }
    }

    TSQuickSlider {
        id: slider
        objectName: "slider"

        property bool touchedAfterVisibleChanged: false

        Accessible.role: Accessible.Slider
        Accessible.name: root.accessibleName !== "" ? root.accessibleName
                         : root.to >= 2 ? leftLabel.text + " / " + centerLabel.text + " / " + rightLabel.text
                                        : leftLabel.text + " / " + centerLabel.text
        Accessible.description: Math.round(slider.value) === 0 ? leftLabel.text
                              : Math.round(slider.value) === 1 ? centerLabel.text : rightLabel.text

        orientation: Qt.Horizontal
        z: 1
        anchors.verticalCenter: root.verticalCenter
        width: root.width
        height: root.height
        from: 0
        value: 1
        to: 2
        // The control rounds a dragged value to the step. While pressed the
        // value follows the pointer between positions (no cell chosen, no
        // amount), and the release decides on the nearest position.
        stepSize: slider.pressed ? 0 : 1
        snapMode: T.Slider.SnapOnRelease
        live: true
        enabled: !root.frozen

        onPressedChanged: {
            if (!slider.pressed)
                slider.value = Math.round(slider.value)
        }

        // An arrow key moves one whole position. The control's own key
        // handling presses the slider first, which takes the step away, so
        // it only nudged the value by a tenth and the release rounded it
        // back to where it was.
        function stepByKey(event, by) {
            event.accepted = true
            const next = Math.max(slider.from, Math.min(slider.to, Math.round(slider.value) + by))
            if (next !== slider.value) {
                slider.value = next
                slider.moved()
            }
        }
        Keys.onLeftPressed: function (event) { slider.stepByKey(event, slider.mirrored ? 1 : -1) }
        Keys.onRightPressed: function (event) { slider.stepByKey(event, slider.mirrored ? -1 : 1) }

        // The fee slider acts on every reset, also one that finds the flag
        // already down.
        onVisibleChanged: {
            if (!slider.visible || !root.recommendedRatioVisibilityRefresh)
                return
            if (slider.touchedAfterVisibleChanged)
                slider.touchedAfterVisibleChanged = false
            else
                slider.touchedAfterVisibleChangedChanged()
        }

        // Shows the hand over the whole slider; every press goes through.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.NoButton
        }

        Connections {
            target: Globals
            function onMoveSliderToPosition(position, instance) {
                if (instance === root.instanceName)
                    slider.value = position
            }
        }

        background: Item {
            FocusRing {
                x: -4
                y: -4
                width: slider.width + 8
                height: slider.height + 8
                radius: root.radius + 4
                visible: slider.visualFocus
            }
            Rectangle {
                id: frame
                objectName: "frame"
                width: slider.width
                height: slider.height
                radius: root.radius
                border.width: 1
                border.color: root.borderColor
                color: Colors.transparent
            }
            TSDropShadow {
                anchors.fill: frame
                source: frame
                shadowEnabled: true
                shadowColor: Colors.shadowColor10
                shadowBlur: 0.5
                shadowHorizontalOffset: 0
                shadowVerticalOffset: 4
            }
        }

        handle: Rectangle {
            objectName: "handle"
            implicitWidth: root.width / root.div
            implicitHeight: root.height - 2
            radius: root.radius
            color: root.handleColor
            x: slider.visualPosition * (slider.width * root.div2 / root.div) + (slider.value === 0 ? 1 : 0)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2

            Behavior on x {
                NumberAnimation {
                    duration: Math.trunc(150 * AppSettings.animationSpeedMultiplier)
                }
            }
        }
    }
}
