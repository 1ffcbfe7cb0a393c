import QtQuick
import com.quennic.tessaro 1.0

// The door of the application: two halves that cover the main window while
// no device is unlocked. The left half chooses a device and takes its global
// password; the device asks for the global PIN itself. When the device
// accepts, the halves slide apart over the unlocked window, and they slide
// back whenever the application locks again.
//
// Every device the library knows is listed, a device that cannot tell its
// name yet (a locked one) as "Tessaro" and its place in the list, and each
// entry of the chooser carries its row in TSDevices: the row, never the
// entry's place among the named ones, names the device that gets the
// password.
Rectangle {
    id: mainWindow

    width: 1920
    height: 910
    // The halves cover the screen whole while it is closed, and the
    // unlocked screen shows between them as they part: a colour of its own
    // would never show, and would cost a fill of the whole window at every
    // frame (the caret's, the carousel's) on a software renderer.
    color: "transparent"

    property bool locked: true
    // Whether nothing is drawn under the halves (the holder's word: the
    // unlocked screen is hidden). Then, closed, the left half leaves its
    // colour to the window's, `windowColor`, which the window fills itself
    // with at every frame anyway: on a software renderer that fill costs
    // far less than the half's own drawn over it, about a seventh of each
    // frame of the caret and the carousel.
    property bool nothingUnder: false
    readonly property bool _leftOnWindow: nothingUnder && winPosition === 0
    readonly property color windowColor: _leftOnWindow ? Colors.bg : "transparent"
    property real winPosition: locked ? 0 : width
    property real spaceBetweenHalves: locked ? 0 : width
    property real overshootHeight: 100
    property var inputArea: inputAreaModern
    property var unclosablePopup: undefined
    property bool isViewOnlyDevice: false
    property bool biometrySavePass: false
    property bool bioPassAvailable: false
    property bool temporaryDisableBiometry: false
    property string pass: ""
    // What the Alt-click ends with; the main window's, unless a host that
    // must outlive it puts its own.
    property var quitAction: function () { Qt.quit() }
    // The password sent with the running PIN request: kept for the
    // biometric store until the device has answered, then overwritten.
    property string _sentPassword: ""
    // From the PIN request until the unlocked device is published or the
    // request failed.
    property bool _unlocking: false
    // From the PIN request until its answer has been handled, and the
    // device it went to.
    property bool _pinPending: false
    property int _pinDevice: -1
    // The request of the "Device action required" alert: shown, or waiting
    // in the popup queue behind a popup on screen.
    property var _pinAlertRequest: null
    // What the field under the password says is missing or has changed;
    // empty while there is nothing to tell. Typing takes it away.
    property string _fieldNote: ""
    // From the device's acceptance until the halves have parted: the
    // unlocked program shows between them but is not the user's yet.
    property bool _sliding: false
    // From the lock until the halves have closed: the unlocked program
    // still shows between them but is the user's no more.
    property bool _closing: false
    // The device of an unlock whose answer was taken and that a lock ended
    // (the halves parting): the model tells of the current device's
    // removal, which locks, before the connection change, and the user is
    // told of it with that change all the same. -1 when none.
    property int _cutUnlockOf: -1
    // The halves jump rather than slide.
    property bool _snap: false
    // From the unlock until the halves have reached the edges, which is
    // after the unlock has finished.
    property bool _parting: false

    signal unlock()
    signal totallyHidden()
    signal totallyOpaque()

    Behavior on winPosition {
        enabled: !mainWindow._snap

        NumberAnimation {
            duration: 750
            easing.type: Easing.Linear
        }
    }

    onTotallyHidden: mainWindow.visible = false
    onWinPositionChanged: {
        if (mainWindow._parting && winPosition >= width)
            mainWindow._parting = false
    }

    onVisibleChanged: {
        if (!visible) {
            passField.deFocus()
            // The field's focus scope would keep the keyboard inside the
            // hidden screen: it lets go, and the window's root holds it.
            if (mainWindow._holdsFocus())
                mainWindow.Window.activeFocusItem.focus = false
            return
        }
        passField.enterDisabled = false
        deviceList.setHint(qsTr("Choose device"))
        Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice, TSInfo.WT_bitCoin, null)
        biometrySavePass = false
        mainWindow.focusPassword()
    }

    // The password field takes the keyboard only while the lock screen
    // shows. Hidden behind the unlocked screen it kept the focus, or took it
    // back at every device change, so that what the user typed went into a
    // field nobody saw, and its cursor redrew the window twice a second.
    // Nor while a popup is up: the popup holds the keyboard, and a password
    // typed into it went to the field behind and unlocked the device.
    // As the halves close, a field that takes nothing (no device left)
    // leaves the keyboard to the catcher: held nowhere, Tab went from the
    // window's root into the unlocked program still showing.
    function focusPassword() {
        if (mainWindow._sliding || changedHold.running)
            inputCatcher.forceActiveFocus()
        else if (mainWindow.visible && !Globals.currentPopup && passField.enabled)
            passField.forceFocus()
        else if (mainWindow._closing && !Globals.currentPopup)
            inputCatcher.forceActiveFocus()
        else if (inputCatcher.activeFocus && !Globals.currentPopup)
            _keyboardOnAControl()
    }

    // The catcher lets go once the halves have closed (or the hold after a
    // device change has ended); with no field to take the keyboard (no
    // device left), it goes to the first control the lock screen shows,
    // where it stayed on the catcher, unseen, and read as nothing focused.
    function _keyboardOnAControl() {
        const first = inputCatcher.nextItemInFocusChain(true)
        for (let item = first, n = 0; item && n < 1000; item = item.nextItemInFocusChain(true), ++n) {
            if (item !== inputCatcher && item.visible && item.enabled) {
                item.forceActiveFocus(Qt.TabFocusReason)
                return
            }
            if (n > 0 && item === first)
                return
        }
    }

    function _holdsFocus() {
        for (let item = mainWindow.Window.activeFocusItem; item; item = item.parent) {
            if (item === mainWindow)
                return true
        }
        return false
    }

    // Fills %1 and %2 in one pass, so that a name holding "%2" stays as
    // written.
    function _fill(template, first, second) {
        return template.replace(/%([12])/g, function (all, n) { return n === "1" ? first : second })
    }

    // The TSDevices row of the entry the unlock is for: the only entry, or
    // the current one; -1 when none.
    function _chosenRow() {
        let position = -1
        if (deviceList.itemCount === 1)
            position = 0
        else if (deviceList.itemCount > 1)
            position = deviceList.currentIndex
        if (position < 0 || position >= deviceList.model.count)
            return -1
        return deviceList.model.get(position).originalIndex
    }

    function _positionOfRow(row) {
        for (let position = 0; position < deviceList.model.count; ++position) {
            if (deviceList.model.get(position).originalIndex === row)
                return position
        }
        return -1
    }

    function _row(row, role) {
        return row < 0 ? undefined : TSDevices.dataFromRow(row, role)
    }

    // A device number, -1 for none.
    function _number(value) {
        return value === undefined || value === null ? -1 : Number(value)
    }

    function _wipeSent() {
        if (mainWindow._sentPassword === "")
            return
        TSApplication.wipe(mainWindow._sentPassword)
        mainWindow._sentPassword = ""
    }

    function doClick() {
        passField.enterDisabled = true
        passField.deFocus()
        pass = inputAreaModern.value
        if (pass === "" && !bioPassAvailable)
            biometrySavePass = true
        if (TSApplication.keyboardModifiers() & Qt.AltModifier) {
            TSSettings.writeSetting("AppSettings.storePasswordsMode", 0)
            mainWindow.quitAction()
            return
        }
        // Nothing is sent without a device: Return stays with the field,
        // where it stayed off until the next typing's pause, and the
        // password typed once the device came, with Return straight
        // after it, did nothing.
        if (!inputAreaModern.deviceSelected) {
            passField.enterDisabled = false
            return
        }
        if (bioPassAvailable && !temporaryDisableBiometry) {
            Handlers.getPass("lockWindow", inputAreaModern.selectedDevice, TSInfo.WT_bitCoin, null)
            temporaryDisableBiometry = false
        } else {
            unlockAction()
        }
        resetPass.input()
    }

    function unlockAction() {
        if (!inputArea.active)
            return
        const row = _chosenRow()
        const id = _row(row, "id")
        if (id === undefined || id === null) {
            console.log("No device detected.")
            return
        }
        // An empty field is a password only for a device that has none
        // yet (its first setup, which the tutorial leads, sets one): sent
        // to any other, it spends one of the device's counted attempts on a
        // password the user never typed.
        const hwId = TSDevices.deviceID(id)
        if (pass === "" && hwId === -1) {
            _fieldNote = qsTr("Type your global password, then unlock: nothing was sent to your Tessaro.")
            passField.enterDisabled = false
            mainWindow.focusPassword()
            return
        }
        _fieldNote = ""
        _cutUnlockOf = -1
        inputArea.selectedDevice = id
        Globals.selectedDeviceID = String(id)
        Globals.viewOnlyDeviceID = _number(_row(row, "viewOnlyId"))
        const version = _row(row, "version")
        inputAreaModern.selectedDeviceVersion = version
        inputAreaModern.selectedDeviceExchangeSignatureTypes = _row(row, "exchangeSignatureTypes")
        isViewOnlyDevice = _row(row, "viewOnly") === true
        Globals.isViewOnlyMode = isViewOnlyDevice
        if (hwId !== -1) {
            TSApplication.debugLog(TSInfo.DL_Verbose, "Device:" + hwId + " returned a nonzero hwId! Tutorial:" + hwId)
            TSApplication.debugLog(TSInfo.DL_Verbose, "COMBO POPUP DEPLOYED:" + id)
            const number = Globals.versionToInt(version)
            if (number < 1002000) {
                TSApplication.debugLog(TSInfo.DL_Verbose, "TutorialSkipped because version is too old:" + number)
                return
            }
            if (!Globals.isViewOnlyMode)
                tutorial.showTutorial(id)
        } else {
            TSApplication.debugLog(TSInfo.DL_Verbose, "Device:" + id + " returned a -1 hwId! NoTutorial:" + hwId)
        }
        unclosablePopup = Globals.popupAlert({
            inverted: true,
            closable: false,
            titleText: qsTr("Device action required"),
            bodyText: qsTr("Enter your global PIN on selected device")
        })
        const queue = Globals.popupQueue || []
        if (unclosablePopup && Globals.currentPopup && Globals.currentPopup.thisObj === unclosablePopup)
            _pinAlertRequest = Globals.currentPopup.paramObject
        else if (unclosablePopup && queue.length > 0 && queue[0].thisObj === unclosablePopup)
            _pinAlertRequest = queue[0].paramObject
        else
            _pinAlertRequest = null
        // An earlier request's password that got no answer goes now.
        _wipeSent()
        _sentPassword = pass
        _unlocking = true
        _pinPending = true
        _pinDevice = Number(id)
        TSDevices.enterGlobalPin(id, pass)
        Globals.isViewOnlyMode = isViewOnlyDevice
        mainWindow.focusPassword()
    }

    function lock() {
        // A password typed at the lock screen goes with the device it was
        // typed for (the screen shows afresh, which empties the field): the
        // user is told, rather than find an empty field behind Unlock.
        const typed = locked && visible && !_unlocking && passField.length() > 0
        // Locked while the halves part (the device gone as it unlocked):
        // they close at once, and nothing of the unlocked program shows
        // in a gap closing over it. The halves still move for a while
        // after the unlock has finished (the lock screen hidden, the device
        // published): a lock heard then is one of the slide too, or they
        // came back from the edges over 750 ms, the unlocked program shown
        // whole for the first half of it, and the user was told nothing.
        const wasSliding = _sliding || _parting
        _cutUnlockOf = (_unlocking && !_pinPending) || wasSliding ? Number(inputArea.selectedDevice) : -1
        _sliding = false
        _parting = false
        _unlocking = false
        // Whoever locks, the program is locked: a removal that locks while
        // the halves slide apart left it held for unlocked.
        Globals.isLocaked = true
        visible = true
        if (Number(AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0)) === 2) {
            console.log("Disabling biometry, was set to session only.")
            Globals.refreshBiometryOptions()
            TSSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        }
        Globals.currentCurrency = TSCurrencies.currencyObject(TSInfo.WT_err_walletType)
        TSDevices.forgetGlobalPin(Globals.selectedDevice)
        Globals.selectedDevice = -1
        Globals.isViewOnlyMode = false
        Globals.viewOnlyDeviceID = -1
        Globals.switchView("none")
        visible = false
        visible = true
        _snap = wasSliding
        locked = true
        _snap = false
        if (wasSliding) {
            totallyOpaqueTimed.stop()
            totallyOpaque()
        } else {
            _closing = true
            totallyOpaqueTimed.start()
        }
        dbnc.input()
        deviceList.updateModel()
        mainWindow.focusPassword()
        Handlers.biometryStatus("lockWindow", inputArea.selectedDevice, TSInfo.WT_bitCoin, null)
        if (typed && passField.length() === 0) {
            _fieldNote = qsTr("The device changed: type the password again")
            changedHold.restart()
            mainWindow.focusPassword()
        }
    }

    // The device's removal during an unlock, in the user's words; the
    // field takes the next password as after a wrong one.
    function _tellDisconnected() {
        Globals.popupAlert({
            titleText: qsTr("Device disconnected"),
            bodyText: qsTr("Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global password."),
            anyCallback: function () {
                passField.focus = true
                mainWindow.focusPassword()
                temporaryDisableBiometry = false
            }
        })
    }

    function _pinAnswered(err, device) {
        mainWindow._pinPending = false
        const accepted = err === TSInfo.EC_NO_ERROR || err === TSInfo.EC_INS_NOT_SUPPORTED
        // The answer of a device that has gone since, or of an unlock that a
        // lock has ended since (the device's removal locks), opens nothing.
        const gone = TSDevices.findById(device) < 0
        const ended = !mainWindow._unlocking
        const success = accepted && !gone && !ended
        const sent = mainWindow._sentPassword
        let keepSent = false
        if (gone) {
            _unlocking = false
            _tellDisconnected()
        } else if (accepted && ended) {
            // Locked meanwhile for another reason: the lock stands, and the
            // device has been told to forget the PIN.
        } else if (success) {
            if (biometrySavePass && Handlers.availabilityBio) {
                const unlocked = inputArea.selectedDevice
                if (!TSPassMan.isGlobalPassStored()) {
                    Handlers.biometrySavePassword(unlocked, TSInfo.WT_bitCoin, null, sent, true)
                } else {
                    // The password waits for the answer to the question.
                    keepSent = true
                    Globals.popupConfirm({
                        titleText: qsTr("WARNING"),
                        bodyText: qsTr("There's another global password already stored. Do you want to replace it with currently entered password?"),
                        timedConfirm: false,
                        neverShowAgain: false,
                        okButtonText: qsTr("Replace"),
                        confirmCallback: function () {
                            Handlers.biometrySavePassword(unlocked, TSInfo.WT_bitCoin, null, sent, true)
                        },
                        anyCallback: function () { TSApplication.wipe(sent) }
                    })
                }
            }
            biometrySavePass = false
            Globals.switchView("portfolio")
            _sliding = true
            _parting = true
            inputCatcher.forceActiveFocus()
            unlock()
            locked = false
            totallyHiddenTimed.start()
            Globals.isLocaked = false
        } else {
            _unlocking = false
            Globals.popupAlert({
                titleText: qsTr("Incorrect password or PIN"),
                bodyText: qsTr("Either your global password or global PIN was incorrect, please try again"),
                anyCallback: function () {
                    passField.focus = true
                    mainWindow.focusPassword()
                    temporaryDisableBiometry = false
                    if (Handlers.availabilityBio)
                        Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice, TSInfo.WT_bitCoin, null)
                }
            })
        }
        if (keepSent)
            mainWindow._sentPassword = ""
        else
            _wipeSent()
        // The wiped text may be the field's own: the field starts again
        // empty rather than with as many blanks.
        if (!success)
            inputAreaModern.value = ""
    }

    Connections {
        target: TSDevices

        function onDeviceIDAnswered(device, identity) {
            deviceList._setupAnswered(Number(device), Number(identity))
        }

        function onGlobalPinEntered(err, device) {
            // The answer to this screen's request is taken even when the
            // chooser has moved on to another device since (its device
            // gone, say): its prompt would stand for ever.
            const ours = mainWindow._pinPending && Number(device) === mainWindow._pinDevice
            if (!ours && mainWindow.inputArea.selectedDevice !== -1 && Number(device) !== mainWindow.inputArea.selectedDevice)
                return
            const popup = mainWindow.unclosablePopup
            const request = mainWindow._pinAlertRequest
            mainWindow.unclosablePopup = undefined
            mainWindow._pinAlertRequest = null
            const answer = function () { mainWindow._pinAnswered(err, Number(device)) }
            const shown = Globals.currentPopup
            if (popup && shown && shown.thisObj === popup && (!request || shown.paramObject === request)) {
                popup.hide(answer, true)
            } else {
                // Never shown yet (it waits behind a popup on screen), or
                // gone already: hiding would only free the queue under the
                // popup on screen, and the alert, shown later, would stand
                // for ever with nothing to hide it.
                const queue = Globals.popupQueue || []
                for (let i = queue.length - 1; request && i >= 0; --i) {
                    if (queue[i].thisObj === popup && queue[i].paramObject === request)
                        queue.splice(i, 1)
                }
                answer()
            }
            mainWindow.focusPassword()
        }

        function onDeviceConnectionChange(change, device) {
            if (Globals.temporaryDisableDeviceInit)
                return
            dbnc.input()
            if ((totallyHiddenTimed.running && change === TSInfo.DCC_Changed)
                    || (Number(device) === inputArea.selectedDevice && change === TSInfo.DCC_Removed)) {
                // An unlock whose answer was taken ends here; one still
                // waiting for its answer is told of it with the answer.
                const lost = change === TSInfo.DCC_Removed
                             && ((mainWindow._unlocking && !mainWindow._pinPending)
                                 || Number(device) === mainWindow._cutUnlockOf)
                totallyHiddenTimed.stop()
                mainWindow.lock()
                if (lost) {
                    mainWindow._cutUnlockOf = -1
                    mainWindow._tellDisconnected()
                }
            }
            mainWindow.focusPassword()
        }
    }

    // The popups gone, the field the keyboard came from takes it again.
    Connections {
        target: Globals

        function onPopupActiveChanged() {
            if (!Globals.popupActive)
                mainWindow.focusPassword()
        }
    }

    Connections {
        target: TSApplication

        function onAlert(updateCode, severity, message, date) {
            const critical = Number(severity) === 500
            Globals.popupAlert({
                timedConfirm: critical,
                popupId: critical ? "" : "~" + new Date(date).getTime() + "-" + severity,
                query: {},
                titleText: Globals.getSeverityString(Number(severity)),
                okButtonText: Globals.getOkayButtonTextFromSeverity(Number(severity)),
                // The server's text is shown as written, never as markup.
                bodyText: Globals.filterHTMLUserInput(message),
                noButtons: false,
                closable: true
            })
            mainWindow.focusPassword()
        }
    }

    Connections {
        target: mainWindow

        function onTotallyOpaque() {
            mainWindow._closing = false
            mainWindow.focusPassword()
        }

        function onTotallyHidden() {
            mainWindow._sliding = false
            mainWindow._unlocking = false
            Globals.selectedDevice = inputArea.selectedDevice
            Globals.selectedDeviceVersion = inputArea.selectedDeviceVersion
            Globals.selectedDeviceExchangeSignatureTypes = inputArea.selectedDeviceExchangeSignatureTypes
            // Without an update server there is nothing to ask.
            if (TSApplication.updateServiceConfigured) {
                TSApplication.alertsCheck(TSInfo.UC_firmware)
                if (TSSettings.readSetting("AppSettings.UpdateCheckOnStart", TSInfo.ST_Bool) === true)
                    TSApplication.updateCheck(TSInfo.UC_firmware)
            }
            Globals.unsupportedCheck()
        }
    }

    Rectangle {
        id: leva
        objectName: "leva"
        width: mainWindow.width / 2
        height: mainWindow.height
        color: mainWindow._leftOnWindow ? "transparent" : Colors.bg
        anchors.top: mainWindow.top
        anchors.left: mainWindow.left
        anchors.leftMargin: -mainWindow.winPosition

        Component.onCompleted: dbnc.input()
        onVisibleChanged: {
            deviceList.resetHint()
            deviceList.updateModel()
            dbnc.input()
        }

        function refresh() {
            deviceList.updateModel()
            const count = deviceList.itemCount
            if (count === 1) {
                const row = mainWindow._chosenRow()
                const id = mainWindow._row(row, "id")
                const version = mainWindow._row(row, "version")
                inputAreaModern.selectedDevice = mainWindow._number(id)
                inputAreaModern.selectedDeviceVersion = version
                inputAreaModern.selectedDeviceExchangeSignatureTypes = mainWindow._row(row, "exchangeSignatureTypes")
                const name = mainWindow._row(row, "userData")
                oneDevice.deviceName = name ? name
                                            : qsTr("Tessaro %1  [%2]").arg(id).arg(Globals.parseVersion(version))
                mainWindow.focusPassword()
                Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice, TSInfo.WT_bitCoin, "")
                const number = Globals.versionToInt(version)
                if (number < 2003003)
                    TSApplication.debugLog(TSInfo.DL_Verbose, "Firmware too old:" + number)
            } else if (count === 0) {
                inputAreaModern.selectedDevice = -1
            }
        }

        Image {
            id: logoText
            objectName: "logoText"
            source: Colors.invertedLogo ? "qrc:/Common/Images/logoVazi_inverted.png" : "qrc:/Common/Images/logoVazi.png"
            height: 28
            fillMode: Image.PreserveAspectFit
            anchors.bottom: inputAreaModern.top
            anchors.bottomMargin: 250
            anchors.left: inputAreaModern.left
        }

        MonteText {
            id: welcomeText
            objectName: "welcomeText"
            text: qsTr("Welcome to your Tessaro")
            pixelSize: 40
            color: Colors.white
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            anchors.bottom: inputAreaModern.top
            anchors.bottomMargin: 24
            anchors.left: inputAreaModern.left
            anchors.right: leva.right
            anchors.rightMargin: 20
        }

        Debounce {
            id: dbnc
            objectName: "dbnc"
            interval: 250
            onOutput: leva.refresh()
        }

        Item {
            id: inputAreaModern
            objectName: "inputAreaModern"
            anchors.centerIn: parent
            z: 20
            width: unlocker.width
            height: childrenRect.height

            property alias value: passField.value
            property alias text: passField.value
            property int selectedDevice: -1
            property var selectedDeviceVersion: null
            property var selectedDeviceExchangeSignatureTypes: []
            readonly property bool active: deviceList.itemCount === 1
                                           || (deviceList.itemCount > 1 && deviceList.currentIndex !== -1)
            readonly property bool deviceSelected: active

            function wipe() {
                TSApplication.wipe(text)
                TSApplication.wipe(value)
                text = ""
                value = ""
            }

            Connections {
                target: Handlers

                function onBioPassIsAvailable(window, available) {
                    if (window !== "lockWindow")
                        return
                    mainWindow.bioPassAvailable = available
                    if (available) {
                        passField.focus = false
                        mainWindow.biometrySavePass = false
                    }
                }

                function onBioQueryComplete(window, walletType, walletAddress, password) {
                    if (window !== "lockWindow")
                        return
                    mainWindow.pass = password
                    mainWindow.biometrySavePass = false
                    mainWindow.unlockAction()
                }

                function onBioQueryFailed(window, errCode, walletType, walletAddress) {
                    if (window !== "lockWindow")
                        return
                    mainWindow.biometrySavePass = false
                    mainWindow.bioPassAvailable = false
                    mainWindow.temporaryDisableBiometry = true
                }

                function onDisableBio() {
                    mainWindow.bioPassAvailable = false
                    mainWindow.biometrySavePass = false
                }
            }

            Column {
                id: inputs
                objectName: "inputs"
                spacing: deviceList.itemCount < 2 ? 28 : 10

                Row {
                    id: unlocker
                    objectName: "unlocker"
                    spacing: 8

                    Debounce {
                        id: savePas
                        objectName: "savePas"
                        interval: 200
                        onOutput: mainWindow.biometrySavePass = true
                    }

                    TSSearch {
                        id: passField
                        objectName: "passField"
                        // The icons' room beside the text (94 at the zoom of
                        // 1) grows with the zoom, and the text's size does
                        // not: the field grows with that room, so that the
                        // hint keeps the width it has at 1.
                        width: 0.6 * leva.width + 94 * (Globals.pixelScaleFactor - 1)
                        // Over two lines where one does not hold the hint
                        // (French's was elided on a laptop's screen), the
                        // field as high as they are.
                        height: Math.max(66, overLines ? Math.ceil(textHeight) : 0)
                        hintOverLines: true
                        pass: true
                        showLupeIcon: false
                        textSize: 30
                        enabled: inputAreaModern.deviceSelected
                        err: !inputAreaModern.deviceSelected
                        // Past the field, as the halves close, the chain
                        // goes on into the unlocked program still showing.
                        keepsTab: mainWindow._closing
                        placeholder: mainWindow.bioPassAvailable ? qsTr("Biometry available")
                                                                 : qsTr("Enter your global password")

                        property bool enterDisabled: false

                        onEnterDown: {
                            if (!enterDisabled)
                                mainWindow.doClick()
                        }

                        onSearchQuery: {
                            if (passField.length() > 0)
                                mainWindow._fieldNote = ""
                            savePas.input()
                            mainWindow.bioPassAvailable = false
                            mainWindow.temporaryDisableBiometry = false
                            passField.enterDisabled = false
                            if (passField.length() === 0 && Handlers.availabilityBio)
                                Handlers.biometryStatus("lockWindow", inputAreaModern.selectedDevice,
                                                        TSInfo.WT_bitCoin, null)
                        }
                    }

                    Rectangle {
                        id: unlockButton
                        objectName: "unlockButton"
                        width: 65
                        height: width
                        radius: 9
                        color: inputAreaModern.deviceSelected ? Colors.menuMouseHover : Colors.disabled

                        Image {
                            id: unlockImg
                            objectName: "unlockImg"
                            property string icon: mainWindow.bioPassAvailable ? "image://icons/finger#"
                                                                              : "image://icons/unlock#"
                            source: icon + "white"
                            sourceSize.width: 41
                            sourceSize.height: 41
                            anchors.centerIn: parent
                        }

                        MakeClickable {
                            id: ma2
                            objectName: "ma2"
                            // After the field in the round of Tab; Space or
                            // Return unlock as a click does.
                            keyName: qsTr("Unlock")
                            onClicked: mainWindow.doClick()
                        }

                        TSTooltip {
                            objectName: "noDeviceTip"
                            anchorTo: unlockButton
                            enabled: !inputAreaModern.deviceSelected
                            showCondition: ma2.containsMouse && !inputAreaModern.deviceSelected
                            context: qsTr("No device selected")
                            direction: topDirection
                        }
                    }
                }

                MonteText {
                    id: fieldNote
                    objectName: "fieldNote"
                    visible: text !== ""
                    width: unlocker.width
                    wrapMode: Text.WordWrap
                    text: mainWindow._fieldNote
                    pixelSize: 18
                    color: Colors.red
                }

                Row {
                    id: oneDevice
                    objectName: "oneDevice"
                    spacing: 10
                    visible: deviceList.itemCount < 2

                    property string icon: deviceList.itemCount > 0 ? "backedup" : "byronfix"
                    property color textColor: deviceList.itemCount > 0 ? Colors.green : Colors.red
                    property string deviceName: ""
                    property string title: {
                        if (deviceList.itemCount < 1)
                            return qsTr("No device detected")
                        const viewOnly = mainWindow.isViewOnlyDevice
                                ? " (<font color=\"" + String(Colors.yellow) + "\">" + qsTr("View only mode") + "</font>)"
                                : ""
                        return mainWindow._fill(qsTr("Device %1 connected %2"),
                                                Globals.filterHTMLUserInput(oneDevice.deviceName), viewOnly)
                    }

                    Image {
                        id: img
                        objectName: "img"
                        source: "image://icons/" + oneDevice.icon + "#" + String(oneDevice.textColor)
                        sourceSize.width: 30
                        sourceSize.height: 30
                    }

                    MonteText {
                        objectName: "oneDeviceTitle"
                        // As wide as the password's row above it, over two
                        // lines where one does not hold it: French's
                        // view-only note at 1.5 ran on under the seam into
                        // the right half.
                        width: Math.min(implicitWidth, unlocker.width - img.width - oneDevice.spacing)
                        wrapMode: Text.WordWrap
                        text: oneDevice.title
                        textFormat: Text.RichText
                        pixelSize: 20
                        color: oneDevice.textColor
                        anchors.verticalCenter: img.verticalCenter
                        opacity: 1
                    }
                }

                Debounce {
                    id: selectDevice
                    objectName: "selectDevice"
                    interval: 500
                    // A choice of the user since the last request, or an
                    // unlock under way, stands: the automatic choice would
                    // otherwise publish another device than the one that got
                    // the password.
                    property bool userChose: false

                    function request() {
                        userChose = false
                        input()
                    }

                    onOutput: {
                        if (Globals.temporaryDisableDeviceInit || userChose || mainWindow._unlocking)
                            return
                        for (let row = 0; row < TSDevices.rowCount(); ++row) {
                            const name = TSDevices.dataFromRow(row, "userData")
                            if (TSDevices.dataFromRow(row, "viewOnly") === true || !name)
                                continue
                            const id = TSDevices.dataFromRow(row, "id")
                            inputArea.selectedDevice = id
                            deviceList.setIndex(mainWindow._positionOfRow(row))
                            mainWindow.focusPassword()
                            Handlers.biometryStatus("lockWindow", id, TSInfo.WT_bitCoin, null)
                            deviceList.manageTutorialWindow(row)
                            return
                        }
                    }
                }

                TSComboBoxNew {
                    id: deviceList
                    objectName: "deviceList"
                    visible: itemCount > 1
                    width: inputAreaModern.width
                    height: 48
                    useExistingModel: true
                    inputModel: deviceRows
                    lighter: true
                    hint: qsTr("Choose device")
                    showString: "userData"
                    searchEnabled: false
                    richText: true
                    decoratedString: function (value, row) {
                        const name = Globals.filterHTMLUserInput(value)
                        if (TSDevices.dataFromRow(row, "viewOnly") !== true)
                            return name
                        return name + qsTr(" <font color=\"%1\">(View only mode)</font>").arg(String(Colors.yellow))
                    }

                    onVisibleChanged: {
                        if (visible && itemCount !== 1) {
                            passField.enterDisabled = false
                            selectDevice.request()
                        }
                    }

                    onItemCountChanged: {
                        if (itemCount === 1) {
                            const row = mainWindow._chosenRow()
                            Globals.viewOnlyDeviceID = mainWindow._number(mainWindow._row(row, "viewOnlyId"))
                            mainWindow.isViewOnlyDevice = mainWindow._row(row, "viewOnly") === true
                            selectDevice.request()
                        }
                    }

                    // The row comes with the entry: with unnamed devices among
                    // the rows, an entry's place in the list is no row.
                    onSettingApplied: (setting, value, row) => {
                        selectDevice.userChose = true
                        mainWindow.focusPassword()
                        const chosen = itemCount === 1 ? mainWindow._chosenRow() : row
                        const id = mainWindow._row(chosen, "id")
                        inputArea.selectedDevice = mainWindow._number(id)
                        Handlers.biometryStatus("lockWindow", inputArea.selectedDevice, TSInfo.WT_bitCoin, null)
                        manageTutorialWindow(chosen)
                    }

                    // The devices asked whether they need their first
                    // setup, by id, until they answer.
                    property var _setupAsked: ({})

                    // Whether the device needs its first setup is asked on a
                    // worker: the device list changes while another
                    // operation may hold the device (a signature on its
                    // screen), and the window would wait for it.
                    function manageTutorialWindow(row) {
                        if (!_setupWanted(row))
                            return
                        const id = Number(mainWindow._row(row, "id"))
                        if (_setupAsked[id])
                            return
                        _setupAsked[id] = true
                        TSDevices.askDeviceID(id)
                    }

                    function _setupWanted(row) {
                        if (Globals.temporaryDisableDeviceInit)
                            return false
                        const id = mainWindow._row(row, "id")
                        if (id === undefined || id === null || mainWindow._row(row, "viewOnly") === true)
                            return false
                        if (Globals.versionToInt(mainWindow._row(row, "version")) < 1002000)
                            return false
                        // The device just unlocked is no new device: its row
                        // read again after the unlock asks nothing.
                        return mainWindow.locked || Number(id) !== Number(Globals.selectedDevice)
                    }

                    // The answer, for the device as it is listed now: one
                    // gone meanwhile gets nothing.
                    function _setupAnswered(device, identity) {
                        if (!_setupAsked[device])
                            return
                        delete _setupAsked[device]
                        const row = TSDevices.findById(device)
                        if (identity === -1 || row < 0 || !_setupWanted(row))
                            return
                        const id = device
                        if (mainWindow.locked) {
                            tutorial.showTutorial(id)
                            return
                        }
                        Globals.popupConfirm({
                            titleText: qsTr("Initialize new device?"),
                            bodyText: qsTr("New device connected, would you like to initialize it now? <br>This will lock the current wallet"),
                            confirmCallback: function () {
                                mainWindow.lock()
                                tutorial.showTutorial(id)
                            }
                        })
                    }
                }
            }
        }

        MonteText {
            id: a1
            objectName: "a1"
            text: qsTr("Wallets Are For Pocket Money.")
            pixelSize: 20
            color: Colors.lockScreenText
            anchors.top: inputAreaModern.bottom
            anchors.topMargin: 86
            anchors.left: inputAreaModern.left
        }

        MonteText {
            id: a2
            objectName: "a2"
            text: qsTr("Tessaro Is For Safe Keeping.")
            pixelSize: 36
            color: Colors.lockScreenText2
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            anchors.top: a1.bottom
            anchors.topMargin: 10
            anchors.left: inputAreaModern.left
            anchors.right: leva.right
            anchors.rightMargin: 20
        }

        Row {
            objectName: "learnMore"
            spacing: 10
            anchors.top: a2.bottom
            anchors.topMargin: 58
            anchors.left: inputAreaModern.left
            anchors.right: inputAreaModern.right
            anchors.rightMargin: 20

            Rectangle {
                id: ikona
                objectName: "ikona"
                width: 42
                height: 42
                radius: width / 2
                color: Colors.menuMouseHover

                Image {
                    anchors.centerIn: parent
                    source: "image://icons/play#" + String(Colors.white)
                    sourceSize.width: 24
                    sourceSize.height: 24
                    height: 24
                }

                MakeClickable {
                    objectName: "ikonaClick"
                    onClicked: Globals.openLink(MakerConfig.securityPage)
                }
            }

            MonteText {
                id: a3
                objectName: "a3"
                text: qsTr("Learn more about Tessaro and the security we use to keep your tokens and coins safe.")
                pixelSize: 16
                color: Colors.lockScreenText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                width: parent.width - parent.spacing - ikona.width
                anchors.verticalCenter: ikona.verticalCenter

                MakeClickable {
                    objectName: "a3Click"
                    // A link for the keyboard and a reader too.
                    keyName: a3.text
                    accessibleRole: Accessible.Link
                    onClicked: Globals.openLink(MakerConfig.securityPage)
                }
            }
        }
    }

    Column {
        objectName: "leftSeam"
        z: desna.z + 1
        anchors.left: leva.right
        anchors.leftMargin: -17
        anchors.top: leva.top
        anchors.topMargin: 120
        spacing: 120

        // As many tabs as the screen's height holds (one every 240 pixels),
        // and one more for the last one cut by the edge.
        Repeater {
            model: Math.ceil(mainWindow.height / 240) + 1
            delegate: Rectangle {
                width: 40
                height: 120
                radius: 17
                color: Colors.bg
            }
        }
    }

    Rectangle {
        id: desna
        objectName: "desna"
        width: mainWindow.width / 2
        height: mainWindow.height
        color: Colors.neoBlue
        anchors.top: mainWindow.top
        anchors.right: mainWindow.right
        anchors.rightMargin: -mainWindow.winPosition

        TSImageSlider {
            id: imgSlider
            objectName: "imgSlider"
            anchors.centerIn: parent
            width: desna.width
            height: 640
            animated: true
            showPageIndicator: true
            qoutes: [
                {image: "qrc:/Common/Images/mascotChill.svg", qoute: qsTr("Stay chill."), signature: "Pingo"},
                {image: "qrc:/Common/Images/mascotMoon.svg", qoute: qsTr("To the moon."), signature: "Rocky"},
                {image: "qrc:/Common/Images/mascotKeeper.svg", qoute: qsTr("I'm keeping your NFTs."), signature: "Hoot"}
            ]
        }
    }

    Column {
        objectName: "rightSeam"
        z: desna.z + 1
        anchors.right: desna.left
        anchors.rightMargin: -17
        anchors.top: desna.top
        anchors.topMargin: 0
        spacing: 120

        Repeater {
            model: Math.ceil(mainWindow.height / 240) + 1
            delegate: Rectangle {
                width: 40
                height: 120
                radius: 17
                color: Colors.neoBlue
            }
        }
    }

    TutorialManager {
        id: tutorial
        objectName: "tutorial"
    }

    Debounce {
        id: resetPass
        objectName: "resetPass"
        interval: 2000
        onOutput: {
            mainWindow.pass = ""
            passField.enterDisabled = false
        }
    }

    // Every device is listed: one that tells no name yet is listed as
    // "Tessaro" and its place, so it can be chosen and unlocked too.
    QtObject {
        id: deviceRows
        objectName: "deviceRows"

        signal rowsInserted()
        signal rowsRemoved()
        signal modelReset()
        signal dataChanged()

        function rowCount() {
            return TSDevices.rowCount()
        }

        function dataFromRow(row, role) {
            const value = TSDevices.dataFromRow(row, role)
            if (role !== "userData" || value || row < 0 || row >= TSDevices.rowCount())
                return value
            return qsTr("Tessaro %1").arg(row + 1)
        }
    }

    Connections {
        target: TSDevices
        function onRowsInserted() { deviceRows.rowsInserted() }
        function onRowsRemoved() { deviceRows.rowsRemoved() }
        function onModelReset() { deviceRows.modelReset() }
        function onDataChanged() { deviceRows.dataChanged() }
    }

    Timer {
        id: totallyHiddenTimed
        objectName: "totallyHiddenTimed"
        interval: 650
        onTriggered: mainWindow.totallyHidden()
    }

    // The device changed as its password was typed: the keys typed on
    // before the user can have read the note are the rest of that
    // password, and would go into the emptied field as a fragment that
    // Unlock sends to the device now chosen, spending one of its
    // attempts. The catcher takes them until then.
    Timer {
        id: changedHold
        objectName: "changedHold"
        interval: 800
        onTriggered: mainWindow.focusPassword()
    }

    Timer {
        id: totallyOpaqueTimed
        objectName: "totallyOpaqueTimed"
        interval: 650
        onTriggered: mainWindow.totallyOpaque()
    }

    // While the halves part, the unlocked program between them takes
    // neither the pointer nor a key (a shortcut of its own neither): a
    // popup opened then stood over the lock screen when the device went
    // during the unlock. Nor while they close over it: a click or Tab
    // there opened the unlocked program's popups over the lock screen.
    MouseArea {
        id: inputCatcher
        objectName: "inputCatcher"
        anchors.fill: parent
        z: 10000
        enabled: mainWindow._sliding || mainWindow._closing || changedHold.running
        visible: enabled
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onEnabledChanged: {
            if (!enabled && activeFocus)
                mainWindow.focusPassword()
        }
        onWheel: function (wheel) { wheel.accepted = true }
        Keys.onShortcutOverride: function (event) { event.accepted = true }
        Keys.onPressed: function (event) { event.accepted = true }
        Keys.onReleased: function (event) { event.accepted = true }
    }

    MonteText {
        id: trxProvider
        objectName: "trxProvider"
        text: "v" + Globals.parseAppVersion(Globals.version)
        pixelSize: 16
        // On the blue of the panel beside the password in every theme.
        color: Colors.buttonText
        z: 5000
        anchors.right: mainWindow.right
        anchors.bottom: mainWindow.bottom
        anchors.rightMargin: 10
        anchors.bottomMargin: 10
    }
}
