import QtQuick
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// The settings screen of the unlocked window: a header with the program and
// device versions, five collapsible menu groups on the left and, on the
// right, the page of the one chosen `dialogType` under its title. Pages are
// made anew whenever the type leads to another page and keep nothing
// between visits; what outlasts them lives in the settings store and the
// global state. Any screen asks for a page with Globals.showSettings, after
// switching to this view (becoming visible starts on the preferences).
Item {
    id: root

    enum DialogType {
        None = 0,
        Preferences = 1,
        ShowCurrencies = 2,
        UpdateSoftware = 3,
        ResetAllWarnings = 4,
        AddCustomNetworks = 5,
        AddCustomTokens = 6,
        RenameDevice = 7,
        UpdateFIrmware = 8,
        ChangeGlobalPin = 9,
        RestoreDevice = 10,
        FormatSDCard = 11,
        BackupDevice = 12,
        EULA = 13,
        Licences = 14,
        Help = 15,
        Warning = 16,
        Viewonly = 17,
        Export = 18,
        Import = 19,
        RemoveBackups = 20
    }

    property int dialogType: Settings.DialogType.Preferences
    // The device-action alert this screen holds open.
    property var unclosablePopup: null
    property real outerMargin: 0
    // The menu grows with the text zoom, its entries' names with it: at a
    // fixed 348 "Add/Modify custom networks" was elided from the zoom of
    // 1.25 on a laptop's screen.
    readonly property real menuWidth: 348 * Globals.pixelScaleFactor

    // The page shown and the component it was made from.
    property Item currentPage: null
    property Component currentComponent: null

    // Bumped by every change of the device model, so that the firmware line
    // follows a device whose version arrives after it was selected.
    property int _devicesRevision: 0

    readonly property string firmwareText: {
        _devicesRevision
        const row = TSDevices.findById(Globals.selectedDevice)
        return Globals.parseVersion(row < 0 ? null : TSDevices.dataFromRow(row, "version"))
    }

    // What each type shows: the page's component (the default view for the
    // types whose pages are not part of the program yet) and the title line;
    // a row without a title leaves the title line as it is.
    readonly property var pages: [
        {page: defaultSettingView},
        {page: preferencesPage, title: qsTr("Preferences"), icon: "candle2"},
        {page: showHidePage, title: qsTr("Show/Hide Currencies"), icon: "coin"},
        {page: updateSoftwarePage, title: qsTr("Update Software"), icon: "arrowrotateright"},
        {page: defaultSettingView, title: qsTr("Reset All Warinings"), icon: "warning2"},
        {page: customNetworksPage, title: qsTr("Add/Modify Custom Networks"), icon: "kybernetwork"},
        {page: customTokensPage, title: qsTr("Add/Modify Custom Tokens"), icon: "celo"},
        {page: defaultSettingView, title: qsTr("Rename Device"), icon: "brush2"},
        {page: updateFirmwarePage, title: qsTr("Update Firmware"), icon: "arrowcircleup"},
        {page: defaultSettingView, title: qsTr("Change Global Pass/PIN"), icon: "emercoin"},
        {page: restorePage, title: qsTr("Restore Device"), icon: "arrowrotateleft"},
        {page: defaultSettingView, title: qsTr("Format SD Card"), icon: "simcard"},
        {page: backupPage, title: qsTr("Back up Device"), icon: "emercoin"},
        {page: eulaPage, title: qsTr("EULA"), icon: "clipboardtick"},
        {page: licencesPage, title: qsTr("Licences"), icon: "clipboardtext"},
        {page: defaultSettingView},
        {page: warningPage, title: qsTr("Stop right there"), icon: "byronfix"},
        {page: viewOnlyPage, title: qsTr("View only mode"), icon: "viewonly"},
        {page: exportPage, title: qsTr("Export settings"), icon: "export"},
        {page: importPage, title: qsTr("Import settings"), icon: "import"},
        {page: removeBackupsPage, title: qsTr("Remove backups"), icon: "removebackup"}
    ]

    // The last type shown that has a title: the title line binds to its
    // row, so that it reads in the language the user switches to while the
    // page shows.
    property int titledType: -1

    function showPage() {
        const known = Number.isInteger(dialogType) && dialogType >= 0 && dialogType < pages.length
        const row = known ? pages[dialogType] : {page: defaultSettingView}
        if (row.title !== undefined)
            titledType = dialogType
        if (row.page === currentComponent && currentPage)
            return
        if (currentPage)
            currentPage.destroy()
        currentComponent = row.page
        currentPage = row.page.createObject(pageHolder)
    }

    // The menu: opening one group closes the other four.
    function groupOpened(group) {
        const groups = [setingsMenu, setingsMenu2, backupMenu, setingsMenu3, setingsMenu4]
        for (let i = 0; i < groups.length; ++i) {
            if (groups[i] !== group)
                groups[i].opened = false
        }
    }

    function choose(type) {
        dialogType = type
    }

    function resetAllWarnings() {
        choose(Settings.DialogType.ResetAllWarnings)
        Globals.popupConfirm({
            titleText: qsTr("Confirm"),
            bodyText: qsTr("Are you sure you want to reset all \"Don't show this again\" confirmation windows?"),
            confirmCallback: AppSettings.resetNeverShowAgain
        })
    }

    function changeGlobalPin() {
        choose(Settings.DialogType.ChangeGlobalPin)
        if (Globals.versionToInt(Globals.selectedDeviceVersion) < 1002000) {
            Globals.popupAlert({
                titleText: qsTr("Not supported"),
                bodyText: qsTr("Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.")
            })
            return
        }
        Globals.popupConfirm({
            titleText: qsTr("WARNING"),
            sequenced: true,
            bodyText: qsTr("Changing the global PIN is a sensitive operation!") + "<br><b>"
                      + qsTr("IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!")
                      + "<br><br>" + qsTr(" CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!") + "</b>",
            confirmCallback: function () {
                Globals.popupGeneric("newGlobalPin", {
                    query: {deviceId: Globals.selectedDevice},
                    sequenced: true,
                    titleText: qsTr("Change global password/PIN")
                })
            }
        })
    }

    // The entry that last opened a page: Escape in the page gives it the
    // keyboard back.
    property Item _pageEntry: null

    // A page opened from the keyboard takes it on its first Tab stop,
    // unless the page took it itself or a popup the entry opened has it.
    function _enterPage() {
        const page = root.currentPage
        const window = root.Window.window
        if (!page || !window || Globals.currentPopup)
            return
        for (let up = window.activeFocusItem; up; up = up.parent) {
            if (up === page)
                return
        }
        const first = root._firstStop(page)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }

    function _firstStop(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible || !child.enabled)
                continue
            if (child.activeFocusOnTab)
                return child
            const inner = root._firstStop(child)
            if (inner)
                return inner
        }
        return null
    }

    function chooseCustom(type) {
        choose(AppSettings.advancedMode ? type : Settings.DialogType.Warning)
    }

    function openHelp() {
        choose(Settings.DialogType.Help)
        Globals.openLink(MakerConfig.helpPage)
    }

    onDialogTypeChanged: showPage()

    // Leaving the screen puts the preferences back, and so does coming
    // back: a caller that wants another page shows the screen first.
    onVisibleChanged: {
        AppSettings.loadSettings()
        dialogType = Settings.DialogType.Preferences
    }

    Component.onCompleted: {
        AppSettings.loadSettings()
        showPage()
    }

    Connections {
        target: Globals
        function onShowSettings(what) {
            root.dialogType = what
            if (what === Settings.DialogType.BackupDevice) {
                backupMenu.opened = true
            } else if (what === Settings.DialogType.Preferences) {
                backupMenu.opened = false
                setingsMenu.opened = true
            } else if (what === Settings.DialogType.Export) {
                backupMenu.opened = false
                setingsMenu.opened = false
                backupMenu.opened = true
            }
        }
    }

    Connections {
        target: TSDevices
        function onDataChanged() { ++root._devicesRevision }
        function onModelReset() { ++root._devicesRevision }
        function onRowsInserted() { ++root._devicesRevision }
        function onRowsRemoved() { ++root._devicesRevision }
    }

    // --- device actions, shortcuts and the printable page ---

    // True from this screen's own request for the card's backups until its
    // answer is handled, so that listings asked for by other pages pass.
    property bool availableBackupsListening: false
    // True from the device rename this screen asked for until its result:
    // the model reports wallet names the same way.
    property bool _renamePending: false
    // The device that rename went to: gone, the lock has taken the
    // selection, and its answer is still this screen's.
    property int _renameDevice: -1
    // The shortcuts for developers; a property so that a test can play a
    // build that is not a debug build.
    property bool debugShortcuts: Globals.isDebugBuild

    readonly property alias printScreen: printScreen
    readonly property alias modelSrc: modelSrc
    readonly property alias fileDialogForUpdateBinary: fileDialogForUpdateBinary
    // Opens the firmware file dialog; a test answers in its place.
    property var showFileDialog: function (dialog) { dialog.open() }

    // Hides the alert the screen holds and goes on once it is hidden (at
    // once when none is held); the queue waits for what follows.
    function _closeHeldAlert(next) {
        const held = root.unclosablePopup
        if (held)
            held.hide(next, true)
        else
            next()
    }

    function renameDevice(type) {
        choose(type)
        const row = Globals.findRowIndexByMatching(TSDevices, "id", Globals.selectedDevice)
        const current = row < 0 ? "" : TSDevices.dataFromRow(row, "userData")
        Globals.popupInput({
            titleText: qsTr("Change device name"),
            queryString: qsTr("Device name"),
            // The name is kept escaped for rich text; the field shows it as
            // the user wrote it and counts it as it is kept, for the
            // device's room. No empty name is sent.
            query: {text: Globals.unfilterHTMLUserInput(current), required: true, markupEscaped: true},
            confirmCallback: function (newName) {
                root.unclosablePopup = Globals.popupAlert({
                    inverted: true,
                    closable: false,
                    titleText: qsTr("Device action required"),
                    bodyText: qsTr("Confirm the new device name on your Tessaro")
                })
                root._renamePending = true
                root._renameDevice = Globals.selectedDevice
                const at = Globals.findRowIndexByMatching(TSDevices, "id", Globals.selectedDevice)
                TSDevices.setData(TSDevices.index(at, 0), Globals.filterHTMLUserInput(String(newName)),
                                  TSDevices.roleForName("userData"))
            }
        })
    }

    function formatSDCard(type) {
        choose(type)
        root.availableBackupsListening = true
        root.unclosablePopup = Globals.popupAlert({
            inverted: true,
            closable: false,
            titleText: qsTr("Device working"),
            bodyText: qsTr("Reading SD card...")
        })
        TSApplication.rescanBackups(Globals.selectedDevice)
    }

    function _askFormat(err) {
        const backups = TSApplication.availableBackups
        const count = err !== TSInfo.EC_FILE_INVALID && backups ? backups.length : 0
        Globals.popupConfirm({
            titleText: qsTr("Confirm"),
            timedConfirm: true,
            bodyText: count > 0
                      ? qsTr("WARNING: This SD card contains %n backups, are you sure you want to format (erase) it?", "", count)
                      : qsTr("Are you sure you want to format (erase) this SD card?"),
            confirmCallback: function () {
                root.unclosablePopup = Globals.popupAlert({
                    inverted: true,
                    closable: false,
                    titleText: qsTr("Device action required"),
                    bodyText: qsTr("Please confirm the formatting on your Tessaro.")
                })
                TSApplication.formatSDCard(Globals.selectedDevice)
            }
        })
    }

    // Renders page `pageNum` of the printable page and, with `toEnd`, every
    // later one, each into its PNG file or onto the print list, one after
    // another; doneCallback({error, failedFiles}) runs once: after the last
    // page, or as soon as the chain cannot go on (an image that fails to
    // load, a grab refused, nothing to capture), with `error` saying so.
    // `failedFiles` names the page files that could not be written.
    function capturePage(pageNum, pageCount, toEnd, saveToImage, imageFileName, saveToFolder, doneCallback, _outcome) {
        const outcome = _outcome ? _outcome : {error: "", failedFiles: []}
        const disarm = function () {
            printScreen.allImagesLoaded = function () {}
            printScreen.imageLoadFailed = function (source) {}
        }
        const giveUp = function (error) {
            disarm()
            outcome.error = error
            doneCallback(outcome)
        }
        if (!(pageNum >= 0 && pageNum < printScreen.pageCount)) {
            giveUp(qsTr("There are no backup pages to make."))
            return
        }
        printScreen.imageLoadFailed = function (source) {
            Globals.logIfDebug("Page image failed: " + source)
            giveUp(qsTr("A backup page could not be drawn. Please start the backup again."))
        }
        printScreen.allImagesLoaded = function () {
            disarm()
            const started = printScreen.grabToImage(function (result) {
                if (saveToImage) {
                    // The name is the user's own text: encoded, it names
                    // exactly that file inside the folder.
                    const file = saveToFolder + "/" + encodeURIComponent(imageFileName) + "_" + pageNum + "-"
                                 + printScreen.pageCount + ".png"
                    const data = TSApplication.imageToFileData(result.image, "png")
                    if (!(data.byteLength > 0 && TSApplication.writeToFile(file, data)))
                        outcome.failedFiles.push(file)
                } else {
                    TSApplication.appendToImageArray(result.image)
                }
                if (pageNum + 1 === printScreen.pageCount) {
                    doneCallback(outcome)
                    return
                }
                if (toEnd)
                    root.capturePage(pageNum + 1, pageCount, toEnd, saveToImage, imageFileName, saveToFolder,
                                     doneCallback, outcome)
            })
            if (!started)
                giveUp(qsTr("A backup page could not be captured. Please start the backup again."))
        }
        Globals.logIfDebug("Grabbing page " + pageNum + "/" + (pageCount - 1))
        printScreen.setPage(pageNum)
        printScreen.printTime = root._now()
    }

    function _now() {
        return new Date().toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    Connections {
        target: TSDevices
        function onDeviceUserDataSet(err, device, walletType, sourcePublicID, userData) {
            const ownName = sourcePublicID === undefined || sourcePublicID === null || String(sourcePublicID) === ""
            if (root._renamePending && ownName && Number(device) === root._renameDevice
                    && Globals.endedByRemoval(err, device)) {
                root._renamePending = false
                root._closeHeldAlert(function () {
                    Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows the old one."))
                })
                root.unclosablePopup = null
                return
            }
            // Only the answer to this screen's own device rename: a wallet's
            // name comes with its address.
            if (!root._renamePending || device !== Globals.selectedDevice || root.unclosablePopup === null
                    || (sourcePublicID !== undefined && sourcePublicID !== null && String(sourcePublicID) !== ""))
                return
            root._renamePending = false
            const failed = err !== TSInfo.EC_NO_ERROR
            const title = failed ? qsTr("ERROR") : qsTr("SUCCESS")
            const text = failed ? Globals.parseError(err, "onWalletUserDataSet") : qsTr("Device name successfully changed.")
            root._closeHeldAlert(function () {
                Globals.popupAlert({titleText: title, bodyText: text})
            })
            root.unclosablePopup = null
        }
    }

    Connections {
        target: TSApplication
        function onAvailableBackupsDone(err, device) {
            if (!root.availableBackupsListening)
                return
            root.availableBackupsListening = false
            root._closeHeldAlert(function () {
                if (err === TSInfo.EC_CONDITIONS_NOT_SATISFIED) {
                    Globals.popupAlert({titleText: qsTr("Error"), bodyText: qsTr("An SD card was not detected")})
                } else if (err === TSInfo.EC_NO_ERROR || err === TSInfo.EC_FILE_INVALID) {
                    root._askFormat(err)
                } else {
                    Globals.popupAlert({
                        titleText: qsTr("Error"),
                        bodyText: qsTr("An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1").arg(Globals._hexCode(err))
                    })
                }
            })
            // The listing's alert is done with: a later rename result must
            // not take it for its own.
            root.unclosablePopup = null
        }
        function onFormatSDCardFinished(err, device) {
            const gone = Globals.endedByRemoval(err, device)
            root._closeHeldAlert(function () {
                if (gone) {
                    Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot be known. Connect and unlock your Tessaro, then format the card again before you back up to it."))
                } else if (err === TSInfo.EC_NO_ERROR) {
                    Globals.popupAlert({
                        titleText: qsTr("Success"),
                        bodyText: qsTr("The SD card was formatted successfully, you may now use it for backups.")
                    })
                } else {
                    Globals.popupAlert({titleText: qsTr("Error"), bodyText: Globals.parseError(err, "onFormatSDCardFinished")})
                }
            })
            root.unclosablePopup = null
        }
    }

    TSQuickFileDialog {
        id: fileDialogForUpdateBinary
        objectName: "fileDialogForUpdateBinary"
        title: qsTr("Please choose a file")
        textZoom: Globals.pixelScaleFactor
        fileMode: TSQuickFileDialog.OpenFile
        nameFilters: [qsTr("Tessaro firmware (*.bin)")]
        onAccepted: {
            const file = String(fileDialogForUpdateBinary.selectedFile)
            Handlers.unclosablePopup = Globals.popupAlert({
                inverted: true,
                closable: false,
                titleText: qsTr("Update in progress"),
                bodyText: qsTr("Check your device for further instructions.")
            })
            Globals.logIfDebug("Firmware file: " + file)
            TSApplication.updateFirmware(Globals.selectedDevice, file)
            // The file is not cleared from the dialog: Qt 6.4's open-file
            // dialog refuses an empty selection with a warning and keeps
            // the file, which the next opening only shows as its start.
        }
    }

    Shortcut {
        objectName: "firmwareFileShortcut"
        sequence: "Alt+F3"
        enabled: root.debugShortcuts
        onActivated: root.showFileDialog(fileDialogForUpdateBinary)
    }
    Shortcut {
        objectName: "themeShortcut"
        sequence: "Alt+F1"
        enabled: root.debugShortcuts
        onActivated: Colors.switchTheme()
    }

    ListModel {
        id: modelSrc
        ListElement { imgPath: "" }
    }

    // Never shown: only rendered into page images.
    QRPrintableScreenManager {
        id: printScreen
        objectName: "printScreen"
        visible: false
        anchors.centerIn: parent
        z: 500
        model: modelSrc
        Component.onCompleted: printTime = root._now()
    }

    // --- header ---

    Column {
        id: header
        objectName: "header"
        x: root.outerMargin
        y: 50
        spacing: 4

        MonteText {
            objectName: "screenTitle"
            x: -3
            text: qsTr("Tessaro settings")
            pixelSize: 40
            color: Colors.white
        }

        Column {
            Row {
                objectName: "applicationLine"
                spacing: 10
                MonteText {
                    text: qsTr("Application version") + ":"
                    pixelSize: 15
                    color: Colors.white
                }
                MonteText {
                    objectName: "applicationVersion"
                    text: Globals.parseAppVersion(Globals.version)
                    pixelSize: 15
                    color: Colors.highlightText
                }
            }

            Row {
                objectName: "firmwareLine"
                spacing: 10
                visible: !Globals.isViewOnlyMode
                MonteText {
                    text: qsTr("Device firmware") + ":"
                    pixelSize: 15
                    color: Colors.white
                }
                MonteText {
                    objectName: "firmwareVersion"
                    text: root.firmwareText
                    pixelSize: 15
                    color: Colors.highlightText
                }
            }

            MonteText {
                objectName: "advancedLine"
                text: "Advanced/debug mode: ON"
                pixelSize: 15
                color: Colors.yellow
                visible: Globals.showHiddenSettings
            }
        }
    }

    // --- title line, above the page area ---

    Item {
        id: titleLine
        objectName: "titleLine"

        readonly property var row: root.titledType >= 0 ? root.pages[root.titledType] : null
        property string title: row ? row.title : ""
        property string icon: row ? row.icon : ""

        x: body.x + pageArea.x + pageArea.width - 20 - width
        y: body.y - 5 - height
        width: pageArea.width - 10
        // Up over the space above the page where the title takes two lines.
        height: titleText.lineCount > 1 ? Math.max(40 * Globals.pixelScaleFactor, titleText.implicitHeight)
                                        : 40 * Globals.pixelScaleFactor

        MonteText {
            id: titleText
            objectName: "titleText"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, titleLine.width - titleIcon.width - 10)
            text: titleLine.title
            pixelSize: 36
            color: Colors.highlightText
            horizontalAlignment: Text.AlignRight
            // A title wider than the page, as at a large text zoom, takes a
            // second line rather than losing its end.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        // 10 before the title's widest line.
        Image {
            id: titleIcon
            objectName: "titleIcon"
            anchors.right: titleText.right
            anchors.rightMargin: titleText.contentWidth + 10
            anchors.verticalCenter: parent.verticalCenter
            width: 36 * Globals.pixelScaleFactor
            height: width
            sourceSize.width: Math.trunc(width)
            sourceSize.height: Math.trunc(height)
            visible: titleLine.title !== ""
            source: titleLine.icon === "" ? "" : "image://icons/" + titleLine.icon + "#" + String(Colors.highlightText)
        }
    }

    // --- body: the menu and the page area ---

    Item {
        id: body
        objectName: "body"
        x: root.outerMargin
        y: header.y + header.height + 26
        width: root.width - 2 * root.outerMargin
        height: root.height - y

        Column {
            id: menu
            objectName: "menu"
            width: root.menuWidth
            spacing: 25

            TSCollapsableMenu {
                id: setingsMenu
                objectName: "setingsMenu"
                width: root.menuWidth
                title: qsTr("Application settings")
                icon: opened ? "up" : "right"
                opened: true
                onOpenedChanged: if (opened) root.groupOpened(setingsMenu)

                SettingsEntry { objectName: "entryPreferences"; title: qsTr("Preferences"); icon: "candle2"; value: Settings.DialogType.Preferences }
                SettingsEntry { objectName: "entryShowCurrencies"; title: qsTr("Show/Hide currencies"); icon: "coin"; value: Settings.DialogType.ShowCurrencies }
                SettingsEntry { objectName: "entryUpdateSoftware"; title: qsTr("Update software"); icon: "arrowrotateright"; value: Settings.DialogType.UpdateSoftware }
                SettingsEntry {
                    objectName: "entryResetAllWarnings"; title: qsTr("Reset all warnings"); icon: "warning2"
                    value: Settings.DialogType.ResetAllWarnings
                    action: root.resetAllWarnings
                }
                SettingsEntry {
                    objectName: "entryCustomNetworks"; title: qsTr("Add/Modify custom networks"); icon: "kybernetwork"
                    value: Settings.DialogType.AddCustomNetworks
                    action: root.chooseCustom
                }
                SettingsEntry {
                    objectName: "entryCustomTokens"; title: qsTr("Add/Modify custom tokens"); icon: "celo"
                    value: Settings.DialogType.AddCustomTokens
                    action: root.chooseCustom
                }
            }

            TSCollapsableMenu {
                id: setingsMenu2
                objectName: "setingsMenu2"
                width: root.menuWidth
                title: qsTr("Device settings")
                icon: opened ? "up" : "right"
                opened: false
                onOpenedChanged: if (opened) root.groupOpened(setingsMenu2)

                SettingsEntry {
                    objectName: "entryRenameDevice"; title: qsTr("Rename device"); icon: "brush2"
                    value: Settings.DialogType.RenameDevice
                    action: root.renameDevice
                }
                SettingsEntry {
                    objectName: "entryUpdateFirmware"; title: qsTr("Update firmware"); icon: "arrowcircleup"
                    value: Settings.DialogType.UpdateFIrmware
                    visible: !Globals.isViewOnlyMode
                }
                SettingsEntry {
                    objectName: "entryChangeGlobalPin"; title: qsTr("Change global Pin/Pass"); icon: "passwordcheck"
                    value: Settings.DialogType.ChangeGlobalPin
                    visible: !Globals.isViewOnlyMode
                    action: root.changeGlobalPin
                }
                SettingsEntry { objectName: "entryViewOnly"; title: qsTr("View only mode"); icon: "viewonly"; value: Settings.DialogType.Viewonly }
            }

            TSCollapsableMenu {
                id: backupMenu
                objectName: "backupMenu"
                width: root.menuWidth
                title: qsTr("Back up & restore")
                icon: opened ? "up" : "right"
                opened: false
                onOpenedChanged: if (opened) root.groupOpened(backupMenu)

                SettingsEntry {
                    objectName: "entryBackupDevice"; title: qsTr("Back up device"); icon: "emercoin"
                    value: Settings.DialogType.BackupDevice
                    visible: !Globals.isViewOnlyMode
                }
                SettingsEntry {
                    objectName: "entryRestoreDevice"; title: qsTr("Restore device"); icon: "arrowrotateleft"
                    value: Settings.DialogType.RestoreDevice
                    visible: !Globals.isViewOnlyMode
                }
                SettingsEntry {
                    objectName: "entryRemoveBackups"; title: qsTr("Erase backups"); icon: "removebackup"
                    value: Settings.DialogType.RemoveBackups
                    // Erasing single backups came with firmware 3.2.0.
                    visible: !Globals.isViewOnlyMode && Globals.versionToInt(Globals.selectedDeviceVersion) >= 3002000
                }
                SettingsEntry {
                    objectName: "entryFormatSDCard"; title: qsTr("Format SD card"); icon: "simcard"
                    value: Settings.DialogType.FormatSDCard
                    visible: !Globals.isViewOnlyMode
                    action: root.formatSDCard
                }
                SettingsEntry { objectName: "entryExport"; title: qsTr("Export settings"); icon: "export"; value: Settings.DialogType.Export }
                SettingsEntry { objectName: "entryImport"; title: qsTr("Import settings"); icon: "import"; value: Settings.DialogType.Import }
            }

            TSCollapsableMenu {
                id: setingsMenu3
                objectName: "setingsMenu3"
                width: root.menuWidth
                title: qsTr("Licenses")
                icon: opened ? "up" : "right"
                opened: false
                onOpenedChanged: if (opened) root.groupOpened(setingsMenu3)

                SettingsEntry { objectName: "entryEULA"; title: qsTr("EULA"); icon: "clipboardtick"; value: Settings.DialogType.EULA }
                SettingsEntry { objectName: "entryLicences"; title: qsTr("OSS licenses"); icon: "clipboardtext"; value: Settings.DialogType.Licences }
            }

            TSCollapsableMenu {
                id: setingsMenu4
                objectName: "setingsMenu4"
                width: root.menuWidth
                title: qsTr("Help")
                icon: opened ? "up" : "right"
                opened: false
                onOpenedChanged: if (opened) root.groupOpened(setingsMenu4)

                SettingsEntry {
                    objectName: "entryHelp"; title: qsTr("Online help"); icon: "help"
                    value: Settings.DialogType.Help
                    action: root.openHelp
                }
            }
        }

        TSShadedRect {
            id: pageArea
            objectName: "pageArea"
            x: menu.width + 80
            y: menu.y
            width: body.width - x
            height: body.height - y
            radius: 20
            color: Colors.settingsRightPanelBG

            Item {
                id: pageHolder
                objectName: "pageHolder"
                anchors.fill: parent
                Keys.onEscapePressed: function (event) {
                    const entry = root._pageEntry
                    event.accepted = !!entry && entry.visible
                    if (event.accepted)
                        entry.takeKeys()
                }
            }
        }
    }

    // An entry of the menu: highlighted while its type is shown; a click
    // stores its type unless the entry has an action of its own.
    component SettingsEntry: TSCollapsableMenuItem {
        id: settingsEntry
        property int value: Settings.DialogType.None

        width: parent ? parent.width : 0
        height: 34
        showText: true
        uid: String(value)
        isActive: root.dialogType === value
        // An entry with an action of its own stores its type there.
        property var action: null
        onClicked: {
            const byKeys = clickedByKeys
            root._pageEntry = settingsEntry
            if (action)
                action(value)
            else
                root.choose(value)
            if (byKeys)
                Qt.callLater(root._enterPage)
        }
    }

    Component {
        id: defaultSettingView
        Item {
            objectName: "defaultSettingView"
            anchors.fill: parent
            MonteText {
                anchors.centerIn: parent
                text: qsTr("Choose one of the <b>settings</b> on the left side.")
                textFormat: Text.RichText
                pixelSize: 20
                color: Colors.white
            }
        }
    }

    Component { id: preferencesPage; TSPreferences { objectName: "preferencesPage" } }
    Component { id: updateSoftwarePage; TSUpdateSoftware { objectName: "updateSoftwarePage" } }
    Component {
        id: updateFirmwarePage
        TSUpdateFirmware {
            objectName: "updateFirmwarePage"
            onOpenFileDialog: root.showFileDialog(fileDialogForUpdateBinary)
        }
    }
    Component {
        id: backupPage
        TSBackup {
            objectName: "backupPage"
            screen: root
        }
    }
    Component { id: exportPage; TSExportSettings { objectName: "exportPage" } }
    Component { id: eulaPage; TSEULA { objectName: "eulaPage" } }
    Component { id: licencesPage; TSLicences { objectName: "licencesPage" } }
    Component { id: warningPage; TSWarningWindow { objectName: "warningPage" } }
    // The restore page and the erase backups page.
    Component { id: restorePage; TSRestore { objectName: "restorePage" } }
    Component { id: removeBackupsPage; TSRemoveBackup { objectName: "removeBackupsPage" } }
    Component { id: customNetworksPage; TSCustomNetworksSettings { objectName: "customNetworksPage" } }
    Component { id: customTokensPage; TSCustomTokens { objectName: "customTokensPage" } }
    Component { id: showHidePage; TSShowHideCurrency { objectName: "showHidePage" } }
    // The settings import page and the view-only device page.
    Component { id: importPage; TSImportSettings { objectName: "importPage" } }
    Component { id: viewOnlyPage; TSViewOnly { objectName: "viewOnlyPage" } }
}
