import QtQuick
import com.quennic.tessaro 1.0

// The "Preferences" page of the settings screen: one scrolling column of
// labelled rows, each with its control at the right. There is no apply
// step: a change is written to the settings store the moment the user makes
// it and then carried into the running program (AppSettings reloaded, the
// language switched, the theme selected) where the row needs it. The page
// keeps no state of its own; the settings screen builds it anew on every
// visit, so each row reads its value afresh.
Item {
    id: root

    // Set once every row is built: the number rows write only changes made
    // after that, not the steps their sliders pass through while their
    // ranges and stored values are applied.
    property bool _built: false

    anchors.fill: parent
    anchors.margins: 40

    // Puts the content's `y` at the top of the view.
    function scrollToY(y) {
        scrollView.contentItem.contentY = y
    }

    // The name of the fiat whose short name is the stored one, "" for none.
    function fiatHint() {
        const stored = AppSettings.loadSettingOrDefault("AppSettings.Fiat", "default")
        const count = TSFiatCurrencies.rowCount()
        for (let row = 0; row < count; ++row) {
            if (TSFiatCurrencies.dataFromRow(row, "shortName") === stored)
                return TSFiatCurrencies.dataFromRow(row, "name")
        }
        return ""
    }

    // The name of the translation in use, "" when the list has none of it.
    function languageHint() {
        const path = TSLanguages.selectedLanguage()
        const count = sortedLanguages.rowCount()
        for (let row = 0; row < count; ++row) {
            if (sortedLanguages.dataFromRow(row, "path") === path)
                return sortedLanguages.dataFromRow(row, "name")
        }
        return ""
    }

    Component.onCompleted: root._built = true

    // The liability notice before WalletConnect goes on. Only its "Enable"
    // keeps it on: a notice that goes without an answer (the device pulled
    // out, every popup dismissed) turns it off as "Close" does. The page may
    // be gone by then (a removed device locks the program), so the callbacks
    // hold the store themselves and write it before they touch the switch.
    function _askWalletConnectLiability() {
        const settings = TSSettings
        const preferences = AppSettings
        const toggle = walletConnectSwitch
        let answered = false
        const refuse = function () {
            settings.writeSetting("AppSettings.walletConnectEnabled", false)
            preferences.loadSettings()
            if (toggle)
                toggle.checked = false
        }
        Globals.popupGeneric("walletConnectLiability", {
            closable: true,
            query: {info: "", id: "WCLiability"},
            contextualHelpUrl: MakerConfig.walletConnectPage,
            closeCallback: function () {
                answered = true
                refuse()
            },
            confirmCallback: function () {
                answered = true
                settings.writeSetting("AppSettings.walletConnectEnabled", true)
            },
            hiddenCallback: function () {
                if (!answered)
                    refuse()
            }
        })
    }

    // What a screen reader names a row's control by: the row's prompt.
    function promptOf(row) {
        return row && row.rowLabel ? Globals.readerText(row.rowLabel.text) : ""
    }

    // A row's prompt: beside what it sets, over lines in the room left of
    // it; over it where a wide drop-down leaves no room for a word.
    component RowLabel: MonteText {
        readonly property bool isRowLabel: true
        pixelSize: 16
        color: Colors.amount
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        width: !parent ? implicitWidth
                       : Math.min(implicitWidth, parent.stacked ? parent.width : parent.width - parent.controlWidth - 10)
        anchors.left: parent.left
        y: !parent ? 0 : parent.stacked ? 0 : (parent.height - height) / 2
    }

    // A prompt and what it sets (a switch, a drop-down, a button) at the
    // row's right end, as high as its prompt's lines where they are more
    // than one; stacked, the prompt over it. At a large zoom in German the
    // prompts ran on under their switches and drop-downs.
    component SettingRow: Item {
        readonly property Item rowLabel: {
            for (let i = 0; i < children.length; ++i)
                if (children[i].isRowLabel === true)
                    return children[i]
            return null
        }
        readonly property real controlWidth: {
            let widest = 0
            for (let i = 0; i < children.length; ++i)
                if (children[i].isRowLabel !== true && children[i].visible)
                    widest = Math.max(widest, children[i].width)
            return widest
        }
        readonly property real controlHeight: {
            let highest = 0
            for (let i = 0; i < children.length; ++i)
                if (children[i].isRowLabel !== true && children[i].visible)
                    highest = Math.max(highest, children[i].height)
            return highest
        }
        readonly property bool stacked: rowLabel !== null && controlWidth > 0
                                        && width - controlWidth - 10 < Math.min(rowLabel.implicitWidth,
                                                                                 120 * Globals.pixelScaleFactor)
        width: parent ? parent.width : 0
        height: stacked ? rowLabel.height + 4 + controlHeight
                        : Math.max(33, rowLabel ? Math.ceil(rowLabel.height) : 0)
    }

    component Separator: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Colors.graphLine
    }

    component SwitchControl: CustomCheckbox {
        // Read by the prompt of its row.
        accessibleName: promptOf(parent)
        padding: 0

        function promptOf(row) {
            return row && row.rowLabel ? Globals.readerText(row.rowLabel.text) : ""
        }
        anchors.right: parent.right
        anchors.rightMargin: 0
        anchors.verticalCenter: parent.verticalCenter
    }

    component RowButton: TSButtonNew {
        anchors.right: parent.right
        anchors.top: parent.top
        bgColor: Colors.menuMouseHover
    }

    TSScrollView {
        id: scrollView
        objectName: "scrollView"
        anchors.fill: parent
        clip: true
        // Rows that scroll leave the bar its strip; rows that fit leave the
        // focus ring of a control at the right edge room inside the clip.
        contentWidth: column.implicitHeight > scrollView.height ? root.width - 20 : root.width - 4

        Keys.onUpPressed: scrollView.ScrollBar.vertical.decrease()
        Keys.onDownPressed: scrollView.ScrollBar.vertical.increase()

        Column {
            id: column
            objectName: "column"
            width: scrollView.contentWidth
            spacing: 9
            // Room for the focus ring of a control on the first or the last
            // row, which the view's clip would cut.
            topPadding: 4
            bottomPadding: 4

            // --- Theme, comparison fiat, language ----------------------------

            SettingRow {
                objectName: "themeRow"
                RowLabel { text: qsTr("Select theme") + ":" }
                TSComboBoxNew {
                    id: themeCombo
                    objectName: "themeCombo"
                    // Read by the prompt of its row.
                    accessibleName: root.promptOf(parent)
                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: 250 * Globals.pixelScaleFactor
                    height: 33
                    setting: "AppSettings.theme"
                    inputModel: TSThemes
                    useExistingModel: true
                    // Themes are listed by their names; the key is what is
                    // stored.
                    showString: "name"
                    hint: {
                        const row = TSThemes.indexOfKey(AppSettings.selectedTheme)
                        return row >= 0 ? String(TSThemes.dataFromRow(row, "name")) : ""
                    }
                    onSettingApplied: function (setting, value, idx) {
                        const key = String(TSThemes.dataFromRow(idx, "key"))
                        AppSettings.selectedTheme = key
                        TSThemes.selectKey(key)
                        TSSettings.writeSetting("AppSettings.theme", key)
                        Globals.themeChanged()
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "fiatRow"
                RowLabel { text: qsTr("Comparison fiat") + ":" }
                TSComboBoxNew {
                    id: fiatCombo
                    objectName: "fiatCombo"
                    // Read by the prompt of its row.
                    accessibleName: root.promptOf(parent)
                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: 250 * Globals.pixelScaleFactor
                    height: 33
                    setting: "AppSettings.Fiat"
                    inputModel: TSFiatCurrencies
                    useExistingModel: true
                    showString: "name"
                    Component.onCompleted: setHint(root.fiatHint())
                    onSettingApplied: function (setting, value, idx) {
                        TSSettings.writeSetting("AppSettings.Fiat",
                                                String(TSFiatCurrencies.dataFromRow(idx, "shortName")))
                        AppSettings.loadSettings()
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "languageRow"
                RowLabel { text: qsTr("Language") + ":" }
                TSComboBoxNew {
                    id: languageCombo
                    objectName: "languageCombo"
                    // Read by the prompt of its row.
                    accessibleName: root.promptOf(parent)
                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: 250 * Globals.pixelScaleFactor
                    height: 33
                    setting: "AppSettings.selectedLanguage"
                    inputModel: sortedLanguages
                    useExistingModel: true
                    showString: "name"
                    showString2: "autoTranslated"
                    decoratedString2: function (value) {
                        return String(value) === "true" ? qsTr("AI Translated") : ""
                    }
                    hint: root.languageHint()
                    onSettingApplied: function (setting, value, idx) {
                        TSSettings.writeSetting("AppSettings.selectedLanguage",
                                                String(sortedLanguages.dataFromRow(idx, "path")))
                        AppSettings.reloadLanguage()
                    }

                    TSSortMultiFilterProxyModel {
                        id: sortedLanguages
                        objectName: "sortedLanguages"
                        sourceModel: TSLanguages
                        sortRole: TSLanguages.roleForName("name")
                        sortAscending: true
                        dynamicSortFilter: true
                        updatesDisabled: !root.visible
                        Component.onCompleted: languageCombo.setHint(root.languageHint())
                    }
                }
            }
            Separator {}

            // --- Biometry ----------------------------------------------------

            SettingRow {
                id: biometryRow
                objectName: "biometryRow"

                // The last availability's place in the list below, for the
                // text shown while the combo is off.
                property int naIdx: 1

                RowLabel {
                    text: qsTr("Use biometry") + ":"
                    textFormat: Text.PlainText
                }

                ListModel {
                    id: biometryModes
                    ListElement { name: qsTr("Don't use"); value: 0 }
                    ListElement { name: qsTr("Always use"); value: 1 }
                    ListElement { name: qsTr("Use for current session"); value: 2 }
                    ListElement { name: qsTr("Wipe & Don't use"); value: 3 }
                }

                ListModel {
                    id: biometryAvailabilities
                    ListElement { name: qsTr("Available"); value: TSInfo.BA_Available }
                    ListElement { name: qsTr("Not available"); value: TSInfo.BA_Unavailable }
                    ListElement { name: qsTr("Currently N/A"); value: TSInfo.BA_CurrentlyUnavailable }
                    ListElement { name: qsTr("Update firmware first"); value: TSInfo.BA_HwNeedsUpdate }
                    ListElement { name: qsTr("Set up in OS"); value: TSInfo.BA_NotSetUp }
                }

                // The stored mode, 0 for nothing stored or anything but the
                // three modes a store holds.
                function storedMode() {
                    const mode = Number(AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0))
                    return mode === 1 || mode === 2 ? mode : 0
                }

                function modeName(position) {
                    return biometryModes.get(position).name
                }

                function storeMode(mode) {
                    TSSettings.writeSetting("AppSettings.storePasswordsMode", mode)
                }

                Debounce {
                    id: biometryReset
                    objectName: "biometryReset"
                    interval: 100
                    onOutput: biometryCombo.resetHint()
                }

                Connections {
                    target: Globals
                    function onRefreshBiometryOptions() {
                        biometryReset.input()
                    }
                }

                TSComboBoxNew {
                    id: biometryCombo
                    objectName: "biometrija"
                    // Read by the prompt of its row.
                    accessibleName: root.promptOf(parent)

                    property bool bioEnabled: false

                    function checkForBiometry() {
                        TSPassMan.biometricsAvailability()
                    }

                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: 250 * Globals.pixelScaleFactor
                    height: 33
                    enabled: bioEnabled
                    searchEnabled: false
                    inputModel: biometryModes
                    useExistingModel: false
                    showString: "name"
                    setting: "AppSettings.storePasswordsMode"

                    Component.onCompleted: checkForBiometry()

                    Connections {
                        target: TSPassMan
                        function onBioAvailability(availability) {
                            switch (availability) {
                            case TSInfo.BA_Available:
                                biometryRow.naIdx = 0
                                biometryCombo.bioEnabled = true
                                break
                            case TSInfo.BA_Unavailable:
                            case TSInfo.BA_CurrentlyUnavailable:
                            case TSInfo.BA_HwNeedsUpdate:
                            case TSInfo.BA_NotSetUp:
                                biometryRow.naIdx = availability
                                biometryCombo.bioEnabled = false
                                break
                            default:
                                biometryRow.naIdx = 1
                                break
                            }
                            const mode = biometryRow.storedMode()
                            biometryCombo.setHint(biometryCombo.bioEnabled
                                                  ? biometryRow.modeName(mode)
                                                  : biometryAvailabilities.get(biometryRow.naIdx).name)
                        }
                    }

                    Connections {
                        target: Globals
                        function onRefreshBiometryOptions() {
                            biometryCombo.setHint(biometryRow.modeName(0))
                            biometryCombo.updateModel()
                        }
                    }

                    // The shown text is a copy of a name: it is asked
                    // again in the language the user switched to.
                    Connections {
                        target: TSLanguages
                        function onLanguageChanged() {
                            biometryCombo.updateModel()
                            biometryCombo.checkForBiometry()
                        }
                    }

                    onSettingApplied: function (setting, value, idx) {
                        if (idx === 1 || idx === 2) {
                            Globals.popupConfirm({
                                titleText: qsTr("Consent needed"),
                                bodyText: qsTr("By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.<br><div align=\"left\"><ul>    <li>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</li>    <li>This feature enhances security by allowing only you to access your stored credentials.</li>    <li>You can disable biometric authentication at any time in your system settings or Tessaro Desktop Application.</li></ul></div><br><<br>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device."),
                                timedConfirm: true,
                                okButtonText: qsTr("Consent"),
                                cancelButtonText: qsTr("I don't consent"),
                                confirmCallback: function () {
                                    biometryRow.storeMode(idx)
                                    biometryCombo.checkForBiometry()
                                },
                                closeCallback: function () {
                                    biometryRow.storeMode(0)
                                    biometryCombo.setHint(biometryRow.modeName(0))
                                }
                            })
                        } else if (idx === 3) {
                            Globals.popupConfirm({
                                titleText: qsTr("Warning"),
                                bodyText: qsTr("This will erase all currently stored biometry protected passwords and disable biometry! <br><br>Are you sure?"),
                                timedConfirm: true,
                                okButtonText: qsTr("Yes"),
                                cancelButtonText: qsTr("No"),
                                confirmCallback: function () {
                                    TSPassMan.removeAllStoredPasswords()
                                    biometryRow.storeMode(0)
                                    biometryCombo.setHint(biometryRow.modeName(0))
                                },
                                closeCallback: function () {
                                    // Declined: the store is untouched. While
                                    // the combo is off (the availability
                                    // turned while the question was open)
                                    // it shows why, as its last answer did.
                                    const mode = biometryRow.storedMode()
                                    biometryCombo.setHint(biometryCombo.bioEnabled
                                                          ? biometryRow.modeName(mode)
                                                          : biometryAvailabilities.get(biometryRow.naIdx).name)
                                }
                            })
                        } else if (idx === 0) {
                            biometryRow.storeMode(0)
                            biometryCombo.setHint(biometryRow.modeName(0))
                            Handlers.availabilityBio = false
                        }
                    }
                }
            }
            Separator {}

            // --- Switches and the address type -------------------------------

            SettingRow {
                objectName: "advancedRow"
                RowLabel { text: qsTr("Advanced mode:") }
                SwitchControl {
                    objectName: "advancedSwitch"
                    checked: AppSettings.advancedMode
                    onCheckedChanged: {
                        TSSettings.writeSetting("AppSettings.AdvancedMode", checked ? true : false)
                        AppSettings.loadSettings()
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "addressTypeRow"
                RowLabel { text: qsTr("Bitcoin address type used") + ":" }

                ListModel {
                    id: btcAddressTypes
                    ListElement { name: qsTr("Legacy (P2PKH)"); value: TSInfo.AT_PKH }
                    ListElement { name: qsTr("Compatibility Segwit (P2SH/P2WPKH)"); value: TSInfo.AT_PSH }
                    ListElement { name: qsTr("Native Segwit Pubkey Hash (P2WPKH)"); value: TSInfo.AT_P2WPKH }
                }

                TSComboBoxNew {
                    id: btcAddressUses
                    objectName: "btcAddressUses"
                    // Read by the prompt of its row.
                    accessibleName: root.promptOf(parent)

                    // The stored type's name, compared loosely: the store
                    // may hand the number back as a text such as "3".
                    function refreshHint() {
                        const stored = TSSettings.readSetting("programSettings.bitcoinDisplayAddressType")
                        if (stored == TSInfo.AT_PKH)
                            return btcAddressTypes.get(0).name
                        if (stored == TSInfo.AT_PSH)
                            return btcAddressTypes.get(1).name
                        if (stored == TSInfo.AT_P2WPKH)
                            return btcAddressTypes.get(2).name
                        return qsTr("default")
                    }

                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: 300 * Globals.pixelScaleFactor
                    height: 33
                    inputModel: btcAddressTypes
                    showString: "name"
                    useExistingModel: false
                    setting: "programSettings.bitcoinDisplayAddressType"
                    enabled: AppSettings.advancedMode
                    hint: refreshHint()
                    onSettingApplied: function (setting, value, idx) {
                        TSSettings.writeSetting("programSettings.bitcoinDisplayAddressType",
                                                btcAddressTypes.get(idx).value)
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "emptyCurrenciesRow"
                RowLabel { text: qsTr("Show currencies with no funds in portfolio:") }
                SwitchControl {
                    objectName: "emptyCurrenciesSwitch"
                    checked: AppSettings.showEmptyCurrenciesInPortfolio
                    onCheckedChanged: {
                        TSSettings.writeSetting("AppSettings.ShowEmptyCurrencies", checked ? true : false)
                        AppSettings.loadSettings()
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "hiddenWalletsRow"
                RowLabel { text: qsTr("Count in the balance of hidden wallets:") }
                SwitchControl {
                    objectName: "hiddenWalletsSwitch"
                    checked: AppSettings.countHiddenWalletBalance
                    onCheckedChanged: {
                        TSSettings.writeSetting("programSettings.countHiddenWalletBalance", checked ? true : false)
                        AppSettings.loadSettings()
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "updateCheckRow"
                RowLabel { text: qsTr("Automatic update check:") }
                SwitchControl {
                    objectName: "updateCheckSwitch"
                    checked: AppSettings.updateCheckOnStart
                    onCheckedChanged: {
                        TSSettings.writeSetting("AppSettings.UpdateCheckOnStart", checked ? true : false)
                        AppSettings.loadSettings()
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "walletConnectRow"
                RowLabel { text: qsTr("Enable WalletConnect:") }
                SwitchControl {
                    id: walletConnectSwitch
                    objectName: "walletConnectSwitch"
                    checked: AppSettings.walletConnectEnabled

                    onCheckedChanged: {
                        if (checked && !AppSettings.walletConnectEnabled)
                            root._askWalletConnectLiability()
                        TSSettings.writeSetting("AppSettings.walletConnectEnabled", checked ? true : false)
                        AppSettings.loadSettings()
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "nameLookupsRow"
                RowLabel { text: qsTr("Enable wallet name lookups:") }
                SwitchControl {
                    objectName: "nameLookupsSwitch"
                    checked: AppSettings.addressDomainLookup
                    onCheckedChanged: {
                        TSSettings.writeSetting("programSettings.addressDomainLookup", checked ? true : false)
                        AppSettings.loadSettings()
                    }
                }
            }
            Separator {}

            SettingRow {
                objectName: "bannersRow"
                RowLabel { text: qsTr("Show banners on main screen:") }
                SwitchControl {
                    id: bannersSwitch
                    objectName: "bannersSwitch"
                    checked: AppSettings.showBanners
                    // Other screens change the property too: a hidden page
                    // writes nothing of theirs back.
                    onCheckedChanged: {
                        if (!bannersSwitch.visible)
                            return
                        TSSettings.writeSetting("AppSettings.ShowBanner", checked ? true : false)
                        AppSettings.showBanners = checked
                    }
                }
            }
            Separator {}

            // --- Sliders -----------------------------------------------------

            Item {
                id: zoom
                objectName: "zoomRow"
                width: parent.width
                height: Math.max(33, pixelScaleTitle.implicitHeight)
                MonteText {
                    id: pixelScaleTitle
                    text: qsTr("Text zoom factor:")
                    pixelSize: 16
                    color: Colors.amount
                    textFormat: Text.RichText
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    // What the slider leaves, less a gap of 20.
                    width: parent.width / 2 - 20
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                }

                TSSlider {
                    id: slidepixelScale
                    // Read by its prompt beside it.
                    accessibleName: Globals.readerText(pixelScaleTitle.text)
                    objectName: "slidepixelScale"
                    low: 0.75
                    high: 1.5
                    stepSize: 0.05
                    rightText: qsTr("Zoom: ")
                    sliderType: TSSlider.SliderType.String
                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: zoom.width / 2
                    height: 33

                    // A click on "Zoom: " and the value goes back to 100 %.
                    function lambda() {
                        slidepixelScale.value = 1.0
                    }

                    Component.onCompleted: slidepixelScale.value = Globals.pixelScaleFactor

                    onValChanged: {
                        changeTextSize.input()
                        TSSettings.writeSetting("AppSettings.textZoomRatio", slidepixelScale.value)
                        AppSettings.textZoomRatio = slidepixelScale.value
                    }

                    // The whole interface is laid out again at a new zoom:
                    // once, after the slider has come to rest.
                    Debounce {
                        id: changeTextSize
                        objectName: "changeTextSize"
                        interval: 100
                        onOutput: Globals.pixelScaleFactor = AppSettings.textZoomRatio
                    }
                }
            }
            Separator {}

            Item {
                id: confirmationsRow
                objectName: "confirmationsRow"
                width: parent.width
                height: Math.max(33, confItem.implicitHeight)
                MonteText {
                    id: confItem
                    text: qsTr("Confirmations until accepted:")
                    pixelSize: 16
                    color: Colors.amount
                    textFormat: Text.RichText
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    // What the slider leaves, less a gap of 20.
                    width: parent.width / 2 - 20
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                }

                TSSlider {
                    id: sliderConfirmations
                    // Read by its prompt beside it.
                    accessibleName: Globals.readerText(confItem.text)
                    objectName: "sliderConfirmations"
                    low: 0
                    high: 50
                    stepSize: 1
                    rightText: qsTr("Confirmations: ")
                    sliderType: TSSlider.SliderType.String
                    // AppSettings' default where nothing is stored yet.
                    value: TSSettings.readSetting("programSettings.confirmationsForConfirmed", TSInfo.ST_Double) ?? 5
                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: confirmationsRow.width / 2
                    height: 33
                    onValueChanged: {
                        if (root._built)
                            TSSettings.writeSetting("programSettings.confirmationsForConfirmed", sliderConfirmations.value)
                    }
                }
            }
            Separator {}

            Item {
                id: feeRow
                objectName: "feeRow"
                width: parent.width
                height: Math.max(33, feeItemLabel.implicitHeight)
                MonteText {
                    id: feeItemLabel
                    objectName: "feeItemLabel"
                    text: qsTr("Warn me if fee exceeds:")
                    pixelSize: 16
                    color: Colors.amount
                    textFormat: Text.RichText
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    // What the slider leaves, less a gap of 20.
                    width: parent.width / 2 - 20
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                }

                TSSlider {
                    id: sliderFeeRatio
                    // Read by its prompt beside it.
                    accessibleName: Globals.readerText(feeItemLabel.text)
                    objectName: "sliderFeeRatio"
                    low: 0.0
                    high: 50.0
                    stepSize: 0.1
                    rightText: qsTr("Amount: ")
                    sliderType: TSSlider.SliderType.Fiat
                    value: TSSettings.readSetting("AppSettings.FeeWarningRatio", TSInfo.ST_Double) ?? 0.5
                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: feeRow.width / 2
                    height: 33
                    onValueChanged: {
                        if (!root._built)
                            return
                        const ratio = sliderFeeRatio.value.toFixed(2)
                        TSSettings.writeSetting("AppSettings.FeeWarningRatio", ratio)
                        // Rounded: 0.7 x 1000000 is 700000.0000000001 in
                        // floating point, and the amount reads whole units.
                        AppSettings.feeWarningAmt.stringMultiplied = String(Math.round(Number(ratio) * 1000000))
                    }
                }
            }
            Separator {}

            Item {
                id: inactivityRow
                objectName: "inactivityRow"
                width: parent.width
                height: Math.max(33, inactivityLabel.implicitHeight)
                MonteText {
                    id: inactivityLabel
                    objectName: "inactivityLabel"
                    text: qsTr("Inactivity auto log out after:")
                    pixelSize: 16
                    color: Colors.amount
                    textFormat: Text.RichText
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    // What the slider leaves, less a gap of 20.
                    width: parent.width / 2 - 20
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                }

                TSSlider {
                    id: sliderInactivity
                    // Read by its prompt beside it.
                    accessibleName: Globals.readerText(inactivityLabel.text)
                    objectName: "sliderInactivity"
                    low: 0
                    high: 30
                    stepSize: 1
                    decimals: 0
                    rightText: qsTr("Minutes: ")
                    sliderType: TSSlider.SliderType.String
                    value: TSSettings.readSetting("programSettings.inactivityTimeoutMinutes", TSInfo.ST_Double) || 0
                    anchors.right: parent.right
                    // Under its prompt where the row stacks them.
                    y: parent.stacked ? parent.height - height : (parent.height - height) / 2
                    width: inactivityRow.width / 2
                    height: 33
                    onValueChanged: {
                        if (root._built)
                            TSSettings.writeSetting("programSettings.inactivityTimeoutMinutes",
                                                    sliderInactivity.value.toFixed(2))
                    }
                }
            }
            Separator {}

            // --- Diagnostic and support rows ---------------------------------
            // The log folder is read only in advanced/debug mode: reading it
            // while no folder is known makes the program ask for one.

            SettingRow {
                id: debugLevelRow
                objectName: "debugLevelRow"
                visible: Globals.showHiddenSettings && TSApplication.writableLocation !== ""
                RowLabel {
                    text: qsTr("Log events on next application start:")
                    color: Colors.yellow
                }
                SwitchControl {
                    objectName: "debugLevelSwitch"
                    checked: false
                    onCheckedChanged: TSSettings.writeSetting("programSettings.debugLevel",
                                                              checked ? TSInfo.DL_Extended : TSInfo.DL_Error)
                }
            }
            Separator { visible: debugLevelRow.visible }

            SettingRow {
                id: selectFolderRow
                objectName: "selectFolderRow"
                visible: Globals.showHiddenSettings
                RowLabel {
                    text: qsTr("Select log folder:")
                    color: Colors.yellow
                }
                RowButton {
                    id: logFolderNew
                    objectName: "logFolderNew"
                    title: qsTr("Select")
                    onButtonClicked: TSApplication.getNewWritableLocation()
                }
            }
            Separator { visible: selectFolderRow.visible }

            SettingRow {
                id: openFolderRow
                objectName: "openFolderRow"
                visible: Globals.showHiddenSettings && TSApplication.writableLocation !== ""
                RowLabel {
                    text: qsTr("Open log folder:")
                    color: Colors.yellow
                }
                RowButton {
                    id: logFolder
                    objectName: "logFolder"
                    title: qsTr("Open")
                    onButtonClicked: {
                        const location = TSApplication.writableLocation
                        if (location !== "")
                            Globals.openOwnFolder(location)
                        else
                            TSApplication.getNewWritableLocation()
                    }
                }
            }
            Separator { visible: openFolderRow.visible }

            SettingRow {
                id: subLlog
                objectName: "subLlog"
                // The log level of this run has no change signal: read once.
                visible: TSApplication.logLevel() > TSInfo.DL_Error
                RowLabel {
                    text: qsTr("Send log file to Tessaro support:")
                    color: Colors.yellow
                }
                RowButton {
                    id: logSender
                    objectName: "logSender"
                    title: qsTr("Submit")
                    onButtonClicked: Globals.popupGeneric("upload", {titleText: qsTr("Upload log file to support")})
                }
            }
            Separator { visible: subLlog.visible }
        }
    }
}
