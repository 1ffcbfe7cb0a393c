import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The popup base's life cycle on the harness's window frame: showing and
// hiding with the 275 ms completions, the held buttons, the keys, the
// backdrop and the panel, the help button, parking, and closing on device
// removal and on the inactivity lock.
Item {
    width: 200
    height: 100

    // The main window: Globals.mainWindow holds a Window.
    Window {
        id: frame
        width: 1000
        height: 700
        visible: true

        Item {
            id: root
            anchors.fill: parent

            PopupHost {
                id: host
            }
        }
    }

    Component {
        id: testPopup
        TSPopup {
            id: pop
            property alias box: box
            property int shownCount: 0
            property int hiddenCount: 0
            property int backgroundClicks: 0
            property bool allowHide: true
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
            onClickedBackground: ++backgroundClicks
            function beforeHide() {
                return allowHide
            }
            Rectangle {
                id: box
                width: 300
                height: 100
                color: "gray"
                property bool ticked: false
            }
            // Takes its own clicks: a click here is not the panel's.
            Rectangle {
                id: button
                objectName: "contentButton"
                y: 110
                width: 100
                height: 40
                property int clicks: 0
                MouseArea {
                    anchors.fill: parent
                    onClicked: ++button.clicks
                }
            }
        }
    }

    TestCase {
        id: testCase
        name: "PopupLifeCycle"
        when: windowShown

        property var made: []
        property var events: []

        function initTestCase() {
            frame.requestActivate()
            tryVerify(function () { return frame.active })
            // Keys go to the active window's focus item.
            root.forceActiveFocus()
        }

        function init() {
            Globals.popups = ({})
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            Globals.allowAnyTSButtons = true
            host.holdGrabs = false
            host.screenClicks = 0
            host.stage()
            events = []
            TestSupport.clearOpenedUrls()
        }

        function cleanup() {
            for (let i = 0; i < made.length; ++i)
                made[i].destroy()
            made = []
            host.unstage()
            Globals.popups = ({})
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            Globals.allowAnyTSButtons = true
        }

        function make(id) {
            const popup = host.add(testPopup, id)
            made = made.concat([popup])
            return popup
        }

        function note(name) {
            return function () { testCase.events = testCase.events.concat([name]) }
        }

        function shown(popup) {
            tryCompare(popup, "shownCount", popup.shownCount + 1)
        }

        function showUp(popup, config) {
            const before = popup.shownCount
            popup.show(config || {})
            tryCompare(popup, "shownCount", before + 1)
            verify(popup.visible)
        }

        function panelCentre(popup) {
            const panel = popup.contentRect
            return panel.mapToItem(root, panel.width / 2, 10)
        }

        // --- show, hide, confirm, cancel ------------------------------------

        function test_showAndHide() {
            const popup = make("life")
            compare(popup.state, "Hidden")
            verify(!popup.visible)
            compare(popup.opacity, 0)
            popup.show({titleText: "T"})
            compare(popup.state, "Shown")
            compare(popup.opacity, 1)
            verify(Globals.popupActive)
            verify(!Globals.allowAnyTSButtons)
            compare(Globals.currentPopup.thisObj, popup)
            compare(popup.titleText, "T")
            // The picture of the screens comes, and with it the popup.
            tryVerify(function () { return popup.visible })
            tryCompare(popup, "shownCount", 1)
            verify(Globals.allowAnyTSButtons)
            verify(Globals.popupActive)
            compare(popup.width, root.width)
            compare(popup.height, root.height)
            verify(popup.activeFocus)

            popup.hide()
            compare(popup.state, "Hidden")
            compare(popup.opacity, 0)
            compare(Globals.currentPopup, null)
            verify(!Globals.allowAnyTSButtons)
            verify(Globals.popupActive)
            tryCompare(popup, "hiddenCount", 1)
            verify(!popup.visible)
            verify(!Globals.popupActive)
            verify(Globals.allowAnyTSButtons)
        }

        function test_confirmAndCancel_data() {
            return [
                {tag: "confirm", act: function (p) { p.actionConfirm("a", 2) },
                 events: ["confirm:a,2", "any", "hidden"]},
                {tag: "cancel", act: function (p) { p.actionCancel() }, events: ["close", "any", "hidden"]},
            ]
        }

        function test_confirmAndCancel(data) {
            const popup = make("life")
            showUp(popup, {
                confirmCallback: function (a, b) { testCase.events = testCase.events.concat(["confirm:" + a + "," + b]) },
                closeCallback: note("close"),
                anyCallback: note("any"),
                hiddenCallback: note("hidden")
            })
            data.act(popup)
            compare(events, [])
            tryCompare(popup, "hiddenCount", 1)
            compare(events, data.events)
            verify(!popup.visible)
            verify(!Globals.popupActive)
        }
    }
}
