import QtQuick
import com.quennic.tessaro 1.0

// One currency of the portfolio as a list row under the portfolio header:
// icon, name, network, change and value, each cell as wide as its column.
// It lights up while hovered or while the pie chart points at its currency.
Item {
    id: root

    property bool active: false
    property bool isIconView: false
    property string ticker: ""
    property string currencyName: ""
    property string network: ""
    property color textColor: Colors.red
    property string amountFiat: ""
    property string change: ""
    property color changeColor: Colors.disabled
    property string changeIcon: ""
    property int currencyType: 0
    property string icon: ""
    property var headersModel
    property real headerWidth: 0
    property string totalAmount: ""
    property bool showFiat: true

    signal currencyHovered(string ticker)
    signal currencyNotHovered()
    signal currencyClicked()

    width: 750
    height: 31

    // A column's width and alignment from the header model; a row made
    // outside a screen with a header keeps its cells' natural size.
    function _column(i) {
        if (!headersModel)
            return null
        const c = headersModel.get !== undefined ? headersModel.get(i) : headersModel[i]
        return c === undefined ? null : c
    }
    function _size(i, fallback) {
        const c = _column(i)
        return c && c.tableSize !== undefined ? c.tableSize : fallback
    }
    function _align(i) {
        const c = _column(i)
        const a = c ? c.cellAlign : undefined
        if (typeof a === "number")
            return a
        return a === "right" ? Text.AlignRight : a === "center" ? Text.AlignHCenter : Text.AlignLeft
    }

    // The portfolio screen's pie series, when this row stands in it.
    Connections {
        target: typeof pieSeries !== "undefined" ? pieSeries : null
        ignoreUnknownSignals: true
        function onSliceCovered(type) { root.active = type === root.currencyType }
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: 5
        color: ma.containsMouse || root.active ? Colors.portfolioItemHovered : Colors.listViewBG

        MakeClickable {
            id: ma
            objectName: "ma"
            z: 100
            acceptedButtons: Qt.LeftButton
            onContainsMouseChanged: {
                if (containsMouse)
                    root.currencyHovered(root.ticker)
                else
                    root.currencyNotHovered()
            }
            onClicked: root.currencyClicked()
        }
    }

    Row {
        id: row
        width: root.width - 40
        anchors.centerIn: parent
        spacing: 10

        Image {
            id: img
            objectName: "img"
            width: root._size(0, 20)
            height: root._size(0, 20)
            sourceSize.width: width
            sourceSize.height: height
            enabled: root.icon !== ""
            source: root.icon !== "" ? "image://cryptoIcons/" + root.icon + "#" + String(root.textColor) : ""
        }

        MonteText {
            id: cur
            objectName: "cur"
            pixelSize: 15
            text: root.currencyName
            textFormat: Text.PlainText
            // The currency's colour stays on its icon: the name is read, in
            // the theme's text colour.
            color: Colors.white
            width: root._size(1, implicitWidth)
            height: row.height
            horizontalAlignment: root._align(1)
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight

            // A name too long for its column is cut; the whole of it shows
            // above it while the pointer is over the row.
            TSTooltip {
                objectName: "nameTooltip"
                anchorTo: cur
                direction: topDirection
                showCondition: ma.containsMouse && cur.truncated
                context: Globals.filterMarkdownUserInput(root.currencyName) || ""
            }
        }

        MonteText {
            id: net
            objectName: "net"
            // 13 pixels: the window's smallest scale drew 11 pixels 8 high.
            pixelSize: 13
            text: root.network
            textFormat: Text.PlainText
            color: Colors.network
            width: root._size(2, implicitWidth)
            height: row.height
            horizontalAlignment: root._align(2)
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        Row {
            objectName: "changeGroup"
            width: root._size(3, implicitWidth)
            height: row.height
            spacing: 5

            Image {
                id: cngIcon
                objectName: "cngIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                sourceSize.width: 12
                sourceSize.height: 12
                // Nothing to ask the icon set for until a change is known.
                source: root.changeIcon !== "" ? "image://icons/" + root.changeIcon + "#" + String(root.changeColor) : ""
            }

            MonteText {
                objectName: "change"
                // 13 pixels, as the network beside it: the window's smallest
                // scale drew 12 pixels 8 high.
                pixelSize: 13
                text: root.change
                textFormat: Text.PlainText
                color: root.changeColor
                height: parent.height
                verticalAlignment: Text.AlignVCenter
            }
        }

        MonteText {
            objectName: "value"
            pixelSize: 15
            text: root.showFiat ? root.amountFiat : root.totalAmount
            textFormat: Text.PlainText
            color: Colors.amount
            width: root._size(4, implicitWidth)
            height: row.height
            horizontalAlignment: root._align(4)
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
