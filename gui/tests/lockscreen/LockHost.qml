import QtQuick
import com.quennic.tessaro 1.0
import harness

// Plays the main window around one lock screen: the unlocked window beneath
// (z 1), the input catcher between (z 3) and the lock screen above (z 5),
// wired as the main window wires them, the view switch of the unlocked
// window (recorded) and the registry's popups as stand-ins. The lock
// screen's quit is recorded instead of ending the run.
Item {
    id: host
    width: 1920
    height: 910

    property alias screen: lockScreen
    property alias popups: popupHost
    property alias unlocked: unlockedScreen
    property alias catcher: catcher
    property var views: []
    property int quits: 0
    property int unlockedCalls: 0
    // What reached the unlocked window: clicks and its shortcut's presses.
    property int unlockedClicks: 0
    property int unlockedShortcuts: 0
    // The keys its Tab stop took (Return opened a popup there).
    property int unlockedKeys: 0
    property alias unlockedStop: unlockedStop

    function alert() { return Globals.popups["alert"] }
    function confirm() { return Globals.popups["confirm"] }

    // What the unlocked window does on inactivity and on "Log out".
    function inactivity() {
        Globals.killPopups()
        unlockedScreen.lock()
    }

    function logOut() {
        TSDevices.forgetGlobalPin(Globals.selectedDevice)
        Globals.selectedDevice = -1
        Globals.switchView("locked")
    }

    PopupHost {
        id: popupHost
    }

    Rectangle {
        id: unlockedScreen
        objectName: "unlockedScreen"
        anchors.fill: parent
        z: 1
        visible: false
        color: "#102030"

        signal lock()

        function unlocked() { ++host.unlockedCalls }

        MouseArea {
            anchors.fill: parent
            onClicked: ++host.unlockedClicks
        }

        // A side menu's entry: reached by Tab, opened by Return.
        Rectangle {
            id: unlockedStop
            objectName: "unlockedStop"
            width: 200
            height: 40
            activeFocusOnTab: true
            Keys.onPressed: function (event) {
                ++host.unlockedKeys
                event.accepted = true
            }
        }

        Shortcut {
            sequence: "Ctrl+S"
            enabled: unlockedScreen.visible
            onActivated: ++host.unlockedShortcuts
        }

        onLock: lockScreen.lock()
    }

    MouseArea {
        id: catcher
        anchors.fill: parent
        z: 3
        hoverEnabled: true
        enabled: true
    }

    LockedScreenClassic {
        id: lockScreen
        anchors.fill: parent
        z: 5
        quitAction: function () { ++host.quits }

        onUnlock: {
            catcher.enabled = false
            unlockedScreen.visible = true
        }
        onTotallyHidden: {
            catcher.enabled = false
            unlockedScreen.unlocked()
        }
        onTotallyOpaque: unlockedScreen.visible = false
    }

    Connections {
        target: TSDevices
        function onCurrentRemoved() {
            Globals.selectedDevice = -1
            lockScreen.lock()
        }
    }

    Component.onCompleted: {
        popupHost.load("alert")
        popupHost.load("confirm")
        Globals.switchView = function (view) {
            host.views = host.views.concat([view])
            if (view === "locked") {
                unlockedScreen.lock()
                Globals.isLocaked = true
            }
        }
    }
}
