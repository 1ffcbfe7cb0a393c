import QtQuick
import com.quennic.tessaro 1.0

// The top bar of the unlocked window: the logo, which leads home, and at the
// right the shortcut tiles of the currencies in use, the latest selected
// first, as many as the width holds; the rest wait in the drawer behind the
// arrow button. The placing screen gives the colour and the stacking order.
Rectangle {
    id: header

    // The last row of the used-currency list that the tile row shows; the
    // drawer begins one after it. Can be 0 or negative on a narrow window.
    readonly property int maxCount: Math.floor((header.width - moreButton.width - logoText.width
                                                - 20 * Globals.pixelScaleFactor)
                                               / (70 * Globals.pixelScaleFactor)) - 4

    signal homeClicked()

    anchors.left: parent ? parent.left : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.leftMargin: 0
    anchors.topMargin: 0
    anchors.rightMargin: 0
    height: 83 * Globals.pixelScaleFactor
    z: 100

    // The drawer button shows while the list holds a row beyond the tile
    // row. Asked on the list's insertions and removals and when the row's
    // width changes, which is how a new capacity makes itself felt.
    function updateMoreButton() {
        moreButton.visible = moreButton.startPos + 1 <= sortedCurrencies.rowCount()
    }

    Image {
        id: logoText
        objectName: "logoText"
        anchors.left: header.left
        anchors.leftMargin: 20 * Globals.pixelScaleFactor
        anchors.verticalCenter: header.verticalCenter
        height: 22 * Globals.pixelScaleFactor
        fillMode: Image.PreserveAspectFit
        source: Colors.invertedLogo ? "qrc:/Common/Images/logoVazi_inverted.png" : "qrc:/Common/Images/logoVazi.png"

        MakeClickable {
            objectName: "logoClick"
            cursorShape: Qt.PointingHandCursor
            onClicked: header.homeClicked()
        }
    }

    TSSortMultiFilterProxyModel {
        id: sortedCurrencies
        sourceModel: TSCurrencies
        sortRole: TSCurrencies.roleForName("lastUsed")
        dynamicSortFilter: true
        sortAscending: false
        updatesDisabled: false
        multiFilter: ({"used": true, "isEnabled": true})
        onRowsInserted: header.updateMoreButton()
        onRowsRemoved: header.updateMoreButton()
    }

    TSSortFilterLimitProxyModel {
        id: limitedCurrencies
        sourceModel: sortedCurrencies
        startPos: 0
        endPos: header.maxCount
    }

    ListView {
        id: cryptoIcons
        objectName: "cryptoIcons"
        orientation: Qt.Horizontal
        interactive: false
        model: limitedCurrencies
        height: header.height
        width: childrenRect.width
        anchors.right: moreButton.visible ? moreButton.left : header.right
        onWidthChanged: header.updateMoreButton()

        delegate: CryptoIcon {
            id: iconDelegate

            required property int type
            required property string name
            required property int customType
            required property int parentType
            required property string fontTicker

            objectName: "tile " + type
            iconNumber: type
            ticker: fontTicker
            text: Globals.filterHTMLUserInput(name)
            itemWalletType: type
            isToken: type !== parentType && customType !== TSInfo.CCT_None
            customToken: customType
            onPicked: Globals.selectWallet(type)
        }
    }

    MoreButton {
        id: moreButton
        objectName: "moreButton"
        anchors.right: header.right
        startPos: header.maxCount + 1
        visible: false
    }
}
