import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The settings screen at the window's design size on the dark theme: each
// menu group open in turn with its entries (the chosen one highlighted),
// the licence agreement's page, and the software and firmware update pages.
// Probed for the group's header and body, the highlighted entry, the page
// area, the title line's colour and the page texts. With TS_SHOT_DIR set
// the pictures are kept.
Item {
    id: top
    width: 1920
    height: 900

    PopupHost {
        id: host
    }

    Rectangle {
        id: ground
        anchors.fill: parent
        color: Colors.bg

        Settings {
            id: screen
            anchors.fill: parent
            anchors.margins: 30
        }
    }

    GalleryCase {
        name: "SettingsGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            host.loadAll()
            TSFiatCurrencies.setRows([
                {type: 1, name: "US Dollar", shortName: "USD", symbol: "$", multiplier: Globals.one.number},
                {type: 2, name: "Euro", shortName: "EUR", symbol: "€", multiplier: Globals.one.number}
            ])
            TSSettings.writeSetting("AppSettings.Fiat", "EUR")
            TSSettings.writeSetting("AppSettings.theme", "dark")
            AppSettings.loadSettings()
            TSDevices.setRows([{id: 3, version: {major: 3, minor: 2, revision: 1}}])
            Globals.selectedDevice = 3
            Globals.selectedDeviceVersion = {major: 3, minor: 2, revision: 1}
        }

        function cleanupTestCase() {
            parkMouse(ground)
            Globals.selectedDevice = -1
            Globals.selectedDeviceVersion = null
            TSDevices.setRows([])
        }

        function part(name) {
            const found = findChild(screen, name)
            verify(found, "no " + name)
            return found
        }

        function at(item) {
            return item.mapToItem(ground, 0, 0)
        }

        function settle() {
            tryVerify(function () {
                for (const name of ["setingsMenu", "setingsMenu2", "backupMenu", "setingsMenu3", "setingsMenu4"]) {
                    const group = part(name)
                    const body = findChild(group, "subItems")
                    if (group.height !== (group.opened ? 33 + body.implicitHeight + 40 : 33))
                        return false
                }
                return true
            }, 90000)
            TestSupport.waitForFrame(ground)
        }

        // Each group open with one of its entries chosen.
        function test_groups_data() {
            return [
                {tag: "application", group: "setingsMenu", type: 3, entry: "entryUpdateSoftware"},
                {tag: "device", group: "setingsMenu2", type: 8, entry: "entryUpdateFirmware"},
                {tag: "backup", group: "backupMenu", type: 12, entry: "entryBackupDevice"},
                {tag: "licences", group: "setingsMenu3", type: 13, entry: "entryEULA"},
                {tag: "help", group: "setingsMenu4", type: 15, entry: "entryHelp"},
            ]
        }

        function test_groups(data) {
            parkMouse(ground)
            part(data.group).opened = true
            screen.dialogType = data.type
            settle()
            const image = grabImage(ground)
            keep(image, "settings-group-" + data.tag)
            const group = part(data.group)
            const header = findChild(group, "gumb")
            const g = at(header)
            probe(image, g.x + header.width / 2, g.y + 3, Colors.settingsTopMenuCOlor, 0.05)
            // The body's ground, below the last entry.
            probe(image, g.x + 100, g.y + group.height - 8, Colors.settingsSubMenuCOlor, 0.05)
            // The chosen entry's filled background, right of its title: the
            // body is drawn through a layer, which the software back end
            // leaves black.
            if (GraphicsInfo.api !== GraphicsInfo.Software) {
                const entry = part(data.entry)
                const e = at(entry)
                probe(image, e.x + entry.width - 30, e.y + entry.height / 2, Colors.menuMouseHover, 0.05)
            }
            // The page area's ground in its lower part.
            const area = part("pageArea")
            const a = at(area)
            probe(image, a.x + 40, a.y + area.height - 40, Colors.settingsRightPanelBG, 0.05)
            // The title in the accent colour, except for the help entry,
            // which leaves the title as it was.
            const title = part("titleText")
            verify(areaHas(image, ground, title, Colors.highlightText, 0.1), "no title")
        }

        function test_pages_data() {
            return [
                {tag: "eula", type: 13, text: "eulaText", shot: "settings-eula"},
                {tag: "software", type: 3, text: "versionLine", shot: "settings-update-software"},
                {tag: "firmware", type: 8, text: "versionLine", shot: "settings-update-firmware"},
            ]
        }

        function test_pages(data) {
            parkMouse(ground)
            screen.dialogType = data.type
            settle()
            const image = grabImage(ground)
            keep(image, data.shot)
            const text = findChild(screen.currentPage, data.text)
            verify(text)
            const colour = data.tag === "eula" ? Colors.white : Colors.amount
            verify(areaHas(image, ground, text, colour, 0.1), "no text in " + data.text)
            const button = findChild(screen.currentPage, "checkButton")
            if (button) {
                const b = at(button)
                probe(image, b.x + 8, b.y + button.height / 2, Colors.menuMouseHover, 0.08)
            }
        }
    }
}
