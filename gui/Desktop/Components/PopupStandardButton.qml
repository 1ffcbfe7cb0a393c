import QtQuick
import com.quennic.tessaro 1.0

// The button at the foot of popups and settings pages: a standard button in
// the popup colours that can count down, disabled, for a few seconds with
// the seconds left in its label, and that can tuck its left end under the
// rounded right end of a neighbour (`underlapTarget`), so that a row of them
// reads as one segmented pill.
Item {
    id: root

    property string btnText: ""
    property bool btnDisabled: false
    property string iconText: ""
    property alias radius: button.radius
    property color bgColor: Colors.menuMouseHover
    property alias iconFont: button.iconFont
    property alias horizontalOffset: button.horizontalOffset
    property alias disabledTooltip: button.disabledTooltip
    property alias widthPadding: button.widthPadding
    // Only undefined means no neighbour.
    property var underlapTarget: undefined
    property alias color: button.color
    property alias busy: button.busy

    signal clicked()

    // Counts `seconds` down, one a second, keeping the button disabled
    // meanwhile. A running timer keeps its phase. A count below 0 (or no
    // number) is 0: ticks only lower a positive count, so a negative one
    // would keep the button disabled until it is hidden; an int property
    // would wrap a count past its range to a negative one.
    function startTimer(seconds) {
        const count = Number(seconds)
        button.buttonTimerSeconds = count > 0 ? Math.min(Math.trunc(count), 2147483647) : 0
        btnDisabledTime.start()
    }

    function forceClick() {
        button.forceClick()
    }

    width: button.width
    height: button.height

    // In the round of Tab while it can be pressed: Space and Return press
    // it through the one gate clicks take, and a ring shows it has the
    // keyboard. A screen reader reads it as a button named by its label.
    activeFocusOnTab: !root.btnDisabled
    Accessible.role: Accessible.Button
    Accessible.name: root.btnText
    Accessible.focusable: true
    Accessible.onPressAction: button.forceClick()
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event))
            button.forceClick()
    }

    FocusRing {
        // Around the pill, which the button's click area covers (the
        // button stands higher than its pill).
        x: button.x - 4
        y: button.y - 4
        width: button.mouseArea.width + 8
        height: button.mouseArea.height + 8
        // Beneath the button: only the ring around it shows.
        z: -1
        radius: button.radius + 4
        visible: root.activeFocus
    }
    anchors.left: underlapTarget === undefined ? undefined : underlapTarget.right
    anchors.leftMargin: underlapTarget === undefined ? 0 : -2 * radius

    // A disabled standard button lets clicks fall through to what lies
    // beneath; under this button's end that is the button tucked under it
    // (the cancel of a pair), which a click on the disabled action button
    // must not press. Disabled, the button's own area takes them and drops
    // them; the standard button above still shows its hover and tooltip.
    MouseArea {
        objectName: "disabledBlocker"
        anchors.fill: button
        z: -1
        enabled: button.btnDisabled
        acceptedButtons: Qt.AllButtons
    }

    StandardButton {
        id: button
        objectName: "button"

        // Seconds left of the countdown; 0 when none runs.
        property int buttonTimerSeconds: 0

        fgColor: Colors.disabled
        overrideBGColor: root.bgColor
        heightPadding: 12
        iconText: root.iconText
        radius: 30
        // The theme's red and green (a removal, a refusal, a spam mark) are
        // those of texts on its page, light where the page is dark: on them
        // the label takes the page's colour.
        color: Qt.colorEqual(root.bgColor, Colors.red) || Qt.colorEqual(root.bgColor, Colors.green) ? Colors.bg
                                                                                                     : Colors.black
        // With a neighbour the first 2 x radius lie under it: the button
        // grows by as much and its contents move right by half, so the part
        // that shows is the button standing alone.
        widthPadding: root.underlapTarget === undefined ? 60 : 60 + 2 * radius
        horizontalOffset: root.underlapTarget === undefined ? 0 : radius
        btnText: buttonTimerSeconds === 0 ? root.btnText : root.btnText + " (" + buttonTimerSeconds + ")"
        btnDisabled: buttonTimerSeconds !== 0 || root.btnDisabled

        // Runs before the handlers of the root and of the items around it
        // (children hear of a visibility change first), so a caller that
        // starts a count from its own handler gets a fresh one.
        onVisibleChanged: {
            if (!visible) {
                btnDisabledTime.stop()
                buttonTimerSeconds = 0
            }
        }
        onClicked: {
            if (!btnDisabled)
                root.clicked()
        }

        Timer {
            id: btnDisabledTime
            interval: 1000
            repeat: true
            running: false
            onTriggered: {
                if (button.buttonTimerSeconds > 0)
                    --button.buttonTimerSeconds
            }
        }
    }
}
