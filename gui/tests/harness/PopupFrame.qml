import QtQuick
import QtQuick.Window
import com.quennic.tessaro 1.0

// The main window for tests of real popups: a window (Globals.mainWindow
// holds a Window) with the popup host's frame filling it and recording
// popups made on demand. reset() before each test stages the frame and
// clears the registry, the queue and the flags; clear() after it destroys
// the popups made and takes everything back.
Window {
    id: frame

    property alias host: host
    property alias content: content
    property var made: []
    // Key presses that no popup took, reaching the screens' level.
    property var keysPassed: []
    // The base of the show and hide delays of the popups make() makes: the
    // program's 250 unless a test that only needs the order of events
    // shortens it (reset() restores it).
    property real transitionDelayMs: 250

    width: 1000
    height: 700
    visible: true

    Item {
        id: content
        anchors.fill: parent
        Keys.onPressed: function (event) {
            frame.keysPassed = frame.keysPassed.concat([event.key])
        }

        PopupHost {
            id: host
        }
    }

    Component {
        id: recording
        RecordingPopup {}
    }

    // Keys go to the focus item of the active window.
    function activate() {
        frame.requestActivate()
        content.forceActiveFocus()
    }

    function make(id, properties) {
        const given = properties || {}
        if (given.transitionDelayMs === undefined)
            given.transitionDelayMs = frame.transitionDelayMs
        const popup = host.add(recording, id, given)
        made = made.concat([popup])
        return popup
    }

    function resetGlobals() {
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.allowAnyTSButtons = true
    }

    function reset() {
        resetGlobals()
        host.holdGrabs = false
        host.screenClicks = 0
        host.grabsAsked = 0
        host.scaler.scale = 1
        keysPassed = []
        transitionDelayMs = 250
        host.stage()
        content.forceActiveFocus()
    }

    function clear() {
        for (let i = 0; i < made.length; ++i)
            made[i].destroy()
        made = []
        host.unstage()
        resetGlobals()
    }
}
