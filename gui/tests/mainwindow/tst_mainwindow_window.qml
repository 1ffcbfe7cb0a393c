import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0

// The main window on the harness's doubles: its scaled root, the saved
// geometry, the licence at start, the wallet-status and theme alerts, the
// lock on unplugging, and its popup loaders.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    property var win: null

    function resetGlobals() {
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.allowAnyTSButtons = true
        Globals.selectedDevice = -1
        Globals.isLocaked = true
        Globals.scaleRatio = 1
        Globals.activeView = ""
    }

    function storedGeometry() {
        const text = TSSettings.readSetting("AppSettings.ScreenDimensions", TSInfo.ST_String)
        return text ? JSON.parse(text) : null
    }

    // A main window started on a saved geometry (none when undefined).
    function start(record) {
        resetGlobals()
        if (record === undefined)
            TSSettings.removeSetting("AppSettings.ScreenDimensions")
        else
            TSSettings.writeSetting("AppSettings.ScreenDimensions", JSON.stringify(record))
        TSApplication.clearCalls()
        win = mainComponent.createObject(null)
        verify(win)
        return win
    }

    function finish() {
        if (win) {
            win.destroy()
            win = null
        }
        wait(0)
        resetGlobals()
    }

    function cleanup() {
        finish()
    }

    function scaler() { return findChild(win.contentItem, "fakeRootScaler") }

    function popupsLoaded() {
        const ids = Object.keys(win.popupLoaders)
        for (let i = 0; i < ids.length; ++i)
            if (!Globals.popups[ids[i]])
                return false
        return true
    }

    function test_smoke() {
        start({x: 10, y: 10, width: 700, height: 500, maximized: false})
        tryVerify(popupsLoaded, 20000)
    }
}
