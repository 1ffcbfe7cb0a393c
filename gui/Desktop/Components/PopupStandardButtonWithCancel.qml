import QtQuick
import com.quennic.tessaro 1.0

// The usual closing row of a popup: an action button and, tucked under its
// right end, a grey cancel button. Cancel first tells the popup (cancelled),
// then cancels it, unless the popup took that over (cancelTrigger false).
Item {
    id: root

    // The popup the cancel button cancels (its actionCancel()).
    property QtObject popupRoot: null
    property alias btnText: actionButton.btnText
    property alias btnCancelText: cancelButton.btnText
    property alias btnDisabled: actionButton.btnDisabled
    property alias btnDisabledTooltip: actionButton.disabledTooltip
    readonly property real cancelWidth: cancelButton.width
    // The action button, for a popup that gives it the keyboard first.
    readonly property alias actionItem: actionButton
    property alias busy: actionButton.busy
    // What the caller asked, not the action button's effective visibility,
    // so that hiding the whole row does not undo the underlap.
    property bool okVisible: true
    property bool cancelTrigger: true

    signal clicked()
    signal cancelled()

    function startTimer(seconds) {
        actionButton.startTimer(seconds)
    }

    function forceClick() {
        actionButton.forceClick()
    }

    implicitWidth: cancelButton.width - 2 * cancelButton.radius + (okVisible ? actionButton.width : 0)
    height: childrenRect.height

    PopupStandardButton {
        id: actionButton
        objectName: "actionButton"
        visible: root.okVisible
        bgColor: Colors.menuMouseHover
        onClicked: root.clicked()
    }

    PopupStandardButton {
        id: cancelButton
        objectName: "cancelButton"
        z: -1
        iconText: ""
        btnText: qsTr("Cancel")
        bgColor: Colors.buttonGray
        color: Colors.buttonGrayColor
        underlapTarget: root.okVisible ? actionButton : undefined
        onClicked: {
            root.cancelled()
            if (!root.cancelTrigger)
                return
            if (!root.popupRoot) {
                console.warn("PopupStandardButtonWithCancel: cancel pressed with no popup to cancel")
                return
            }
            root.popupRoot.actionCancel()
        }
    }
}
