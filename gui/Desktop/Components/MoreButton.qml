import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The arrow at the right end of the header and the drawer it drops: the
// used currencies from position startPos of the last-use order on, the
// ones the header's row has no room for, one row each. A row click selects
// its currency; the drawer closes as soon as the selected currency changes.
TSMenuItem {
    id: moreButton

    // First position of the last-use order that the drawer lists; the
    // header binds it to the first one its row leaves out.
    property int startPos: 3

    width: rectangle.width

    function retract() {
        moreButton.state = "DrawerClosed"
    }

    MakeClickable {
        id: mouseArea
        objectName: "mouseArea"
        hoverEnabled: true
        onClicked: {
            if (moreButton.state === "DrawerOpen")
                moreButton.state = "DrawerClosed"
            else
                moreButton.state = "DrawerOpen"
        }
    }

    Rectangle {
        id: rectangle
        objectName: "rectangle"
        width: 50 * Globals.pixelScaleFactor
        height: 83 * Globals.pixelScaleFactor
        color: Colors.transparent

        Image {
            id: dirImage
            objectName: "dirImage"
            width: 32 * Globals.pixelScaleFactor
            height: 32 * Globals.pixelScaleFactor
            sourceSize.width: Math.trunc(32 * Globals.pixelScaleFactor)
            sourceSize.height: Math.trunc(32 * Globals.pixelScaleFactor)
            anchors.centerIn: rectangle
            // "down" draws a chevron pointing up: the open drawer's arrow.
            source: (curPopup.opened ? "image://Icons/down#" : "image://Icons/up#") + String(Colors.white)
        }

        TSQuickPopup {
            id: curPopup
            objectName: "curPopup"
            parent: rectangle
            width: drawer.width
            height: drawer.height
            x: rectangle.width - width
            y: rectangle.height
            padding: 0
            transformOrigin: Popup.TopLeft
            scale: Globals.scaleRatio

            // The press that closes the drawer from the button must not
            // open it again: the button waits until the popup has gone.
            onAboutToShow: mouseArea.enabled = false
            onAboutToHide: {
                moreButton.retract()
                dbcHide.input()
            }

            background: Rectangle {
                width: curPopup.width
                height: curPopup.height
                color: Colors.sideMenuBG
            }

            Debounce {
                id: dbcHide
                interval: 100
                onOutput: mouseArea.enabled = true
            }

            Rectangle {
                id: drawer
                objectName: "drawer"
                x: 0
                y: 0
                width: 3 * 80 * Globals.pixelScaleFactor
                height: 0
                radius: 10
                color: Colors.sideMenuBG
                // Scaled down with the window, the drawer is drawn through a
                // smoothed texture: the system's text, scaled as it stands,
                // is sampled to the nearest pixel and loses thin strokes.
                layer.enabled: curPopup.scale < 1
                layer.smooth: true

                ListView {
                    id: listView
                    objectName: "listView"
                    anchors.left: drawer.left
                    width: drawer.width
                    height: drawer.height
                    clip: true
                    model: limitedCurrencies
                    ScrollBar.vertical: TSScrollBar {
                        objectName: "scrollBar"
                    }

                    // Every used currency, enabled or not: one switched off
                    // in the settings still has its wallets to reach.
                    TSSortMultiFilterProxyModel {
                        id: sortedCurrencies
                        sourceModel: TSCurrencies
                        sortRole: TSCurrencies.roleForName("lastUsed")
                        dynamicSortFilter: true
                        sortAscending: false
                        updatesDisabled: false
                        multiFilter: ({"used": true})
                    }

                    TSSortFilterLimitProxyModel {
                        id: limitedCurrencies
                        sourceModel: sortedCurrencies
                        startPos: moreButton.startPos
                        endPos: 99999
                    }

                    Connections {
                        target: Globals
                        function onSelectedWalletTypeChanged() {
                            curPopup.close()
                        }
                    }

                    delegate: Item {
                        id: del

                        required property int type
                        required property string fontTicker
                        required property int parentType
                        required property int customType
                        required property string name

                        objectName: "drawerRow " + type
                        width: parent ? listView.width : 0
                        height: childrenRect.height

                        Rectangle {
                            id: smallCurrencyButton
                            objectName: "smallCurrencyButton"
                            width: del.width
                            height: 50 * Globals.pixelScaleFactor
                            color: Colors.transactionBG

                            MakeClickable {
                                id: mouseAreaSmallCurrency
                                objectName: "mouseAreaSmallCurrency"
                                onClicked: Globals.selectWallet(del.type)
                            }

                            Rectangle {
                                id: indicator
                                objectName: "indicator"
                                width: 3
                                height: 24 * Globals.pixelScaleFactor
                                radius: 1
                                anchors.left: smallCurrencyButton.left
                                anchors.verticalCenter: smallCurrencyButton.verticalCenter
                                color: mouseAreaSmallCurrency.containsMouse ? Colors.menuMouseHover
                                                                            : Colors.transparent
                            }

                            Image {
                                id: currencyLogo
                                objectName: "currencyLogo"
                                property string col: Globals.getCurrencyColor(del.fontTicker)
                                width: 32 * Globals.pixelScaleFactor
                                height: 32 * Globals.pixelScaleFactor
                                sourceSize.width: Math.trunc(32 * Globals.pixelScaleFactor)
                                sourceSize.height: Math.trunc(32 * Globals.pixelScaleFactor)
                                anchors.verticalCenter: smallCurrencyButton.verticalCenter
                                anchors.left: indicator.right
                                anchors.leftMargin: 10 * Globals.pixelScaleFactor
                                source: "image://cryptoIcons/" + del.fontTicker + "#" + String(col)
                            }

                            Rectangle {
                                id: erc20Icon
                                objectName: "erc20Icon"
                                width: 10
                                height: 10
                                radius: 5
                                color: Colors.accent
                                anchors.top: currencyLogo.top
                                anchors.topMargin: -2
                                anchors.right: currencyLogo.right
                                anchors.rightMargin: 2
                                visible: del.type !== del.parentType && del.customType !== TSInfo.CCT_None
                            }

                            MonteText {
                                id: currencyName
                                objectName: "currencyName"
                                // Plain text: the name shows exactly as the
                                // model holds it.
                                text: del.name
                                pixelSize: 12
                                // The lists' fee grey, as the tiles' names:
                                // the darker grey was 3.1 to 1 on the dark
                                // drawer and 2.4 to 1 on the classic one.
                                color: Colors.transactionFeeText
                                elide: Text.ElideRight
                                anchors.left: currencyLogo.right
                                anchors.leftMargin: 10
                                anchors.right: smallCurrencyButton.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: smallCurrencyButton.verticalCenter
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }
            }

            TSDropShadow {
                objectName: "drawerShadow"
                anchors.fill: drawer
                source: drawer
                shadowEnabled: true
                shadowColor: Colors.shadowColor10
                shadowBlur: 0.5
                shadowHorizontalOffset: 1 * Globals.pixelScaleFactor
                shadowVerticalOffset: 2 * Globals.pixelScaleFactor
            }
        }
    }

    states: [
        State {
            name: "DrawerOpen"
            StateChangeScript {
                name: "openPopup"
                script: curPopup.open()
            }
            PropertyChanges {
                target: drawer
                height: Math.min(listView.count, 10) * 50 * Globals.pixelScaleFactor
            }
        },
        State {
            name: "DrawerClosed"
            PropertyChanges {
                target: drawer
                height: 0
            }
            StateChangeScript {
                name: "closePopup"
                script: curPopup.close()
            }
        }
    ]

    transitions: Transition {
        from: "*"
        to: "*"
        NumberAnimation {
            property: "height"
            easing.type: Easing.InOutQuad
            duration: 500
        }
    }
}
