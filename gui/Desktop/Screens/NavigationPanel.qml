import QtQuick
import com.quennic.tessaro 1.0

// The unlocked screen's left column: the views and flows the user reaches,
// the backup and network status, settings, help and log-out. It collapses
// to a strip of icons; the choice is stored and holds across starts. The
// view changes only through the screen's switchView; every flow opens its
// popup by id.
Item {
    id: leftSideWindow

    // Read once, at creation.
    property bool extendLeftMenu: AppSettings.loadSettingOrDefault("AppSettings.extendLeftMenu", true)
    property bool expanded: extendLeftMenu
    // Wide enough for its entries' names at a larger text zoom too.
    readonly property real size: Math.round(240 * Math.max(1, Globals.pixelScaleFactor))
    readonly property real sizeMinimized: 90
    // The screen's view switch and its NFT view.
    property var switchView: function (view) {}
    property Item nftList: null
    property real headerBottom: 0
    readonly property alias arrowTab: leftArrowRect
    readonly property real spacerWidth: leftArrowSpacer.width
    property bool _created: false

    width: expanded ? size : sizeMinimized
    Behavior on width {
        NumberAnimation { duration: 50; easing.type: Easing.OutCubic }
    }

    Component.onCompleted: _created = true
    onExpandedChanged: {
        if (_created)
            TSSettings.writeSetting("AppSettings.extendLeftMenu", expanded)
    }

    function _altHeld() {
        return (TSApplication.keyboardModifiers() & Qt.AltModifier) !== 0
    }

    // Send, Receive, Buy, Exchange: a currency, then one of its wallets.
    function currencyAndWallet(from) {
        Globals.popupGeneric("currencySelect", {
            query: {from: from},
            confirmCallback: function (type) {
                Globals.selectWallet(type, true)
                Globals.popupGeneric("walletSelect", {query: {from: from}})
            }
        })
    }

    function addWallet() {
        Globals.popupGeneric("currencySelect", {
            query: {from: "menuAddWallet", useParentWallet: true},
            confirmCallback: function (type) {
                const currency = Globals.findCurrency(type)
                if (currency && currency.shortName === "EOS") {
                    Globals.popupAlert({
                        titleText: qsTr("Error"),
                        bodyText: qsTr("Tessaro is deprecating EOS support, and will remove it in next release!")
                    })
                    return
                }
                Globals.popupNewWallet(false, false, {
                    query: {walletType: type},
                    contextualHelpUrl: MakerConfig.passwordLengthPage
                })
            }
        })
    }

    function walletConnect() {
        if (AppSettings.walletConnectEnabled === true) {
            Globals.popupGeneric("walletConnect", {
                closable: true,
                query: {},
                contextualHelpUrl: MakerConfig.walletConnectPage
            })
            return
        }
        Globals.popupConfirm({
            titleText: qsTr("ERROR"),
            timedConfirm: false,
            bodyText: qsTr("You must enable WalletConnect in \"Settings/Application Settings/Preferences\" first!"),
            okButtonText: qsTr("Open settings"),
            confirmCallback: function () {
                Globals.switchView("settings")
                Globals.showSettings(Settings.DialogType.Preferences)
            }
        })
    }

    function openSettings(page) {
        leftSideWindow.switchView("settings")
        Globals.showSettings(page)
    }

    function logOut() {
        TSDevices.forgetGlobalPin(Globals.selectedDevice)
        Globals.selectedDevice = -1
        leftSideWindow.switchView("locked")
    }

    // The network entry's title, colour and tooltip.
    function setTitleText() {
        switch (Globals.stateOfEndpoints) {
        case TSInfo.NS_OK: return qsTr("Connected")
        case TSInfo.NS_Limited: return qsTr("Delay")
        case TSInfo.NS_Failed: return qsTr("Disconnected")
        default: return qsTr("Unknown")
        }
    }

    function setTitleColor() {
        switch (Globals.stateOfEndpoints) {
        case TSInfo.NS_OK: return Colors.green
        case TSInfo.NS_Limited: return Colors.yellow
        default: return Colors.red
        }
    }

    // One Markdown paragraph a network; the names go in escaped, since a
    // custom network's name is the user's text.
    function failed(records) {
        const list = records || []
        if (list.length === 0)
            return ""
        const lines = []
        for (let i = 0; i < list.length; ++i) {
            const record = list[i]
            // The price service's outcomes come under the fiat family, which
            // names no currency, and the exchange service's under the next
            // of that family.
            let line = record.walletType === TSInfo.BT_fiat
                ? qsTr("Prices")
                : record.walletType === TSInfo.BT_fiat + 1
                ? qsTr("Exchange")
                : Globals.filterMarkdownUserInput(TSCurrencies.currencyName(TSApplication.parentType(record.walletType)))
            if (record.errorCode === TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED)
                line += " - " + qsTr("Certificate error")
            else if (record.errorCode === TSInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
                line += " - " + qsTr("Connection error")
            else if (record.errorCode === TSInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED)
                line += " - " + qsTr("API rate limit reached")
            // A request still waiting well past its usual answer.
            else if (record.errorCode === TSInfo.EC_COMMAND_TIMEOUT)
                line += " - " + qsTr("No answer yet")
            if (lines.indexOf(line) < 0)
                lines.push(line)
        }
        return qsTr("### Networks with issues:") + "\n\n" + lines.join("\n\n")
    }

    TSShadedRect {
        anchors.fill: parent
        color: Colors.sideMenuBG
        radius: 20
    }

    // The views and flows end above the status entries: where a large text
    // zoom in a low window leaves them less room than they take, they
    // scroll (and the one that has the keyboard comes into view) rather
    // than run under "Backed up".
    TSScrollView {
        id: upperView
        objectName: "upperView"
        y: 10
        // The active entry's highlight reaches past the panel's edge.
        width: leftSideWindow.width + 10
        height: Math.max(0, sredisnki.y - 10 - y)
        clip: true

        Column {
            id: zgornji
            objectName: "zgornji"
            x: 40
            width: leftSideWindow.width - 40

            MenuItem {
                objectName: "viewOnlyEntry"
                title: qsTr("View only mode")
                icon: "viewonly"
                visible: Globals.isViewOnlyMode
                textColor: Colors.yellow
                hoverVisible: false
                enabled: false
                showText: leftSideWindow.expanded
            }
            Item {
                width: 1
                height: 20
            }
            MenuItem {
                id: first
                objectName: "first"
                title: qsTr("Portfolio")
                icon: "category"
                uid: "portfolio"
                showText: leftSideWindow.expanded
                onClicked: {
                    first.isActive = true
                    leftSideWindow.switchView("portfolio")
                }
            }
            MenuItem {
                id: second
                objectName: "second"
                title: qsTr("Send")
                icon: "cardsend"
                visible: !Globals.isViewOnlyMode
                showText: leftSideWindow.expanded
                onClicked: leftSideWindow.currencyAndWallet("menuSend")
            }
            MenuItem {
                id: third
                objectName: "third"
                title: qsTr("Receive")
                icon: "cardreceive"
                showText: leftSideWindow.expanded
                onClicked: leftSideWindow.currencyAndWallet("menuReceive")
            }
            MenuItem {
                id: fourth
                objectName: "fourth"
                title: qsTr("Buy")
                icon: "buycrypto"
                showText: leftSideWindow.expanded
                onClicked: leftSideWindow.currencyAndWallet("menuBuy")
            }
            MenuItem {
                id: fifth
                objectName: "fifth"
                title: qsTr("Exchange")
                icon: "arrangehorizontal"
                visible: !Globals.isViewOnlyMode
                showText: leftSideWindow.expanded
                onClicked: leftSideWindow.currencyAndWallet("menuExchange")
            }
            MenuItem {
                id: sixth
                objectName: "sixth"
                title: qsTr("My NFTs")
                icon: "sellcrypto"
                showText: leftSideWindow.expanded
                // The view is made at its first showing: shown first, then told.
                onClicked: {
                    leftSideWindow.switchView("NTFs")
                    if (leftSideWindow.nftList)
                        leftSideWindow.nftList.initDisplay(-1, "")
                }
            }
            MenuItem {
                id: seventh
                objectName: "seventh"
                title: qsTr("Add wallet")
                icon: "cardadd"
                visible: !Globals.isViewOnlyMode
                showText: leftSideWindow.expanded
                onClicked: leftSideWindow.addWallet()
            }
            MenuItem {
                id: wc
                objectName: "wc"
                title: qsTr("WalletConnect")
                icon: "walletconnect"
                visible: !Globals.isViewOnlyMode
                showText: leftSideWindow.expanded
                onClicked: leftSideWindow.walletConnect()
            }
            MenuItem {
                id: ex
                objectName: "ex"
                title: qsTr("Export to mobile")
                icon: "export"
                showText: leftSideWindow.expanded
                onClicked: leftSideWindow.openSettings(Settings.DialogType.Export)
            }
        }
    }

    Column {
        id: sredisnki
        objectName: "sredisnki"
        x: 40
        width: leftSideWindow.width - 40
        anchors.bottom: spodnji.top
        anchors.bottomMargin: 25

        MenuItem {
            id: backup
            objectName: "backupStatus"
            readonly property bool notBackedUp: Globals.selectedDeviceContainsNonBackedupWallets
            title: notBackedUp ? qsTr("Not backed up") : qsTr("Backed up")
            icon: notBackedUp ? "notbackedup" : "backedup"
            textColor: notBackedUp ? Colors.red : Colors.green
            enabled: notBackedUp
            visible: !Globals.isViewOnlyMode
            hoverVisible: false
            showText: leftSideWindow.expanded
            onClicked: leftSideWindow.openSettings(Settings.DialogType.BackupDevice)
        }
        MenuItem {
            id: nets
            objectName: "nets"
            title: { Globals.stateOfEndpoints; return leftSideWindow.setTitleText() }
            textColor: { Globals.stateOfEndpoints; return leftSideWindow.setTitleColor() }
            toolTip: leftSideWindow.failed(TSApplication.failedCurrencies)
            icon: "wifi4"
            animatedIcons: ["wifi1", "wifi2", "wifi3", "wifi4"]
            // Requests on their way, of any model.
            readonly property bool busy: !!TSNFTs.refreshing || !!TSTransactions.refreshingTransactions
                                         || !!TSWallets.refreshingBalance || !!TSWallets.fetchingWallets
                                         || !!TSFiatCurrencies.refreshingFiats
            // Set once requests have been on their way longer than the
            // services' time-out of one attempt (each is given 15 seconds):
            // they wait for services that hang, and the icon rests, where
            // each of its frames redrew the window three times a second for
            // as long as they waited. It stays set over the requests that
            // follow until some end within the time-out: services that hang
            // keep every request waiting as long.
            property bool waitedPast: false
            animated: busy && !waitedPast
            onBusyChanged: {
                if (busy) {
                    waitedTimer.restart()
                } else {
                    if (waitedTimer.running)
                        waitedPast = false
                    waitedTimer.stop()
                }
            }
            Component.onCompleted: {
                if (busy)
                    waitedTimer.start()
            }
            hoverVisible: false
            forceTooltipShow: true
            showText: leftSideWindow.expanded
            onClicked: {
                if (leftSideWindow._altHeld()) {
                    TSWallets.updateAllBalances()
                    TSThemes.refreshEvents()
                    if (Globals.selectedWalletType !== -1)
                        TSTransactions.updateTransactionList()
                    return
                }
                Globals.openLink(MakerConfig.networkStatusArticle)
            }

            Timer {
                id: waitedTimer
                objectName: "netsWaitedPast"
                interval: 15000
                onTriggered: nets.waitedPast = true
            }
        }
    }

    Column {
        id: spodnji
        objectName: "spodnji"
        x: 40
        width: leftSideWindow.width - 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10

        MenuItem {
            id: s1
            objectName: "s1"
            title: qsTr("Settings")
            icon: "setting2"
            uid: "settings"
            textColor: Colors.menuTextWhiteDarker
            showText: leftSideWindow.expanded
            onClicked: {
                s1.isActive = true
                Globals.showHiddenSettings = leftSideWindow._altHeld()
                Globals.switchView("settings")
                Globals.showSettings(Settings.DialogType.Preferences)
            }
        }
        MenuItem {
            objectName: "help"
            title: qsTr("Help")
            icon: "help"
            textColor: Colors.menuTextWhiteDarker
            showText: leftSideWindow.expanded
            onClicked: Globals.openLink(MakerConfig.helpPage)
        }
        MenuItem {
            objectName: "logout"
            title: qsTr("Log out")
            icon: "logout"
            textColor: Colors.menuTextWhiteDarker
            showText: leftSideWindow.expanded
            onClicked: leftSideWindow.logOut()
        }
    }

    Rectangle {
        id: leftArrowRect
        objectName: "leftArrowRect"
        width: 25
        height: 73
        radius: 10
        color: Colors.sideMenuBG
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.right
        anchors.leftMargin: -10

        Image {
            objectName: "leftArrow"
            anchors.centerIn: parent
            source: "image://icons/arrow#" + String(Colors.amount)
            sourceSize.width: 7
            sourceSize.height: 16
            rotation: leftSideWindow.expanded ? 0 : 180
        }

        MakeClickable {
            objectName: "leftArrowClick"
            onClicked: leftSideWindow.expanded = !leftSideWindow.expanded
        }
    }

    Item {
        id: leftArrowSpacer
        objectName: "leftArrowSpacer"
        anchors.left: parent.right
        y: leftSideWindow.headerBottom - leftSideWindow.y
        width: Math.round(10 * Globals.pixelScaleFactor)
        height: 1
    }
}
