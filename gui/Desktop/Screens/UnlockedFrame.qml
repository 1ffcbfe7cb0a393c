import QtQuick
import com.quennic.tessaro 1.0

// What the unlocked screen draws: the header, the navigation panel, the
// transaction panel and the views between them, each view made at its first
// showing. A file of its own, loaded by its address at the first unlock, so
// that the types of everything it holds are read then and not at start.
Item {
    id: frameRoot

    // The screen this draws for: its size, its panels' states and its
    // switches.
    required property Item unlockedScreen

    readonly property real screenWidth: unlockedScreen.parent ? unlockedScreen.parent.width
                                                              : unlockedScreen.width
    readonly property real allowedWidth: (screenWidth - leftSideWindow.width - rightSideWindow.width
                                          - rightArrowRect.width - leftSideWindow.arrowTab.width
                                          - leftSideWindow.spacerWidth) * 0.9
    // Halves round upwards: 0.5 gives 1, -0.5 gives 0.
    readonly property real horizontalPositionOffset:
        Math.floor((leftSideWindow.width - rightSideWindow.width) / 2 + 0.5)
    // The loader of each view, by the view's name.
    readonly property var views: ({
        "wallets": mainView,
        "transactions": bigtrxList,
        "addresses": bigadrList,
        "portfolio": portfolio,
        "settings": settingsView,
        "stakingPools": stakeListView,
        "stakedRepsList": stakedRepsListView,
        "NTFs": nftListView
    })

    // The panels follow the screen's switches, and the screen
    // follows the user's.
    Binding { target: leftSideWindow; property: "expanded"; value: unlockedScreen.expanded }
    Binding { target: rightSideWindow; property: "expandedRight"; value: unlockedScreen.expandedRight }
    Connections {
        target: leftSideWindow
        function onExpandedChanged() { unlockedScreen.expanded = leftSideWindow.expanded }
    }
    Connections {
        target: rightSideWindow
        function onExpandedRightChanged() {
            unlockedScreen.expandedRight = rightSideWindow.expandedRight
        }
    }

    Header {
        id: header
        objectName: "header"
        // The window's width at every zoom: the tiles it cannot hold wait
        // in its drawer.
        width: parent.width
        color: Colors.sideMenuBG
        z: 3
        onHomeClicked: unlockedScreen.switchView("portfolio")
    }

    Grid {
        id: grid
        objectName: "watermarks"
        columns: 6
        rowSpacing: 20
        columnSpacing: 20
        width: parent.width
        height: parent.height
        visible: Globals.isViewOnlyMode
        Repeater {
            model: Globals.isViewOnlyMode ? 40 : 0
            Watermark {}
        }
    }

    Banner {
        id: banner
        objectName: "banner"
        anchors.top: header.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
    }

    // The wallets view: the selected currency's amount, its
    // wallets and its history.
    Loader {
        id: mainView
        objectName: "mainView"
        anchors.top: banner.bottom
        anchors.topMargin: 30
        anchors.bottom: leftSideWindow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
        width: frameRoot.allowedWidth
        visible: false
        active: false

        sourceComponent: Component {
            Item {
                CurrencyAmount {
                    id: currencyAmount
                    objectName: "currencyAmount"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    width: parent.width / 2
                }

                AddressList {
                    id: addressList
                    objectName: "addressList"
                    anchors.left: parent.left
                    anchors.top: currencyAmount.bottom
                    anchors.topMargin: 10
                    anchors.bottom: parent.bottom
                    // One column where two would leave the history beside
                    // them less than the share it has at the zoom of 1: at
                    // 1.5 on a laptop's screen the panels beside grew, the
                    // history kept some 40 pixels under the transaction
                    // panel and its currency's name read "Bitc".
                    columns: parent.width * 0.95 - 2 * addressList.columnWidth >= parent.width * 0.45 ? 2 : 1
                    // One column at a large zoom is narrower than its
                    // shortcuts: they run on beside it to the view's edge,
                    // and on another line past it.
                    shortcutsWidth: Math.max(width, parent.width)
                    onViewAddressesClicked: unlockedScreen.switchView("addresses")
                }

                History {
                    id: history
                    objectName: "history"
                    anchors.left: addressList.right
                    anchors.leftMargin: frameRoot.allowedWidth * 0.05
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: addressList.bottom
                }
            }
        }
    }

    NavigationPanel {
        id: leftSideWindow
        objectName: "leftSideWindow"
        anchors.top: header.bottom
        anchors.topMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        x: -10
        z: 500
        headerBottom: header.y + header.height
        switchView: unlockedScreen.switchView
        nftList: unlockedScreen.nftList
    }

    Item {
        id: rightSideWindow
        objectName: "rightSideWindow"

        property bool expandedRight: AppSettings.loadSettingOrDefault("AppSettings.extendRightMenu", true)
        readonly property bool shown: mainView.visible

        anchors.right: parent.right
        anchors.rightMargin: -20
        anchors.top: header.bottom
        anchors.topMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        visible: shown
        width: shown ? (expandedRight ? 328 : 89) * Globals.pixelScaleFactor : 0
        Behavior on width {
            NumberAnimation { duration: 50; easing.type: Easing.OutCubic }
        }

        Component.onCompleted: References.expandedRight = expandedRight
        onExpandedRightChanged: {
            References.expandedRight = expandedRight
            TSSettings.writeSetting("AppSettings.extendRightMenu", expandedRight)
        }

        TSShadedRect {
            anchors.fill: parent
            color: Colors.sideMenuBG
            radius: 20

            TransactionsList {
                id: transactionsList
                objectName: "transactionsList"
                width: parent.width
                height: parent.height
                onViewTransactionsClicked: unlockedScreen.switchView("transactions")
            }

            Image {
                id: pikice
                objectName: "pikice"
                visible: !rightSideWindow.expandedRight
                source: "image://icons/pikice#" + String(Colors.transactionLightText)
                sourceSize.width: 16
                sourceSize.height: 4
                anchors.top: parent.top
                anchors.topMargin: 25
                anchors.right: parent.right
                anchors.rightMargin: 45

                MakeClickable {
                    id: pikiceClick
                    objectName: "pikiceClick"
                    keyName: qsTr("Click here to view all transactions")
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    propagateComposedEvents: false
                    onClicked: {
                        if (Globals.selectedWalletShowsTransactionHistory)
                            transactionsList.viewTransactionsClicked()
                    }
                }

                TSTooltip {
                    anchorTo: pikice
                    direction: leftDirection
                    myMouse: pikiceClick
                    showCondition: pikiceClick.containsMouse
                    context: qsTr("Click here to view all transactions")
                }
            }
        }
    }

    Rectangle {
        id: rightArrowRect
        objectName: "rightArrowRect"
        width: 25
        height: 73
        radius: 10
        color: Colors.sideMenuBG
        visible: rightSideWindow.shown
        anchors.verticalCenter: rightSideWindow.verticalCenter
        anchors.right: rightSideWindow.left
        anchors.rightMargin: -10

        Image {
            objectName: "rightArrow"
            anchors.centerIn: parent
            source: "image://icons/arrow#" + String(Colors.amount)
            sourceSize.width: 7
            sourceSize.height: 16
            rotation: rightSideWindow.expandedRight ? 180 : 0
        }

        MakeClickable {
            objectName: "rightArrowClick"
            keyName: rightSideWindow.expandedRight ? qsTr("Hide transaction list") : qsTr("Show transaction list")
            onClicked: rightSideWindow.expandedRight = !rightSideWindow.expandedRight
        }
    }

    // --- Big views ---
    // Each made at its first showing (switchView) and kept. A
    // view that is one type is named by its file, so that its
    // types too are read only then.

    Loader {
        id: bigtrxList
        objectName: "bigtrxList"
        visible: false
        active: false
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
        width: frameRoot.allowedWidth
        source: "BigTransactionsList.qml"
    }

    Loader {
        id: nftListView
        objectName: "nftList"
        visible: false
        active: false
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
        width: frameRoot.allowedWidth
        sourceComponent: Component {
            BigNFTlist {
                id: nftScreen
                Component.onCompleted: References.nftScreen = nftScreen
            }
        }
    }

    Loader {
        id: stakeListView
        objectName: "stakeList"
        visible: false
        active: false
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
        width: frameRoot.allowedWidth
        source: "BigStakePoolList.qml"
    }

    Loader {
        id: stakedRepsListView
        objectName: "stakedRepsList"
        visible: false
        active: false
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
        width: frameRoot.allowedWidth
        source: "DReps.qml"
    }

    Loader {
        id: bigadrList
        objectName: "bigadrList"
        visible: false
        active: false
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
        width: frameRoot.allowedWidth
        source: "BigAddressList.qml"
    }

    Loader {
        id: settingsView
        objectName: "settingsView"
        visible: false
        active: false
        anchors.top: leftSideWindow.top
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
        width: frameRoot.allowedWidth
        source: "Settings/Settings.qml"
    }

    Loader {
        id: portfolio
        objectName: "portfolio"
        visible: false
        active: false
        anchors.top: banner.bottom
        anchors.topMargin: 30
        anchors.bottom: leftSideWindow.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: frameRoot.horizontalPositionOffset
        width: frameRoot.allowedWidth
        // The portfolio starts hidden on its own; here its loader
        // shows and hides it.
        sourceComponent: Component { Portfolio { visible: true } }
    }
}
