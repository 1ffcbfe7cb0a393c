import QtQuick
import com.quennic.tessaro 1.0

// A small popup on the real popup base for the base's own tests: a grey
// box, a button of its own that takes its clicks, and a popup action
// button (held while popups come and go); it counts its signals and lets a
// test veto a show or a hide through its hooks.
TSPopup {
    id: pop

    property alias box: box
    property alias contentButton: contentButton
    property alias actionButton: actionButton
    property int shownCount: 0
    property int hiddenCount: 0
    property int backgroundClicks: 0
    property int actionClicks: 0
    // false: beforeHide refuses. A function: beforeShow's answer.
    property bool allowHide: true
    property var showHook: null
    // Each visible change, with whether the popup held the flag then.
    property var visibleChanges: []

    onFullyShown: ++shownCount
    onFullyHidden: ++hiddenCount
    onClickedBackground: ++backgroundClicks
    onVisibleChanged: visibleChanges = visibleChanges.concat([visible])

    // The registry's initialisation calls, each with the title the popup
    // held at the time.
    property var inits: []

    function initPopup() {
        inits = inits.concat(["initPopup:" + titleText])
    }

    function popupInit() {
        inits = inits.concat(["popupInit:" + titleText])
    }

    function beforeShow() {
        return typeof showHook === "function" ? showHook() : true
    }

    function beforeHide() {
        return allowHide
    }

    Rectangle {
        id: box
        objectName: "box"
        width: 300
        height: 100
        color: "gray"
        property bool ticked: false
    }

    Rectangle {
        id: contentButton
        objectName: "contentButton"
        y: 110
        width: 100
        height: 40
        property int clicks: 0
        MouseArea {
            anchors.fill: parent
            onClicked: ++contentButton.clicks
        }
    }

    PopupStandardButton {
        id: actionButton
        objectName: "actionButton"
        x: 150
        y: 110
        btnText: "OK"
        onClicked: {
            ++pop.actionClicks
            pop.actionConfirm()
        }
    }
}
