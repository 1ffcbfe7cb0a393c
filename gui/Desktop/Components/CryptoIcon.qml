import QtQuick
import com.quennic.tessaro 1.0

// One shortcut tile of the header's currency row: the currency's icon in
// its colour, the name under it (a tooltip with the whole name when it is
// cut short), a bar below the tile while its currency is the selected one
// and another while the pointer is over it. A click, or Space or Return
// once Tab has reached it, emits picked(); the header decides what it
// selects.
TSMenuItem {
    id: cryptoIcon

    // Carried for the caller; the tile reads neither.
    property int iconNumber: -1
    property var customToken

    property string ticker: ""
    // The name as the caller hands it over: through
    // Globals.filterHTMLUserInput, so markup in it reaches the label only
    // as the entities the label turns back into characters.
    property alias text: nameOfCurrency.text
    property bool isToken: false
    property var itemWalletType
    // Loose on purpose: the wallet type may arrive as any number-like value.
    readonly property bool isSelected: itemWalletType !== undefined && itemWalletType == Globals.selectedWalletType

    signal picked()

    width: rectangle.width
    height: parent ? parent.height : 0
    radius: 10

    // In the round of Tab, as the pointer reaches every shortcut: Space or
    // Return picks it as a click does, and a ring shows the one that has
    // the keyboard.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: cryptoIcon.text
    Accessible.focusable: true
    Accessible.onPressAction: cryptoIcon.picked()
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event))
            cryptoIcon.picked()
    }

    FocusRing {
        anchors.fill: parent
        anchors.margins: 2
        radius: cryptoIcon.radius
        visible: cryptoIcon.activeFocus
    }

    MakeClickable {
        id: mouseArea
        objectName: "mouseArea"
        hoverEnabled: true
        onClicked: cryptoIcon.picked()
    }

    Item {
        id: rectangle
        objectName: "rectangle"
        // As wide as the zoom makes it, and above 1, where the small name
        // grows faster than the zoom (Globals.textPixelSize), as wide as the
        // name's size makes it: at 1.5 on a laptop's screen "Ethereum" was
        // elided to "Ethereu..." in the tile the zoom alone gave.
        width: Math.max(70 * Globals.pixelScaleFactor, 70 * nameOfCurrency.font.pixelSize / 12)
        height: cryptoIcon.height

        Item {
            id: container
            objectName: "container"
            anchors.top: rectangle.top
            anchors.topMargin: 15 * Globals.pixelScaleFactor
            anchors.horizontalCenter: rectangle.horizontalCenter
            height: rectangle.height - 15 * Globals.pixelScaleFactor

            Image {
                id: image
                objectName: "image"
                z: 1
                source: "image://cryptoIcons/" + cryptoIcon.ticker + "#" + Globals.getCurrencyColor(cryptoIcon.ticker)
                width: 32 * Globals.pixelScaleFactor
                height: 32 * Globals.pixelScaleFactor
                sourceSize.width: Math.trunc(32 * Globals.pixelScaleFactor)
                sourceSize.height: Math.trunc(32 * Globals.pixelScaleFactor)
                anchors.horizontalCenter: container.horizontalCenter
                anchors.top: container.top
            }

            Rectangle {
                id: erc20Icon
                objectName: "erc20Icon"
                width: 14 * Globals.pixelScaleFactor
                height: 14 * Globals.pixelScaleFactor
                radius: width / 2
                color: Colors.yellow
                visible: cryptoIcon.isToken
                anchors.top: image.top
                anchors.topMargin: -4 * Globals.pixelScaleFactor
                anchors.right: image.right
                anchors.rightMargin: -4 * Globals.pixelScaleFactor
            }

            MonteMedium {
                id: nameOfCurrency
                objectName: "nameOfCurrency"
                // 12 pixels in the lists' fee grey: 10 pixels of the darker
                // grey were drawn 7 high by the smallest window, at 3.4 to 1
                // on the dark bar and 2.6 to 1 on the classic one; 13 cut
                // names such as "Ethereum" short in the tile.
                pixelSize: 12
                // Styled, not plain: the caller escapes "<" and ">" as
                // entities, which this format shows as the characters again;
                // unlike rich text it still elides.
                textFormat: Text.StyledText
                // A name of two words wider than the tile (a custom network's
                // or token's, as "Walk chain") takes a second line under the
                // icon rather than losing its end; past two lines it elides.
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                color: cryptoIcon.isSelected ? Colors.white : Colors.transactionFeeText
                elide: Text.ElideRight
                width: rectangle.width / 1.1
                height: container.height - image.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                anchors.horizontalCenter: container.horizontalCenter
                anchors.top: image.bottom
            }

            TSTooltip {
                id: tooltip
                objectName: "tooltip"
                anchorTo: nameOfCurrency
                direction: bottomDirection
                // The tooltip reads Markdown: the name as the label shows
                // it, escaped so that it stays text.
                context: Globals.filterMarkdownUserInput(cryptoIcon.shownName(nameOfCurrency.text)) || ""
                // Only in a window: the row makes a moved tile anew, and
                // the pointer may rest on it before it is placed.
                showCondition: cryptoIcon.Window.window !== null && mouseArea.containsMouse
                               && nameOfCurrency.truncated && nameOfCurrency.visible
                enabled: nameOfCurrency.truncated && nameOfCurrency.visible
            }
        }
    }

    Rectangle {
        id: bottomSpacer
        objectName: "bottomSpacer"
        anchors.top: cryptoIcon.bottom
        anchors.horizontalCenter: cryptoIcon.horizontalCenter
        width: 24
        height: cryptoIcon.isSelected ? 2 : 0
        color: cryptoIcon.isSelected ? Colors.menuTextWhite : Colors.transparent
    }

    Rectangle {
        id: bottomSpacerHover
        objectName: "bottomSpacerHover"
        anchors.top: cryptoIcon.bottom
        anchors.horizontalCenter: cryptoIcon.horizontalCenter
        width: 24
        radius: 1
        height: mouseArea.containsMouse ? 2 : 0
        color: mouseArea.containsMouse ? Colors.menuMouseHover : Colors.transparent
    }

    // The characters the styled label shows for its text: the entities the
    // HTML filter writes (and the few the format knows) read back.
    function shownName(styled) {
        return Globals.unfilterHTMLUserInput(styled).replace(/&quot;/g, "\"").replace(/&amp;/g, "&")
    }
}
