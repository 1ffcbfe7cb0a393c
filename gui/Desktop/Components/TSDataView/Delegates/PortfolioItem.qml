import QtQuick
import com.quennic.tessaro 1.0

// One currency of the portfolio as a tile: icon, name and network, the
// holding in fiat or crypto, and the 24-hour change. It lights up while
// the pointer is over it or while the pie chart points at its currency;
// Tab reaches it and Space or Return open it.
TSShadedRect {
    id: root

    property bool active: false
    property bool isIconView: true
    property string ticker: ""
    property string currencyName: ""
    property string network: ""
    property color textColor: Colors.red
    property string amountFiat: ""
    property string change: ""
    property color changeColor: Colors.disabled
    property string changeIcon: ""
    property string icon: "vector"
    property int currencyType: 0
    property string totalAmount: ""
    property bool showFiat: true

    signal currencyHovered(int currencyType)
    signal currencyNotHovered()
    signal currencyClicked()

    width: 234 * Globals.pixelScaleFactor
    height: 112 * Globals.pixelScaleFactor
    radius: 20
    color: ma.containsMouse || active ? Colors.portfolioItemHovered : Colors.portfolioBG

    // In the round of Tab, as the pointer reaches every tile: Space or
    // Return opens the currency as a click does, and a ring shows the tile
    // that has the keyboard.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.network !== "" && root.network !== root.currencyName
                     ? root.currencyName + " (" + root.network + ")" : root.currencyName
    Accessible.focusable: true
    Accessible.onPressAction: root.currencyClicked()
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event))
            root.currencyClicked()
    }

    FocusRing {
        anchors.fill: parent
        anchors.margins: -4
        radius: root.radius + 4
        visible: root.activeFocus
    }

    Connections {
        target: References.graf !== undefined && References.graf !== null ? References.graf : null
        ignoreUnknownSignals: true
        function onSliceCovered(id) { root.active = id === root.currencyType }
    }

    MouseArea {
        id: ma
        objectName: "ma"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton
        z: root.z + 2
        onContainsMouseChanged: {
            if (containsMouse)
                root.currencyHovered(root.currencyType)
            else
                root.currencyNotHovered()
        }
        onClicked: root.currencyClicked()
    }

    Item {
        id: portfolioData
        anchors.fill: parent
        anchors.margins: 15 * Globals.pixelScaleFactor

        Row {
            id: vrstica1
            anchors.top: parent.top
            width: parent.width
            spacing: 5 * Globals.pixelScaleFactor

            Item {
                width: img.width
                height: stolpec.implicitHeight

                Image {
                    id: img
                    objectName: "img"
                    property string iconTicker: root.icon !== "" ? "image://cryptoIcons/" + root.icon + "#" + String(root.textColor) : ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * Globals.pixelScaleFactor
                    height: 32 * Globals.pixelScaleFactor
                    sourceSize.width: 32 * Globals.pixelScaleFactor
                    sourceSize.height: 32 * Globals.pixelScaleFactor
                    source: iconTicker
                }
            }

            Column {
                id: stolpec
                width: vrstica1.width - img.width - vrstica1.spacing
                spacing: 0

                MonteText {
                    id: nameText
                    objectName: "name"
                    width: parent.width
                    text: root.currencyName
                    textFormat: Text.PlainText
                    // The currency's colour stays on its icon: the name
                    // is read, in the theme's text colour.
                    color: Colors.white
                    pixelSize: 15
                    elide: Text.ElideRight

                    // A name too long for the tile (a token's, as its maker
                    // or the user named it) is cut; the whole of it shows
                    // above it while the pointer is over the tile.
                    TSTooltip {
                        objectName: "nameTooltip"
                        anchorTo: nameText
                        direction: topDirection
                        showCondition: ma.containsMouse && nameText.truncated
                        context: Globals.filterMarkdownUserInput(root.currencyName) || ""
                    }
                }

                MonteText {
                    objectName: "network"
                    width: parent.width
                    text: root.network + " " + qsTr("network")
                    textFormat: Text.PlainText
                    color: Colors.network
                    // 13 pixels: the window's smallest scale drew 11 pixels
                    // 8 high.
                    pixelSize: 13
                    elide: Text.ElideRight
                }
            }
        }

        Row {
            id: line2
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 0

            MonteMedium {
                id: amt
                objectName: "amt"
                text: root.showFiat ? root.amountFiat : root.totalAmount
                textFormat: Text.PlainText
                color: Colors.amount
                pixelSize: 18
            }

            Item {
                height: 1
                width: line2.width - amt.implicitWidth - vrstica2.width
            }

            Row {
                id: vrstica2
                objectName: "vrstica2"
                anchors.bottom: amt.bottom
                spacing: 0
                // Measured whether shown or not, so the fit is decided on
                // the group's own width.
                width: cngIcon.width + cngText.implicitWidth
                visible: amt.implicitWidth + width <= portfolioData.width

                Image {
                    id: cngIcon
                    objectName: "cngIcon"
                    width: 20 * Globals.pixelScaleFactor
                    height: 20 * Globals.pixelScaleFactor
                    sourceSize.width: 20 * Globals.pixelScaleFactor
                    sourceSize.height: 20 * Globals.pixelScaleFactor
                    // Nothing to ask the icon set for until a change is known.
                source: root.changeIcon !== "" ? "image://icons/" + root.changeIcon + "#" + String(root.changeColor) : ""
                }

                MonteMedium {
                    id: cngText
                    objectName: "change"
                    text: root.change
                    textFormat: Text.PlainText
                    color: root.changeColor
                    pixelSize: 15
                }
            }
        }
    }
}
