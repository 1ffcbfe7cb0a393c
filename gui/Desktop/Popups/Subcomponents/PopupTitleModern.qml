import QtQuick
import com.quennic.tessaro 1.0

// The heading of the popups that act on one currency (receive, send): the
// title word, a thin bar, the currency's icon in the currency's colour and
// two captions in capitals beside it, the ticker over the network, and a thin
// line under it all. By default it follows the selected currency.
Item {
    id: root

    property bool seperator: true
    property string titleText: ""
    property string titleUpperText: ""
    property string titleBottomText: ""
    property string ticker: Globals.fontTicker
    // Whether the popup it stands in is named by it, for a screen reader:
    // its title word and the ticker beside it.
    property bool namesPopup: true

    Component.onCompleted: {
        if (!root.namesPopup)
            return
        for (let up = root.parent; up; up = up.parent) {
            if (up._isTSPopup === true) {
                up._headingText = Qt.binding(function () {
                    return [root.titleText, root.titleUpperText].filter(function (part) {
                        return part !== ""
                    }).join(" ")
                })
                return
            }
        }
    }

    implicitWidth: parent ? parent.width : 0
    // The three heights are added although the captions stand beside the
    // title word: the popups below were laid out against this height.
    implicitHeight: receiveLabel.height + tickerName.height + networkName.height + 1 + Globals.popUpBlockMargin

    Item {
        id: title
        objectName: "titleBlock"

        // The currency colour, a text that begins with "#".
        readonly property string currencyColor: String(Globals.getCurrencyColor(root.ticker))

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: receiveLabel.contentWidth + icon.width + Math.max(networkName.contentWidth, tickerName.contentWidth)
               + 20 + 10
        height: childrenRect.height

        MonteText {
            id: receiveLabel
            objectName: "titleWord"

            text: root.titleText
            pixelSize: 36
            color: Colors.highlightText
            anchors.top: parent.top
            anchors.left: parent.left
            // The title word takes the room the ticker and the network leave
            // it in the popup, smaller where it needs more: German's
            // "Beschleunigen" at 1.5 ran past both sides of the card and was
            // cut there.
            width: Math.min(implicitWidth, root.width - icon.width - middleSeperator.width
                                           - Math.max(networkName.implicitWidth, tickerName.implicitWidth) - 40)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
        }

        MonteThin {
            id: middleSeperator
            objectName: "divider"

            text: "|"
            pixelSize: 36
            color: Colors.highlightText
            horizontalAlignment: Text.AlignHCenter
            width: contentWidth
            height: contentHeight
            anchors.left: receiveLabel.right
            anchors.leftMargin: 5
            anchors.verticalCenter: receiveLabel.verticalCenter
            anchors.verticalCenterOffset: -2
        }

        Image {
            id: icon
            objectName: "icon"

            z: 1
            width: 36
            height: 36
            sourceSize: Qt.size(36, 36)
            // The provider reads the colour after the first "#"; the colour
            // brings its own, hence two in a row.
            source: root.ticker !== "" ? "image://cryptoIcons/" + root.ticker + "#" + title.currencyColor : ""
            anchors.left: middleSeperator.right
            anchors.leftMargin: 5
            anchors.top: receiveLabel.baseline
            anchors.topMargin: -30 * Globals.pixelScaleFactor
        }

        MonteText {
            id: tickerName
            objectName: "upperText"

            text: root.titleUpperText
            pixelSize: 21
            font.capitalization: Font.AllUppercase
            // The currency's colour stays on its icon: the ticker is read.
            color: Colors.white
            leftPadding: 3
            anchors.left: icon.right
            anchors.leftMargin: 5
            anchors.bottom: networkName.top
            anchors.bottomMargin: -5
        }

        MonteText {
            id: networkName
            objectName: "bottomText"

            text: root.titleBottomText
            pixelSize: 13
            font.capitalization: Font.AllUppercase
            color: Colors.network
            leftPadding: 3
            anchors.left: icon.right
            anchors.leftMargin: 5
            anchors.baseline: receiveLabel.baseline
            anchors.baselineOffset: 2
        }
    }

    Rectangle {
        id: seperatorLine
        objectName: "seperator"

        anchors.top: title.bottom
        anchors.topMargin: Globals.popUpBlockMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        height: 1
        color: Colors.popupSeperatorColor
        visible: root.seperator
    }
}
