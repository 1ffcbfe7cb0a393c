import QtQuick

// Turns a burst of input() calls into one output(), interval milliseconds
// after the last call. Takes no room and is never drawn.
Item {
    id: root
    property alias interval: timerMain.interval
    signal output()

    function input() {
        timerMain.restart()
    }

    visible: false
    width: 0
    height: 0
    opacity: 0

    // Hidden again after being shown: a pending output is dropped.
    onVisibleChanged: if (!visible) timerMain.stop()

    Timer {
        id: timerMain
        interval: 1000
        repeat: false
        onTriggered: root.output()
    }
}
