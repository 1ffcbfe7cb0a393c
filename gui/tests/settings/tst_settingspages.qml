import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The settings pages of this folder on their own: the licence texts' keys
// and their end stops, the update checks (the software page's unguarded
// checks and its Alt record, the firmware page's pending check, its Alt
// file request and the selected device's version, and both pages in a
// build without an update server), and the warning page's way to the
// preferences.
Item {
    id: top
    width: 1000
    height: 700

    // The settings screen's page area.
    Item {
        id: area
        width: 900
        height: 600
    }

    Component { id: eulaComponent; TSEULA {} }
    Component { id: licencesComponent; TSLicences {} }
    Component { id: softwareComponent; TSUpdateSoftware {} }
    Component { id: firmwareComponent; TSUpdateFirmware {} }
    Component { id: warningComponent; TSWarningWindow {} }

    PopupHost { id: popupHost }

    SignalSpy {
        id: showSettingsSpy
        target: Globals
        signalName: "showSettings"
    }

    HarnessCase {
        name: "SettingsPages"
        when: windowShown

        property var views: []

        function init() {
            area.width = 900
            area.height = 600
            Globals.pixelScaleFactor = 1
            Globals.showUpToDateOnSoftwareUpdateCheck = false
            Globals.showUpToDateOnFirmwareUpdateCheck = false
            TSApplication.clearCalls()
            showSettingsSpy.clear()
            views = []
            Globals.switchView = function (view) { views = views.concat([view]) }
        }

        function cleanup() {
            TSApplication.updateServiceConfigured = true
            Globals.popups = ({})
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            Globals.switchView = function () {}
            Globals.selectedDevice = -1
            Globals.pixelScaleFactor = 1
            TSDevices.setRows([])
        }

        function make(component) {
            const page = createTemporaryObject(component, area)
            verify(page)
            return page
        }

        function clickButton(page, name, modifiers) {
            const button = findChild(page, name)
            verify(button)
            click(button, undefined, undefined, Qt.LeftButton, modifiers)
        }

        // --- licence pages ---

        function test_licenceLayout_data() {
            return [
                {tag: "EULA", component: eulaComponent, heading: "Tessaro end-user licence agreement", pageHigh: true},
                {tag: "licences", component: licencesComponent, heading: "Open-source components", pageHigh: false},
            ]
        }

        function test_licenceLayout(data) {
            const page = make(data.component)
            compare(Qt.rect(page.x, page.y, page.width, page.height), Qt.rect(10, 10, 880, 580))
            const view = findChild(page, "mainBody")
            const text = findChild(page, "eulaText")
            // The markup is rendered, not shown.
            const shown = text.getText(0, text.length)
            verify(shown.indexOf(data.heading) === 0, shown.slice(0, 60))
            verify(shown.indexOf("<") < 0)
            compare(text.textFormat, Text.RichText)
            compare(text.wrapMode, Text.WordWrap)
            verify(Qt.colorEqual(text.color, Colors.white))
            compare(text.font.pixelSize, 12)
            compare(text.width, view.contentWidth)
            verify(view.contentWidth <= 880 - 10)
            // The whole text scrolls in both; only the element's own height
            // differs.
            compare(view.contentHeight, text.implicitHeight)
            compare(text.height, data.pageHigh ? 580 : text.implicitHeight)
            // Created with the focus on the view.
            verify(view.activeFocus)
            compare(page.KeyNavigation.down, view)
            for (const [factor, size] of [[0.75, 9], [1.25, 15], [1.5, 18]]) {
                Globals.pixelScaleFactor = factor
                compare(text.font.pixelSize, size)
            }
            // The licence notices name the icons the program ships.
            if (data.component === licencesComponent)
                verify(shown.indexOf("Tabler Icons") >= 0)
        }

        // key: pressed `times` times from position `from` (fraction of the
        // content); `by`: the change per press.
        function test_licenceKeys_data() {
            const rows = []
            for (const [tag, component] of [["EULA", eulaComponent], ["licences", licencesComponent]]) {
                rows.push({tag: tag + ": Down", component: component, key: Qt.Key_Down, by: 0.2})
                rows.push({tag: tag + ": Up", component: component, key: Qt.Key_Up, from: 0.4, by: -0.2})
                rows.push({tag: tag + ": Page Down", component: component, key: Qt.Key_PageDown, by: 0.1})
                rows.push({tag: tag + ": Page Up", component: component, key: Qt.Key_PageUp, from: 0.4, by: -0.1})
            }
            return rows
        }

        // The view places its content on whole pixels, at each step: a few
        // pixels of slack, far below one step.
        function comparePosition(view, actual, expected) {
            verify(Math.abs(actual - expected) * view.contentHeight <= 3, actual + " for " + expected)
        }

        function test_licenceKeys(data) {
            area.height = 150
            const page = make(data.component)
            const view = findChild(page, "mainBody")
            const bar = view.ScrollBar.vertical
            tryCompare(bar, "policy", ScrollBar.AlwaysOn, 90000)
            verify(bar.size < 0.4, "the text is too short for the test: " + bar.size)
            bar.position = data.from || 0
            keyClick(data.key)
            comparePosition(view, bar.position, (data.from || 0) + data.by)
        }

        function test_licenceEndStops_data() {
            return [
                {tag: "EULA at the top", component: eulaComponent, keys: [Qt.Key_Up, Qt.Key_PageUp], top: true},
                {tag: "EULA at the end", component: eulaComponent, keys: [Qt.Key_Down, Qt.Key_PageDown], top: false},
                {tag: "licences at the top", component: licencesComponent, keys: [Qt.Key_Up, Qt.Key_PageUp], top: true},
                {tag: "licences at the end", component: licencesComponent, keys: [Qt.Key_Down, Qt.Key_PageDown],
                 top: false},
            ]
        }

        function test_licenceEndStops(data) {
            area.height = 150
            const page = make(data.component)
            const view = findChild(page, "mainBody")
            const bar = view.ScrollBar.vertical
            tryCompare(bar, "policy", ScrollBar.AlwaysOn, 90000)
            const end = 1 - bar.size
            if (!data.top) {
                // Walk there by keys, further than needed.
                for (let i = 0; i < 12; ++i)
                    keyClick(Qt.Key_PageDown)
            }
            comparePosition(view, bar.position, data.top ? 0 : end)
            for (const key of data.keys) {
                keyClick(key)
                keyClick(key)
                comparePosition(view, bar.position, data.top ? 0 : end)
            }
        }

        function test_licenceShortText_data() {
            return [
                {tag: "EULA", component: eulaComponent},
                {tag: "licences", component: licencesComponent},
            ]
        }

        // A page taller than its text: no bar, and the keys move nothing.
        function test_licenceShortText(data) {
            area.height = 20000
            const page = make(data.component)
            const view = findChild(page, "mainBody")
            const bar = view.ScrollBar.vertical
            verify(view.contentHeight < view.height)
            compare(bar.policy, ScrollBar.AlwaysOff)
            compare(view.contentWidth, 880 - 10)
            for (const key of [Qt.Key_Down, Qt.Key_PageDown, Qt.Key_Up]) {
                keyClick(key)
                compare(bar.position, 0)
            }
        }

        // --- update pages ---

        function test_softwarePage() {
            const page = make(softwareComponent)
            compare(Qt.rect(page.x, page.y, page.width, page.height), Qt.rect(40, 40, 820, 520))
            const line = findChild(page, "versionLine")
            compare(line.text, "Current application version: 3.3.3")
            compare(line.textFormat, Text.PlainText)
            verify(Qt.colorEqual(line.color, Colors.amount))
            compare(findChild(page, "checkButton").title, "Check for software update")
            // No guard: two quick clicks, two checks.
            clickButton(page, "checkButton")
            clickButton(page, "checkButton")
            compare(TSApplication.callsOf("updateCheck"), [[TSInfo.UC_app], [TSInfo.UC_app]])
            compare(Globals.showUpToDateOnSoftwareUpdateCheck, true)
            // Also while the flag is still set from an earlier check.
            clickButton(page, "checkButton", Qt.AltModifier)
            const calls = TSApplication.callsOf("updateCheck")
            compare(calls.length, 3)
            compare(calls[2][0], TSInfo.UC_app)
            compare(calls[2][1], {major: 3, minor: 3, revision: 2})
        }

        function test_softwareAltSetsFlag() {
            const page = make(softwareComponent)
            clickButton(page, "checkButton", Qt.AltModifier)
            compare(Globals.showUpToDateOnSoftwareUpdateCheck, true)
            compare(TSApplication.callsOf("updateCheck").length, 1)
        }

        function test_firmwareChecks() {
            const page = make(firmwareComponent)
            const fileRequests = createTemporaryObject(spyComponent, top, {target: page, signalName: "openFileDialog"})
            compare(findChild(page, "checkButton").title, "Check for firmware update")
            clickButton(page, "checkButton")
            compare(Globals.showUpToDateOnFirmwareUpdateCheck, true)
            compare(TSApplication.callsOf("updateCheck"), [[TSInfo.UC_firmware]])
            // Waiting for the answer: a second click and an Alt click do
            // nothing.
            clickButton(page, "checkButton")
            clickButton(page, "checkButton", Qt.AltModifier)
            compare(TSApplication.callsOf("updateCheck").length, 1)
            compare(fileRequests.count, 0)
            // The answer clears the flag (the unlocked screen does it).
            Globals.showUpToDateOnFirmwareUpdateCheck = false
            clickButton(page, "checkButton")
            compare(TSApplication.callsOf("updateCheck").length, 2)
        }

        function test_firmwareAlt() {
            const page = make(firmwareComponent)
            const fileRequests = createTemporaryObject(spyComponent, top, {target: page, signalName: "openFileDialog"})
            clickButton(page, "checkButton", Qt.AltModifier)
            compare(fileRequests.count, 1)
            compare(Globals.showUpToDateOnFirmwareUpdateCheck, false)
            compare(TSApplication.callsOf("updateCheck"), [])
            // Not blocked by itself: the flag stayed down.
            clickButton(page, "checkButton", Qt.AltModifier)
            compare(fileRequests.count, 2)
        }

        // A build that names no update server: the check says so every time
        // it is asked for and asks nobody, leaving the pending flag down.
        function test_noUpdateService_data() {
            return [
                {tag: "software", component: softwareComponent, flag: "showUpToDateOnSoftwareUpdateCheck"},
                {tag: "firmware", component: firmwareComponent, flag: "showUpToDateOnFirmwareUpdateCheck"}
            ]
        }

        function test_noUpdateService(data) {
            TSApplication.updateServiceConfigured = false
            const page = make(data.component)
            for (let i = 1; i <= 2; ++i) {
                clickButton(page, "checkButton")
                compare(TSApplication.callsOf("updateCheck"), [])
                compare(Globals[data.flag], false)
                const alert = Globals.popups["alert"]
                verify(alert && alert.shown)
                compare(alert.callsOf("show").length, i)
                compare(alert.config.titleText, "No update service")
                compare(alert.config.bodyText, "This build of Tessaro has no update service, so it cannot check for updates.")
                alert.hide()
            }
        }

        // The version line lies within the page at every text zoom, also
        // once the page narrows after it was laid out, as the settings'
        // menu, growing with the zoom, narrows it.
        function test_versionLineWithinPage_data() {
            return [
                {tag: "software", component: softwareComponent},
                {tag: "firmware", component: firmwareComponent},
            ]
        }

        function test_versionLineWithinPage(data) {
            area.width = 900
            const page = make(data.component)
            const line = findChild(page, "versionLine")
            for (const step of [{zoom: 1.25, width: 700}, {zoom: 1.5, width: 560}, {zoom: 1, width: 520}]) {
                Globals.pixelScaleFactor = step.zoom
                area.width = step.width
                compare(line.width, page.width)
                verify(line.contentWidth <= line.width + 1,
                       "at " + step.zoom + ": " + line.contentWidth + " in " + line.width)
            }
        }

        // device: Globals.selectedDevice; shown: the version on the line.
        function test_firmwareVersion_data() {
            return [
                {tag: "no device", device: -1, shown: "0.0.0"},
                {tag: "no row for it", device: 9, shown: "0.0.0"},
                {tag: "the device", device: 4, shown: "3.2.7"},
                {tag: "a row without a version", device: 5, shown: "0.0.0"},
            ]
        }

        function test_firmwareVersion(data) {
            TSDevices.setRows([{id: 4, version: {major: 3, minor: 2, revision: 7}}, {id: 5}])
            Globals.selectedDevice = data.device
            const page = make(firmwareComponent)
            compare(findChild(page, "versionLine").text, "Current device firmware: " + data.shown)
        }

        function test_firmwareVersionFollowsSelection() {
            TSDevices.setRows([{id: 4, version: {major: 3, minor: 2, revision: 7}},
                               {id: 6, version: {major: 3, minor: 3, revision: 0}}])
            const page = make(firmwareComponent)
            const line = findChild(page, "versionLine")
            compare(line.text, "Current device firmware: 0.0.0")
            Globals.selectedDevice = 6
            compare(line.text, "Current device firmware: 3.3.0")
            Globals.selectedDevice = 4
            compare(line.text, "Current device firmware: 3.2.7")
        }

        // --- warning page ---

        function test_warningPage() {
            const page = make(warningComponent)
            compare(Qt.rect(page.x, page.y, page.width, page.height), Qt.rect(40, 40, 820, 520))
            compare(findChild(page, "warningText").text, "You must enable Advanced mode to use this feature.")
            const button = findChild(page, "preferencesButton")
            compare(button.title, "Open Preferences")
            // Pointing at it keeps its colour.
            mouseMove(button, button.width / 2, button.height / 2)
            const ground = findChild(button, "bgRect")
            tryVerify(function () { return Qt.colorEqual(ground.color, Colors.menuMouseHover) }, 90000)
            clickButton(page, "preferencesButton")
            compare(views, ["settings"])
            compare(showSettingsSpy.count, 1)
            compare(showSettingsSpy.signalArguments[0][0], Settings.DialogType.Preferences)
            compare(Settings.DialogType.Preferences, 1)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
