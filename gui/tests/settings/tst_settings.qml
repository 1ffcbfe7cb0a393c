import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The settings screen on the harness's doubles: which page, title and icon
// each dialog type shows, the groups Globals.showSettings opens, the start
// on the preferences whenever the screen shows or hides, the entries a
// view-only device or an older firmware hides, one group open at a time,
// and what the entries with an action of their own do.
Item {
    id: top
    width: 1500
    height: 1000

    PopupHost {
        id: host
    }

    Item {
        id: stage
        anchors.fill: parent
    }

    Component {
        id: screenComponent
        Settings {
            width: stage.width
            height: stage.height
        }
    }

    HarnessCase {
        id: testCase
        name: "Settings"
        when: windowShown

        property var screen: null
        property var views: []

        readonly property var fiats: [
            {type: 1, name: "US Dollar", shortName: "USD", symbol: "$", multiplier: Globals.one.number},
            {type: 2, name: "Euro", shortName: "EUR", symbol: "€", multiplier: Globals.one.number}
        ]

        function initTestCase() {
            host.loadAll()
            TSFiatCurrencies.setRows(fiats)
        }

        function init() {
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            for (const id of ["confirm", "alert", "newGlobalPin"])
                Globals.popups[id].calls = []
            Globals.isViewOnlyMode = false
            Globals.showHiddenSettings = false
            Globals.selectedDeviceVersion = {major: 3, minor: 3, revision: 0}
            TSSettings.writeSetting("AppSettings.AdvancedMode", false)
            TestSupport.clearOpenedUrls()
            views = []
            Globals.switchView = function (view) { views = views.concat([view]) }
            screen = createTemporaryObject(screenComponent, stage)
            verify(screen)
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
            stage.anchors.fill = top
            Globals.switchView = function () {}
            Globals.isViewOnlyMode = false
            Globals.showHiddenSettings = false
            Globals.selectedDevice = -1
            Globals.selectedDeviceVersion = null
            TSDevices.setRows([])
            screen = null
        }

        function part(name) {
            const found = findChild(screen, name)
            verify(found, "no " + name)
            return found
        }

        function page() {
            const shown = screen.currentPage
            verify(shown && shown.parent === part("pageHolder"), "no page shown")
            return shown
        }

        function titleText() { return part("titleText").text }
        function titleIcon() { return String(part("titleIcon").source) }

        function groups() {
            return ["setingsMenu", "setingsMenu2", "backupMenu", "setingsMenu3", "setingsMenu4"].map(part)
        }

        function openedGroups() {
            return groups().filter(function (group) { return group.opened }).map(function (group) {
                return group.objectName
            })
        }

        // Whether the entry shows once its group is open.
        function shown(name) {
            const entry = part(name)
            const group = entry.parent.parent
            group.opened = true
            return entry.visible
        }

        function clickEntry(name) {
            verify(shown(name), name + " is hidden")
            const entry = part(name)
            // On screen once the groups stand still.
            tryVerify(function () {
                const all = groups()
                return all.every(function (group, i) {
                    const body = findChild(group, "subItems")
                    return group.height === (group.opened ? 33 + body.implicitHeight + 40 : 33)
                           && (i === 0 || group.y === all[i - 1].y + all[i - 1].height + 25)
                })
            }, 90000)
            // The column places the groups at its next polish, which the
            // click waits for.
            click(entry, 100, entry.height / 2)
        }

        function lastShow(id) {
            const shows = Globals.popups[id].callsOf("show")
            return shows.length ? shows[shows.length - 1].args[0] : null
        }

        // --- pages ---

        // type: the value stored; object: the page's objectName; title and
        // icon: the title line's, "keep" where the type leaves it as it was.
        function test_pages_data() {
            const def = "defaultSettingView"
            return [
                {tag: "0 None", type: 0, object: def, title: "keep"},
                {tag: "1 Preferences", type: 1, object: "preferencesPage", title: "Preferences", icon: "candle2"},
                {tag: "2 ShowCurrencies", type: 2, object: "showHidePage", title: "Show/Hide Currencies", icon: "coin"},
                {tag: "3 UpdateSoftware", type: 3, object: "updateSoftwarePage", title: "Update Software",
                 icon: "arrowrotateright"},
                {tag: "4 ResetAllWarnings", type: 4, object: def, title: "Reset All Warinings", icon: "warning2"},
                {tag: "5 AddCustomNetworks", type: 5, object: "customNetworksPage", title: "Add/Modify Custom Networks",
                 icon: "kybernetwork"},
                {tag: "6 AddCustomTokens", type: 6, object: "customTokensPage", title: "Add/Modify Custom Tokens", icon: "celo"},
                {tag: "7 RenameDevice", type: 7, object: def, title: "Rename Device", icon: "brush2"},
                {tag: "8 UpdateFIrmware", type: 8, object: "updateFirmwarePage", title: "Update Firmware",
                 icon: "arrowcircleup"},
                {tag: "9 ChangeGlobalPin", type: 9, object: def, title: "Change Global Pass/PIN", icon: "emercoin"},
                {tag: "10 RestoreDevice", type: 10, object: "restorePage", title: "Restore Device", icon: "arrowrotateleft"},
                {tag: "11 FormatSDCard", type: 11, object: def, title: "Format SD Card", icon: "simcard"},
                {tag: "12 BackupDevice", type: 12, object: "backupPage", title: "Back up Device", icon: "emercoin"},
                {tag: "13 EULA", type: 13, object: "eulaPage", title: "EULA", icon: "clipboardtick"},
                {tag: "14 Licences", type: 14, object: "licencesPage", title: "Licences", icon: "clipboardtext"},
                {tag: "15 Help", type: 15, object: def, title: "keep"},
                {tag: "16 Warning", type: 16, object: "warningPage", title: "Stop right there", icon: "byronfix"},
                {tag: "17 Viewonly", type: 17, object: "viewOnlyPage", title: "View only mode", icon: "viewonly"},
                {tag: "18 Export", type: 18, object: "exportPage", title: "Export settings", icon: "export"},
                {tag: "19 Import", type: 19, object: "importPage", title: "Import settings", icon: "import"},
                {tag: "20 RemoveBackups", type: 20, object: "removeBackupsPage", title: "Remove backups", icon: "removebackup"},
                {tag: "an unknown type", type: 21, object: def, title: "keep"},
                {tag: "a negative type", type: -1, object: def, title: "keep"},
            ]
        }

        function test_pages(data) {
            // From a page with a title of its own.
            screen.dialogType = Settings.DialogType.EULA
            compare(titleText(), "EULA")
            screen.dialogType = data.type
            compare(page().objectName, data.object)
            compare(page().parent, part("pageHolder"))
            // Every page takes the page area, less at most a margin of 40
            // on each side: a page without a size of its own would show
            // nothing of its content.
            const holder = part("pageHolder")
            verify(page().x >= 0 && page().x <= 40 && page().y >= 0 && page().y <= 40,
                   "the page stands at " + page().x + ", " + page().y)
            verify(page().width >= holder.width - 80 && page().height >= holder.height - 80,
                   "the page is " + page().width + " by " + page().height + " in an area of " + holder.width
                   + " by " + holder.height)
            const title = data.title === "keep" ? "EULA" : data.title
            const icon = data.title === "keep" ? "clipboardtick" : data.icon
            compare(titleText(), title)
            compare(titleIcon(), "image://icons/" + icon + "#" + String(Colors.highlightText))
            compare(part("titleIcon").visible, true)
            tryCompare(part("titleIcon"), "status", Image.Ready, 90000)
            // Highlighted: exactly the entries of the type shown.
            const active = []
            for (const group of groups()) {
                for (let i = 0; i < group.contents.length; ++i) {
                    if (group.contents[i].isActive)
                        active.push(group.contents[i].value)
                }
            }
            compare(active, data.type === 0 || data.type > 20 || data.type < 0 || data.type === 16 ? [] : [data.type])
        }

        function test_start() {
            compare(screen.dialogType, Settings.DialogType.Preferences)
            compare(page().objectName, "preferencesPage")
            compare(titleText(), "Preferences")
            compare(openedGroups(), ["setingsMenu"])
            compare(groups().map(function (group) { return group.icon }), ["up", "right", "right", "right", "right"])
            compare(groups().map(function (group) { return group.width }), [348, 348, 348, 348, 348])
        }

        function test_samePageKept() {
            screen.dialogType = Settings.DialogType.ResetAllWarnings
            const shown = page()
            screen.dialogType = Settings.DialogType.RenameDevice
            compare(page(), shown)
            compare(titleText(), "Rename Device")
            screen.dialogType = Settings.DialogType.EULA
            verify(page() !== shown)
            // Every visit makes the page anew.
            const eula = page()
            screen.dialogType = Settings.DialogType.Licences
            screen.dialogType = Settings.DialogType.EULA
            verify(page() !== eula)
            tryVerify(function () { return part("pageHolder").children.length === 1 }, 90000)
        }

        function test_pageFillsArea() {
            screen.dialogType = Settings.DialogType.UpdateSoftware
            const area = part("pageArea")
            compare(area.x, 348 + 80)
            compare(area.width, part("body").width - 428)
            compare(Qt.rect(page().x, page().y, page().width, page().height),
                    Qt.rect(40, 40, area.width - 80, area.height - 80))
            // The title line ends 20 inside the area, 5 above the body.
            const line = part("titleLine")
            const areaRight = part("body").x + area.x + area.width
            compare(line.x + line.width, areaRight - 20)
            compare(line.y + line.height, part("body").y - 5)
        }

        // --- showSettings ---

        // before: the groups opened first (by code, as a click does);
        // what: the type asked for; opened: the groups open after it.
        function test_showSettings_data() {
            return [
                {tag: "backup", what: 12, opened: ["backupMenu"], object: "backupPage"},
                {tag: "preferences from backup", before: "backupMenu", what: 1, opened: ["setingsMenu"],
                 object: "preferencesPage"},
                {tag: "preferences with all closed", before: "none", what: 1, opened: ["setingsMenu"],
                 object: "preferencesPage"},
                {tag: "export", what: 18, opened: ["backupMenu"], object: "exportPage"},
                {tag: "export with backup open", before: "backupMenu", what: 18, opened: ["backupMenu"],
                 object: "exportPage"},
                {tag: "custom networks with advanced off", what: 5, opened: ["setingsMenu"],
                 object: "customNetworksPage", type: 5},
                {tag: "licences", before: "setingsMenu2", what: 14, opened: ["setingsMenu2"], object: "licencesPage"},
            ]
        }

        function test_showSettings(data) {
            if (data.before === "none")
                part("setingsMenu").opened = false
            else if (data.before)
                part(data.before).opened = true
            Globals.showSettings(data.what)
            compare(screen.dialogType, data.type === undefined ? data.what : data.type)
            compare(openedGroups(), data.opened)
            compare(page().objectName, data.object)
        }

        function test_showSettingsBeforeVisible() {
            screen.visible = false
            Globals.showSettings(Settings.DialogType.BackupDevice)
            compare(screen.dialogType, Settings.DialogType.BackupDevice)
            screen.visible = true
            compare(screen.dialogType, Settings.DialogType.Preferences)
            compare(page().objectName, "preferencesPage")
            // The groups keep their state.
            compare(openedGroups(), ["backupMenu"])
        }

        function test_visibilityReloadsSettings() {
            screen.dialogType = Settings.DialogType.EULA
            TSSettings.writeSetting("AppSettings.AdvancedMode", true)
            compare(AppSettings.advancedMode, false)
            screen.visible = false
            compare(AppSettings.advancedMode, true)
            compare(screen.dialogType, Settings.DialogType.Preferences)
            screen.visible = true
            compare(screen.dialogType, Settings.DialogType.Preferences)
        }

        // --- the menu ---

        // On a laptop's screen (the root at 0.71) the application group's
        // names stand whole at every zoom a user takes there: the menu
        // grows with the zoom, the page beside it keeps its place.
        function test_menuNamesWhole_data() {
            return [{tag: "zoom 1", zoom: 1}, {tag: "zoom 1.25", zoom: 1.25}, {tag: "zoom 1.5", zoom: 1.5}]
        }

        function test_menuNamesWhole(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            for (const name of ["entryPreferences", "entryShowCurrencies", "entryUpdateSoftware",
                                "entryResetAllWarnings", "entryCustomNetworks", "entryCustomTokens"]) {
                const title = findChild(part(name), "titleText")
                verify(!title.truncated, name + ": " + title.text + " elided in " + title.width)
            }
            const area = part("pageArea")
            compare(area.x, part("menu").width + 80)
            compare(area.x + area.width, part("body").width)
        }

        // The page's title stands whole above the page at every zoom on a
        // laptop's screen (the root at 0.71, the screen as wide as the
        // unlocked frame leaves it): a title wider than the page takes a
        // second line, the line still ending 5 above the body. At 1 the
        // line keeps its 40 pixels.
        function test_titleWhole_data() {
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                rows.push({tag: "custom networks at " + zoom, zoom: zoom, what: Settings.DialogType.AddCustomNetworks,
                           title: "Add/Modify Custom Networks"})
                rows.push({tag: "custom tokens at " + zoom, zoom: zoom, what: Settings.DialogType.AddCustomTokens,
                           title: "Add/Modify Custom Tokens"})
            }
            return rows
        }

        function test_titleWhole(data) {
            // Shown anew, the screen reads the stored settings (the zoom
            // among them): the zoom is taken after.
            TSSettings.writeSetting("AppSettings.AdvancedMode", true)
            screen.visible = false
            screen.visible = true
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            stage.anchors.fill = undefined
            stage.width = (1920 - 240 * data.zoom - 60) * 0.9
            stage.height = 900 - 83 * data.zoom
            screen.dialogType = data.what
            compare(titleText(), data.title)
            const title = part("titleText")
            verify(!title.truncated, title.text + " elided in " + title.width)
            verify(title.contentWidth <= title.width, title.contentWidth + " wide in " + title.width)
            const line = part("titleLine")
            const top = title.mapToItem(line, 0, (title.height - title.contentHeight) / 2).y
            // One line of the title's type is a little higher than the
            // line's 40 pixels at the zoom and centred on it; two lie in it.
            const slack = title.lineCount === 1 ? Math.max(0, (title.contentHeight - line.height) / 2) + 0.5 : 0.5
            verify(top >= -slack && top + title.contentHeight <= line.height + slack,
                   "lines from " + top + " to " + (top + title.contentHeight) + " in " + line.height)
            compare(line.y + line.height, part("body").y - 5)
            // The icon 10 before the title's widest line, inside the line.
            const icon = part("titleIcon")
            const iconRight = icon.mapToItem(line, icon.width, 0).x
            const textLeft = title.mapToItem(line, title.width - title.contentWidth, 0).x
            fuzzyCompare(textLeft - iconRight, 10, 1)
            verify(icon.mapToItem(line, 0, 0).x >= 0, "the icon before the line's start")
            if (data.zoom === 1)
                compare(line.height, 40)
        }

        function test_oneGroupOpen() {
            const device = part("setingsMenu2")
            click(findChild(device, "gumb"), 100, 16)
            compare(openedGroups(), ["setingsMenu2"])
            compare(part("setingsMenu").icon, "right")
            compare(device.icon, "up")
            click(findChild(device, "gumb"), 100, 16)
            compare(openedGroups(), [])
            // The groups below slide with the one above.
            const backup = part("backupMenu")
            tryCompare(part("setingsMenu"), "height", 33, 90000)
            tryCompare(device, "height", 33, 90000)
            // The column places the group at its next polish, after the
            // heights have settled.
            tryVerify(() => Math.abs(backup.y - 2 * (33 + 25)) < 0.01, 90000)
        }

        // view-only: Globals.isViewOnlyMode; version: the selected device's
        // firmware; shown: the entries visible of the ones that may hide.
        function test_entryVisibility_data() {
            const all = ["entryUpdateFirmware", "entryChangeGlobalPin", "entryBackupDevice", "entryRestoreDevice",
                         "entryRemoveBackups", "entryFormatSDCard"]
            return [
                {tag: "3.2.0", version: {major: 3, minor: 2, revision: 0}, shown: all},
                {tag: "3.1.9", version: {major: 3, minor: 1, revision: 9},
                 shown: all.filter(function (n) { return n !== "entryRemoveBackups" })},
                {tag: "3.1.999", version: {major: 3, minor: 1, revision: 999},
                 shown: all.filter(function (n) { return n !== "entryRemoveBackups" })},
                {tag: "no version", version: null, shown: all.filter(function (n) { return n !== "entryRemoveBackups" })},
                {tag: "view-only", viewOnly: true, version: {major: 3, minor: 3, revision: 0}, shown: []},
            ]
        }

        function test_entryVisibility(data) {
            Globals.selectedDeviceVersion = data.version
            Globals.isViewOnlyMode = !!data.viewOnly
            const mayHide = ["entryUpdateFirmware", "entryChangeGlobalPin", "entryBackupDevice", "entryRestoreDevice",
                             "entryRemoveBackups", "entryFormatSDCard"]
            for (const name of mayHide)
                compare(shown(name), data.shown.indexOf(name) >= 0, name)
            // Never hidden.
            for (const name of ["entryRenameDevice", "entryViewOnly", "entryExport", "entryImport"])
                verify(shown(name), name)
            compare(part("firmwareLine").visible, !data.viewOnly)
        }

        // --- entries with an action ---

        function test_changeGlobalPin_data() {
            return [
                {tag: "1.1.9", version: {major: 1, minor: 1, revision: 9}, supported: false},
                {tag: "no version", version: null, supported: false},
                {tag: "1.2.0", version: {major: 1, minor: 2, revision: 0}, supported: true},
                {tag: "3.3.0", version: {major: 3, minor: 3, revision: 0}, supported: true},
            ]
        }

        function test_changeGlobalPin(data) {
            Globals.selectedDeviceVersion = data.version
            Globals.selectedDevice = 4
            clickEntry("entryChangeGlobalPin")
            compare(screen.dialogType, Settings.DialogType.ChangeGlobalPin)
            if (!data.supported) {
                const alert = lastShow("alert")
                compare(alert.titleText, "Not supported")
                compare(alert.bodyText, "Changing the global PIN is a sensitive operation that requires the firmware "
                        + "and software to be compatible. Please update your firmware.")
                compare(lastShow("confirm"), null)
                return
            }
            compare(lastShow("alert"), null)
            const question = lastShow("confirm")
            compare(question.titleText, "WARNING")
            compare(question.sequenced, true)
            compare(question.bodyText, "Changing the global PIN is a sensitive operation!<br><b>IF YOU FORGET YOUR "
                    + "GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE "
                    + "PERMANENTLY LOST!<br><br> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</b>")
            compare(lastShow("newGlobalPin"), null)
            Globals.popups["confirm"].hide()
            question.confirmCallback()
            const change = lastShow("newGlobalPin")
            compare(change.query, {deviceId: 4})
            compare(change.sequenced, true)
            compare(change.titleText, "Change global password/PIN")
        }

        function test_resetAllWarnings() {
            AppSettings.settingsNeverShowAgainConfirmPopups = ["someWarning"]
            TSSettings.writeSetting("AppSettings.HiddenConfirmPopups", "[\"someWarning\"]")
            clickEntry("entryResetAllWarnings")
            compare(screen.dialogType, Settings.DialogType.ResetAllWarnings)
            compare(page().objectName, "defaultSettingView")
            const question = lastShow("confirm")
            compare(question.titleText, "Confirm")
            compare(question.bodyText, "Are you sure you want to reset all \"Don't show this again\" confirmation windows?")
            // Nothing until confirmed.
            compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["someWarning"])
            question.confirmCallback()
            compare(AppSettings.settingsNeverShowAgainConfirmPopups, [])
            compare(TSSettings.readSetting("AppSettings.HiddenConfirmPopups"), "[]")
        }

        function test_customEntries_data() {
            return [
                {tag: "networks, advanced off", entry: "entryCustomNetworks", advanced: false, type: 16},
                {tag: "tokens, advanced off", entry: "entryCustomTokens", advanced: false, type: 16},
                {tag: "networks, advanced on", entry: "entryCustomNetworks", advanced: true, type: 5},
                {tag: "tokens, advanced on", entry: "entryCustomTokens", advanced: true, type: 6},
            ]
        }

        function test_customEntries(data) {
            AppSettings.advancedMode = data.advanced
            clickEntry(data.entry)
            compare(screen.dialogType, data.type)
            compare(part(data.entry).isActive, data.advanced)
            if (!data.advanced) {
                compare(page().objectName, "warningPage")
                compare(titleText(), "Stop right there")
                // Each time.
                clickEntry("entryPreferences")
                clickEntry(data.entry)
                compare(page().objectName, "warningPage")
            }
            AppSettings.advancedMode = false
        }

        function test_warningLeadsToPreferences() {
            AppSettings.advancedMode = false
            clickEntry("entryCustomTokens")
            // The user opens another group meanwhile.
            part("setingsMenu3").opened = true
            compare(openedGroups(), ["setingsMenu3"])
            const button = findChild(page(), "preferencesButton")
            click(button)
            compare(views, ["settings"])
            compare(screen.dialogType, Settings.DialogType.Preferences)
            compare(page().objectName, "preferencesPage")
            compare(openedGroups(), ["setingsMenu"])
            verify(part("entryPreferences").isActive)
        }

        function test_onlineHelp() {
            screen.dialogType = Settings.DialogType.Licences
            clickEntry("entryHelp")
            compare(screen.dialogType, Settings.DialogType.Help)
            compare(page().objectName, "defaultSettingView")
            compare(titleText(), "Licences")
            compare(TestSupport.openedUrls(), [MakerConfig.helpPage])
            verify(/^https:\/\/[^/]+\/tsapplink\/help\.html$/.test(MakerConfig.helpPage), MakerConfig.helpPage)
        }

        function test_plainEntries_data() {
            return [
                {tag: "update software", entry: "entryUpdateSoftware", type: 3, object: "updateSoftwarePage"},
                {tag: "update firmware", entry: "entryUpdateFirmware", type: 8, object: "updateFirmwarePage"},
                {tag: "view only", entry: "entryViewOnly", type: 17, object: "viewOnlyPage"},
                {tag: "EULA", entry: "entryEULA", type: 13, object: "eulaPage"},
                {tag: "licences", entry: "entryLicences", type: 14, object: "licencesPage"},
                {tag: "import", entry: "entryImport", type: 19, object: "importPage"},
            ]
        }

        function test_plainEntries(data) {
            clickEntry(data.entry)
            compare(screen.dialogType, data.type)
            compare(page().objectName, data.object)
            verify(part(data.entry).isActive)
            compare(lastShow("confirm"), null)
            compare(lastShow("alert"), null)
        }

        // --- by keyboard ---

        function focused() {
            return top.Window.window.activeFocusItem
        }

        function inside(item, outer) {
            for (let up = item; up; up = up.parent) {
                if (up === outer)
                    return true
            }
            return false
        }

        // The groups and the entries of the open one are Tab stops in
        // reading order, named by their titles, before the page's own.
        function test_menuTabOrder() {
            const order = ["setingsMenu", "entryPreferences", "entryShowCurrencies", "entryUpdateSoftware",
                           "entryResetAllWarnings", "entryCustomNetworks", "entryCustomTokens", "setingsMenu2",
                           "backupMenu", "setingsMenu3", "setingsMenu4"]
            const names = ["Application settings", "Preferences", "Show/Hide currencies", "Update software",
                           "Reset all warnings", "Add/Modify custom networks", "Add/Modify custom tokens",
                           "Device settings", "Back up & restore", "Licenses", "Help"]
            findChild(part(order[0]), "ma").forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < order.length; ++i) {
                if (i > 0)
                    keyClick(Qt.Key_Tab)
                const area = findChild(part(order[i]), "ma")
                compare(focused(), area, "stop " + i + " " + order[i])
                compare(area.Accessible.name, names[i])
                compare(area.Accessible.role, Accessible.Button)
            }
            keyClick(Qt.Key_Tab)
            verify(inside(focused(), page()), "Tab went from the menu to " + focused())
        }

        // Return on a group's title opens it, Tab reaches its entry, and
        // Return there opens the entry's page with the keyboard on its
        // first control, or leaves it on the entry where the entry asks a
        // question or opens a link; Escape in the page gives it back, and
        // a page opened by the pointer then leaves it there.
        function test_entryByKeys_data() {
            return [
                {tag: "show/hide currencies", group: "setingsMenu", entry: "entryShowCurrencies", object: "showHidePage"},
                {tag: "update software", group: "setingsMenu", entry: "entryUpdateSoftware", object: "updateSoftwarePage"},
                {tag: "reset all warnings", group: "setingsMenu", entry: "entryResetAllWarnings", object: "", popup: "confirm"},
                {tag: "custom networks", group: "setingsMenu", entry: "entryCustomNetworks", object: "customNetworksPage", advanced: true},
                {tag: "custom tokens", group: "setingsMenu", entry: "entryCustomTokens", object: "customTokensPage", advanced: true},
                {tag: "custom tokens, advanced off", group: "setingsMenu", entry: "entryCustomTokens", object: "warningPage"},
                {tag: "view only mode", group: "setingsMenu2", entry: "entryViewOnly", object: "viewOnlyPage"},
                {tag: "update firmware", group: "setingsMenu2", entry: "entryUpdateFirmware", object: "updateFirmwarePage"},
                {tag: "back up device", group: "backupMenu", entry: "entryBackupDevice", object: "backupPage"},
                {tag: "restore device", group: "backupMenu", entry: "entryRestoreDevice", object: "restorePage"},
                {tag: "erase backups", group: "backupMenu", entry: "entryRemoveBackups", object: "removeBackupsPage"},
                {tag: "export settings", group: "backupMenu", entry: "entryExport", object: "exportPage"},
                {tag: "import settings", group: "backupMenu", entry: "entryImport", object: "importPage"},
                {tag: "EULA", group: "setingsMenu3", entry: "entryEULA", object: "eulaPage"},
                {tag: "licences", group: "setingsMenu3", entry: "entryLicences", object: "licencesPage"},
                {tag: "help", group: "setingsMenu4", entry: "entryHelp", object: ""}
            ]
        }

        function test_entryByKeys(data) {
            AppSettings.advancedMode = !!data.advanced
            const title = findChild(part(data.group), "ma")
            title.forceActiveFocus(Qt.TabFocusReason)
            if (!part(data.group).opened)
                keyClick(Qt.Key_Return)
            verify(part(data.group).opened, data.group + " did not open")
            const area = findChild(part(data.entry), "ma")
            for (let i = 0; i < 12 && focused() !== area; ++i)
                keyClick(Qt.Key_Tab)
            compare(focused(), area, "Tab never reached " + data.entry)
            keyClick(Qt.Key_Return)
            if (data.object === "") {
                if (data.popup)
                    verify(lastShow(data.popup), "no " + data.popup)
                else
                    compare(TestSupport.openedUrls(), [MakerConfig.helpPage])
                wait(0)
                compare(focused(), area, "the keyboard left the entry")
                AppSettings.advancedMode = false
                return
            }
            compare(page().objectName, data.object)
            tryVerify(function () { return inside(focused(), page()) }, 5000,
                      "the page did not take the keyboard: " + focused())
            verify(focused().activeFocusOnTab, "the page's keyboard is on " + focused() + ", no Tab stop")
            keyClick(Qt.Key_Escape)
            compare(focused(), area, "Escape did not give the keyboard back to the entry")
            // The pointer's opening leaves the keyboard where it is.
            clickEntry(data.entry)
            compare(page().objectName, data.object)
            wait(0)
            compare(focused(), area, "the pointer's opening took the keyboard")
            AppSettings.advancedMode = false
        }

        // --- header ---

        function test_header_data() {
            return [
                {tag: "a device", device: 4, firmware: "3.2.7"},
                {tag: "no device", device: -1, firmware: "0.0.0"},
                {tag: "advanced", device: 4, firmware: "3.2.7", advanced: true},
            ]
        }

        function test_header(data) {
            TSDevices.setRows([{id: 4, version: {major: 3, minor: 2, revision: 7}}])
            Globals.selectedDevice = data.device
            Globals.showHiddenSettings = !!data.advanced
            compare(part("screenTitle").text, "Tessaro settings")
            compare(part("screenTitle").x, -3)
            compare(part("applicationVersion").text, "3.3.3")
            compare(part("firmwareVersion").text, data.firmware)
            compare(part("advancedLine").visible, !!data.advanced)
            compare(part("header").y, 50)
            compare(part("body").y, part("header").y + part("header").height + 26)
        }

        function test_headerFollowsDeviceModel() {
            Globals.selectedDevice = 4
            compare(part("firmwareVersion").text, "0.0.0")
            // The device's row and version arrive after the selection.
            TSDevices.setRows([{id: 4, version: {major: 3, minor: 3, revision: 1}}])
            compare(part("firmwareVersion").text, "3.3.1")
            TSDevices.setRow(0, {id: 4, version: {major: 3, minor: 3, revision: 2}})
            compare(part("firmwareVersion").text, "3.3.2")
        }
    }
}
